#pragma once

#include <QLabel>

namespace shell {

// One panel of the main window's status bar: a text with a tool tip, flat or raised (a command
// panel), inset while its command runs. A click on a command panel is reported.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    enum class Bevel { None, Raised, Inset };

    StatusPanel(int index, QWidget* parent = nullptr);

    void setBevel(Bevel bevel);
    Bevel bevel() const { return bevel_; }

signals:
    void clicked(int index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
    Bevel bevel_ = Bevel::None;
};

} // namespace shell

#pragma once

#include <QStatusBar>
#include <array>

namespace shell {

class StatusPanel;

// The main window's status bar: information panels 1 to 7 (folder of the projects, project,
// program, active records) and the command panels 8 to 15, hidden until a command shows them.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int panelCount = 15;

    explicit StatusBar(QWidget* parent = nullptr);

    StatusPanel& panel(int index); // 1 to 15

    // The English texts and tool tips of the command panels; the German ones are the design values.
    void setEnglishTexts();

signals:
    // A mouse button went down anywhere on the bar, its panels included; x in the bar's pixels.
    void mouseDown(int x);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::array<StatusPanel*, panelCount> panels_{};
};

} // namespace shell

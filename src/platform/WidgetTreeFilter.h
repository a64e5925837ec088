#pragma once

#include <QObject>

class QWidget;

namespace platform {

// Hands every event of a window and of each widget inside it, also of those made later, to a
// filter before the widget sees it: a form that takes its controls' keys first, without looking
// at every event of the program. The filter's answer stands, as an event filter's does.
class WidgetTreeFilter : public QObject {
public:
    WidgetTreeFilter(QWidget& root, QObject& filter);
    // No event reaches the filter afterwards, even while the widgets are being destroyed.
    ~WidgetTreeFilter() override;
    WidgetTreeFilter(const WidgetTreeFilter&) = delete;
    WidgetTreeFilter& operator=(const WidgetTreeFilter&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Watches the widget and those inside it, ahead of the filters their own classes installed.
    void watch(QObject& widget);

    QWidget& root_;
    QObject& filter_;
};

} // namespace platform

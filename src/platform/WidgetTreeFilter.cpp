#include "platform/WidgetTreeFilter.h"

#include <QChildEvent>
#include <QEvent>
#include <QWidget>

namespace platform {

WidgetTreeFilter::WidgetTreeFilter(QWidget& root, QObject& filter) : root_(root), filter_(filter) { watch(root_); }

WidgetTreeFilter::~WidgetTreeFilter()
{
    root_.removeEventFilter(this);
    for (QWidget* widget : root_.findChildren<QWidget*>())
        widget->removeEventFilter(this);
}

bool WidgetTreeFilter::eventFilter(QObject* watched, QEvent* event)
{
    // A widget is added while its class is still being built and installs filters of its own
    // afterwards, so it is watched again once it is polished: the filter that came last runs first.
    const QEvent::Type type = event->type();
    if (type == QEvent::ChildAdded || type == QEvent::ChildPolished)
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
            watch(*child);
    return filter_.eventFilter(watched, event);
}

void WidgetTreeFilter::watch(QObject& widget)
{
    widget.installEventFilter(this);
    for (QWidget* inside : widget.findChildren<QWidget*>())
        inside->installEventFilter(this);
}

} // namespace platform

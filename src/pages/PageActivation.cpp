/*
 * Connects a page to its MDI area's activation signal, once per page, and passes on only the
 * activations of its own frame.
 */
#include "pages/PageActivation.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVariant>

namespace pages {

namespace {
const char* const followedProperty = "activationFollowed";
}

void followActivation(QWidget& page, const std::function<void()>& activated)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(page.parentWidget());
    if (!frame || !frame->mdiArea() || page.property(followedProperty).toBool())
        return;
    // Set only once a frame in an area is found, so a call that came too early can be repeated.
    page.setProperty(followedProperty, true);
    QObject::connect(frame->mdiArea(), &QMdiArea::subWindowActivated, &page, [frame, activated](QMdiSubWindow* active) {
        if (active == frame)
            activated();
    });
    if (frame->mdiArea()->currentSubWindow() == frame)
        activated();
}

} // namespace pages

#include "drawing/ScrollBar.h"
#include "pages/PageKeys.h"
#include "pages/single/frmKONTEXT.h"
#include "pages/single/frmKONTEXT11.h"
#include "pages/single/frmKONTEXT12.h"
#include "pages/single/mdiSEITE1.h"
#include "platform/ErrorTrap.h"
#include "platform/Workspace.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>

namespace {

// An event handler of the page: a failure shows the standard box instead of ending the program.
void handle(const QString& name, const std::function<void()>& handler)
{
    platform::ErrorTrap(platform::vbFehlerPrefix, name).run(handler);
}

bool isMouseButtonEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseButtonDblClick;
}

} // namespace

void mdiSEITE1::keyPressEvent(QKeyEvent* event)
{
    handle(QStringLiteral("Form_KeyDown"), [&] { Form_KeyDown(event->key(), event->modifiers()); });
}

void mdiSEITE1::Form_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift) { pages::runPageKey(KeyCode, Shift); }

bool mdiSEITE1::eventFilter(QObject* watched, QEvent* event)
{
    // Keys reach the page before the control that has the focus.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (pages::pageKeyCommand(key->key(), key->modifiers()).kind == pages::PageKeyCommand::Kind::None)
            return false;
        handle(QStringLiteral("Form_KeyDown"), [&] { Form_KeyDown(key->key(), key->modifiers()); });
        return true;
    }
    // A press on a picture is the picture's, never a click on the page around it.
    if (watched != vscBILD13_ && isMouseButtonEvent(event->type())) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton) {
            if (watched == picBILD11_)
                showAxisDialog(11);
            else if (watched == picBILD12_)
                showAxisDialog(12);
        }
        return true;
    }
    return ScreenSurface::eventFilter(watched, event);
}

void mdiSEITE1::showAxisDialog(int figure)
{
    handle(QStringLiteral("picBILD%1_MouseDown").arg(figure), [&] {
        if (figure == 11) {
            frmKONTEXT11 dialog(window());
            dialog.exec();
        } else {
            frmKONTEXT12 dialog(window());
            dialog.exec();
        }
    });
}

void mdiSEITE1::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        handle(QStringLiteral("Form_Click"), [&] { Form_Click(); });
}

void mdiSEITE1::Form_Click()
{
    frmKONTEXT& settings = frmKONTEXT::instance();
    // The picture colour offered is that of the first picture box in the page's list of controls.
    settings.preset(headAndFoot_, numbering_, BackColor(), picBILD13_->BackColor());
    settings.showModeless();
}

void mdiSEITE1::showEvent(QShowEvent* event)
{
    ScreenSurface::showEvent(event);
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!frame || !frame->mdiArea() || activationFollowed_)
        return;
    activationFollowed_ = true;
    connect(frame->mdiArea(), &QMdiArea::subWindowActivated, this, [this, frame](QMdiSubWindow* active) {
        if (active == frame)
            handle(QStringLiteral("Form_Activate"), [this] { Form_Activate(); });
    });
    if (frame->mdiArea()->currentSubWindow() == frame)
        Form_Activate();
}

void mdiSEITE1::Form_Activate()
{
    // The page choice stays reachable by its key while its panel is hidden.
    platform::workspace().setPanelVisible(10, false);
}

#include "pages/PageActivation.h"
#include "pages/PageKeys.h"
#include "pages/multiple/frmKONTEXT110.h"
#include "pages/multiple/frmKONTEXT120.h"
#include "pages/multiple/mdiMSEITE1.h"
#include "pages/single/frmKONTEXT.h"
#include "platform/ErrorTrap.h"
#include "platform/Workspace.h"

#include <QKeyEvent>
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

void mdiMSEITE1::keyPressEvent(QKeyEvent* event)
{
    handle(QStringLiteral("Form_KeyDown"), [&] { Form_KeyDown(event->key(), event->modifiers()); });
}

void mdiMSEITE1::Form_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift) { pages::runPageKey(KeyCode, Shift); }

bool mdiMSEITE1::eventFilter(QObject* watched, QEvent* event)
{
    // The page takes only the keys pressed on itself: a key a control leaves is not passed on to it.
    if (event->type() == QEvent::KeyPress)
        return true;
    // A press on a picture is the picture's, never a click on the page around it.
    if (isMouseButtonEvent(event->type())) {
        if (event->type() == QEvent::MouseButtonPress) {
            if (watched == picBILD110_)
                showAxisDialog(110);
            else if (watched == picBILD120_)
                showAxisDialog(120);
        }
        return true;
    }
    return ScreenSurface::eventFilter(watched, event);
}

void mdiMSEITE1::showAxisDialog(int figure)
{
    handle(QStringLiteral("picBILD%1_MouseDown").arg(figure), [&] {
        if (figure == 110) {
            frmKONTEXT110 dialog(window());
            dialog.exec();
        } else {
            frmKONTEXT120 dialog(window());
            dialog.exec();
        }
    });
}

void mdiMSEITE1::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        handle(QStringLiteral("Form_Click"), [&] { Form_Click(); });
}

void mdiMSEITE1::Form_Click()
{
    frmKONTEXT& settings = frmKONTEXT::instance();
    settings.preset(headAndFoot_, numbering_, BackColor(), picBILD130_->BackColor());
    settings.showModeless();
}

void mdiMSEITE1::showEvent(QShowEvent* event)
{
    ScreenSurface::showEvent(event);
    pages::followActivation(*this, [this] { handle(QStringLiteral("Form_Activate"), [this] { Form_Activate(); }); });
}

void mdiMSEITE1::Form_Activate()
{
    // The page choice stays reachable by its key while its panel is hidden.
    platform::workspace().setPanelVisible(10, false);
}

#include "drawing/ScrollBar.h"
#include "pages/PageKeys.h"
#include "pages/single/frmKONTEXT11.h"
#include "pages/single/frmKONTEXT12.h"
#include "pages/single/mdiSEITE1.h"

#include "platform/CommandGuard.h"

#include <QKeyEvent>
#include <QMouseEvent>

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
    // A press on a picture is the picture's, never a click on the page around it; only the
    // right button opens a diagram's axis dialog.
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
    // The dialog redraws and stores the figure: never inside a build or print that lets events run.
    platform::runUserEvent([&] {
        handle(QStringLiteral("picBILD%1_MouseDown").arg(figure), [&] {
            if (figure == 11) {
                frmKONTEXT11 dialog(window());
                dialog.exec();
            } else {
                frmKONTEXT12 dialog(window());
                dialog.exec();
            }
        });
    });
}

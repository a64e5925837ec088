#include "pages/multiple/frmKONTEXT110.h"
#include "pages/multiple/frmKONTEXT120.h"
#include "pages/multiple/mdiMSEITE1.h"
#include "platform/CommandGuard.h"

#include <QMouseEvent>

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
    // The dialog redraws and stores the figure: never inside a build or print that lets events run.
    platform::runUserEvent([&] {
        handle(QStringLiteral("picBILD%1_MouseDown").arg(figure), [&] {
            if (figure == 110) {
                frmKONTEXT110 dialog(window());
                dialog.exec();
            } else {
                frmKONTEXT120 dialog(window());
                dialog.exec();
            }
        });
    });
}

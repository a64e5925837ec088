// Calculate Multiple: the multiple-evaluation page of all active records, with the comment of
// the multiple evaluation asked for once, when its header row is new.
#include "shell/frmMAIN.h"

#include "pages/multiple/mdiMSEITE1.h"
#include "platform/BusyCursor.h"
#include "platform/DoEvents.h"
#include "platform/Environment.h"
#include "platform/ErrorTrap.h"
#include "platform/MessageBox.h"
#include "platform/Recordset.h"
#include "shell/MainMenu.h"
#include "shell/PageList.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace platform;

namespace {

const QString multiplePageName = QStringLiteral("mdiMSEITE1");

} // namespace

void frmMAIN::mnuMBERECHNEN_Click()
{
    ErrorTrap trap(vbErrorPrefix, menus_->caption(QStringLiteral("mnuMBERECHNEN")));
    trap.guard([&] {
        const BusyCursor busy;
        trap.step([this] { askCommentWhenNew(); });
        trap.step([this] { setProgressVisible(true); });
        trap.step([this] { loadMultiplePage(); });
        // Unlike the single-test roads, the bar completes before the page appears.
        trap.step([this] { setProgressValue(100); });
        trap.step([] { doEvents(); });
        trap.step([] { pause(completedBarMilliseconds); });
        trap.step([this] { setProgressValue(0); });
        trap.step([this] { setProgressVisible(false); });
        trap.step([this] { setPagePanelsVisible(true); });
        trap.step([this] {
            // The page built now has derived its ranges; later ones keep the stored settings.
            Recordset results(QStringLiteral("SELECT * FROM [A1] WHERE [ID]=0"), project_.cnnX());
            results.MoveFirst();
            results.Fields(QStringLiteral("BONEU")) = Value::fromBool(false);
            results.Update();
            results.Close();
        });
        trap.step([this] { showPage(multiplePageName); });
        trap.step([this] { project_.setChanged(true); });
        trap.step([this] {
            menus_->action(QStringLiteral("mnuDATEI")).setEnabled(false);
            menus_->action(QStringLiteral("mnuEXTRAS")).setEnabled(false);
        });
    });
}

// The header row of the multiple evaluation keeps the comment it was given; a new one asks for
// it, and a cancelled box gives an empty comment.
void frmMAIN::askCommentWhenNew()
{
    Recordset header(QStringLiteral("SELECT * FROM [M1] WHERE [IDM]=1"), project_.cnnX());
    if (header.eof()) {
        header.AddNew();
        header.Fields(QStringLiteral("IDM")) = Value::fromInt16(1);
        header.Fields(QStringLiteral("KOM")) = Value::fromText(
            inputBox(text(QStringLiteral("Kommentar: "), QStringLiteral("Comment: ")),
                     text(QStringLiteral("Mehrfachauswertung"), QStringLiteral("Mulitple Calculation"))));
        header.Update();
    }
    header.Close();
}

// A page that is loaded already is not built again. The area shows a window that it maximises:
// the frame is maximised and hidden before the page maximises itself, so the page stays hidden
// until the command shows it.
void frmMAIN::loadMultiplePage()
{
    if (shell::loadedWindow(*mdiArea_, multiplePageName))
        return;
    auto* page = new mdiMSEITE1;
    QMdiSubWindow* frame = addChildWindow(page);
    frame->setWindowState(Qt::WindowMaximized);
    frame->hide();
    page->Form_Load();
}

// The commands of the status bar's panels: one procedure takes every panel, whether clicked or
// started by a key on the input form or a result page, and chooses the command by its index.
#include "shell/frmMAIN.h"

#include "platform/BusyCursor.h"
#include "platform/Environment.h"
#include "platform/ErrorTrap.h"
#include "platform/RuntimeError.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"

using namespace platform;

namespace {

constexpr int firstCommandPanel = 8;
constexpr int pressedLookMilliseconds = 250;

} // namespace

void frmMAIN::stbMAIN_PanelClick(int panel)
{
    commands_.run([&] {
        const bool known = panel >= 1 && panel <= shell::StatusBar::panelCount;
        if (known) {
            shell::StatusPanel& clicked = stbMAIN_->panel(panel);
            ErrorTrap trap(vbErrorPrefix, clicked.text());
            // A value already refused and a dialog the user cancelled need no box.
            trap.leavingSilentlyOn({err::InvalidPropertyValue, err::DialogCancelled});
            trap.run([&] {
                if (panel == 8)
                    storeInput(trap, clicked.text());
                else if (panel == 9)
                    discardInput(trap);
                else if (panel == 10)
                    showPageChoice();
                else if (panel == 11)
                    printPages(trap);
                else if (panel == 12)
                    saveScreenPicture(trap);
                else if (panel == 13)
                    sendPageToWordProcessor(trap);
                else if (panel == 15)
                    closePages(trap);
                // The information panels have no command; panel 14 has none either.
            });
        }
        // The end steps, after every command, also one that ended early or at an error.
        if (known && panel >= firstCommandPanel)
            stbMAIN_->panel(panel).setBevel(shell::StatusPanel::Bevel::Raised);
        setMousePointer(0);
    });
}

void frmMAIN::stbMAIN_MouseDown(int x)
{
    // A press while a command runs starts no command, so it gets no pressed look either.
    if (commands_.isRunning())
        return;
    for (int i = firstCommandPanel; i <= shell::StatusBar::panelCount; ++i) {
        shell::StatusPanel& panel = stbMAIN_->panel(i);
        // A hidden panel takes no room on the bar, whatever place it last had; pressed now, it
        // would keep the look until its next command.
        const QRect place = panel.geometry();
        if (!panel.isHidden() && place.left() <= x && x <= place.left() + place.width())
            panel.setBevel(shell::StatusPanel::Bevel::Inset);
    }
    pause(pressedLookMilliseconds);
}

// Panel 10: the page-choice dialog, one at a time; a second call brings the open one forward.
// A dialog that has been answered is gone, even while its deletion is still pending.
#include "shell/frmMAIN.h"

#include "shell/frmANZEIGEN.h"

void frmMAIN::showPageChoice()
{
    if (!frmANZEIGEN_ || frmANZEIGEN_->isHidden()) {
        frmANZEIGEN_ = new frmANZEIGEN(this, *mdiArea_);
        frmANZEIGEN_->Form_Load();
    }
    frmANZEIGEN_->showInFront();
}

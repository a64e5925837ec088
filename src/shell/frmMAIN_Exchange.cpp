#include "shell/frmMAIN.h"

#include "exchange/frmEXPIMP.h"
#include "exchange/frmEXPINF.h"
#include "platform/ErrorTrap.h"
#include "shell/MainMenu.h"

#include <QScopeGuard>

void frmMAIN::mnuEXPIMP_Click()
{
    setRecordMenusEnabled(false);
    // The menus come back however the command ends, a failure that leaves it included.
    const auto enableMenus = qScopeGuard([this] { setRecordMenusEnabled(true); });
    {
        frmEXPIMP dialog(this);
        dialog.Form_Load();
        dialog.exec();
    }
    // The channel is not cleared before the dialog: an "OK" that an earlier dialog left in it
    // marks the project changed as well.
    if (tag_ == QLatin1String("OK"))
        project_.setChanged(true);
}

void frmMAIN::mnuEXPINF_Click()
{
    platform::ErrorTrap trap(platform::vbErrorPrefix, menus_->caption(QStringLiteral("mnuEXPINF")));
    trap.run([this] {
        frmEXPINF dialog(this);
        dialog.Form_Load();
        dialog.exec();
    });
}

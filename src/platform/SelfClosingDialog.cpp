#include "platform/SelfClosingDialog.h"

#include "platform/CommandGuard.h"
#include "platform/Workspace.h"

namespace platform {

SelfClosingDialog::SelfClosingDialog(QWidget* owner, Qt::WindowFlags flags) : QDialog(owner, flags)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void SelfClosingDialog::done(int result)
{
    if (workspace().commands().dropsEvents())
        return;
    QDialog::done(result);
}

} // namespace platform

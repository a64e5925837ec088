/*
 * Deletes the dialog when it closes, and ignores done() as long as the main window's commands
 * report that they drop events.
 */
#include "platform/SelfClosingDialog.h"

#include "platform/CommandGuard.h"
#include "platform/MainWindowServices.h"

namespace platform {

SelfClosingDialog::SelfClosingDialog(QWidget* owner, Qt::WindowFlags flags) : QDialog(owner, flags)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void SelfClosingDialog::done(int result)
{
    if (mainWindow().commands().dropsEvents())
        return;
    QDialog::done(result);
}

} // namespace platform

#include "exchange/ExchangeDialog.h"

#include "platform/CommandGuard.h"
#include "platform/MainWindowServices.h"
#include "platform/Twips.h"

ExchangeDialog::ExchangeDialog(QWidget* owner, const QString& name, const QString& caption, QSizeF clientTwips)
    : QDialog(owner)
{
    setObjectName(name);
    setWindowTitle(caption);
    setModal(true);
    platform::setFixedTwipsSize(*this, clientTwips.width(), clientTwips.height());
}

void ExchangeDialog::done(int result)
{
    // Closed from inside the event pump of its own copy or export (the button, Esc, the close
    // box), the dialog would unload the connections that work goes on with: the close is dropped.
    if (platform::mainWindow().commands().dropsEvents())
        return;
    if (!unloaded_) {
        unloaded_ = true;
        Form_Unload();
    }
    QDialog::done(result);
}

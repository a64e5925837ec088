#include "exchange/ExchangeDialog.h"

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
    if (!unloaded_) {
        unloaded_ = true;
        Form_Unload();
    }
    QDialog::done(result);
}

#include "exchange/ExchangeDialog.h"

#include "platform/Twips.h"

ExchangeDialog::ExchangeDialog(QWidget* owner, const QString& name, const QString& caption, QSizeF clientTwips)
    : QDialog(owner)
{
    setObjectName(name);
    setWindowTitle(caption);
    setModal(true);
    setFixedSize(platform::twipsToPixels(clientTwips.width(), *this),
                 platform::twipsToPixels(clientTwips.height(), *this));
}

void ExchangeDialog::done(int result)
{
    if (!unloaded_) {
        unloaded_ = true;
        Form_Unload();
    }
    QDialog::done(result);
}

#pragma once

#include <QDialog>
#include <QSizeF>
#include <QString>

// What both exchange dialogs are: modal, of a fixed client size given in twips, and unloaded
// exactly once, by whichever road they are closed (the button, Esc, the close box), never from
// inside the event pump of their own running work.
class ExchangeDialog : public QDialog {
public:
    ExchangeDialog(QWidget* owner, const QString& name, const QString& caption, QSizeF clientTwips);

    void done(int result) final;

protected:
    virtual void Form_Unload() = 0;

private:
    bool unloaded_ = false;
};

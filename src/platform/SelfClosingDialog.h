#pragma once

#include <QDialog>

namespace platform {

// A dialog of its own beside the main window's children that deletes itself when it closes (the
// page settings, the page choice). Its Cancel, its close box and Esc all end in done(); arriving
// from the event pump of a running command, its own OK's work included, they are dropped: that
// work goes on with the dialog once the pump returns, so the dialog stays until it has ended.
class SelfClosingDialog : public QDialog {
public:
    explicit SelfClosingDialog(QWidget* owner, Qt::WindowFlags flags = {});

    void done(int result) override;
};

} // namespace platform

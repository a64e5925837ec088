#pragma once

#include "platform/MessageBox.h"

#include <QString>
#include <functional>
#include <initializer_list>

namespace platform {

class RuntimeError;

// The prefix of the error boxes of the main window, the data layer, the grid engine and the
// dialogs; the drawing class, the input form and the result pages write their own.
inline const QString vbErrorPrefix = QStringLiteral("VB-Error: ");

// The error trap of a procedure: each step runs in turn; a run-time error in a step shows
// "prefix + number + line break + text" titled with the procedure's name. OK goes on with the
// next step, Cancel leaves the procedure. Any other exception counts as a run-time error too.
class ErrorTrap {
public:
    ErrorTrap(QString prefix, QString title, Buttons buttons = Buttons::OKCancel, Icon icon = Icon::None);

    // False when the user chose to leave: the procedure returns its failure value.
    bool run(const std::function<void()>& step);
    bool run(std::initializer_list<std::function<void()>> steps);

    bool anyError() const { return anyError_; }

    static QString boxText(const QString& prefix, int number, const QString& text);

private:
    bool report(const RuntimeError& error);

    QString prefix_;
    QString title_;
    Buttons buttons_;
    Icon icon_;
    bool anyError_ = false;
};

} // namespace platform

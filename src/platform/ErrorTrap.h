#pragma once

#include "platform/MessageBox.h"

#include <QString>
#include <exception>
#include <functional>
#include <initializer_list>
#include <vector>

// The error trap of a procedure. A run-time error in one of its steps shows the box
// "prefix + number + line break + text" titled with the procedure's name; OK goes on with the
// next step, Cancel leaves the procedure, which then returns its failure value.
//
// A trapped procedure, written as its steps:
//
//     bool deleteSelection(platform::Connection& connection, const QString& sql)
//     {
//         platform::ErrorTrap trap(platform::vbErrorPrefix, QStringLiteral("Datenfehler"));
//         platform::Recordset selection;
//         return trap.guard([&] {                       // false when the user chose Cancel
//             trap.step([&] { selection.Open(sql, connection); });
//             while (trap.test([&] { return !selection.eof(); })) {
//                 trap.step([&] { selection.Delete(); });
//                 trap.step([&] { selection.MoveNext(); });
//             }
//             trap.step([&] { selection.Close(); });
//         });
//     }
//
// A step that fails and is answered with OK is skipped, so what it would have set keeps its
// value; a test that fails counts as passed, so the work goes on inside the block it guards.
// Where a procedure is a plain list of steps, run() is the short form of guard() around them:
//
//     if (!trap.run({[&] { fs::CopyFile(from, to); }, [&] { cnnX_->Open(to); }}))
//         return false;
//
// Steps of one procedure may be spread over helpers that take the trap by reference; Cancel in
// any of them leaves the innermost guard() or run() of that trap.
namespace platform {

// The prefixes of the error boxes. Most of the program writes "VB-Error: "; the drawing class,
// the input form and the result pages write "VB-Fehler: "; single procedures spell their own
// (see KEPT.md).
inline const QString vbErrorPrefix = QStringLiteral("VB-Error: ");
// The font settings of the grid and of the table.
inline const QString vbErrorPrefixNoBlank = QStringLiteral("VB-Error:");
// The line settings of the table.
inline const QString vbErrorPrefixNoColon = QStringLiteral("VB-Error ");
inline const QString vbFehlerPrefix = QStringLiteral("VB-Fehler: ");
// The evaluation, and the scales and font settings of a figure.
inline const QString vbFehlerPrefixNoBlank = QStringLiteral("VB-Fehler:");
// The line settings of a figure.
inline const QString vbFehlerPrefixNoColon = QStringLiteral("VB-Fehler ");
// Lines and circles of a figure: the number stands on a line of its own.
inline const QString vbFehlerNumberLinePrefix = QStringLiteral("VB-Fehler: \nFehlerNr. ");

class ErrorTrap {
public:
    ErrorTrap(QString prefix, QString title, Buttons buttons = Buttons::OKCancel, Icon icon = Icon::Exclamation);
    // A trap whose box shows this text whatever failed.
    static ErrorTrap withFixedText(QString text, QString title);

    // Errors with these numbers show no box and leave the procedure, as Cancel does: they stand
    // for a choice the user has already made (a cancelled dialog) or a value already refused.
    ErrorTrap& leavingSilentlyOn(std::initializer_list<int> numbers);

    // Runs the procedure's body; false when a step left it.
    bool guard(const std::function<void()>& body);

    // One step of the body. Steps run once per row of long transfers, so they take the callable
    // as it is instead of wrapping it in a std::function.
    template <typename Action>
    void step(Action&& action)
    {
        try {
            action();
        } catch (const std::exception&) {
            if (!reportCurrentError())
                throw Leave{this};
        }
    }

    template <typename Condition>
    bool test(Condition&& condition)
    {
        bool outcome = true;
        step([&] { outcome = condition(); });
        return outcome;
    }

    // guard() around these steps.
    bool run(const std::function<void()>& step);
    bool run(std::initializer_list<std::function<void()>> steps);

    // Whether any step failed so far, whatever the answer.
    bool anyError() const { return anyError_; }

    static QString boxText(const QString& prefix, int number, const QString& text);

private:
    // Thrown through the body when a step leaves; only its own trap's guard() ends there. It is
    // no std::exception, so no step of any trap takes it for a run-time error.
    struct Leave {
        const ErrorTrap* trap;
    };

    // Shows the box for the exception being handled; false when the procedure must leave.
    bool reportCurrentError();

    QString prefix_;
    QString title_;
    Buttons buttons_;
    Icon icon_;
    bool fixedText_ = false;
    std::vector<int> silentNumbers_;
    bool anyError_ = false;
};

} // namespace platform

#pragma once

#include "platform/MessageBox.h"

#include <QString>
#include <functional>

// The error trap of a data-layer procedure that resumes after a failure: each step runs in
// turn; a failing step shows the warning box, OK goes on with the next step and Cancel leaves
// the whole procedure. A test that fails counts as passed, so the work goes on inside the block
// it guards, as the original's "resume next" did.
class StepTrap {
public:
    // The box text is prefix + error number + line break + error text.
    StepTrap(QString prefix, QString title);
    // The box text is always the given text, whatever failed.
    static StepTrap withFixedText(QString text, QString title);

    // Runs the procedure's body; false when the user left it with Cancel.
    bool guard(const std::function<void()>& body);

    // Steps run once per row of long transfers, so they take the callable as it is instead of
    // wrapping it in a std::function.
    template <typename Action>
    void step(Action&& action)
    {
        try {
            action();
        } catch (...) {
            reportCurrentException();
        }
    }

    template <typename Condition>
    bool test(Condition&& condition)
    {
        bool outcome = true;
        step([&] { outcome = condition(); });
        return outcome;
    }

private:
    StepTrap(QString prefix, QString title, bool fixedText);
    // Shows the box for the exception being handled; Cancel leaves the procedure.
    void reportCurrentException();

    QString prefix_;
    QString title_;
    bool fixedText_ = false;
};

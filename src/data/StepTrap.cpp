#include "data/StepTrap.h"

#include "platform/ErrorTrap.h"
#include "platform/RuntimeError.h"

namespace {

// Thrown through the body when the user chooses Cancel; guard() ends the procedure there.
struct LeaveProcedure { };

} // namespace

StepTrap::StepTrap(QString prefix, QString title) : StepTrap(std::move(prefix), std::move(title), false) { }

StepTrap::StepTrap(QString prefix, QString title, bool fixedText)
    : prefix_(std::move(prefix)), title_(std::move(title)), fixedText_(fixedText)
{
}

StepTrap StepTrap::withFixedText(QString text, QString title)
{
    return StepTrap(std::move(text), std::move(title), true);
}

bool StepTrap::guard(const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (const LeaveProcedure&) {
        return false;
    }
}

void StepTrap::reportCurrentException()
{
    // Leaving on Cancel is no run-time error: currentError lets it pass on to guard().
    const platform::RuntimeError error = platform::currentError();
    const QString box = fixedText_ ? prefix_ : platform::ErrorTrap::boxText(prefix_, error.number(), error.text());
    if (platform::msgBox(box, platform::Buttons::OKCancel, platform::Icon::Exclamation, title_)
        == platform::Answer::Cancel)
        throw LeaveProcedure{};
}

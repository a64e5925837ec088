#include "data/StepTrap.h"

#include "platform/ErrorTrap.h"
#include "platform/RuntimeError.h"

#include <new>

namespace {

// Thrown through the body when the user chooses Cancel; guard() ends the procedure there.
struct LeaveProcedure { };

constexpr int outOfMemory = 7;
constexpr int applicationDefined = 5;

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

void StepTrap::report(int number, const QString& text)
{
    const QString box = fixedText_ ? prefix_ : platform::ErrorTrap::boxText(prefix_, number, text);
    if (platform::msgBox(box, platform::Buttons::OKCancel, platform::Icon::Exclamation, title_)
        == platform::Answer::Cancel)
        throw LeaveProcedure{};
}

void StepTrap::reportCurrentException()
{
    try {
        throw;
    } catch (const LeaveProcedure&) {
        throw;
    } catch (const platform::RuntimeError& e) {
        report(e.number(), e.text());
    } catch (const std::bad_alloc&) {
        report(outOfMemory, QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        report(applicationDefined, QString::fromUtf8(e.what()));
    }
}

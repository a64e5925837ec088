/*
 * Decides what follows a failed step. step() catches the error and asks reportCurrentError(),
 * which shows the box or stays silent and answers whether to go on. On false, step() throws Leave,
 * which unwinds the body up to the guard() of the same trap, and guard() turns it into the return
 * value false.
 */
#include "platform/ErrorTrap.h"

#include "platform/RuntimeError.h"

#include <algorithm>

namespace platform {

ErrorTrap::ErrorTrap(QString prefix, QString title, Buttons buttons, Icon icon)
    : prefix_(std::move(prefix)), title_(std::move(title)), buttons_(buttons), icon_(icon)
{
}

ErrorTrap ErrorTrap::withFixedText(QString text, QString title)
{
    ErrorTrap trap(std::move(text), std::move(title));
    trap.fixedText_ = true;
    return trap;
}

ErrorTrap& ErrorTrap::leavingSilentlyOn(std::initializer_list<int> numbers)
{
    silentNumbers_.assign(numbers);
    return *this;
}

QString ErrorTrap::boxText(const QString& prefix, int number, const QString& text)
{
    return prefix + QString::number(number) + u'\n' + text;
}

bool ErrorTrap::guard(const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (const Leave& leave) {
        // A Leave of another trap travels on, so with nested traps the procedure that owns the
        // trap ends, not just the inner one.
        if (leave.trap != this)
            throw;
        return false;
    }
}

bool ErrorTrap::run(const std::function<void()>& step)
{
    return guard([&] { this->step(step); });
}

bool ErrorTrap::run(std::initializer_list<std::function<void()>> steps)
{
    return guard([&] {
        for (const auto& s : steps)
            step(s);
    });
}

bool ErrorTrap::reportCurrentError()
{
    const RuntimeError error = currentError();
    // Set before the silent numbers are checked, so anyError() counts those errors too.
    anyError_ = true;
    if (std::find(silentNumbers_.cbegin(), silentNumbers_.cend(), error.number()) != silentNumbers_.cend())
        return false;
    const QString text = fixedText_ ? prefix_ : boxText(prefix_, error.number(), error.text());
    return msgBox(text, buttons_, icon_, title_) != Answer::Cancel;
}

} // namespace platform

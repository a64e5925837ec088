#include "platform/ErrorTrap.h"

#include "platform/RuntimeError.h"

namespace platform {

ErrorTrap::ErrorTrap(QString prefix, QString title, Buttons buttons, Icon icon)
    : prefix_(std::move(prefix)), title_(std::move(title)), buttons_(buttons), icon_(icon)
{
}

QString ErrorTrap::boxText(const QString& prefix, int number, const QString& text)
{
    return prefix + QString::number(number) + u'\n' + text;
}

bool ErrorTrap::report(const RuntimeError& error)
{
    anyError_ = true;
    const Answer answer = msgBox(boxText(prefix_, error.number(), error.text()), buttons_, icon_, title_);
    return answer != Answer::Cancel;
}

bool ErrorTrap::run(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return report(currentError());
    }
}

bool ErrorTrap::run(std::initializer_list<std::function<void()>> steps)
{
    for (const auto& step : steps)
        if (!run(step))
            return false;
    return true;
}

} // namespace platform

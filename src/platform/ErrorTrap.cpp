#include "platform/ErrorTrap.h"

#include "platform/RuntimeError.h"

#include <new>

namespace platform {

namespace {
constexpr int outOfMemory = 7;
constexpr int applicationDefined = 5;
} // namespace

ErrorTrap::ErrorTrap(QString prefix, QString title, Buttons buttons, Icon icon)
    : prefix_(std::move(prefix)), title_(std::move(title)), buttons_(buttons), icon_(icon)
{
}

QString ErrorTrap::boxText(const QString& prefix, int number, const QString& text)
{
    return prefix + QString::number(number) + u'\n' + text;
}

bool ErrorTrap::report(int number, const QString& text)
{
    anyError_ = true;
    const Answer answer = msgBox(boxText(prefix_, number, text), buttons_, icon_, title_);
    return answer != Answer::Cancel;
}

bool ErrorTrap::run(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const RuntimeError& e) {
        return report(e.number(), e.text());
    } catch (const std::bad_alloc&) {
        return report(outOfMemory, QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        return report(applicationDefined, QString::fromUtf8(e.what()));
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

#pragma once

#include "platform/UserLocale.h"

// Sets the user's locale for its lifetime and restores the previous one afterwards.
class LocaleScope {
public:
    explicit LocaleScope(const platform::UserLocale& locale) : previous_(platform::userLocale())
    {
        platform::setUserLocale(locale);
    }
    ~LocaleScope() { platform::setUserLocale(previous_); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    platform::UserLocale previous_;
};

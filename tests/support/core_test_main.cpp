#include "platform/UserLocale.h"
#include "support/SkippedCaseLog.h"

#include <QCoreApplication>
#include <clocale>
#include <gtest/gtest.h>

// Tests of code without windows: no widget library, numbers converted by our own helpers under a
// German user locale, as the widget tests do.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    platform::setUserLocale(platform::UserLocale::german());
    ::testing::InitGoogleTest(&argc, argv);
    logSkippedCases();
    return RUN_ALL_TESTS();
}

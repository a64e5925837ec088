#include "platform/UserLocale.h"

#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Widgets are tested for real, but never on the developer's screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    platform::setUserLocale(platform::UserLocale::german());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

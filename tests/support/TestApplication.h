#pragma once

#include "platform/Application.h"
#include "platform/UserLocale.h"

#include <clocale>
#include <memory>

// The application tests and benchmarks run in: the program's own, with its last-resort error box;
// widgets for real, but offscreen unless a platform is chosen; numbers converted by our own
// helpers under a German user locale, as on a German desk.
inline std::unique_ptr<platform::Application> startTestApplication(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<platform::Application>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    platform::setUserLocale(platform::UserLocale::german());
    return app;
}

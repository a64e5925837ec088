#include "BenchSupport.h"

#include "platform/UserLocale.h"

#include <benchmark/benchmark.h>
#include <clocale>

namespace bench {

platform::Answer CountingDialogs::message(const platform::MessageRequest&)
{
    ++shown;
    return platform::Answer::Cancel;
}

QString CountingDialogs::input(const platform::InputRequest&)
{
    ++shown;
    return {};
}

std::unique_ptr<QApplication> startApplication(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    platform::setUserLocale(platform::UserLocale::german());
    return app;
}

void runBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

} // namespace bench

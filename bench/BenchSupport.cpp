#include "BenchSupport.h"

#include "platform/Environment.h"
#include "support/TestApplication.h"

#include <benchmark/benchmark.h>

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

std::optional<int32_t> CountingDialogs::colour(const platform::ColourRequest&)
{
    ++shown;
    return std::nullopt;
}

platform::PrintChoice CountingDialogs::print(const platform::PrintRequest&)
{
    ++shown;
    return {};
}

namespace {

// A benchmark measures the work, not the pauses that let the user see a finished bar.
class NoPauses : public platform::Environment {
public:
    void pause(int) override {}
};

NoPauses noPauses;

} // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv)
{
    platform::setEnvironment(&noPauses);
    return startTestApplication(argc, argv);
}

void runBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

} // namespace bench

/*
 * Counts and cancels the dialogs raised during a benchmark, and collects the set-ups a program
 * declares. A SetUp only stores its builder; buildSetUps calls the builders later, in the order
 * they were registered, and the caller owns what they return. Nothing here sets the shared count
 * back, so after one box noBoxes fails each later check too.
 */
#include "BenchRun.h"

#include <utility>
#include <vector>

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

CountingDialogs& dialogs()
{
    static CountingDialogs service;
    return service;
}

bool noBoxes(benchmark::State& state)
{
    if (dialogs().shown == 0)
        return true;
    // SkipWithError does not leave the benchmark loop, so a caller has to break on false.
    state.SkipWithError("a box came up");
    return false;
}

void atReadingCounts(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("readings");
    for (const int count : readingCounts)
        benchmark->Arg(count);
}

namespace {

// Filled while namespace-scope objects are constructed, so it must exist before the first of them.
std::vector<SetUp::Build>& declaredSetUps()
{
    static std::vector<SetUp::Build> builds;
    return builds;
}

} // namespace

SetUp::SetUp(Build build) { declaredSetUps().push_back(std::move(build)); }

std::vector<std::shared_ptr<void>> buildSetUps()
{
    std::vector<std::shared_ptr<void>> built;
    for (const SetUp::Build& build : declaredSetUps())
        built.push_back(build());
    return built;
}

} // namespace bench

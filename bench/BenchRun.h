#pragma once

#include "platform/MessageBox.h"

#include <QString>

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace bench {

// Any box during a benchmark means a step did not run as intended: it is counted and cancelled.
class CountingDialogs : public platform::DialogService {
public:
    platform::Answer message(const platform::MessageRequest&) override;
    QString input(const platform::InputRequest&) override;
    std::optional<int32_t> colour(const platform::ColourRequest&) override;
    platform::PrintChoice print(const platform::PrintRequest&) override;

    int shown = 0;
};

// The dialog service every benchmark runs under; a box it met fails the whole run.
CountingDialogs& dialogs();

// False, with the run marked failed, when a box came up.
bool noBoxes(benchmark::State& state);

// The numbers of readings a benchmark of readings runs at, so growth shows: a short test, the long
// one the goals were set for, and one close to the 32,767 rows a transfer takes.
inline constexpr std::array<int, 3> readingCounts{500, 5000, 30000};

// Registers the benchmark once per count of readings, the count its argument.
void atReadingCounts(benchmark::internal::Benchmark* benchmark);

// What a benchmark program builds before its benchmarks run (a workspace, stored records, files):
// built once the application and the counting dialogs are in place, and kept until the runs
// have ended. A program declares it as an object at namespace scope.
class SetUp {
public:
    using Build = std::function<std::shared_ptr<void>()>;
    explicit SetUp(Build build);
};

// Builds every declared set-up, in the order of declaration; the result keeps them alive.
std::vector<std::shared_ptr<void>> buildSetUps();

} // namespace bench

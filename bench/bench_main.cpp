// The one start of every benchmark program: the application the tests run in, without the
// program's pauses, under a dialog service that counts boxes instead of waiting for an answer.
// The exit code is 1 when a set-up failed or a box came up.

#include "BenchRun.h"
#include "platform/Environment.h"
#include "platform/MessageBox.h"
#include "support/TestApplication.h"

#include <benchmark/benchmark.h>
#include <exception>
#include <iostream>
#include <memory>
#include <vector>

namespace {

// A benchmark measures the work, not the pauses that let the user see a finished bar.
class NoPauses : public platform::Environment {
public:
    void pause(int) override { }
};

NoPauses noPauses;

} // namespace

int main(int argc, char** argv)
{
    platform::setEnvironment(&noPauses);
    const auto app = startTestApplication(argc, argv);
    platform::setDialogService(&bench::dialogs());
    benchmark::Initialize(&argc, argv);
    std::vector<std::shared_ptr<void>> setUps;
    try {
        setUps = bench::buildSetUps();
    } catch (const std::exception& failure) {
        std::cerr << "The set-up failed: " << failure.what() << '\n';
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    // Taken down in reverse order, as a later set-up may use an earlier one.
    while (!setUps.empty())
        setUps.pop_back();
    benchmark::Shutdown();
    return bench::dialogs().shown == 0 ? 0 : 1;
}

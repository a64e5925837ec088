#pragma once

#include "BenchSupport.h"
#include "platform/MessageBox.h"
#include "support/FakeWorkspace.h"

#include <QApplication>
#include <memory>
#include <optional>

namespace bench {

// What a benchmark of stored records runs in: the application, a fake workspace, and a count of
// the boxes it meets, any of which fails the run.
class WorkspaceBench {
public:
    WorkspaceBench(int& argc, char** argv) : app_(startApplication(argc, argv))
    {
        platform::setDialogService(&dialogs_);
        workspace_.emplace();
    }

    CountingDialogs& dialogs() { return dialogs_; }
    FakeWorkspace& workspace() { return *workspace_; }

    // Runs the registered benchmarks; the exit code is 1 when a box came up.
    int run(int& argc, char** argv)
    {
        runBenchmarks(argc, argv);
        platform::setDialogService(nullptr);
        return dialogs_.shown == 0 ? 0 : 1;
    }

private:
    std::unique_ptr<QApplication> app_;
    CountingDialogs dialogs_;
    std::optional<FakeWorkspace> workspace_;
};

} // namespace bench

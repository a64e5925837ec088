#pragma once

#include <functional>

namespace platform {
class Connection;
class ErrorTrap;
} // namespace platform

namespace pages {

// What to do when the working copy cannot take a transaction (it is closed, for one).
enum class WithoutTransaction {
    Report,   // the trap's box; Cancel leaves the steps unrun
    RunAnyway // silently: the steps report the closed file themselves
};

// Runs steps that store figure settings into the working copy with their writes gathered into
// one commit, which is made whether the steps ran to the end, the user left them or a failure
// escaped them, as each write would have been. Every drawing resets a figure's scales and
// computes them again, and a print job stores the paper's scales and then the screen's once
// more: writes that come to what was stored leave the file untouched. Runs inside a build or
// another run join it and commit with it.
void withSettingsInOneCommit(platform::Connection& workingCopy, platform::ErrorTrap& trap,
                             const std::function<void()>& steps,
                             WithoutTransaction closed = WithoutTransaction::Report);

// Runs a page's build as one transaction of the working copy: value after value read alone would
// each take and give back the file's lock, and each figure's commit would journal the scales it
// resets and computes again. What the build stores is committed at its end as withSettingsInOneCommit
// commits it; a failure escaping the build goes on to the caller after that commit. A working copy
// that cannot take the transaction is built without it; a commit that fails shows the trap's box.
void buildInOneCommit(platform::Connection& workingCopy, platform::ErrorTrap& trap, const std::function<void()>& build);

} // namespace pages

#include "pages/SettingsCommit.h"

#include "platform/Connection.h"
#include "platform/ErrorTrap.h"
#include "platform/RowChangeWatch.h"
#include "platform/Transaction.h"

#include <optional>

namespace pages {

namespace {

struct GatheredWrites {
    void open(platform::Connection& workingCopy)
    {
        writes.emplace(workingCopy);
        changes.emplace(workingCopy);
    }

    // A transaction without its watch counts as changed.
    void commit()
    {
        if (writes && (!changes || changes->anythingChanged()))
            writes->commit();
    }

    std::optional<platform::Transaction> writes;
    std::optional<platform::RowChangeWatch> changes;
};

} // namespace

void withSettingsInOneCommit(platform::Connection& workingCopy, platform::ErrorTrap& trap,
                             const std::function<void()>& steps, WithoutTransaction closed)
{
    GatheredWrites gathered;
    if (closed == WithoutTransaction::Report) {
        if (!trap.run([&] { gathered.open(workingCopy); }))
            return;
    } else {
        try {
            gathered.open(workingCopy);
        } catch (const std::exception&) {
            // Run without: every write then stands on its own, as the steps make it.
        }
    }
    try {
        trap.guard(steps);
    } catch (...) {
        try {
            gathered.commit();
        } catch (...) {
            // The failure on its way out is the one to report.
        }
        throw;
    }
    trap.run([&] { gathered.commit(); });
}

} // namespace pages

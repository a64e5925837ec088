#include "pages/SettingsCommit.h"

#include "platform/Connection.h"
#include "platform/ErrorTrap.h"
#include "platform/RowChangeWatch.h"
#include "platform/Transaction.h"
#include "platform/Workspace.h"

#include <optional>

namespace pages {

void withSettingsInOneCommit(platform::ErrorTrap& trap, const std::function<void()>& steps)
{
    std::optional<platform::Transaction> writes;
    std::optional<platform::RowChangeWatch> changes;
    if (!trap.run([&] {
            platform::Connection& workingCopy = platform::workspace().cnnX();
            writes.emplace(workingCopy);
            changes.emplace(workingCopy);
        }))
        return;
    trap.guard(steps);
    if (writes)
        trap.run([&] {
            if (changes->anythingChanged())
                writes->commit();
        });
}

} // namespace pages

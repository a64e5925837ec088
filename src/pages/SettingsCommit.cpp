#include "pages/SettingsCommit.h"

#include "platform/Connection.h"
#include "platform/ErrorTrap.h"
#include "platform/RowChangeWatch.h"
#include "platform/Transaction.h"

#include <optional>

namespace pages {

namespace {

class GatheredWrites {
public:
    explicit GatheredWrites(platform::Connection& workingCopy) : workingCopy_(workingCopy) { }

    ~GatheredWrites()
    {
        if (gathering_ == this)
            gathering_ = outer_;
    }

    GatheredWrites(const GatheredWrites&) = delete;
    GatheredWrites& operator=(const GatheredWrites&) = delete;

    // The run that the writes on the working copy join now, if any: one whose transaction is
    // still open on the connection as it was opened.
    static bool joinable(const platform::Connection& workingCopy)
    {
        const GatheredWrites* run = gathering_;
        return run && &run->workingCopy_ == &workingCopy && run->writes_ && workingCopy.isOpen()
            && workingCopy.session() == run->session_ && workingCopy.inTransaction();
    }

    void open()
    {
        writes_.emplace(workingCopy_);
        session_ = workingCopy_.session();
        changes_.emplace(workingCopy_);
        outer_ = gathering_;
        gathering_ = this;
    }

    // A transaction without its watch counts as changed.
    void commit()
    {
        if (writes_ && (!changes_ || changes_->anythingChanged()))
            writes_->commit();
    }

    // Commits what `run` wrote whichever way it ends, a failure on the way out silently: that
    // failure is the one to report, and it goes on.
    template <typename Run>
    void runThenCommit(platform::ErrorTrap& trap, Run&& run)
    {
        try {
            run();
        } catch (...) {
            try {
                commit();
            } catch (...) {
            }
            throw;
        }
        trap.run([this] { commit(); });
    }

private:
    static inline GatheredWrites* gathering_ = nullptr;

    platform::Connection& workingCopy_;
    unsigned long session_ = 0;
    GatheredWrites* outer_ = nullptr;
    // The watch ends before the transaction: it judges the writes while they are still open.
    std::optional<platform::Transaction> writes_;
    std::optional<platform::RowChangeWatch> changes_;
};

} // namespace

void withSettingsInOneCommit(platform::Connection& workingCopy, platform::ErrorTrap& trap,
                             const std::function<void()>& steps, WithoutTransaction closed)
{
    if (GatheredWrites::joinable(workingCopy)) {
        trap.guard(steps);
        return;
    }
    GatheredWrites gathered(workingCopy);
    if (closed == WithoutTransaction::Report) {
        if (!trap.run([&] { gathered.open(); }))
            return;
    } else {
        try {
            gathered.open();
        } catch (const std::exception&) {
            // Run without: every write then stands on its own, as the steps make it.
        }
    }
    gathered.runThenCommit(trap, [&] { trap.guard(steps); });
}

void buildInOneCommit(platform::Connection& workingCopy, platform::ErrorTrap& trap, const std::function<void()>& build)
{
    if (GatheredWrites::joinable(workingCopy)) {
        build();
        return;
    }
    GatheredWrites gathered(workingCopy);
    try {
        gathered.open();
    } catch (const std::exception&) {
        // Built without: each read and each figure's settings then stand on their own.
    }
    gathered.runThenCommit(trap, build);
}

} // namespace pages

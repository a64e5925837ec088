#pragma once

#include "BenchRun.h"
#include "support/FakeWorkspace.h"

#include <functional>
#include <memory>
#include <utility>

namespace bench {

// The set-up of a benchmark of stored records: a fake workspace, into which `fill` stores what
// the benchmarks read.
class WorkspaceSetUp {
public:
    using Fill = std::function<void(FakeWorkspace&)>;

    explicit WorkspaceSetUp(Fill fill = {})
        : declared_([this, fill = std::move(fill)] {
              auto fake = std::make_shared<FakeWorkspace>();
              workspace_ = fake.get();
              if (fill)
                  fill(*fake);
              return fake;
          })
    {
    }

    FakeWorkspace& workspace() const { return *workspace_; }

private:
    FakeWorkspace* workspace_ = nullptr;
    SetUp declared_;
};

} // namespace bench

#pragma once

#include "BenchRun.h"
#include "BenchSupport.h"
#include "CountedSection.h"
#include "support/FakeWorkspace.h"

#include <vector>

namespace bench {

// Everything a loaded page draws, gathered on one sheet of the kind: the page active while it
// loads, as the main window would have it.
template <class Page>
std::vector<RecordingSurface::Operation> recordedPage(FakeWorkspace& workspace, SheetKind kind = {})
{
    Page page;
    workspace.activeForm = &page;
    page.Form_Load();
    auto operations = recordedSheet([&](platform::DrawingSurface& sheet) { page.printSheet(sheet); }, kind);
    workspace.activeForm = nullptr;
    return operations;
}

// Builds a new page in each iteration, active while it loads as the main window has it; a box
// ends the run as a failure.
template <class Page>
void buildPages(benchmark::State& state, FakeWorkspace& workspace)
{
    for (auto _ : state) {
        {
            const CountedSection road("road");
            Page page;
            workspace.activeForm = &page;
            page.Form_Load();
            workspace.activeForm = nullptr;
        }
        if (!noBoxes(state))
            break;
    }
}

} // namespace bench

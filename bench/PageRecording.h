#pragma once

#include "BenchSupport.h"
#include "support/FakeWorkspace.h"

#include <vector>

namespace bench {

// Everything a loaded page draws, gathered on one sheet: the page active while it loads, as the
// main window would have it.
template <class Page>
std::vector<platform::RecordingSurface::Operation> recordedPage(FakeWorkspace& workspace)
{
    Page page;
    workspace.activeForm = &page;
    page.Form_Load();
    auto operations = recordedSheet([&](platform::DrawingSurface& sheet) { page.printSheet(sheet); });
    workspace.activeForm = nullptr;
    return operations;
}

} // namespace bench

#include "pages/DiagramAxes.h"

#include "drawing/clsGRAFIK.h"
#include "pages/ScaleTables.h"
#include "platform/Connection.h"
#include "platform/ErrorTrap.h"
#include "platform/RowChangeWatch.h"
#include "platform/Transaction.h"
#include "platform/Workspace.h"

#include <optional>

namespace pages {

void setUpDiagram(platform::ErrorTrap& trap, drawing::clsGRAFIK& g, const DiagramAxes& axes)
{
    trap.step([&] { g.setEID(axes.record); });
    trap.step([&] { g.setEIDOBJEKT(axes.figure); });
    trap.step([&] { g.setEOBJEKT(axes.output); });
    trap.step([&] { g.setEXDL(axes.left); });
    trap.step([&] { g.setEYDO(axes.top); });
    if (axes.paperSize) {
        // The size resets the candidate lists, which are therefore set after it.
        trap.step([&] { g.setELX(float(axes.paperSize->width())); });
        trap.step([&] { g.setELY(float(axes.paperSize->height())); });
    }
    trap.step([&] { g.setEBOXMIN(axes.xMinimumFromData); });
    trap.step([&] { g.setEBOXMAX(axes.xMaximumFromData); });
    trap.step([&] { g.setEAXEX(axes.loadAxisPosition); });
    trap.step([&] { g.setESKTX(0); });
    trap.step([&] { useOnXAxis(g, loadSettlementScale()); });
    trap.step([&] { g.setETEXTX(QStringLiteral("q [MN/m²]")); });
    trap.step([&] { g.setESKZX(QStringLiteral("#0.0")); });
    trap.step([&] { g.setEBOYMIN(axes.yMinimumFromData); });
    trap.step([&] { g.setEBOYMAX(axes.yMaximumFromData); });
    trap.step([&] { g.setEAXEY(1); });
    trap.step([&] { g.setESKTY(0); });
    trap.step([&] { useOnYAxis(g, *axes.yScale); });
    trap.step([&] { g.setETEXTY(axes.yTitle); });
    trap.step([&] { g.setESKZY(axes.yPattern); });
    trap.step([&] { g.LINIENEINSTELLUNGEN(0, 0, 0); });
    trap.step([&] { g.SCHRIFTEINSTELLUNGEN(QString(), 0, false, false, false, 0); });
}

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
    // Every drawing resets the scales and computes them again: drawn at the same size, the
    // figure's settings come out as stored, and the file is left alone.
    if (writes)
        trap.run([&] {
            if (changes->anythingChanged())
                writes->commit();
        });
}

} // namespace pages

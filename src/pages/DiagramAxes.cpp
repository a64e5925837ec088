/*
 * Prepares a diagram for drawing: remakeDiagram supplies a new drawing object,
 * writeDiagramSettings puts the values into the settings row, and setUpDiagram gives the object
 * its output, axes and scale tables. Nearly all the work is cut into small steps of the caller's
 * trap, so an error belongs to one setting and not to the whole preparation.
 */
#include "pages/DiagramAxes.h"

#include "data/clsDATEN.h"
#include "drawing/clsGRAFIK.h"
#include "pages/ScaleTables.h"
#include "platform/ErrorTrap.h"
#include "platform/ExistingObject.h"
#include "platform/ScreenSurface.h"

namespace pages {

namespace {

// Hands the table to the figure's x or y axis. Set it after the output object and the drawing
// size, which reset the lists.
void useOnXAxis(drawing::clsGRAFIK& figure, const ScaleTable& table)
{
    figure.setELXMIN(table.minima);
    figure.setELXDIFF(table.spans);
    figure.setELXIT(table.ticks);
    figure.setELXGIT(table.grids);
    figure.setELXZL(table.labels);
}

// The same order holds here: lists set before the output object or the drawing size would be lost.
void useOnYAxis(drawing::clsGRAFIK& figure, const ScaleTable& table)
{
    figure.setELYMIN(table.minima);
    figure.setELYDIFF(table.spans);
    figure.setELYIT(table.ticks);
    figure.setELYGIT(table.grids);
    figure.setELYZL(table.labels);
}

} // namespace

void remakeDiagram(platform::ErrorTrap& trap, int16_t OBJ, platform::ScreenSurface& picture,
                   std::unique_ptr<drawing::clsGRAFIK>& figure)
{
    trap.step([&] {
        if (OBJ == 0)
            picture.Cls();
    });
    // The new object is complete before the assignment, so a constructor that throws leaves figure
    // untouched.
    trap.step([&] { figure = std::make_unique<drawing::clsGRAFIK>(); });
}

drawing::HeldScaleReset writeDiagramSettings(platform::ErrorTrap& trap, clsDATEN* settingsTable, bool recompute,
                                             const DiagramSettings& settings)
{
    const QString figureColumn = QStringLiteral("IDOBJEKT");
    // This function is also handed to the returned hold, which may call it after
    // writeDiagramSettings has ended. The table pointer, figure and column name are therefore
    // copied; the trap is kept by reference and must outlive the hold, as must the table.
    const auto single = [&trap, settingsTable, figure = settings.figure, figureColumn](const char* column,
                                                                                       float value) {
        trap.step(
            [&] { platform::existing(settingsTable).DVTS(QString::fromLatin1(column), value, figureColumn, figure); });
    };
    if (recompute) {
        // The first pair fixes the element type for the whole list, hence the explicit int16_t.
        // These two columns go through DVTI, the others through DVTS.
        for (const auto& [column, value] : {std::pair{"OX", int16_t(1)}, {"OY", settings.OY}})
            trap.step([&] {
                platform::existing(settingsTable)
                    .DVTI(QString::fromLatin1(column), value, figureColumn, settings.figure);
            });
        for (const auto& [column, value] : settings.defaults)
            single(column, value);
    }
    // Written after the defaults, so a column named in both lists ends with the value given here.
    for (const auto& [column, value] : settings.everyDrawing)
        single(column, value);
    single("MYMX", 0);
    // Without a settings table there is no record to name, and nullopt avoids reading ESPIDW
    // through a null pointer.
    return drawing::HeldScaleReset(settingsTable ? std::optional(settingsTable->ESPIDW()) : std::nullopt,
                                   settings.figure, [single] {
                                       single("MX", 0);
                                       single("MY", 0);
                                   });
}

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
    // yScale is null by default and is dereferenced here, so the caller must have set it.
    trap.step([&] { useOnYAxis(g, *axes.yScale); });
    trap.step([&] { g.setETEXTY(axes.yTitle); });
    trap.step([&] { g.setESKZY(axes.yPattern); });
    trap.step([&] { g.LINIENEINSTELLUNGEN(0, 0, 0); });
    trap.step([&] { g.SCHRIFTEINSTELLUNGEN(QString(), 0, false, false, false, 0); });
}

} // namespace pages

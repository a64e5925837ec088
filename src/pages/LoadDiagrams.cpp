/*
 * Builds the drawing settings and axis descriptions of the load-settlement curve and of the creep
 * plot beneath it. Both axis functions start from placed() and then add their own scale, title and
 * number pattern. The load range ties the two together: once the curve is drawn, readLoadRange
 * fetches its bounds from the settings row, and creepSettings fixes them for the plot.
 */
#include "pages/LoadDiagrams.h"

#include "data/clsDATEN.h"
#include "pages/ScaleTables.h"
#include "platform/ErrorTrap.h"
#include "platform/ExistingObject.h"

#include <QSizeF>
#include <QString>

namespace pages {

namespace {

// On paper a diagram has its own size, 148 mm wide, whatever its picture's size.
DiagramAxes placed(int32_t record, int16_t figure, const DiagramPlace& place, float paperHeight)
{
    DiagramAxes axes;
    axes.record = record;
    axes.figure = figure;
    // On screen these fields keep the defaults of DiagramAxes.
    if (place.OBJ != 0) {
        axes.left = place.left;
        axes.top = place.top;
        axes.paperSize = QSizeF(148, paperHeight);
    }
    return axes;
}

} // namespace

DiagramSettings loadSettlementSettings(int16_t figure)
{
    return {.figure = figure,
            .OY = -1,
            .defaults = {{"RL", 11}, {"RR", 5}, {"RO", 11}, {"RU", 5}, {"XMIN", 0}, {"YMIN", 0}},
            .everyDrawing = {}};
}

DiagramAxes loadSettlementAxes(int32_t record, int16_t figure, const DiagramPlace& place)
{
    DiagramAxes axes = placed(record, figure, place, 76);
    axes.loadAxisPosition = -1;
    axes.yScale = &loadSettlementScale();
    axes.yTitle = QStringLiteral("s [mm]");
    axes.yPattern = QStringLiteral("#0.0");
    return axes;
}

void readLoadRange(platform::ErrorTrap& trap, clsDATEN* settingsTable, int16_t figure, float& minimum, float& maximum)
{
    const QString figureColumn = QStringLiteral("IDOBJEKT");
    // Looking up the table inside the step keeps a failure there within the trap too.
    trap.step([&] { platform::existing(settingsTable).DTVS(QStringLiteral("XMIN"), minimum, figureColumn, figure); });
    trap.step([&] { platform::existing(settingsTable).DTVS(QStringLiteral("XMAX"), maximum, figureColumn, figure); });
}

DiagramSettings creepSettings(int16_t figure, float loadMinimum, float loadMaximum)
{
    // RL and RR match the curve's 11 and 5, so with the same XMIN and XMAX equal loads stay in
    // line; RO and RU swap their values.
    return {.figure = figure,
            .OY = 1,
            .defaults = {{"RL", 11}, {"RR", 5}, {"RO", 5}, {"RU", 11}},
            .everyDrawing = {{"XMIN", loadMinimum}, {"XMAX", loadMaximum}}};
}

DiagramAxes creepAxes(int32_t record, int16_t figure, const DiagramPlace& place)
{
    DiagramAxes axes = placed(record, figure, place, 56);
    axes.loadAxisPosition = 1;
    axes.yScale = &creepScale();
    axes.yTitle = QStringLiteral("Kriechmaß {g,1}Ds [mm]");
    axes.yPattern = QStringLiteral("#0.00");
    return axes;
}

} // namespace pages

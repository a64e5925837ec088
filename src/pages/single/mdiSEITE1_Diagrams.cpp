#include "drawing/clsGRAFIK.h"
#include "pages/CurveStyles.h"
#include "pages/DiagramAxes.h"
#include "pages/LoadDiagrams.h"
#include "pages/PageLayout.h"
#include "pages/SettingsCommit.h"
#include "pages/single/mdiSEITE1.h"
#include "platform/Conversions.h"
#include "platform/ErrorTrap.h"
#include "platform/Project.h"

using drawing::clsGRAFIK;

namespace {

// The platform's True: SKALEN then takes the ranges from the data.
constexpr int16_t fromData = -1;

QString stageLabel(float number) { return platform::format(number, QStringLiteral("#0")); }

// A stage's number with its lower-left corner 1 mm right of and 0.5 mm above the stage's point
// (page millimetres), given relative to the drawing's origin.
void labelStage(clsGRAFIK& g, float xp, float yp, float number)
{
    QString label = stageLabel(number);
    g.TEXT(xp + 1 - g.EXDL(), yp - 0.5f - g.EYDO(), label, 2, 0, 0, 2);
}

// The axes of a diagram set up and drawn: with the recompute flag both ranges come from the
// stage loads and the y data, otherwise from the stored settings.
void drawAxes(platform::ErrorTrap& trap, clsGRAFIK& g, bool recompute, const std::vector<float>& loads,
              const std::vector<float>& yData)
{
    trap.step([&] {
        if (recompute)
            g.SKALEN(fromData, &loads, &yData);
        else
            g.SKALEN(0);
    });
}

} // namespace

void mdiSEITE1::BILD11(int16_t OBJ, float XDL, float YDO)
{
    const pages::PageLayout layout;
    const pages::StageArrays& stage = values_.stages;
    const bool recompute = values_.BONEU;
    const int16_t figure = 11;
    platform::ErrorTrap trap(platform::vbFehlerPrefix, QStringLiteral("Last-Setzungs-Kurve"));
    pages::withSettingsInOneCommit(platform::project().cnnX(), trap, [&] {
        pages::remakeDiagram(trap, OBJ, *picBILD11_, figure11_);
        const drawing::HeldScaleReset scaleReset =
            pages::writeDiagramSettings(trap, g0_.get(), recompute, pages::loadSettlementSettings(figure));
        // Without its object nothing of the figure can be drawn; the failure to make it was shown.
        if (!figure11_)
            return;

        clsGRAFIK& g = *figure11_;
        pages::DiagramAxes axes = pages::loadSettlementAxes(
            values_.ID, figure,
            {OBJ, millimetres(layout.picBILD11.left()) + XDL, millimetres(layout.picBILD11.top()) + YDO});
        // Only the upper bounds come from the data.
        axes.xMaximumFromData = axes.yMaximumFromData = recompute;
        trap.step([&] { axes.output = &output(OBJ, *picBILD11_); });
        pages::setUpDiagram(trap, g, axes);
        drawAxes(trap, g, recompute, stage.Q, stage.S);
        pages::readLoadRange(trap, g0_.get(), figure, figure11XMIN_, figure11XMAX_);
        trap.step([&] { g.SCHRIFTEINSTELLUNGEN(QString(), 7, false, false, false, 0); });

        // The preload point lies on the top border of the plot: it gets no symbol.
        trap.step([&] {
            QString none;
            g.POLYGON({values_.QV, stage.Q[0]}, {0, stage.S[0]}, -1, 0, 0, none, 0, 0, 0);
        });
        const std::vector<int16_t> styles = pages::stageSegmentStyles(stage.Q);
        for (std::size_t i = 1; i < stage.Q.size(); ++i) {
            trap.step([&] { g.LINIENEINSTELLUNGEN(styles[i - 1], 0, 0); });
            trap.step([&] {
                QString label = stageLabel(stage.LST[i]);
                g.POLYGON({stage.Q[i - 1], stage.Q[i]}, {stage.S[i - 1], stage.S[i]}, 2, 0, 0, label, 14, 0, 0);
            });
        }
        float xp = 0, yp = 0;
        trap.step([&] { g.KOORDTRANS(stage.Q[0], stage.S[0], xp, yp); });
        trap.step([&] { labelStage(g, xp, yp, stage.LST[0]); });
    });
}

void mdiSEITE1::BILD12(int16_t OBJ, float XDL, float YDO)
{
    const pages::PageLayout layout;
    const pages::StageArrays& stage = values_.stages;
    const bool recompute = values_.BONEU;
    const int16_t figure = 12;
    platform::ErrorTrap trap(platform::vbFehlerPrefix, QStringLiteral("Kriechmaß"));
    pages::withSettingsInOneCommit(platform::project().cnnX(), trap, [&] {
        pages::remakeDiagram(trap, OBJ, *picBILD12_, figure12_);
        // The load axis is figure 11's at every drawing.
        const drawing::HeldScaleReset scaleReset = pages::writeDiagramSettings(
            trap, g0_.get(), recompute, pages::creepSettings(figure, figure11XMIN_, figure11XMAX_));
        // Without its object nothing of the figure can be drawn; the failure to make it was shown.
        if (!figure12_)
            return;

        clsGRAFIK& g = *figure12_;
        pages::DiagramAxes axes = pages::creepAxes(
            values_.ID, figure,
            {OBJ, millimetres(layout.picBILD12.left()) + XDL, millimetres(layout.picBILD12.top()) + YDO});
        axes.xMinimumFromData = axes.xMaximumFromData = recompute;
        axes.yMinimumFromData = axes.yMaximumFromData = recompute;
        trap.step([&] { axes.output = &output(OBJ, *picBILD12_); });
        pages::setUpDiagram(trap, g, axes);
        drawAxes(trap, g, recompute, stage.Q, stage.KM);
        trap.step([&] { g.SCHRIFTEINSTELLUNGEN(QString(), 7, false, false, false, 0); });

        for (const pages::CreepCycle& cycle : pages::creepCycles(stage.NRBE)) {
            std::vector<float> loads, creep;
            for (const int i : cycle.stages) {
                const std::size_t at = static_cast<std::size_t>(i);
                loads.push_back(stage.Q[at]);
                creep.push_back(stage.KM[at]);
                float xp = 0, yp = 0;
                trap.step([&] { g.KOORDTRANS(stage.Q[at], stage.KM[at], xp, yp); });
                trap.step([&] { labelStage(g, xp, yp, stage.LST[at]); });
            }
            trap.step([&] { g.LINIENEINSTELLUNGEN(cycle.style, 0, 0); });
            trap.step([&] {
                QString none;
                g.POLYGON(loads, creep, static_cast<int16_t>(loads.size()), 0, 0, none, 0, 0, 0);
            });
        }
        trap.step([&] { g.LINIENEINSTELLUNGEN(pages::solidLine, 0, 0); });
        trap.step([&] {
            QString none;
            g.POLYGON({figure11XMAX_, figure11XMIN_}, {0, 0}, 0, 0, 0, none, 0, 0, 0);
        });
    });
}

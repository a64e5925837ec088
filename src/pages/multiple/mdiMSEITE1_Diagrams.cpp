#include "data/clsDATEN.h"
#include "drawing/clsGRAFIK.h"
#include "pages/CurveStyles.h"
#include "pages/DiagramAxes.h"
#include "pages/LoadDiagrams.h"
#include "pages/PageLayout.h"
#include "pages/SettingsCommit.h"
#include "pages/multiple/RecordCurves.h"
#include "pages/multiple/mdiMSEITE1.h"
#include "platform/ErrorTrap.h"
#include "platform/Project.h"

using drawing::clsGRAFIK;

namespace {

// The figures' settings belong to the multiple evaluation's own record.
constexpr int32_t multipleRecord = 0;
// The platform's True: SKALEN starts from the data handed to it.
constexpr int16_t fromData = -1;
// Curve labels are written only when the header's switch holds exactly 1.
constexpr int16_t labelsOn = 1;

} // namespace

void mdiMSEITE1::BILD110(int16_t OBJ, float XDL, float YDO)
{
    const QRectF place = pages::PageLayout().picBILD11;
    const int16_t figure = 110;
    const bool recompute = BONEU_;
    platform::ErrorTrap trap(platform::vbFehlerPrefix, QStringLiteral("Bild 110"));
    pages::withSettingsInOneCommit(platform::project().cnnX(), trap, [&] {
        pages::remakeDiagram(trap, OBJ, *picBILD110_, figure110_);
        trap.step([&] { g0_->setESPIDW(multipleRecord); });
        const drawing::HeldScaleReset scaleReset =
            pages::writeDiagramSettings(trap, g0_.get(), recompute, pages::loadSettlementSettings(figure));
        int16_t labels = 0;
        trap.step([&] { m1_->DTVI(QStringLiteral("BESCHR"), labels); });
        // Without its object nothing of the figure can be drawn; the failure to make it was shown.
        if (!figure110_)
            return;

        clsGRAFIK& g = *figure110_;
        pages::DiagramAxes axes = pages::loadSettlementAxes(
            multipleRecord, figure, {OBJ, millimetres(place.left()) + XDL, millimetres(place.top()) + YDO});
        axes.xMinimumFromData = axes.xMaximumFromData = recompute;
        axes.yMinimumFromData = axes.yMaximumFromData = recompute;
        trap.step([&] { axes.output = &output(OBJ, *picBILD110_); });
        pages::setUpDiagram(trap, g, axes);

        // Each record's stages (loads and settlements) and preload, read once for the extremes
        // and the curves.
        std::vector<std::vector<std::vector<float>>> stages;
        std::vector<float> preloads(ids_.size());
        pages::RangeWithZero loads, settlements;
        for (std::size_t r = 0; r < ids_.size(); ++r) {
            trap.step([&] { stages.push_back(readStages(ids_[r], {QStringLiteral("Q"), QStringLiteral("S")})); });
            if (stages.size() != r + 1)
                stages.push_back({{0}, {0}});
            loads.include(stages[r][0]);
            settlements.include(stages[r][1]);
            trap.step([&] {
                e1_->setESPIDW(ids_[r]);
                e1_->DTVS(QStringLiteral("QV"), preloads[r]);
            });
        }
        const std::vector<float> x{0, loads.maximum + 0.1f}, y{settlements.minimum, settlements.maximum};
        trap.step([&] { g.SKALEN(fromData, &x, &y); });
        pages::readLoadRange(trap, g0_.get(), figure, figure110XMIN_, figure110XMAX_);
        trap.step([&] { g.SCHRIFTEINSTELLUNGEN(QString(), 7, false, false, false, 0); });

        int16_t style = pages::solidLine;
        for (std::size_t r = 0; r < ids_.size(); ++r) {
            const std::vector<float>& Q = stages[r][0];
            const std::vector<float>& S = stages[r][1];
            const std::vector<int16_t> styles = pages::carriedSegmentStyles(Q, style);
            const int16_t symbol = pages::recordSymbol(static_cast<int>(r) + 1);
            for (std::size_t k = 1; k < Q.size(); ++k) {
                style = styles[k - 1];
                trap.step([&] { g.LINIENEINSTELLUNGEN(style, 0, 0); });
                trap.step([&] {
                    const bool last = k + 1 == Q.size() && labels == labelsOn;
                    QString label = last ? identifiers_.value(static_cast<qsizetype>(r)) : QString();
                    g.POLYGON({Q[k - 1], Q[k]}, {S[k - 1], S[k]}, 2, symbol, 0, label, last ? 3 : 0, 0, -1);
                });
                // The preload segment goes again with every stage segment, in that segment's style.
                trap.step([&] {
                    QString none;
                    g.POLYGON({preloads[r], Q[0]}, {0, S[0]}, -1, symbol, 0, none, 0, 0, -1);
                });
            }
        }
    });
}

void mdiMSEITE1::BILD120(int16_t OBJ, float XDL, float YDO)
{
    const QRectF place = pages::PageLayout().picBILD12;
    const int16_t figure = 120;
    const bool recompute = BONEU_;
    platform::ErrorTrap trap(platform::vbFehlerPrefix, QStringLiteral("Bild 120"));
    pages::withSettingsInOneCommit(platform::project().cnnX(), trap, [&] {
        pages::remakeDiagram(trap, OBJ, *picBILD120_, figure120_);
        trap.step([&] { g0_->setESPIDW(multipleRecord); });
        // The load axis is figure 110's at every drawing; a recompute starts the creep axis at zero.
        pages::DiagramSettings settings = pages::creepSettings(figure, figure110XMIN_, figure110XMAX_);
        settings.defaults.emplace_back("YMIN", 0);
        const drawing::HeldScaleReset scaleReset = pages::writeDiagramSettings(trap, g0_.get(), recompute, settings);
        // Without its object nothing of the figure can be drawn; the failure to make it was shown.
        if (!figure120_)
            return;

        clsGRAFIK& g = *figure120_;
        pages::DiagramAxes axes = pages::creepAxes(
            multipleRecord, figure, {OBJ, millimetres(place.left()) + XDL, millimetres(place.top()) + YDO});
        // The load range is figure 110's, stored: only the creep bounds come from the data.
        axes.yMinimumFromData = axes.yMaximumFromData = recompute;
        trap.step([&] { axes.output = &output(OBJ, *picBILD120_); });
        pages::setUpDiagram(trap, g, axes);

        // Each record's cycle numbers, loads and creep values, read once for the extremes and
        // the curves.
        std::vector<std::vector<std::vector<float>>> stages;
        pages::RangeWithZero creep;
        for (std::size_t r = 0; r < ids_.size(); ++r) {
            trap.step([&] {
                stages.push_back(
                    readStages(ids_[r], {QStringLiteral("NRBE"), QStringLiteral("Q"), QStringLiteral("KM")}));
            });
            if (stages.size() != r + 1)
                stages.push_back({{0}, {0}, {0}});
            creep.include(stages[r][2]);
        }
        // The x range is the stored one, figure 110's: the x extremes are not consulted.
        const std::vector<float> x{0, 0}, y{creep.minimum, creep.maximum};
        trap.step([&] { g.SKALEN(fromData, &x, &y); });
        trap.step([&] { g.SCHRIFTEINSTELLUNGEN(QString(), 7, false, false, false, 0); });

        for (std::size_t r = 0; r < ids_.size(); ++r) {
            const std::vector<float>& NRBE = stages[r][0];
            const std::vector<float>& Q = stages[r][1];
            const std::vector<float>& KM = stages[r][2];
            const int16_t symbol = pages::recordSymbol(static_cast<int>(r) + 1);
            for (const pages::CreepCycle& cycle : pages::creepCycles(NRBE)) {
                std::vector<float> loads, values;
                for (const int i : cycle.stages) {
                    loads.push_back(Q[static_cast<std::size_t>(i)]);
                    values.push_back(KM[static_cast<std::size_t>(i)]);
                }
                if (const auto style = pages::overlaidCycleStyle(NRBE[static_cast<std::size_t>(cycle.stages.front())]))
                    trap.step([&] { g.LINIENEINSTELLUNGEN(*style, 0, 0); });
                trap.step([&] {
                    QString none;
                    g.POLYGON(loads, values, static_cast<int16_t>(loads.size()), symbol, 0, none, 0, 0, -1);
                });
            }
        }
        trap.step([&] { g.LINIENEINSTELLUNGEN(pages::solidLine, 0, 0); });
        trap.step([&] {
            QString none;
            g.POLYGON({figure110XMAX_, figure110XMIN_}, {0, 0}, 0, 0, 0, none, 0, 0, 0);
        });
    });
}

#include "MultiplePageFixture.h"
#include "pages/PageFrame.h"
#include "pages/multiple/frmKONTEXT110.h"
#include "pages/multiple/frmKONTEXT120.h"
#include "pages/single/frmKONTEXT11.h"
#include "pages/single/frmKONTEXT12.h"
#include "support/CaseName.h"
#include "support/FigureSettings.h"
#include "support/PdfPrinter.h"

#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A record whose creep values and loads put the axes at a range the automatic fit must keep
// from the first build on, through a print and the redraw after it.
struct AxesCase {
    const char* name;
    std::vector<StageRow> stages;
    // The number labels of each diagram's axes in drawing order, load axis first: figures 11,
    // 12 of the record's own page, then 110, 120 of the multiple evaluation of that record.
    std::string figure11, figure12, figure110, figure120;
};

void PrintTo(const AxesCase& c, std::ostream* os) { *os << c.name; }

EvaluatedRecord recordOf(const AxesCase& c)
{
    EvaluatedRecord record = sampleRecord();
    record.stages = c.stages;
    return record;
}

class PrintedAxes : public MultiplePageFixture, public testing::WithParamInterface<AxesCase> {
protected:
    // Draws the page on a sheet standing for the paper and gives the number labels of the two
    // diagrams at their printed places, which both pages share.
    static std::pair<std::string, std::string> printedLabels(pages::PageFrame& page, const QRectF& upper,
                                                             const QRectF& lower)
    {
        auto sheet = paper();
        EXPECT_TRUE(page.printSheet(*sheet));
        const QRegularExpression number(QStringLiteral("^-?\\d+,\\d+$"));
        std::pair<QStringList, QStringList> labels;
        for (const auto& op : sheet->operations()) {
            if (!number.match(op.text).hasMatch())
                continue;
            if (upper.contains(op.from))
                labels.first << op.text;
            else if (lower.contains(op.from))
                labels.second << op.text;
        }
        return {labels.first.join(u' ').toStdString(), labels.second.join(u' ').toStdString()};
    }

    // Prints the page with DRUCKEN and checks that the working copy and the screen are left as
    // the build left them: the redraw after the print draws the axes the build drew.
    void expectPrintLeavesCopyAndScreen(pages::PageFrame& page)
    {
        const QByteArray built = workingCopyBytes();
        std::vector<QImage> shown;
        for (platform::ScreenSurface* picture : page.visiblePictures())
            shown.push_back(picture->image());
        printToPdf(platform::currentPrinter(), folder.filePath(QStringLiteral("page.pdf")));
        page.DRUCKEN();
        EXPECT_EQ(workingCopyBytes(), built);
        std::size_t i = 0;
        for (platform::ScreenSurface* picture : page.visiblePictures())
            EXPECT_EQ(picture->image(), shown[i++]) << picture->objectName().toStdString();
        EXPECT_TRUE(dialogs.shown().empty());
    }

    // The page's pictures and the ranges stored for its diagrams.
    std::pair<std::vector<QImage>, std::vector<std::optional<double>>>
    shownAndStored(pages::PageFrame& page, int record, const std::vector<int>& figures)
    {
        std::pair<std::vector<QImage>, std::vector<std::optional<double>>> state;
        for (platform::ScreenSurface* picture : page.visiblePictures())
            state.first.push_back(picture->image());
        for (const int figure : figures)
            for (const char* column : {"XMIN", "XMAX", "YMIN", "YMAX"})
                state.second.push_back(storedFigureSetting(workspace.cnnX(), record, figure, column));
        return state;
    }

    // The page-settings dialog's OK with the settings as they are, and each axis dialog's OK
    // without a change, draw the diagrams again as they were and keep their ranges.
    template <class... AxisDialogs>
    void expectUnchangedOKsKeepTheAxes(pages::PageFrame& page, int record, const std::vector<int>& figures)
    {
        const auto before = shownAndStored(page, record, figures);
        page.KONTEXT(page.headAndFootShown(), page.numberingShown(), page.BackColor(),
                     page.visiblePictures().front()->BackColor());
        EXPECT_TRUE(shownAndStored(page, record, figures) == before) << "page settings";
        const auto pressOK = [&]<class Dialog>(Dialog* = nullptr) {
            Dialog dialog(nullptr);
            dialog.cmdOK().click();
            EXPECT_TRUE(shownAndStored(page, record, figures) == before) << dialog.windowTitle().toStdString();
        };
        (pressOK(static_cast<AxisDialogs*>(nullptr)), ...);
        EXPECT_TRUE(dialogs.shown().empty());
    }

    QTemporaryDir folder;
};

TEST_P(PrintedAxes, SinglePageKeepsItsAxesThroughPrintAndUnchangedOKs)
{
    mdiSEITE1& shown = loadPage(recordOf(GetParam()));
    expectPrintLeavesCopyAndScreen(shown);
    const auto [figure11, figure12] = printedLabels(shown, printedFigure110(), printedFigure120());
    EXPECT_EQ(figure11, GetParam().figure11);
    EXPECT_EQ(figure12, GetParam().figure12);
    expectUnchangedOKsKeepTheAxes<frmKONTEXT11, frmKONTEXT12>(shown, 1, {11, 12});
}

TEST_P(PrintedAxes, MultiplePageKeepsItsAxesThroughPrintAndUnchangedOKs)
{
    storeProject({recordOf(GetParam())});
    mdiMSEITE1& shown = loadMultiplePage();
    expectPrintLeavesCopyAndScreen(shown);
    const auto [figure110, figure120] = printedLabels(shown, printedFigure110(), printedFigure120());
    EXPECT_EQ(figure110, GetParam().figure110);
    EXPECT_EQ(figure120, GetParam().figure120);
    expectUnchangedOKsKeepTheAxes<frmKONTEXT110, frmKONTEXT120>(shown, 0, {110, 120});
}

// Loads up to 0.3, settlements up to 1.5 mm, no creep.
const std::vector<StageRow> creepAllZero{{0, 0, 0, 0.1f, 0.5f, 0}, {1, 1, 0, 0.2f, 1.0f, 0}, {2, 2, 0, 0.3f, 1.5f, 0}};

// Load axes 0 to 0.5 and 0 to 1, settlement axes 0 to 1.5, 3, 2.5 and 1 labelled as their
// spans of the load-settlement table say; creep axes 0 to 0.05 (all zero), -0.05 to 0,
// -0.5 to -0.4 and -0.5 to 0, -0.05 to 0.05, -0.05 to 0.1 and 0 to 0.15 as those of the
// creep table say.
const char* const load05 = "0,0 0,1 0,2 0,3 0,4 0,5";
const char* const load1 = "0,0 0,2 0,4 0,6 0,8 1,0";

std::string axes(const char* load, const char* other) { return std::string(load) + ' ' + other; }

INSTANTIATE_TEST_SUITE_P(
    Records, PrintedAxes,
    testing::Values(
        AxesCase{"all creep values 0", creepAllZero, axes(load05, "0,0 0,5 1,0 1,5"),
                 axes(load05, "0,00 0,01 0,02 0,03 0,04 0,05"), axes(load05, "0,0 0,5 1,0 1,5"),
                 axes(load05, "0,00 0,01 0,02 0,03 0,04 0,05")},
        AxesCase{"negative creep values",
                 {{0, 0, 0, 0.1f, 0.5f, -0.02f}, {1, 1, 0, 0.2f, 1.0f, -0.04f}, {2, 2, 0, 0.3f, 1.5f, -0.03f}},
                 axes(load05, "0,0 0,5 1,0 1,5"),
                 axes(load05, "-0,05 -0,04 -0,03 -0,02 -0,01 0,00"),
                 axes(load05, "0,0 0,5 1,0 1,5"),
                 axes(load05, "-0,05 -0,04 -0,03 -0,02 -0,01 0,00")},
        // The single page's creep axis -0.5 to -0.4: its bounds as singles lie 0.09999999 apart.
        AxesCase{"creep from -0.48 to -0.42",
                 {{0, 0, 0, 0.1f, 0.5f, -0.42f}, {1, 1, 0, 0.2f, 1.0f, -0.48f}, {2, 2, 0, 0.3f, 1.5f, -0.45f}},
                 axes(load05, "0,0 0,5 1,0 1,5"),
                 axes(load05, "-0,50 -0,45 -0,40"),
                 axes(load05, "0,0 0,5 1,0 1,5"),
                 axes(load05, "-0,50 -0,40 -0,30 -0,20 -0,10 0,00")},
        AxesCase{"creep from -0.01 to 0.03",
                 {{0, 0, 0, 0.1f, 0.5f, -0.01f}, {1, 1, 0, 0.2f, 1.0f, 0.01f}, {2, 2, 0, 0.3f, 1.5f, 0.03f}},
                 axes(load05, "0,0 0,5 1,0 1,5"),
                 axes(load05, "-0,05 0,00 0,05"),
                 axes(load05, "0,0 0,5 1,0 1,5"),
                 axes(load05, "-0,05 0,00 0,05")},
        AxesCase{"loads up to 0.32", sampleRecord().stages, axes(load05, "0,0 0,5 1,0 1,5 2,0 2,5 3,0"),
                 axes(load05, "-0,05 0,00 0,05 0,10"), axes(load05, "0,0 0,5 1,0 1,5 2,0 2,5 3,0"),
                 axes(load05, "-0,05 0,00 0,05 0,10")},
        // The multiple evaluation's load axis reaches 0.1 beyond the largest load.
        AxesCase{"loads up to 0.5",
                 {{0, 0, 0, 0.1f, 0.4f, 0.01f}, {1, 1, 0, 0.3f, 1.1f, 0.02f}, {2, 2, 0, 0.5f, 2.2f, 0.04f}},
                 axes(load05, "0,0 0,5 1,0 1,5 2,0 2,5"),
                 axes(load05, "0,00 0,01 0,02 0,03 0,04 0,05"),
                 axes(load1, "0,0 0,5 1,0 1,5 2,0 2,5"),
                 axes(load1, "0,00 0,01 0,02 0,03 0,04 0,05")},
        AxesCase{"loads up to 0.6",
                 {{0, 0, 0, 0.2f, 0.6f, 0.02f}, {1, 1, 0, 0.4f, 1.3f, 0.05f}, {2, 2, 0, 0.6f, 2.6f, 0.11f}},
                 axes(load1, "0,0 0,5 1,0 1,5 2,0 2,5 3,0"),
                 axes(load1, "0,00 0,05 0,10 0,15"),
                 axes(load1, "0,0 0,5 1,0 1,5 2,0 2,5 3,0"),
                 axes(load1, "0,00 0,05 0,10 0,15")},
        AxesCase{"one stage only",
                 {{0, 0, 0, 0.2f, 0.8f, 0.015f}},
                 axes(load05, "0,0 0,2 0,4 0,6 0,8 1,0"),
                 axes(load05, "0,00 0,01 0,02 0,03 0,04 0,05"),
                 axes(load05, "0,0 0,2 0,4 0,6 0,8 1,0"),
                 axes(load05, "0,00 0,01 0,02 0,03 0,04 0,05")}),
    CaseName());

// With every creep value 0 the creep axes take the narrowest span from 0: they run to 0.05.
using AllCreepValuesZero = MultiplePageFixture;

TEST_F(AllCreepValuesZero, TheCreepPlotStoresItsAxisFrom0To005)
{
    EvaluatedRecord record = sampleRecord();
    record.stages = creepAllZero;
    loadPage(record);
    EXPECT_EQ(setting(12, "YMIN"), 0);
    EXPECT_NEAR(setting(12, "YMAX").value_or(0), 0.05, 1e-6);
}

TEST_F(AllCreepValuesZero, TheOverlaidCreepCurvesStoreTheirAxisFrom0To005)
{
    EvaluatedRecord record = sampleRecord();
    record.stages = creepAllZero;
    storeProject({record});
    loadMultiplePage();
    EXPECT_EQ(multipleSetting(120, "YMIN"), 0);
    EXPECT_NEAR(multipleSetting(120, "YMAX").value_or(0), 0.05, 1e-6);
}

} // namespace

/*
 * Checks what building the multiple-evaluation page stores in the database and what the page then
 * draws. The tests store records, build the page through Form_Load and read back either record 0's
 * figure settings or the operations that printSheet left on a recorded sheet. Records have to be
 * stored first, because the build picks the records and derives the ranges. Drawn things are told
 * apart by their place on the sheet in mm and by the colour of a record's symbol.
 */
#include "MultiplePageFixture.h"
#include "drawing/ScrollBar.h"
#include "drawing/SeriesLayout.h"
#include "platform/Connection.h"
#include "support/CaseName.h"
#include "support/ErrorNumber.h"

using Kind = RecordingSurface::Operation::Kind;

namespace {

using MultiplePageBuild = MultiplePageFixture;

// The colours of the segments drawn within an area of the sheet.
std::set<int32_t> coloursIn(const RecordingSurface& sheet, const QRectF& area)
{
    // Both ends must lie in the area, so a segment that crosses its edge is left out; points on
    // the edge count as inside.
    std::set<int32_t> colours;
    for (const auto& op : sheet.operationsOf(Kind::Segment))
        if (area.contains(op.from) && area.contains(op.to))
            colours.insert(op.color);
    return colours;
}

// The texts drawn within an area of the sheet.
QStringList textsIn(const RecordingSurface& sheet, const QRectF& area)
{
    // Only the starting point is tested, so a text may run past the edge. Repeated texts are kept,
    // which lets the tests count them.
    QStringList texts;
    for (const auto& op : sheet.operationsOf(Kind::Text))
        if (area.contains(op.from))
            texts << op.text;
    return texts;
}

// The type must be one that has a colour; the tests here pass 0 to 3. It is a record's place in
// the list counted from 0, not its id: LP 5 with id 5 comes fourth and has type 3.
int32_t colourOfSymbol(int16_t type) { return *drawing::SeriesLayout::colourOf(type); }

TEST_F(MultiplePageBuild, ShowsTheActiveRecordsOtherThan0InIdOrder)
{
    storeProject(threeEvaluatedAndOneWithout());
    // Record 0 is stored inactive. Switching it on shows that its id keeps it off the page and not
    // its switch, whereas ALT with id 4 is missing because it is inactive.
    workspace.cnnX().Execute(QStringLiteral("UPDATE [E1] SET [AKT]=1 WHERE [ID]=0"));
    mdiMSEITE1& built = loadMultiplePage();
    EXPECT_EQ(built.recordIds(), (std::vector<int32_t>{1, 2, 3, 5}));
    EXPECT_EQ(built.identifiers(), (QStringList{"LP 1", "LP 2", "LP 3", "LP 5"}));
    EXPECT_EQ(workspace.progress, 95);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(MultiplePageBuild, FirstBuildDerivesRecord0sRangesAndFigure120TakesFigure110sLoadRange)
{
    storeProject(threeEvaluatedAndOneWithout());
    loadMultiplePage();
    // Loads up to 0.32 and settlements up to 3.24 mm: 0 to 0.5 and 0 to 3.5 in the candidates.
    const std::vector<std::pair<const char*, double>> figure110{{"OX", 1},   {"OY", -1},    {"RL", 11},  {"RR", 5},
                                                                {"RO", 11},  {"RU", 5},     {"XMIN", 0}, {"XMAX", 0.5},
                                                                {"YMIN", 0}, {"YMAX", 3.5}, {"MYMX", 0}};
    for (const auto& [column, value] : figure110)
        EXPECT_EQ(multipleSetting(110, column), value) << column;
    // Figure 120 has OY 1 where figure 110 has -1, and RO and RU change places. XMIN and XMAX are
    // the load range and equal figure 110's, so both diagrams show the same loads.
    const std::vector<std::pair<const char*, double>> figure120{{"OX", 1}, {"OY", 1},  {"RL", 11},  {"RR", 5},
                                                                {"RO", 5}, {"RU", 11}, {"XMIN", 0}, {"XMAX", 0.5}};
    for (const auto& [column, value] : figure120)
        EXPECT_EQ(multipleSetting(120, column), value) << column;
    // Creep from -0.04 to 0.12 mm: a range of the creep candidates around it.
    EXPECT_LE(*multipleSetting(120, "YMIN"), -0.04 + 1e-6);
    EXPECT_GE(*multipleSetting(120, "YMAX"), 0.12 - 1e-6);
    EXPECT_GT(*multipleSetting(110, "MX"), 0);
    // The single records' own figures are left alone.
    EXPECT_EQ(setting(11, "XMAX"), std::nullopt);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(MultiplePageBuild, LaterBuildsKeepTheStoredRangesAndFigure120FollowsFigure110)
{
    storeProject(threeEvaluatedAndOneWithout());
    loadMultiplePage();
    const double creepMinimum = *multipleSetting(120, "YMIN"), creepMaximum = *multipleSetting(120, "YMAX");
    platform::Connection& db = workspace.cnnX();
    // storeMultipleEvaluation() leaves BONEU at 1, which asks for new ranges; with 0 the stored
    // ones must stay. Only figure 110 gets new X limits below, so 0.5 and 1.5 in figure 120 after
    // the rebuild can only come from there, while its own OY of 5 survives.
    db.Execute(QStringLiteral("UPDATE [A1] SET [BONEU]=0 WHERE [ID]=0"));
    db.Execute(QStringLiteral("UPDATE [G0] SET [XMIN]=0.5, [XMAX]=1.5, [MX]=0 WHERE [ID]=0 AND [IDOBJEKT]=110"));
    db.Execute(QStringLiteral("UPDATE [G0] SET [OY]=5 WHERE [ID]=0 AND [IDOBJEKT]=120"));

    // Destroys the old page first; loadMultiplePage() alone would construct the new page while the
    // old one still exists.
    multiplePage.reset();
    loadMultiplePage();
    EXPECT_EQ(multipleSetting(110, "XMIN"), 0.5);
    EXPECT_EQ(multipleSetting(110, "XMAX"), 1.5);
    EXPECT_EQ(multipleSetting(110, "YMAX"), 3.5);
    EXPECT_EQ(multipleSetting(120, "XMIN"), 0.5);
    EXPECT_EQ(multipleSetting(120, "XMAX"), 1.5);
    EXPECT_EQ(multipleSetting(120, "OY"), 5);
    EXPECT_EQ(multipleSetting(120, "YMIN"), creepMinimum);
    EXPECT_EQ(multipleSetting(120, "YMAX"), creepMaximum);
}

TEST_F(MultiplePageBuild, NoActiveRecordFailsTheLoadForTheCommandsBox)
{
    storeProject({});
    // The page is made by hand because Form_Load has to fail. With no records given, only the
    // inactive record 0 is stored, and the error must reach the caller.
    multiplePage = std::make_unique<mdiMSEITE1>();
    EXPECT_EQ(errorNumberOf([&] { multiplePage->Form_Load(); }), 9);
}

TEST_F(MultiplePageBuild, ProtocolOffersItsFiguresAndPicturesInListOrder)
{
    storeProject(threeEvaluatedAndOneWithout());
    mdiMSEITE1& built = loadMultiplePage();
    EXPECT_EQ(built.objectName(), QStringLiteral("mdiMSEITE1"));
    QStringList names;
    for (const platform::ScreenSurface* picture : built.visiblePictures())
        names << picture->objectName();
    EXPECT_EQ(names, (QStringList{"picBILD130", "picBILD120", "picBILD110"}));
    for (const int figure : {110, 120, 130})
        EXPECT_EQ(errorNumberOf([&] { built.BILD(figure); }), 0) << figure;
    EXPECT_EQ(errorNumberOf([&] { built.BILD(11); }), 438);
}

TEST_F(MultiplePageBuild, EachRecordDrawsInItsOwnColourInBothDiagrams)
{
    storeProject(threeEvaluatedAndOneWithout());
    loadMultiplePage();
    auto sheet = paper();
    ASSERT_TRUE(multiplePage->printSheet(*sheet));
    for (const QRectF& figure : {printedFigure110(), printedFigure120()}) {
        const std::set<int32_t> colours = coloursIn(*sheet, figure);
        for (const int16_t type : {0, 1, 2})
            EXPECT_TRUE(colours.count(colourOfSymbol(type))) << type;
        // The fourth record has no stages: nothing of it is drawn.
        EXPECT_FALSE(colours.count(colourOfSymbol(3)));
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(MultiplePageBuild, CreepCyclesAreDottedWhenOddUpTo19)
{
    EvaluatedRecord record = sampleRecord();
    // Cycles 10 and 11, two stages each: cycle 11 has a style of its own on this page.
    record.stages = {{0, 0, 10, 0.1f, 1, 0.05f},
                     {1, 1, 10, 0.2f, 2, 0.06f},
                     {2, 2, 11, 0.1f, 1.5f, -0.02f},
                     {3, 3, 11, 0.05f, 1.4f, -0.03f}};
    storeProject({record});
    loadMultiplePage();
    auto sheet = paper();
    multiplePage->printSheet(*sheet);
    // Cycle 10 is even and cycle 11 odd, so the dotted segments, drawStyle 2, are expected from
    // the last two stages.
    int dotted = 0;
    for (const auto& op : sheet->operationsOf(Kind::Segment))
        if (printedFigure120().contains(op.from) && op.drawStyle == 2 && op.color == colourOfSymbol(0))
            ++dotted;
    EXPECT_GT(dotted, 0);
}

TEST_F(MultiplePageBuild, PreloadSegmentGoesWithEveryStageSegmentAndTheStyleCarriesOverToTheNextRecord)
{
    // A rises and falls, ending dotted; B starts with two equal loads.
    EvaluatedRecord a = sampleRecord(), b = sampleRecord();
    a.general.qv = 0.05f;
    // Three stages give two stage segments. The last stage is in cycle 1, which is odd, so A ends
    // in the dotted style.
    a.stages = {{0, 0, 0, 0.1f, 1, 0}, {1, 1, 0, 0.3f, 2, 0}, {2, 2, 1, 0.2f, 2.2f, 0}};
    b.general.id = 2;
    // B stays in cycle 0, yet its first two loads are both 0.2. That step neither rises nor falls,
    // so it keeps the style A ended with and is drawn dotted.
    b.stages = {{0, 0, 0, 0.2f, 0.5f, 0}, {1, 1, 0, 0.2f, 0.8f, 0}, {2, 2, 0, 0.3f, 1.5f, 0}};
    storeProject({a, b});
    loadMultiplePage();
    auto sheet = paper();
    multiplePage->printSheet(*sheet);
    // The point below holds only for a load axis from 0 to 0.5, so the test stops if the range
    // differs. The plot is 148 - 11 - 5 = 132 mm wide, 264 mm per unit of load, which puts the
    // preload at 31 + 13.2 = 44.2 mm.
    ASSERT_EQ(multipleSetting(110, "XMAX"), 0.5);
    // The preload point (0.05, 0) on the plot's top border: 20 + 11 + 0.05 * 132 / 0.5 mm across.
    const QPointF preload(20 + 11 + 0.05 * 264, 40 + 11);
    int preloadSegments = 0, dottedOfB = 0;
    for (const auto& op : sheet->operationsOf(Kind::Segment)) {
        // Counts segments that start within 0.3 mm of the preload point. The preload segment is
        // drawn again with each of A's two stage segments, hence 2 and not 1.
        if (op.color == colourOfSymbol(0) && QLineF(op.from, preload).length() < 0.3)
            ++preloadSegments;
        if (op.color == colourOfSymbol(1) && op.drawStyle == 2 && printedFigure110().contains(op.from))
            ++dottedOfB;
    }
    EXPECT_EQ(preloadSegments, 2);
    EXPECT_GT(dottedOfB, 0);
}

struct LabelCase {
    std::string name;
    std::optional<int16_t> BESCHR; // no header row when missing
    bool labelled;
};

void PrintTo(const LabelCase& c, std::ostream* out) { *out << c.name; }

class CurveLabels : public MultiplePageFixture, public testing::WithParamInterface<LabelCase> { };

TEST_P(CurveLabels, OnlyASwitchOf1LabelsEachCurveOnceAtItsEnd)
{
    const LabelCase& c = GetParam();
    storeProject(threeEvaluatedAndOneWithout(), c.BESCHR ? std::optional(QStringLiteral("Los 3")) : std::nullopt,
                 c.BESCHR.value_or(0));
    loadMultiplePage();
    auto sheet = paper();
    multiplePage->printSheet(*sheet);
    const QStringList labels = textsIn(*sheet, printedFigure110());
    for (const char* ken : {"LP 1", "LP 2", "LP 3"})
        EXPECT_EQ(labels.count(QString::fromUtf8(ken)), c.labelled ? 1 : 0) << ken;
    // A record without a stage segment gets no label.
    EXPECT_EQ(labels.count(QStringLiteral("LP 5")), 0);
    EXPECT_TRUE(dialogs.shown().empty());
}

// The value 2 shows that the switch is compared with 1 and not just tested for being other than 0.
INSTANTIATE_TEST_SUITE_P(Switch, CurveLabels,
                         testing::Values(LabelCase{"on", 1, true}, LabelCase{"off", 0, false},
                                         LabelCase{"other value", 2, false},
                                         LabelCase{"no header row", std::nullopt, false}),
                         CaseName());

TEST_F(MultiplePageBuild, HeadLineNamesEveryRecordAndTheComment)
{
    storeProject(threeEvaluatedAndOneWithout());
    loadMultiplePage();
    auto sheet = paper();
    multiplePage->printSheet(*sheet);
    const QStringList texts = textsOn(*sheet);
    // LP 5 is named although it has no curve. Joining the texts for the last check finds ALT even
    // inside a longer text such as this list.
    EXPECT_TRUE(texts.contains(QStringLiteral("Datensätze LP 1, LP 2, LP 3, LP 5")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Los 3")));
    EXPECT_FALSE(texts.join(u'|').contains(QStringLiteral("ALT")));
}

TEST_F(MultiplePageBuild, ResultsTableShowsRowsDashesAndStatistics)
{
    storeProject(threeEvaluatedAndOneWithout());
    loadMultiplePage();
    auto sheet = paper();
    multiplePage->printSheet(*sheet);
    const QStringList table = textsIn(*sheet, QRectF(175, 39, 95, 130));
    for (const char* expected : {"Datensatz", "LP 1", "LP 2", "LP 3", "LP 5", "Mittelwert", "Stand.abw.", "Var.koeff.",
                                 "40,00", "40,50", "2,50", "120,00"})
        EXPECT_TRUE(table.contains(QString::fromUtf8(expected))) << expected;
    // LP 5 has no values (5) and LP 3 no reloading (3): every column shows a "-", so all its
    // statistics are "-" (15), and no mean of EV1 40, 50, 60 or KS1 40.5, 50.5, 60.5 stands there.
    EXPECT_EQ(table.count(QStringLiteral("-")), 5 + 3 + 15);
    EXPECT_EQ(table.count(QStringLiteral("50,00")), 1); // LP 2's EV1
    EXPECT_EQ(table.count(QStringLiteral("50,50")), 1);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(MultiplePageBuild, FiftyRecordsDrawWithoutAnErrorBox)
{
    // The seven symbols are used in turn: 8 - 1 = 7 and 50 - 1 = 49 are multiples of 7, so both
    // records return to type 0. Fifty rows also overfill the table, so its scroll bar must appear.
    storeProject(manyRecords(50, 4));
    mdiMSEITE1& built = loadMultiplePage();
    EXPECT_EQ(built.recordIds().size(), 50u);
    auto sheet = paper();
    EXPECT_TRUE(built.printSheet(*sheet));
    // The eighth and the fiftieth record take the first one's symbol and colour again.
    EXPECT_TRUE(coloursIn(*sheet, printedFigure110()).count(colourOfSymbol(0)));
    EXPECT_TRUE(built.vscBILD130().shown());
    EXPECT_TRUE(dialogs.shown().empty());
}

} // namespace

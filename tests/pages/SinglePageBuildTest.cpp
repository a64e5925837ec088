#include "PageFixture.h"
#include "platform/Connection.h"
#include "platform/MessageBox.h"
#include "platform/Transaction.h"
#include "support/ErrorNumber.h"

#include <QFile>

namespace {

using SinglePageBuild = PageFixture;

TEST_F(SinglePageBuild, FirstBuildAfterAnEvaluationDerivesTheRangesFromTheData)
{
    mdiSEITE1& built = loadPage();
    const std::vector<std::pair<const char*, double>> expected{{"OX", 1},   {"OY", -1}, {"RL", 11},  {"RR", 5},
                                                               {"RO", 11},  {"RU", 5},  {"XMIN", 0}, {"XMAX", 0.5},
                                                               {"YMIN", 0}, {"YMAX", 3}};
    for (const auto& [column, value] : expected)
        EXPECT_EQ(setting(11, column), value) << column;
    for (const auto& [column, value] : std::vector<std::pair<const char*, double>>{
             {"OX", 1}, {"OY", 1}, {"RL", 11}, {"RR", 5}, {"RO", 5}, {"RU", 11}})
        EXPECT_EQ(setting(12, column), value) << column;
    // The creep axis takes its range from the creep values, -0.02 to 0.07 mm: -0.05 to 0.1 in
    // the candidates, a span of 0.15 although the bounds' difference in single precision lies
    // just above the candidate.
    EXPECT_NEAR(*setting(12, "YMIN"), -0.05, 1e-6);
    EXPECT_NEAR(*setting(12, "YMAX"), 0.1, 1e-6);
    EXPECT_FALSE(built.values().BONEU);
    EXPECT_EQ(workspace.progress, 95);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SinglePageBuild, LaterBuildsKeepTheStoredRangesAndGiveTheCreepPlotFigure11sLoadRange)
{
    loadPage();
    const double creepMinimum = *setting(12, "YMIN"), creepMaximum = *setting(12, "YMAX");
    platform::Connection& db = workspace.cnnX();
    db.Execute(QStringLiteral("UPDATE [A1] SET [BONEU]=0"));
    // As the axis dialog leaves them: a load range of its own, scales to be computed anew.
    db.Execute(QStringLiteral("UPDATE [G0] SET [XMIN]=0.5, [XMAX]=1.5, [MX]=0 WHERE [IDOBJEKT]=11"));
    db.Execute(QStringLiteral("UPDATE [G0] SET [OY]=5 WHERE [IDOBJEKT]=12"));

    page.reset();
    mdiSEITE1 again;
    workspace.activeForm = &again;
    again.Form_Load();
    EXPECT_EQ(setting(11, "XMIN"), 0.5);
    EXPECT_EQ(setting(11, "XMAX"), 1.5);
    EXPECT_EQ(setting(11, "OY"), -1);
    EXPECT_EQ(setting(12, "XMIN"), 0.5);
    EXPECT_EQ(setting(12, "XMAX"), 1.5);
    EXPECT_EQ(setting(12, "OY"), 5);
    EXPECT_EQ(setting(12, "YMIN"), creepMinimum);
    EXPECT_EQ(setting(12, "YMAX"), creepMaximum);
}

TEST_F(SinglePageBuild, StagesLandAtTheirOwnIndexAndMissingOnesReadAsZeros)
{
    EvaluatedRecord record = sampleRecord();
    record.stages = {{0, 0, 0, 0.1f, 0.5f, 0.01f}, {1, 1, 0, 0.2f, 1.0f, 0.02f}, {3, 3, 0, 0.4f, 2.0f, 0.04f}};
    const pages::StageArrays& stages = loadPage(record).values().stages;
    EXPECT_EQ(stages.Q, (std::vector<float>{0.1f, 0.2f, 0, 0.4f}));
    EXPECT_EQ(stages.LST, (std::vector<float>{0, 1, 0, 3}));
    EXPECT_EQ(stages.S, (std::vector<float>{0.5f, 1.0f, 0, 2.0f}));
}

TEST_F(SinglePageBuild, RecordWithoutStagesHasOneStageOfZeros)
{
    EvaluatedRecord record = sampleRecord();
    record.stages.clear();
    const pages::StageArrays& stages = loadPage(record).values().stages;
    EXPECT_EQ(stages.Q, std::vector<float>{0});
    EXPECT_EQ(stages.KM, std::vector<float>{0});
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SinglePageBuild, ReadsGeneralDataAndResultsOfTheActiveRecord)
{
    const pages::SingleTestValues& v = loadPage().values();
    EXPECT_EQ(v.ID, 1);
    EXPECT_EQ(v.KEN, QStringLiteral("LP 7"));
    EXPECT_EQ(v.KOM, QStringLiteral("Baufeld Nord"));
    EXPECT_EQ(v.UAB, 250);
    EXPECT_FLOAT_EQ(v.QV, 0.01f);
    EXPECT_FLOAT_EQ(v.EV2, 112.7f);
    EXPECT_FALSE(v.M1);
}

// Every drawing resets the scales and computes them again. Drawn again as it was drawn before,
// the page stores nothing new and leaves the file alone, from the first redraw after the build
// on; on paper the scales are those of the paper, and back on screen those of the screen again.
TEST_F(SinglePageBuild, StoresItsScalesOnlyWhenTheyChange)
{
    mdiSEITE1& built = loadPage();
    const QByteArray drawn = workingCopyBytes();
    built.KONTEXT(true, true, 0xFFFFFF, 0xFFFFFF);
    const std::optional<double> screenScale = setting(11, "MY");
    ASSERT_GT(screenScale.value_or(0), 0);

    built.KONTEXT(true, true, 0xFFFFFF, 0xFFFFFF);
    EXPECT_EQ(workingCopyBytes(), drawn);
    EXPECT_FALSE(workspace.cnnX().inTransaction());

    ASSERT_TRUE(built.printSheet(*paper()));
    EXPECT_NE(setting(11, "MY"), screenScale);
    EXPECT_NE(workingCopyBytes(), drawn);
    built.KONTEXT(true, true, 0xFFFFFF, 0xFFFFFF);
    EXPECT_EQ(setting(11, "MY"), screenScale);
    EXPECT_TRUE(dialogs.shown().empty());
}

// A redraw or a build that comes to what is stored does not even write pages to put back: no
// journal of the working copy appears while it runs, inside a transaction held open around it.
TEST_F(SinglePageBuild, DrawingWhatIsStoredWritesNoPage)
{
    mdiSEITE1& built = loadPage();
    built.KONTEXT(true, true, 0xFFFFFF, 0xFFFFFF);
    const QString journal = workspace.cnnX().path() + QStringLiteral("-journal");
    platform::Transaction around(workspace.cnnX());
    built.KONTEXT(true, true, 0xFFFFFF, 0xFFFFFF);
    EXPECT_FALSE(QFile::exists(journal));
    mdiSEITE1 again;
    workspace.activeForm = &again;
    again.Form_Load();
    EXPECT_FALSE(QFile::exists(journal));
    EXPECT_TRUE(dialogs.shown().empty());
}

// Every box answered with Cancel and counted, as a user leaving each procedure would.
class CancellingEveryBox : public platform::DialogService {
public:
    explicit CancellingEveryBox(ScriptedDialogs& script) : script_(script) { platform::setDialogService(this); }
    ~CancellingEveryBox() override { platform::setDialogService(&script_); }

    platform::Answer message(const platform::MessageRequest&) override
    {
        ++boxes;
        return platform::Answer::Cancel;
    }
    QString input(const platform::InputRequest& request) override { return script_.input(request); }
    std::optional<int32_t> colour(const platform::ColourRequest& request) override { return script_.colour(request); }
    platform::PrintChoice print(const platform::PrintRequest& request) override { return script_.print(request); }

    int boxes = 0;

private:
    ScriptedDialogs& script_;
};

// A page built while the working copy is closed reports every value it cannot read and can be
// drawn again afterwards.
TEST_F(SinglePageBuild, APageBuiltWithoutItsWorkingCopyReportsItAndCanBeDrawnAgain)
{
    storeEvaluatedRecord(workspace.cnnX(), sampleRecord());
    workspace.cnnX().Close();
    CancellingEveryBox answers(dialogs);
    mdiSEITE1 built;
    workspace.activeForm = &built;
    built.Form_Load();
    EXPECT_GT(answers.boxes, 0);
    const int buildBoxes = answers.boxes;
    built.KONTEXT(true, true, 0xFFFFFF, 0xFFFFFF);
    EXPECT_GT(answers.boxes, buildBoxes);
    workspace.activeForm = nullptr;
}

TEST_F(SinglePageBuild, ProtocolOffersItsFiguresAndPicturesInListOrder)
{
    mdiSEITE1& built = loadPage();
    EXPECT_EQ(built.objectName(), QStringLiteral("mdiSEITE1"));
    QStringList names;
    for (const platform::ScreenSurface* picture : built.visiblePictures())
        names << picture->objectName();
    EXPECT_EQ(names, (QStringList{"picBILD13", "picBILD12", "picBILD11"}));
    QStringList children;
    for (const QObject* child : built.children())
        if (child->isWidgetType())
            children << child->objectName();
    EXPECT_EQ(children, (QStringList{"picBILD13", "picBILD12", "picBILD11"}));
    EXPECT_EQ(errorNumberOf([&] { built.BILD(12); }), 0);
    EXPECT_EQ(errorNumberOf([&] { built.BILD(110); }), 438);
}

} // namespace

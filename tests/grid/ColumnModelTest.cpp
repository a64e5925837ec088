/*
 * Tests how the engine clsFLX lays out a bound grid: column count, widths, captions, kinds,
 * alignments and index numbering. Values go in through the engine's setters and are read back both
 * from the engine and from the grid's cells. The order of calls matters, because new widths reset
 * most of the other lists and new kinds restart the numbering. Failures appear as message boxes,
 * which ScriptedDialogs expects and answers: OK goes on with the next column, Cancel ends the
 * member. The last tests work with an engine that has no grid yet.
 */
#include "ExpectedBoxes.h"
#include "GridForm.h"

#include "platform/RuntimeError.h"
#include "platform/ScreenSurface.h"
#include "platform/Twips.h"
#include "support/ErrorNumber.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>
#include <limits>

using platform::twipsToPixels;

using platform::Answer;
using platform::Buttons;
using platform::FlexGrid;

namespace {

class ColumnModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The columns must exist before the binding, which lays out as many as it finds.
        form.grid.setCols(6);
        form.engine.setEFLX(&form.grid);
    }

    QStringList column(int col)
    {
        QStringList texts;
        // Starts below the fixed rows, so the caption is left out.
        for (int r = form.grid.FixedRows(); r < form.grid.Rows(); ++r)
            texts << form.grid.TextMatrix(r, col);
        return texts;
    }

    GridForm form;
};

} // namespace

TEST_F(ColumnModelTest, BindingAGridGivesTheDefaultLayout)
{
    FlexGrid& grid = form.grid;
    // Ends the test on a mismatch, as the loop below reads six columns and six list entries.
    ASSERT_EQ(grid.Cols(), 6);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.FixedCols(), 0);
    for (int c = 0; c < 6; ++c) {
        const QString number = QString::number(c + 1);
        EXPECT_EQ(grid.ColWidth(c), 850);
        EXPECT_EQ(grid.TextMatrix(0, c), "I" + number);
        EXPECT_EQ(form.engine.ELSTTT()[c], "SpaltenNr." + number);
        EXPECT_EQ(form.engine.ELSTYP()[c], 0);
        EXPECT_EQ(grid.ColAlignment(c), FlexGrid::AlignRightCenter);
        EXPECT_EQ(grid.FixedAlignment(c), FlexGrid::AlignCenterCenter);
    }
    EXPECT_EQ(form.engine.ELSB(), std::vector<double>(6, 15.0));
    EXPECT_TRUE(form.engine.EBOH());
    EXPECT_EQ(form.engine.EDET(), -1);
    EXPECT_FALSE(form.engine.ELST2().has_value());
    // Each format is present but empty, which is not the same as an entry without a value.
    EXPECT_EQ(form.engine.ELFORMAT(), std::vector<std::optional<QString>>(6, QString()));
}

TEST_F(ColumnModelTest, NewWidthsResetEveryListButCaptionLine2AndImportKeys)
{
    // Values that differ from the defaults, so that a list which is not reset can be told from one
    // that is.
    form.engine.setELST2({"a", "b", "c", "d", "e", "f"});
    form.engine.setELSELEK({"k1", "k2", "k3", "k4", "k5", "k6"});
    form.engine.setELSTTT({"t", "t", "t", "t", "t", "t"});
    form.engine.setELMIN({1, 1, 1, 1, 1, 1});
    form.engine.setEBOH(false);
    // Five widths for six columns: the length of this list sets the grid's column count.
    form.engine.setELSB({15, 15, 15, 15, 15});
    EXPECT_EQ(form.grid.Cols(), 5);
    EXPECT_EQ(form.engine.ELSTTT(),
              QStringList({"SpaltenNr.1", "SpaltenNr.2", "SpaltenNr.3", "SpaltenNr.4", "SpaltenNr.5"}));
    // The limits go back to 0, not to entries without a value.
    EXPECT_EQ(form.engine.ELMIN(), std::vector<std::optional<float>>(5, 0.0f));
    EXPECT_EQ(form.engine.ELST1().size(), 5);
    EXPECT_EQ(form.engine.ELSTYP().size(), 5u);
    EXPECT_TRUE(form.engine.EBOH());
    EXPECT_EQ(form.engine.ELST2()->size(), 6);
    EXPECT_EQ(form.engine.ELSELEK().size(), 6);
}

TEST_F(ColumnModelTest, WidthsBecomeTwipsWithHalvesToTheEvenNeighbour)
{
    form.engine.setELSB({15, 5, 12, 18, 25, 0});
    // The figures fit 56.7 twips to a unit. 15 gives 850.5 and goes down to the even 850, 5 gives
    // 283.5 and goes up to 284, and 25 gives 1417.5 and goes up to 1418. The others are no halves
    // and round to the nearest.
    const std::vector<int> twips{850, 284, 680, 1021, 1418, 0};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(form.grid.ColWidth(c), twips[c]) << c;
}

TEST_F(ColumnModelTest, AWidthBeyondTheGridsRangeIsAnOverflowAndTheOtherColumnsAreSet)
{
    // Too large, too small and not a number at all end in the same error.
    for (double width : {1e12, -1e12, std::numeric_limits<double>::quiet_NaN()}) {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(errorBox(platform::err::Overflow), "MSFlexGrid / LSB", Buttons::OKCancel, Answer::OK);
        // A width that the engine would not set here, so finding it again shows that the failing
        // column was left alone.
        form.grid.setColWidth(0, 500);
        form.engine.setELSB({width, 12});
        EXPECT_EQ(form.grid.ColWidth(0), 500) << width;
        EXPECT_EQ(form.grid.ColWidth(1), 680) << width;
        EXPECT_TRUE(dialogs.allAnswered()) << width;
    }
}

TEST_F(ColumnModelTest, KindsSetTheFixedColumnsFromTheIndexLevels)
{
    struct Case {
        std::vector<int16_t> kinds;
        int fixedCols;
    };
    // Index levels count as far as they run unbroken from level 1. {1, 3} fixes one column because
    // level 2 is lacking, and {2, 0} fixes none. Other kinds add nothing.
    const std::vector<Case> cases{
        {{1, 4, 5, 0, 6, 0}, 1}, {{1, 2, 0}, 2}, {{2, 0}, 0}, {{1, 3}, 1}, {{1, 2, 3, 0}, 3}, {{0, 7, 9}, 0},
    };
    for (const Case& c : cases) {
        form.layOut(c.kinds);
        EXPECT_EQ(form.grid.FixedCols(), c.fixedCols) << c.kinds.size();
        EXPECT_EQ(form.engine.ELSTYP(), c.kinds);
    }
}

TEST_F(ColumnModelTest, TheHighestColumnOfAKindCarriesIt)
{
    // Columns 0 and 2 both claim kind 1; the numbers go to column 2 and column 0 stays empty.
    form.layOut({1, 0, 1});
    form.engine.setELINDEXMAX(int16_t{2});
    EXPECT_EQ(column(2), QStringList({"0", "1", "2"}));
    EXPECT_EQ(column(0), QStringList({"", "", ""}));
}

TEST_F(ColumnModelTest, IndexBoundsSizeTheGridAsOneFullGroup)
{
    form.layOut({1, 2, 0});
    form.engine.setELINDEXMIN(int16_t{1});
    form.engine.setELINDEXMAX(int16_t{5});
    // The start applies to the first level, while the single maximum belongs to the second, which
    // runs from 0 to 5. That makes six data rows and the header.
    EXPECT_EQ(form.grid.Rows(), 7);
    EXPECT_EQ(column(0), QStringList({"1", "1", "1", "1", "1", "1"}));
    EXPECT_EQ(column(1), QStringList({"0", "1", "2", "3", "4", "5"}));

    form.layOut({1, 2, 3, 0});
    // The two starts belong to levels 1 and 2, the two maxima to levels 2 and 3. Level 2 runs from
    // 1 to 3 and level 3 from 0 to 0, so there are 3 * 1 data rows and the header.
    form.engine.setELINDEXMIN(std::vector<int16_t>{1, 1});
    form.engine.setELINDEXMAX(std::vector<int16_t>{3, 0});
    EXPECT_EQ(form.grid.Rows(), 4);
    EXPECT_EQ(column(1), QStringList({"1", "2", "3"}));
}

TEST_F(ColumnModelTest, OnlyAnEmptyA16BitValueOrAListOfTwoOrThreeSetsTheStarts)
{
    struct Case {
        grid::IndexSetting starts;
        QString firstIndex;
    };
    // The order counts, since the cases share one engine. The last three have a type or length
    // that doesn't set the starts, so they still find the 7 from the case before them.
    const std::vector<Case> cases{
        {std::monostate{}, "0"},
        {int16_t{4}, "4"},
        {std::vector<int16_t>{6, 0}, "6"},
        {std::vector<int16_t>{7, 0, 0}, "7"},
        {int32_t{9}, "7"},
        {std::vector<int16_t>{8}, "7"},
        {std::vector<int16_t>{8, 8, 8, 8}, "7"},
    };
    form.layOut({1, 0});
    for (const Case& c : cases) {
        form.engine.setELINDEXMIN(c.starts);
        EXPECT_EQ(form.grid.TextMatrix(1, 0), c.firstIndex);
        // Even a setting that leaves the numbering alone reads back as it was written.
        EXPECT_EQ(form.engine.ELINDEXMIN(), c.starts);
    }
}

TEST_F(ColumnModelTest, NewKindsStartTheIndexAtZeroAndKeepTheRows)
{
    form.layOut({1, 0});
    form.engine.setELINDEXMIN(int16_t{5});
    form.engine.setELINDEXMAX(int16_t{3});
    // A precondition: that the rows are kept says something only if there were five before.
    ASSERT_EQ(form.grid.Rows(), 5);
    form.engine.setELSTYP({1, 0});
    EXPECT_EQ(form.grid.Rows(), 5);
    EXPECT_EQ(column(0), QStringList({"0", "1", "2", "3"}));
    // The comparison includes the type held, so a 16-bit zero would not be equal.
    EXPECT_EQ(form.engine.ELINDEXMAX(), grid::IndexSetting(int32_t{0}));
    // The start still reads back as 5, although the numbering now begins at 0.
    EXPECT_EQ(form.engine.ELINDEXMIN(), grid::IndexSetting(int16_t{5}));
}

TEST_F(ColumnModelTest, AlignmentCodesApplyToDataCellsAndHeadersStayCentred)
{
    form.engine.setELSB({15, 15, 15, 15});
    // Column 3 is moved away from the default on the right, to show that the unknown code 9 leaves
    // the data cells as they were. Its header is centred all the same.
    form.grid.setColAlignment(3, FlexGrid::AlignLeftCenter);
    form.grid.setFixedAlignment(3, FlexGrid::AlignLeftCenter);
    form.engine.setELA({0, 1, 2, 9});
    const std::vector<int> expected{FlexGrid::AlignLeftCenter, FlexGrid::AlignCenterCenter, FlexGrid::AlignRightCenter,
                                    FlexGrid::AlignLeftCenter};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(form.grid.ColAlignment(c), expected[c]) << c;
        EXPECT_EQ(form.grid.FixedAlignment(c), FlexGrid::AlignCenterCenter) << c;
    }
}

TEST_F(ColumnModelTest, ListsReadBackAsWritten)
{
    clsFLX& engine = form.engine;
    // Has to come first, because new widths reset the lists set below.
    engine.setELSB({15, 15, 15});
    engine.setELST1({"Nr.", "q{t,1}m", "Meßuhr 1"});
    engine.setELFORMAT({"#0", std::nullopt, "#0.00"});
    engine.setELMIN({0, std::nullopt, 1.5f});
    engine.setELMAX({100, 10, 2.5f});
    engine.setELCBO(1, {"10", "20"});
    engine.setEDET(3);
    EXPECT_EQ(engine.ELST1(), QStringList({"Nr.", "q{t,1}m", "Meßuhr 1"}));
    EXPECT_EQ(form.grid.TextMatrix(0, 1), "q{t,1}m");
    // An entry without a value must come back as such and not as an empty text.
    EXPECT_EQ(engine.ELFORMAT(), (std::vector<std::optional<QString>>{"#0", std::nullopt, "#0.00"}));
    EXPECT_EQ(engine.ELMIN(), (std::vector<std::optional<float>>{0, std::nullopt, 1.5f}));
    EXPECT_EQ(engine.ELMAX(), (std::vector<std::optional<float>>{100, 10, 2.5f}));
    EXPECT_EQ(engine.ELCBO(1), QStringList({"10", "20"}));
    EXPECT_FALSE(engine.ELCBO(0).has_value());
    EXPECT_EQ(engine.EDET(), 3);
}

TEST_F(ColumnModelTest, EMATRIXAddressesRowFirst)
{
    form.engine.setELINDEXMAX(int16_t{3});
    form.grid.setTextMatrix(2, 0, "row 2");
    EXPECT_EQ(form.engine.EMATRIX(2, 0), "row 2");
    // The engine gets a whole table and takes from it the entry at the same row and column. With
    // the two swapped it would look for column 3 in rows of two texts.
    form.engine.setEMATRIX(3, 1, {{"", ""}, {"", ""}, {"", ""}, {"", "from the table"}});
    EXPECT_EQ(form.grid.TextMatrix(3, 1), "from the table");
}

TEST_F(ColumnModelTest, AShortListIsReportedPerColumnAndTheRestIsSet)
{
    ScriptedDialogs dialogs;
    // Four captions for six columns leave columns 4 and 5 without one, hence two boxes. Each OK
    // lets the loop go on.
    dialogs
        .expectMessage(errorBox(platform::err::SubscriptOutOfRange), "MSFlexGrid / LST1", Buttons::OKCancel, Answer::OK)
        .expectMessage(errorBox(platform::err::SubscriptOutOfRange), "MSFlexGrid / LST1", Buttons::OKCancel,
                       Answer::OK);
    form.grid.setTextMatrix(0, 5, "old");
    form.engine.setELST1({"a", "b", "c", "d"});
    EXPECT_EQ(form.grid.TextMatrix(0, 3), "d");
    // A column without a caption in the list keeps the text it had.
    EXPECT_EQ(form.grid.TextMatrix(0, 5), "old");
}

TEST_F(ColumnModelTest, CancelLeavesTheMemberAtTheFailingColumn)
{
    ScriptedDialogs dialogs;
    // One box is enough: column 2 is the first without a kind, and Cancel ends the member there.
    dialogs.expectMessage(errorBox(platform::err::SubscriptOutOfRange), "LSTYP - FlexGrid", Buttons::OKCancel,
                          Answer::Cancel);
    form.engine.setELSTYP({1, 2});
    // Kinds 1 and 2 would have fixed two columns if the member had run to its end.
    EXPECT_EQ(form.grid.FixedCols(), 0);
}

TEST_F(ColumnModelTest, FailuresOfTheMembersAreBoxedUnderTheirTitles)
{
    ScriptedDialogs dialogs;
    // The boxes stand in the order of the calls below; the layout itself reports nothing.
    dialogs
        .expectMessage(errorBox(platform::err::SubscriptOutOfRange), "MSFlexGrid / ELINDEXMAX", Buttons::OKCancel,
                       Answer::OK)
        .expectMessage(errorBox(platform::err::Overflow), "MSFlexGrid / ELINDEXMAX", Buttons::OKCancel, Answer::OK)
        .expectMessage(errorBox(platform::err::SubscriptOutOfRange), "MSFlexGrid / EMATRIX", Buttons::OKCancel,
                       Answer::OK)
        .expectMessage(errorBox(platform::err::SubscriptOutOfRange), "MSFlexGrid / EMATRIX", Buttons::OKCancel,
                       Answer::OK)
        .expectMessage(errorBox(platform::err::SubscriptOutOfRange), "MSFlexGrid / LCBO", Buttons::OKCancel,
                       Answer::OK);
    form.layOut({1, 2, 3, 0});
    // With three index levels the list needs a second maximum.
    form.engine.setELINDEXMAX(std::vector<int16_t>{3});
    // This asks for 301 * 301 = 90601 data rows and ends in the overflow.
    form.engine.setELINDEXMAX(std::vector<int16_t>{300, 300});
    // Neither failed call has changed the number of rows.
    EXPECT_EQ(form.grid.Rows(), 2);
    // A failed read hands back an empty text after its box.
    EXPECT_EQ(form.engine.EMATRIX(9, 0), "");
    form.engine.setEMATRIX(1, 0, {{"only row 0"}});
    form.engine.setELCBO(7, {"x"});
    EXPECT_EQ(form.grid.TextMatrix(1, 0), "0") << "renumbered after the failures";
}

TEST(ColumnModelBinding, APictureBeforeTheGridIsReportedAndAGridAfterwardsPlacesIt)
{
    ScriptedDialogs dialogs;
    // Stands for the first setEPIC, which has no grid to place the picture by; the second one goes
    // through without a box.
    dialogs.expectMessage(errorBox(platform::err::ObjectNotSet), "MSFlexGrid / PIC", Buttons::OKCancel, Answer::OK);
    QWidget form;
    // Grid and picture are declared after their parent and so destroyed before it, which keeps the
    // parent from deleting objects on the stack. The engine comes last, as it points to both.
    FlexGrid grid(&form);
    platform::ScreenSurface picture(&form);
    // Different distances for x and y, so that a mix-up of the two would show.
    grid.move(40, 60);
    clsFLX engine;
    engine.setEPIC(&picture);
    engine.setEFLX(&grid);
    engine.setEPIC(&picture);
    EXPECT_EQ(picture.pos(), QPoint(40 + twipsToPixels(28.35, grid), 60 + twipsToPixels(28.35, grid)));
    EXPECT_EQ(engine.EPIC(), &picture);
}

TEST(ColumnModelBinding, AnUnboundEngineReportsInsteadOfFailing)
{
    ScriptedDialogs dialogs;
    dialogs
        .expectMessage(errorBox(platform::err::ObjectNotSet), "MSFlexGrid / Aktulisieren", Buttons::OKCancel,
                       Answer::Cancel)
        .expectMessage(errorBox(platform::err::ObjectNotSet), "MSFlexGrid / Bearbeiten", Buttons::OKCancel,
                       Answer::Cancel)
        .expectMessage(errorBox(platform::err::ObjectNotSet), "MSFlexGrid / LSB", Buttons::OKCancel, Answer::Cancel);
    clsFLX engine;
    // Numbering raises the error itself instead of showing a box, so it has to be caught here.
    EXPECT_EQ(errorNumberOf([&] { engine.NUMMERIEREN(); }), platform::err::ObjectNotSet) << "its caller reports it";
    engine.AKTUALISIEREN();
    engine.BEARBEITEN(13, 0);
    // Adds no box for this argument: four calls follow the numbering, yet three boxes are counted
    // below.
    engine.EINFUEGEN(13);
    engine.setELSB({15});
    // The object behind EFLXK exists even without a grid and hands out a null pointer.
    EXPECT_EQ(engine.EFLXK()->EFLX(), nullptr);
    ASSERT_EQ(dialogs.shown().size(), 3u);
    for (const platform::MessageRequest& box : dialogs.shown())
        EXPECT_EQ(box.icon, platform::Icon::Exclamation) << box.title.toStdString();
}

TEST(ColumnModelBinding, EveryCommandOfAnUnboundEngineIsBoxedUnderItsTitle)
{
    struct Case {
        std::function<void(clsFLX&)> call;
        // Kept for each case because the font command's prefix has no blank after the colon.
        QString prefix;
        QString title;
    };
    const std::vector<Case> cases{
        {[](clsFLX& e) { e.BEARBEITEN(-1, 0); }, "VB-Error: ", "MSFlexGrid / Bearbeiten"},
        {[](clsFLX& e) { e.BEARBEITEN(-2, 100); }, "VB-Error: ", "MSFlexGrid / Bearbeiten"},
        {[](clsFLX& e) { e.EINFUEGEN(-1); }, "VB-Error: ", "MSFlexGrid / Einfügen"},
        {[](clsFLX& e) { e.EINFUEGEN(-2); }, "VB-Error: ", "MSFlexGrid / Einfügen"},
        {[](clsFLX& e) { e.ZEILEEINFUEGEN(); }, "VB-Error: ", "MSFlexGrid / Zeile einfügen"},
        {[](clsFLX& e) { e.ZEILEENTFERNEN(); }, "VB-Error: ", "MSFlexGrid / Zeile eintfernen"},
        {[](clsFLX& e) { e.TOOLTIP(0, 0); }, "VB-Error: ", "MSFlexGrid / ToolTip"},
        {[](clsFLX& e) { e.SCHRIFTEINSTELLUNGEN("", 0, false, false, false, 0); },
         "VB-Error:", "MSFlexGrid / Schrifteinstellungen"},
    };
    for (const Case& c : cases) {
        // Fresh dialogs and a fresh engine for each command, so that one case can't answer for
        // another.
        ScriptedDialogs dialogs;
        dialogs.expectMessage(errorBox(platform::err::ObjectNotSet, c.prefix), c.title, Buttons::OKCancel,
                              Answer::Cancel);
        clsFLX engine;
        c.call(engine);
        EXPECT_TRUE(dialogs.allAnswered()) << c.title.toStdString();
        // Rules out a second box, from an inner call for instance.
        EXPECT_EQ(dialogs.shown().size(), 1u) << c.title.toStdString();
    }
}

/*
 * Checks how clsFLX draws the column captions of a grid onto a picture and applies fonts and
 * colours. A test sets up the engine of a GridForm, lets BESCHRIFTEN draw, and then reads the
 * segments the picture recorded, with their text, position, width and font. CaptionsTest starts
 * from a one-line German header; its parameterised descendants lay it out again or change the font
 * before drawing. Settings must come before BESCHRIFTEN, because the recorded segments show the
 * state at that call. Positions are in twips.
 */
#include "ExpectedBoxes.h"
#include "GridForm.h"

#include "support/CaseName.h"
#include "support/ScriptedDialogs.h"

#include <QTest>
#include <gtest/gtest.h>

using platform::Answer;
using platform::Buttons;
using platform::FlexGrid;

namespace {

// Rounded from 1440 twips to the inch of 25.4 mm. A column of 15 mm comes to 850.5 and is expected
// as 850 whole twips, which is why centreOf adds up the grid's own widths instead of multiplying
// millimetres.
constexpr double TwipsPerMm = 56.7;
constexpr float Tolerance = 0.01f;

// Braces hold markup that is not printed: "q{t,1}m" comes out as "q" and a lowered "m", and
// "{g,1}Dt" prints its "D" in the Symbol font.
const QStringList GermanLine1{"Lfd.", "Datum", "Uhrzeit", "q{t,1}m", "{g,1}Dt", "Meßuhr 1"};
const QStringList GermanLine2{"Nr.", "[TT.MM.JJ]", "[hh:mm:ss]", "[MN/m²]", "[min]", "[E]"};
const QStringList EnglishLine1{"No.", "Date", "Time", "q{t,1}m", "{g,1}Dt", "Gauge 1"};
// Entries belong to the caption at the same index of the first line; the empty one leaves the
// number column without a second line.
const QStringList EnglishLine2{"", "[DD.MM.YY]", "[hh:mm:ss]", "[MN/m²]", "[min]", "[E]"};

// The readings grid's layout: columns of 15 mm, the index fixed, captions drawn in Arial 10.
class CaptionsTest : public ::testing::Test {
protected:
    void SetUp() override { layOut(GermanLine1, std::nullopt); }

    // Without a second line the engine's setter is not called, so a second line set earlier would
    // stay in force.
    void layOut(const QStringList& line1, const std::optional<QStringList>& line2)
    {
        form.engine.setELSB(std::vector<double>(line1.size(), 15.0));
        form.engine.setELST1(line1);
        if (line2)
            form.engine.setELST2(*line2);
        // The first column gets kind 1, the index; the others get kind 0, plain values.
        std::vector<int16_t> kinds(line1.size(), 0);
        kinds[0] = 1;
        form.engine.setELSTYP(kinds);
        // The empty name selects Arial, as the case TheInputForms below confirms.
        form.engine.SCHRIFTEINSTELLUNGEN("", 10, false, false, false, 0);
    }

    // The centre of a column on the caption picture: captions start a millimetre in.
    double centreOf(int col)
    {
        // Sums from column 0 and so holds only while the grid is not scrolled. For column 3 with
        // widths of 850 it gives 56.7 + 3 * 850 + 425 = 3031.7.
        double left = TwipsPerMm;
        for (int c = 0; c < col; ++c)
            left += form.grid.ColWidth(c);
        return left + form.grid.ColWidth(col) / 2.0;
    }

    // The text printed with its top at this height, if any.
    const RecordingPicture::PrintedText* printed(const QString& text, double top)
    {
        // The first match wins, and a top may be off by less than one twip. The pointer leads into
        // the recorded list and is valid only until that list changes.
        for (const RecordingPicture::PrintedText& p : form.picture.printed)
            if (p.text == text && std::abs(p.at.y() - top) < 1)
                return &p;
        return nullptr;
    }

    // The segment printed right after the first one of this text on the top line.
    const RecordingPicture::PrintedText* segmentAfter(const QString& text)
    {
        const std::vector<RecordingPicture::PrintedText>& all = form.picture.printed;
        const auto found = std::find_if(all.begin(), all.end(), [&](const auto& p) { return p.text == text; });
        // Null when the text was not printed or was the last segment. The end is tested first, so
        // the iterator is not moved past it.
        return found == all.end() || found + 1 == all.end() ? nullptr : &*(found + 1);
    }

    GridForm form;
};

} // namespace

TEST_F(CaptionsTest, AMarkedUpCaptionIsCentredOverItsColumnWithTheSubscriptInTheSmallerFont)
{
    // Set to the left on purpose: the last check of this test finds the column aligned to the
    // right, which shows that drawing set it again.
    form.grid.setColAlignment(3, FlexGrid::AlignLeftCenter);
    form.engine.BESCHRIFTEN();
    const RecordingPicture::PrintedText* q = printed("q", 0);
    const RecordingPicture::PrintedText* m = segmentAfter("q");
    ASSERT_NE(q, nullptr);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->text, "m");

    // The whole caption is measured as "qm" in the grid's font and centred on the column.
    const float measured = form.picture.TextWidth("qm");
    EXPECT_NEAR(q->at.x(), centreOf(3) - measured / 2, Tolerance);
    EXPECT_EQ(q->font.name, "Arial");
    EXPECT_EQ(q->font.size, 10);
    // The subscript starts where the "q" ends, without a gap.
    EXPECT_NEAR(m->at.x(), q->at.x() + q->width, Tolerance);
    EXPECT_EQ(m->font.name, "Arial");
    EXPECT_EQ(m->font.size, 9);
    EXPECT_GT(m->at.y(), q->at.y()) << "lowered";

    // The Symbol font shows a Latin D as a capital delta, so the recorded text stays "D" and the
    // font carries the meaning.
    const RecordingPicture::PrintedText* delta = printed("D", 0);
    ASSERT_NE(delta, nullptr);
    EXPECT_EQ(delta->font.name, "Symbol");
    EXPECT_EQ(delta->font.size, 10);

    EXPECT_EQ(form.grid.ColAlignment(3), FlexGrid::AlignRightCenter) << "the column alignments are applied again";
}

namespace {

struct TwoLineCase {
    std::string name;
    QStringList line1;
    QStringList line2;
};

void PrintTo(const TwoLineCase& c, std::ostream* out) { *out << c.name; }

// CaptionsTest is already a Test, so the parameter comes through WithParamInterface; TestWithParam
// would bring in a second Test base.
class TwoLineCaptionsTest : public CaptionsTest, public ::testing::WithParamInterface<TwoLineCase> { };

const TwoLineCase twoLineCases[] = {
    {"German", GermanLine1, GermanLine2},
    {"English", EnglishLine1, EnglishLine2},
};

} // namespace

TEST_P(TwoLineCaptionsTest, TheSecondLineStandsInTheLowerHalfOfATwoLineHeader)
{
    const TwoLineCase& c = GetParam();
    // Must be read before layOut adds the second line, while SetUp's one-line header is still in
    // place.
    const int oneLine = form.grid.RowHeight(0);
    layOut(c.line1, c.line2);
    form.engine.BESCHRIFTEN();
    const int header = form.grid.RowHeight(0);
    EXPECT_EQ(header, 2 * oneLine);
    EXPECT_EQ(form.picture.Height(), header);
    for (int col = 0; col < c.line1.size(); ++col) {
        for (const auto& [text, top] : {std::pair{c.line1[col], 0.0}, std::pair{c.line2[col], header / 2.0}}) {
            // Marked-up captions are recorded in several segments, so a search for the whole
            // string would find nothing. An empty caption has no text to look for.
            if (text.isEmpty() || text.contains('{'))
                continue;
            const RecordingPicture::PrintedText* p = printed(text, top);
            ASSERT_NE(p, nullptr) << text.toStdString();
            // Comparing centres, not left edges, makes the check independent of how wide each text
            // is.
            EXPECT_NEAR(p->at.x() + p->width / 2, centreOf(col), Tolerance) << text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TwoLineCaptionsTest, ::testing::ValuesIn(twoLineCases), CaseName());

TEST_F(CaptionsTest, AOneLineHeaderIsAsHighAsACellAndShowsNoSecondLine)
{
    form.engine.BESCHRIFTEN();
    // CellHeight refers to the current cell, so a data row is made current before the header is
    // compared with it.
    form.grid.setRow(1);
    EXPECT_EQ(form.grid.RowHeight(0), form.grid.CellHeight());
    // Without this check the loop below would pass on an empty picture.
    ASSERT_FALSE(form.picture.printed.empty());
    // A second line would start at half the header height, so a segment at or below that height
    // counts as one.
    for (const RecordingPicture::PrintedText& p : form.picture.printed)
        EXPECT_LT(p.at.y(), form.grid.RowHeight(0) / 2.0) << p.text.toStdString();
}

namespace {

// The fields up to colour go into SCHRIFTEINSTELLUNGEN; the remaining ones are what the widgets
// and captions must show afterwards.
struct FontCase {
    std::string name;
    QString fontName;
    int16_t size;
    bool bold;
    bool underline;
    bool italic;
    int32_t colour;
    QString shownName;
    int shownSize;
    int smallSize;
    int32_t shownColour;
};

void PrintTo(const FontCase& c, std::ostream* out) { *out << c.name; }

class FontSettingsTest : public CaptionsTest, public ::testing::WithParamInterface<FontCase> { };

// Size 0 stands for 11 points, and a system colour turns into 0, while 255 passes through
// unchanged. The size of the subscript goes with the caption's: 9 for both 11 and 10, 7 for 8, and
// 14 for 16.
const FontCase fontCases[] = {
    {"TheDefaults", "", 0, false, false, false, 0, "Arial", 11, 9, 0},
    {"TheInputForms", "", 10, false, false, false, 0, "Arial", 10, 9, 0},
    {"ASystemColourGivesBlack", "", 8, false, false, false, FlexGrid::SystemWindowText, "Arial", 8, 7, 0},
    {"ChosenFontAndColour", "Courier New", 16, true, true, true, 255, "Courier New", 16, 14, 255},
};

} // namespace

TEST_P(FontSettingsTest, TheGridItsEditorsAndItsCaptionsTakeTheFont)
{
    const FontCase& c = GetParam();
    form.engine.SCHRIFTEINSTELLUNGEN(c.fontName, c.size, c.bold, c.underline, c.italic, c.colour);
    form.engine.BESCHRIFTEN();
    EXPECT_EQ(form.grid.ForeColor(), c.shownColour);
    const QColor textColour = form.grid.colourOf(c.shownColour);
    // The list names its element type because the three pointers have different types, from which
    // none could be deduced.
    for (const QWidget* widget : std::initializer_list<const QWidget*>{&form.grid, &form.textBox, &form.comboBox}) {
        const QFont font = widget->font();
        EXPECT_EQ(font.family(), c.shownName);
        EXPECT_EQ(font.pointSize(), c.shownSize);
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(font.italic(), c.italic);
        EXPECT_EQ(font.underline(), c.underline);
        // The grid's own colour was already checked through ForeColor above; the palette matters
        // for the two editors.
        if (widget != &form.grid) {
            EXPECT_EQ(widget->palette().color(QPalette::Text), textColour);
        }
    }
    const RecordingPicture::PrintedText* q = printed("q", 0);
    const RecordingPicture::PrintedText* m = segmentAfter("q");
    ASSERT_NE(q, nullptr);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(q->font.size, c.shownSize);
    EXPECT_EQ(q->font.bold, c.bold);
    EXPECT_EQ(m->font.size, c.smallSize);
    EXPECT_EQ(m->font.italic, c.italic);
    EXPECT_EQ(form.picture.ForeColor(), c.shownColour);
}

INSTANTIATE_TEST_SUITE_P(Settings, FontSettingsTest, ::testing::ValuesIn(fontCases), CaseName());

namespace {

struct WidthCase {
    std::string name;
    int columns;
    int rows;
    double lessThanTheGrid; // 0: as wide as the columns
};

void PrintTo(const WidthCase& c, std::ostream* out) { *out << c.name; }

class PictureWidthTest : public ::testing::TestWithParam<WidthCase> {
protected:
    GridForm form;
};

// Three columns take 3 * 850 = 2550 twips and fit, so the picture is as wide as they are. Twenty
// would take 17000, so the picture follows the grid's width less 1 mm, or less 5.5 mm when not all
// rows fit.
const WidthCase widthCases[] = {
    {"ColumnsNarrowerThanTheGrid", 3, 2, 0},
    {"WiderColumnsWithAllRowsInView", 20, 2, TwipsPerMm},
    {"WiderColumnsAndMoreRowsThanFit", 20, 100, 5.5 * TwipsPerMm},
};

} // namespace

TEST_P(PictureWidthTest, ThePictureCoversTheVisibleHeaderRow)
{
    const WidthCase& c = GetParam();
    form.engine.setELSB(std::vector<double>(c.columns, 15.0));
    form.grid.setRows(c.rows);
    form.engine.BESCHRIFTEN();
    const double expected = c.lessThanTheGrid == 0 ? c.columns * 850.0 : form.grid.Width() - c.lessThanTheGrid;
    EXPECT_NEAR(form.picture.Width(), expected, Tolerance);
    EXPECT_EQ(form.picture.Height(), form.grid.RowHeight(0));
}

INSTANTIATE_TEST_SUITE_P(Widths, PictureWidthTest, ::testing::ValuesIn(widthCases), CaseName());

TEST_F(CaptionsTest, AfterScrollingTheFirstVisibleColumnsCaptionFollowsTheFixedOnes)
{
    layOut({"Lfd.", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O"}, std::nullopt);
    QTest::mouseClick(form.grid.viewport(), Qt::LeftButton, Qt::NoModifier, form.cellCentre(1, 1));
    // Moves right until column 4 is the first scrolled column in view. The bound on col ends the
    // loop if the grid does not scroll, and the assertion after it then reports that.
    for (int col = 1; col < 16 && form.grid.LeftCol() < 4; ++col)
        QTest::keyClick(&form.grid, Qt::Key_Right);
    ASSERT_EQ(form.grid.LeftCol(), 4);
    form.engine.BESCHRIFTEN();
    for (const char* scrolledOut : {"A", "B", "C"})
        EXPECT_EQ(printed(scrolledOut, 0), nullptr) << scrolledOut;
    const RecordingPicture::PrintedText* first = printed("D", 0);
    ASSERT_NE(first, nullptr);
    // Captions start at 56.7, the fixed index takes 850, and half of D's own column is 425, which
    // makes 1331.7. Unscrolled, D would be centred at 3881.7.
    EXPECT_NEAR(first->at.x() + first->width / 2, TwipsPerMm + 850 + 425, Tolerance);
}

TEST(CaptionsUnbound, WithoutAPictureOrCaptionsNothingIsDrawn)
{
    GridForm form;
    clsFLX withoutPicture;
    withoutPicture.setEFLX(&form.grid);
    // A missing picture passes quietly, with no box scripted, whereas the missing grid below is
    // reported as an object that is not set.
    withoutPicture.BESCHRIFTEN();
    EXPECT_TRUE(form.picture.printed.empty());

    ScriptedDialogs dialogs;
    dialogs.expectMessage(errorBox(platform::err::ObjectNotSet), "MSFlexGrid / PIC", Buttons::OKCancel, Answer::OK);
    clsFLX withoutGrid;
    withoutGrid.setEPIC(&form.picture);
    withoutGrid.BESCHRIFTEN();
    EXPECT_TRUE(form.picture.printed.empty());
}

/*
 * Checks where and in which font the renderer puts each run of a marked-up text. The fixture
 * derives a font table from the surface's font; the renderer takes both together with the options
 * of a form, such as figure, table, head and foot line or grid caption, which decide about
 * raising, symbols and shifts. draw() takes parsed markup and a ready anchor, while drawAligned()
 * takes the raw value, works out the anchor itself and shows a message box for faulty markup.
 * Expected positions are built from extents measured on the same surface, and each run starts
 * where the one before it ended.
 */
#include "drawing/MarkupRenderer.h"

#include "platform/RuntimeError.h"
#include "platform/Value.h"
#include "support/RecordingSurface.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>
#include <vector>

using drawing::FontTable;
using drawing::MarkupOptions;
using drawing::MarkupParser;
using drawing::MarkupRenderer;
using Kind = RecordingSurface::Operation::Kind;

namespace {

// A printer as far as the renderer can tell.
class RecordingPrinter : public RecordingSurface {
public:
    bool isPrinter() const override { return true; }
};

class MarkupRendererTest : public testing::Test {
protected:
    MarkupRendererTest()
    {
        // The scale mode comes first, so that measuring and drawing are in millimetres; the table
        // is then derived from the font that the surface has at the start.
        surface.setScaleMode(platform::DrawingSurface::Millimetres);
        fonts.derive(surface.Font());
    }

    // Width and height of a text in one of the table's fonts.
    QSizeF extentIn(int font, const QString& text)
    {
        const platform::SurfaceFont kept = surface.Font();
        surface.setFont(font == 0 ? kept : fonts.font(font));
        const QSizeF extent(surface.TextWidth(text), surface.TextHeight(text));
        surface.setFont(kept);
        return extent;
    }

    std::vector<RecordingSurface::Operation> texts() const { return surface.operationsOf(Kind::Text); }

    RecordingSurface surface;
    FontTable fonts;
    ScriptedDialogs dialogs;
};

TEST_F(MarkupRendererTest, CentresOnTheMeasuringTextAndLowersTheSubscript)
{
    MarkupRenderer renderer(surface, fonts, MarkupOptions::figure());
    const QSizeF whole = extentIn(0, "EV1");
    const drawing::MarkupText markup = MarkupParser::parse("E{t,2}V1");
    // Alignment 1 centres across and 0 keeps the top at y. The anchor uses the extent of the bare
    // "EV1" in font 0, although the runs are drawn in fonts 2 and 4, so the text is centred on its
    // measured width and not on the width drawn.
    renderer.draw(markup, MarkupRenderer::anchor(50, 20, whole, 1, 0, 0), 0);

    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "E");
    EXPECT_EQ(drawn[0].font, fonts.font(2));
    EXPECT_NEAR(drawn[0].from.x(), 50 - whole.width() / 2, 1e-4);
    EXPECT_NEAR(drawn[0].from.y(), 20, 1e-4);
    EXPECT_EQ(drawn[1].text, "V1");
    EXPECT_EQ(drawn[1].font.size, 7);
    EXPECT_NEAR(drawn[1].from.x(), drawn[0].from.x() + extentIn(2, "E").width(), 1e-4);
    // y grows downwards, so the subscript is lowered by adding 0.35 of its own line height,
    // measured in the small font.
    EXPECT_NEAR(drawn[1].from.y(), 20 + 0.35 * extentIn(4, "V1").height(), 1e-4);
    EXPECT_EQ(surface.Font(), platform::SurfaceFont{}); // font 0 is back
}

TEST_F(MarkupRendererTest, GreekIsRaisedOnlyWhereTheFormSaysSo)
{
    // A tenth of the line height of the Greek font. Raising means a smaller y, hence the
    // subtraction below.
    const float raise = 0.1f * float(extentIn(3, "g").height());
    const struct {
        MarkupOptions options;
        float expectedY;
    } forms[] = {{MarkupOptions::figure(), 10 - raise},
                 {MarkupOptions::table(), 10 - raise},
                 {MarkupOptions::headFoot(), 10},
                 {MarkupOptions::gridCaption(), 10}};
    for (const auto& form : forms) {
        // The forms draw on one surface, so the record has to be emptied for drawn[0] to belong to
        // the current form.
        surface.clearRecord();
        MarkupRenderer(surface, fonts, form.options).drawAligned(QStringLiteral("{g,1}Dt"), 5, 10, 0, 0);
        const auto drawn = texts();
        ASSERT_EQ(drawn.size(), 2u) << form.options.errorTitle.toStdString();
        EXPECT_EQ(drawn[0].font.name, "Symbol");
        EXPECT_NEAR(drawn[0].from.y(), form.expectedY, 1e-4) << form.options.errorTitle.toStdString();
        EXPECT_EQ(drawn[1].text, "t");
    }
}

TEST_F(MarkupRendererTest, AlignsRightAndBottom)
{
    const QSizeF extent = extentIn(0, "Ab");
    // Alignment 2 puts the right edge, and vertically the bottom edge, on the given point, so the
    // whole extent is subtracted.
    MarkupRenderer(surface, fonts, MarkupOptions::table()).drawAligned(QStringLiteral("Ab"), 40, 30, 2, 2);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_NEAR(texts()[0].from.x(), 40 - extent.width(), 1e-4);
    EXPECT_NEAR(texts()[0].from.y(), 30 - extent.height(), 1e-4);
}

TEST_F(MarkupRendererTest, PointSymbolTakesThePlaceOfItsDigits)
{
    MarkupRenderer(surface, fonts, MarkupOptions::figure()).drawAligned(QStringLiteral("a{s,1}4b"), 10, 10, 0, 0);
    const auto circles = surface.operationsOf(Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    // The symbol's group keeps font 2 from the "a" before it, so all widths and heights here are
    // measured in that font.
    const float afterA = 10 + float(extentIn(2, "a").width());
    EXPECT_NEAR(circles[0].from.x(), afterA + 0.5, 1e-4);
    EXPECT_NEAR(circles[0].from.y(), 10 + 0.5 * extentIn(2, "s").height(), 1e-4);
    EXPECT_FLOAT_EQ(circles[0].radius, 0.7f);
    // The digit is not drawn, but its width is still passed over: "b" starts behind the room "4"
    // would have taken, whatever the size of the circle.
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_NEAR(texts()[1].from.x(), afterA + extentIn(2, "4").width(), 1e-4);
}

// How many operations of each kind a symbol number leaves in the record. The shapes are told apart
// by these counts only, so 3 and 4 look alike here with one circle each.
struct SymbolCase {
    QString text;
    int segments, boxes, filledBoxes, circles;
};

void PrintTo(const SymbolCase& c, std::ostream* os) { *os << c.text.toStdString(); }

// Takes its parameter through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class PointSymbolTest : public MarkupRendererTest, public testing::WithParamInterface<SymbolCase> { };

TEST_P(PointSymbolTest, DrawsTheShapeOfItsNumber)
{
    MarkupRenderer(surface, fonts, MarkupOptions::figure()).drawAligned(GetParam().text, 10, 10, 0, 0);
    EXPECT_EQ(surface.operationsOf(Kind::Segment).size(), size_t(GetParam().segments));
    EXPECT_EQ(surface.operationsOf(Kind::Box).size(), size_t(GetParam().boxes));
    EXPECT_EQ(surface.operationsOf(Kind::FilledBox).size(), size_t(GetParam().filledBoxes));
    EXPECT_EQ(surface.operationsOf(Kind::Circle).size(), size_t(GetParam().circles));
    // Holds for each symbol, including those that fill, so a shape drawn later does not inherit a
    // filled style.
    EXPECT_EQ(surface.FillStyle(), 1);
}

// A number with no shape, such as 9, draws nothing and raises no error. A group at the end of the
// text covers no digit and counts as 0, giving four segments. A leading blank is ignored: " 2" is
// symbol 2, the open box.
INSTANTIATE_TEST_SUITE_P(Symbols, PointSymbolTest,
                         testing::Values(SymbolCase{"{s,1}0", 4, 0, 0, 0}, SymbolCase{"{s,1}1", 0, 0, 1, 0},
                                         SymbolCase{"{s,1}2", 0, 1, 0, 0}, SymbolCase{"{s,1}3", 0, 0, 0, 1},
                                         SymbolCase{"{s,1}4", 0, 0, 0, 1}, SymbolCase{"{s,1}5", 3, 0, 0, 0},
                                         SymbolCase{"{s,1}6", 6, 0, 0, 0}, SymbolCase{"{s,1}9", 0, 0, 0, 0},
                                         SymbolCase{"x{s,1}", 4, 0, 0, 0}, SymbolCase{"{s,2} 2", 0, 1, 0, 0}));

TEST_F(MarkupRendererTest, ReducedFormsDrawSymbolDigitsAsText)
{
    // Table options treat the code as unknown: the digit stays text and is neither raised nor
    // lowered.
    MarkupRenderer(surface, fonts, MarkupOptions::table()).drawAligned(QStringLiteral("E{s,1}4"), 10, 10, 0, 0);
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts()[1].text, "4");
    EXPECT_NEAR(texts()[1].from.y(), 10, 1e-4);
    EXPECT_TRUE(surface.operationsOf(Kind::Circle).empty());
}

TEST_F(MarkupRendererTest, HeadAndFootLinesShiftACodedCharacterOnThePrinter)
{
    RecordingPrinter printer;
    // The fixture sets up only its own surface, so the printer needs the same scale mode for the
    // positions to be comparable.
    printer.setScaleMode(platform::DrawingSurface::Millimetres);
    MarkupRenderer(printer, fonts, MarkupOptions::headFoot()).drawAligned(QStringLiteral("a{c,176}b"), 10, 10, 0, 0);
    MarkupRenderer(surface, fonts, MarkupOptions::headFoot()).drawAligned(QStringLiteral("a{c,176}b"), 10, 10, 0, 0);
    const auto onPaper = printer.operationsOf(Kind::Text);
    const auto onScreen = texts();
    ASSERT_EQ(onPaper.size(), 3u);
    ASSERT_EQ(onScreen.size(), 3u);
    EXPECT_EQ(onPaper[1].text, QString(QChar(0xB0)));
    EXPECT_NEAR(onPaper[0].from.x(), onScreen[0].from.x(), 1e-5);
    // The shift goes to the right although it is taken from the character's height. It stays in
    // effect for what follows, so the "b" moves by the same amount, while the "a" before it stands
    // where it does on screen.
    const double shift = 0.35 * extentIn(2, QString(QChar(0xB0))).height();
    EXPECT_NEAR(onPaper[1].from.x() - onScreen[1].from.x(), shift, 1e-3);
    EXPECT_NEAR(onPaper[2].from.x() - onScreen[2].from.x(), shift, 1e-3);
}

TEST_F(MarkupRendererTest, ANullValueDrawsNothingInTablesAndGridCaptions)
{
    MarkupRenderer(surface, fonts, MarkupOptions::table()).drawAligned(platform::Value::null(), 10, 10, 0, 0);
    MarkupRenderer(surface, fonts, MarkupOptions::gridCaption()).drawAligned(platform::Value::null(), 10, 10, 0, 0);
    // Looks at operations of all kinds, so not even an empty text may have been recorded.
    EXPECT_TRUE(surface.operations().empty());
    // A value that is not text is converted before parsing, so the number 12 is drawn as "12".
    MarkupRenderer(surface, fonts, MarkupOptions::headFoot()).drawAligned(platform::Value::fromInt16(12), 10, 10, 0, 0);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].text, "12");
}

TEST_F(MarkupRendererTest, ARunThatFailsToDrawLeavesTheSurfacesFontAsItWas)
{
    const platform::SurfaceFont before = surface.Font();
    // A rotated run whose printer fails, as one with a face name it cannot take does.
    MarkupRenderer renderer(surface, fonts, MarkupOptions::figure(), [](auto&&...) -> float {
        throw platform::RuntimeError(platform::err::SubscriptOutOfRange);
    });
    const drawing::MarkupText markup = MarkupParser::parse("{t,2}E");
    // draw() lets the error through to its caller. By then the subscript's font may already be set
    // on the surface, so it has to be put back on this path too.
    EXPECT_THROW(renderer.draw(markup, QPointF(50, 20), 90), platform::RuntimeError);
    EXPECT_EQ(surface.Font(), before);
}

// A turned segment is printed in a font of its own, which may run longer than the segment's font
// measures: the next segment starts where the printed one ends.
TEST_F(MarkupRendererTest, ATurnedSegmentIsFollowedWhereItsPrintedTextEnds)
{
    std::vector<QPointF> starts;
    // The value returned is the length of the printed text. A fixed 7 matches no measured width,
    // so a renderer that went by its own measurement would miss the positions below.
    MarkupRenderer renderer(surface, fonts, MarkupOptions::figure(),
                            [&](const QString&, int16_t, float x, float y, int, const QString&) {
                                starts.emplace_back(x, y);
                                return 7.0f;
                            });
    renderer.draw(MarkupParser::parse("Kriechmaß {g,1}Ds"), QPointF(50, 80), 90);
    // The plain start, the Greek "D" and the remaining "s" are printed separately. At 90 degrees
    // the text runs up the page, so each start lies 7 mm above the one before.
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[1].y() - starts[0].y(), -7.0, 1e-4);
    EXPECT_NEAR(starts[2].y() - starts[1].y(), -7.0, 1e-4);
}

TEST_F(MarkupRendererTest, FaultyMarkupShowsOneBoxAfterWhatCouldBeDrawn)
{
    // Scripted before drawing, because the box appears during the call.
    dialogs.expectMessage("VB-Error: 5\nUnzulässiger Prozeduraufruf oder ungültiges Argument", "MSFlexGrid / Text",
                          platform::Buttons::OKCancel, platform::Answer::OK);
    MarkupRenderer(surface, fonts, MarkupOptions::gridCaption())
        .drawAligned(QStringLiteral("ab{h,-3}cd{t,1}e"), 10, 10, 0, 0);
    // The negative count ends the parsing, so "cd" and the later {t,1} group never become runs.
    // What came before is drawn all the same, and there is one box for the whole text, not one for
    // each group.
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].text, "ab");
}

TEST_F(MarkupRendererTest, AGroupWithoutACommaEndsWithoutABox)
{
    // No message is scripted here because the parser reports no error for this input; the text
    // simply stops at the brace, and "cd" is not drawn.
    MarkupRenderer(surface, fonts, MarkupOptions::headFoot()).drawAligned(QStringLiteral("ab{h2}cd"), 10, 10, 0, 0);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].text, "ab");
}

} // namespace

/*
 * Drives a figure object against recording or in-memory surfaces and checks what its calls leave
 * behind: property values, surface settings, recorded drawing operations and message boxes. The
 * order of calls matters: binding a surface measures it and resets the candidate lists, so sizes
 * and lists that are to last are set afterwards, and SKALEN has to run before world points can be
 * transformed. Where SKALEN may have drawn something of the kind under test, the record is cleared
 * before the calls being checked. Two parameterized suites cover the font settings and the error
 * boxes, whose scripted answer is Cancel.
 */
#include "FigureFixture.h"

#include "platform/RuntimeError.h"
#include "platform/ScreenSurface.h"

#include <functional>

using drawing::clsGRAFIK;
using List = std::vector<double>;
using platform::Answer;
using platform::Buttons;
using Kind = RecordingSurface::Operation::Kind;

namespace {

class FigureEngineTest : public FigureFixture { };

TEST_F(FigureEngineTest, ANewFigureTakesTheActiveRecordAndTheDefaults)
{
    {
        // This figure is built and gone before the row is inserted, so its id of 0 cannot come
        // from that row.
        clsGRAFIK figure;
        EXPECT_EQ(figure.EID(), 0);
    }
    workspace.cnnX().Execute("INSERT INTO [E1] ([ID], [KEN], [AKT]) VALUES (40000, 'A1', 1)");
    clsGRAFIK figure;
    EXPECT_EQ(figure.EID(), 40000); // ids are 32 bits wide
    EXPECT_EQ(figure.EIDOBJEKT(), 11);
    EXPECT_EQ(figure.EAXEX(), 1);
    EXPECT_EQ(figure.EAXEY(), 1);
    EXPECT_EQ(figure.ESKZX(), "####0");
    EXPECT_EQ(figure.ESKZY(), "####0");
    EXPECT_EQ(figure.ELX(), 0);
    EXPECT_FALSE(figure.ELXMIN());
    EXPECT_EQ(figure.EOBJEKT(), nullptr);
}

TEST_F(FigureEngineTest, SettingTheWidthResetsTheCandidateLists)
{
    clsGRAFIK figure;
    usePageLists(figure);
    // The reset leaves a single interval as wide as the drawing, 0 ... 120, with one tick division
    // and a grid and label entry of 0. Lists given earlier are lost, so the width has to be set
    // before them.
    figure.setELX(120);
    EXPECT_EQ(*figure.ELXMIN(), (std::vector<double>{0, 120}));
    EXPECT_EQ(*figure.ELXDIFF(), (std::vector<double>{120}));
    EXPECT_EQ(*figure.ELXIT(), (std::vector<double>{1}));
    EXPECT_EQ(*figure.ELXGIT(), (std::vector<double>{0}));
    EXPECT_EQ(*figure.ELXZL(), (std::vector<double>{0}));
    EXPECT_EQ(figure.ELYMIN()->size(), 29u); // y untouched

    // A grid list also replaces the label list, but a label list leaves the grid list alone.
    // Separate labels therefore have to be given after the grid.
    figure.setELXGIT(std::vector<double>{1, 1, 2});
    EXPECT_EQ(*figure.ELXZL(), (std::vector<double>{1, 1, 2}));
    figure.setELXZL(std::vector<double>{5});
    EXPECT_EQ(*figure.ELXGIT(), (std::vector<double>{1, 1, 2}));
}

TEST_F(FigureEngineTest, EqualScaleModeRoundsHalvesToEven)
{
    clsGRAFIK figure;
    // 2.5 is the telling case: rounding halves away from zero would give 3, while 1.5 gives 2
    // under either rule.
    for (const auto& [given, kept] : {std::pair{1.5f, 2.0f}, {2.5f, 2.0f}, {0.4f, 0.0f}, {1.0f, 1.0f}}) {
        figure.setEXYIT(given);
        EXPECT_EQ(figure.EXYIT(), kept) << given;
    }
}

TEST_F(FigureEngineTest, BindingAPictureBoxMeasuresItAndSetsTheDefaultFonts)
{
    platform::ScreenSurface box;
    // This is 145 x 75 mm at 56.7 twips per millimetre: 145 * 56.7 = 8221.5 and 75 * 56.7 =
    // 4252.5.
    box.setTwipsSize(8221.5, 4252.5);
    box.setScaleMode(platform::DrawingSurface::Millimetres);
    clsGRAFIK figure;
    usePageLists(figure);
    // Binding sets the width and height from the box, which replaces the page lists given just
    // before by one interval of 145 and one of 75.
    figure.setEOBJEKT(&box);
    EXPECT_FLOAT_EQ(figure.ELX(), 145);
    EXPECT_FLOAT_EQ(figure.ELY(), 75);
    EXPECT_EQ(*figure.ELXDIFF(), (std::vector<double>{145}));
    EXPECT_EQ(*figure.ELYDIFF(), (std::vector<double>{75}));
    // 96 pixels and 1440 twips to the inch give 96 * 56.7 / 1440 = 3.78 pixels per millimetre.
    EXPECT_NEAR(figure.pixelsPerMillimetreX(), 96 * 56.7 / 1440, 1e-4);
    EXPECT_EQ(box.ScaleMode(), platform::DrawingSurface::Millimetres);
    EXPECT_EQ(box.FontName(), "Arial");
    EXPECT_EQ(box.FontSize(), 8);
    EXPECT_EQ(box.ForeColor(), 0);
    // Fonts 4 and 5 repeat the faces of 2 and 3 one point smaller.
    const std::pair<const char*, float> expected[] = {
        {"Arial", 8}, {"Arial", 8}, {"Symbol", 8}, {"Arial", 7}, {"Symbol", 7}};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(figure.fonts().font(i).name, expected[i - 1].first) << i;
        EXPECT_EQ(figure.fonts().font(i).size, expected[i - 1].second) << i;
    }
}

TEST_F(FigureEngineTest, BindingKeepsAUserScale)
{
    // The scale runs from 100 at the top to 0 at the bottom, so the height is 0 - 100 = -100 and
    // the vertical pixel factor becomes negative with it. Binding must not switch such a surface
    // to millimetres.
    surface.Scale(0, 100, 200, 0);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    EXPECT_EQ(surface.ScaleMode(), platform::DrawingSurface::UserScale);
    EXPECT_FLOAT_EQ(surface.ScaleTop(), 100);
    EXPECT_FLOAT_EQ(surface.ScaleHeight(), -100);
    EXPECT_NEAR(figure.pixelsPerMillimetreY(), -surface.image().height() / 100.0, 1e-3);
}

// One font call and its result. The expected name, size and colour are read back from the surface,
// expectedSmall from font 4. An empty name and a size of 0 select the defaults, and the negative
// colours used in the cases end as 0.
struct FontCase {
    QString name;
    int16_t size;
    bool bold;
    int32_t colour;
    QString expectedName;
    float expectedSize;
    float expectedSmall;
    int32_t expectedColour;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of FontCase.
void PrintTo(const FontCase& c, std::ostream* os) { *os << "size " << c.size << " colour " << c.colour; }

class FontSettingsTest : public FigureFixture, public testing::WithParamInterface<FontCase> { };

TEST_P(FontSettingsTest, SetsTheOutputFontAndDerivesTheOthers)
{
    const FontCase& c = GetParam();
    clsGRAFIK figure;
    // The settings go straight to the output object, so it has to be bound first; without one the
    // call ends in an error box.
    figure.setEOBJEKT(&surface);
    figure.SCHRIFTEINSTELLUNGEN(c.name, c.size, c.bold, false, false, c.colour);
    EXPECT_EQ(surface.FontName(), c.expectedName);
    EXPECT_EQ(surface.FontSize(), c.expectedSize);
    EXPECT_EQ(surface.Font().bold, c.bold);
    EXPECT_EQ(surface.ForeColor(), c.expectedColour);
    EXPECT_EQ(figure.fonts().font(4).size, c.expectedSmall);
    EXPECT_EQ(figure.fonts().font(5).bold, c.bold);
}

// The small size is no fixed step below the given one: 8 gives 7 and 10 gives 9, but 11 also gives
// 9 and 16 gives 14.
INSTANTIATE_TEST_SUITE_P(Cases, FontSettingsTest,
                         testing::Values(FontCase{"", 0, false, 0, "Arial", 8, 7, 0},
                                         FontCase{"", 10, false, -1, "Arial", 10, 9, 0},
                                         FontCase{"Arial", 11, true, 255, "Arial", 11, 9, 255},
                                         FontCase{"Courier New", 16, false, -2147483640, "Courier New", 16, 14, 0}));

TEST_F(FigureEngineTest, LineSettingsTurnMillimetresIntoPixels)
{
    // 254 pixels per inch are 10 pixels per millimetre, so a width of 0.5 mm becomes 5 pixels. A
    // width of 0 still gives a line of 1 pixel.
    RecordingSurface fine(100, 100, 254);
    fine.setScaleMode(platform::DrawingSurface::Millimetres);
    clsGRAFIK figure;
    figure.setEOBJEKT(&fine);
    figure.LINIENEINSTELLUNGEN(0, 0, 0);
    EXPECT_EQ(fine.DrawWidth(), 1);
    EXPECT_EQ(fine.DrawStyle(), 0);
    EXPECT_EQ(fine.DrawMode(), 13);
    EXPECT_EQ(fine.ForeColor(), 0);
    // A variable instead of a literal shows that the conversion to pixels does not write back into
    // the caller's millimetres.
    float width = 0.5f;
    figure.LINIENEINSTELLUNGEN(2, width, 255);
    EXPECT_EQ(fine.DrawWidth(), 5);
    EXPECT_EQ(fine.DrawStyle(), 2);
    EXPECT_EQ(fine.ForeColor(), 255);
    EXPECT_EQ(width, 0.5f);
}

TEST_F(FigureEngineTest, LinesAreCutAtTheDrawingOrThePlotArea)
{
    storeSettings(1, 1, 11, 5, 11, 5, 0, 1, 0, 1);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    // The drawing area becomes x 10 ... 110, y 20 ... 100, and the margins of 11 and 5 leave a
    // plot area of x 21 ... 105, y 31 ... 95. The size follows the binding, which would otherwise
    // overwrite it with 145 x 75.
    figure.setEXDL(10);
    figure.setEYDO(20);
    figure.setELX(100);
    figure.setELY(80);
    figure.setEAXEX(0);
    figure.setEAXEY(0);
    figure.SKALEN(0);
    surface.clearRecord();

    // The first line is cut at the plot's left edge, 21. The final 1 of the second selects the
    // drawing area instead, 10 ... 110. The third stays at y 20 or less, wholly above the plot
    // area, and records nothing. The fourth has a fill colour, so its two points are the corners
    // of a box, cut at (21, 31).
    figure.LINIE(0, 40, 50, 40);
    figure.LINIE(0, 40, 200, 40, std::nullopt, 1);
    figure.LINIE(0, 20, 30, 0);
    figure.LINIE(60, 60, 0, 0, 0xFF);
    const auto lines = drawn(Kind::Segment);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].from, QPointF(21, 40));
    EXPECT_EQ(lines[0].to, QPointF(50, 40));
    EXPECT_EQ(lines[1].from, QPointF(10, 40));
    EXPECT_EQ(lines[1].to, QPointF(110, 40));
    const auto boxes = drawn(Kind::FilledBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].from, QPointF(21, 31));
    EXPECT_EQ(boxes[0].to, QPointF(60, 60));
    EXPECT_EQ(boxes[0].color, 0xFF);
}

TEST_F(FigureEngineTest, TextOutsideTheDrawingAreaIsLeftOut)
{
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    // Text may stick out of the 145 x 75 mm area by up to 1 mm. Centred text (arx 1) at width / 2
    // - 0.9 starts at -0.9 and is drawn; at width / 2 - 1.1 it is dropped. Text starting at 146.5
    // - width ends at 146.5, beyond 146. With ary 2 the lower limit lies between 75.5 and 76.5.
    const float width = surface.TextWidth("Setzung");
    const struct {
        float x, y;
        int16_t arx, ary;
        bool drawn;
    } cases[] = {{50, 30, 1, 0, true},
                 {width / 2 - 0.9f, 30, 1, 0, true},
                 {width / 2 - 1.1f, 30, 1, 0, false},
                 {144 - width, 30, 0, 0, true},
                 {146.5f - width, 30, 0, 0, false},
                 {50, 75.5f, 1, 2, true},
                 {50, 76.5f, 1, 2, false},
                 {50, -1, 1, 0, false}};
    for (const auto& c : cases) {
        surface.clearRecord();
        // TEXT may rewrite the string it is given, so each case starts from a fresh copy.
        QString text = "Setzung";
        figure.TEXT(c.x, c.y, text, 0, 0, c.arx, c.ary);
        EXPECT_EQ(!drawn(Kind::Text).empty(), c.drawn) << c.x << ", " << c.y;
    }
}

TEST_F(FigureEngineTest, NumbersInENotationAreShownAsPowersOfTen)
{
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    // The width of the original spelling fixes the start of the centred text at 50 - width / 2,
    // although other characters are drawn in its place.
    const float width = surface.TextWidth("1E-05");
    QString text = "1E-05";
    figure.TEXT(50, 30, text, 0, 0, 1, 0);
    // The rewritten form is left in the caller's string. Its {h,3} mark splits the output into two
    // recorded texts, with the exponent raised to a smaller y.
    EXPECT_EQ(text, "1*10{h,3}-05");
    const auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "1*10");
    EXPECT_NEAR(texts[0].from.x(), 50 - width / 2, 1e-4);
    EXPECT_EQ(texts[1].text, "-05");
    EXPECT_LT(texts[1].from.y(), 30);
}

TEST_F(FigureEngineTest, TurnedTextRunsUpwardsFromItsAnchor)
{
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    QString text = "Last q{t,1}m";
    // At 90 degrees the writing direction points up the page, so a later piece has a smaller y and
    // the downward shift of a subscript becomes a shift to the right. The escapement counts tenths
    // of a degree, hence 900.
    figure.TEXT(20, 40, text, 0, 90, 0, 0);
    const auto turned = drawn(Kind::RotatedText);
    ASSERT_EQ(turned.size(), 2u);
    EXPECT_EQ(turned[0].escapement, 900);
    EXPECT_EQ(turned[1].text, "m");
    EXPECT_LT(turned[1].from.y(), turned[0].from.y());       // further up the page
    EXPECT_GT(turned[1].from.x(), turned[0].from.x() + 0.2); // the subscript moved sideways
    EXPECT_EQ(surface.FontName(), "Arial");
    EXPECT_TRUE(drawn(Kind::Text).empty());
}

TEST_F(FigureEngineTest, TextAtWorldPointsUsesTheScales)
{
    storeSettings(1, 1, 10, 10, 10, 10, 0, 100, 0, 50);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    figure.setEAXEX(0);
    figure.setEAXEY(0);
    figure.SKALEN(0);
    QString text = "P";
    // The 1 after the text marks the point as world coordinates. With both alignments 0 the
    // recorded position is the transformed point itself and can be compared with KOORDTRANS
    // directly.
    figure.TEXT(50, 25, text, 1, 0, 0, 0);
    float xp = 0, yp = 0, x = 50, y = 25;
    figure.KOORDTRANS(x, y, xp, yp);
    const auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].from.x(), xp, 1e-4);
    EXPECT_NEAR(texts[0].from.y(), yp, 1e-4);
    float back = 0, backY = 0;
    figure.KOORDTRANSINV(xp, yp, back, backY, 0, 0);
    EXPECT_NEAR(back, 50, 1e-4);
    EXPECT_NEAR(backY, 25, 1e-4);
    // In place, as the scale driver transforms values.
    figure.KOORDTRANS(x, y, x, y);
    EXPECT_FLOAT_EQ(x, xp);
    EXPECT_FLOAT_EQ(y, yp);
}

TEST_F(FigureEngineTest, WorldPointsOnLogarithmicAxesGoThroughTheirLogarithms)
{
    // Three decades over 125 mm on x, two over 55 mm on y.
    storeSettings(1, 1, 10, 10, 10, 10, 1, 1000, 0.1f, 10);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    figure.setEAXEX(0);
    figure.setEAXEY(0);
    figure.setESKTX(1);
    figure.setESKTY(1);
    useLists(figure, Axis::X,
             {.minima = List{1, 10, 100, 1000}, .widths = {}, .ticks = List{1}, .grids = List{1}, .labels = {}});
    useLists(figure, Axis::Y,
             {.minima = List{0.1, 1, 10}, .widths = {}, .ticks = List{1}, .grids = List{1}, .labels = {}});
    figure.SKALEN(0);

    QString text = "P";
    // The logarithm of 100 is 2 of 3 decades, so x lies at 10 + 2 * 125 / 3 = 93.33 mm. The
    // logarithm of 1 is 0, the middle of -1 ... 1, so y lies at 10 + 27.5 = 37.5 mm.
    figure.TEXT(100, 1, text, 1, 0, 0, 0);
    const auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].from.x(), 10 + 2 * 125.0 / 3, 1e-3);
    EXPECT_NEAR(texts[0].from.y(), 10 + 55.0 / 2, 1e-3);

    const float xp = float(texts[0].from.x()), yp = float(texts[0].from.y());
    float x = 0, y = 0;
    // The last two arguments choose, for x and y, whether the inverse raises ten to the value it
    // finds: 2 becomes 100 and 0 becomes 1.
    figure.KOORDTRANSINV(xp, yp, x, y, 1, 1);
    EXPECT_NEAR(x, 100, 1e-3);
    EXPECT_NEAR(y, 1, 1e-5);
    figure.KOORDTRANSINV(xp, yp, x, y, 0, 0); // the logarithms themselves
    EXPECT_NEAR(x, 2, 1e-5);
    EXPECT_NEAR(y, 0, 1e-5);
}

// Each member's error box carries its own prefix and title.
struct BoxCase {
    const char* name;
    // The prefixes differ in colon, spacing and, for LINIE, a line break; they are part of the
    // expected text exactly as spelled.
    const char* prefix;
    int number;
    const char* title;
    std::function<void(clsGRAFIK&, platform::DrawingSurface&)> act; // gets the fixture's surface, not yet bound
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class ErrorBoxTest : public FigureFixture, public testing::WithParamInterface<BoxCase> { };

TEST_P(ErrorBoxTest, ShowsOneBoxWithTheMembersPrefixAndTitle)
{
    const BoxCase& c = GetParam();
    // The answer has to be scripted before the call that raises the box.
    dialogs.expectMessage(c.prefix + QString::number(c.number) + "\n" + platform::errorText(c.number), c.title,
                          Buttons::OKCancel, Answer::Cancel);
    clsGRAFIK figure;
    c.act(figure, surface);
    EXPECT_TRUE(dialogs.allAnswered());
}

INSTANTIATE_TEST_SUITE_P(
    Members, ErrorBoxTest,
    testing::Values(BoxCase{"transformation before the scales", "VB-Fehler: ", platform::err::DivisionByZero,
                            "Koordinatentransformation",
                            [](clsGRAFIK& figure, platform::DrawingSurface&) {
                                // SKALEN has not run, so the transformation fails with a division
                                // by zero. Inputs and outputs are the same variables, and Cancel
                                // must leave them as they were.
                                float x = 1, y = 1;
                                figure.KOORDTRANS(x, y, x, y);
                                EXPECT_EQ(x, 1);
                                EXPECT_EQ(y, 1);
                            }},
                    BoxCase{"inverse beyond the single range", "VB-Fehler: ", platform::err::Overflow,
                            "Inverse Koordinatentransformation",
                            [](clsGRAFIK& figure, platform::DrawingSurface& surface) {
                                figure.setEOBJEKT(&surface);
                                figure.setEAXEX(0);
                                figure.setEAXEY(0);
                                figure.SKALEN(0); // 145 mm for the range 0 ... 145
                                float x = 7, y = 7;
                                // A single ends near 3.4E38, so this power overflows. The y value
                                // is linear and within range, yet it is not handed out either.
                                figure.KOORDTRANSINV(-1000, 20, x, y, 1, 0); // x mirrored: 10 to the 1145
                                EXPECT_EQ(x, 7);
                                EXPECT_EQ(y, 7); // Cancel leaves the other output too
                            }},
                    BoxCase{"font settings without an output object", "VB-Fehler:", platform::err::ObjectNotSet,
                            "Schrifteinstellungen",
                            [](clsGRAFIK& figure, platform::DrawingSurface&) {
                                figure.SCHRIFTEINSTELLUNGEN("", 0, false, false, false, 0);
                            }},
                    BoxCase{"line settings without an output object", "VB-Fehler ", platform::err::ObjectNotSet,
                            "Linieneinstellungen",
                            [](clsGRAFIK& figure, platform::DrawingSurface&) { figure.LINIENEINSTELLUNGEN(0, 0, 0); }},
                    BoxCase{"line without an output object", "VB-Fehler: \nFehlerNr. ", platform::err::ObjectNotSet,
                            "LINIE", [](clsGRAFIK& figure, platform::DrawingSurface&) {
                                figure.LINIE(0, 0, 0, 0, std::nullopt, 1);
                            }}));

} // namespace

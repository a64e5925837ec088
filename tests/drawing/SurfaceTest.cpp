/*
 * Tests the drawing surfaces and the text helpers that build on them. The scale tests come first:
 * a surface keeps its size in twips, rounds it to whole pixels, and converts between those and the
 * scale in force. Recording, screen and printer surfaces are then drawn on and checked through
 * their recorded operations, their images or the PDF written. The last tests cover the derived
 * fonts and clsROTATOR, which prints rotated text at a surface's current position and must leave
 * the surface's scale as it was.
 */
#include "drawing/FontTable.h"
#include "drawing/clsROTATOR.h"
#include "platform/PrinterSurface.h"
#include "platform/RuntimeError.h"
#include "platform/ScreenSurface.h"
#include "support/ErrorNumber.h"
#include "support/PdfPrinter.h"
#include "support/RecordingSurface.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using platform::DrawingSurface;
using Kind = RecordingSurface::Operation::Kind;

namespace {

TEST(DrawingSurfaceTest, MillimetresFollowTheTwipsOfTheSurface)
{
    // 145 mm * 56.7 = 8221.5 twips, and at 1440 / 96 = 15 twips per pixel that is 548.1, so 548
    // pixels.
    RecordingSurface surface(145, 75, 96);
    EXPECT_DOUBLE_EQ(surface.Width(), 145 * 56.7);
    surface.setScaleMode(DrawingSurface::Millimetres);
    // Whole pixels: within half a pixel of the millimetres asked for.
    const double halfPixel = 0.5 * 1440 / 96 / 56.7 + 1e-4;
    // 75 mm is 283.5 pixels, so the height is off by exactly half a pixel whichever way it is
    // rounded; the 1e-4 in the tolerance absorbs the float error at that limit.
    EXPECT_NEAR(surface.ScaleWidth(), 145, halfPixel);
    EXPECT_NEAR(surface.ScaleHeight(), 75, halfPixel);
    // The factor 56.7 is itself rounded, so an inch comes to 96.012 pixels and not 96.
    EXPECT_NEAR(surface.toDeviceX(25.4), 25.4 * 56.7 * 96 / 1440, 1e-9);
    surface.setScaleMode(DrawingSurface::Pixels);
    EXPECT_FLOAT_EQ(surface.ScaleWidth(), 548);
}

TEST(DrawingSurfaceTest, AUserScaleMapsItsCornersOntoTheSurface)
{
    RecordingSurface surface(100, 50, 96);
    // The arguments are left, top, right and bottom. A top of 100 above a bottom of 0 makes y grow
    // upwards and the height negative.
    surface.Scale(-10, 100, 10, 0);
    EXPECT_EQ(surface.ScaleMode(), DrawingSurface::UserScale);
    EXPECT_FLOAT_EQ(surface.ScaleLeft(), -10);
    EXPECT_FLOAT_EQ(surface.ScaleHeight(), -100);
    EXPECT_NEAR(surface.toDeviceX(0), surface.toDeviceX(10) / 2, 1e-9);
    // toDeviceY(0) stands on both sides, so this checks that y = 100 lies on device row 0, the top
    // edge.
    EXPECT_NEAR(surface.toDeviceY(0), surface.toDeviceY(100) + surface.toDeviceY(0), 1e-9);
    // Selecting UserScale restores nothing: it adopts the scale in force, so the left edge of -10
    // is lost once another mode has been set.
    surface.setScaleMode(DrawingSurface::Pixels);
    surface.setScaleMode(DrawingSurface::UserScale);
    EXPECT_FLOAT_EQ(surface.ScaleLeft(), 0); // the pixel scale became the user scale
}

TEST(DrawingSurfaceTest, RefusesUnknownScaleCodesAndEmptyScales)
{
    RecordingSurface surface;
    for (int16_t code : {int16_t(4), int16_t(8), int16_t(-1)})
        EXPECT_EQ(errorNumberOf([&] { surface.setScaleMode(code); }), platform::err::InvalidPropertyValue) << code;
    // Left and right are both 0; a scale without width could not be converted to pixels.
    EXPECT_EQ(errorNumberOf([&] { surface.Scale(0, 0, 0, 10); }), platform::err::InvalidPropertyValue);
}

struct ShownCase {
    QString text;
    QString font;
    QString shown;
};

// A std::ostream can't print a QString, hence the conversion for the failure message.
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.text.toStdString() << " in " << c.font.toStdString(); }

class ShownTextTest : public testing::TestWithParam<ShownCase> { };

// The font name decides the mapping: "D" becomes Δ in Symbol but stays "D" in Arial. Digits,
// spaces and brackets pass through unchanged even in Symbol.
TEST_P(ShownTextTest, SymbolLettersShowGreek)
{
    EXPECT_EQ(DrawingSurface::shownText(GetParam().text, GetParam().font), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShownTextTest,
                         testing::Values(ShownCase{"D", "Symbol", "Δ"}, ShownCase{"Ds", "Symbol", "Δσ"},
                                         ShownCase{"abgw", "Symbol", "αβγω"}, ShownCase{"m2 [ ]", "Symbol", "μ2 [ ]"},
                                         ShownCase{"D", "Arial", "D"}, ShownCase{"tu", "Wingdings 3", "◄►"}));

TEST(DrawingSurfaceTest, DrawWidthIsWholePixelsAndAtLeastOne)
{
    RecordingSurface surface;
    surface.setDrawWidth(2.4f);
    EXPECT_EQ(surface.DrawWidth(), 2);
    // A half goes to the even neighbour, so 2.5 gives 2 and not 3.
    surface.setDrawWidth(2.5f);
    EXPECT_EQ(surface.DrawWidth(), 2);
    // 0.2 would round to 0, which the lower limit raises to 1.
    surface.setDrawWidth(0.2f);
    EXPECT_EQ(surface.DrawWidth(), 1);
}

TEST(RecordingSurfaceTest, KeepsEveryOperationWithItsColourAndPosition)
{
    RecordingSurface surface(100, 100, 96);
    surface.setScaleMode(DrawingSurface::Millimetres);
    // Colours hold red in the lowest byte, so 255 is pure red and 0xFF00 pure green.
    surface.setForeColor(255);
    surface.Line(10, 10, 20, 30);
    surface.Line(1, 2, 3, 4, 0xFF00, DrawingSurface::LineShape::FilledBox);
    surface.Circle(50, 50, 5);
    surface.setCurrentX(5);
    surface.setCurrentY(6);
    surface.Print("Ab");

    // Two lines, a circle and a text: setting the scale, the colour or the position records
    // nothing.
    ASSERT_EQ(surface.operations().size(), 4u);
    const auto& line = surface.operations()[0];
    EXPECT_EQ(line.kind, Kind::Segment);
    // Positions are recorded in the surface's scale, here millimetres, and not in pixels.
    EXPECT_EQ(line.from, QPointF(10, 10));
    EXPECT_EQ(line.to, QPointF(20, 30));
    EXPECT_EQ(line.color, 255);
    EXPECT_EQ(surface.operations()[1].color, 0xFF00);
    EXPECT_EQ(surface.operations()[2].radius, 5);
    const auto& text = surface.operations()[3];
    EXPECT_EQ(text.text, "Ab");
    EXPECT_EQ(text.from, QPointF(5, 6));
    EXPECT_NEAR(text.to.x(), 5 + surface.TextWidth("Ab"), 1e-4);
    // Printing moves the position to the end of the text but stays on the same line.
    EXPECT_FLOAT_EQ(surface.CurrentX(), float(text.to.x()));
    EXPECT_FLOAT_EQ(surface.CurrentY(), 6);

    // The red stroke really reached the image.
    const QImage& image = surface.image();
    // (15, 20) is the midpoint of the first line, from (10, 10) to (20, 30), and clear of the box
    // and the circle.
    const int px = int(surface.toDeviceX(15)), py = int(surface.toDeviceY(20));
    EXPECT_EQ(image.pixelColor(px, py), QColor(Qt::red));
}

TEST(ScreenSurfaceTest, KeepsTheTwipsSizeItWasGiven)
{
    platform::ScreenSurface box;
    box.setTwipsSize(8221.5, 4252.5);
    // 548 pixels are only 8220 twips, so the exact size must be kept apart from the widget's.
    EXPECT_DOUBLE_EQ(box.Width(), 8221.5);
    EXPECT_EQ(box.width(), 548);
    box.setScaleMode(DrawingSurface::Millimetres);
    box.Line(0, 0, 145, 75);
    EXPECT_EQ(box.image().size(), QSize(548, 284));
    // A resize in pixels replaces the kept size, which is then derived at 15 twips per pixel.
    box.resize(300, 200);
    EXPECT_DOUBLE_EQ(box.Width(), 300 * 15.0);
}

// Clearing a picture whose widget was given another size since it was drawn on clears the
// whole widget: the picture drawn on next has the widget's size and the background colour all
// over, and what was drawn before is gone.
TEST(ScreenSurfaceTest, ClearsToTheBackgroundColourAtTheSizeItIsDrawnAt)
{
    platform::ScreenSurface box;
    box.setTwipsSize(1500, 1500);
    // Drawing creates the picture at the old size of 100 pixels, so that Cls meets one that no
    // longer fits the 200 pixel wide widget.
    box.Line(0, 0, 1500, 1500);
    box.setTwipsSize(3000, 1500);
    box.setBackColor(0x00FF00);
    box.Cls();
    box.setScaleMode(DrawingSurface::Pixels);
    // Blue is the highest byte, so 0xFF0000 must show as blue.
    box.PSet(0, 0, 0xFF0000);
    const QImage& image = box.image();
    EXPECT_EQ(image.size(), box.size());
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::blue));
    // The first point lies on the old diagonal, the second in the part the widget gained, the
    // third in the last corner.
    for (const QPoint at : {QPoint(50, 50), QPoint(150, 50), QPoint(image.width() - 1, image.height() - 1)})
        EXPECT_EQ(image.pixelColor(at), QColor(Qt::green)) << at.x();

    // Cleared again at the size it has, the same picture is cleared where it stands.
    box.setBackColor(0xFFFFFF);
    box.Cls();
    EXPECT_EQ(box.image().pixelColor(0, 0), QColor(Qt::white));
    // Clearing also puts the drawing position back to the origin.
    EXPECT_EQ(box.CurrentX(), 0);
}

// A picture box shows what it holds pixel for pixel, also around a child window lying on it (a
// page around its pictures), where it paints a region with a hole.
TEST(ScreenSurfaceTest, ShowsItsPictureAroundAChildWindow)
{
    platform::ScreenSurface page;
    page.setTwipsSize(3000, 3000);
    page.setScaleMode(DrawingSurface::Pixels);
    // Slanted lines in changing colours make a picture in which a shifted or rescaled pixel would
    // show up.
    for (int i = 0; i < 200; i += 7)
        page.Line(float(i), 0, 0, float(i), 0x0000FF * (i % 3) + 0x00FF00 * (i % 2));
    // Declared after the page, the child is destroyed first and takes itself off its parent; in
    // the other order the page would delete an object on the stack.
    QWidget child(&page);
    child.setGeometry(40, 60, 50, 70);
    child.setAutoFillBackground(true);
    page.show();

    // Both images are brought to one format so that pixel values can be compared directly.
    const QImage shown = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage held = page.image().convertToFormat(QImage::Format_RGB32);
    // The loop below reads both images by the same coordinates, so their sizes have to agree
    // first.
    ASSERT_EQ(shown.size(), held.size());
    int differing = 0;
    for (int y = 0; y < held.height(); ++y)
        for (int x = 0; x < held.width(); ++x)
            differing += !child.geometry().contains(x, y) && shown.pixel(x, y) != held.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// Widths are measured once per font and text; a text measured in one font is measured anew in
// another, on any surface.
TEST(DrawingSurfaceTest, TextWidthsFollowTheFontTheyAreMeasuredIn)
{
    RecordingSurface surface(100, 50, 96);
    surface.setScaleMode(DrawingSurface::Pixels);
    const QString text = QStringLiteral("Laststufe 12,5");
    const float small = surface.TextWidth(text);
    surface.setFontSize(16);
    const float large = surface.TextWidth(text);
    surface.setFontSize(8);
    // Going back to size 8 must give exactly the first width again, not the one measured last.
    EXPECT_EQ(surface.TextWidth(text), small);
    // Doubling the size about doubles the width; 1.7 leaves room for glyph widths that don't grow
    // evenly.
    EXPECT_GT(large, 1.7f * small);
    platform::SurfaceFont bold = surface.Font();
    bold.bold = true;
    surface.setFont(bold);
    EXPECT_GT(surface.TextWidth(text), small);

    // The same font at twice the resolution takes about twice the pixels, so a width can't be
    // shared between surfaces of different resolution.
    RecordingSurface fine(100, 50, 192);
    fine.setScaleMode(DrawingSurface::Pixels);
    EXPECT_GT(fine.TextWidth(text), 1.7f * small);
    // Printing advances the position by the width measured.
    surface.setCurrentX(0);
    surface.Print(text);
    EXPECT_FLOAT_EQ(surface.CurrentX(), surface.TextWidth(text));
}

TEST(PrinterSurfaceTest, MillimetresAreMillimetresOfThePaper)
{
    // Declared before the printer, so the directory outlives it and is removed only afterwards.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    // The printer is pointed at the file before a surface is opened on it.
    printToPdf(printer, dir.filePath("page.pdf"));
    platform::PrinterSurface paper(printer);
    EXPECT_TRUE(paper.isPrinter());
    EXPECT_NEAR(paper.Width() / 56.7, 297, 0.1);
    paper.setScaleMode(DrawingSurface::Millimetres);
    // 25.4 * 56.7 * 600 / 1440 = 600.075, hence the tolerance.
    EXPECT_NEAR(paper.toDeviceX(25.4), 600, 0.5);
    EXPECT_EQ(paper.logicalPixelsPerInchY(), 600);
    paper.Line(10, 10, 100, 10);
    // Ends the document; the size of the file is looked at only after this.
    paper.EndDoc();
    EXPECT_GT(QFileInfo(dir.filePath("page.pdf")).size(), 0);
}

struct SizeCase {
    float size;
    int16_t small;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << "size " << c.size; }

class SmallFontTest : public testing::TestWithParam<SizeCase> { };

// 10 / 1.175 = 8.51 gives 9, while 11 / 1.175 = 9.36 also gives 9.
TEST_P(SmallFontTest, DividesBy1175AndRoundsHalvesToEven)
{
    EXPECT_EQ(drawing::FontTable::smallSize(GetParam().size), GetParam().small);
}

INSTANTIATE_TEST_SUITE_P(Cases, SmallFontTest,
                         testing::Values(SizeCase{8, 7}, SizeCase{10, 9}, SizeCase{11, 9}, SizeCase{16, 14},
                                         SizeCase{12, 10}, SizeCase{1, 1}));

TEST(FontTableTest, DerivesGreekAndSmallFontsFromTheTextFont)
{
    platform::SurfaceFont text;
    text.name = "Arial";
    text.size = 10;
    text.bold = true;
    text.weight = 700;
    text.underline = true;
    drawing::FontTable table;
    table.derive(text);
    // Fonts are numbered from 1, hence the i - 1: 1 and 2 are the text font, 3 is Symbol at the
    // same size, 4 and 5 are the two at the small size, 10 / 1.175 rounded to 9. Bold, weight and
    // underline carry over to all five.
    const QString names[] = {"Arial", "Arial", "Symbol", "Arial", "Symbol"};
    const float sizes[] = {10, 10, 10, 9, 9};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(table.font(i).name, names[i - 1]) << i;
        EXPECT_EQ(table.font(i).size, sizes[i - 1]) << i;
        EXPECT_TRUE(table.font(i).bold) << i;
        EXPECT_TRUE(table.font(i).underline) << i;
        EXPECT_EQ(table.font(i).weight, 700) << i;
    }
}

struct CellCase {
    int dpi;
    float size;
    int height;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << "size " << c.size << " at " << c.dpi << " dpi"; }

class RotatedCellTest : public testing::TestWithParam<CellCase> { };

// The pixel size is cut to a whole number before it is widened, and the product is then rounded: 8
// points at 96 dpi are 10.67 pixels, cut to 10, and 10 * 1.175 = 11.75 gives 12. Rounding 10.67 to
// 11 first would give 13.
TEST_P(RotatedCellTest, WholePointPixelsWidenedBy1175)
{
    EXPECT_EQ(drawing::clsROTATOR::cellHeight(GetParam().dpi, GetParam().size), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotatedCellTest,
                         testing::Values(CellCase{96, 10, 15}, CellCase{96, 8, 12}, CellCase{96, 9, 14},
                                         CellCase{96, 12, 19}, CellCase{600, 10, 98}, CellCase{600, 8, 78}));

TEST(RotatorTest, LabelsAtTheDevicePositionWithTheEscapement)
{
    RecordingSurface surface(100, 100, 96);
    surface.setScaleMode(DrawingSurface::Millimetres);
    surface.setFontSize(10);
    surface.setCurrentX(25.4f);
    surface.setCurrentY(0);
    drawing::clsROTATOR rotator;
    // The rotator works on this surface from here on, so it must be set before Label.
    rotator.setDevice(surface);
    rotator.setAngle(90);
    rotator.Label("Last");
    const auto texts = surface.operationsOf(Kind::RotatedText);
    ASSERT_EQ(texts.size(), 1u);
    // The escapement counts tenths of a degree.
    EXPECT_EQ(texts[0].escapement, 900);
    EXPECT_EQ(texts[0].cellHeight, 15);
    // The text is placed on whole pixels, so its position may be off by up to one.
    EXPECT_NEAR(surface.toDeviceX(texts[0].from.x()), 96 * 56.7 / 56.69, 1);
    EXPECT_EQ(surface.ScaleMode(), DrawingSurface::Millimetres);
}

// Switching to pixels and back would replace the user scale, so setDevice has to bring back its
// corners and not just its mode.
TEST(RotatorTest, KeepsAUserScaleExactly)
{
    RecordingSurface surface(100, 100, 96);
    surface.Scale(5, 10, 105, 110);
    drawing::clsROTATOR rotator;
    rotator.setDevice(surface);
    EXPECT_EQ(surface.ScaleMode(), DrawingSurface::UserScale);
    EXPECT_FLOAT_EQ(surface.ScaleLeft(), 5);
    EXPECT_FLOAT_EQ(surface.ScaleTop(), 10);
    EXPECT_FLOAT_EQ(surface.ScaleWidth(), 100);
}

TEST(RotatorTest, AFaceNameLongerThan32CharactersIsAFailure)
{
    RecordingSurface surface;
    surface.setFontName(QString(33, u'x'));
    drawing::clsROTATOR rotator;
    rotator.setDevice(surface);
    // The long name is accepted by the surface and by setDevice; the error comes from Label,
    // before anything is drawn.
    EXPECT_EQ(errorNumberOf([&] { rotator.Label("x"); }), platform::err::SubscriptOutOfRange);
    EXPECT_TRUE(surface.operations().empty());
}

} // namespace

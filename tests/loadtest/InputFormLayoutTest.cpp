/*
 * Checks what mdiEINGABE shows before a record is stored or opened: its defaults, its captions in
 * German and English, the readings grid for one or three gauges, and the place of the tabs after a
 * resize. Language cases set ws.sprache and call loadForm() again, since the fixture's constructor
 * has already loaded a form. The layout cases then call chooseGauges(), which settles the columns
 * and enables the readings tab, before they look at the grid and at its clsFLX engine from FLX(0).
 */
#include "InputFormFixture.h"

#include "grid/clsFLX.h"
#include "loadtest/InputFormPlacement.h"
#include "platform/ScreenSurface.h"
#include "platform/Twips.h"
#include "support/CaptionFit.h"
#include "support/CaseName.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

QStringList tabCaptions(const QTabWidget& tabs)
{
    QStringList texts;
    for (int t = 0; t < tabs.count(); ++t)
        texts << tabs.tabText(t);
    return texts;
}

// Compares with the application palette instead of a fixed colour, so the result does not depend
// on the desktop's colour scheme.
bool showsWindowBackground(const QLineEdit& box)
{
    return box.palette().color(QPalette::Base) == qApp->palette().color(QPalette::Base);
}

bool showsButtonFace(const QLineEdit& box)
{
    return box.palette().color(QPalette::Base) == qApp->palette().color(QPalette::Button);
}

using InputFormLoad = InputFormFixture;

TEST_F(InputFormLoad, ANewFormWaitsForTheGaugeCountBeforeItsReadings)
{
    EXPECT_EQ(form->objectName(), "mdiEINGABE");
    EXPECT_EQ(form->SSTab().currentIndex(), 0);
    // The readings tab stays closed while neither gauge option is checked, because the number of
    // grid columns depends on that choice.
    EXPECT_FALSE(form->SSTab().isTabEnabled(1));
    EXPECT_TRUE(form->SSTab().isTabEnabled(2));
    EXPECT_FALSE(form->optM1().isChecked());
    EXPECT_FALSE(form->optM3().isChecked());
    EXPECT_EQ(form->cboD().currentText(), "300");
    EXPECT_EQ(form->cboD().count(), 3);
    EXPECT_EQ(form->cboD().itemText(2), "762");
    EXPECT_EQ(form->txtUF().text(), "100");
    // These boxes start empty, unlike cboD and txtUF, which come preset with 300 and 100.
    for (QLineEdit* box : {&form->txtKOM(), &form->txtQV(), &form->txtA1A2(), &form->txtUAB(), &form->txtQEV11(),
                           &form->txtQEV12(), &form->txtQEV21(), &form->txtQEV22()})
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    // One header row and one empty data row.
    EXPECT_EQ(grid().Rows(), 2);
    // Nine letters are typed and the ninth must be dropped, which shows the limit of eight at work
    // on real keys.
    typeIdentifier("ABCDEFGHI");
    EXPECT_EQ(form->txtKEN().text(), "ABCDEFGH");
    EXPECT_EQ(form->txtKOM().maxLength(), 50);
    EXPECT_TRUE(form->txtKEN().alignment().testFlag(Qt::AlignLeft));
    EXPECT_TRUE(form->txtKOM().alignment().testFlag(Qt::AlignLeft));
    for (QLineEdit* box : {&form->txtQV(), &form->txtUF(), &form->txtA1A2(), &form->txtUAB(), &form->txtQEV11(),
                           &form->txtQEV12(), &form->txtQEV21(), &form->txtQEV22()})
        EXPECT_TRUE(box->alignment().testFlag(Qt::AlignRight)) << box->objectName().toStdString();
}

TEST_F(InputFormLoad, OnlyTheTabsHeaderLabelsAndGridButtonsSpeakEnglish)
{
    EXPECT_EQ(tabCaptions(form->SSTab()), QStringList({"Allgemeine Daten", "Meßwerte", "Auswertevorgaben"}));
    EXPECT_EQ(form->lblKEN().text(), "Datensatz");
    EXPECT_EQ(form->cmdH(0).text(), "Zeile einfügen");

    // The texts above were those of the fixture's first form. The value 1 selects English, and it
    // takes effect with the form loaded next.
    ws.sprache = 1;
    loadForm();
    EXPECT_EQ(tabCaptions(form->SSTab()), QStringList({"general data", "readings", "preset calculation"}));
    EXPECT_EQ(form->lblKEN().text(), "File");
    EXPECT_EQ(form->lblKOM().text(), "comment");
    EXPECT_EQ(QStringList({form->cmdH(0).text(), form->cmdW(0).text(), form->cmdK(0).text(), form->cmdE(0).text()}),
              QStringList({"Insert row", "Remove row", "Copy", "Paste"}));
    // The gauge options and the preload label keep their German texts in the English form; this is
    // expected here, so translating them means changing this test.
    EXPECT_EQ(form->optM1().text(), "1 Meßuhr");
    EXPECT_EQ(form->optM3().text(), "3 Meßuhren");
    EXPECT_NE(form->findChild<QLabel*>("lblQV"), nullptr);
    EXPECT_EQ(form->findChild<QLabel*>("lblQV")->text(), "Vorlast:");
}

// The form's captions must show whole in the font the program ships for its forms, in either
// language.
TEST_F(InputFormLoad, EveryCaptionShowsWholeInBothLanguages)
{
    for (int16_t sprache : {3, 1}) {
        ws.sprache = sprache;
        // The helper returns a list of what is cut off, so an empty list is the pass and the
        // joined list names the culprits in the failure message.
        const QStringList cut = cutCaptionsAndPictures(loadForm());
        EXPECT_TRUE(cut.isEmpty()) << sprache << ": " << cut.join(u'\n').toStdString();
    }
}

struct GaugeLayoutCase {
    std::string name;
    int16_t sprache;
    int gauges;
    QStringList captions;
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// bytes of the struct.
void PrintTo(const GaugeLayoutCase& c, std::ostream* out) { *out << c.name; }

class GaugeLayout : public InputFormFixture, public ::testing::WithParamInterface<GaugeLayoutCase> { };

TEST_P(GaugeLayout, TheGaugeOptionLaysOutTheReadingsGridAndEnablesItsFields)
{
    ws.sprache = GetParam().sprache;
    loadForm();
    typeIdentifier("P1");
    chooseGauges(GetParam().gauges);
    const bool oneGauge = GetParam().gauges == 1;
    // The number of captions in the case also gives the expected number of columns: six for one
    // gauge, eight for three.
    const int columns = static_cast<int>(GetParam().captions.size());

    EXPECT_EQ(grid().Cols(), columns);
    EXPECT_EQ(captions(), GetParam().captions);
    clsFLX& engine = form->FLX(0);
    // The lists here are written for eight columns and cut to the case's count, so a one-gauge
    // grid is compared with the first six entries.
    const QStringList units{"Nr.", "[TT.MM.JJ]", "[hh:mm:ss]", "[MN/m²]", "[min]", "[E]", "[E]", "[E]"};
    EXPECT_EQ(engine.ELST2(), units.mid(0, columns));
    EXPECT_EQ(engine.ELSTTT(), QStringList(columns, QString()));
    // The position in the list is the grid column: 4 stands at the date, 5 at the time and 6 at
    // the minutes, while the load and the gauges have 0.
    std::vector<int16_t> kinds{1, 4, 5, 0, 6, 0, 0, 0};
    kinds.resize(static_cast<std::size_t>(columns));
    EXPECT_EQ(engine.ELSTYP(), kinds);
    EXPECT_EQ(engine.EDET(), 3);
    EXPECT_EQ(grid().FixedCols(), 1);
    // 15 mm, and 18 mm where a caption needs it.
    const std::vector<int> widths{850, 1021, 1021, 850, 850, 1021, 1021, 1021};
    // Sums the expected widths for the check of picFLX below: 5613 for six columns, and 5613 + 2 *
    // 1021 = 7655 for eight.
    int total = 0;
    for (int c = 0; c < columns; ++c) {
        EXPECT_EQ(grid().ColWidth(c), widths.at(c)) << c;
        total += widths.at(c);
    }
    EXPECT_EQ(grid().ColAlignment(0), platform::FlexGrid::AlignCenterCenter);
    EXPECT_EQ(grid().ColAlignment(columns - 1), platform::FlexGrid::AlignRightCenter);
    EXPECT_EQ(grid().Font().family(), "Arial");
    EXPECT_EQ(grid().Font().pointSize(), 10);
    EXPECT_EQ(cellEditor().font().pointSize(), 10);
    form->SSTab().setCurrentIndex(1);
    EXPECT_EQ(form->picFLX(0).Width(), total);
    // The header row has to hold two caption lines, so it must be higher than a data row.
    EXPECT_GT(grid().RowHeight(0), grid().RowHeight(1));

    EXPECT_TRUE(form->SSTab().isTabEnabled(1));
    // The two fields exclude each other: one gauge opens txtA1A2, three gauges open txtUAB, and
    // the closed one takes the colour of a button face.
    EXPECT_EQ(form->txtA1A2().isEnabled(), oneGauge);
    EXPECT_EQ(form->txtUAB().isEnabled(), !oneGauge);
    EXPECT_TRUE(showsWindowBackground(oneGauge ? form->txtA1A2() : form->txtUAB()));
    EXPECT_TRUE(showsButtonFace(oneGauge ? form->txtUAB() : form->txtA1A2()));
}

// Both caption lines of every column show whole over their column, apart from their neighbours'.
TEST_P(GaugeLayout, TheHeaderCaptionsShowWholeOverTheirColumns)
{
    ws.sprache = GetParam().sprache;
    loadForm();
    typeIdentifier("P1");
    chooseGauges(GetParam().gauges);
    form->SSTab().setCurrentIndex(1);
    const clsFLX& engine = form->FLX(0);
    // The captions come from the engine itself, so this check follows any change of their wording;
    // the test above pins the wording.
    const QStringList cut = cutColumnCaptions(grid(), form->picFLX(0), engine.ELST1(), engine.ELST2());
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

const QStringList oneGaugeCaptions{"Lfd.", "Datum", "Uhrzeit", "q{t,1}m", "{g,1}Dt", "Meßuhr 1"};
// Must stay below oneGaugeCaptions: objects at namespace scope in one source file are initialised
// in the order of their definition, and this one copies the other.
const QStringList threeGaugeCaptions = oneGaugeCaptions + QStringList{"Meßuhr 2", "Meßuhr 3"};

// The English cases expect the same captions as the German ones, since the column headers do not
// change with the language.
INSTANTIATE_TEST_SUITE_P(Cases, GaugeLayout,
                         ::testing::Values(GaugeLayoutCase{"one gauge in German", 3, 1, oneGaugeCaptions},
                                           GaugeLayoutCase{"three gauges in German", 3, 3, threeGaugeCaptions},
                                           GaugeLayoutCase{"one gauge in English", 1, 1, oneGaugeCaptions},
                                           GaugeLayoutCase{"three gauges in English", 1, 3, threeGaugeCaptions}),
                         CaseName());

TEST_F(InputFormLoad, FromThreeGaugesToOneTheGaugeColumnsGoWithTheirCellsAndComeBackEmpty)
{
    typeIdentifier("P1");
    chooseGauges(3);
    grid().setRows(3);
    // Column c gets c in the first data row and c + 10 in the second, so each cell tells where it
    // came from: column 5 holds 5 and 15.
    for (int c = 3; c < 8; ++c) {
        grid().setTextMatrix(1, c, QString::number(c));
        grid().setTextMatrix(2, c, QString::number(c + 10));
    }
    // Going down to one gauge drops columns 6 and 7 but keeps the rows and the remaining cells.
    chooseGauges(1);
    EXPECT_EQ(grid().Cols(), 6);
    EXPECT_EQ(grid().Rows(), 3);
    EXPECT_EQ(columnTexts(5), QStringList({"5", "15"}));
    chooseGauges(3);
    EXPECT_EQ(grid().Cols(), 8);
    // The columns are back but their old values 6, 16, 7 and 17 must not be, while column 3 still
    // has its 3 and 13.
    EXPECT_EQ(columnTexts(6), QStringList({"", ""}));
    EXPECT_EQ(columnTexts(7), QStringList({"", ""}));
    EXPECT_EQ(columnTexts(3), QStringList({"3", "13"}));
}

TEST(InputFormPlacement, CentresTheTabsBelowTheHeader)
{
    // The left edge is half the difference of the first and third arguments: (13535 - 11535) / 2 =
    // 1000. The tops follow from the second: 1.5 * 615 = 922.5 and 0.35 * 615 = 215.25.
    const loadtest::InputFormPlacement wide = loadtest::placeInputForm(13535, 615, 11535);
    EXPECT_DOUBLE_EQ(wide.tabTop, 922.5);
    EXPECT_DOUBLE_EQ(wide.headerTop, 215.25);
    EXPECT_DOUBLE_EQ(wide.tabLeft, 1000);
    EXPECT_DOUBLE_EQ(wide.headerLeft, 1000);
    // A form narrower than the tabs gives a negative left edge, (10535 - 11535) / 2 = -500; it is
    // not held at zero, so the tabs stay centred and stick out on both sides.
    EXPECT_DOUBLE_EQ(loadtest::placeInputForm(10535, 615, 11535).tabLeft, -500);
}

TEST_F(InputFormLoad, ResizingCentresTheTabsUnlessTheFormIsMinimised)
{
    auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_NE(window, nullptr);
    // loadForm() leaves the window maximised, so it is restored before it is given a size of its
    // own.
    window->showNormal();
    window->resize(1000, 750);
    // The difference is halved in twips and turned into pixels at the end, so the expected value
    // is rounded to whole pixels in that last step.
    const int expectedLeft = platform::twipsToPixels(
        (platform::pixelsToTwips(form->width(), *form) - platform::pixelsToTwips(form->SSTab().width(), *form)) / 2,
        *form);
    EXPECT_EQ(form->SSTab().x(), expectedLeft);
    EXPECT_EQ(form->fraKEN().x(), expectedLeft);
    EXPECT_LT(form->fraKEN().y(), form->SSTab().y());

    const QPoint before = form->SSTab().pos();
    window->showMinimized();
    // Calls the handler directly, so that it surely runs while the window is minimised; the tabs
    // must stay where they were.
    form->Form_Resize();
    EXPECT_EQ(form->SSTab().pos(), before);
}

} // namespace

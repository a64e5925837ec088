/*
 * Builds an input form in code: a header with two text boxes above a tab widget whose three pages
 * hold general data, a readings grid and the evaluation presets. The constructor creates the
 * controls first, then sets captions, size and tab order, and connects the events at the end.
 * Small helpers create each control under a parent widget, which owns and deletes it, and place it
 * in twips. The grid engines are separate objects, which FLX creates on first request.
 */
#include "loadtest/mdiEINGABE.h"

#include "data/clsDATEN.h"
#include "grid/clsFLX.h"
#include "platform/FlexGrid.h"
#include "platform/ScreenSurface.h"
#include "platform/Twips.h"
#include "platform/WidgetTreeFilter.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using platform::setTwipsGeometry;

// Positions and sizes below are twips within each control's parent, as the form was designed.
namespace {

constexpr double HeaderHeight = 615;
constexpr double TabWidth = 11535;
constexpr double TabHeight = 7695;
constexpr double Margin = 240;
constexpr double BoxHeight = 315;
constexpr double LabelHeight = 300;
constexpr double LabelWidth = 3100;
constexpr double ValueLeft = 3300; // number boxes of the general data, right of their labels
constexpr double ValueWidth = 1200;
// The boxes end at 3300 + 1200 = 4500, so a unit starts 100 twips to their right.
constexpr double UnitLeft = 4600;

QLabel* label(QWidget& parent, const QString& text, double left, double top, double width = LabelWidth)
{
    auto* caption = new QLabel(text, &parent);
    setTwipsGeometry(*caption, QRectF(left, top, width, LabelHeight));
    return caption;
}

// Caption texts with sub- and subscripted parts and the Greek delta.
QLabel* richLabel(QWidget& parent, const QString& html, double left, double top, double width = LabelWidth)
{
    QLabel* caption = label(parent, html, left, top, width);
    // Set explicitly, so that Qt need not guess from the text whether it holds mark-up.
    caption->setTextFormat(Qt::RichText);
    return caption;
}

QLineEdit* textBox(QWidget& parent, const QString& name, double left, double top, double width)
{
    auto* box = new QLineEdit(&parent);
    box->setObjectName(name);
    setTwipsGeometry(*box, QRectF(left, top, width, BoxHeight));
    return box;
}

// Differs from textBox by its fixed width and right alignment; it restricts no input itself.
QLineEdit* numberBox(QWidget& parent, const QString& name, double left, double top)
{
    QLineEdit* box = textBox(parent, name, left, top, ValueWidth);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

QFrame* frame(QWidget& parent, const QString& name, const QRectF& twips)
{
    auto* box = new QFrame(&parent);
    box->setObjectName(name);
    box->setFrameShape(QFrame::StyledPanel);
    setTwipsGeometry(*box, twips);
    return box;
}

// The shared left edge of 9200 clears the readings grid, which ends at 240 + 8700 = 8940. The
// button has no text yet.
QPushButton* button(QWidget& parent, const QString& name, double top)
{
    auto* command = new QPushButton(&parent);
    command->setObjectName(name);
    setTwipsGeometry(*command, QRectF(9200, top, 1900, 400));
    return command;
}

} // namespace

mdiEINGABE::mdiEINGABE(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mdiEINGABE"));
    createHeader();
    SSTab_ = new QTabWidget(this);
    SSTab_->setObjectName(QStringLiteral("SSTab"));
    // The header frame spans 0.35 to 1.35 header heights, about 215 to 830 twips; the tabs start
    // at 922.5, which leaves a gap of about 92. A change to one factor has to take the others into
    // account, including the one in resize below.
    setTwipsGeometry(*SSTab_, QRectF(0, 1.5 * HeaderHeight, TabWidth, TabHeight));
    for (int t = 0; t < 3; ++t) {
        // Created without a parent because addTab hands the page to the tab widget, which then
        // owns it. The tab's title is still empty here.
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("fraREITER_%1").arg(t));
        SSTab_->addTab(page, QString());
    }
    // The pages are addressed by position, so they must all have been added before, and their
    // order decides which content each tab shows.
    createGeneralDataTab(*SSTab_->widget(0));
    createReadingsTab(*SSTab_->widget(1));
    createPresetsTab(*SSTab_->widget(2));
    setCaptions(); // German until the form loads
    // Room for the header and the tabs with a margin, as the form was designed.
    resize(platform::twipsToPixels(TabWidth + 2 * Margin, *this),
           platform::twipsToPixels(1.5 * HeaderHeight + TabHeight + Margin, *this));
    // The calls follow the chain: the second starts where the first ended, so the Tab key leads
    // from txtKEN_ through txtKOM_ to the tabs.
    setTabOrder(txtKEN_, txtKOM_);
    setTabOrder(txtKOM_, SSTab_);
    // Comes last, so that values set while building, such as the 100 in txtUF_, do not reach the
    // handlers connected here.
    connectEvents();
}

mdiEINGABE::~mdiEINGABE()
{
    // The children go after this part of the form: no focus change or event of theirs may reach it.
    controlEvents_.reset();
    // The null signal and null slot stand for all: every connection from the application object to
    // this form is cut. The application outlives the form and could otherwise still signal it
    // while QWidget's destructor deletes the children, when the members of this class are already
    // gone.
    disconnect(qApp, nullptr, this, nullptr);
}

void mdiEINGABE::createHeader()
{
    fraKEN_ = frame(*this, QStringLiteral("fraKEN"), QRectF(0, 0.35 * HeaderHeight, TabWidth, HeaderHeight));
    lblKEN_ = label(*fraKEN_, QString(), 120, 170, 1000);
    txtKEN_ = textBox(*fraKEN_, QStringLiteral("txtKEN"), 1150, 150, 1300);
    // QLineEdit also cuts text set by code at this length, not just typed text.
    txtKEN_->setMaxLength(8);
    lblKOM_ = label(*fraKEN_, QString(), 2700, 170, 1100);
    txtKOM_ = textBox(*fraKEN_, QStringLiteral("txtKOM"), 3850, 150, 7500);
    txtKOM_->setMaxLength(50);
}

// Three frames are stacked with gaps of 200 twips: 300 to 1600, 1800 to 3100 and 3300 to 6000.
// Making one taller means moving those below it. Within a row the label sits 30 twips lower than
// its box, to line up the texts.
void mdiEINGABE::createGeneralDataTab(QWidget& page)
{
    QFrame* plate = frame(page, QStringLiteral("plateFrame"), QRectF(360, 300, 10700, 1300));
    label(*plate, QStringLiteral("Plattendurchmesser:"), 240, 330);
    cboD_ = new QComboBox(plate);
    cboD_->setObjectName(QStringLiteral("cboD"));
    // Editable, so that a diameter outside the list can be typed. Filling the empty list makes its
    // first entry, 300, the current one.
    cboD_->setEditable(true);
    cboD_->addItems({QStringLiteral("300"), QStringLiteral("600"), QStringLiteral("762")});
    setTwipsGeometry(*cboD_, QRectF(ValueLeft, 300, ValueWidth, BoxHeight));
    label(*plate, QStringLiteral("[mm]"), UnitLeft, 330, 1000);
    auto* lblQV = label(*plate, QStringLiteral("Vorlast:"), 240, 780);
    lblQV->setObjectName(QStringLiteral("lblQV"));
    txtQV_ = numberBox(*plate, QStringLiteral("txtQV"), ValueLeft, 750);
    label(*plate, QStringLiteral("[MN/m²]"), UnitLeft, 780, 1000);

    QFrame* gauges = frame(page, QStringLiteral("gaugeFrame"), QRectF(360, 1800, 10700, 1300));
    label(*gauges, QStringLiteral("Anzahl der Meßuhren:"), 240, 330);
    // The two radio buttons exclude each other because they share a parent frame; moving one
    // elsewhere would end that. Neither is checked at this point.
    optM1_ = new QRadioButton(QStringLiteral("1 Meßuhr"), gauges);
    optM1_->setObjectName(QStringLiteral("optM1"));
    setTwipsGeometry(*optM1_, QRectF(ValueLeft, 330, 1700, LabelHeight));
    optM3_ = new QRadioButton(QStringLiteral("3 Meßuhren"), gauges);
    optM3_->setObjectName(QStringLiteral("optM3"));
    setTwipsGeometry(*optM3_, QRectF(ValueLeft + 1900, 330, 1900, LabelHeight));
    label(*gauges, QStringLiteral("Umrechnungsfaktor für Meßwert:"), 240, 780);
    txtUF_ = numberBox(*gauges, QStringLiteral("txtUF"), ValueLeft, 750);
    txtUF_->setText(QStringLiteral("100"));
    label(*gauges, QStringLiteral("[mm/E]"), UnitLeft, 780, 1000);

    QFrame* lever = frame(page, QStringLiteral("leverFrame"), QRectF(360, 3300, 10700, 2700));
    label(*lever, QStringLiteral("Abstandsverhältnis"), 240, 330);
    richLabel(*lever, QStringLiteral("a<sub>1</sub> / a<sub>2</sub> :"), 240, 660);
    txtA1A2_ = numberBox(*lever, QStringLiteral("txtA1A2"), ValueLeft, 630);
    richLabel(*lever, QStringLiteral("a<sub>1</sub> ...  Abstand vom Gelenk zur Plattenmitte"), 240, 1080, 7000);
    richLabel(*lever, QStringLiteral("a<sub>2</sub> ...  Abstand vom Gelenk zur Meßuhr"), 240, 1380, 7000);
    label(*lever, QStringLiteral("Mittlerer Uhrenabstand:"), 240, 1950);
    txtUAB_ = numberBox(*lever, QStringLiteral("txtUAB"), ValueLeft, 1920);
    label(*lever, QStringLiteral("[mm]"), UnitLeft, 1950, 1000);
}

void mdiEINGABE::createReadingsTab(QWidget& page)
{
    // The suffix _0 in the object names below matches this index.
    GridControls& controls = grids_[0];
    controls.msgFLX = new platform::FlexGrid(&page);
    controls.msgFLX->setObjectName(QStringLiteral("msgFLX_0"));
    setTwipsGeometry(*controls.msgFLX, QRectF(240, 240, 8700, 6600));
    // The text box, the combo box and the picture surface get no geometry here, unlike the grid
    // and the buttons, so textBox with its fixed placement is not used.
    controls.txtFLX = new QLineEdit(&page);
    controls.txtFLX->setObjectName(QStringLiteral("txtFLX_0"));
    controls.cboFLX = new QComboBox(&page);
    controls.cboFLX->setObjectName(QStringLiteral("cboFLX_0"));
    controls.picFLX = new platform::ScreenSurface(&page);
    controls.picFLX->setObjectName(QStringLiteral("picFLX_0"));
    controls.cmdH = button(page, QStringLiteral("cmdH_0"), 240);
    controls.cmdW = button(page, QStringLiteral("cmdW_0"), 740);
    controls.cmdK = button(page, QStringLiteral("cmdK_0"), 1240);
    controls.cmdE = button(page, QStringLiteral("cmdE_0"), 1740);
}

void mdiEINGABE::createPresetsTab(QWidget& page)
{
    // Builds one line of presets and returns its two boxes; both lines share the horizontal layout
    // and differ in height, names and modulus.
    const auto presetLine = [&page](const QString& modulus, const QString& lowerName, const QString& upperName,
                                    double top) {
        richLabel(page, QStringLiteral("Auswertung für E<sub>%1</sub> zwischen q<sub>1</sub> =").arg(modulus), 240,
                  top + 30, 3700);
        // Each box is followed by 100 twips of space: 4000 + 1200 = 5200 before the text at 5300,
        // and 6400 + 1200 = 7600 before the unit at 7700.
        QLineEdit* lower = numberBox(page, lowerName, 4000, top);
        richLabel(page, QStringLiteral("und q<sub>2</sub> ="), 5300, top + 30, 1000);
        QLineEdit* upper = numberBox(page, upperName, 6400, top);
        label(page, QStringLiteral("[MN/m²]"), 7700, top + 30, 1000);
        return std::pair{lower, upper};
    };
    // std::tie assigns the pair in order, the lower bound first; swapping the members would
    // exchange the bounds.
    std::tie(txtQEV11_, txtQEV12_) =
        presetLine(QStringLiteral("V1"), QStringLiteral("txtQEV11"), QStringLiteral("txtQEV12"), 600);
    std::tie(txtQEV21_, txtQEV22_) =
        presetLine(QStringLiteral("V2"), QStringLiteral("txtQEV21"), QStringLiteral("txtQEV22"), 1200);
    richLabel(page, QStringLiteral("E<sub>V</sub> = 0,75 * d * Δq<sub>m</sub> / Δs<sub>m</sub>"), 240, 2100, 6000);
}

clsFLX& mdiEINGABE::FLX(int index)
{
    // A reference to the slot, not a copy, so that an engine created below stays there and later
    // calls return the same one. at() throws for an index without a slot.
    std::unique_ptr<clsFLX>& engine = engines_.at(index);
    if (!engine)
        engine = std::make_unique<clsFLX>();
    return *engine;
}

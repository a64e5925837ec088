/*
 * Builds the dialog for picking the minimum and span of both axes, and carries the ranges between
 * the settings row and the lists. The constructor only makes the controls; Form_Load then creates
 * the data object, fills the lists, reads the row and preselects. OK turns the picked texts back
 * into ranges, stores them, redraws the active page and closes. Since settings_ is first made in
 * Form_Load, that call must come before OK can store anything.
 */
#include "pages/AxisDialog.h"

#include "data/DataObject.h"
#include "data/clsDATEN.h"
#include "pages/ResultPage.h"
#include "pages/ScaleTables.h"
#include "platform/ArialFont.h"
#include "platform/DrawingSurface.h"
#include "platform/ErrorTrap.h"
#include "platform/MainWindowServices.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace pages {

namespace {

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRectF& twips, const QFont& font)
{
    auto* shown = new QLabel(text, parent);
    shown->setObjectName(name);
    shown->setFont(font);
    platform::setTwipsGeometry(*shown, twips);
    return shown;
}

QComboBox* dropDownList(QWidget* parent, const QString& name, const QRectF& twips)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    // Not editable, so what picked reads back is an item that candidateTexts wrote, not free
    // typing.
    list->setEditable(false);
    list->setFont(platform::arialFont(9));
    platform::setTwipsGeometry(*list, twips);
    return list;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QRectF& twips)
{
    auto* pressed = new QPushButton(caption, parent);
    pressed->setObjectName(name);
    // Neither the default nor the cancel button: Enter and Esc do not press it.
    pressed->setAutoDefault(false);
    pressed->setDefault(false);
    platform::setTwipsGeometry(*pressed, twips);
    return pressed;
}

void fill(QComboBox& list, const std::vector<double>& candidates)
{
    list.clear();
    list.addItems(candidateTexts(candidates));
    // Filling chooses nothing: only the preselection does.
    list.setCurrentIndex(-1);
}

// findText gives -1 when no item has exactly this text, and index -1 leaves the list without a
// choice. A stored value that is not among the candidates therefore shows as blank.
void preselect(QComboBox& list, const QString& text)
{
    list.setCurrentIndex(list.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// An empty text stands for no choice, and chosenNumber later turns it into 0.
QString picked(const QComboBox& list) { return list.currentIndex() < 0 ? QString() : list.currentText(); }

} // namespace

AxisDialog::AxisDialog(QWidget* owner, AxisDialogSetup setup, AxisDialogRow row)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), setup_(std::move(setup)),
      row_(std::move(row))
{
    // Works on setup_ and row_, since the parameters have been moved from. Form_Load is left to
    // the derived dialog because its virtual hooks would not reach that dialog's overrides while
    // this constructor runs.
    buildControls();
}

AxisDialog::~AxisDialog() = default;

// Each control is created with a parent, so Qt deletes it together with the dialog; the pointers
// kept in the members own nothing.
void AxisDialog::buildControls()
{
    setWindowTitle(setup_.caption);
    setFont(platform::arialFont(9));
    platform::setFixedTwipsSize(*this, setup_.clientTwips.width(), setup_.clientTwips.height());

    auto* fraREITER = new QGroupBox(this);
    fraREITER->setObjectName(QStringLiteral("fraREITER"));
    fraREITER->setFont(platform::arialFont(9.75, true));
    platform::setTwipsGeometry(*fraREITER, {60, 60, 3675, 3165});
    const QFont plain = platform::arialFont(9);
    const QFont heading = platform::arialFont(9, true);
    // The letter D in the Symbol face is a capital delta, so this label followed by the one with X
    // or Y marks the span list of that axis.
    const QString delta = platform::DrawingSurface::shownText(QStringLiteral("D"), QStringLiteral("Symbol"));
    label(fraREITER, QStringLiteral("lblXACHSE"), QStringLiteral("x-Achse"), {360, 390, 795, 225}, heading);
    label(fraREITER, QStringLiteral("lblXMIN"), QStringLiteral("Xmin"), {1110, 750, 435, 225}, plain);
    cboXMIN_ = dropDownList(fraREITER, QStringLiteral("cboXMIN"), {1635, 675, 1005, 345});
    label(fraREITER, QStringLiteral("lblDEX"), delta, {1260, 1140, 135, 255}, platform::arialFont(9.75));
    label(fraREITER, QStringLiteral("lblXDIFF"), QStringLiteral("X"), {1380, 1155, 255, 225}, plain);
    cboXDIFF_ = dropDownList(fraREITER, QStringLiteral("cboXDIFF"), {1635, 1095, 1005, 345});
    label(fraREITER, QStringLiteral("lblYACHSE"), QStringLiteral("y-Achse"), {300, 1635, 795, 225}, heading);
    label(fraREITER, QStringLiteral("lblYMIN"), QStringLiteral("Ymin"), {1110, 1995, 435, 225}, plain);
    cboYMIN_ = dropDownList(fraREITER, QStringLiteral("cboYMIN"), {1635, 1935, 1005, 345});
    label(fraREITER, QStringLiteral("lblDEY"), delta, {1290, 2400, 135, 255}, platform::arialFont(9.75));
    label(fraREITER, QStringLiteral("lblYDIFF"), QStringLiteral("Y"), {1410, 2400, 255, 225}, plain);
    cboYDIFF_ = dropDownList(fraREITER, QStringLiteral("cboYDIFF"), {1635, 2355, 1005, 345});
    // Disabled lists are still filled and preselected, and OK stores what they show along with the
    // y axis.
    cboXMIN_->setEnabled(setup_.xChangeable);
    cboXDIFF_->setEnabled(setup_.xChangeable);

    auto* fraSCHALTFLAECHEN = new QWidget(this);
    fraSCHALTFLAECHEN->setObjectName(QStringLiteral("fraSCHALTFLAECHEN"));
    // The buttons take the strip's font; the system shows its nearest face for this family.
    QFont strip(QStringLiteral("MS Sans Serif"));
    strip.setPointSizeF(8.25);
    fraSCHALTFLAECHEN->setFont(strip);
    platform::setTwipsGeometry(*fraSCHALTFLAECHEN, {row_.buttonStripTwips, QSizeF(3645, 495)});
    cmdOK_ = button(fraSCHALTFLAECHEN, QStringLiteral("cmdOK"), QStringLiteral("OK"), {90, 30, 1600, 400});
    cmdABBRECHEN_ =
        button(fraSCHALTFLAECHEN, QStringLiteral("cmdABBRECHEN"), QStringLiteral("Abbrechen"), {1920, 30, 1600, 400});
    // A new trap is made for every click, titled with this dialog's caption, so that an error
    // raised while storing or redrawing is handled there and does not run on into Qt's event loop.
    connect(cmdOK_, &QPushButton::clicked, this,
            [this] { platform::ErrorTrap(platform::vbErrorPrefix, setup_.caption).run([this] { cmdOK_Click(); }); });
    connect(cmdABBRECHEN_, &QPushButton::clicked, this, [this] { cmdABBRECHEN_Click(); });
}

void AxisDialog::Form_Load()
{
    settings_ = data::dataObjectOn(QStringLiteral("G0"));
    // The record is set before the first read, because the later DTVS and DVTS calls name only the
    // column and the figure.
    if (row_.record)
        settings_->setESPIDW(*row_.record);
    openOwnSettings();
    fill(*cboXMIN_, setup_.xTable->minima);
    fill(*cboXDIFF_, setup_.xTable->spans);
    fill(*cboYMIN_, setup_.yTable->minima);
    fill(*cboYDIFF_, setup_.yTable->spans);
    readStoredRanges();
    readOwnSettings();
    // Comes last: only texts that are already items can be found, and fill clears the choice, so
    // filling a list after this would lose its preselection.
    LISTENAUSWAHL();
}

void AxisDialog::readStoredRanges()
{
    // A value that cannot be read keeps what it held: the data layer has said so in its box.
    const float figure = setup_.figure;
    // At the first load the value kept is the 0 that AxisRanges starts with. Each column is read
    // on its own, so one failure leaves the other three ranges usable.
    settings_->DTVS(QStringLiteral("XMIN"), ranges_.XMIN, QStringLiteral("IDOBJEKT"), figure);
    settings_->DTVS(QStringLiteral("XMAX"), ranges_.XMAX, QStringLiteral("IDOBJEKT"), figure);
    settings_->DTVS(QStringLiteral("YMIN"), ranges_.YMIN, QStringLiteral("IDOBJEKT"), figure);
    settings_->DTVS(QStringLiteral("YMAX"), ranges_.YMAX, QStringLiteral("IDOBJEKT"), figure);
}

void AxisDialog::LISTENAUSWAHL()
{
    // An XMIN of 0.5 and an XMAX of 2 look for the minimum 0.5 and the span 1.5; the maximum
    // itself is not shown anywhere in the dialog.
    const AxisChoice choice = choiceFor(ranges_, setup_.xTable->spans, setup_.yTable->spans);
    preselect(*cboXDIFF_, choice.xSpan);
    preselect(*cboXMIN_, choice.xMinimum);
    preselect(*cboYDIFF_, choice.ySpan);
    preselect(*cboYMIN_, choice.yMinimum);
}

void AxisDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Resize();
}

void AxisDialog::Form_Resize()
{
    if (isMinimized() || !screen())
        return;
    const QRect desk = screen()->geometry();
    // The offsets are cut to whole pixels: a screen of 1366 by 768 gives 819 and 76. Adding the
    // screen's own left and top keeps the dialog on its screen when several are attached.
    move(desk.left() + int(0.6 * desk.width()), desk.top() + int(0.1 * desk.height()));
}

void AxisDialog::keyPressEvent(QKeyEvent* event)
{
    // Without a cancel button Esc leaves the dialog open, as Enter does without a default one.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would reject the dialog on Esc. Accepting the event also keeps it from being
        // passed on to the parent.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AxisDialog::cmdOK_Click()
{
    // The new values are in the row before any figure is redrawn. accept stands last, so an
    // exception from an earlier step leaves the dialog open.
    storeRanges(rangesChosen({picked(*cboXMIN_), picked(*cboXDIFF_), picked(*cboYMIN_), picked(*cboYDIFF_)}));
    storeOwnSettings();
    redrawActivePage();
    accept();
}

void AxisDialog::storeRanges(const AxisRanges& ranges)
{
    // Scales of 0 have the diagram compute them from the new ranges. A refused write has shown
    // the data layer's box; the next column is written all the same.
    const float figure = setup_.figure;
    // Every write finds its row by IDOBJEKT and the figure, whose int16_t value a float holds
    // exactly.
    const QString key = QStringLiteral("IDOBJEKT");
    settings_->DVTS(QStringLiteral("MX"), 0, key, figure);
    settings_->DVTS(QStringLiteral("MY"), 0, key, figure);
    settings_->DVTS(QStringLiteral("XMIN"), ranges.XMIN, key, figure);
    settings_->DVTS(QStringLiteral("XMAX"), ranges.XMAX, key, figure);
    settings_->DVTS(QStringLiteral("YMIN"), ranges.YMIN, key, figure);
    settings_->DVTS(QStringLiteral("YMAX"), ranges.YMAX, key, figure);
}

// Draws in the order of the setup's list. A figure is passed over if the active form is not a
// result page at that moment.
void AxisDialog::redrawActivePage()
{
    // The page is asked anew for every figure: a redraw lets events run.
    for (const int figure : setup_.redrawnFigures)
        if (ResultPage* page = asResultPage(platform::mainWindow().ActiveForm()))
            page->BILD(figure);
}

// The ranges are written only in storeRanges, on OK, so cancelling has nothing to undo.
void AxisDialog::cmdABBRECHEN_Click() { reject(); }

} // namespace pages

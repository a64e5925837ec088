/*
 * Prepares the input form for use and keeps its layout and enabled controls in step with the
 * chosen gauge option. Form_Load sets the language and captions, hands the grid's controls to its
 * engine and creates the data objects that storing and opening work through, so it has to run
 * before OK or OEFFNEN. A newly checked gauge option lays the readings grid out again and then
 * switches the boxes and the readings tab; opening a record takes the same path through the
 * option's toggled signal.
 */
#include "loadtest/mdiEINGABE.h"

#include "data/DataObject.h"
#include "data/clsDATEN.h"
#include "grid/clsFLX.h"
#include "loadtest/InputFormPlacement.h"
#include "loadtest/InputFormTexts.h"
#include "loadtest/ReadingsGridLayout.h"
#include "platform/FlexGrid.h"
#include "platform/Project.h"
#include "platform/ScreenSurface.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

constexpr int ReadingsTab = 1;
constexpr int16_t CaptionPoints = 10;

// The background of an entry box that takes input, or of one that is switched off.
void setBoxEnabled(QLineEdit& box, bool enabled)
{
    box.setEnabled(enabled);
    // Only the background role changes, in a copy of the box's own palette; QPalette::All covers
    // the disabled group too, so the grey also shows while the box is off.
    QPalette colours = box.palette();
    const QColor background = enabled ? qApp->palette().color(QPalette::Base) : qApp->palette().color(QPalette::Button);
    colours.setColor(QPalette::All, QPalette::Base, background);
    box.setPalette(colours);
}

} // namespace

void mdiEINGABE::Form_Load()
{
    // Has to come before setCaptions, which picks its texts by SPRACHE_; the identifier's message
    // box uses it later as well.
    SPRACHE_ = platform::project().SPRACHE();
    setCaptions();
    for (int index = 0; index < GridCount; ++index) {
        clsFLX& engine = FLX(index);
        engine.setEFLX(&msgFLX(index));
        engine.setETXT(&txtFLX(index));
        engine.setEPIC(&picFLX(index));
        engine.setECBO(&cboFLX(index));
    }
    E1_ = data::dataObjectOn(QStringLiteral("E1"));
    E2_ = data::dataObjectOn(QStringLiteral("E2"));
    E3_ = data::dataObjectOn(QStringLiteral("E3"));
    SSTab_->setCurrentIndex(0);
    cboD_->setCurrentIndex(0);
    // With neither option checked yet, this leaves the readings tab disabled until a gauge count
    // is chosen.
    MESSUHRENFREIGABE(0);
}

void mdiEINGABE::setCaptions()
{
    const loadtest::InputFormCaptions captions = loadtest::inputFormCaptions(SPRACHE_);
    for (int t = 0; t < SSTab_->count(); ++t)
        SSTab_->setTabText(t, captions.tabs[t]);
    lblKEN_->setText(captions.lblKEN);
    lblKOM_->setText(captions.lblKOM);
    for (int index = 0; index < GridCount; ++index) {
        cmdH(index).setText(captions.cmdH);
        cmdW(index).setText(captions.cmdW);
        cmdK(index).setText(captions.cmdK);
        cmdE(index).setText(captions.cmdE);
    }
}

void mdiEINGABE::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void mdiEINGABE::Form_Resize()
{
    // Inside the main window the form's frame is the MDI sub-window; that is what gets minimised.
    const QWidget* frameWindow = parentWidget() ? parentWidget() : this;
    if (frameWindow->isMinimized() || isMinimized())
        return;
    // The placement is computed in twips, so pixel sizes are converted on the way in and positions
    // on the way out.
    const loadtest::InputFormPlacement placement = loadtest::placeInputForm(
        platform::pixelsToTwips(width(), *this), platform::pixelsToTwips(fraKEN_->height(), *this),
        platform::pixelsToTwips(SSTab_->width(), *this));
    SSTab_->move(platform::twipsToPixels(placement.tabLeft, *this), platform::twipsToPixels(placement.tabTop, *this));
    fraKEN_->move(platform::twipsToPixels(placement.headerLeft, *this),
                  platform::twipsToPixels(placement.headerTop, *this));
}

void mdiEINGABE::optM1_Click()
{
    layOutReadingsGrid(false);
    MESSUHRENFREIGABE(0);
}

void mdiEINGABE::optM3_Click()
{
    layOutReadingsGrid(true);
    MESSUHRENFREIGABE(0);
}

void mdiEINGABE::layOutReadingsGrid(bool threeGauges)
{
    const loadtest::ReadingsGridLayout layout = loadtest::readingsGridLayout(threeGauges);
    clsFLX& engine = FLX(0);
    engine.setELSB(layout.widthsMm);
    engine.setELST1(layout.captionLine1);
    engine.setELST2(layout.captionLine2);
    engine.setELSTTT(layout.toolTips);
    engine.setELSTYP(layout.kinds);
    engine.setELFORMAT(layout.formats);
    engine.setELA(layout.alignments);
    engine.setEDET(layout.stageColumn);
    engine.setReadingColumns(layout.gaugeColumns);
    engine.SCHRIFTEINSTELLUNGEN(QString(), CaptionPoints, false, false, false, 0);
    // Comes last because the captions are drawn from the settings just handed to the engine.
    drawCaptions(0);
}

void mdiEINGABE::MESSUHRENFREIGABE(int16_t mode)
{
    if (mode != 0)
        return;
    // One gauge opens txtA1A2 and closes txtUAB, three gauges the reverse; with neither checked,
    // both boxes stay as they are.
    if (optM1_->isChecked()) {
        setBoxEnabled(*txtA1A2_, true);
        setBoxEnabled(*txtUAB_, false);
    } else if (optM3_->isChecked()) {
        setBoxEnabled(*txtUAB_, true);
        setBoxEnabled(*txtA1A2_, false);
    }
    SSTab_->setTabEnabled(ReadingsTab, optM1_->isChecked() || optM3_->isChecked());
}

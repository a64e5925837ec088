/*
 * Builds a page of child widgets once, then fills and arranges it on demand. The constructor
 * creates the widgets and sets the sizes that do not depend on texts, converted from twips to
 * pixels. Form_Load sets the texts, hands the measured sizes to StartPageLayout and applies the
 * resulting rectangles. Texts must come before layout, because label sizes follow from them.
 */
#include "shell/mdiAUTOSTART.h"

#include "platform/ArialFont.h"
#include "platform/Twips.h"
#include "shell/AddressLines.h"
#include "shell/FormLabels.h"
#include "shell/StartPageLayout.h"
#include "shell/StartPagePictures.h"
#include "shell/clsADRESSE.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>

using platform::pixelsToTwips;
using platform::setTwipsGeometry;
using platform::twipsToPixels;

mdiAUTOSTART::mdiAUTOSTART(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mdiAUTOSTART"));
    setFont(platform::arialFont(8.25, false));
    fraKOPF_ = new QFrame(this);
    fraKOPF_->setObjectName(QStringLiteral("fraKOPF"));
    fraKOPF_->setFrameStyle(QFrame::Box | QFrame::Plain);
    // At 96 dpi, where a pixel is 15 twips, this gives x 10, width 779 and height 114; layOut
    // reads the size back as its header input.
    fraKOPF_->setGeometry(twipsToPixels(150, *this), 0, twipsToPixels(11685, *this), twipsToPixels(1710, *this));

    // The three arrays are read in step by index, so they must keep the length of lblKOPF_. For i
    // = 3 the label gets 8.25 points, not bold, 1380 twips down inside the frame.
    const double headerPoints[] = {12, 9.75, 9.75, 8.25};
    const bool headerBold[] = {true, true, true, false};
    const int headerTops[] = {240, 600, 930, 1380};
    for (int i = 0; i < 4; ++i) {
        lblKOPF_[i] = shell::textLabel(fraKOPF_, QStringLiteral("lblKOPF_%1").arg(i),
                                       platform::arialFont(headerPoints[i], headerBold[i]));
        lblKOPF_[i]->move(twipsToPixels(120, *this), twipsToPixels(headerTops[i], *this));
    }
    // This label is left out of the adjustSize loop in fillTexts, so the width set here survives a
    // new text.
    lblKOPF_[1]->setFixedWidth(twipsToPixels(4425, *this));

    imgVELOR_ = shell::pictureLabel(fraKOPF_, QStringLiteral("imgVELOR"), shell::StartPagePictures::logo());
    imgVELOR_->resize(twipsToPixels(1500, *this), twipsToPixels(1500, *this));
    lblTITEL_ = shell::textLabel(this, QStringLiteral("lblTITEL"), platform::arialFont(33, true));
    lblUNTERTITEL_ = shell::textLabel(this, QStringLiteral("lblUNTERTITEL"), platform::arialFont(33, true));
    // One pixel size serves both the picture request and the label, so the two agree; at 96 dpi it
    // is 300 by 205.
    const QSize photograph(twipsToPixels(4500, *this), twipsToPixels(3075, *this));
    imgDIA_ = shell::pictureLabel(this, QStringLiteral("imgDIA"), shell::StartPagePictures::plateLoadTest(photograph));
    imgDIA_->resize(photograph);
    lblVERSION_ = shell::textLabel(this, QStringLiteral("lblVERSION"), platform::arialFont(18));
    lblVERSION_->setFixedHeight(twipsToPixels(405, *this));

    pgbBERECHNEN_ = new QProgressBar(this);
    pgbBERECHNEN_->setObjectName(QStringLiteral("pgbBERECHNEN"));
    pgbBERECHNEN_->setRange(0, 100);
    pgbBERECHNEN_->setValue(0);
    pgbBERECHNEN_->setFixedHeight(twipsToPixels(345, *this));
}

void mdiAUTOSTART::Form_Load(double clientWidthTwips, double clientHeightTwips)
{
    fillTexts();
    layOut(clientWidthTwips, clientHeightTwips);
}

void mdiAUTOSTART::fillTexts()
{
    const clsADRESSE address;
    lblKOPF_[0]->setText(address.FIRMA1());
    lblKOPF_[1]->setText(shell::AddressLines::postal(address));
    lblKOPF_[2]->setText(shell::AddressLines::chair(address));
    lblKOPF_[3]->setText(shell::AddressLines::phone(address) + QStringLiteral(", ")
                         + shell::AddressLines::email(address) + QStringLiteral(", ")
                         + shell::AddressLines::web(address));
    lblTITEL_->setText(QStringLiteral("Sondrumex"));
    lblUNTERTITEL_->setText(QString());
    lblVERSION_->setText(QStringLiteral("Version August 2002"));
    // layOut reads size(), which a new text alone does not change, so these labels must be resized
    // before they are measured.
    for (QLabel* l : {lblKOPF_[0], lblKOPF_[2], lblKOPF_[3], lblTITEL_, lblUNTERTITEL_})
        l->adjustSize();
    lblVERSION_->setFixedWidth(lblVERSION_->sizeHint().width());
}

void mdiAUTOSTART::layOut(double clientWidthTwips, double clientHeightTwips)
{
    const auto twips = [this](QSize pixels) {
        return QSizeF(pixelsToTwips(pixels.width(), *this), pixelsToTwips(pixels.height(), *this));
    };
    shell::StartPageLayout::Input in;
    in.client = QSizeF(clientWidthTwips, clientHeightTwips);
    in.header = twips(fraKOPF_->size());
    in.logo = twips(imgVELOR_->size());
    in.title = twips(lblTITEL_->size());
    in.subtitle = twips(lblUNTERTITEL_->size());
    in.photograph = twips(imgDIA_->size());
    in.version = twips(lblVERSION_->size());
    in.pageFontLineHeight = pixelsToTwips(QFontMetrics(font()).height(), *this);
    in.progressBarHeight = pixelsToTwips(pgbBERECHNEN_->height(), *this);
    const shell::StartPageLayout out = shell::StartPageLayout::compute(in);

    setTwipsGeometry(*fraKOPF_, out.header);
    setTwipsGeometry(*imgVELOR_, out.logo);
    setTwipsGeometry(*lblTITEL_, out.title);
    setTwipsGeometry(*lblUNTERTITEL_, out.subtitle);
    setTwipsGeometry(*imgDIA_, out.photograph);
    setTwipsGeometry(*lblVERSION_, out.version);
    // The fixed width must be renewed before the geometry is set: Qt clamps setGeometry to the
    // minimum and maximum size, so on a second Form_Load the width left from the first would win.
    pgbBERECHNEN_->setFixedWidth(twipsToPixels(out.progressBar.width(), *this));
    setTwipsGeometry(*pgbBERECHNEN_, out.progressBar);
    // Each Form_Load ends with the bar hidden, so a caller that wants it visible must show it
    // afterwards.
    pgbBERECHNEN_->hide();
}

/*
 * Builds and fills a modal window showing the maker's address and the program's details. The
 * constructor creates and places the labels without their texts, and Form_Load, which must be
 * called afterwards, fills them. The texts come from clsADRESSE, the AddressLines helpers and the
 * labels of the start page, so the start page must already carry its title, subtitle and version
 * by then. Sizes that depend on a text are settled last.
 */
#include "shell/frmINFO.h"

#include "platform/ArialFont.h"
#include "platform/ErrorTrap.h"
#include "platform/ProductNames.h"
#include "platform/Project.h"
#include "platform/Twips.h"
#include "shell/AddressLines.h"
#include "shell/FormLabels.h"
#include "shell/StartPagePictures.h"
#include "shell/clsADRESSE.h"
#include "shell/mdiAUTOSTART.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using platform::setTwipsGeometry;
using platform::twipsToPixels;

namespace {

// Top edges in twips, one per label index, so the lengths of both tables must match the loops of 8
// and 7 in the constructor. At 96 DPI a pixel is 15 twips: textLeft 1800 becomes 120 pixels.
constexpr int addressTops[] = {90, 330, 560, 810, 1140, 1320, 1500, 1680};
constexpr int infoTops[] = {2610, 2850, 3180, 3570, 3840, 4110, 4380};
constexpr int textLeft = 1800;
constexpr int fixedAddressWidth = 5000;
constexpr double windowWidth = 8955;
constexpr double logoWidth = 1950;

} // namespace

frmINFO::frmINFO(QWidget* owner, const mdiAUTOSTART& startPage) : QDialog(owner), startPage_(startPage)
{
    setObjectName(QStringLiteral("frmINFO"));
    setModal(true);
    setFont(platform::arialFont(8.25));
    platform::setFixedTwipsSize(*this, windowWidth, 7290);
    // Moves a label without sizing it, since its text is not known yet.
    const auto at = [this](QWidget* w, int left, int top) {
        w->move(twipsToPixels(left, *this), twipsToPixels(top, *this));
    };

    for (int i = 0; i < 8; ++i) {
        lblADRESSE_[i] = shell::textLabel(this, QStringLiteral("lblADRESSE_%1").arg(i),
                                          i < 4 ? platform::arialFont(9.75, true) : platform::arialFont(8.25));
        if (i >= 4)
            lblADRESSE_[i]->setFixedWidth(twipsToPixels(fixedAddressWidth, *this));
        at(lblADRESSE_[i], textLeft, addressTops[i]);
    }
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    // The third value is a width, hence 9030 minus the left edge of 90. The height of 2 is in
    // pixels, so it does not grow with the DPI.
    separator->setGeometry(twipsToPixels(90, *this), twipsToPixels(1920, *this), twipsToPixels(9030 - 90, *this), 2);
    for (int i = 0; i < 7; ++i) {
        lblINFO_[i] = shell::textLabel(this, QStringLiteral("lblINFO_%1").arg(i),
                                       i == 1 || i == 2 ? platform::arialFont(12, true) : platform::arialFont(8.25));
        at(lblINFO_[i], textLeft, infoTops[i]);
    }
    setTwipsGeometry(*shell::pictureLabel(this, QStringLiteral("imgLOGO"), shell::StartPagePictures::logo()),
                     QRectF(510, 540, 480, 480));
    // The large logo keeps its size and ends at the window's right edge instead of running past it.
    setTwipsGeometry(*shell::pictureLabel(this, QStringLiteral("imgVELOR"), shell::StartPagePictures::logo()),
                     QRectF(windowWidth - logoWidth, 0, logoWidth, 1890));

    cmdSCHLIESSEN_ = new QPushButton(QStringLiteral("Schließen"), this);
    cmdSCHLIESSEN_->setObjectName(QStringLiteral("cmdSCHLIESSEN"));
    cmdSCHLIESSEN_->setFont(platform::arialFont(11.25));
    cmdSCHLIESSEN_->setDefault(true);
    setTwipsGeometry(*cmdSCHLIESSEN_, QRectF(6330, 6420, 1600, 400));
    connect(cmdSCHLIESSEN_, &QPushButton::clicked, this, &QDialog::accept);
}

void frmINFO::Form_Load()
{
    platform::ErrorTrap trap(platform::vbErrorPrefix, product::programTitle, platform::Buttons::OKOnly,
                             platform::Icon::Exclamation);
    // The texts are filled as one trapped step: an exception part-way skips the later labels and
    // the final sizing in that pass.
    trap.run([this] { fillTexts(); });
}

void frmINFO::fillTexts()
{
    const clsADRESSE address;
    // Any language but 1 gets the German title here, whereas clsADRESSE has German texts for 3
    // alone.
    const bool english = platform::project().SPRACHE() == 1;
    lblADRESSE_[0]->setText(address.FIRMA1());
    lblADRESSE_[1]->setText(address.FIRMA2());
    lblADRESSE_[2]->setText(shell::AddressLines::postal(address));
    lblADRESSE_[5]->setText(QStringLiteral("Fax: ") + address.FAX());
    lblADRESSE_[6]->setText(shell::AddressLines::email(address));
    lblADRESSE_[7]->setText(shell::AddressLines::web(address));

    setWindowTitle((english ? QStringLiteral("Info of ") : QStringLiteral("Info zu ")) + product::programTitle);
    lblADRESSE_[3]->setText(shell::AddressLines::chair(address));
    lblADRESSE_[4]->setText(shell::AddressLines::phone(address));
    lblINFO_[0]->setText(QStringLiteral("Terravio"));
    // The German caption comes from the constructor, so only English needs a change; a later load
    // in German would not bring it back.
    if (english)
        cmdSCHLIESSEN_->setText(QStringLiteral("Done"));

    // Copied from the start page's labels, so both windows show the same wording in whatever
    // language that page was filled.
    lblINFO_[1]->setText(startPage_.lblTITEL().text());
    lblINFO_[2]->setText(startPage_.lblUNTERTITEL().text());
    // The program file has no extension here; the line names the real file.
    lblINFO_[3]->setText(QStringLiteral("(") + product::programTitle + QStringLiteral(")"));
    lblINFO_[4]->setText(startPage_.lblVERSION().text());
    lblINFO_[5]->setText(QStringLiteral("© 2002 Beispiel-Institut für Bodenprüfung. Alle Rechte vorbehalten."));
    lblINFO_[6]->setText(QStringLiteral("Entwickelt vom Sondrumex-Team."));

    // This has to follow the last setText, because adjustSize measures the current text; a label
    // changed afterwards would keep its old size and could cut the text.
    for (int i : {0, 1, 2, 3})
        lblADRESSE_[i]->adjustSize();
    for (QLabel* l : lblINFO_)
        l->adjustSize();
}

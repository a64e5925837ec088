#include "pages/frmKONTEXT.h"

#include "pages/ResultPage.h"
#include "platform/ArialFont.h"
#include "platform/BusyCursor.h"
#include "platform/CommandGuard.h"
#include "platform/Conversions.h"
#include "platform/DrawingSurface.h"
#include "platform/ErrorTrap.h"
#include "platform/MainWindowServices.h"
#include "platform/MessageBox.h"
#include "platform/Project.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

QPointer<frmKONTEXT> loaded;

bool english() { return platform::project().SPRACHE() == 1; }

QString caption(const QString& german, const QString& english_) { return english() ? english_ : german; }

QPushButton* button(QWidget* parent, const QString& name, const QRectF& twips)
{
    auto* pressed = new QPushButton(parent);
    pressed->setObjectName(name);
    pressed->setAutoDefault(false);
    platform::setTwipsGeometry(*pressed, twips);
    return pressed;
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QRectF& twips)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setChecked(true);
    platform::setTwipsGeometry(*box, twips);
    return box;
}

Qt::CheckState checkStateOf(const QString& tag)
{
    return platform::toInt16(platform::Value::fromText(tag)) == 0 ? Qt::Unchecked : Qt::Checked;
}

} // namespace

frmKONTEXT& frmKONTEXT::instance()
{
    if (!loaded)
        loaded = new frmKONTEXT;
    return *loaded;
}

bool frmKONTEXT::isLoaded() { return !loaded.isNull(); }

void frmKONTEXT::unload()
{
    if (loaded)
        loaded->close();
}

frmKONTEXT::frmKONTEXT() : SelfClosingDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmKONTEXT"));
    setModal(false);
    buildControls();
    Form_Load();
}

void frmKONTEXT::buildControls()
{
    platform::setFixedTwipsSize(*this, 3885, 3780);
    // The sizes are the program's twips: they hold the captions in the program's own font.
    setFont(platform::arialFont(8.25));
    fraSKALEN_ = new QGroupBox(this);
    QFont bold = fraSKALEN_->font();
    bold.setBold(true);
    fraSKALEN_->setFont(bold);
    platform::setTwipsGeometry(*fraSKALEN_, {120, 75, 3675, 2955});
    const QFont plain = font();
    cmdFARBEN_[0] = button(fraSKALEN_, QStringLiteral("cmdFARBEN0"), {360, 480, 2295, 375});
    cmdFARBEN_[1] = button(fraSKALEN_, QStringLiteral("cmdFARBEN1"), {360, 1080, 2295, 375});
    chkBOKF_ = checkBox(fraSKALEN_, QStringLiteral("chkBOKF"), {240, 1680, 2415, 375});
    chkBOKFS_ = checkBox(fraSKALEN_, QStringLiteral("chkBOKFS"), {240, 2280, 3135, 375});
    for (QWidget* control : {static_cast<QWidget*>(cmdFARBEN_[0]), static_cast<QWidget*>(cmdFARBEN_[1]),
                             static_cast<QWidget*>(chkBOKF_), static_cast<QWidget*>(chkBOKFS_)})
        control->setFont(plain);

    auto* fraSCHALTFLAECHEN = new QGroupBox(this);
    platform::setTwipsGeometry(*fraSCHALTFLAECHEN, {120, 3150, 3645, 495});
    cmdOK_ = button(fraSCHALTFLAECHEN, QStringLiteral("cmdOK"), {90, 30, 1600, 400});
    cmdABBRECHEN_ = button(fraSCHALTFLAECHEN, QStringLiteral("cmdABBRECHEN"), {1920, 30, 1600, 400});

    // A colour chosen while OK redraws the page would be lost when OK closes the dialog.
    for (int index : {0, 1})
        connect(cmdFARBEN_[index], &QPushButton::clicked, this,
                [this, index] { platform::runUserEvent([this, index] { cmdFARBEN_Click(index); }); });
    connect(chkBOKF_, &QCheckBox::stateChanged, this, [this] { chkBOKF_Click(); });
    // OK redraws the page: never inside a build or print of it that lets events run.
    connect(cmdOK_, &QPushButton::clicked, this, [this] {
        platform::runUserEvent(
            [this] { platform::ErrorTrap(platform::vbErrorPrefix, windowTitle()).run([this] { cmdOK_Click(); }); });
    });
    connect(cmdABBRECHEN_, &QPushButton::clicked, this, [this] { cmdABBRECHEN_Click(); });
}

void frmKONTEXT::Form_Load()
{
    // The check-box captions of the English texts end in a blank, as the program has them.
    setWindowTitle(caption(QStringLiteral("Kontextmenü Seite"), QStringLiteral("context menue of page")));
    fraSKALEN_->setTitle(caption(QStringLiteral("Seitenlayout"), QStringLiteral("page layout")));
    cmdFARBEN_[0]->setText(colourTitle(0));
    cmdFARBEN_[1]->setText(colourTitle(1));
    chkBOKF_->setText(
        caption(QStringLiteral("Kopf / Fußzeile darstellen"), QStringLiteral("draw head and foot line ")));
    chkBOKFS_->setText(
        caption(QStringLiteral("Seitennummerierung darstellen"), QStringLiteral("draw page numbering ")));
    cmdOK_->setText(QStringLiteral("OK"));
    cmdABBRECHEN_->setText(caption(QStringLiteral("Abbrechen"), QStringLiteral("Cancel")));
}

QString frmKONTEXT::colourTitle(int index) const
{
    return index == 0 ? caption(QStringLiteral("Seitenfarbe"), QStringLiteral("color of page"))
                      : caption(QStringLiteral("Pictureboxfarben"), QStringLiteral("color of pictureboxes"));
}

void frmKONTEXT::preset(bool headAndFoot, bool numbering, int32_t pageColour, int32_t pictureColour)
{
    tagBOKF_ = headAndFoot ? QStringLiteral("1") : QStringLiteral("0");
    tagBOKFS_ = numbering ? QStringLiteral("1") : QStringLiteral("0");
    colours_ = {pageColour, pictureColour};
}

void frmKONTEXT::showModeless()
{
    show();
    raise();
    activateWindow();
    // A dialog that is already active is not activated again, yet it takes the new preset.
    if (isActiveWindow())
        Form_Activate();
}

bool frmKONTEXT::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void frmKONTEXT::Form_Activate()
{
    // Unconfirmed changes give way to the page's preset whenever the user comes back.
    chkBOKF_->setCheckState(checkStateOf(tagBOKF_));
    chkBOKFS_->setCheckState(checkStateOf(tagBOKFS_));
}

void frmKONTEXT::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Resize();
}

void frmKONTEXT::Form_Resize()
{
    if (isMinimized() || !screen())
        return;
    const QRect desk = screen()->geometry();
    constexpr double twipsPerMm = platform::DrawingSurface::kTwipsPerMillimetre;
    move(desk.left() + platform::twipsToPixels(20 * twipsPerMm, *this),
         desk.top() + platform::twipsToPixels(35 * twipsPerMm, *this));
}

void frmKONTEXT::chkBOKF_Click()
{
    switch (chkBOKF_->checkState()) {
    case Qt::Unchecked:
        chkBOKFS_->setEnabled(false);
        chkBOKFS_->setCheckState(Qt::Unchecked);
        break;
    case Qt::Checked:
        chkBOKFS_->setEnabled(true);
        chkBOKFS_->setCheckState(Qt::Checked);
        break;
    case Qt::PartiallyChecked:
        break;
    }
}

void frmKONTEXT::cmdFARBEN_Click(int index)
{
    // Leaving the chooser without a choice keeps the colour it was opened with.
    if (const std::optional<int32_t> chosen = platform::dialogs().colour({colourTitle(index), colours_.at(index)}))
        colours_.at(index) = *chosen;
}

void frmKONTEXT::cmdOK_Click()
{
    // The redraw lets events run: nothing after it may reach a dialog that went meanwhile.
    const QPointer<frmKONTEXT> self(this);
    {
        platform::BusyCursor hourglass;
        const bool HBOKF = chkBOKF_->checkState() == Qt::Checked;
        const bool HBOKFS = chkBOKFS_->checkState() == Qt::Checked;
        // Only a result page takes page settings; the start page and the input form have none.
        if (pages::ResultPage* page = pages::asResultPage(platform::mainWindow().ActiveForm()))
            page->KONTEXT(HBOKF, HBOKFS, colours_[0], colours_[1]);
    }
    if (self)
        cmdABBRECHEN_Click();
}

void frmKONTEXT::cmdABBRECHEN_Click() { close(); }

void frmKONTEXT::done(int result)
{
    SelfClosingDialog::done(result);
    // Closed by a button, Esc or the window box, it is unloaded, though its deletion is still
    // pending: the next opening starts afresh.
    if (isHidden() && loaded == this)
        loaded = nullptr;
}

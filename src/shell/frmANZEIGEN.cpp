#include "shell/frmANZEIGEN.h"

#include "platform/ArialFont.h"
#include "platform/CommandGuard.h"
#include "platform/Project.h"
#include "platform/Twips.h"
#include "shell/PageList.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

using namespace platform;

namespace {

constexpr double clientWidth = 3300;
constexpr double clientHeight = 1875;

// The number in the box as a page of `pageCount`: what does not read as a number is page 1,
// and a number beyond the pages is the nearest one there is.
int pageNumberOf(const QString& text, int pageCount)
{
    bool isNumber = false;
    const int typed = text.toInt(&isNumber);
    return std::max(std::min(isNumber ? typed : 1, pageCount), 1);
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRectF& place)
{
    auto* created = new QLabel(text, parent);
    created->setObjectName(name);
    setTwipsGeometry(*created, place);
    return created;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRectF& place)
{
    auto* created = new QPushButton(text, parent);
    created->setObjectName(name);
    created->setAutoDefault(false);
    setTwipsGeometry(*created, place);
    return created;
}

} // namespace

frmANZEIGEN::frmANZEIGEN(QWidget* owner, const QMdiArea& pages) : SelfClosingDialog(owner), area_(pages)
{
    setObjectName(QStringLiteral("frmANZEIGEN"));
    setWindowTitle(QStringLiteral("Anzeigen"));
    setModal(false);
    setFont(arialFont(11.25));
    setFixedTwipsSize(*this, clientWidth, clientHeight);

    // The two captions are wider than the form's first design (1905 and 1020 twips), which cut
    // "Vorhandene Seiten:" and "Show Page Nr.: " in this Arial; the room right of them holds them.
    lblSEITEN_[0] =
        label(this, QStringLiteral("lblSEITEN"), QStringLiteral("Vorhandene Seiten:"), QRectF(240, 300, 2010, 255));
    lblSEITEN_[1] = label(this, QStringLiteral("lblSEITEN"), QString(), QRectF(2820, 300, 270, 255));
    lblSEITEN_[1]->setFont(arialFont(11.25, true));
    lblSEITE_ = label(this, QStringLiteral("lblSEITE"), QStringLiteral("Anzeigen: "), QRectF(240, 660, 1650, 255));

    txtSEITE_ = new QLineEdit(this);
    txtSEITE_->setObjectName(QStringLiteral("txtSEITE"));
    txtSEITE_->setMaxLength(1);
    txtSEITE_->setAlignment(Qt::AlignRight);
    setTwipsGeometry(*txtSEITE_, QRectF(2670, 600, 405, 375));
    txtSEITE_->installEventFilter(this);

    auto* line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    setTwipsGeometry(*line1, QRectF(240, 1200, 2820, 15));

    cmdOK_ = button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRectF(210, 1320, 1400, 400));
    cmdOK_->setDefault(true);
    cmdABBRECHEN_ =
        button(this, QStringLiteral("cmdABBRECHEN"), QStringLiteral("Abbrechen"), QRectF(1710, 1320, 1400, 400));

    // Changing the page shown in the middle of a print or build would change what it works on.
    connect(cmdOK_, &QPushButton::clicked, this, [this] { platform::runUserEvent([this] { cmdOK_Click(); }); });
    connect(cmdABBRECHEN_, &QPushButton::clicked, this, &frmANZEIGEN::cmdABBRECHEN_Click);
}

void frmANZEIGEN::Form_Load()
{
    if (project().SPRACHE() == 1) {
        setWindowTitle(QStringLiteral("Show"));
        lblSEITEN_[0]->setText(QStringLiteral("Available Pages:"));
        lblSEITE_->setText(QStringLiteral("Show Page Nr.: "));
        cmdABBRECHEN_->setText(QStringLiteral("Cancel"));
    }
    const std::vector<QWidget*> loaded = shell::loadedResultPages(area_);
    pages_.assign(loaded.begin(), loaded.end());
    const QMdiSubWindow* active = area_.currentSubWindow();
    const int number = shell::pageNumber(loaded, active ? active->widget() : nullptr);
    txtSEITE_->setText(number > 0 ? QString::number(number) : QString());
    lblSEITEN_[1]->setText(QString::number(loaded.size()));
}

void frmANZEIGEN::showInFront()
{
    show();
    raise();
    activateWindow();
    Form_Activate();
}

bool frmANZEIGEN::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

// Near the screen's lower right corner, half its width free to its right and its height below.
void frmANZEIGEN::Form_Activate()
{
    const QRect screenArea = screen()->geometry();
    const QRect outer = frameGeometry();
    move(screenArea.left() + screenArea.width() - outer.width() * 3 / 2,
         screenArea.top() + screenArea.height() - outer.height() * 2);
    txtSEITE_->setFocus();
    txtSEITE_->setSelection(0, 1);
}

bool frmANZEIGEN::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSEITE_ && event->type() == QEvent::FocusOut)
        normalisePageNumber();
    return QDialog::eventFilter(watched, event);
}

void frmANZEIGEN::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdABBRECHEN_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmANZEIGEN::normalisePageNumber()
{
    txtSEITE_->setText(QString::number(pageNumberOf(txtSEITE_->text(), static_cast<int>(pages_.size()))));
}

void frmANZEIGEN::cmdOK_Click()
{
    normalisePageNumber();
    const std::size_t chosen = static_cast<std::size_t>(txtSEITE_->text().toInt() - 1);
    // The others go first, so that hiding one cannot take the activation from the chosen page.
    QMdiSubWindow* shown = nullptr;
    for (std::size_t k = 0; k < pages_.size(); ++k) {
        if (!pages_[k])
            continue;
        auto* frame = qobject_cast<QMdiSubWindow*>(pages_[k]->parentWidget());
        if (k == chosen)
            shown = frame;
        else
            frame->hide();
    }
    if (shown) {
        shown->showMaximized();
        shown->mdiArea()->setActiveSubWindow(shown);
    }
    unload();
}

void frmANZEIGEN::cmdABBRECHEN_Click() { unload(); }

void frmANZEIGEN::unload() { close(); }

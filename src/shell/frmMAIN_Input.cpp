// The input situation: the input form from New or Open until its input is stored (panel 8) or
// discarded (panel 9).
#include "shell/frmMAIN.h"

#include "exchange/RecordCopy.h"
#include "exchange/RecordTables.h"
#include "loadtest/mdiEINGABE.h"
#include "platform/BusyCursor.h"
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/ErrorTrap.h"
#include "platform/ExistingObject.h"
#include "platform/Recordset.h"
#include "platform/Value.h"
#include "shell/PageList.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace platform;

namespace {

constexpr int storePanel = 8;
constexpr int discardPanel = 9;

} // namespace

mdiEINGABE* frmMAIN::inputForm() const { return inputForm_; }

mdiEINGABE& frmMAIN::loadedInputForm() const { return existing(inputForm_.data()); }

// The first show loads the form; a form that fails to load is not left half built.
void frmMAIN::showInputForm()
{
    if (!inputForm_) {
        auto* form = new mdiEINGABE;
        QMdiSubWindow* window = addChildWindow(form);
        try {
            form->Form_Load();
        } catch (...) {
            shell::closeWindow(*mdiArea_, window);
            throw;
        }
        inputForm_ = form;
    }
    inputForm_->parentWidget()->showMaximized();
    mdiArea_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(inputForm_->parentWidget()));
}

// Ctrl+S reaches here from inside the form's own key handler: the form goes once that returns.
void frmMAIN::unloadInputForm()
{
    if (!inputForm_)
        return;
    QWidget* window = inputForm_->parentWidget();
    inputForm_ = nullptr;
    shell::closeWindow(*mdiArea_, window);
}

bool frmMAIN::inputFormClosedByItsWindow(const QObject* window)
{
    // A close that a running command makes itself (the exit) is that command's: it goes through.
    if (!inputForm_ || window != inputForm_->parentWidget() || commands_.isRunning())
        return false;
    // The input situation ends only by storing or discarding; a form gone without either would
    // leave the panels offering to store what is no longer there.
    stbMAIN_PanelClick(discardPanel);
    return true;
}

void frmMAIN::enterInputSituation(ErrorTrap& trap)
{
    // OK in the box of a form that failed to load goes on without the form: panels 8 and 9 would
    // then offer to store what is not there, and the menus would stay off until the exit.
    if (!inputForm_)
        return;
    trap.step([this] { setInputPanelsVisible(true); });
    trap.step([this] { setRecordMenusEnabled(false); });
}

void frmMAIN::setInputPanelsVisible(bool visible)
{
    stbMAIN_->panel(storePanel).setVisible(visible);
    stbMAIN_->panel(discardPanel).setVisible(visible);
}

void frmMAIN::storeInput(ErrorTrap& trap, const QString& title)
{
    mdiEINGABE& form = loadedInputForm();
    // Input that cannot be stored is refused before any question: a blank identifier would find
    // a stored record without one and offer to overwrite it, and a Yes to the question would
    // store nothing after all.
    if (!form.readyToStore())
        return;
    const QString identifier = form.txtKEN().text();
    std::optional<int32_t> existing;
    trap.step([&] { existing = exchange::recordNamed(project_.cnnX(), identifier); });
    int32_t id = 0;
    if (existing) {
        Answer answer = Answer::No;
        trap.step([&] {
            answer = msgBox(text(QStringLiteral("Soll der vorhandene Datensatz ") + identifier
                                     + QStringLiteral(" überschrieben werden?"),
                                 QStringLiteral("Do you want to overwrite the file") + identifier + u'?'),
                            Buttons::YesNo, Icon::Question, title);
        });
        if (answer != Answer::Yes)
            return;
        // The input form overwrites the row in place: should storing fail, the record keeps its
        // stored row instead of losing it.
        id = *existing;
    } else {
        trap.step([&] { id = exchange::nextRecordId(project_.cnnX(), exchange::projectRecordTables); });
    }
    const BusyCursor busy;
    bool stored = false;
    trap.step([&] { stored = form.OK(id); });
    if (!stored)
        return;
    trap.step([&] {
        project_.cnnX().Execute(QStringLiteral("UPDATE [E1] SET [AKT]=false WHERE [AKT]=true AND [ID]<>?"),
                                {platform::Value::fromInt32(id)});
    });
    trap.step([this] { DATENSATZANZEIGE(); });
    trap.step([this] { project_.setChanged(true); });
    trap.step([this] { unloadInputForm(); });
    trap.step([this] { setInputPanelsVisible(false); });
    trap.step([this] { setRecordMenusEnabled(true); });
}

void frmMAIN::discardInput(ErrorTrap& trap)
{
    const BusyCursor busy;
    trap.step([this] { unloadInputForm(); });
    trap.step([this] { setInputPanelsVisible(false); });
    trap.step([this] { setRecordMenusEnabled(true); });
}

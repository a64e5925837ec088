#include "shell/frmAUSWAHL.h"

#include "platform/ArialFont.h"
#include "platform/BusyCursor.h"
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/ErrorTrap.h"
#include "platform/MainWindowServices.h"
#include "platform/Project.h"
#include "platform/Recordset.h"
#include "platform/Transaction.h"
#include "platform/Twips.h"
#include "platform/Value.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSet>
#include <algorithm>
#include <optional>
#include <utility>

using namespace platform;

namespace {

constexpr double clientWidth = 2565;
constexpr double clientHeight = 4560;

const QString modeOpen = QStringLiteral("O");
const QString modeSelect = QStringLiteral("A");
const QString modeDelete = QStringLiteral("L");

// The records the dialog lists, in the order it lists them: a record with id 0 or without an
// identifier is never chosen.
const QString listedRecordsSql =
    QStringLiteral("SELECT [ID],[KEN],[KOM],[AKT] FROM [E1] WHERE [KEN]<>'' AND [ID]>0 ORDER BY [KEN]");

bool isTrue(const Value& value) { return !value.isNull() && toBool(value); }

} // namespace

frmAUSWAHL::frmAUSWAHL(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAUSWAHL"));
    setWindowTitle(QStringLiteral("Auswahl"));
    setModal(true);
    setFont(platform::arialFont(11.25));
    setFixedTwipsSize(*this, clientWidth, clientHeight);

    lstKEN_ = new QListWidget(this);
    lstKEN_->setObjectName(QStringLiteral("lstKEN"));
    lstKEN_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstKEN_->setSortingEnabled(false);
    setTwipsGeometry(*lstKEN_, QRectF(240, 330, 2070, 2865));

    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    setTwipsGeometry(*cmdOK_, QRectF(570, 3390, 1440, 400));

    cmdABBRECHEN_ = new QPushButton(QStringLiteral("Abbrechen"), this);
    cmdABBRECHEN_->setObjectName(QStringLiteral("cmdABBRECHEN"));
    cmdABBRECHEN_->setAutoDefault(false);
    setTwipsGeometry(*cmdABBRECHEN_, QRectF(570, 3870, 1440, 400));

    // The list box of old had no key that selects every entry at once.
    lstKEN_->installEventFilter(this);
    connect(lstKEN_, &QListWidget::itemSelectionChanged, this, &frmAUSWAHL::lstKEN_Click);
    connect(cmdOK_, &QPushButton::clicked, this, &frmAUSWAHL::cmdOK_Click);
    connect(cmdABBRECHEN_, &QPushButton::clicked, this, &frmAUSWAHL::cmdABBRECHEN_Click);
}

ErrorTrap frmAUSWAHL::errorTrap() const { return ErrorTrap(vbErrorPrefix, windowTitle()); }

// Read at each use: the channel holds the mode for as long as the dialog is open.
QString frmAUSWAHL::mode() const { return mainWindow().Tag(); }

void frmAUSWAHL::Form_Load()
{
    loading_ = true;
    setCaptions();
    ErrorTrap trap = errorTrap();
    const BusyCursor busy;
    trap.guard([&] {
        std::vector<ListedRecord> records;
        trap.step([&] { records = listedRecords(); });
        for (const ListedRecord& record : records)
            trap.step([&] { addEntry(record); });
        trap.step([&] { place(); });
        // Only a load that reaches its end ends the rules of loading; Cancel leaves them.
        loading_ = false;
    });
}

void frmAUSWAHL::setCaptions()
{
    const bool english = project().SPRACHE() == 1;
    const QString current = mode();
    if (current == modeOpen)
        setWindowTitle(english ? QStringLiteral("File/Open") : QStringLiteral("Datei/Öffnen"));
    else if (current == modeSelect)
        setWindowTitle(english ? QStringLiteral("File/Select") : QStringLiteral("Datei/Auswahl"));
    else if (current == modeDelete)
        setWindowTitle(english ? QStringLiteral("File/Delete") : QStringLiteral("Datei/Löschen"));
    if (english)
        cmdABBRECHEN_->setText(QStringLiteral("Cancel"));
}

std::vector<frmAUSWAHL::ListedRecord> frmAUSWAHL::listedRecords() const
{
    std::vector<ListedRecord> records;
    Recordset rows(listedRecordsSql, project().cnnX());
    for (; !rows.eof(); rows.MoveNext()) {
        records.push_back({toInt32(rows.Fields(QStringLiteral("ID")).value()),
                           toText(rows.Fields(QStringLiteral("KEN")).value()),
                           textOrNothing(rows.Fields(QStringLiteral("KOM")).value()),
                           isTrue(rows.Fields(QStringLiteral("AKT")).value())});
    }
    rows.Close();
    return records;
}

void frmAUSWAHL::addEntry(const ListedRecord& record)
{
    auto* entry = new QListWidgetItem(record.identifier, lstKEN_);
    entry->setData(roleRecordId, record.id);
    entry->setData(roleComment, record.comment);
    if (!record.active)
        return;
    // The dialog's own selection moves the focus to the entry without touching the others, and
    // the selection rules see it at once.
    lstKEN_->setCurrentItem(entry, QItemSelectionModel::NoUpdate);
    entry->setSelected(true);
}

// In screen coordinates, from the main window's client size.
void frmAUSWAHL::place()
{
    const QSizeF client = mainWindow().clientAreaTwips();
    const int left = twipsToPixels(client.width() / 5, *this);
    const int top = twipsToPixels((client.height() - clientHeight) / 3, *this);
    // A main window lower than the dialog would push its caption off the screen.
    move(left, std::max(0, top));
}

int frmAUSWAHL::selectedCount() const { return static_cast<int>(lstKEN_->selectedItems().size()); }

void frmAUSWAHL::lstKEN_Click()
{
    // The handler owns the pointer it finds: however it ends, Cancel after a failure included, it
    // leaves the pointer of the procedure around it, or the default one.
    const MousePointerScope pointer(mousePointer());
    const QSet<const QListWidgetItem*> before = std::exchange(selection_, selectedEntries());
    ErrorTrap trap = errorTrap();
    trap.guard([&] {
        if (loading_) {
            trap.step([&] { clearPreselectionOfOpen(); });
            return;
        }
        trap.step([&] { applyModeRule(before); });
        trap.step([&] {
            const QListWidgetItem* focus = lstKEN_->currentItem();
            lstKEN_->setToolTip(focus ? focus->data(roleComment).toString() : QString());
        });
    });
}

QSet<const QListWidgetItem*> frmAUSWAHL::selectedEntries() const
{
    QSet<const QListWidgetItem*> selected;
    for (const QListWidgetItem* entry : lstKEN_->selectedItems())
        selected.insert(entry);
    return selected;
}

// Open takes one record: two or more preselected records leave none selected, and the loading
// rules end with the first of them.
void frmAUSWAHL::clearPreselectionOfOpen()
{
    if (selectedCount() <= 1 || mode() != modeOpen)
        return;
    for (int k = 0; k < lstKEN_->count(); ++k) {
        QListWidgetItem* entry = lstKEN_->item(k);
        if (!entry->isSelected())
            continue;
        loading_ = false;
        entry->setSelected(false);
    }
}

void frmAUSWAHL::applyModeRule(const QSet<const QListWidgetItem*>& before)
{
    QListWidgetItem* focus = lstKEN_->currentItem();
    if (!focus)
        return;
    if (mode() == modeOpen && selectedCount() > 1)
        focus->setSelected(false);
    else if (mode() == modeSelect)
        for (QListWidgetItem* entry : entriesToCheck(before, *focus))
            if (selectedCount() >= 2)
                refuseUnevaluated(*entry);
}

// Every entry the change selected, however many at once (a range by Shift, by mouse or by key),
// in list order; and the entry with the focus when the user's change deselected it. An entry
// the check itself deselects is not checked again.
std::vector<QListWidgetItem*> frmAUSWAHL::entriesToCheck(const QSet<const QListWidgetItem*>& before,
                                                         QListWidgetItem& focus) const
{
    std::vector<QListWidgetItem*> entries;
    for (int k = 0; k < lstKEN_->count(); ++k)
        if (QListWidgetItem* entry = lstKEN_->item(k); entry->isSelected() && !before.contains(entry))
            entries.push_back(entry);
    if (!refusing_ && !focus.isSelected() && before.contains(&focus))
        entries.push_back(&focus);
    return entries;
}

// A record joins a multiple evaluation only with valid results of its own.
void frmAUSWAHL::refuseUnevaluated(QListWidgetItem& entry)
{
    Recordset results(QStringLiteral("SELECT [BONEU] FROM [A1] WHERE [ID]=?"), project().cnnX(),
                      {Value::fromInt32(entry.data(roleRecordId).toInt())});
    const bool missing = results.eof();
    const bool outdated = !missing && isTrue(results.Fields(QStringLiteral("BONEU")).value());
    results.Close();
    if (!missing && !outdated)
        return;
    const QString identifier = entry.text();
    msgBox(project().SPRACHE() == 1
               ? QStringLiteral("File ") + identifier + QStringLiteral(" has to be calculated first!")
               : QStringLiteral("Datensatz ") + identifier + QStringLiteral(" muß zuerst einzeln ausgewertet werden!"),
           Buttons::OKOnly, Icon::Exclamation, windowTitle());
    if (!missing)
        return;
    const QScopedValueRollback refusing(refusing_, true);
    entry.setSelected(false);
}

void frmAUSWAHL::cmdOK_Click()
{
    ErrorTrap trap = errorTrap();
    const BusyCursor busy;
    trap.guard([&] {
        if (!writeSelection(trap))
            return;
        mainWindow().setTag(QStringLiteral("OK"));
        accept();
    });
}

// Every listed record is written by its id, the selected ones active, the others not; records
// the list does not show keep their flag. One transaction for speed: it commits what was
// written also when the user leaves at an error, as row-by-row writing would have kept it.
// False when the user left at an error.
bool frmAUSWAHL::writeSelection(ErrorTrap& trap)
{
    Connection& cnnX = project().cnnX();
    std::optional<Transaction> writing;
    trap.step([&] { writing.emplace(cnnX); });
    const bool written = trap.guard([&] {
        for (int k = 0; k < lstKEN_->count(); ++k) {
            const QListWidgetItem* entry = lstKEN_->item(k);
            trap.step([&] {
                cnnX.Execute(
                    QStringLiteral("UPDATE [E1] SET [AKT]=? WHERE [ID]=?"),
                    {Value::fromBool(entry->isSelected()), Value::fromInt32(entry->data(roleRecordId).toInt())});
            });
        }
    });
    if (writing)
        trap.step([&] { writing->commit(); });
    return written;
}

void frmAUSWAHL::cmdABBRECHEN_Click()
{
    mainWindow().setTag(QStringLiteral("Abbrechen"));
    reject();
}

bool frmAUSWAHL::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lstKEN_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::SelectAll))
        return true;
    return QDialog::eventFilter(watched, event);
}

void frmAUSWAHL::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdABBRECHEN_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

/*
 * Runs the dialog that copies test records between the current project and a second one. Choosing
 * a drive moves the folder list, whose Change signal opens the database found in the new folder
 * and lists its records. The two arrow buttons feed the selected items of one list to KOPIEREN,
 * which copies record by record, and then refill the receiving list. The list items carry the
 * record ids, and external_ is the one connection that browsing, copying and closing share.
 * Handlers go through platform::runUserEvent so that they don't start inside a running copy.
 */
#include "exchange/frmEXPIMP.h"

#include "exchange/FolderList.h"
#include "exchange/FolderPaths.h"
#include "exchange/ListText.h"
#include "exchange/RecordCopy.h"
#include "exchange/RecordTables.h"
#include "platform/ArialFont.h"
#include "platform/BusyCursor.h"
#include "platform/CommandGuard.h"
#include "platform/Conversions.h"
#include "platform/DrawingSurface.h"
#include "platform/ErrorTrap.h"
#include "platform/MainWindowServices.h"
#include "platform/MessageBox.h"
#include "platform/ProductNames.h"
#include "platform/Project.h"
#include "platform/Recordset.h"
#include "platform/Transaction.h"
#include "platform/Twips.h"
#include "platform/files/FileSystem.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

using platform::Connection;
using platform::setTwipsGeometry;

namespace {

const QString dialogTitle = QStringLiteral("Export/Import");
const QString emptyListText = QStringLiteral("<leer>");

// The copy's error box: OK goes on with the next record, Cancel ends the copying.
platform::ErrorTrap copyTrap() { return platform::ErrorTrap(platform::vbErrorPrefix, dialogTitle); }

// Whether the copying goes on with the next selected record.
enum class Next { Record, Stop };

QPushButton* arrowButton(QWidget* parent, const QString& name, const QString& wingdingsLetter, const QString& tip)
{
    auto* button =
        new QPushButton(platform::DrawingSurface::shownText(wingdingsLetter, QStringLiteral("Wingdings 3")), parent);
    button->setObjectName(name);
    button->setFont(platform::arialFont(14.25));
    button->setToolTip(tip);
    // An auto-default button would take over Enter while it has the focus and start a copy; this
    // way Enter stays with the dialog's default button.
    button->setAutoDefault(false);
    return button;
}

QListWidget* recordList(QWidget* parent, const QString& name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFont(platform::arialFont(9));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    box->setFont(platform::arialFont(11.25, true));
    return box;
}

// The existing identifier's question: true when the copying goes on with the next record.
bool skipExistingRecord(const QString& KEN)
{
    return platform::msgBox(QStringLiteral("Datensatz ") + KEN + QStringLiteral(" ist bereits vorhanden!"),
                            platform::Buttons::OKCancel, platform::Icon::Exclamation, product::programTitle)
        != platform::Answer::Cancel;
}

// One record in one transaction on the target, under an id above every id of its tables there,
// so it arrives whole or not at all and never merges with rows left behind by another record.
Next copyRecord(Connection& source, int32_t oldId, Connection& target, exchange::RecordCopier& copier)
{
    // Declared outside the block because the question below needs it after the busy cursor is
    // gone.
    QString KEN;
    {
        const platform::BusyCursor busy;
        KEN = exchange::identifierOf(source, oldId);
        // The target is asked anew for each record, so two selected records with the same
        // identifier raise the question at the second one, the first being stored by then.
        if (!exchange::recordNamed(target, KEN)) {
            platform::Transaction record(target);
            // The id is worked out inside the transaction and again for each record: with 12 as
            // the largest id the first copy gets 13 and the next 14.
            copier.copy(oldId, exchange::nextRecordId(target, exchange::projectRecordTables));
            record.commit();
            return Next::Record;
        }
    }
    return skipExistingRecord(KEN) ? Next::Record : Next::Stop;
}

} // namespace

frmEXPIMP::frmEXPIMP(QWidget* owner)
    : ExchangeDialog(owner, QStringLiteral("frmEXPIMP"), dialogTitle, QSizeF(8535, 5205))
{
    buildControls();
}

frmEXPIMP::~frmEXPIMP() = default;

void frmEXPIMP::buildControls()
{
    fraEXP_ = frame(this, QStringLiteral("fraEXP"), QStringLiteral("Externes Projekt"));
    setTwipsGeometry(*fraEXP_, QRectF(120, 150, 3540, 4935));
    drvEXP_ = new QComboBox(fraEXP_);
    drvEXP_->setObjectName(QStringLiteral("drvEXP"));
    drvEXP_->setFont(platform::arialFont(8.25));
    drvEXP_->addItems(exchange::mountedDrives());
    // Filling the box selects its first drive. Without this reset, a later choice of that same
    // drive would be no change of index and would send no signal.
    drvEXP_->setCurrentIndex(-1);
    setTwipsGeometry(*drvEXP_, QRectF(270, 480, 3015, 345));
    dirEXP_ = new FolderList(fraEXP_);
    dirEXP_->setObjectName(QStringLiteral("dirEXP"));
    dirEXP_->setFont(platform::arialFont(8.25));
    setTwipsGeometry(*dirEXP_, QRectF(270, 870, 3015, 1620));
    lstEXP_ = recordList(fraEXP_, QStringLiteral("lstEXP"));
    setTwipsGeometry(*lstEXP_, QRectF(270, 2670, 3015, 1860));

    // The caption stays empty until setEnglishOrGermanTexts puts the current project's name into
    // it.
    fraIMP_ = frame(this, QStringLiteral("fraIMP"), QString());
    setTwipsGeometry(*fraIMP_, QRectF(3900, 150, 4500, 4365));
    lstIMP_ = recordList(fraIMP_, QStringLiteral("lstIMP"));
    setTwipsGeometry(*lstIMP_, QRectF(240, 450, 4035, 3660));

    cmdEXP_ = arrowButton(this, QStringLiteral("cmdEXP"), QStringLiteral("t"), QStringLiteral("Export"));
    setTwipsGeometry(*cmdEXP_, QRectF(3960, 4680, 675, 400));
    cmdIMP_ = arrowButton(this, QStringLiteral("cmdIMP"), QStringLiteral("u"), QStringLiteral("Import"));
    setTwipsGeometry(*cmdIMP_, QRectF(4710, 4680, 675, 400));
    cmdSCHLIESSEN_ = new QPushButton(QStringLiteral("Schließen"), this);
    cmdSCHLIESSEN_->setObjectName(QStringLiteral("cmdSCHLIESSEN"));
    cmdSCHLIESSEN_->setDefault(true);
    setTwipsGeometry(*cmdSCHLIESSEN_, QRectF(6810, 4650, 1600, 400));

    // Each reads the other project or copies records: never inside a copy that lets events run.
    // A drive chosen inside a copy is dropped: the box shows again the drive of the folder listed.
    connect(drvEXP_, &QComboBox::currentIndexChanged, this, [this] {
        if (platform::runUserEvent([this] { drvEXP_Change(); }))
            return;
        const QSignalBlocker quiet(drvEXP_);
        drvEXP_->setCurrentText(exchange::driveOf(dirEXP_->Path(), exchange::mountedDrives()));
    });
    connect(dirEXP_, &FolderList::Change, this, [this] { platform::runUserEvent([this] { dirEXP_Change(); }); });
    connect(cmdEXP_, &QPushButton::clicked, this, [this] { platform::runUserEvent([this] { cmdEXP_Click(); }); });
    connect(cmdIMP_, &QPushButton::clicked, this, [this] { platform::runUserEvent([this] { cmdIMP_Click(); }); });
    // Not passed through runUserEvent, because done() itself drops a close that comes during
    // running work.
    connect(cmdSCHLIESSEN_, &QPushButton::clicked, this, &QDialog::accept);
}

void frmEXPIMP::Form_Load()
{
    const platform::BusyCursor busy;
    platform::Project& current = platform::project();
    platform::ErrorTrap trap(platform::vbErrorPrefix, product::programTitle);
    // The order matters: the language is read before the steps that choose texts by it.
    trap.run({
        [&] { sprache_ = current.SPRACHE(); },
        [&] {
            // The other projects lie beside the current one: the list starts in their folder.
            const QString project = current.PROJEKTSPFAD() + u'/' + current.PROJEKT();
            // Choosing the drive can move the folder list to the mount point, so the project's
            // folder is set after it; the other way round the list could end at the mount point.
            drvEXP_->setCurrentText(exchange::driveOf(project, exchange::mountedDrives()));
            dirEXP_->setPath(platform::fs::GetParentFolderName(project));
        },
        [&] { setEnglishOrGermanTexts(); },
        [&] { LISTEFUELLEN(current.cnnX(), *lstIMP_); },
    });
}

// Only the value 1 switches to English. Any other, the initial 3 included, keeps the German texts
// that buildControls set, so that branch just adds the project's name.
void frmEXPIMP::setEnglishOrGermanTexts()
{
    const QString project = platform::project().PROJEKT();
    if (sprache_ == 1) {
        fraIMP_->setTitle(QStringLiteral("Selected Projekt: ") + project);
        fraEXP_->setTitle(externalFrameCaption());
        cmdSCHLIESSEN_->setText(QStringLiteral("Quit"));
    } else {
        fraIMP_->setTitle(QStringLiteral("Aktuelles Projekt: ") + project);
    }
}

QString frmEXPIMP::externalFrameCaption() const
{
    return sprache_ == 1 ? QStringLiteral("External Project") : QStringLiteral("Externes Projekt");
}

void frmEXPIMP::drvEXP_Change() { dirEXP_->setPath(drvEXP_->currentText()); }

// Has three outcomes. Another project's database that fits is opened, listed and named in the
// frame. One that fails is closed again. A folder with no other project's database merely empties
// the list: an earlier connection stays open, the frame goes on naming its project, and an export
// still writes there.
void frmEXPIMP::dirEXP_Change()
{
    lstEXP_->clear();
    const QString folder = dirEXP_->Path();
    platform::ErrorTrap trap = copyTrap();
    // Tells success from the early return in the step below, since neither leaves an error in the
    // trap.
    bool opened = false;
    trap.run([&] {
        const QString file = exchange::fileInFolder(folder, product::databaseFile);
        // The working copy is never the other project, whatever path leads to it.
        if (!platform::fs::FileExists(file) || exchange::sameFile(file, platform::project().XMDBPFAD()))
            return;
        // The earlier project is given up before the new file is tried, so a failure leaves no
        // connection to fall back on.
        external_.Close();
        external_.Open(file);
        // Comes before the listing, so a database with other columns never gets its records
        // offered for copying.
        exchange::requireSameRecordTables(platform::project().cnnX(), external_);
        LISTEFUELLEN(external_, *lstEXP_);
        opened = true;
    });
    if (trap.anyError()) {
        // A file that is no project database like the current one is not kept open: nothing can
        // be copied into or out of it, and the frame no longer names a project.
        external_.Close();
        // The error may have come halfway through the filling, with some records already listed.
        lstEXP_->clear();
        fraEXP_->setTitle(externalFrameCaption());
        return;
    }
    if (!opened)
        return;
    // Stays set until the dialog closes, even if a folder chosen later is refused and its
    // connection closed.
    openFlag_ = true;
    fraEXP_->setTitle((sprache_ == 1 ? QStringLiteral("Project ") : QStringLiteral("Projekt "))
                      + exchange::folderBaseName(folder));
}

// Refills a list from either database. A record shows as its KEN with the KOM in parentheses, "A1
// (Test)" for instance, or "A1 ()" without a KOM. Records with an empty or null KEN are left out,
// because a comparison with null is not true in SQL.
void frmEXPIMP::LISTEFUELLEN(Connection& connection, QListWidget& list)
{
    list.clear();
    platform::Recordset records(QStringLiteral("SELECT [ID],[KEN],[KOM] FROM [E1] WHERE [ID]<>0 AND [KEN]<>'' "
                                               "ORDER BY [KEN]"),
                                connection);
    for (; !records.eof(); records.MoveNext()) {
        const QString text = exchange::listText(records.Fields(1).value()) + QStringLiteral(" (")
            + exchange::listText(records.Fields(2).value()) + u')';
        auto* item = new QListWidgetItem(text, &list);
        // KOPIEREN takes the id from here; the visible text is never parsed.
        item->setData(Qt::UserRole, platform::toInt32(records.Fields(0).value()));
    }
    if (list.count() == 0)
        list.addItem(emptyListText);
}

// Copies the selected records in list order, one transaction each, so those finished before a
// cancel or an error stay in the target. The source list must not be refilled meanwhile, as the
// loop walks its items; the click handlers refill the other list, and only afterwards.
void frmEXPIMP::KOPIEREN(Connection& source, const QListWidget& sourceList, Connection& target)
{
    platform::ErrorTrap trap = copyTrap();
    std::unique_ptr<exchange::RecordCopier> copier;
    // Both tests are needed: after an error passed over with OK the run counts as continued, yet
    // there is no copier.
    if (!trap.run([&] { copier = std::make_unique<exchange::RecordCopier>(source, target); }) || !copier)
        return;
    for (int i = 0; i < sourceList.count(); ++i) {
        const QListWidgetItem& item = *sourceList.item(i);
        const QVariant id = item.data(Qt::UserRole);
        if (!item.isSelected() || !id.isValid())
            continue;
        // Reset for each record, as a failing copyRecord assigns nothing.
        Next next = Next::Record; // also after a failure that the user passed over with OK
        if (!trap.run([&] { next = copyRecord(source, id.toInt(), target, *copier); }) || next == Next::Stop)
            return;
    }
}

void frmEXPIMP::cmdEXP_Click()
{
    if (!external_.isOpen() || lstIMP_->selectedItems().isEmpty())
        return;
    KOPIEREN(platform::project().cnnX(), *lstIMP_, external_);
    // Done after a cancelled copying too, because some records may already have arrived.
    copyTrap().run([this] { LISTEFUELLEN(external_, *lstEXP_); });
}

void frmEXPIMP::cmdIMP_Click()
{
    // A selected placeholder passes this test; KOPIEREN then skips it for want of an id.
    if (!external_.isOpen() || lstEXP_->selectedItems().isEmpty())
        return;
    Connection& current = platform::project().cnnX();
    KOPIEREN(external_, *lstEXP_, current);
    copyTrap().run([&] { LISTEFUELLEN(current, *lstIMP_); });
}

// Called once, from done(). The tag depends on a project having been opened, not on a record
// having been copied; if none was, the main window's tag is left as it is.
void frmEXPIMP::Form_Unload()
{
    if (!openFlag_)
        return;
    external_.Close();
    platform::mainWindow().setTag(QStringLiteral("OK"));
}

/*
 * Runs the dialog that copies a record of the current project into the information system.
 * Form_Load fetches the language and the header data, sets up the data objects and has both lists
 * filled, each item carrying its record id. EXPORTIEREN turns the two selections into a question,
 * and writeRecord then creates a record or overwrites the moduli of the chosen one. The single
 * information_ object serves the tables E0, E1 and E6 in turn, so setETABELLE has to name the
 * right table before a column is read or written.
 */
#include "exchange/frmEXPINF.h"

#include "data/DataObject.h"
#include "data/clsDATEN.h"
#include "exchange/ListText.h"
#include "exchange/RecordTables.h"
#include "platform/ArialFont.h"
#include "platform/BusyCursor.h"
#include "platform/CommandGuard.h"
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/ErrorTrap.h"
#include "platform/MainWindowServices.h"
#include "platform/MessageBox.h"
#include "platform/ProductNames.h"
#include "platform/Project.h"
#include "platform/Transaction.h"
#include "platform/Twips.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using platform::setTwipsGeometry;
using platform::Value;

namespace {

const QString dialogTitle = QStringLiteral("Export Informationssystem");
const QString informationSystem = QStringLiteral("VALREG");
const QString source = QStringLiteral("IG");

QGroupBox* frame(QWidget* parent, const QString& name, const QRectF& twips)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    box->setFont(platform::arialFont(11.25, true));
    setTwipsGeometry(*box, twips);
    return box;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRectF& twips)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(platform::arialFont(8.25));
    setTwipsGeometry(*l, twips);
    return l;
}

// A template because the two lists differ in type: lstINF_ must be a platform::ListBox, whose
// Click signal buildControls connects, while lstPROJ_ is a plain QListWidget. Single selection
// lets EXPORTIEREN take the first selected item as the whole choice.
template <typename List>
List* list(QWidget* parent, const QString& name, const QRectF& twips)
{
    auto* l = new List(parent);
    l->setObjectName(name);
    l->setFont(platform::arialFont(8.25));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    setTwipsGeometry(*l, twips);
    return l;
}

// The current date as text with a two-digit year: 12 March 2003 gives 12.03.03.
QString today()
{
    const QDate d = QDate::currentDate();
    return platform::formatDate(platform::makeDateTime(d.year(), d.month(), d.day()), QStringLiteral("dd.mm.yy"));
}

// Reads back the record id that fillList and writeRecord stored with the item. The visible text
// cannot serve as a key, since lstINF_ may show blank identifiers.
int32_t idOf(const QListWidgetItem& item) { return item.data(Qt::UserRole).toInt(); }

} // namespace

frmEXPINF::frmEXPINF(QWidget* owner)
    : ExchangeDialog(owner, QStringLiteral("frmEXPINF"), dialogTitle, QSizeF(5985, 5670))
{
    buildControls();
}

// Defined here, where clsDATEN is complete: the header only declares it, and the unique_ptr
// members need the full type to delete it.
frmEXPINF::~frmEXPINF() = default;

void frmEXPINF::buildControls()
{
    fraPROJ_ = frame(this, QStringLiteral("fraPROJ"), QRectF(210, 240, 2730, 4695));
    lblAKTP1_ = label(fraPROJ_, QStringLiteral("lblAKTP1"), QStringLiteral("Datensätze"), QRectF(270, 420, 1575, 255));
    lblAKTP2_ = label(fraPROJ_, QStringLiteral("lblAKTP2"), QStringLiteral("des aktuellen Projektes"),
                      QRectF(270, 720, 2295, 255));
    lstPROJ_ = list<QListWidget>(fraPROJ_, QStringLiteral("lstPROJ"), QRectF(270, 1260, 2070, 3120));

    fraINF_ = frame(this, QStringLiteral("fraINF"), QRectF(3060, 240, 2730, 4695));
    lblAKTI1_ = label(fraINF_, QStringLiteral("lblAKTI1"), QStringLiteral("Datensätze"), QRectF(240, 330, 1335, 255));
    lblAKTI2_ = label(fraINF_, QStringLiteral("lblAKTI2"), QStringLiteral("des aktuellen Projektes"),
                      QRectF(240, 600, 2415, 255));
    lblAKTI3_ = label(fraINF_, QStringLiteral("lblAKTI3"), QStringLiteral("im Informationssystem"),
                      QRectF(240, 870, 2295, 255));
    lstINF_ = list<platform::ListBox>(fraINF_, QStringLiteral("lstINF"), QRectF(240, 1290, 2070, 3120));

    cmdUEBERNEHMEN_ = new QPushButton(QStringLiteral("Übernehmen"), this);
    cmdUEBERNEHMEN_->setObjectName(QStringLiteral("cmdUEBERNEHMEN"));
    // Qt would make a focused auto-default button the one that Enter presses. With this off, Enter
    // keeps closing the dialog and does not start an export.
    cmdUEBERNEHMEN_->setAutoDefault(false);
    setTwipsGeometry(*cmdUEBERNEHMEN_, QRectF(2490, 5100, 1575, 375));
    cmdSCHLIESSEN_ = new QPushButton(QStringLiteral("Schließen"), this);
    cmdSCHLIESSEN_->setObjectName(QStringLiteral("cmdSCHLIESSEN"));
    cmdSCHLIESSEN_->setDefault(true);
    setTwipsGeometry(*cmdSCHLIESSEN_, QRectF(4170, 5100, 1600, 400));

    setTabOrder(cmdSCHLIESSEN_, lstPROJ_);
    setTabOrder(lstPROJ_, lstINF_);
    setTabOrder(lstINF_, cmdUEBERNEHMEN_);

    // Each reads or writes the information system: never inside an export that lets events run.
    connect(lstINF_, &platform::ListBox::Click, this, [this] { platform::runUserEvent([this] { lstINF_Click(); }); });
    connect(cmdUEBERNEHMEN_, &QPushButton::clicked, this,
            [this] { platform::runUserEvent([this] { EXPORTIEREN(); }); });
    connect(cmdSCHLIESSEN_, &QPushButton::clicked, this, &QDialog::accept);
}

// Loads in two guarded runs with openInformationSystem between them, as that step reports a
// missing database through its own box and return value. The language must be read before the
// texts are set, and the header fields and data objects must be there before LISTEFUELLEN uses
// them.
void frmEXPINF::Form_Load()
{
    const platform::BusyCursor busy;
    platform::Project& project = platform::project();
    platform::MainWindowServices& window = platform::mainWindow();
    platform::ErrorTrap trap(platform::vbErrorPrefix, product::programTitle);
    const bool opened = trap.run({
        [&] { sprache_ = project.SPRACHE(); },
        [&] { setEnglishOrGermanTexts(); },
        [&] {
            projekt_ = project.PROJEKT();
            bearbeiter_ = project.BEARBEITER();
            datum_ = today();
        },
        [&] { window.setProgressVisible(true); },
        [&] {
            // Two objects, so the project side needs no table switching: KEN and KOM are read
            // through projectE1_, EV1 and EV2 through projectA1_.
            projectE1_ = std::make_unique<clsDATEN>();
            projectA1_ = data::dataObjectOn(QStringLiteral("A1"));
        },
    });
    if (!opened || !openInformationSystem())
        return;
    trap.run({
        [&] {
            rememberedIndex_ = -1;
            LISTEFUELLEN();
        },
        [&] { window.setProgressVisible(false); },
    });
}

void frmEXPINF::setEnglishOrGermanTexts()
{
    // buildControls has already given labels and buttons their German texts, so a language other
    // than 1 needs just the frame titles.
    if (sprache_ != 1) {
        fraPROJ_->setTitle(QStringLiteral("Aktuelles Projekt"));
        fraINF_->setTitle(QStringLiteral("Informations System"));
        return;
    }
    lblAKTP1_->setText(QStringLiteral("Files"));
    lblAKTI1_->setText(QStringLiteral("Files"));
    lblAKTP2_->setText(QStringLiteral("from current project"));
    lblAKTI2_->setText(QStringLiteral("from current project"));
    lblAKTI3_->setText(QStringLiteral("in the information system"));
    cmdSCHLIESSEN_->setText(QStringLiteral("Quit"));
    cmdUEBERNEHMEN_->setText(QStringLiteral("Apply"));
}

// A missing information system leaves the dialog without one: nothing can be exported then,
// and nothing reaches the working copy that the data object would otherwise keep working on.
bool frmEXPINF::openInformationSystem()
{
    // Held locally until BOINF is true, so information_ is either empty or an opened information
    // system. EXPORTIEREN relies on that.
    auto information = std::make_unique<clsDATEN>();
    bool BOINF = false;
    information->setEINFMDB(BOINF, informationSystem);
    if (BOINF) {
        // The information system's rows are the product family's: an export writes its
        // record's row of each table and leaves any other row of that id where it is.
        information->keepFurtherRows();
        information_ = std::move(information);
        return true;
    }
    // Form_Load's busy cursor is still in force here, so the pointer is reset before the box waits
    // for the user.
    platform::setMousePointer(0);
    platform::msgBox(QStringLiteral("Informationssystem VALREG ist nicht installiert!"), platform::Buttons::OKOnly,
                     platform::Icon::Exclamation, product::programTitle);
    return false;
}

// Fills the project list first, then the information list with the records that belong to this
// project. A failed id query skips just its own list, while a failed read inside fillList ends the
// whole method.
void frmEXPINF::LISTEFUELLEN()
{
    std::vector<int32_t> ids;
    // The multiple evaluation's own record (id 0) is no test of the project; a record without an
    // identifier could not be told apart in the information system.
    const bool projectListed = projectE1_->IDKRIT(ids, QStringLiteral("ID"));
    std::erase(ids, 0);
    if (projectListed && !fillList(*projectE1_, ids, *lstPROJ_, BlankIdentifiers::Skip))
        return;
    ids.clear();
    // The project name stands in E0 but the identifier in E1. The ids are therefore looked up in
    // E0, and the object is switched to E1 before fillList reads KEN, even when the lookup found
    // nothing.
    information_->setETABELLE(QStringLiteral("E0"));
    const bool found = information_->IDKRIT(ids, QStringLiteral("PROJ"), projekt_);
    information_->setETABELLE(QStringLiteral("E1"));
    if (found && !fillList(*information_, ids, *lstINF_, BlankIdentifiers::List))
        return;
    platform::mainWindow().setProgressValue(0);
    lstPROJ_->update();
    lstINF_->update();
}

// One item per id with the record's identifier; false when a read failed and the filling ends.
bool frmEXPINF::fillList(clsDATEN& records, const std::vector<int32_t>& ids, QListWidget& target,
                         BlankIdentifiers blanks)
{
    // The progress follows the position in ids, not the number of items listed: four ids give 0,
    // 25, 50 and 75. With no ids the loop does not run, so count is never a zero divisor.
    const double count = static_cast<double>(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        records.setESPIDW(ids[i]);
        Value KEN;
        if (!records.DTVV(QStringLiteral("KEN"), KEN))
            return false;
        // Trimming serves this test alone; a listed identifier keeps its blanks.
        if (blanks == BlankIdentifiers::Skip && exchange::listText(KEN).trimmed().isEmpty())
            continue;
        auto* item = new QListWidgetItem(exchange::listText(KEN), &target);
        item->setData(Qt::UserRole, ids[i]);
        platform::mainWindow().setProgressValue(
            platform::toInt16(Value::fromDouble(static_cast<double>(i) * 100 / count)));
    }
    return true;
}

// Lets a second click on the same row withdraw the choice, which is how the user gets back to
// creating a new record. Clicking row 2 remembers 2; clicking it again clears the selection and
// remembers -1, so a third click chooses row 2 once more.
void frmEXPINF::lstINF_Click()
{
    const int index = lstINF_->currentRow();
    if (index == rememberedIndex_) {
        // No item is chosen, none is current: the keys start again from the top.
        lstINF_->setCurrentRow(-1);
        rememberedIndex_ = -1;
    } else {
        rememberedIndex_ = index;
    }
}

void frmEXPINF::EXPORTIEREN()
{
    const QList<QListWidgetItem*> project = lstPROJ_->selectedItems();
    // Testing information_ here is what allows writeRecord to dereference it unchecked.
    if (!information_ || project.isEmpty()) {
        platform::msgBox(QStringLiteral("Auswahl eines Datensatzes des aktuellen Projektes fehlt !"),
                         platform::Buttons::OKOnly, platform::Icon::None, product::programTitle);
        return;
    }
    const QList<QListWidgetItem*> chosen = lstINF_->selectedItems();
    // The selection in lstINF_ alone decides between a new record and overwriting; there is no
    // separate switch for it.
    const bool newRecord = chosen.isEmpty();
    const QString question = newRecord ? QStringLiteral("Neuen Datensatz anlegen ?")
                                       : QStringLiteral("Ausgewählten Datensatz überschreiben ?");
    if (platform::msgBox(question, platform::Buttons::YesNo, platform::Icon::None, product::programTitle)
        == platform::Answer::No)
        return;

    platform::MainWindowServices& window = platform::mainWindow();
    {
        const platform::BusyCursor busy;
        window.setProgressVisible(true);
        platform::ErrorTrap trap(platform::vbErrorPrefix, dialogTitle);
        // chosen is empty for a new record, so its front may be read only in the other case. The 0
        // passed instead is ignored by writeRecord.
        trap.run([&] { writeRecord(idOf(*project.front()), newRecord ? 0 : idOf(*chosen.front()), newRecord); });
    }
    window.setProgressValue(0);
    window.setProgressVisible(false);
}

// The record goes into the information system in one transaction: a failure, reported by the
// data layer's box or the export's, leaves nothing of it there.
void frmEXPINF::writeRecord(int32_t projectId, int32_t targetId, bool newRecord)
{
    // The transaction covers exactly this connection, so every write below has to go through
    // information_. A return before commit() gives up all of them together.
    platform::Connection& db = *information_->connection();
    platform::Transaction record(db);
    const int32_t id = newRecord ? exchange::nextRecordId(db, exchange::informationRecordTables) : targetId;
    // Set once for the whole export: the id has to stay in force across the later setETABELLE
    // calls, so that the E1, E0 and E6 rows share it.
    information_->setESPIDW(id);
    // Overwriting skips this block, so a chosen record keeps its identifier, comment and header
    // and gets just new moduli.
    if (newRecord) {
        projectE1_->setESPIDW(projectId);
        information_->setETABELLE(QStringLiteral("E1"));
        if (!copyColumn(*projectE1_, QStringLiteral("KEN")) || !copyColumn(*projectE1_, QStringLiteral("KOM")))
            return;
        // PROJ is the column LISTEFUELLEN searches by. Without it the new record would not be
        // listed the next time the dialog opens for this project.
        information_->setETABELLE(QStringLiteral("E0"));
        if (!information_->DVTI(QStringLiteral("QART"), 0) || !information_->DVTT(QStringLiteral("PROJ"), projekt_)
            || !information_->DVTT(QStringLiteral("QUELLE"), source)
            || !information_->DVTT(QStringLiteral("BEARBEITER"), bearbeiter_)
            || !information_->DVTT(QStringLiteral("DATUM"), datum_))
            return;
    }
    projectA1_->setESPIDW(projectId);
    information_->setETABELLE(QStringLiteral("E6"));
    if (!copyColumn(*projectA1_, QStringLiteral("EV1")) || !copyColumn(*projectA1_, QStringLiteral("EV2")))
        return;
    // Committed before the list is touched, so an item is added only for a record that is really
    // stored.
    record.commit();
    platform::mainWindow().setProgressValue(100);
    if (!newRecord)
        return;
    // The object still points to E6 from the moduli. KEN is read back from the stored row; if that
    // fails, the record stays and just the list item is left out.
    information_->setETABELLE(QStringLiteral("E1"));
    Value KEN;
    if (!information_->DTVV(QStringLiteral("KEN"), KEN))
        return;
    // Appended at the end, so the rows above keep their numbers and rememberedIndex_ stays valid.
    auto* item = new QListWidgetItem(exchange::listText(KEN), lstINF_);
    item->setData(Qt::UserRole, id);
    lstINF_->update();
}

// The column of the project's row into the same column of the information system's; false
// when the data layer refused the read or the write, after its box.
bool frmEXPINF::copyColumn(clsDATEN& project, const QString& column)
{
    // The caller must already have set the record id on both objects and the target table on
    // information_. A failed read stops before the write.
    Value value;
    return project.DTVV(column, value) && information_->DVTV(column, value);
}

// Releases the data objects; with information_ empty, EXPORTIEREN would stop at its first test.
void frmEXPINF::Form_Unload()
{
    information_.reset();
    projectA1_.reset();
    projectE1_.reset();
    platform::mainWindow().setProgressVisible(false);
}

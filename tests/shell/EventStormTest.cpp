#include "PageSituationFixture.h"

#include "data/EventPump.h"
#include "exchange/FolderList.h"
#include "exchange/frmEXPIMP.h"
#include "exchange/frmEXPINF.h"
#include "loadtest/mdiEINGABE.h"
#include "pages/AxisDialog.h"
#include "pages/frmKONTEXT.h"
#include "platform/Conversions.h"
#include "platform/DateText.h"
#include "platform/Environment.h"
#include "platform/FlexGrid.h"
#include "platform/MessageBox.h"
#include "platform/ProductNames.h"
#include "support/CaseName.h"
#include "support/EventStorm.h"
#include "support/PdfPrinter.h"
#include "support/PdfText.h"
#include "support/QStringPrinting.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

// Whatever a user does while a command works, all at once, changes nothing of what the command
// does: it neither crashes, nor shows a box, nor takes away a window the command works on, nor
// stores other readings or results than the command alone stores, nor loads others into the input
// form.

using platform::Answer;
using platform::Buttons;

namespace {

// What a command leaves behind.
struct Outcome {
    QStringList records;   // the rows of the record tables of the working copy
    QStringList windows;   // the windows shown, the active child window marked "*"
    QStringList written;   // the files the command writes, by what they hold
    QStringList documents; // the documents handed to the desktop's opener (panel 13), by what they hold
    QStringList form;      // what the input form shows, when one is open: what a store would read
};

class CommandRun;

// Whether a command lets events run while it works. One that does must meet the storm; one that
// does not is told apart, so that a change of either kind fails its row instead of passing unseen.
enum class Events {
    Run,      // the storm strikes inside the command
    DoNotRun, // the storm never reaches it: no user event reaches the program while it works
};

struct StormRow {
    const char* name;
    Events events;
    // Brings up the windows the command works on and scripts the boxes it shows itself.
    std::function<void(CommandRun&)> arrange;
    // Starts the command as a user does.
    std::function<void(CommandRun&)> command;
    // The files the command writes, by what they hold; none when not given.
    std::function<QStringList(CommandRun&)> written = {};
};

// A failing row is named by its command.
void PrintTo(const StormRow& row, std::ostream* out) { *out << row.name; }

// Files by what they hold, as one text: a failure shows the lines that differ.
std::string asText(const QStringList& files) { return files.join(u'\n').toStdString(); }

// A printed page's head line shows the day and the minute it was printed, which differ between a
// calm run and a stormed one on either side of a minute's end: the lines that show them, for each
// minute from `from` to `to`.
QStringList printMoments(const QDateTime& from, const QDateTime& to)
{
    QStringList lines;
    for (QDateTime minute(from.date(), QTime(from.time().hour(), from.time().minute())); minute <= to;
         minute = minute.addSecs(60)) {
        const QDate day = minute.date();
        const QTime time = minute.time();
        const auto moment = platform::makeDateTime(day.year(), day.month(), day.day(), time.hour(), time.minute());
        lines << platform::toText(platform::Value::fromDate({std::floor(moment.serial)}))
              << platform::formatDate(moment, QStringLiteral("hh:mm"));
    }
    return lines;
}

// The files with each line that shows one of the moments marked, in every file alike.
QStringList withMomentsMarked(const QStringList& files, const QStringList& moments)
{
    QStringList marked;
    for (const QString& file : files) {
        QStringList lines = file.split(u'\n');
        for (QString& line : lines)
            if (moments.contains(line))
                line = QStringLiteral("<moment of printing>");
        marked << lines.join(u'\n');
    }
    return marked;
}

// Runs a modal dialog's part, as the user does it, once the dialog's own loop runs.
class WhenShown : public QObject {
public:
    WhenShown(const char* dialog, std::function<void(QDialog&)> action) : dialog_(dialog), action_(std::move(action))
    {
        qApp->installEventFilter(this);
    }
    ~WhenShown() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* shown = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && shown && shown->isModal() && watched->inherits(dialog_.constData())) {
            QTimer::singleShot(0, shown, [this, dialog = QPointer<QDialog>(shown)] {
                if (dialog)
                    action_(*dialog);
            });
        }
        return false;
    }

private:
    QByteArray dialog_; // its class name
    std::function<void(QDialog&)> action_;
};

// One run of a row's command on a workspace of its own: the situation of the result pages (the
// evaluated plate tests "A" and "B", "A" chosen), the row's windows, then the command, with or
// without the storm. Each run starts from the same records and windows.
class CommandRun : public PageSituation {
public:
    // The row run once; under the storm when `stormy`.
    Outcome run(const StormRow& row, bool stormy)
    {
        SetUp();
        if (!HasFatalFailure())
            row.arrange(*this);
        if (HasFatalFailure())
            return {};
        // Row-by-row transfers let events run after every row, so the storm reaches a command
        // inside its transfers however fast the machine is.
        const data::EventPump::IntervalScope everyRow(0);
        if (stormy)
            storm.emplace(main().commands(), QStringList{QStringLiteral("mnuFRAGEZEICHEN")});
        row.command(*this);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialogs.allAnswered());
        Outcome outcome{records(), windows(), row.written ? row.written(*this) : QStringList(), documents(),
                        inputForm()};
        finish();
        return outcome;
    }

    std::optional<EventStorm> storm;

    // Rows ----------------------------------------------------------------------------------

    void nothing() { }
    void calculateFirst() { ASSERT_TRUE(choose("mnuNEUBERECHNEN")); }
    void calculate() { ASSERT_TRUE(choose("mnuBERECHNEN")); }

    void bothActive()
    {
        makeBothActive();
        dialogs.expectInput(commentPrompt, commentTitle, QStringLiteral("Vergleich"));
    }
    void calculateMultiple() { ASSERT_TRUE(choose("mnuMBERECHNEN")); }

    void singlePageToPrint()
    {
        showSinglePage();
        expectPrintDialog();
    }
    void multiplePageToPrint()
    {
        showMultiplePage();
        expectPrintDialog();
    }
    void print() { clickPanel(11); }
    QStringList printed()
    {
        QStringList files;
        for (const QString& file : QDir(folder_.path()).entryList(QDir::Files, QDir::Name))
            files << file + QStringLiteral(": %1 page(s)\n").arg(pdfPages(folder_.filePath(file)))
                    + pdfText(folder_.filePath(file));
        return files;
    }

    // The stored test "C", chosen in the selection that File/Open shows.
    void storedTestToOpen()
    {
        insertTestRecord(main().project().cnnX(), plateTest(3, QStringLiteral("C"), false));
        selections.then(confirming({QStringLiteral("C")}));
    }
    void open() { ASSERT_TRUE(chooseFrom("mnuDATEI", "mnuOEFFNEN")); }

    // A stored test opened into the input form, to be stored again under its identifier.
    void storedTestOpened()
    {
        storedTestToOpen();
        open();
        ASSERT_NE(main().inputForm(), nullptr);
        dialogs.expectMessage(QStringLiteral("Soll der vorhandene Datensatz C überschrieben werden?"),
                              QStringLiteral("OK"), Buttons::YesNo, Answer::Yes);
    }
    void storeByPanel() { clickPanel(8); }
    void storeByKey()
    {
        QTest::keyClick(&main().inputForm()->txtKEN(), Qt::Key_S, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A change to save, in a working copy past the size that has Save offer compaction.
    void largeWorkingCopy()
    {
        changeWorkingCopy(main());
        writeBytes(files.workingCopy(), 10'100'000);
        dialogs.expectMessage(QStringLiteral("Datenbank hat 10,1 MB erreicht! \nSoll die Datei komprimiert werden?"),
                              QStringLiteral("&Speichern"), Buttons::YesNo, Answer::No);
    }
    void save() { ASSERT_TRUE(chooseFrom("mnuDATEI", "mnuSPEICHERN")); }
    QStringList projectRecords() { return recordsOf(files.projectDatabase()); }

    // The single-test page shown, the picture of the window to be saved under the name proposed.
    void singlePageToPicture()
    {
        showSinglePage();
        const QString proposal = QStringLiteral("A-1");
        dialogs.expectInput(QStringLiteral("Bitte bestätigen oder ändern Sie den Dateinamen. Vorgabe: ")
                                + pictureFolder() + u'/' + proposal + QStringLiteral(".bmp"),
                            QStringLiteral("KOPIE"), proposal);
    }
    void savePicture() { clickPanel(12); }
    QStringList pictures()
    {
        QStringList saved;
        for (const QString& name : QDir(pictureFolder()).entryList(QDir::Files, QDir::Name)) {
            QFile picture(pictureFolder() + u'/' + name);
            EXPECT_TRUE(picture.open(QIODevice::ReadOnly)) << name.toStdString();
            saved << name + u' '
                    + QString::fromLatin1(QCryptographicHash::hash(picture.readAll(), QCryptographicHash::Md5).toHex());
        }
        return saved;
    }

    // A second project beside the current one; the copy dialog exports "A" into it and closes.
    void otherProject()
    {
        ASSERT_TRUE(QDir().mkpath(otherFolder()));
        ASSERT_TRUE(QFile::copy(files.programFolderPath + u'/' + product::databaseFile, otherDatabase()));
        copying_ = std::make_unique<WhenShown>("frmEXPIMP", [this](QDialog& shown) {
            auto& dialog = static_cast<frmEXPIMP&>(shown);
            dialog.dirEXP().setPath(otherFolder());
            selectRecord(dialog.lstIMP(), QStringLiteral("A"));
            QTest::mouseClick(&dialog.cmdEXP(), Qt::LeftButton);
            QTest::mouseClick(&dialog.cmdSCHLIESSEN(), Qt::LeftButton);
        });
    }
    void copyRecords() { ASSERT_TRUE(chooseFrom("mnuDATEI", "mnuEXPIMP")); }
    QStringList otherProjectRecords() { return recordsOf(otherDatabase()); }

    // The export dialog writes "A" as a new record of the information system and closes.
    void exportScripted()
    {
        dialogs.expectMessage(QStringLiteral("Neuen Datensatz anlegen ?"), product::programTitle, Buttons::YesNo,
                              Answer::Yes);
        copying_ = std::make_unique<WhenShown>("frmEXPINF", [this](QDialog& shown) {
            auto& dialog = static_cast<frmEXPINF&>(shown);
            selectRecord(dialog.lstPROJ(), QStringLiteral("A"));
            QTest::mouseClick(&dialog.cmdUEBERNEHMEN(), Qt::LeftButton);
            QTest::mouseClick(&dialog.cmdSCHLIESSEN(), Qt::LeftButton);
        });
    }
    void exportRecords() { ASSERT_TRUE(chooseFrom("mnuDATEI", "mnuEXPINF")); }
    QStringList informationRecords()
    {
        platform::Connection information;
        information.Open(files.databaseFolder() + QStringLiteral("/VALREG.mdb"));
        QStringList rows;
        for (const char* table : {"E0", "E1", "E6"})
            rows += queryRows(information, QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(table));
        return rows;
    }

    // The page settings opened with a click on the single-test page, the head and foot lines
    // switched.
    void pageSettingsOpened()
    {
        showSinglePage();
        QTest::mouseClick(singlePage(), Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(frmKONTEXT::isLoaded());
        QTest::mouseClick(&frmKONTEXT::instance().chkBOKF(), Qt::LeftButton);
    }
    void confirmPageSettings() { QTest::mouseClick(&frmKONTEXT::instance().cmdOK(), Qt::LeftButton); }

    // The page choice open beside the pages, as panel 10 leaves it.
    void openPageChoice()
    {
        main().stbMAIN_PanelClick(10);
        ASSERT_NE(pageChoice(), nullptr);
    }
    // Both pages loaded, the multiple one active and to be printed, the page choice open.
    void bothPagesToPrintBesideThePageChoice()
    {
        showSinglePage();
        showMultiplePage();
        expectPrintDialog(2);
        openPageChoice();
    }
    // The single page shown and both tests active, the page choice open.
    void bothActiveBesideThePageChoice()
    {
        showSinglePage();
        openPageChoice();
        bothActive();
    }

    // The axis dialog of a diagram on its page: the next y minimum chosen and confirmed.
    void axisDialogScripted(int figure)
    {
        if (figure < 100)
            showSinglePage();
        else
            showMultiplePage();
        copying_ = std::make_unique<WhenShown>("pages::AxisDialog", [](QDialog& shown) {
            auto& dialog = static_cast<pages::AxisDialog&>(shown);
            dialog.cboYMIN().setCurrentIndex((dialog.cboYMIN().currentIndex() + 1) % dialog.cboYMIN().count());
            QTest::mouseClick(&dialog.cmdOK(), Qt::LeftButton);
        });
    }
    // A right press on the diagram opens its dialog; on the multiple page any button does.
    void confirmAxisDialog(int figure)
    {
        QWidget* diagram = activePage()->findChild<QWidget*>(QStringLiteral("picBILD%1").arg(figure));
        ASSERT_NE(diagram, nullptr);
        QTest::mousePress(diagram, Qt::RightButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    void TestBody() override { }

    // The print dialog offers every loaded page, the active one, the last loaded, preset; only
    // that one is printed.
    void expectPrintDialog(int pagesLoaded = 1)
    {
        printToPdf(platform::currentPrinter(), folder_.filePath(QStringLiteral("seite.pdf")));
        dialogs.expectPrint({.minPage = 1, .maxPage = pagesLoaded, .fromPage = pagesLoaded, .toPage = pagesLoaded},
                            {platform::PrintChoice::Range::FromTo, pagesLoaded, pagesLoaded});
    }

    static void selectRecord(QListWidget& list, const QString& identifier)
    {
        for (int k = 0; k < list.count(); ++k)
            list.item(k)->setSelected(list.item(k)->text().section(u' ', 0, 0) == identifier);
    }

    QString pictureFolder() const { return files.projectFolder() + QStringLiteral("/JPG"); }
    QString otherFolder() const { return files.projectsFolder() + QStringLiteral("/PR0002.01"); }
    QString otherDatabase() const { return otherFolder() + u'/' + product::databaseFile; }

    static QStringList recordsOf(const QString& database)
    {
        platform::Connection db;
        db.Open(database);
        QStringList rows;
        for (const char* table : {"E1", "E2", "A1", "A2", "G0", "M1"})
            rows += queryRows(db, QStringLiteral("SELECT '%1',* FROM [%1] ORDER BY rowid").arg(table));
        return rows;
    }
    QStringList records() { return recordsOf(files.workingCopy()); }

    QStringList windows()
    {
        QStringList shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && !qobject_cast<QMenu*>(window))
                shown << window->objectName();
        shown.sort();
        const QMdiArea& area = *main().findChild<QMdiArea*>();
        for (const QMdiSubWindow* frame : area.subWindowList())
            shown << frame->widget()->objectName() + (frame->isHidden() ? QStringLiteral(" hidden") : QString())
                    + (area.activeSubWindow() == frame ? QStringLiteral(" *") : QString());
        shown << QStringLiteral("changed: %1, ended: %2").arg(main().project().changed()).arg(main().hasEnded());
        return shown;
    }

    // Each of its boxes, options and grid rows by name, in the order the form made them. A
    // combo box's own line, which has no name, shows its text.
    QStringList inputForm()
    {
        QStringList shown;
        const mdiEINGABE* form = main().inputForm();
        if (!form)
            return shown;
        for (const QLineEdit* box : form->findChildren<QLineEdit*>())
            if (!box->objectName().isEmpty())
                shown << box->objectName() + QStringLiteral(": ") + box->text();
        for (const QComboBox* box : form->findChildren<QComboBox*>())
            shown << box->objectName() + QStringLiteral(": ") + box->currentText();
        for (const QRadioButton* option : form->findChildren<QRadioButton*>())
            shown << option->objectName() + QStringLiteral(": %1").arg(option->isChecked());
        const platform::FlexGrid& grid = form->msgFLX(0);
        for (int row = 0; row < grid.Rows(); ++row) {
            QStringList cells;
            for (int col = 0; col < grid.Cols(); ++col)
                cells << grid.TextMatrix(row, col);
            shown << QStringLiteral("msgFLX_0 %1: ").arg(row) + cells.join(u'|');
        }
        return shown;
    }

    // Each by its text with its pictures' names, and its pictures by their digest. The documents
    // lie in the temporary folder that tests running beside this one share: read, they go again.
    QStringList documents()
    {
        QStringList held;
        for (const QString& document : files.openedDocuments) {
            const QByteArray pictures = unzipped(document, QStringLiteral("Pictures/*"));
            held << QString::fromUtf8(unzipped(document, QStringLiteral("content.xml")))
                    + QString::fromLatin1(QCryptographicHash::hash(pictures, QCryptographicHash::Md5).toHex());
            QFile::remove(document);
        }
        return held;
    }
    static QByteArray unzipped(const QString& archive, const QString& entries)
    {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, entries});
        EXPECT_TRUE(unzip.waitForFinished());
        return unzip.readAllStandardOutput();
    }

    void finish()
    {
        copying_.reset();
        frmKONTEXT::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::currentPrinter().setOutputFileName(QString());
        TearDown();
    }

    QTemporaryDir folder_;
    std::unique_ptr<WhenShown> copying_;
};

class EventStormWhileACommandRuns : public ::testing::TestWithParam<StormRow> {
protected:
    // The row's command run once on its own and once under the storm.
    void runBoth()
    {
        const QDateTime started = QDateTime::currentDateTime();
        calm = CommandRun().run(GetParam(), false);
        ASSERT_FALSE(HasFailure()) << "the command alone does not run as the row expects";
        CommandRun stormed;
        underStorm = stormed.run(GetParam(), true);
        const QStringList moments = printMoments(started, QDateTime::currentDateTime());
        calm.written = withMomentsMarked(calm.written, moments);
        underStorm.written = withMomentsMarked(underStorm.written, moments);
        ASSERT_TRUE(stormed.storm);
        struck = stormed.storm->struck();
        EXPECT_EQ(stormed.storm->modalWindowsOpened(), QStringList()) << "the storm opened a modal window";
    }

    Outcome calm;
    Outcome underStorm;
    bool struck = false;
};

TEST_P(EventStormWhileACommandRuns, ChangesNothingOfWhatTheCommandDoes)
{
    runBoth();
    if (GetParam().events == Events::Run) {
        ASSERT_TRUE(struck) << "the command stopped letting events run while it works: the window no longer "
                               "repaints nor moves its progress bar, and the storm never reached the command";
    } else {
        EXPECT_FALSE(struck) << "the command lets events run now: make its row one whose events run, so that "
                                "the storm checks what a user can do meanwhile";
    }
    EXPECT_EQ(underStorm.windows, calm.windows);
    EXPECT_EQ(underStorm.records, calm.records);
    EXPECT_EQ(asText(underStorm.written), asText(calm.written));
    EXPECT_EQ(underStorm.documents, calm.documents);
    EXPECT_EQ(asText(underStorm.form), asText(calm.form));
}

// A row for the axis dialog of each diagram.
StormRow axisDialogOK(const char* name, int figure)
{
    return {name, Events::Run, [figure](CommandRun& run) { run.axisDialogScripted(figure); },
            [figure](CommandRun& run) { run.confirmAxisDialog(figure); }};
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EventStormWhileACommandRuns,
    ::testing::Values(
        StormRow{"calculate first", Events::Run, &CommandRun::nothing, &CommandRun::calculateFirst},
        StormRow{"calculate", Events::Run, &CommandRun::nothing, &CommandRun::calculate},
        StormRow{"calculate multiple", Events::Run, &CommandRun::bothActive, &CommandRun::calculateMultiple},
        StormRow{"calculate multiple beside the page choice", Events::Run, &CommandRun::bothActiveBesideThePageChoice,
                 &CommandRun::calculateMultiple},
        StormRow{"print of the single page", Events::Run, &CommandRun::singlePageToPrint, &CommandRun::print,
                 &CommandRun::printed},
        StormRow{"print of the multiple page", Events::Run, &CommandRun::multiplePageToPrint, &CommandRun::print,
                 &CommandRun::printed},
        StormRow{"print beside the page choice", Events::Run, &CommandRun::bothPagesToPrintBesideThePageChoice,
                 &CommandRun::print, &CommandRun::printed},
        StormRow{"picture of the window", Events::Run, &CommandRun::singlePageToPicture, &CommandRun::savePicture,
                 &CommandRun::pictures},
        StormRow{"open", Events::Run, &CommandRun::storedTestToOpen, &CommandRun::open},
        StormRow{"store by the OK panel", Events::Run, &CommandRun::storedTestOpened, &CommandRun::storeByPanel},
        StormRow{"store by Ctrl S", Events::Run, &CommandRun::storedTestOpened, &CommandRun::storeByKey},
        StormRow{"save with the compaction offer", Events::DoNotRun, &CommandRun::largeWorkingCopy, &CommandRun::save,
                 &CommandRun::projectRecords},
        StormRow{"copying records", Events::DoNotRun, &CommandRun::otherProject, &CommandRun::copyRecords,
                 &CommandRun::otherProjectRecords},
        StormRow{"exporting records", Events::Run, &CommandRun::exportScripted, &CommandRun::exportRecords,
                 &CommandRun::informationRecords},
        StormRow{"page settings OK", Events::Run, &CommandRun::pageSettingsOpened, &CommandRun::confirmPageSettings},
        axisDialogOK("axis dialog frmKONTEXT11 OK", 11), axisDialogOK("axis dialog frmKONTEXT12 OK", 12),
        axisDialogOK("axis dialog frmKONTEXT110 OK", 110), axisDialogOK("axis dialog frmKONTEXT120 OK", 120)),
    CaseName());

} // namespace

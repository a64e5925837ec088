/*
 * Tests saving the working copy over the project database, compacting it, and the failures of
 * both; the last test calls the compaction directly, without a window. Save looks at the size of
 * the working copy and may first offer compaction; a yes compacts the file before it is copied.
 * Boxes are queued in dialogs before a click handler is called, since the handler returns only
 * once they are answered. Expected sizes and error texts are mostly measured on a probe copy or
 * taken from a real failing call, so they follow the engine and not fixed numbers.
 */
#include "ShellFixture.h"

#include "platform/BusyCursor.h"
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"
#include "schema/DatabaseSchema.h"
#include "shell/DatabaseCompaction.h"
#include "shell/DatabaseSize.h"
#include "support/LocaleScope.h"
#include "support/TestRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

using platform::Answer;
using platform::Buttons;

class SaveAndCompact : public ShellFixture {
protected:
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on a
    // window that did not start.
    void SetUp() override { ASSERT_TRUE(start()); }

    // The size the working copy will have after compaction, found on a copy of it.
    float sizeAfterCompaction()
    {
        // The probe files lie in the test's root folder under names of their own. Both are removed
        // first because QFile::copy does not overwrite, and a test may measure more than once.
        const QString copy = files.root() + QStringLiteral("/probe.mdb");
        const QString compacted = files.root() + QStringLiteral("/probe-compacted.mdb");
        QFile::remove(copy);
        QFile::remove(compacted);
        QFile::copy(files.workingCopy(), copy);
        // The probe goes through the same function as the command, so the sizes agree.
        shell::compactDatabase(copy, compacted);
        return shell::sizeInMegabytes(QFileInfo(compacted).size());
    }
    // QString::number writes up to six significant digits with a dot, whatever the locale. 10.1f
    // gives "10.1", shown as "10,1" with a comma as separator, and 12 stays "12" without a
    // decimal.
    static QString number(float v, QChar separator) { return QString::number(v).replace(u'.', separator); }
    QString compactionReport(float before)
    {
        // Measured on a copy, so the working copy itself is still uncompacted when the command
        // under test starts.
        const float after = sizeAfterCompaction();
        return QStringLiteral("Datenbank wurde um ") + number(shell::compactionPercent(before, after), u',')
            + QStringLiteral(" % auf ") + number(after, u',') + QStringLiteral(" MB komprimiert !");
    }
};

// A save ends by setting an explicit arrow. An override cursor is therefore expected afterwards,
// unlike after the compaction command, which leaves none.
TEST_F(SaveAndCompact, SaveCopiesTheWorkingCopyAndClearsTheChangedFlag)
{
    changeWorkingCopy(main());
    EXPECT_TRUE(main().mnuSPEICHERN_Click());
    EXPECT_EQ(recordsIn(files.projectDatabase()), 1);
    EXPECT_FALSE(main().project().changed());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
}

namespace {

// The bytes of the pages the database at path holds.
qint64 databaseBytesOf(const QString& path)
{
    // A connection of its own, closed when the function returns, so the file is not held open for
    // the steps that follow.
    platform::Connection db;
    db.Open(path);
    // The engine's own count of pages leaves out padding at the end of the file, which
    // QFileInfo::size() would include.
    platform::Recordset size(
        QStringLiteral("SELECT page_count * page_size FROM pragma_page_count(), pragma_page_size()"), db);
    return static_cast<qint64>(platform::toDouble(size.Fields(0).value()));
}

} // namespace

TEST_F(SaveAndCompact, CompactionIsOfferedOnlyAbove10MB)
{
    // Sizes count in millions of bytes with one decimal. 10,040,000 bytes come to 10.0, which is
    // not above 10, so no offer is made; 10,100,000 bytes come to 10.1 and are offered.
    const struct {
        qint64 bytes;
        bool offered;
        const char* text;
    } cases[] = {
        {10'040'000, false, ""},
        {10'100'000, true, "Datenbank hat 10,1 MB erreicht! \nSoll die Datei komprimiert werden?"},
        {12'000'000, true, "Datenbank hat 12 MB erreicht! \nSoll die Datei komprimiert werden?"},
    };
    for (const auto& c : cases) {
        writeBytes(files.workingCopy(), c.bytes);
        // The save of the previous case has cleared the flag, so it is set again for the check at
        // the end of the loop.
        main().project().setChanged(true);
        // In the first case nothing is queued, so a box shown there would be unexpected.
        if (c.offered)
            dialogs.expectMessage(QString::fromUtf8(c.text), QStringLiteral("&Speichern"), Buttons::YesNo, Answer::No);
        EXPECT_TRUE(main().mnuSPEICHERN_Click());
        // After No the file is saved uncompacted. The padding is missing from the result all the
        // same, because the copy is made page by page.
        EXPECT_EQ(QFileInfo(files.projectDatabase()).size(), databaseBytesOf(files.workingCopy()))
            << "the engine writes the working copy's pages, not the bytes beyond them";
        EXPECT_FALSE(main().project().changed());
    }
}

TEST_F(SaveAndCompact, OfferHasHelpOnlyWhenTheProgramFolderHoldsTheHelpFile)
{
    // The extension is found in lower and upper case, and the box gets the path as the file is
    // really spelled.
    const struct {
        const char* file; // in the program folder; empty: none
        bool offered;
    } cases[] = {{"", false}, {"SONDRU.hlp", true}, {"SONDRU.HLP", true}, {"SONDRU.doc", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString helpFile = files.programFolderPath + u'/' + QString::fromUtf8(c.file);
        // With an empty name helpFile is just the folder's path with a slash, so there is nothing
        // to write or remove.
        if (*c.file)
            writeBytes(helpFile, 10);
        writeBytes(files.workingCopy(), 10'100'000);
        dialogs.expectMessage(QStringLiteral("Datenbank hat 10,1 MB erreicht! \nSoll die Datei komprimiert werden?"),
                              QStringLiteral("&Speichern"), Buttons::YesNo, Answer::No);
        EXPECT_TRUE(main().mnuSPEICHERN_Click());
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_EQ(dialogs.shown().back().helpFile, c.offered ? helpFile : QString());
        // Removed so that the next case does not find this one's help file in the folder.
        if (*c.file)
            QFile::remove(helpFile);
    }
}

// The second window runs beside the fixture's main window and takes over the same installation.
// The locale is set before it is made, so its questions and the decimal point are English.
TEST_F(SaveAndCompact, OfferInEnglishAndYesCompactsBeforeSaving)
{
    LocaleScope locale(platform::UserLocale::english());
    // The fixture's run lets its working copy go, as a killed run would: a working copy this
    // program still has open is in use and never written over.
    main().project().cnnX().Close();
    InstalledWindow english;
    // The working copy left by the fixture's run makes the new start ask about an interrupted run.
    // The question comes during loading, so its answer is queued first.
    dialogs.expectMessage(interruptedRunQuestion(1), sondru, Buttons::YesNo, Answer::Yes);
    ASSERT_TRUE(english.MDIForm_Load());
    writeBytes(files.workingCopy(), 10'100'000);
    // Taken after the padding and before the save, because the save compacts the working copy. The
    // size before is the padded one, 10.1.
    const float after = sizeAfterCompaction();
    dialogs
        .expectMessage(QStringLiteral("Database reaches 10.1 MB! \nDo you want to compact the file?"),
                       QStringLiteral("&Save"), Buttons::YesNo, Answer::Yes)
        .expectMessage(QStringLiteral("Database was compact about ")
                           + number(shell::compactionPercent(10.1f, after), u'.') + QStringLiteral(" % to ")
                           + number(after, u'.') + QStringLiteral(" MB!"),
                       QStringLiteral("Compact Database"), Buttons::OKOnly, Answer::OK);
    EXPECT_TRUE(english.mnuSPEICHERN_Click());
    EXPECT_LT(QFileInfo(files.projectDatabase()).size(), 1'000'000);
    // The compacted file takes the place of the working copy, so the connection must have been
    // opened again on it.
    EXPECT_TRUE(english.project().cnnX().isOpen());
}

TEST_F(SaveAndCompact, FailedSaveKeepsTheChangedFlagAndEndsTheHourglass)
{
    // Sets the changed flag that both passes then expect to find kept.
    changeWorkingCopy(main());
    const QString failure = makeSaveFail();
    // OK goes on to the last step's arrow; Cancel skips it and must not leave the hourglass.
    for (const auto& [answer, arrowLeft] : {std::pair{Answer::OK, true}, {Answer::Cancel, false}}) {
        SCOPED_TRACE(arrowLeft ? "OK" : "Cancel");
        // The pass with OK leaves an arrow on the stack. All override cursors are popped, so that
        // the pass with Cancel starts without one and its nullptr check means something.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        dialogs.expectMessage(failure, QStringLiteral("&Speichern"), Buttons::OKCancel, answer);
        // The save reports failure after either answer: OK only lets the remaining steps run, it
        // does not make the save succeed.
        EXPECT_FALSE(main().mnuSPEICHERN_Click());
        EXPECT_TRUE(main().project().changed());
        const QCursor* pointer = QGuiApplication::overrideCursor();
        EXPECT_EQ(pointer != nullptr, arrowLeft);
        if (pointer) {
            EXPECT_EQ(pointer->shape(), Qt::ArrowCursor);
        }
    }
}

// The copy runs under the hourglass; its error box waits for the user under the arrow.
TEST_F(SaveAndCompact, TheCopysErrorBoxWaitsUnderTheArrow)
{
    const QString project = files.projectDatabase();
    // A project database without write permission makes the copy step fail.
    ASSERT_TRUE(QFile::setPermissions(project, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    changeWorkingCopy(main());
    dialogs.expectMessage(readOnlyFailure(project), QStringLiteral("&Speichern"), Buttons::OKCancel, Answer::OK);
    std::vector<int> pointers;
    // The pointer is noted while the box is up, because it may have changed again by the time the
    // command returns.
    dialogs.setWhileMessageShown(
        [&](const platform::MessageRequest&) { pointers.push_back(platform::mousePointer()); });
    EXPECT_FALSE(main().mnuSPEICHERN_Click());
    EXPECT_TRUE(dialogs.allAnswered());
    // One entry of 1, the arrow: exactly one box was shown, and the hourglass was off while it
    // waited.
    EXPECT_EQ(pointers, std::vector<int>{1});
}

TEST_F(SaveAndCompact, CompactionReportsTheSavingAndReopensTheWorkingCopy)
{
    // Deleted rows leave free pages that compaction gives back.
    QString blob(200'000, u'x');
    // Thirty short rows that have to survive the compaction; they are counted at the end.
    for (int i = 0; i < 30; ++i)
        main().project().cnnX().Execute(QStringLiteral("INSERT INTO [M1] ([IDM],[KOM]) VALUES (%1,%2)")
                                            .arg(i)
                                            .arg(platform::sqlQuote(blob.left(30))));
    main().project().cnnX().Execute(QStringLiteral("CREATE TABLE [PADDING] ([X] TEXT)"));
    // 30 rows of 200,000 one-byte characters make about 6,000,000 bytes, which puts the file above
    // the 5 MB checked below. Deleting the rows frees the pages but does not shrink the file.
    for (int i = 0; i < 30; ++i)
        main().project().cnnX().Execute(
            QStringLiteral("INSERT INTO [PADDING] VALUES (%1)").arg(platform::sqlQuote(blob)));
    main().project().cnnX().Execute(QStringLiteral("DELETE FROM [PADDING]"));
    const float before = shell::sizeInMegabytes(QFileInfo(files.workingCopy()).size());
    // This is the name the compaction uses for its temporary file. A leftover under it must
    // neither stop the command nor still be there afterwards.
    QFile stale(QFileInfo(files.workingCopy()).path() + QStringLiteral("/SONDRUTEMP.mdb"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("left by an earlier compaction");
    stale.close();

    EXPECT_GT(before, 5.0f);
    // The report is built before the command runs, while the working copy is still at its full
    // size.
    dialogs.expectMessage(compactionReport(before), QStringLiteral("&Komprimieren"), Buttons::OKOnly, Answer::OK);
    main().mnuKOMPRIMIEREN_Click();
    EXPECT_TRUE(main().project().cnnX().isOpen());
    EXPECT_FALSE(QFile::exists(stale.fileName()));
    platform::Recordset kept(QStringLiteral("SELECT [IDM] FROM [M1]"), main().project().cnnX());
    EXPECT_EQ(kept.RecordCount(), 30);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The size before is the divisor of the percentage in the report, and here it rounds to 0.0. The
// expected text uses the program's own compactionPercent, so the test checks that the command gets
// through and reports that value.
TEST_F(SaveAndCompact, SmallDatabaseCompactsWithoutADivisionError)
{
    // A database of a few pages: 0.0 MB before and after.
    main().project().cnnX().Close();
    QFile::remove(files.workingCopy());
    schema::createDatabase(files.workingCopy(), schema::Database::Archive);
    main().project().cnnX().Open(files.workingCopy());
    ASSERT_EQ(shell::sizeInMegabytes(QFileInfo(files.workingCopy()).size()), 0.0f);
    dialogs.expectMessage(compactionReport(0.0f), QStringLiteral("&Komprimieren"), Buttons::OKOnly, Answer::OK);
    main().mnuKOMPRIMIEREN_Click();
    EXPECT_TRUE(main().project().cnnX().isOpen());
}

TEST_F(SaveAndCompact, FailedCompactionDeletesNothing)
{
    // The record that must still be in the working copy when the failed command has ended.
    insertTestRecord(main().project().cnnX(), {.ken = QStringLiteral("BLEIBT")});
    const QString workingCopy = files.workingCopy();
    // The temporary file cannot be written where a folder of its name stands.
    const QString temporary = QFileInfo(workingCopy).path() + QStringLiteral("/SONDRUTEMP.mdb");
    // The folder inside makes the blocking folder non-empty, so it cannot simply be removed as an
    // empty one could.
    QDir().mkpath(temporary + QStringLiteral("/blocked"));
    // Runs the same call as the command to get its failure text. It fails before anything is
    // replaced, so the working copy is unharmed for the command.
    const QString failure = errorBox([&] { shell::compactDatabase(workingCopy, temporary); });
    dialogs.expectMessage(failure, QStringLiteral("&Komprimieren"), Buttons::OKCancel, Answer::OK);
    main().mnuKOMPRIMIEREN_Click();
    EXPECT_TRUE(QFile::exists(workingCopy));
    EXPECT_TRUE(main().project().cnnX().isOpen());
    platform::Recordset kept(QStringLiteral("SELECT [KEN] FROM [E1]"), main().project().cnnX());
    EXPECT_EQ(kept.RecordCount(), 1);
}

// The menu command shows two boxes, for the compaction and for the reopening. Save shows four: its
// offer, those two, and the failure of its own copy. The title of the reopening box tells which
// command ran the compaction.
TEST_F(SaveAndCompact, FailedReopeningAfterCompactionIsReportedByTheCommandThatRanIt)
{
    const struct {
        bool fromSave;
        const char* reopenTitle;
    } cases[] = {
        {true, "&Speichern"},
        {false, "&Komprimieren"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reopenTitle);
        // A working copy that is no database: neither compaction nor reopening can open it.
        main().project().cnnX().Close();
        const QString workingCopy = files.workingCopy();
        QFile::remove(workingCopy);
        // Large enough for Save to offer compaction, but plain bytes, so that opening it fails.
        writeBytes(workingCopy, 10'100'000);
        const QString temporary = shell::compactionTempPath(workingCopy);
        // Both texts are taken from real failures on this very file before the command meets them.
        const QString compactionFailure = errorBox([&] { shell::compactDatabase(workingCopy, temporary); });
        const QString reopenFailure = errorBox([&] { platform::Connection().Open(workingCopy); });

        if (c.fromSave)
            dialogs.expectMessage(
                QStringLiteral("Datenbank hat 10,1 MB erreicht! \nSoll die Datei komprimiert werden?"),
                QStringLiteral("&Speichern"), Buttons::YesNo, Answer::Yes);
        dialogs.expectMessage(compactionFailure, QStringLiteral("&Komprimieren"), Buttons::OKCancel, Answer::OK)
            .expectMessage(reopenFailure, QString::fromUtf8(c.reopenTitle), Buttons::OKCancel, Answer::OK);
        // Save goes on to its copy, which refuses a working copy that is no database.
        if (c.fromSave)
            dialogs.expectMessage(reopenFailure, QStringLiteral("&Speichern"), Buttons::OKCancel, Answer::OK);
        if (c.fromSave)
            main().mnuSPEICHERN_Click();
        else
            main().mnuKOMPRIMIEREN_Click();
        EXPECT_TRUE(dialogs.allAnswered());
        EXPECT_TRUE(QFile::exists(workingCopy));
        // The project database keeps its old content, without records, because the refused copy
        // wrote nothing into it.
        EXPECT_EQ(recordsIn(files.projectDatabase()), 0);
        // Save goes on to its last step and leaves its arrow. The menu command ends without an
        // override cursor, even though the save case before it left one.
        EXPECT_EQ(QGuiApplication::overrideCursor() == nullptr, !c.fromSave);
    }
}

TEST(DatabaseCompaction, WritesTheCopyToThePathWhateverItHolds)
{
    QTemporaryDir dir;
    const QString source = dir.path() + QStringLiteral("/SONDRU.mdb");
    schema::createDatabase(source, schema::Database::Project);
    {
        // The block closes the connection before the file is compacted, so both records are in the
        // file by then.
        platform::Connection database;
        database.Open(source);
        insertTestRecord(database, {.id = 1, .ken = QStringLiteral("A")});
        insertTestRecord(database, {.id = 2, .ken = QStringLiteral("B")});
    }
    // The working copy's folder carries the login, which may hold any of these.
    const char* const names[] = {"O'Neil", "x' OR '1'='1", "50%_", "a]b", "x.mdb' || 'y"};
    // A quote such as the one in O'Neil would end an SQL literal early if the path were put into a
    // statement as it stands.
    for (const char* name : names) {
        const QString folder = dir.path() + u'/' + QString::fromUtf8(name);
        QDir().mkpath(folder);
        const QString target = folder + QStringLiteral("/SONDRUTEMP.mdb");
        shell::compactDatabase(source, target);
        // Exactly one file under the expected name: the copy went nowhere else and left no side
        // file in the folder.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"SONDRUTEMP.mdb"}) << name;
        EXPECT_EQ(recordsIn(target), 2) << name;
    }
}

// Roads on which a project's data used to be lost: a damaged working copy saved over the good
// project or kept from an interrupted run, a stale rollback journal played into a fresh copy or
// into the saved project, a Save without a project, and the copies a killed Save leaves. Each
// ends by checking the project database with SQLite.
#include "ShellFixture.h"

#include "frame/DemoRecords.h"
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"
#include "platform/Transaction.h"
#include "platform/files/DatabaseJournal.h"
#include "platform/files/FileSystem.h"
#include "shell/DatabaseFiles.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"
#include "support/CaseName.h"
#include "support/CopyWriters.h"
#include "support/FullDisk.h"
#include "support/LocaleScope.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

using platform::Answer;
using platform::Buttons;

namespace {

// The working copy an interrupted run leaves: a copy of the project.
void leaveWorkingCopy(const TempWorkspace& workspace)
{
    QDir().mkpath(platform::fs::GetParentFolderName(workspace.workingCopy()));
    ASSERT_TRUE(QFile::copy(workspace.projectDatabase(), workspace.workingCopy()));
}

// A database file and its rollback journal as a writer killed inside a transaction leaves
// them. The file's committed contents differ from the demo project (its tests are gone and it
// is smaller), so the journal played into a copy of the project damages that copy.
void leaveKilledWriter(const TempWorkspace& workspace, const QString& database)
{
    const QString scratch = workspace.root() + QStringLiteral("/scratch.mdb");
    QFile::remove(scratch);
    ASSERT_TRUE(QFile::copy(workspace.projectDatabase(), scratch));
    platform::Connection writer;
    writer.Open(scratch);
    writer.Execute(QStringLiteral("DELETE FROM [E2]; DELETE FROM [E1]; VACUUM; PRAGMA cache_size=1"));
    platform::Transaction killed(writer);
    // Enough changes that they spill into the file, so the journal is synced and hot.
    const QString text = platform::sqlQuote(QString(200, u'x'));
    for (int i = 0; i < 300; ++i)
        writer.Execute(QStringLiteral("INSERT INTO [M1] ([IDM],[KOM]) VALUES (%1,%2)").arg(i).arg(text));
    QFile::remove(database);
    ASSERT_TRUE(QFile::copy(scratch, database));
    ASSERT_TRUE(QFile::copy(platform::fs::journalOf(scratch), platform::fs::journalOf(database)));
}

// Beside the database, the journal of a killed writer of another file: an older state of the
// project, which played back into the database damages it.
void leaveForeignJournal(const TempWorkspace& workspace, const QString& database)
{
    const QString killed = workspace.root() + QStringLiteral("/killed.mdb");
    leaveKilledWriter(workspace, killed);
    ASSERT_TRUE(QFile::copy(platform::fs::journalOf(killed), platform::fs::journalOf(database)));
}

// 4 KiB of random bytes written into the middle of the file, the same on every run.
void writeRandomBytesIntoTheMiddle(const QString& database)
{
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_GT(file.size(), 3 * 4096);
    QRandomGenerator random(25);
    QByteArray noise(4096, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random.bounded(256));
    ASSERT_TRUE(file.seek(file.size() / 2 - noise.size() / 2));
    ASSERT_EQ(file.write(noise), noise.size());
}

QString damagedCopyMessage(int sprache, const QString& project, const QString& aside)
{
    return sprache == 1 ? QStringLiteral("The data till the interruption are damaged and cannot be used!\n"
                                         "They are kept unchanged in ")
            + aside + QStringLiteral(".\nThe last saved state of project ") + project
            + QStringLiteral(" is opened instead.")
                        : QStringLiteral("Die bis zum Abbruch vorhandenen Daten sind beschädigt und können nicht "
                                         "verwendet werden!\nSie liegen unverändert in ")
            + aside + QStringLiteral(".\nEs wird der zuletzt gespeicherte Stand von Projekt ") + project
            + QStringLiteral(" geöffnet.");
}

// Save's box for a working copy that is no sound database: the engine's description of a
// damaged file, once, as the engine's refusal to open one gives it.
QString damagedWorkingCopyFailure(int sprache, const QString& workingCopy)
{
    return QStringLiteral("VB-Error: -2147467259\n")
        + (sprache == 1 ? QStringLiteral("The database file is damaged: ")
                        : QStringLiteral("Die Datenbankdatei ist beschädigt: "))
        + workingCopy;
}

QString unjudgedCopyMessage(int sprache, const QString& missing, const QString& workingCopy)
{
    return sprache == 1 ? QStringLiteral("The data till the interruption cannot be checked!\n") + missing
            + QStringLiteral("\nThey are kept unchanged in ") + workingCopy
            + QStringLiteral(" and are offered again at the next start.")
                        : QStringLiteral("Die bis zum Abbruch vorhandenen Daten können nicht geprüft werden!\n")
            + missing + QStringLiteral("\nSie liegen unverändert in ") + workingCopy
            + QStringLiteral(" und werden beim nächsten Start wieder angeboten.");
}

// The system's temporary folder, as TMPDIR names it, while the object lives.
class TemporaryFolderScope {
public:
    explicit TemporaryFolderScope(const QString& folder) : previous_(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TemporaryFolderScope()
    {
        if (previous_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", previous_);
    }
    TemporaryFolderScope(const TemporaryFolderScope&) = delete;
    TemporaryFolderScope& operator=(const TemporaryFolderScope&) = delete;

private:
    QByteArray previous_;
};

QString projectDamagedMessage(const QString& project)
{
    return QStringLiteral("Die Projektdatenbank ") + project
        + QStringLiteral(" ist beschädigt oder keine Datenbank von SONDRU!");
}

// The files a damaged database was set aside as in a folder, with their paths.
QStringList setAsideIn(const QString& folder)
{
    QStringList files;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("SONDRU_defekt_*.mdb")}, QDir::Files, QDir::Name))
        files << folder + u'/' + name;
    return files;
}

// The files a damaged working copy was set aside as, beside the working copy.
QStringList setAside(const TempWorkspace& workspace)
{
    return setAsideIn(platform::fs::GetParentFolderName(workspace.workingCopy()));
}

// The box about a damaged working copy names the file it was set aside as, whose name carries
// the moment: it is expected once that file is there, which is before the box shows.
void expectDamagedCopyMessage(ScriptedDialogs& boxes, const TempWorkspace& workspace, int sprache)
{
    boxes.setWhileMessageShown([&boxes, &workspace, sprache](const platform::MessageRequest& request) {
        const QStringList aside = setAside(workspace);
        if (request.buttons == Buttons::OKOnly && aside.size() == 1)
            boxes.expectMessage(damagedCopyMessage(sprache, workspace.project(), aside.front()), sondru,
                                Buttons::OKOnly, Answer::OK);
    });
}

void replaceByText(const QString& path)
{
    QFile::remove(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Dies ist keine Datenbank, sondern ein Text.\n");
}

QStringList identifiersIn(const QString& database)
{
    QStringList identifiers;
    platform::Connection c;
    c.Open(database);
    for (platform::Recordset r(QStringLiteral("SELECT [KEN] FROM [E1] ORDER BY [KEN]"), c); !r.eof(); r.MoveNext())
        identifiers << platform::toText(r.Fields(0).value());
    return identifiers;
}

// What a copy into the database leaves of the process with the given id.
QString temporaryCopy(const QString& database, qint64 process)
{
    const QString copy = database + QStringLiteral(".copy-") + QString::number(process);
    QFile file(copy);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, 'c'));
    return copy;
}

} // namespace

class WorkingCopySafety : public ShellFixture {
protected:
    void SetUp() override { addDemoRecords(files.projectDatabase()); }
};

TEST_F(WorkingCopySafety, DamagedWorkingCopyIsNeverSavedOverTheProject)
{
    ASSERT_TRUE(start());
    changeWorkingCopy(main());
    // Damaged while the program runs: the start-up's check cannot see it.
    ASSERT_GT(QFileInfo(files.workingCopy()).size(), 30'000);
    ASSERT_TRUE(QFile::resize(files.workingCopy(), 30'000));

    const QString refusal = damagedWorkingCopyFailure(3, files.workingCopy());
    EXPECT_EQ(refusal,
              errorBox([&] { shell::copyDatabase(files.workingCopy(), files.root() + QStringLiteral("/never.mdb")); }));
    dialogs.expectMessage(refusal, QStringLiteral("&Speichern"), Buttons::OKCancel, Answer::OK);
    EXPECT_FALSE(main().mnuSPEICHERN_Click());
    EXPECT_TRUE(main().project().changed());

    dialogs.expectMessage(saveQuestion(files.project()), QStringLiteral("&Beenden"), Buttons::YesNoCancel, Answer::Yes)
        .expectMessage(refusal, QStringLiteral("&Speichern"), Buttons::OKCancel, Answer::OK);
    main().mnuBEENDEN_Click();
    // The failed save stops the exit.
    EXPECT_FALSE(main().hasEnded());
    EXPECT_TRUE(main().project().changed());
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(QFileInfo(files.workingCopy()).size(), 30'000);

    EXPECT_EQ(integrity(files.projectDatabase()), QStringLiteral("ok"));
    EXPECT_EQ(recordsIn(files.projectDatabase()), 2);
}

TEST_F(WorkingCopySafety, DamagedWorkingCopyAtSaveIsDescribedOnceInTheProgramsLanguage)
{
    const struct {
        int sprache;
        QString title;
    } cases[] = {{3, QStringLiteral("&Speichern")}, {1, QStringLiteral("&Save")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprache);
        TempWorkspace local;
        ScriptedDialogs boxes;
        LocaleScope locale(localeOf(c.sprache));
        addDemoRecords(local.projectDatabase());
        const QByteArray saved = checksumOf(local.projectDatabase());
        InstalledWindow window;
        ASSERT_TRUE(window.MDIForm_Load());
        changeWorkingCopy(window);
        // Damage that the engine opens the file past and only the check finds.
        writeRandomBytesIntoTheMiddle(local.workingCopy());

        boxes.expectMessage(damagedWorkingCopyFailure(c.sprache, local.workingCopy()), c.title, Buttons::OKCancel,
                            Answer::OK);
        EXPECT_FALSE(window.mnuSPEICHERN_Click());
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(window.project().changed());
        EXPECT_EQ(checksumOf(local.projectDatabase()), saved);
    }
}

// A kept working copy that is damaged (random bytes written into it, or a foreign journal that
// would be played back into it when it is opened) is set aside as it was left, journal and all,
// the user is told where it lies, and the run starts from the project as saved; what the user
// then stores can be saved.
TEST_F(WorkingCopySafety, DamagedKeptWorkingCopyIsSetAsideAsItWasAndTheSavedProjectOpened)
{
    enum class Damage { RandomBytes, ForeignJournal };
    const struct {
        Damage damage;
        int sprache;
    } cases[] = {
        {Damage::RandomBytes, 3}, {Damage::RandomBytes, 1}, {Damage::ForeignJournal, 3}, {Damage::ForeignJournal, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.damage == Damage::RandomBytes ? "random bytes" : "foreign journal")
                                        << ", language " << c.sprache);
        TempWorkspace local;
        ScriptedDialogs boxes;
        LocaleScope locale(localeOf(c.sprache));
        addDemoRecords(local.projectDatabase());
        QStringList identifiers = identifiersIn(local.projectDatabase());
        leaveWorkingCopy(local);
        addRecord(local.workingCopy(), {.id = 7, .ken = QStringLiteral("LEFT")});
        if (c.damage == Damage::RandomBytes)
            writeRandomBytesIntoTheMiddle(local.workingCopy());
        else
            leaveForeignJournal(local, local.workingCopy());
        const QByteArray damaged = checksumOf(local.workingCopy());
        const QByteArray journal = checksumOf(platform::fs::journalOf(local.workingCopy()));

        boxes.expectMessage(interruptedRunQuestion(c.sprache), sondru, Buttons::YesNo, Answer::Yes);
        expectDamagedCopyMessage(boxes, local, c.sprache);
        InstalledWindow window;
        ASSERT_TRUE(window.MDIForm_Load());
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.shown().size(), 2u);
        EXPECT_EQ(window.stbMAIN().panel(6).text(), QStringLiteral("PLV-01"));
        EXPECT_FALSE(window.project().changed());

        const QStringList aside = setAside(local);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(aside.front().endsWith(QLatin1String(".mdb"))) << aside.front().toStdString();
        EXPECT_EQ(checksumOf(aside.front()), damaged);
        EXPECT_EQ(checksumOf(platform::fs::journalOf(aside.front())), journal);
        EXPECT_EQ(QFile::exists(platform::fs::journalOf(aside.front())), c.damage == Damage::ForeignJournal);

        changeWorkingCopy(window);
        EXPECT_TRUE(window.mnuSPEICHERN_Click());
        window.mnuBEENDEN_Click();
        EXPECT_TRUE(window.hasEnded());
        EXPECT_EQ(integrity(local.projectDatabase()), QStringLiteral("ok"));
        // Every record saved before and the one stored since.
        identifiers << QStringLiteral("NEU");
        identifiers.sort();
        EXPECT_EQ(identifiersIn(local.projectDatabase()), identifiers);
        EXPECT_EQ(setAside(local).size(), 1);
    }
}

// A kept working copy is judged on a copy in the system's temporary folder. Where that folder is
// missing, no folder or full, the copy cannot be judged: it is neither called damaged nor set
// aside, the box says what is missing, and the program ends with nothing touched, so the next
// start, with the folder mended, offers the kept work again.
TEST_F(WorkingCopySafety, KeptWorkingCopyThatCannotBeJudgedStaysAsItWas)
{
    enum class Temporary { Missing, AFile, Full };
    const struct {
        const char* name;
        Temporary temporary;
        int sprache;
        QString description;
    } cases[] = {
        {"missing", Temporary::Missing, 3, QStringLiteral("Pfad nicht gefunden")},
        {"a file", Temporary::AFile, 1, QStringLiteral("Path not found")},
        {"full", Temporary::Full, 3, QStringLiteral("Datenträger voll")},
        {"full, English", Temporary::Full, 1, QStringLiteral("Disk full")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkspace local;
        ScriptedDialogs boxes;
        LocaleScope locale(localeOf(c.sprache));
        addDemoRecords(local.projectDatabase());
        leaveWorkingCopy(local);
        addRecord(local.workingCopy(), {.id = 7, .ken = QStringLiteral("LEFT")});
        const QByteArray kept = checksumOf(local.workingCopy());
        const QByteArray saved = checksumOf(local.projectDatabase());
        const QString temporary = local.root() + QStringLiteral("/tmp");
        if (c.temporary == Temporary::AFile) {
            replaceByText(temporary);
        } else if (c.temporary == Temporary::Full) {
            ASSERT_TRUE(QDir().mkpath(temporary));
        }
        {
            const TemporaryFolderScope folder(temporary);
            std::optional<FullDisk> full;
            if (c.temporary == Temporary::Full) {
                full.emplace(temporary);
                // The full cases come last: the others have run when these cannot.
                if (!full->mounted())
                    GTEST_SKIP() << "a full temporary folder: " << full->refusal();
            }
            boxes.expectMessage(interruptedRunQuestion(c.sprache), sondru, Buttons::YesNo, Answer::Yes)
                .expectMessage(unjudgedCopyMessage(c.sprache, c.description + QStringLiteral(": ") + temporary,
                                                   local.workingCopy()),
                               sondru, Buttons::OKOnly, Answer::OK);
            InstalledWindow window;
            EXPECT_FALSE(window.MDIForm_Load());
            EXPECT_TRUE(boxes.allAnswered());
            EXPECT_EQ(boxes.shown().size(), 2u);
        }
        EXPECT_EQ(checksumOf(local.workingCopy()), kept);
        EXPECT_TRUE(setAside(local).isEmpty());
        EXPECT_EQ(checksumOf(local.projectDatabase()), saved);
        if (c.temporary == Temporary::Full) {
            EXPECT_TRUE(QDir(temporary).isEmpty());
        }

        boxes.expectMessage(interruptedRunQuestion(c.sprache), sondru, Buttons::YesNo, Answer::Yes);
        InstalledWindow mended;
        ASSERT_TRUE(mended.MDIForm_Load());
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(mended.project().changed());
        mended.project().cnnX().Close();
        EXPECT_EQ(identifiersIn(local.workingCopy()),
                  QStringList({QStringLiteral("LEFT"), QStringLiteral("PLV-01"), QStringLiteral("PLV-02")}));
    }
}

// A damaged project file does not hide the kept work of an interrupted run: Yes keeps it without
// looking at the project file, and Save writes a sound project file after setting the damaged
// one aside as it was.
TEST_F(WorkingCopySafety, UnsavedWorkStaysReachableWhenTheProjectFileIsDamaged)
{
    enum class Damage { Text, RandomBytes };
    const struct {
        Damage damage;
        int sprache;
    } cases[] = {{Damage::Text, 3}, {Damage::RandomBytes, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage == Damage::Text ? "text" : "random bytes");
        TempWorkspace local;
        ScriptedDialogs boxes;
        LocaleScope locale(localeOf(c.sprache));
        const QString project = local.projectDatabase();
        addDemoRecords(project);
        QStringList identifiers = identifiersIn(project);
        leaveWorkingCopy(local);
        addRecord(local.workingCopy(), {.id = 7, .ken = QStringLiteral("LEFT")});
        if (c.damage == Damage::Text)
            replaceByText(project);
        else
            writeRandomBytesIntoTheMiddle(project);
        const QByteArray damaged = checksumOf(project);

        boxes.expectMessage(interruptedRunQuestion(c.sprache), sondru, Buttons::YesNo, Answer::Yes);
        InstalledWindow window;
        ASSERT_TRUE(window.MDIForm_Load());
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(window.project().changed());
        EXPECT_TRUE(window.mnuSPEICHERN_Click());
        EXPECT_FALSE(window.project().changed());
        window.mnuBEENDEN_Click();
        EXPECT_TRUE(window.hasEnded());

        EXPECT_EQ(integrity(project), QStringLiteral("ok"));
        identifiers << QStringLiteral("LEFT");
        identifiers.sort();
        EXPECT_EQ(identifiersIn(project), identifiers);
        const QStringList aside = setAsideIn(local.projectFolder());
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(checksumOf(aside.front()), damaged);
    }
}

// A project file reached through a link: the damaged file it leads to is set aside beside itself,
// and the copy that takes its place lands there through the link, which stays.
TEST_F(WorkingCopySafety, DamagedProjectFileBehindALinkIsSetAsideBesideItself)
{
    leaveWorkingCopy(files);
    QTemporaryDir filed;
    const QString file = filed.filePath(QStringLiteral("SONDRU.mdb"));
    ASSERT_TRUE(QFile::rename(files.projectDatabase(), file));
    ASSERT_TRUE(QFile::link(file, files.projectDatabase()));
    replaceByText(file);
    const QByteArray damaged = checksumOf(file);

    shell::copyDatabaseSettingTargetAside(files.workingCopy(), files.projectDatabase(), QDateTime::currentDateTime());
    EXPECT_EQ(QFileInfo(files.projectDatabase()).symLinkTarget(), file);
    EXPECT_EQ(integrity(file), QStringLiteral("ok"));
    const QStringList aside = setAsideIn(filed.path());
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(checksumOf(aside.front()), damaged);
}

// No to the question makes the working copy from the project file, which must serve: a damaged
// one ends the start with its box, and the kept copy stays for the next start to offer.
TEST_F(WorkingCopySafety, NoToTheInterruptedRunLeavesTheKeptCopyWhenTheProjectFileIsDamaged)
{
    leaveWorkingCopy(files);
    addRecord(files.workingCopy(), {.id = 7, .ken = QStringLiteral("LEFT")});
    replaceByText(files.projectDatabase());
    const QByteArray kept = checksumOf(files.workingCopy());
    const QByteArray damaged = checksumOf(files.projectDatabase());

    dialogs.expectMessage(interruptedRunQuestion(3), sondru, Buttons::YesNo, Answer::No)
        .expectMessage(projectDamagedMessage(files.projectDatabase()), sondru, Buttons::OKOnly, Answer::OK);
    EXPECT_FALSE(start());
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(checksumOf(files.workingCopy()), kept);
    EXPECT_EQ(checksumOf(files.projectDatabase()), damaged);
    EXPECT_EQ(identifiersIn(files.workingCopy()),
              QStringList({QStringLiteral("LEFT"), QStringLiteral("PLV-01"), QStringLiteral("PLV-02")}));
}

TEST_F(WorkingCopySafety, StaleJournalIsNotPlayedIntoAFreshWorkingCopy)
{
    leaveWorkingCopy(files);
    leaveKilledWriter(files, files.workingCopy());
    dialogs.expectMessage(interruptedRunQuestion(3), sondru, Buttons::YesNo, Answer::No);
    ASSERT_TRUE(start());
    EXPECT_EQ(main().stbMAIN().panel(6).text(), QStringLiteral("PLV-01"));
    main().project().cnnX().Close();
    EXPECT_FALSE(QFile::exists(platform::fs::journalOf(files.workingCopy())));
    EXPECT_EQ(integrity(files.workingCopy()), QStringLiteral("ok"));
    EXPECT_EQ(recordsIn(files.workingCopy()), 2);
}

TEST_F(WorkingCopySafety, StaleJournalBesideTheProjectGoesWhenSaveReplacesIt)
{
    ASSERT_TRUE(start());
    leaveForeignJournal(files, files.projectDatabase());
    changeWorkingCopy(main());
    EXPECT_TRUE(main().mnuSPEICHERN_Click());
    EXPECT_FALSE(QFile::exists(platform::fs::journalOf(files.projectDatabase())));
    EXPECT_EQ(integrity(files.projectDatabase()), QStringLiteral("ok"));
    EXPECT_EQ(recordsIn(files.projectDatabase()), 3);
}

TEST_F(WorkingCopySafety, SaveWithoutAProjectWritesNothing)
{
    const QString rootDatabase = QStringLiteral("/SONDRU.mdb");
    ASSERT_FALSE(QFile::exists(rootDatabase)) << "left by someone else";
    leaveWorkingCopy(files);
    const QString nowhere = files.root() + QStringLiteral("/nowhere");
    main().project().setDATENBANKPFAD(nowhere);
    platform::Connection closed;
    dialogs.expectMessage(errorBox([&] { closed.Open(nowhere + QStringLiteral("/ARCHIV.mdb")); }), sondru,
                          Buttons::OKCancel, Answer::Cancel);
    ASSERT_TRUE(start());
    ASSERT_TRUE(main().project().PROJEKT().isEmpty());

    dialogs.expectMessage(QStringLiteral("VB-Error: 76\nPfad nicht gefunden"), QStringLiteral("&Speichern"),
                          Buttons::OKCancel, Answer::OK);
    EXPECT_FALSE(main().mnuSPEICHERN_Click());
    const bool written = QFile::exists(rootDatabase);
    QFile::remove(rootDatabase);
    EXPECT_FALSE(written);
    EXPECT_EQ(recordsIn(files.projectDatabase()), 2);
    EXPECT_TRUE(QFile::exists(files.workingCopy()));
}

// A program killed while it copied a database leaves the temporary copy beside it. Start-up and
// Save remove such copies of programs that no longer run, and only those: one a running program
// (or a program with a lock on it) is still writing stays.
TEST_F(WorkingCopySafety, CopiesOfKilledProgramsGoAtStartAndAtSave)
{
    QProcess running;
    running.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    ASSERT_TRUE(running.waitForStarted());
    const QString project = files.projectDatabase();
    QDir().mkpath(platform::fs::GetParentFolderName(files.workingCopy()));
    const QString killedInSave = temporaryCopy(project, idOfAnEndedProcess());
    const QString killedInStart = temporaryCopy(files.workingCopy(), idOfAnEndedProcess());
    const QString beingWritten = temporaryCopy(project, running.processId());
    const QString lockedByAnotherMachine = temporaryCopy(project, idOfAnEndedProcess());
    const WriteLock writer(lockedByAnotherMachine);

    ASSERT_TRUE(start());
    EXPECT_FALSE(QFile::exists(killedInSave));
    EXPECT_FALSE(QFile::exists(killedInStart));

    const QString killedLater = temporaryCopy(project, idOfAnEndedProcess());
    changeWorkingCopy(main());
    EXPECT_TRUE(main().mnuSPEICHERN_Click());
    EXPECT_FALSE(QFile::exists(killedLater));

    EXPECT_TRUE(QFile::exists(beingWritten));
    EXPECT_TRUE(QFile::exists(lockedByAnotherMachine));
    EXPECT_EQ(integrity(project), QStringLiteral("ok"));
    EXPECT_EQ(recordsIn(project), 3);
    running.kill();
    running.waitForFinished();
}

// A project file marked read-only is read as any other, but Save does not replace it: its box
// says so, the file stays as it was and the changes wait in the working copy.
TEST_F(WorkingCopySafety, ReadOnlyProjectFileStartsAndItsSaveReportsTheFailure)
{
    const QString project = files.projectDatabase();
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(project, readOnly));
    const QByteArray before = checksumOf(project);
    ASSERT_TRUE(start());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(main().stbMAIN().panel(6).text(), QStringLiteral("PLV-01"));

    changeWorkingCopy(main());
    dialogs.expectMessage(readOnlyFailure(project), QStringLiteral("&Speichern"), Buttons::OKCancel, Answer::OK);
    EXPECT_FALSE(main().mnuSPEICHERN_Click());
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(main().project().changed());
    EXPECT_EQ(checksumOf(project), before);
    EXPECT_FALSE(QFile::permissions(project) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    EXPECT_EQ(recordsIn(files.workingCopy()), 3);
}

namespace {

enum class ProjectName { LinkToAnotherDatabase, FileReplaced };
enum class SaveRoad { Save, SaveAfterCompaction, ExitSaving };

struct ProjectNameCase {
    std::string name;
    ProjectName change; // what became of the project's name while the program ran
    SaveRoad road;
};

QString projectFileReplacedMessage(const QString& project)
{
    return QStringLiteral("Die Projektdatenbank ") + project
        + QStringLiteral(" ist nicht mehr die Datei, die SONDRU beim Start gelesen oder zuletzt gespeichert hat: "
                         "sie wurde ersetzt oder verweist auf eine andere Datei!\nDie Änderungen werden nicht in sie "
                         "gespeichert, sie bleiben in der Arbeitskopie.");
}

} // namespace

class ProjectNameLeadsElsewhere : public ShellFixture, public ::testing::WithParamInterface<ProjectNameCase> { };

// Another who may write the project's folder put a link to another database of the user's under
// the project's name, or another file in its place: no Save writes there, and the work waits in
// the working copy with the changed flag.
TEST_P(ProjectNameLeadsElsewhere, SaveIsRefusedAndWritesNothing)
{
    const ProjectNameCase& c = GetParam();
    ASSERT_TRUE(start());
    changeWorkingCopy(main());
    const QString project = files.projectDatabase();
    const QString others = files.root() + QStringLiteral("/andere.mdb");
    ASSERT_TRUE(QFile::copy(project, others));
    addRecord(others, {.id = 8, .ken = QStringLiteral("ANDERE")});
    ASSERT_TRUE(QFile::setPermissions(others, QFile::ReadOwner | QFile::WriteOwner));
    if (c.change == ProjectName::LinkToAnotherDatabase) {
        ASSERT_TRUE(QFile::remove(project));
        ASSERT_TRUE(QFile::link(others, project));
    } else {
        // Made beside it first: the file replaced never shares its place on the disk.
        const QString replacement = files.projectFolder() + QStringLiteral("/neu.mdb");
        ASSERT_TRUE(QFile::copy(others, replacement));
        ASSERT_EQ(::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(project).constData()), 0);
    }
    const QByteArray before = checksumOf(project);

    if (c.road == SaveRoad::SaveAfterCompaction) {
        writeBytes(files.workingCopy(), 10'100'000);
        dialogs.expectMessage(QStringLiteral("Datenbank hat 10,1 MB erreicht! \nSoll die Datei komprimiert werden?"),
                              QStringLiteral("&Speichern"), Buttons::YesNo, Answer::Yes);
        // The refusal comes after the compaction's report.
        dialogs.setWhileMessageShown([&](const platform::MessageRequest& box) {
            if (box.text.startsWith(QStringLiteral("Datenbank wurde um ")))
                dialogs.expectMessage(box.text, QStringLiteral("&Komprimieren"), Buttons::OKOnly, Answer::OK)
                    .expectMessage(projectFileReplacedMessage(project), sondru, Buttons::OKOnly, Answer::OK);
        });
    } else {
        if (c.road == SaveRoad::ExitSaving)
            dialogs.expectMessage(saveQuestion(files.project()), QStringLiteral("&Beenden"), Buttons::YesNoCancel,
                                  Answer::Yes);
        dialogs.expectMessage(projectFileReplacedMessage(project), sondru, Buttons::OKOnly, Answer::OK);
    }
    if (c.road == SaveRoad::ExitSaving) {
        main().mnuBEENDEN_Click();
        EXPECT_FALSE(main().hasEnded());
    } else {
        EXPECT_FALSE(main().mnuSPEICHERN_Click());
    }
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(main().project().changed());
    EXPECT_EQ(checksumOf(project), before);
    EXPECT_EQ(QFileInfo(project).isSymLink(), c.change == ProjectName::LinkToAnotherDatabase);
    EXPECT_EQ(firstValue(files.workingCopy(), QStringLiteral("SELECT [KEN] FROM [E1]")), QStringLiteral("NEU"));
}

INSTANTIATE_TEST_SUITE_P(Roads, ProjectNameLeadsElsewhere,
                         ::testing::Values(ProjectNameCase{"a link put there, Save", ProjectName::LinkToAnotherDatabase,
                                                           SaveRoad::Save},
                                           ProjectNameCase{"the file replaced, Save after compaction",
                                                           ProjectName::FileReplaced, SaveRoad::SaveAfterCompaction},
                                           ProjectNameCase{"a link put there, exit saving",
                                                           ProjectName::LinkToAnotherDatabase, SaveRoad::ExitSaving}),
                         CaseName());

// A link the user made to his project file before the start leads to the file the run started
// from: each Save writes through it, and the link stays.
TEST_F(WorkingCopySafety, ProjectFileBehindALinkMadeBeforeTheStartTakesEverySave)
{
    const QString project = files.projectDatabase();
    const QString real = files.root() + QStringLiteral("/ablage/SONDRU.mdb");
    ASSERT_TRUE(QDir().mkpath(platform::fs::GetParentFolderName(real)));
    ASSERT_EQ(::rename(QFile::encodeName(project).constData(), QFile::encodeName(real).constData()), 0);
    ASSERT_TRUE(QFile::link(real, project));
    const int before = recordsIn(real);
    ASSERT_TRUE(start());
    for (int save = 1; save <= 2; ++save) {
        changeWorkingCopy(main());
        EXPECT_TRUE(main().mnuSPEICHERN_Click());
        EXPECT_EQ(recordsIn(real), before + save);
    }
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(QFileInfo(project).isSymLink());
}

// A database written over another goes through the engine into the file itself: the file keeps
// its links, hard links and permissions, a missing one appears whole, a damaged one is refused
// unless its old bytes are kept elsewhere, and a file in use is refused within the short wait.
#include "platform/files/DatabaseFileWrite.h"
#include "KilledWriter.h"
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "platform/files/DatabaseInUse.h"
#include "schema/DatabaseSchema.h"
#include "support/ErrorNumber.h"
#include "support/FileContents.h"
#include "support/FileSizeLimit.h"
#include "support/FolderTakingNoNewFile.h"
#include "support/ForeignTransaction.h"
#include "support/QStringPrinting.h"
#include "support/TestRecords.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using namespace std::chrono_literals;

namespace {

// A project database holding one record of the given identifier.
void makeDatabase(const QString& path, const QString& ken)
{
    schema::createDatabase(path, schema::Database::Project);
    Connection db;
    db.Open(path);
    insertTestRecord(db, {.id = 1, .ken = ken, .akt = true});
}

QString identifierIn(const QString& path)
{
    Connection db;
    db.Open(path);
    Recordset row(QStringLiteral("SELECT [KEN] FROM [E1] WHERE [ID] = 1"), db);
    return row.eof() ? QString() : toText(row.Fields(0).value());
}

// The first value of the query's first row.
QString valueIn(const QString& path, const QString& sql)
{
    Connection db;
    db.Open(path);
    Recordset row(sql, db);
    return row.eof() ? QString() : toText(row.Fields(0).value());
}

struct stat statusOf(const QString& path)
{
    struct stat file { };
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &file), 0);
    return file;
}

// The engine's file layer, the system's own, with every removal it asks the system for recorded:
// which file, and whether the folder is to be synced after it, so that the removal outlasts a
// power cut.
class RemovalRecorder {
public:
    struct Removal {
        QString file;
        bool folderSynced;
    };

    RemovalRecorder() : system_(sqlite3_vfs_find("unix"))
    {
        recording_ = *system_;
        recording_.zName = "removal-recorder";
        recording_.xDelete = &RemovalRecorder::remove;
        current() = this;
        sqlite3_vfs_register(&recording_, 1);
    }
    ~RemovalRecorder()
    {
        sqlite3_vfs_register(system_, 1);
        sqlite3_vfs_unregister(&recording_);
        current() = nullptr;
    }
    RemovalRecorder(const RemovalRecorder&) = delete;
    RemovalRecorder& operator=(const RemovalRecorder&) = delete;

    const std::vector<Removal>& removals() const { return removals_; }

private:
    // The system's layer finds its own data through the layer it is called with, so the recorder
    // cannot hang its own there.
    static RemovalRecorder*& current()
    {
        static RemovalRecorder* recorder = nullptr;
        return recorder;
    }
    static int remove(sqlite3_vfs*, const char* file, int syncFolder)
    {
        RemovalRecorder* recorder = current();
        recorder->removals_.push_back({QString::fromUtf8(file), syncFolder != 0});
        return recorder->system_->xDelete(recorder->system_, file, syncFolder);
    }

    sqlite3_vfs* system_;
    sqlite3_vfs recording_{};
    std::vector<Removal> removals_;
};

class DatabaseFileWrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        source = dir.filePath(QStringLiteral("source.mdb"));
        makeDatabase(source, QStringLiteral("NEU"));
    }

    void write(const fs::DatabaseTarget& target)
    {
        fs::WholeDatabaseRead read(source);
        fs::writeDatabase(read.connection(), target);
    }

    QTemporaryDir dir;
    QString source;
};

} // namespace

TEST_F(DatabaseFileWrite, FileKeepsItsLinksHardLinksAndPermissions)
{
    enum class Target { Link, HardLink, Private };
    const struct {
        const char* name;
        Target target;
    } cases[] = {{"a link", Target::Link}, {"a hard link", Target::HardLink}, {"a private file", Target::Private}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("SONDRU.mdb"));
        const QString other = dir.filePath(QStringLiteral("SONDRU.mdb"));
        makeDatabase(file, QStringLiteral("ALT"));
        if (c.target == Target::Link) {
            ASSERT_TRUE(QFile::link(file, other));
        }
        if (c.target == Target::HardLink) {
            ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.target == Target::Private ? 0600 : 0640), 0);
        const struct stat before = statusOf(file);

        ASSERT_EQ(errorNumberOf([&] { write(c.target == Target::Private ? file : other); }), 0);
        EXPECT_EQ(identifierIn(file), QStringLiteral("NEU"));
        const struct stat after = statusOf(file);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the file itself is written";
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        if (c.target == Target::Link) {
            EXPECT_EQ(QFileInfo(other).symLinkTarget(), file);
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("SONDRU.mdb")})
            << "no journal or copy is left";
        QFile::remove(other);
    }
}

TEST_F(DatabaseFileWrite, LinkWhereNoneIsFollowedIsRefusedAndNothingWritten)
{
    const QString file = dir.filePath(QStringLiteral("victim.mdb"));
    makeDatabase(file, QStringLiteral("ALT"));
    const QString link = dir.filePath(QStringLiteral("SONDRU.mdb"));
    ASSERT_TRUE(QFile::link(file, link));
    EXPECT_EQ(errorNumberOf([&] { write({link, fs::LastLink::Refused}); }), err::PathFileAccess);
    EXPECT_EQ(identifierIn(file), QStringLiteral("ALT"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_F(DatabaseFileWrite, MissingFileAppearsWholeAndNothingIsLeftBeside)
{
    const QString file = dir.filePath(QStringLiteral("neu.mdb"));
    ASSERT_EQ(errorNumberOf([&] { write(file); }), 0);
    EXPECT_EQ(identifierIn(file), QStringLiteral("NEU"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral("neu.mdb"), QStringLiteral("source.mdb")}));
}

TEST_F(DatabaseFileWrite, DamagedFileIsRefusedUnlessItMayBeWrittenOver)
{
    const QString file = dir.filePath(QStringLiteral("SONDRU.mdb"));
    writeFile(file, QByteArray(20'000, 'x'));
    EXPECT_EQ(errorNumberOf([&] { write(file); }), err::OpenFailed);
    EXPECT_EQ(contentsOf(file), QByteArray(20'000, 'x'));
    ASSERT_EQ(errorNumberOf([&] { write({file, fs::LastLink::Followed, fs::Damage::WrittenOver}); }), 0);
    EXPECT_EQ(identifierIn(file), QStringLiteral("NEU"));
}

TEST_F(DatabaseFileWrite, FileInUseIsRefusedWithinTheWaitAndStaysAsItWas)
{
    const fs::DatabaseLockWaitScope shortWait(200ms);
    const QString file = dir.filePath(QStringLiteral("SONDRU.mdb"));
    makeDatabase(file, QStringLiteral("ALT"));
    {
        // Another program reads the file: the engine may not replace its pages under it.
        ForeignTransaction other(file, {QStringLiteral("BEGIN"), QStringLiteral("SELECT count(*) FROM E1")});
        ASSERT_EQ(other.answer(), QStringLiteral("begun"));
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(errorNumberOf([&] { write(file); }), err::PermissionDenied);
        EXPECT_LT(clock.elapsed(), 5000) << "a lock in the way is no frozen wait";
    }
    EXPECT_EQ(identifierIn(file), QStringLiteral("ALT"));
    {
        // This program's own connection holds the file.
        Connection own;
        own.Open(file);
        EXPECT_TRUE(fs::databaseInUse(file));
        EXPECT_EQ(errorNumberOf([&] { write(file); }), err::PermissionDenied);
    }
    EXPECT_FALSE(fs::databaseInUse(file));
    EXPECT_EQ(errorNumberOf([&] { write(file); }), 0);
    EXPECT_EQ(identifierIn(file), QStringLiteral("NEU"));
}

// A project file that links into an archive: the journal a killed writer left lies beside the
// archive's file, where the engine looks for it, and is rolled back before the write; files named
// like journals beside the link belong to no file that is written and stay as they were.
TEST_F(DatabaseFileWrite, LinkedFileWithAKilledWritersJournalIsWrittenWhole)
{
    enum class Journal { BesideTheFile, BesideTheLink };
    const struct {
        const char* name;
        Journal journal;
    } cases[] = {
        {"a killed writer's journal beside the file the link leads to", Journal::BesideTheFile},
        {"another file's journals beside the link", Journal::BesideTheLink},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("archive")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("projects/P")));
        const QString archived = root.filePath(QStringLiteral("archive/P.mdb"));
        const QString link = root.filePath(QStringLiteral("projects/P/SONDRU.mdb"));
        makeDatabase(archived, QStringLiteral("ALT"));
        ASSERT_TRUE(QFile::link(archived, link));
        QStringList planted;
        QByteArray plantedBytes;
        if (c.journal == Journal::BesideTheFile) {
            ASSERT_FALSE(killWriterInside(archived).isEmpty());
        } else {
            const QString other = root.filePath(QStringLiteral("other.mdb"));
            ASSERT_TRUE(QFile::copy(archived, other));
            plantedBytes = killWriterInside(other);
            ASSERT_FALSE(plantedBytes.isEmpty());
            planted << link + QStringLiteral("-journal") << link + QStringLiteral("-journal-stale");
            for (const QString& journal : planted)
                writeFile(journal, plantedBytes);
        }

        ASSERT_EQ(errorNumberOf([&] { write(link); }), 0);
        EXPECT_EQ(valueIn(archived, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        EXPECT_EQ(identifierIn(archived), QStringLiteral("NEU"));
        EXPECT_EQ(valueIn(archived, QStringLiteral("SELECT count(*) FROM M1")), QStringLiteral("0"));
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), archived);
        EXPECT_EQ(QDir(root.filePath(QStringLiteral("archive"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("P.mdb")});
        for (const QString& journal : planted)
            EXPECT_TRUE(contentsOf(journal) == plantedBytes) << journal.toStdString() << " was used or changed";
    }
}

// Where the user may write the file but the folder takes no journal, the file is still written,
// as a plain copy would write it; a refused write there is rolled back from memory.
// A write that fails on a full disk leaves the old database in the file itself, not a grown file
// with a journal that only the next writer's open would play back: one who may only read it
// could not open it until then.
TEST_F(DatabaseFileWrite, FailedWriteLeavesTheOldBytesWithNoJournal)
{
    const QString file = dir.filePath(QStringLiteral("SONDRU.mdb"));
    makeDatabase(file, QStringLiteral("ALT"));
    {
        Connection grown;
        grown.Open(source);
        grown.Execute(QStringLiteral("UPDATE E1 SET KOM = hex(randomblob(5000000))"));
    }
    const QByteArray old = contentsOf(file);
    {
        // Room for the journal of the old pages, not for the new database.
        const FileSizeLimit full(static_cast<rlim_t>(old.size()) + 64 * 1024);
        EXPECT_EQ(errorNumberOf([&] { write(file); }), err::DiskFull);
    }
    EXPECT_TRUE(contentsOf(file) == old) << "the file is not its old self";
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-journal")));
}

TEST_F(DatabaseFileWrite, FolderThatTakesNoJournalStillHasItsFileWritten)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("SONDRU.mdb"));
    makeDatabase(file, QStringLiteral("ALT"));
    {
        const FolderTakingNoNewFile closed(folder.path());
        if (!closed.refuses())
            GTEST_SKIP() << "no folder here can refuse new files";
        ASSERT_EQ(errorNumberOf([&] { write(file); }), 0);
        {
            const FileSizeLimit full(4096);
            EXPECT_EQ(errorNumberOf([&] { write(file); }), err::DiskFull);
        }
    }
    EXPECT_EQ(identifierIn(file), QStringLiteral("NEU"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("SONDRU.mdb")});
}

// A write is done only when a power cut can no longer undo it: the last removal of the journal,
// which commits it, reaches the disk through a sync of the folder before the write returns.
TEST_F(DatabaseFileWrite, JournalsRemovalIsOnTheDiskWhenTheWriteReturns)
{
    const struct {
        const char* name;
        QByteArray damage;
    } cases[] = {{"a database written over", {}}, {"a damaged file emptied and written", QByteArray(20'000, 'x')}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("SONDRU.mdb"));
        makeDatabase(file, QStringLiteral("ALT"));
        if (!c.damage.isEmpty())
            writeFile(file, c.damage);
        fs::WholeDatabaseRead read(source);
        std::vector<RemovalRecorder::Removal> removals;
        {
            const RemovalRecorder recorder;
            ASSERT_EQ(errorNumberOf([&] {
                          fs::writeDatabase(read.connection(), {file, fs::LastLink::Followed, fs::Damage::WrittenOver});
                      }),
                      0);
            removals = recorder.removals();
        }
        EXPECT_EQ(identifierIn(file), QStringLiteral("NEU"));
        ASSERT_FALSE(removals.empty()) << "the write committed under no journal";
        EXPECT_EQ(removals.back().file, file + QStringLiteral("-journal"));
        EXPECT_TRUE(removals.back().folderSynced) << "the write's commit may be undone by a power cut";
    }
}

// A journal beside a database file is played back only when it can be the engine's own: what
// lies under its name that is no regular file, and a journal whose owner could not have written
// the file, refuse the file at once with an error that names the journal, by whichever road the
// program opens it, and nothing is changed.
#include "KilledWriter.h"
#include "platform/Connection.h"
#include "platform/RuntimeError.h"
#include "platform/files/DatabaseFileWrite.h"
#include "platform/files/DatabaseJournal.h"
#include "schema/DatabaseSchema.h"
#include "support/FileContents.h"
#include "support/QStringPrinting.h"
#include "support/TeamUsers.h"
#include "support/TestRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

void makeDatabase(const QString& path, const QString& ken)
{
    schema::createDatabase(path, schema::Database::Project);
    Connection db;
    db.Open(path);
    insertTestRecord(db, {.id = 1, .ken = ken});
}

// A database in a folder of its own, with the name of its journal beside it.
struct DatabaseInAFolder {
    DatabaseInAFolder() { makeDatabase(file, QStringLiteral("ALT")); }

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("SONDRU.mdb"));
    const QByteArray journal = QFile::encodeName(file + QStringLiteral("-journal"));
};

// The roads by which the program opens a database file by name, each given the file and a
// database to write over it.
const struct Road {
    const char* name;
    std::function<void(const QString& file, const QString& source)> open;
} roads[] = {
    {"a connection",
     [](const QString& file, const QString&) {
         Connection db;
         db.Open(file);
     }},
    {"a look at the whole file", [](const QString& file, const QString&) { fs::WholeDatabaseRead read(file); }},
    {"a write over it",
     [](const QString& file, const QString& source) {
         fs::WholeDatabaseRead read(source);
         fs::writeDatabase(read.connection(), file);
     }},
};

// The text of the error the road raised; empty when it opened the file.
QString refusalOf(const Road& road, const QString& file, const QString& source)
{
    try {
        road.open(file, source);
    } catch (const fs::ForeignJournalError& e) {
        return e.text();
    } catch (const RuntimeError& e) {
        return QStringLiteral("another error: ") + e.text();
    }
    return {};
}

class ForeignJournal : public ::testing::Test {
protected:
    void SetUp() override { makeDatabase(source, QStringLiteral("NEU")); }

    // Expects the road to refuse the file, naming its journal, and to leave both as they were.
    void expectRefusedUntouched(const Road& road, const QString& file)
    {
        const QString journal = file + QStringLiteral("-journal");
        const QByteArray bytes = contentsOf(file);
        struct stat before { };
        ASSERT_EQ(::lstat(QFile::encodeName(journal).constData(), &before), 0);
        EXPECT_EQ(refusalOf(road, file, source),
                  QStringLiteral("Das Journal neben der Datenbankdatei gehört nicht zu ihr und kann nicht "
                                 "zurückgespielt werden: ")
                      + journal);
        EXPECT_TRUE(contentsOf(file) == bytes) << "the file was changed";
        struct stat after { };
        ASSERT_EQ(::lstat(QFile::encodeName(journal).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
    }

    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.mdb"));
};

} // namespace

// The engine would play back a journal a link leads to, wait forever on a pipe, and call the
// file damaged or its path missing for a folder.
TEST_F(ForeignJournal, NoRegularFileUnderTheJournalsNameRefusesTheFileAtOnce)
{
    enum class Planted { LinkToAJournal, Pipe, Folder };
    const struct {
        const char* name;
        Planted planted;
    } cases[] = {{"a link to a killed writer's journal", Planted::LinkToAJournal},
                 {"a pipe", Planted::Pipe},
                 {"a folder", Planted::Folder}};
    for (const Road& road : roads)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(road.name) + ", " + c.name);
            const DatabaseInAFolder database;
            const QString& file = database.file;
            const QByteArray& journal = database.journal;
            switch (c.planted) {
            case Planted::LinkToAJournal: {
                ASSERT_FALSE(killWriterInside(file).isEmpty());
                const QByteArray elsewhere = QFile::encodeName(database.folder.filePath(QStringLiteral("elsewhere")));
                ASSERT_EQ(::rename(journal.constData(), elsewhere.constData()), 0);
                ASSERT_EQ(::symlink(elsewhere.constData(), journal.constData()), 0);
                break;
            }
            case Planted::Pipe:
                ASSERT_EQ(::mkfifo(journal.constData(), 0666), 0);
                break;
            case Planted::Folder:
                ASSERT_EQ(::mkdir(journal.constData(), 0777), 0);
                break;
            }
            expectRefusedUntouched(road, file);
        }
}

// Someone who may make files in the folder but not write the database plants a journal there.
TEST_F(ForeignJournal, JournalIsPlayedBackOnlyWhenItsOwnerCouldHaveWrittenTheFile)
{
    if (const char* why = whyNoTeamHere())
        GTEST_SKIP() << why;
    const gid_t othersGroup = colleague.user; // "daemon"'s own group, which writes no file here
    const struct {
        const char* name;
        mode_t file;
        gid_t fileGroup;
        gid_t journalGroup;
        bool playedBack;
    } cases[] = {
        {"another user, of a group other than the file's", 0664, othersGroup, teamGroup, false},
        {"a member of the group that may write the file", 0664, teamGroup, teamGroup, true},
        {"a member of that group, the journal of another group", 0664, teamGroup, othersGroup, false},
        {"a member of the group, the group may not write the file", 0644, teamGroup, teamGroup, false},
        {"anyone, the file writable by all", 0666, othersGroup, teamGroup, true},
    };
    for (const Road& road : roads)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(road.name) + ", " + c.name);
            const DatabaseInAFolder database;
            const QString& file = database.file;
            const QByteArray& journal = database.journal;
            ASSERT_FALSE(killWriterInside(file).isEmpty());
            ASSERT_EQ(::chown(QFile::encodeName(file).constData(), 0, c.fileGroup), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.file), 0);
            ASSERT_EQ(::chown(journal.constData(), colleague.user, c.journalGroup), 0);
            if (!c.playedBack) {
                expectRefusedUntouched(road, file);
                continue;
            }
            EXPECT_EQ(refusalOf(road, file, source), QString());
            EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(journal))) << "the journal was not played back";
        }
}

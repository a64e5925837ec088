// A member of the team saves over a colleague's project file in a shared folder and is killed at
// any moment of the write: the file holds the old or the new database whole, sound for the next
// user, and keeps its owner, group, permissions, hard links and its place on the disk, so that
// the colleague can still write it.
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "schema/DatabaseSchema.h"
#include "support/FileContents.h"
#include "support/ForeignTransaction.h"
#include "support/OpenGate.h"
#include "support/ProgramForOthers.h"
#include "support/QStringPrinting.h"
#include "support/TeamUsers.h"
#include "support/TestRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using Clock = std::chrono::steady_clock;

namespace {

// A project database of one record with the identifier and rows of remarks enough to take the
// size given in kilobytes.
void makeProject(const QString& path, const QString& ken, int kilobytes)
{
    schema::createDatabase(path, schema::Database::Project);
    Connection db;
    db.Open(path);
    insertTestRecord(db, {.id = 1, .ken = ken});
    db.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO M1 (IDM, KOM) SELECT i, printf('%-200s', '%2 ' || i) FROM n")
                   .arg(kilobytes * 5)
                   .arg(ken));
}

// What a database holds, in a line: the identifier of its record and a summary of its remarks; a
// mixture of two databases' pages shows in it. A file that is no database gives the error.
QString contentsIn(const QString& path)
{
    try {
        Connection db;
        db.Open(path);
        Recordset ken(QStringLiteral("SELECT [KEN] FROM [E1] WHERE [ID] = 1"), db);
        Recordset remarks(QStringLiteral("SELECT count(*), sum(IDM), sum(length(KOM)), min(KOM), max(KOM) FROM M1"),
                          db);
        QStringList line{ken.eof() ? QString() : toText(ken.Fields(0).value())};
        for (int column = 0; column < 5; ++column)
            line << toText(remarks.Fields(column).value()).trimmed();
        return line.join(u'|');
    } catch (const RuntimeError& e) {
        return e.text();
    }
}

// "ok" for a sound database, otherwise what is wrong with it.
QString integrityOf(const QString& path)
{
    try {
        Connection db;
        db.Open(path);
        Recordset check(QStringLiteral("PRAGMA integrity_check"), db);
        return toText(check.Fields(0).value());
    } catch (const RuntimeError& e) {
        return e.text();
    }
}

struct FileStatus {
    uid_t user;
    gid_t group;
    mode_t mode;
    ino_t inode;
    nlink_t links;
    bool operator==(const FileStatus&) const = default;
};

FileStatus statusOf(const QString& path)
{
    struct stat file { };
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &file), 0);
    return {file.st_uid, file.st_gid, file.st_mode, file.st_ino, file.st_nlink};
}

void PrintTo(const FileStatus& s, std::ostream* out)
{
    *out << "owner " << s.user << ':' << s.group << ", mode " << std::oct << s.mode << std::dec << ", inode " << s.inode
         << ", " << s.links << " links";
}

// The team member's own group, beside the team's: "nogroup".
constexpr gid_t membersOwnGroup = 65534;

// Has the process start its program as the team member logged in with his own group first and
// the team's beside it: a file he makes takes his own group unless its folder hands its own down.
void startsWithOwnGroupFirst(QProcess& process)
{
    process.setChildProcessModifier([] {
        const gid_t groups[] = {membersOwnGroup, teamGroup};
        if (::setgroups(2, groups) != 0 || ::setgid(membersOwnGroup) != 0 || ::setuid(teamMember.user) != 0)
            ::_exit(126);
    });
}

// The team member's program at the file step of a Save (tests/platform/DatabaseFileWriter.cpp),
// with the working copy read and the write not yet begun.
class TeamMembersSave {
public:
    TeamMembersSave(const QString& program, const QString& workingCopy, const QString& project,
                    bool ownGroupFirst = false)
    {
        if (ownGroupFirst)
            startsWithOwnGroupFirst(process_);
        else
            teamMember.starts(process_);
        process_.start(program, {workingCopy, project});
        ready_ = process_.waitForStarted() && nextLine() == QStringLiteral("ready");
    }

    bool ready() const { return ready_; }
    // Begins the write; the moment it was told to.
    Clock::time_point go()
    {
        process_.write("go\n");
        process_.waitForBytesWritten();
        return Clock::now();
    }
    void kill() { process_.kill(); }
    pid_t processId() const { return static_cast<pid_t>(process_.processId()); }
    // "written" or the error; nothing when the program was killed.
    QString end()
    {
        const QString answer = nextLine();
        process_.waitForFinished();
        return answer;
    }

private:
    QString nextLine()
    {
        // Generous: a machine under load may take long to start the program.
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(60'000))
                return {};
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

    QProcess process_;
    bool ready_ = false;
};

class DatabaseWriteKilled : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* why = whyNoTeamHere())
            GTEST_SKIP() << why;
        if (!teamMember.mayRun(fileWriter.path()) || !colleague.mayRun(databaseWriter.path()))
            GTEST_SKIP() << "the team's users cannot reach the copies of the test programs in "
                         << QDir::tempPath().toStdString();
        // Others may pass through the test's folder, as through any folder above a shared one.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("projects/P")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("archive")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("work")));
        ASSERT_TRUE(giveTo(dir.filePath(QStringLiteral("projects/P")), colleague, 02775));
        ASSERT_TRUE(giveTo(dir.filePath(QStringLiteral("work")), teamMember, 0700));

        const QString old = dir.filePath(QStringLiteral("old.mdb"));
        makeProject(old, QStringLiteral("ALT"), 200);
        oldBytes = contentsOf(old);
        oldContents = contentsIn(old);
        writeFile(project, oldBytes);
        ASSERT_TRUE(giveTo(project, colleague, 0664));
        ASSERT_EQ(::link(QFile::encodeName(project).constData(), QFile::encodeName(archived).constData()), 0);

        makeProject(workingCopy, QStringLiteral("NEU"), 4000);
        newContents = contentsIn(workingCopy);
        ASSERT_TRUE(giveTo(workingCopy, teamMember, 0600));
        before = statusOf(project);
    }

    // What the next users find after the team member's program ended: the colleague writes the
    // file before or after the administrator looks at it, and whoever comes first rolls back a
    // journal the program left.
    void expectWholeAndTheColleaguesStill(bool colleagueFirst)
    {
        EXPECT_EQ(statusOf(project), before);
        const auto colleagueWrites = [&] {
            ForeignTransaction colleagues(
                project,
                {QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("INSERT INTO E1 (ID, KEN) VALUES (99, 'K')")},
                colleague, databaseWriter.path());
            EXPECT_EQ(colleagues.answer(), QStringLiteral("begun"));
            EXPECT_EQ(colleagues.commit(), QStringLiteral("committed"));
        };
        if (colleagueFirst)
            colleagueWrites();
        EXPECT_EQ(integrityOf(project), QStringLiteral("ok"));
        const QString contents = contentsIn(project);
        EXPECT_TRUE(contents == oldContents || contents == newContents) << contents.toStdString();
        if (!colleagueFirst)
            colleagueWrites();
        EXPECT_EQ(statusOf(project), before);
        EXPECT_EQ(QDir(dir.filePath(QStringLiteral("projects/P"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("SONDRU.mdb")});
    }

    // The team's users run the test programs from copies they reach wherever the build lies.
    const ProgramForOthers fileWriter{QStringLiteral(DATABASE_FILE_WRITER)};
    const ProgramForOthers databaseWriter{QStringLiteral(DATABASE_WRITER)};
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("projects/P/SONDRU.mdb"));
    const QString journal = project + QStringLiteral("-journal");
    const QString archived = dir.filePath(QStringLiteral("archive/P.mdb"));
    const QString workingCopy = dir.filePath(QStringLiteral("work/SONDRU.mdb"));
    QByteArray oldBytes;
    QString oldContents;
    QString newContents;
    FileStatus before{};
};

} // namespace

TEST_F(DatabaseWriteKilled, ColleaguesFileIsTheOldOrTheNewDatabaseWholeWhereverTheWriteIsKilled)
{
    using std::chrono::microseconds;
    microseconds writeTakes{};
    {
        SCOPED_TRACE("a write that ends");
        TeamMembersSave save(fileWriter.path(), workingCopy, project);
        ASSERT_TRUE(save.ready());
        const Clock::time_point begun = save.go();
        ASSERT_EQ(save.end(), QStringLiteral("written"));
        writeTakes = std::chrono::duration_cast<microseconds>(Clock::now() - begun);
        EXPECT_EQ(contentsIn(project), newContents);
        expectWholeAndTheColleaguesStill(false);
    }

    // Moments spread from the start to past the end of a whole write, and moments just after the
    // engine made its journal, which a moment by the clock may miss on a fast disk.
    struct Kill {
        microseconds after;
        bool afterTheJournal;
    };
    std::vector<Kill> kills;
    constexpr int spread = 30;
    for (int i = 0; i < spread; ++i)
        kills.push_back({writeTakes * 13 / 10 * i / (spread - 1), false});
    for (int i = 0; i < 10; ++i)
        kills.push_back({writeTakes * i / 40, true});

    int journalsLeft = 0;
    for (std::size_t k = 0; k < kills.size(); ++k) {
        const Kill& kill = kills[k];
        SCOPED_TRACE(std::to_string(kill.after.count()) + " µs after "
                     + (kill.afterTheJournal ? "the journal appeared" : "the write began"));
        writeFile(project, oldBytes);
        TeamMembersSave save(fileWriter.path(), workingCopy, project);
        ASSERT_TRUE(save.ready());
        Clock::time_point from = save.go();
        if (kill.afterTheJournal) {
            while (!QFile::exists(journal) && Clock::now() - from < 10 * writeTakes + std::chrono::seconds(1)) {
            }
            from = Clock::now();
        }
        while (Clock::now() - from < kill.after) {
        }
        save.kill();
        save.end();
        if (QFileInfo(journal).size() > 0)
            ++journalsLeft;
        expectWholeAndTheColleaguesStill(k % 2 == 1);
    }
    EXPECT_GT(journalsLeft, 0) << "no kill met the write while its journal was there";
}

// The engine makes its journal first and gives it the file's permissions after, and with the
// writer's own group where the folder hands none down: a write killed as the journal appears
// leaves it, which the colleague must still be able to open and write over.
TEST_F(DatabaseWriteKilled, ColleagueStillWritesTheFileWhenTheWriteIsKilledAsItMakesItsJournal)
{
    const QString folder = dir.filePath(QStringLiteral("projects/P"));
    if (const OpenGate probe(folder); !probe.kept())
        GTEST_SKIP() << probe.refusal();
    const struct {
        const char* name;
        mode_t folder;
        mode_t file;
        bool ownGroupFirst; // the member's own group is not the file's
    } cases[] = {
        {"a folder that hands its group down", 02775, 0664, false},
        {"a folder closed to others that hands nothing down", 0770, 0660, true},
    };
    for (const auto& c : cases)
        for (const bool colleagueFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (colleagueFirst ? ", the colleague comes first" : ", after a look"));
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folder), 0);
            writeFile(project, oldBytes);
            ASSERT_EQ(::chmod(QFile::encodeName(project).constData(), c.file), 0);
            before = statusOf(project);
            TeamMembersSave save(fileWriter.path(), workingCopy, project, c.ownGroupFirst);
            ASSERT_TRUE(save.ready());
            {
                OpenGate gate(folder);
                save.go();
                ASSERT_TRUE(gate.killAtOpen(save.processId(), QFileInfo(journal).fileName(), std::chrono::minutes(1)));
            }
            save.end();
            EXPECT_TRUE(QFile::exists(journal));
            expectWholeAndTheColleaguesStill(colleagueFirst);
            EXPECT_EQ(contentsIn(project), oldContents);
        }
}

// A running program holds the folder of its working copy: another program can neither start on
// it nor delete or replace the copy. Where the folder's file system keeps no locks the hold still
// works between the programs of one machine, and never stops a program from starting.
#include "platform/files/FolderHold.h"
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "platform/files/FileSystem.h"
#include "schema/DatabaseSchema.h"
#include "support/ErrorNumber.h"
#include "support/RefusedLocks.h"
#include "support/TeamUsers.h"
#include "support/TestRecords.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace platform;

namespace {

// Another running program that holds a folder, as the test's user or as the one given; the hold
// ends with the program.
class OtherProgram {
public:
    OtherProgram(const QString& folder, const QString& withoutLocks, const std::optional<TeamUser>& as = std::nullopt)
    {
        QStringList arguments{folder};
        if (!withoutLocks.isEmpty())
            arguments << withoutLocks;
        if (as)
            as->starts(process_);
        process_.start(QStringLiteral(FOLDER_HOLDER), arguments);
        // Generous: the answer comes at once, a machine under load may take long to start it.
        if (process_.waitForStarted() && process_.waitForReadyRead(60'000))
            answer_ = QString::fromLatin1(process_.readLine().trimmed());
    }
    ~OtherProgram() { end(); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    const QString& answer() const { return answer_; }
    void end()
    {
        process_.closeWriteChannel();
        process_.waitForFinished();
    }

private:
    QProcess process_;
    QString answer_;
};

QByteArray checksumOf(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QString firstValue(const QString& database, const QString& sql)
{
    Connection c;
    c.Open(database);
    Recordset r(sql, c);
    return r.eof() ? QString() : toText(r.Fields(0).value());
}

// A working copy holding one record.
void makeWorkingCopy(const QString& path)
{
    schema::createDatabase(path, schema::Database::Project);
    Connection c;
    c.Open(path);
    insertTestRecord(c, {.id = 5, .ken = QStringLiteral("HELD")});
}

struct LockCase {
    const char* name;
    bool locksKept; // false: the file system beneath the workspace refuses every lock
};
const LockCase lockCases[] = {{"locks kept", true}, {"locks refused", false}};

} // namespace

TEST(FolderHold, WorkingCopyAnotherProgramHoldsCannotBeDeletedOrReplaced)
{
    for (const LockCase& c : lockCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        std::optional<RefusedLocks> refused;
        if (!c.locksKept)
            refused.emplace(dir.path());
        const QString folder = dir.path() + QStringLiteral("/BENUTZER/TESTER");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString workingCopy = folder + QStringLiteral("/SONDRU.mdb");
        makeWorkingCopy(workingCopy);
        const QString replacement = dir.path() + QStringLiteral("/other.mdb");
        schema::createDatabase(replacement, schema::Database::Project);
        const QByteArray before = checksumOf(workingCopy);

        OtherProgram other(folder, c.locksKept ? QString() : dir.path());
        ASSERT_EQ(other.answer(), QStringLiteral("held"));
        EXPECT_TRUE(fs::HeldByAnotherProgram(workingCopy));
        EXPECT_EQ(errorNumberOf([&] { fs::DeleteFile(workingCopy); }), err::PermissionDenied);
        EXPECT_EQ(errorNumberOf([&] { fs::CopyFile(replacement, workingCopy); }), err::PermissionDenied);
        // A second program is told at its start.
        fs::FolderHold second;
        EXPECT_EQ(second.hold(folder), fs::FolderHold::Outcome::HeldByAnother);

        EXPECT_EQ(checksumOf(workingCopy), before);
        EXPECT_TRUE(QFile::exists(replacement));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("SONDRU.mdb")});
        EXPECT_EQ(firstValue(workingCopy, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        EXPECT_EQ(firstValue(workingCopy, QStringLiteral("SELECT [KEN] FROM [E1]")), QStringLiteral("HELD"));

        // The hold ends with the program.
        other.end();
        EXPECT_FALSE(fs::HeldByAnotherProgram(workingCopy));
        EXPECT_EQ(second.hold(folder), fs::FolderHold::Outcome::Held);
        second.release();
        EXPECT_EQ(errorNumberOf([&] { fs::CopyFile(replacement, workingCopy); }), 0);
    }
}

// A program's own hold never refuses it, also where no lock can be taken at all.
TEST(FolderHold, ProgramWorksInTheFolderItHolds)
{
    for (const LockCase& c : lockCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        std::optional<RefusedLocks> refused;
        if (!c.locksKept)
            refused.emplace(dir.path());
        const QString workingCopy = dir.path() + QStringLiteral("/SONDRU.mdb");
        makeWorkingCopy(workingCopy);
        fs::FolderHold first;
        fs::FolderHold alsoThisProgram;
        ASSERT_EQ(errorNumberOf([&] { EXPECT_EQ(first.hold(dir.path()), fs::FolderHold::Outcome::Held); }), 0);
        EXPECT_EQ(alsoThisProgram.hold(dir.path()), fs::FolderHold::Outcome::Held);
        EXPECT_FALSE(fs::HeldByAnotherProgram(workingCopy));
        const QString copy = dir.path() + QStringLiteral("/copy.mdb");
        EXPECT_EQ(errorNumberOf([&] { fs::CopyFile(workingCopy, copy); }), 0);
        EXPECT_EQ(errorNumberOf([&] { fs::DeleteFile(workingCopy); }), 0);
        EXPECT_EQ(errorNumberOf([&] { fs::CopyFile(copy, workingCopy); }), 0);
        EXPECT_EQ(firstValue(workingCopy, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        EXPECT_EQ(firstValue(workingCopy, QStringLiteral("SELECT [KEN] FROM [E1]")), QStringLiteral("HELD"));
    }
}

// A folder of another user under this user's name is not his, whatever its mode: also one closed
// to him, which he cannot even open.
TEST(FolderHold, AnotherUsersFolderIsNotPrivateWhateverItsMode)
{
    if (whyNoTeamHere())
        GTEST_SKIP() << whyNoTeamHere();
    if (!teamMember.mayRun(QStringLiteral(FOLDER_HOLDER)))
        GTEST_SKIP() << "the build's folders are closed to the team's users";
    for (const mode_t mode : {0700, 0755}) {
        SCOPED_TRACE(mode);
        QTemporaryDir dir;
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString folder = dir.path() + QStringLiteral("/TESTER");
        ASSERT_TRUE(QDir().mkdir(folder));
        ASSERT_TRUE(giveTo(folder, colleague, mode));
        OtherProgram program(folder, {}, teamMember);
        EXPECT_EQ(program.answer(), QStringLiteral("not private"));
    }
}

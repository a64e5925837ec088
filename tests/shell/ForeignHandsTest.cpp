// Other hands on the working copy's folder: another user who made BENUTZER/<LOGIN> first and put a
// link to a file of ours into it, a folder of ours that others may write, a link in the folder's
// place, another user's lock on the stand-in of the folder's hold, a BENUTZER in which others may
// rename the folder away, a folder swapped while the program runs. The start refuses a folder that
// is not the user's alone before it reads, writes, moves or follows anything in it; one that
// others may only read is made private; no other user's lock keeps the start away; no command
// reads or writes in a folder put in the place of the one the start checked.
#include "ShellFixture.h"

#include "platform/Conversions.h"
#include "platform/Recordset.h"

#include "support/CaseName.h"
#include "support/FileContents.h"
#include "support/RefusedLocks.h"
#include "support/TeamUsers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::Answer;
using platform::Buttons;

namespace {

constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

const char* const notAdministrator = "only the administrator can act as another user (nobody) here";

// Waits until every write end of the pipe is closed.
void waitForTheEndOf(int pipe)
{
    char end = 0;
    while (::read(pipe, &end, 1) < 0 && errno == EINTR) {
        // A signal is no end.
    }
}

// A process of another user (nobody) forked from this one: it does its work, says whether that
// succeeded, and stays, with what it opened and locked, until the object goes. Only the
// administrator can start one. The work runs in the child of a process with threads: it may only
// call the system, on names encoded before.
class AnotherUsersProcess {
public:
    explicit AnotherUsersProcess(const std::function<bool()>& work)
    {
        int ready[2];
        int release[2];
        if (::pipe2(ready, O_CLOEXEC) != 0)
            return;
        if (::pipe2(release, O_CLOEXEC) != 0) {
            ::close(ready[0]);
            ::close(ready[1]);
            return;
        }
        child_ = ::fork();
        if (child_ == 0) {
            // The release comes as the end of the pipe: no write end of it may stay open here.
            ::close(ready[0]);
            ::close(release[1]);
            const bool done = ::setgroups(0, nullptr) == 0 && ::setgid(nogroup) == 0 && ::setuid(nobody) == 0 && work();
            const char outcome = done ? '1' : '0';
            if (::write(ready[1], &outcome, 1) == 1)
                waitForTheEndOf(release[0]);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char outcome = '0';
        succeeded_ = child_ > 0 && ::read(ready[0], &outcome, 1) == 1 && outcome == '1';
        ::close(ready[0]);
    }
    ~AnotherUsersProcess()
    {
        if (release_ >= 0)
            ::close(release_);
        if (child_ > 0)
            ::waitpid(child_, nullptr, 0);
    }
    AnotherUsersProcess(const AnotherUsersProcess&) = delete;
    AnotherUsersProcess& operator=(const AnotherUsersProcess&) = delete;

    bool succeeded() const { return succeeded_; }
    static bool possible() { return ::geteuid() == 0; }

private:
    pid_t child_ = -1;
    int release_ = -1;
    bool succeeded_ = false;
};

struct stat entryOf(const QString& path)
{
    struct stat entry { };
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &entry), 0) << path.toStdString();
    return entry;
}

mode_t permissionsOf(const QString& path) { return entryOf(path).st_mode & 07777; }

void setPermissions(const QString& path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Every file beneath the folder whose name says it was set aside as damaged.
QStringList setAsideBeneath(const QString& folder)
{
    QStringList found;
    for (QDirIterator it(folder, {QStringLiteral("*_defekt_*")}, QDir::AllEntries | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        found << it.next();
    return found;
}

QString refusalMessage(const QString& folder)
{
    return QStringLiteral("Das Arbeitsverzeichnis ") + folder
        + QStringLiteral(" gehört einem anderen Benutzer oder kann von anderen beschrieben werden!\n"
                         "SONDRU verwendet es nicht und kann nicht gestartet werden.");
}

// The process's mask for new files while the object lives.
class FileMaskScope {
public:
    explicit FileMaskScope(mode_t mask) : previous_(::umask(mask)) { }
    ~FileMaskScope() { ::umask(previous_); }
    FileMaskScope(const FileMaskScope&) = delete;
    FileMaskScope& operator=(const FileMaskScope&) = delete;

private:
    mode_t previous_;
};

const QByteArray ourBytes = QByteArrayLiteral("Eigene Daten, die kein anderer lesen oder ändern darf.\n");

enum class Maker { Us, AnotherUser };
enum class Layout {
    LinkToOurFile,   // the working folder holds SONDRU.mdb, a link to a file of ours
    LinkToOurFolder, // the working folder is a link to a private folder of ours holding SONDRU.mdb
};

struct PlantedFolderCase {
    std::string name;
    Maker maker; // who made the working folder
    Layout layout;
    mode_t mode;    // of the working folder, or of our folder the link leads to
    Answer ifAsked; // the answer to the interrupted-run question, should it come
};

class PlantedWorkingFolder : public ShellFixture, public ::testing::WithParamInterface<PlantedFolderCase> {
protected:
    QString users() const { return files.root() + QStringLiteral("/BENUTZER"); }
    QString folder() const { return users() + QStringLiteral("/TESTER"); }
    QString ours() const { return files.root() + QStringLiteral("/eigen"); }
};

// Had the start gone on into the folder, the interrupted-run question would have come: No would
// have written the project over our file through the link, Yes would have set it aside as a
// damaged working copy. The answer each would get is given, should it come; only the refusal may.
TEST_P(PlantedWorkingFolder, IsRefusedBeforeAnythingInItIsReadWrittenMovedOrFollowed)
{
    const PlantedFolderCase& c = GetParam();
    if (c.maker == Maker::AnotherUser && !AnotherUsersProcess::possible())
        GTEST_SKIP() << notAdministrator;
    // Another user reaches the users' folder, which every user may write, as on a shared machine.
    setPermissions(files.root(), 0755);
    ASSERT_TRUE(QDir().mkpath(users()));
    setPermissions(users(), 01777);
    ASSERT_TRUE(QDir().mkpath(ours()));
    const QString ourFile =
        ours() + (c.layout == Layout::LinkToOurFile ? QStringLiteral("/daten.txt") : QStringLiteral("/SONDRU.mdb"));
    writeFile(ourFile, ourBytes);
    setPermissions(ourFile, 0600);
    const QString link = c.layout == Layout::LinkToOurFile ? folder() + QStringLiteral("/SONDRU.mdb") : folder();
    const QString linked = c.layout == Layout::LinkToOurFile ? ourFile : ours();
    setPermissions(ours(), c.layout == Layout::LinkToOurFolder ? c.mode : 0755);
    if (c.maker == Maker::AnotherUser) {
        const QByteArray made = QFile::encodeName(folder());
        const QByteArray from = QFile::encodeName(link);
        const QByteArray to = QFile::encodeName(linked);
        const mode_t mode = c.mode;
        const AnotherUsersProcess planter([&] {
            return ::mkdir(made.constData(), mode) == 0 && ::chmod(made.constData(), mode) == 0
                && ::symlink(to.constData(), from.constData()) == 0;
        });
        ASSERT_TRUE(planter.succeeded());
        ASSERT_EQ(entryOf(folder()).st_uid, nobody);
    } else {
        if (c.layout == Layout::LinkToOurFile) {
            ASSERT_TRUE(QDir().mkdir(folder()));
            setPermissions(folder(), c.mode);
        }
        ASSERT_TRUE(QFile::link(linked, link));
    }
    const struct stat folderBefore = entryOf(folder());
    const QStringList inFolderBefore = entriesOf(folder());

    const QString refusal = refusalMessage(folder());
    dialogs.setWhileMessageShown([&](const platform::MessageRequest& box) {
        if (box.text == interruptedRunQuestion(3))
            dialogs.expectMessage(box.text, sondru, Buttons::YesNo, c.ifAsked);
        else if (box.text == refusal)
            dialogs.expectMessage(refusal, sondru, Buttons::OKOnly, Answer::OK);
    });
    EXPECT_FALSE(start());
    EXPECT_FALSE(main().isVisible());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown().front().text, refusal);

    EXPECT_EQ(contentsOf(ourFile), ourBytes);
    EXPECT_TRUE(S_ISREG(entryOf(ourFile).st_mode));
    EXPECT_EQ(permissionsOf(ourFile), 0600u);
    EXPECT_EQ(entriesOf(ours()), QStringList{QFileInfo(ourFile).fileName()});
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), linked);
    const struct stat folderAfter = entryOf(folder());
    EXPECT_EQ(folderAfter.st_mode, folderBefore.st_mode);
    EXPECT_EQ(folderAfter.st_uid, folderBefore.st_uid);
    EXPECT_EQ(entriesOf(folder()), inFolderBefore);
    EXPECT_EQ(setAsideBeneath(files.root()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Folders, PlantedWorkingFolder,
                         ::testing::Values(PlantedFolderCase{"another users folder, Yes if asked", Maker::AnotherUser,
                                                             Layout::LinkToOurFile, 0755, Answer::Yes},
                                           PlantedFolderCase{"another users private folder, No if asked",
                                                             Maker::AnotherUser, Layout::LinkToOurFile, 0700,
                                                             Answer::No},
                                           PlantedFolderCase{"ours, others may write, No if asked", Maker::Us,
                                                             Layout::LinkToOurFile, 0777, Answer::No},
                                           PlantedFolderCase{"ours, the group may write, Yes if asked", Maker::Us,
                                                             Layout::LinkToOurFile, 0770, Answer::Yes},
                                           PlantedFolderCase{"a link to a private folder of ours, No if asked",
                                                             Maker::Us, Layout::LinkToOurFolder, 0700, Answer::No}),
                         CaseName());

struct OwnFolderCase {
    std::string name;
    std::optional<mode_t> before; // none: the start makes the folder
};

class OwnWorkingFolder : public ShellFixture, public ::testing::WithParamInterface<OwnFolderCase> { };

TEST_P(OwnWorkingFolder, IsMadePrivateAndTheStartGoesOn)
{
    const QString folder = files.root() + QStringLiteral("/BENUTZER/TESTER");
    if (GetParam().before) {
        ASSERT_TRUE(QDir().mkpath(folder));
        setPermissions(folder, *GetParam().before);
    }
    {
        // A mask that keeps nothing from others: the folder's privacy is the program's own doing.
        const FileMaskScope openMask(0);
        ASSERT_TRUE(start());
    }
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(main().project().cnnX().isOpen());
    EXPECT_EQ(permissionsOf(folder), 0700u);
}

INSTANTIATE_TEST_SUITE_P(Folders, OwnWorkingFolder,
                         ::testing::Values(OwnFolderCase{"made by the start", std::nullopt},
                                           OwnFolderCase{"ours, others may read and enter", 0755},
                                           OwnFolderCase{"ours, the group may read", 0740}),
                         CaseName());

class ForeignLock : public ShellFixture { };

// Where the file system keeps no locks the folder's hold lies on a stand-in in the machine's
// temporary folder, which every user may write. Another user's file there, locked by that user,
// is not this user's hold: the start goes on, and the file stays as that user left it.
TEST_F(ForeignLock, AnotherUsersLockOnTheHoldsStandInKeepsNoStartAway)
{
    if (!AnotherUsersProcess::possible())
        GTEST_SKIP() << notAdministrator;
    const RefusedLocks refused(files.root());
    const QString folder = files.root() + QStringLiteral("/BENUTZER/TESTER");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString standIn =
        QDir::tempPath() + QStringLiteral("/sondrumex-hold-")
        + QString::fromLatin1(
            QCryptographicHash::hash(QFileInfo(folder).canonicalFilePath().toUtf8(), QCryptographicHash::Sha1).toHex());
    QFile::remove(standIn);
    {
        InstalledWindow first;
        ASSERT_TRUE(first.MDIForm_Load());
        ASSERT_TRUE(QFileInfo::exists(standIn)) << "the hold's stand-in lies elsewhere: " << standIn.toStdString();
        first.mnuBEENDEN_Click();
        ASSERT_TRUE(first.hasEnded());
    }
    ASSERT_TRUE(QFile::remove(standIn));

    const QByteArray name = QFile::encodeName(standIn);
    const AnotherUsersProcess holder([&] {
        const int file = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        struct flock shared { };
        shared.l_type = F_RDLCK;
        shared.l_whence = SEEK_SET;
        return file >= 0 && ::fcntl(file, F_SETLK, &shared) == 0;
    });
    ASSERT_TRUE(holder.succeeded());
    const struct stat planted = entryOf(standIn);
    ASSERT_EQ(planted.st_uid, nobody);

    EXPECT_TRUE(start());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(main().project().cnnX().isOpen());
    const struct stat left = entryOf(standIn);
    EXPECT_EQ(left.st_ino, planted.st_ino);
    EXPECT_EQ(left.st_uid, nobody);
    EXPECT_EQ(left.st_mode, planted.st_mode);
    EXPECT_EQ(left.st_size, 0);
    QFile::remove(standIn);
}

enum class UsersFolderOwner { Us, Colleague };

struct UsersFolderCase {
    std::string name;
    UsersFolderOwner owner;
    mode_t mode;      // of BENUTZER
    bool startGoesOn; // false: refused with its message
    mode_t after;     // BENUTZER's mode after the start
};

class UsersFolder : public ShellFixture, public ::testing::WithParamInterface<UsersFolderCase> {
protected:
    QString users() const { return files.root() + QStringLiteral("/BENUTZER"); }
};

// In a BENUTZER that others may write without the sticky bit any of them may rename the user's
// folder away and put his own in its place.
TEST_P(UsersFolder, OthersMayNotRenameTheWorkingFolder)
{
    const UsersFolderCase& c = GetParam();
    if (c.owner == UsersFolderOwner::Colleague && whyNoTeamHere())
        GTEST_SKIP() << whyNoTeamHere();
    ASSERT_TRUE(QDir().mkpath(users()));
    if (c.owner == UsersFolderOwner::Colleague)
        ASSERT_TRUE(giveTo(users(), colleague, c.mode));
    else
        setPermissions(users(), c.mode);
    const QString folder = users() + QStringLiteral("/TESTER");
    const QString refusal = QStringLiteral("Das Verzeichnis ") + users()
        + QStringLiteral(" kann von anderen beschrieben werden, die darin das Arbeitsverzeichnis ") + folder
        + QStringLiteral(" umbenennen und ersetzen könnten!\nSONDRU kann nicht gestartet werden, bis der "
                         "Eigentümer von ")
        + users() + QStringLiteral(" es mit \"chmod 1777\" davor schützt.");
    if (!c.startGoesOn)
        dialogs.expectMessage(refusal, sondru, Buttons::OKOnly, Answer::OK);

    EXPECT_EQ(start(), c.startGoesOn);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(main().project().cnnX().isOpen(), c.startGoesOn);
    EXPECT_EQ(permissionsOf(users()), c.after);
    if (!c.startGoesOn) {
        EXPECT_EQ(entriesOf(users()), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UsersFolder,
    ::testing::Values(
        UsersFolderCase{"a colleagues, all may write", UsersFolderOwner::Colleague, 0777, false, 0777},
        UsersFolderCase{"a colleagues, the group may write", UsersFolderOwner::Colleague, 02770, false, 02770},
        UsersFolderCase{"a colleagues, all may write, sticky", UsersFolderOwner::Colleague, 01777, true, 01777},
        UsersFolderCase{"ours, all may write, is made sticky", UsersFolderOwner::Us, 0777, true, 01777}),
    CaseName());

enum class Command { Save, Compaction, ExitSaving, ExitNotSaving };

struct SwappedFolderCase {
    std::string name;
    Command command;
};

class SwappedWorkingFolder : public ShellFixture, public ::testing::WithParamInterface<SwappedFolderCase> { };

// Whoever may rename in BENUTZER (its owner, the user's other programs) renamed the folder the
// start checked away and put one with a database of his in its place: no command reads from it or
// writes into it, and the project and the run's own working copy keep what they hold.
TEST_P(SwappedWorkingFolder, IsRefusedAndNothingInItIsReadOrWritten)
{
    ASSERT_TRUE(start());
    changeWorkingCopy(main());
    const QString folder = files.root() + QStringLiteral("/BENUTZER/TESTER");
    const QString renamed = folder + QStringLiteral("-weg");
    ASSERT_TRUE(QDir().rename(folder, renamed));
    ASSERT_TRUE(QDir().mkdir(folder));
    setPermissions(folder, 0700);
    const QString planted = folder + QStringLiteral("/SONDRU.mdb");
    ASSERT_TRUE(QFile::copy(files.projectDatabase(), planted));
    addRecord(planted, {.id = 7, .ken = QStringLiteral("FREMD")});
    const QByteArray plantedBefore = checksumOf(planted);
    const QByteArray projectBefore = checksumOf(files.projectDatabase());

    const QString refusal = QStringLiteral("Das Arbeitsverzeichnis ") + folder
        + QStringLiteral(" ist nicht mehr das, mit dem SONDRU gestartet wurde: es wurde umbenannt oder ersetzt!\n"
                         "SONDRU liest und schreibt darin nichts.");
    const Command command = GetParam().command;
    if (command == Command::ExitSaving || command == Command::ExitNotSaving)
        dialogs.expectMessage(saveQuestion(files.project()), QStringLiteral("&Beenden"), Buttons::YesNoCancel,
                              command == Command::ExitSaving ? Answer::Yes : Answer::No);
    dialogs.expectMessage(refusal, sondru, Buttons::OKOnly, Answer::OK);
    switch (command) {
    case Command::Save:
        EXPECT_FALSE(main().mnuSPEICHERN_Click());
        break;
    case Command::Compaction:
        main().mnuKOMPRIMIEREN_Click();
        break;
    case Command::ExitSaving:
    case Command::ExitNotSaving:
        main().mnuBEENDEN_Click();
        break;
    }
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(checksumOf(planted), plantedBefore);
    EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("SONDRU.mdb")});
    EXPECT_EQ(checksumOf(files.projectDatabase()), projectBefore);
    EXPECT_EQ(firstValue(renamed + QStringLiteral("/SONDRU.mdb"), QStringLiteral("SELECT [KEN] FROM [E1]")),
              QStringLiteral("NEU"));
    if (main().project().cnnX().isOpen()) {
        EXPECT_TRUE(main().project().changed());
        platform::Recordset read(QStringLiteral("SELECT [KEN] FROM [E1]"), main().project().cnnX());
        ASSERT_FALSE(read.eof());
        EXPECT_EQ(platform::toText(read.Fields(QStringLiteral("KEN")).value()), QStringLiteral("NEU"));
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, SwappedWorkingFolder,
                         ::testing::Values(SwappedFolderCase{"Save", Command::Save},
                                           SwappedFolderCase{"compaction", Command::Compaction},
                                           SwappedFolderCase{"exit saving", Command::ExitSaving},
                                           SwappedFolderCase{"exit not saving", Command::ExitNotSaving}),
                         CaseName());

} // namespace

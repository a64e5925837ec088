/*
 * Checks CreatedFolders, which makes a folder along with its missing parents and removes what it
 * made unless told to keep it. A table of obstacles, each set up in a fresh temporary folder,
 * gives the exact message expected in German and in English, and the folder's content must be the
 * same afterwards. Cases about permissions work as an ordinary user for a while, since the
 * superuser is not held back by them. Two single tests cover /proc and the removing and keeping of
 * folders.
 */
#include "frame/CreatedFolders.h"

#include "support/CaseName.h"
#include "support/LocaleScope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace {

struct ObstacleCase {
    std::string name;
    // Sets the obstacle up below the root before CreatedFolders is used, with the rights the tests
    // were started with.
    std::function<void(const QString& root)> arrange;
    QString folder; // below the root, "%1" standing for it
    QString german; // the whole message, "%1" standing for the root
    QString english;
    bool asAnOrdinaryUser = false; // the superuser may create folders anywhere
};

// GoogleTest finds this through the type's namespace and shows the case's name in its messages
// instead of the bytes of the object.
void PrintTo(const ObstacleCase& c, std::ostream* out) { *out << c.name; }

// Works as an ordinary user while it lives, when the tests run as the superuser.
class OrdinaryUser {
public:
    // Changes the effective user id alone. The real id stays 0, which is what lets the destructor
    // change back. When the tests already run as an ordinary user nothing is changed and
    // superuser_ stays false; the check at the end holds either way.
    OrdinaryUser()
    {
        const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
        superuser_ = nobody != nullptr && ::seteuid(nobody->pw_uid) == 0;
        EXPECT_NE(::geteuid(), 0U) << "no ordinary user to work as";
    }
    ~OrdinaryUser()
    {
        if (superuser_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    // A copy would switch back to the superuser when it ends, while the original is still meant to
    // work as an ordinary user.
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    bool superuser_ = false;
};

void makeFile(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// arg() replaces every "%1" in a text, so one call puts the root into both places of a message. In
// the last case a name of 300 characters is longer than Linux file systems commonly allow, and 36
// is the number Linux gives that error.
const ObstacleCase obstacleCases[] = {
    {"AFileOfThatName", [](const QString& root) { makeFile(root + QStringLiteral("/db")); }, "%1/db",
     "der Ordner %1/db kann nicht angelegt werden: Eine Datei dieses Namens steht im Weg",
     "cannot create the folder %1/db: a file of that name is in the way"},
    {"AFileOnItsPath", [](const QString& root) { makeFile(root + QStringLiteral("/data")); }, "%1/data/db/x",
     "der Ordner %1/data/db/x kann nicht angelegt werden: Die Datei %1/data steht im Weg",
     "cannot create the folder %1/data/db/x: the file %1/data is in the way"},
    {"AParentLeadingNowhere",
     [](const QString& root) {
         // The target is never made, so the link is there but leads nowhere.
         ASSERT_TRUE(QFile::link(root + QStringLiteral("/gone"), root + QStringLiteral("/link")));
     },
     "%1/link/db", "der Ordner %1/link/db kann nicht angelegt werden: Der übergeordnete Ordner %1/link fehlt",
     "cannot create the folder %1/link/db: the parent folder %1/link is missing"},
    {"AParentWithoutPermission",
     [](const QString& root) {
         ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("locked")));
         // QTemporaryDir gives its folder to the owner alone, so others need the right to read and
         // enter the root before the ordinary user can reach "locked". That folder is writable for
         // nobody, so its owner is refused as well when the tests do not run as the superuser.
         const auto readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
         QFile::setPermissions(root, readable | QFile::WriteOwner);
         QFile::setPermissions(root + QStringLiteral("/locked"), readable);
     },
     "%1/locked/db",
     "der Ordner %1/locked/db kann nicht angelegt werden: Keine Berechtigung, in %1/locked einen "
     "Ordner anzulegen",
     "cannot create the folder %1/locked/db: no permission to create a folder in %1/locked", true},
    {"ANameTooLong", [](const QString&) {}, "%1/" + QString(300, u'x'),
     "der Ordner %1/" + QString(300, u'x') + " kann nicht angelegt werden: Das System meldet den Fehler 36",
     "cannot create the folder %1/" + QString(300, u'x') + ": the system reports error 36"},
};

class CreatedFoldersObstacle : public ::testing::TestWithParam<ObstacleCase> { };

// What make() says, in the language the locale gives.
QString refusal(CreatedFolders& folders, const QString& folder, const platform::UserLocale& locale)
{
    // The locale must be in force while make() runs, because the text of the exception is put
    // together there.
    const LocaleScope scope(locale);
    try {
        folders.make(folder);
    } catch (const std::runtime_error& e) {
        return QString::fromUtf8(e.what());
    }
    // No expected message reads like this, so a folder that was made after all fails the
    // comparison.
    return QStringLiteral("made");
}

} // namespace

TEST_P(CreatedFoldersObstacle, SaysWhyTheFolderCannotBeCreated)
{
    const ObstacleCase& c = GetParam();
    QTemporaryDir dir;
    const QString root = dir.path();
    c.arrange(root);
    // QDir::System is needed for the link that leads nowhere, which the listing would otherwise
    // leave out.
    const QStringList before = QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    {
        // Declared before folders and so destroyed after it: whatever CreatedFolders does when it
        // ends still happens as the ordinary user. The superuser's rights are back before the
        // checks below the block.
        std::optional<OrdinaryUser> user;
        if (c.asAnOrdinaryUser)
            user.emplace();
        CreatedFolders folders;
        const QString folder = c.folder.arg(root);
        EXPECT_EQ(refusal(folders, folder, platform::UserLocale::german()), c.german.arg(root));
        // The same object is asked a second time, so the first refusal must not have changed
        // anything that alters the reason.
        EXPECT_EQ(refusal(folders, folder, platform::UserLocale::english()), c.english.arg(root));
    }
    EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
    // Gives the owner write access again before the temporary folder is removed. In the other
    // cases there is no "locked" and the call simply fails.
    QFile::setPermissions(root + QStringLiteral("/locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, CreatedFoldersObstacle, ::testing::ValuesIn(obstacleCases), CaseName());

// The system's file systems may refuse a new folder as if its parent were not there.
TEST(CreatedFolders, AParentThatIsThereButRefusesIsNotCalledMissing)
{
    // The test rests on this: only if /proc is there would it be wrong to call the parent missing.
    ASSERT_TRUE(QFileInfo(QStringLiteral("/proc")).isDir());
    CreatedFolders folders;
    EXPECT_EQ(refusal(folders, QStringLiteral("/proc/nope"), platform::UserLocale::german()),
              "der Ordner /proc/nope kann nicht angelegt werden: Keine Berechtigung, in /proc einen Ordner anzulegen");
    EXPECT_EQ(refusal(folders, QStringLiteral("/proc/nope"), platform::UserLocale::english()),
              "cannot create the folder /proc/nope: no permission to create a folder in /proc");
}

TEST(CreatedFolders, MakesTheMissingFoldersAndRemovesThemUnlessKept)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    {
        CreatedFolders folders;
        // The first call makes a, b and c, the second only d, as a/b is there by then. At the end
        // of the block all four must go, with c and d before b and b before a, since a folder has
        // to be empty to be removed.
        folders.make(root + QStringLiteral("/a/b/c"));
        folders.make(root + QStringLiteral("/a/b/d"));
        folders.make(root); // there already: nothing to make or to remove
        EXPECT_TRUE(QFileInfo(root + QStringLiteral("/a/b/c")).isDir());
        EXPECT_TRUE(QFileInfo(root + QStringLiteral("/a/b/d")).isDir());
    }
    EXPECT_TRUE(QDir(root).isEmpty());
    {
        CreatedFolders folders;
        folders.make(root + QStringLiteral("/kept"));
        // Without this call the folder would be gone at the end of the block, as in the block
        // above.
        folders.keep();
    }
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/kept")).isDir());
}

/*
 * Checks how the copy dialog deals with folders: the drive a path lies on, a folder's name without
 * its extension, the entries of the folder list and the folder the dialog starts in. The two path
 * functions are checked from tables of cases. The entries and the list widget run on temporary
 * folders, so their expected values are worked out from the temporary path. The last test loads
 * the whole dialog on the fake workspace.
 */
#include "ExchangeFixture.h"

#include "exchange/FolderList.h"
#include "exchange/FolderPaths.h"
#include "exchange/frmEXPIMP.h"
#include "support/CaseName.h"
#include "support/FakeMainWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using exchange::FolderEntry;

struct DriveCase {
    const char* name;
    const char* path;
    QStringList drives;
    const char* drive;
};

class DriveOfPath : public ::testing::TestWithParam<DriveCase> { };

// A mount point counts when the path equals it or goes on below it after a separator:
// "/mnt/database/x" begins with the letters of "/mnt/data" but yields "/". The longest match wins
// whether a shorter one stands before or after it in the list.
TEST_P(DriveOfPath, IsTheLongestMountPointThePathLiesIn)
{
    EXPECT_EQ(exchange::driveOf(GetParam().path, GetParam().drives), QString::fromUtf8(GetParam().drive));
}

INSTANTIATE_TEST_SUITE_P(
    , DriveOfPath,
    ::testing::Values(DriveCase{"root alone", "/home/user/projects", {"/"}, "/"},
                      DriveCase{"longer mount point", "/mnt/data/projects", {"/", "/mnt/data", "/mnt"}, "/mnt/data"},
                      DriveCase{"the mount point itself", "/mnt/data", {"/", "/mnt/data"}, "/mnt/data"},
                      DriveCase{"a name that only begins alike", "/mnt/database/x", {"/", "/mnt/data"}, "/"}),
    CaseName());

struct BaseNameCase {
    const char* name;
    const char* folder;
    const char* baseName;
};

class FolderBaseName : public ::testing::TestWithParam<BaseNameCase> { };

// The last dot alone cuts, so "A.B.C" gives "A.B", and a separator at the end does not leave the
// name empty.
TEST_P(FolderBaseName, DropsTheTextFromTheFinalDotOn)
{
    EXPECT_EQ(exchange::folderBaseName(GetParam().folder), QString::fromUtf8(GetParam().baseName));
}

INSTANTIATE_TEST_SUITE_P(, FolderBaseName,
                         ::testing::Values(BaseNameCase{"project folder", "/data/projects/TE0000.00", "TE0000"},
                                           BaseNameCase{"two dots", "/data/A.B.C", "A.B"},
                                           BaseNameCase{"no dot", "/data/PROJECT", "PROJECT"},
                                           BaseNameCase{"trailing separator", "/data/TE0001.02/", "TE0001"}),
                         CaseName());

TEST(FolderEntries, ShowTheChainDownToTheFolderThenItsFoldersByName)
{
    QTemporaryDir root;
    // Made out of order, so that the expected "A", "b", "c.01" shows the sorting; the file made
    // next must not appear among them.
    for (const char* name : {"b", "A", "c.01"})
        QDir(root.path()).mkdir(name);
    QFile file(root.path() + QStringLiteral("/f.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));

    const std::vector<FolderEntry> entries = exchange::folderEntries(root.path());
    const QStringList chain = root.path().split(u'/', Qt::SkipEmptyParts);
    // One entry for "/", one for each part of the path, then the three folders. For a root of
    // /tmp/x that is 2 + 1 + 3 = 6 entries: the folder itself has index and depth 2, its folders
    // start at index 3 and have depth 3.
    ASSERT_EQ(entries.size(), chain.size() + 1 + 3);
    EXPECT_EQ(entries.front().path, QStringLiteral("/"));
    EXPECT_EQ(entries.front().depth, 0);
    const FolderEntry& folder = entries[chain.size()];
    EXPECT_EQ(folder.path, root.path());
    EXPECT_EQ(folder.name, chain.back());
    EXPECT_EQ(folder.depth, chain.size());
    QStringList inside;
    for (std::size_t i = chain.size() + 1; i < entries.size(); ++i) {
        inside << entries[i].name;
        EXPECT_EQ(entries[i].depth, chain.size() + 1);
        EXPECT_EQ(entries[i].path, root.path() + u'/' + entries[i].name);
    }
    EXPECT_EQ(inside, QStringList({"A", "b", "c.01"}));
}

TEST(FolderList, OpeningAnEntryMakesItTheFolderAndAnnouncesTheChangeOnce)
{
    QTemporaryDir root;
    QDir(root.path()).mkdir("inner");
    const FakeMainWindow workspace; // whose guard an opened entry passes
    FolderList list;
    QSignalSpy changes(&list, &FolderList::Change);
    list.setPath(root.path());
    list.setPath(root.path() + u'/');
    EXPECT_EQ(changes.count(), 1) << "the same folder again is no change";

    // The folders inside the current one follow the chain, so the last item is "inner". Its text
    // is checked by the ending alone, whatever stands before the name.
    QListWidgetItem* inner = list.item(list.count() - 1);
    ASSERT_TRUE(inner->text().endsWith(QStringLiteral("inner")));
    list.setCurrentItem(inner);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(list.Path(), root.path() + QStringLiteral("/inner"));
    EXPECT_EQ(changes.count(), 2);
}

class CopyDialogStart : public ExchangeFixture { };

TEST_F(CopyDialogStart, ShowsTheFolderOfTheProjectFoldersOnItsDrive)
{
    frmEXPIMP dialog(nullptr);
    dialog.Form_Load();
    const QString projects = workspace.files().projectsFolder();
    EXPECT_EQ(dialog.dirEXP().Path(), QDir::cleanPath(projects));
    EXPECT_EQ(dialog.drvEXP().currentText(), exchange::driveOf(projects, exchange::mountedDrives()));
    // The current project's own stored database is another project's database for this dialog.
    dialog.dirEXP().setPath(workspace.files().projectFolder());
    EXPECT_EQ(itemTexts(dialog.lstEXP()), QStringList({"<leer>"}));
}

#include "ExchangeFixture.h"

#include "exchange/FolderList.h"
#include "exchange/frmEXPIMP.h"
#include "platform/Connection.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

using platform::Answer;
using platform::Buttons;

namespace {

const QString copyTitle = QStringLiteral("Export/Import");

} // namespace

// Folders and files the copy dialog must not copy into or out of. In every case the lists of the
// other project stay empty, the arrows copy nothing and the working copy keeps its records.
class RefusedOtherProject : public ExchangeFixture {
protected:
    RefusedOtherProject()
    {
        addFullRecord(current(), 1, "OWN");
        dialog.Form_Load();
        selectRecords(dialog.lstIMP(), {"OWN"});
    }

    QString folder(const QString& name)
    {
        const QString path = workspace.files().projectsFolder() + u'/' + name;
        QDir().mkpath(path);
        return path;
    }

    // The arrows after the folder was chosen: nothing is written anywhere.
    void expectNothingCopied()
    {
        EXPECT_TRUE(itemTexts(dialog.lstEXP()).isEmpty());
        dialog.cmdEXP().click();
        dialog.cmdIMP().click();
        EXPECT_EQ(recordIds(current()), std::vector<int32_t>({1}));
        EXPECT_EQ(recordIds(other), std::vector<int32_t>());
    }

    frmEXPIMP dialog{nullptr};
};

TEST_F(RefusedOtherProject, AFolderWithoutAProjectDatabaseIsPassedOverQuietly)
{
    dialog.dirEXP().setPath(folder("EMPTY.01"));
    expectNothingCopied();
    EXPECT_EQ(dialog.fraEXP().title(), QStringLiteral("Externes Projekt"));
    dialog.cmdSCHLIESSEN().click();
    EXPECT_EQ(workspace.tag, QString()) << "no project was opened";
}

TEST_F(RefusedOtherProject, AFileThatIsNoDatabaseIsRefusedAndNotKept)
{
    // A project opened before: the refused file closes it, so no export can go there unseen.
    dialog.dirEXP().setPath(otherFolder());
    ASSERT_EQ(dialog.fraEXP().title(), QStringLiteral("Projekt PR0002"));
    const QString broken = folder("BROKEN.01") + QStringLiteral("/SONDRU.mdb");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("this is a letter, not a database");
    }
    dialogs.expectMessage(errorBox([&] { platform::Connection().Open(broken); }), copyTitle, Buttons::OKCancel,
                          Answer::OK);
    dialog.dirEXP().setPath(folder("BROKEN.01"));
    expectNothingCopied();
    EXPECT_EQ(dialog.fraEXP().title(), QStringLiteral("Externes Projekt"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("this is a letter, not a database"));
}

TEST_F(RefusedOtherProject, ADatabaseWhoseTablesDifferIsRefused)
{
    // The stages' table lacks its creep column: a copy by column name would lose it.
    other.Execute("ALTER TABLE [A2] RENAME TO [A2_OLD]");
    other.Execute("CREATE TABLE [A2] ([ID] INTEGER, [I1] SMALLINT, [LST] SINGLE, [NRBE] SINGLE, [Q] SINGLE, "
                  "[S] SINGLE)");
    other.Execute("INSERT INTO [E1] ([ID],[KEN]) VALUES (1,'THEIRS')");
    const QString box = QStringLiteral("VB-Error: 3265\n") + otherDatabase()
        + QStringLiteral(" is no project database: its table A2 does not have the columns of the current project's.");
    dialogs.expectMessage(box, copyTitle, Buttons::OKCancel, Answer::Cancel);
    dialog.dirEXP().setPath(otherFolder());

    EXPECT_TRUE(itemTexts(dialog.lstEXP()).isEmpty());
    dialog.cmdEXP().click();
    EXPECT_EQ(recordIds(other), std::vector<int32_t>({1}));
    EXPECT_EQ(recordIds(current()), std::vector<int32_t>({1}));
    dialog.cmdSCHLIESSEN().click();
    EXPECT_EQ(workspace.tag, QString());
}

TEST_F(RefusedOtherProject, TheWorkingCopyIsNeverTheOtherProjectWhateverLinkLeadsThere)
{
    const QString workingFolder = QFileInfo(workspace.files().workingCopy()).absolutePath();
    // A folder that is a link to the working copy's folder, and one holding a link to the file.
    ASSERT_TRUE(QFile::link(workingFolder, workspace.files().projectsFolder() + QStringLiteral("/LINKED.01")));
    ASSERT_TRUE(QFile::link(workspace.files().workingCopy(), folder("FILELINK.01") + QStringLiteral("/SONDRU.mdb")));
    for (const QString& path :
         {workingFolder, workspace.files().projectsFolder() + QStringLiteral("/LINKED.01"), folder("FILELINK.01")}) {
        SCOPED_TRACE(path.toStdString());
        dialog.dirEXP().setPath(path);
        expectNothingCopied();
        EXPECT_EQ(dialog.fraEXP().title(), QStringLiteral("Externes Projekt"));
    }
    dialog.cmdSCHLIESSEN().click();
    EXPECT_EQ(workspace.tag, QString());
}

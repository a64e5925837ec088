// A project database that another program reads or writes is in use: the start says so and
// ends, touching nothing, and the other program's write ends whole. Nothing here may wait on the
// other program's lock: the tests run with a timeout well below the database engine's own wait
// (CMakeLists.txt).
#include "ShellFixture.h"

#include "platform/FileSystem.h"
#include "support/ForeignTransaction.h"
#include "support/LocaleScope.h"
#include "support/QStringPrinting.h"

#include <QDir>
#include <QFile>

using platform::Answer;
using platform::Buttons;

namespace {

// Another program begins to add its record "FREMD" to a project database.
QStringList foreignRecord(const char* begin)
{
    return {QString::fromUtf8(begin), QStringLiteral("INSERT INTO E1 (ID, KEN) VALUES (90, 'FREMD')")};
}

int foreignRecordsIn(const QString& database)
{
    return rowCount(database, QStringLiteral("SELECT [ID] FROM [E1] WHERE [KEN]='FREMD'"));
}

QString projectInUseMessage(int sprache, const QString& project)
{
    return sprache == 1 ? QStringLiteral("The project database ") + project
            + QStringLiteral(" is in use by another program!\nSONDRU can be started only once it is free.")
                        : QStringLiteral("Die Projektdatenbank ") + project
            + QStringLiteral(" wird gerade von einem anderen Programm verwendet!\n"
                             "SONDRU kann erst gestartet werden, wenn sie frei ist.");
}

} // namespace

class ProjectInUse : public ShellFixture { };

TEST_F(ProjectInUse, StartSaysSoAndEndsTouchingNothingAndALaterStartWorks)
{
    const struct {
        const char* name;
        QStringList statements; // of the other program
        int sprache;
        bool interrupted; // a working copy of an interrupted run is there
    } cases[] = {
        {"writing", foreignRecord("BEGIN IMMEDIATE"), 3, false},
        {"writing alone, English", foreignRecord("BEGIN EXCLUSIVE"), 1, false},
        {"reading, interrupted run", {QStringLiteral("BEGIN"), QStringLiteral("SELECT count(*) FROM E1")}, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LocaleScope locale(localeOf(c.sprache));
        TempWorkspace local;
        ScriptedDialogs boxes;
        const QString project = local.projectDatabase();
        QByteArray kept;
        if (c.interrupted) {
            QDir().mkpath(platform::fs::GetParentFolderName(local.workingCopy()));
            ASSERT_TRUE(QFile::copy(project, local.workingCopy()));
            kept = checksumOf(local.workingCopy());
        }
        const QByteArray stored = checksumOf(project);
        {
            ForeignTransaction other(project, c.statements);
            ASSERT_EQ(other.answer(), QStringLiteral("begun"));
            boxes.expectMessage(projectInUseMessage(c.sprache, project), sondru, Buttons::OKOnly, Answer::OK);
            {
                InstalledWindow refused;
                EXPECT_FALSE(refused.MDIForm_Load());
            }
            EXPECT_TRUE(boxes.allAnswered());
            EXPECT_EQ(checksumOf(project), stored);
            EXPECT_EQ(checksumOf(local.workingCopy()), kept);
            EXPECT_EQ(QDir(local.projectFolder()).entryList(QDir::Files).size(), c.interrupted ? 1 : 2)
                << "the file, and the other program's journal while it writes";
            if (!c.interrupted) {
                EXPECT_EQ(other.commit(), QStringLiteral("committed"));
                EXPECT_EQ(foreignRecordsIn(project), 1);
            }
        }
        if (c.interrupted)
            boxes.expectMessage(interruptedRunQuestion(c.sprache), sondru, Buttons::YesNo, Answer::Yes);
        InstalledWindow later;
        EXPECT_TRUE(later.MDIForm_Load());
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(foreignRecordsIn(local.workingCopy()), c.interrupted ? 0 : 1);
    }
}

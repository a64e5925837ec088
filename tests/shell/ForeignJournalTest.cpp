// Something planted under the name of a database's journal by someone who may make files in its
// folder is never played back, opened or waited on: the start names it in a box and ends, a Save
// names it in its error box and keeps the work, and the database stays as it was.
#include "ShellFixture.h"

#include "platform/MessageBox.h"
#include "support/QStringPrinting.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

using platform::Answer;
using platform::Buttons;

namespace {

QString foreignJournalText(const QString& journal)
{
    return QStringLiteral("Das Journal neben der Datenbankdatei gehört nicht zu ihr und kann nicht zurückgespielt "
                          "werden: ")
        + journal;
}

// A pipe under the journal's name: an open would wait on it for ever.
void plantPipe(const QString& journal) { ASSERT_EQ(::mkfifo(QFile::encodeName(journal).constData(), 0666), 0); }

} // namespace

class ForeignJournal : public ShellFixture { };

TEST_F(ForeignJournal, StartNamesThePlantedJournalAndEndsTouchingNothing)
{
    enum class Database { Project, Archive };
    const struct {
        const char* name;
        Database database;
        const char* prefix; // of the box's text: the project's is the copy's error box
        Buttons buttons;
    } cases[] = {
        {"beside the project", Database::Project, "VB-Error: 75\n", Buttons::OKCancel},
        {"beside the administration database", Database::Archive, "", Buttons::OKOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkspace local;
        ScriptedDialogs boxes;
        const QString database = c.database == Database::Project
            ? local.projectDatabase()
            : local.databaseFolder() + QStringLiteral("/ARCHIV.mdb");
        const QString journal = database + QStringLiteral("-journal");
        plantPipe(journal);
        const QByteArray stored = checksumOf(database);
        boxes.expectMessage(QString::fromUtf8(c.prefix) + foreignJournalText(journal), sondru, c.buttons, Answer::OK);
        {
            InstalledWindow refused;
            EXPECT_FALSE(refused.MDIForm_Load());
        }
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(checksumOf(database), stored);
        EXPECT_FALSE(QFileInfo::exists(local.workingCopy()));
    }
}

TEST_F(ForeignJournal, SaveNamesThePlantedJournalAndKeepsTheWork)
{
    ASSERT_TRUE(start());
    changeWorkingCopy(main());
    const QString project = files.projectDatabase();
    const QString journal = project + QStringLiteral("-journal");
    plantPipe(journal);
    const QByteArray stored = checksumOf(project);
    dialogs.expectMessage(QStringLiteral("VB-Error: 75\n") + foreignJournalText(journal), QStringLiteral("&Speichern"),
                          Buttons::OKCancel, Answer::OK);
    EXPECT_FALSE(main().mnuSPEICHERN_Click());
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(main().project().changed());
    EXPECT_EQ(checksumOf(project), stored);
    ASSERT_EQ(::unlink(QFile::encodeName(journal).constData()), 0);
    EXPECT_TRUE(main().mnuSPEICHERN_Click());
    EXPECT_FALSE(main().project().changed());
}

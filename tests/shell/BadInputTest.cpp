#include "ShellFixture.h"

#include "platform/Connection.h"
#include "platform/Recordset.h"
#include "shell/DatabaseFiles.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"

#include <QDir>
#include <QFile>

using platform::Answer;
using platform::Buttons;

class BadInput : public ShellFixture { };

namespace {

QString frameMessage() { return QStringLiteral("Programm SONDRU kann nur über das Rahmenprogramm ausgeführt werden!"); }

} // namespace

TEST_F(BadInput, SettingsKeyPointingNowhereEndsWithTheFrameProgramMessage)
{
    const QString nowhere = files.root() + QStringLiteral("/nowhere");
    main().setDATENBANKPFAD(nowhere);
    platform::Connection closed;
    platform::Recordset unopened;
    dialogs
        .expectMessage(errorBox([&] { closed.Open(nowhere + QStringLiteral("/ARCHIV.mdb")); }), sondru,
                       Buttons::OKCancel, Answer::OK)
        .expectMessage(errorBox([&] { closed.Open(nowhere + QStringLiteral("/VORGABE.mdb")); }), sondru,
                       Buttons::OKCancel, Answer::OK)
        .expectMessage(
            errorBox([&] { unopened.Open(QStringLiteral("SELECT * FROM [ADMIN] WHERE [BENUTZER]='TESTER'"), closed); }),
            sondru, Buttons::OKCancel, Answer::OK)
        .expectMessage(errorBox([&] { (void)unopened.eof(); }), sondru, Buttons::OKCancel, Answer::OK)
        .expectMessage(frameMessage(), sondru, Buttons::OKOnly, Answer::OK);
    EXPECT_FALSE(start());
    EXPECT_FALSE(QFile::exists(files.workingCopy()));
}

TEST_F(BadInput, ArchiveThatIsNoDatabaseEndsWithTheFrameProgramMessage)
{
    const QString archive = files.databaseFolder() + QStringLiteral("/ARCHIV.mdb");
    QFile::remove(archive);
    QFile text(archive);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Dies ist keine Datenbank, sondern ein Text.\n");
    text.close();
    platform::Connection closed;
    platform::Recordset unopened;
    dialogs.expectMessage(errorBox([&] { closed.Open(archive); }), sondru, Buttons::OKCancel, Answer::OK)
        .expectMessage(errorBox([&] { unopened.Open(QStringLiteral("SELECT 1"), closed); }), sondru, Buttons::OKCancel,
                       Answer::OK)
        .expectMessage(errorBox([&] { (void)unopened.eof(); }), sondru, Buttons::OKCancel, Answer::OK)
        .expectMessage(frameMessage(), sondru, Buttons::OKOnly, Answer::OK);
    EXPECT_FALSE(start());
    EXPECT_TRUE(QFile::exists(archive));
}

TEST_F(BadInput, BrokenProjectDatabaseIsReportedAndNothingIsDeleted)
{
    enum class Damage { Folder, Truncated, NotADatabase };
    for (const Damage damage : {Damage::Folder, Damage::Truncated, Damage::NotADatabase}) {
        TempWorkspace local;
        ScriptedDialogs boxes;
        const QString project = local.projectDatabase();
        QFile original(project);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        original.close();
        QFile::remove(project);
        if (damage == Damage::Folder) {
            QDir().mkpath(project);
        } else {
            QFile broken(project);
            ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
            broken.write(damage == Damage::Truncated ? bytes.left(2000) : QByteArray(5000, 'x'));
        }

        // Only a sound database is copied: the copy is refused, so there is no working copy to open.
        platform::Connection probe;
        boxes
            .expectMessage(errorBox([&] { shell::copyDatabase(project, local.workingCopy()); }), sondru,
                           Buttons::OKCancel, Answer::OK)
            .expectMessage(errorBox([&] { probe.Open(local.workingCopy()); }), sondru, Buttons::OKCancel, Answer::OK)
            .expectMessage(errorBox([&] { platform::Recordset r(QStringLiteral("SELECT 1"), probe); }), sondru,
                           Buttons::OKCancel, Answer::OK);

        InstalledWindow window;
        EXPECT_TRUE(window.MDIForm_Load());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.stbMAIN().panel(6).text(), QStringLiteral("Datensatz"));
        window.mnuBEENDEN_Click();
        EXPECT_TRUE(damage == Damage::Folder ? QFileInfo(project).isDir() : QFileInfo(project).isFile());
    }
}

#include "ShellFixture.h"

#include "platform/Connection.h"
#include "platform/Recordset.h"
#include "support/LocaleScope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <functional>
#include <string>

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

namespace {

// A way a database file can fail to serve: what it does to the file at a path.
using Spoil = std::function<void(const QString&)>;

void replaceBy(const QString& path, const QByteArray& contents)
{
    QFile::remove(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(contents), contents.size());
}

const Spoil text = [](const QString& path) { replaceBy(path, "Dies ist keine Datenbank, sondern ein Text.\n"); };
const Spoil empty = [](const QString& path) { replaceBy(path, {}); };
const Spoil randomBytes = [](const QString& path) {
    QRandomGenerator random(29);
    QByteArray noise(5000, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random.bounded(256));
    replaceBy(path, noise);
};
const Spoil truncated = [](const QString& path) {
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray start = original.read(2000);
    original.close();
    replaceBy(path, start);
};
const Spoil folder = [](const QString& path) {
    QFile::remove(path);
    QDir().mkpath(path);
};

Spoil executing(const QString& sql)
{
    return [sql](const QString& path) {
        platform::Connection database;
        database.Open(path);
        database.Execute(sql);
    };
}

const Spoil sound = [](const QString&) {};

struct SpoiltDatabase {
    const char* name;
    Spoil spoil;
    int sprache;
};

} // namespace

// A project database that is no sound database of this program ends the start with one box that
// names the file, before any working copy is made; the file stays as it was.
TEST_F(BadInput, ProjectDatabaseThatCannotServeEndsTheStartAndStaysAsItWas)
{
    const SpoiltDatabase cases[] = {
        {"text", text, 3},
        {"0 bytes", empty, 1},
        {"random bytes", randomBytes, 3},
        {"truncated", truncated, 3},
        {"folder", folder, 1},
        {"no E2", executing(QStringLiteral("DROP TABLE [E2]")), 3},
        {"E2 without S3", executing(QStringLiteral("ALTER TABLE [E2] DROP COLUMN [S3]")), 1},
        {"sound", sound, 3},
    };
    for (const SpoiltDatabase& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkspace local;
        ScriptedDialogs boxes;
        LocaleScope locale(localeOf(c.sprache));
        const QString project = local.projectDatabase();
        addRecord(project, {.id = 1, .ken = QStringLiteral("A1")});
        c.spoil(project);
        const QByteArray before = checksumOf(project);
        const bool refused = std::string(c.name) != "sound";
        if (refused)
            boxes.expectMessage(c.sprache == 1 ? QStringLiteral("The project database ") + project
                                        + QStringLiteral(" is damaged or not a database of SONDRU!")
                                               : QStringLiteral("Die Projektdatenbank ") + project
                                        + QStringLiteral(" ist beschädigt oder keine Datenbank von SONDRU!"),
                                sondru, Buttons::OKOnly, Answer::OK);

        InstalledWindow window;
        EXPECT_EQ(window.MDIForm_Load(), !refused);
        EXPECT_EQ(window.isVisible(), !refused);
        EXPECT_EQ(QFile::exists(local.workingCopy()), !refused);
        EXPECT_TRUE(boxes.allAnswered());
        if (!refused)
            window.mnuBEENDEN_Click();
        EXPECT_EQ(checksumOf(project), before);
        EXPECT_EQ(QFileInfo(project).isDir(), std::string(c.name) == "folder");
    }
}

// The administration and presets databases are checked the same way before the start-up opens
// them: the user's row is neither read nor written.
TEST_F(BadInput, AdministrationOrPresetsDatabaseThatCannotServeEndsTheStart)
{
    const struct {
        SpoiltDatabase database;
        const char* file;
        const char* german;
        const char* english;
    } cases[] = {
        {{"text", text, 3}, "ARCHIV.mdb", "Die Verwaltungsdatenbank ", "The administration database "},
        {{"ADMIN without PROG", executing(QStringLiteral("ALTER TABLE [ADMIN] DROP COLUMN [PROG]")), 1},
         "ARCHIV.mdb",
         "Die Verwaltungsdatenbank ",
         "The administration database "},
        {{"random bytes", randomBytes, 3}, "VORGABE.mdb", "Die Vorgabedatenbank ", "The presets database "},
        {{"no SONDRU_VE2", executing(QStringLiteral("DROP TABLE [SONDRU_VE2]")), 1},
         "VORGABE.mdb",
         "Die Vorgabedatenbank ",
         "The presets database "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.database.name);
        TempWorkspace local;
        ScriptedDialogs boxes;
        LocaleScope locale(localeOf(c.database.sprache));
        const QString path = local.databaseFolder() + u'/' + QString::fromLatin1(c.file);
        const QString archive = local.databaseFolder() + QStringLiteral("/ARCHIV.mdb");
        c.database.spoil(path);
        const QByteArray before = checksumOf(path);
        const QByteArray archiveBefore = checksumOf(archive);
        boxes.expectMessage(c.database.sprache == 1 ? QString::fromUtf8(c.english) + path
                                    + QStringLiteral(" is damaged or not a database of Terravio!")
                                                    : QString::fromUtf8(c.german) + path
                                    + QStringLiteral(" ist beschädigt oder keine Datenbank von Terravio!"),
                            sondru, Buttons::OKOnly, Answer::OK);

        InstalledWindow window;
        EXPECT_FALSE(window.MDIForm_Load());
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_FALSE(QFile::exists(local.workingCopy()));
        EXPECT_EQ(checksumOf(path), before);
        EXPECT_EQ(checksumOf(archive), archiveBefore);
    }
}

/*
 * Starts the shell window with settings or database files that cannot serve and checks which boxes
 * appear, whether the window shows and what is left on disk. The boxes are scripted before the
 * start that raises them, with the expected text, buttons and the answer to give. The tests that
 * run through a table build a fresh workspace, dialogs and window for each case, so that no case
 * sees the files or settings of the one before. The spoiling functions damage one database in that
 * workspace; a checksum taken after the damage and again after the run shows whether the program
 * wrote to the file.
 */
#include "ShellFixture.h"

#include "platform/Connection.h"
#include "platform/Recordset.h"
#include "platform/files/FileSystem.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"
#include "support/LocaleScope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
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
    // Nothing creates this folder, so every open below it fails.
    const QString nowhere = files.root() + QStringLiteral("/nowhere");
    main().project().setDATENBANKPFAD(nowhere);
    // These two are never opened successfully. The failing calls are made on them only to obtain
    // the text the program's own failing calls will give, so the expectations follow the
    // platform's wording instead of repeating it.
    platform::Connection closed;
    platform::Recordset unopened;
    // One bad folder leads to a chain of failures: both databases fail to open, then the query on
    // the closed connection fails, then the end-of-rows test on the unopened recordset. OK in each
    // box lets the start go on to the next failing step, and the order scripted here is the order
    // of those steps. The frame program's message comes last and has only an OK button.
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

// Only the frame program writes the database folder into the settings: a start without it shows
// the frame program's message alone, before any database is looked for.
TEST_F(BadInput, WithoutADatabaseFolderInTheSettingsOnlyTheFrameProgramMessageShows)
{
    // Empty keeps the key with an empty string as its value, Missing removes the key altogether;
    // both have to lead to the same message.
    enum class Setting { Empty, Missing };
    const struct {
        Setting setting;
        int sprache;
        const char* message;
    } cases[] = {
        {Setting::Empty, 3, "Programm SONDRU kann nur über das Rahmenprogramm ausgeführt werden!"},
        {Setting::Missing, 3, "Programm SONDRU kann nur über das Rahmenprogramm ausgeführt werden!"},
        {Setting::Missing, 1, "Program SONDRU can used only via the frame program!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The window is declared last and so destroyed first, while the locale, the scripted boxes
        // and the workspace it uses still exist.
        TempWorkspace local;
        ScriptedDialogs boxes;
        LocaleScope locale(localeOf(c.sprache));
        InstalledWindow window;
        if (c.setting == Setting::Empty)
            window.project().setDATENBANKPFAD(QString());
        else
            QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("TERRAVIO"),
                      QStringLiteral("TERRAVIO"))
                .remove(QStringLiteral("Extras/Datenbankpfad"));
        // Confirms that either way of preparing the settings really reads back as empty; otherwise
        // the start would be testing something else.
        ASSERT_TRUE(window.project().DATENBANKPFAD().isEmpty());

        boxes.expectMessage(QString::fromUtf8(c.message), sondru, Buttons::OKOnly, Answer::OK);
        EXPECT_FALSE(window.MDIForm_Load());
        // The count shows that no further box appeared, while allAnswered shows that the expected
        // one did.
        EXPECT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(QFile::exists(local.workingCopy()));
        EXPECT_FALSE(QFileInfo::exists(local.root() + QStringLiteral("/BENUTZER")))
            << "nothing left beside the program";
        // A start that gets through leaves the program's own name in PROG, as the presets test
        // below checks; the old value here shows that the user's row was not touched.
        EXPECT_EQ(adminValue(local, QStringLiteral("PROG")), QStringLiteral("TERRAVIO"));
    }
}

namespace {

// A way a database file can fail to serve: what it does to the file at a path.
using Spoil = std::function<void(const QString&)>;

// Puts a new file with exactly these contents in place of the old one; empty contents give a file
// of 0 bytes. A failed ASSERT leaves only this function, not the calling test, which runs on with
// the failure recorded.
void replaceBy(const QString& path, const QByteArray& contents)
{
    QFile::remove(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(contents), contents.size());
}

const Spoil text = [](const QString& path) { replaceBy(path, "Dies ist keine Datenbank, sondern ein Text.\n"); };
const Spoil empty = [](const QString& path) { replaceBy(path, {}); };
// The fixed seed gives the same 5000 bytes on every run, so a failure can be repeated.
// bounded(256) yields 0 to 255, which covers every byte value.
const Spoil randomBytes = [](const QString& path) {
    QRandomGenerator random(29);
    QByteArray noise(5000, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random.bounded(256));
    replaceBy(path, noise);
};
// Keeps the first 2000 bytes, so the file still begins like a real database but lacks the rest.
// The original is closed before replaceBy removes it, since some platforms refuse to remove an
// open file.
const Spoil truncated = [](const QString& path) {
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray start = original.read(2000);
    original.close();
    replaceBy(path, start);
};
// The path still exists afterwards, but as a directory, so a mere test for existence would not
// notice the damage.
const Spoil folder = [](const QString& path) {
    QFile::remove(path);
    QDir().mkpath(path);
};

// Returns a function that opens the database and runs the statement, giving a file that is still a
// database but lacks a table or column. The statement is captured by value because the returned
// function outlives the parameter. The connection ends with the call, before the tests take their
// checksum.
Spoil executing(const QString& sql)
{
    return [sql](const QString& path) {
        platform::Connection database;
        database.Open(path);
        database.Execute(sql);
    };
}

// Leaves the file alone: the control case, which shows that the checks do not refuse a good
// database.
const Spoil sound = [](const QString&) {};

// The name is more than a label: the tests compare it with "sound", "folder" and "missing" to
// choose what they expect, so renaming such a case changes its meaning. The number sprache picks
// the locale and with it the language of the box, English for 1 and German for 3.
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
        // The record has to go in before the damage, as most spoilt files could no longer take it.
        addRecord(project, {.id = 1, .ken = QStringLiteral("A1")});
        c.spoil(project);
        // Taken after the spoiling, so that a difference at the end can only come from the run.
        const QByteArray before = checksumOf(project);
        const bool refused = std::string(c.name) != "sound";
        if (refused)
            boxes.expectMessage(c.sprache == 1 ? QStringLiteral("The project database ") + project
                                        + QStringLiteral(" is damaged or not a database of SONDRU!")
                                               : QStringLiteral("Die Projektdatenbank ") + project
                                        + QStringLiteral(" ist beschädigt oder keine Datenbank von SONDRU!"),
                                sondru, Buttons::OKOnly, Answer::OK);

        InstalledWindow window;
        // One flag decides all four results. For "E2 without S3" the load returns false, the
        // window stays hidden and neither the working copy nor the users' folder exists; for
        // "sound" all four are the other way round.
        EXPECT_EQ(window.MDIForm_Load(), !refused);
        EXPECT_EQ(window.isVisible(), !refused);
        EXPECT_EQ(QFile::exists(local.workingCopy()), !refused);
        EXPECT_EQ(QFileInfo::exists(local.root() + QStringLiteral("/BENUTZER")), !refused) << "the folders it made";
        EXPECT_TRUE(boxes.allAnswered());
        // No save question is scripted, because nothing was changed; a complete run must also
        // leave the project's bytes as they were.
        if (!refused)
            window.mnuBEENDEN_Click();
        EXPECT_EQ(checksumOf(project), before);
        // Compares the kind of entry as well as the contents: the folder must still be a folder,
        // and no other case may have become one.
        EXPECT_EQ(QFileInfo(project).isDir(), std::string(c.name) == "folder");
    }
}

// A start that ends early takes back the folders it made for the working copy, and only those:
// a folder that was there before stays, even an empty one.
TEST_F(BadInput, AStartEndedEarlyLeavesTheFoldersAsItFoundThem)
{
    const struct {
        const char* name;
        QStringList before; // below the program folder's parent
    } cases[] = {
        {"none", {}},
        {"the users' folder", {"BENUTZER"}},
        {"another user's folder", {"BENUTZER/OTHER"}},
        {"this user's folder", {"BENUTZER/TESTER"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkspace local;
        ScriptedDialogs boxes;
        for (const QString& folder : c.before)
            ASSERT_TRUE(QDir(local.root()).mkpath(folder));
        // Lists the top level only, so the folders further down are checked one by one below.
        const QStringList found = QDir(local.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        text(local.projectDatabase());
        boxes.expectMessage(QStringLiteral("Die Projektdatenbank ") + local.projectDatabase()
                                + QStringLiteral(" ist beschädigt oder keine Datenbank von SONDRU!"),
                            sondru, Buttons::OKOnly, Answer::OK);
        InstalledWindow window;
        EXPECT_FALSE(window.MDIForm_Load());
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(QDir(local.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), found);
        for (const QString& folder : c.before)
            EXPECT_TRUE(QFileInfo(local.root() + u'/' + folder).isDir()) << folder.toStdString();
        EXPECT_EQ(QFileInfo::exists(local.workingCopy()), false);
        // The user's own folder may exist only if the case made it. With "BENUTZER/OTHER" made
        // beforehand, BENUTZER and OTHER stay, while TESTER must be gone again.
        EXPECT_EQ(QFileInfo::exists(platform::fs::GetParentFolderName(local.workingCopy())),
                  c.before.contains(QStringLiteral("BENUTZER/TESTER")));
    }
}

// The administration database is checked the same way before the start-up opens it: the
// user's row is neither read nor written.
TEST_F(BadInput, AdministrationDatabaseThatCannotServeEndsTheStart)
{
    const SpoiltDatabase cases[] = {
        {"text", text, 3},
        {"ADMIN without PROG", executing(QStringLiteral("ALTER TABLE [ADMIN] DROP COLUMN [PROG]")), 1},
    };
    for (const SpoiltDatabase& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkspace local;
        ScriptedDialogs boxes;
        LocaleScope locale(localeOf(c.sprache));
        const QString archive = local.databaseFolder() + QStringLiteral("/ARCHIV.mdb");
        c.spoil(archive);
        const QByteArray before = checksumOf(archive);
        boxes.expectMessage(c.sprache == 1 ? QStringLiteral("The administration database ") + archive
                                    + QStringLiteral(" is damaged or not a database of Terravio!")
                                           : QStringLiteral("Die Verwaltungsdatenbank ") + archive
                                    + QStringLiteral(" ist beschädigt oder keine Datenbank von Terravio!"),
                            sondru, Buttons::OKOnly, Answer::OK);

        InstalledWindow window;
        EXPECT_FALSE(window.MDIForm_Load());
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_FALSE(QFile::exists(local.workingCopy()));
        // Without a readable PROG column the row itself cannot be queried, so unchanged bytes
        // stand as the proof that nothing was written.
        EXPECT_EQ(checksumOf(archive), before);
    }
}

// The start-up reads nothing from the presets database: one that cannot serve is met as a
// missing one is, by its box, and the run goes on without it; the file stays as it was.
TEST_F(BadInput, PresetsDatabaseThatCannotServeIsMetAsAMissingOne)
{
    const SpoiltDatabase cases[] = {
        {"missing", [](const QString& path) { QFile::remove(path); }, 3},
        {"random bytes", randomBytes, 3},
        {"no SONDRU_VE2", executing(QStringLiteral("DROP TABLE [SONDRU_VE2]")), 1},
        {"SONDRU_VE1 without ZL", executing(QStringLiteral("ALTER TABLE [SONDRU_VE1] DROP COLUMN [ZL]")), 3},
    };
    for (const SpoiltDatabase& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkspace local;
        ScriptedDialogs boxes;
        LocaleScope locale(localeOf(c.sprache));
        const QString presets = local.databaseFolder() + QStringLiteral("/VORGABE.mdb");
        addRecord(local.projectDatabase(), {.id = 1, .ken = QStringLiteral("A1")});
        c.spoil(presets);
        const QByteArray before = checksumOf(presets);
        // A missing file gives the platform's own error box with OK and Cancel, its text taken
        // from a real failing open, which works only because the file is already removed. The
        // other cases give the program's own text with OK alone.
        if (std::string(c.name) == "missing") {
            platform::Connection unopened;
            boxes.expectMessage(errorBox([&] { unopened.Open(presets); }), sondru, Buttons::OKCancel, Answer::OK);
        } else {
            boxes.expectMessage(c.sprache == 1 ? QStringLiteral("The presets database ") + presets
                                        + QStringLiteral(" is damaged or not a database of Terravio!")
                                               : QStringLiteral("Die Vorgabedatenbank ") + presets
                                        + QStringLiteral(" ist beschädigt oder keine Datenbank von Terravio!"),
                                sondru, Buttons::OKOnly, Answer::OK);
        }

        InstalledWindow window;
        EXPECT_TRUE(window.MDIForm_Load());
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(window.isVisible());
        // The run has no presets connection, yet the working copy is open and its record is shown
        // in the panel.
        EXPECT_EQ(window.project().cnnX_V(), nullptr);
        EXPECT_TRUE(window.project().cnnX().isOpen());
        EXPECT_EQ(window.stbMAIN().panel(6).text(), QStringLiteral("A1"));
        EXPECT_EQ(adminValue(local, QStringLiteral("PROG")), sondru);

        // The change makes quitting ask whether to save, and Yes writes the working copy back,
        // which shows that the run is fully usable without presets.
        changeWorkingCopy(window);
        if (c.sprache == 1)
            boxes.expectMessage(QStringLiteral("Do you want to save changes to project ") + local.project() + u'?',
                                QStringLiteral("&Quit"), Buttons::YesNoCancel, Answer::Yes);
        else
            boxes.expectMessage(saveQuestion(local.project()), QStringLiteral("&Beenden"), Buttons::YesNoCancel,
                                Answer::Yes);
        window.mnuBEENDEN_Click();
        EXPECT_TRUE(window.hasEnded());
        EXPECT_EQ(integrity(local.projectDatabase()), QStringLiteral("ok"));
        // This loop added one record itself; the second is the change made in the working copy,
        // now stored in the project.
        EXPECT_EQ(recordsIn(local.projectDatabase()), 2);
        EXPECT_EQ(checksumOf(presets), before);
    }
}

/*
 * Checks the way from a command line to a project that can be evaluated. FrameOptions turns
 * arguments into folders, names and switches, and FrameSetup takes those options to create the
 * databases, write the user's row and start the program. addDemoRecords then fills a project file,
 * and clsBERECHNEN evaluates it through the main window. The setup and demo record tests each
 * build a TempWorkspace of their own, while the evaluation needs ShellFixture because it works on
 * the connection of a loaded project.
 */
#include "ShellFixture.h"

#include "frame/DemoRecords.h"
#include "frame/FrameOptions.h"
#include "frame/FrameSetup.h"
#include "loadtest/clsBERECHNEN.h"
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"
#include "platform/Settings.h"
#include "support/LocaleScope.h"
#include "support/TempWorkspace.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>

TEST(FrameOptions, ParsesTheCommandLine)
{
    // An empty command line gives no options at all, not a set of defaults, so the defaults below
    // are read with --demo given.
    EXPECT_FALSE(FrameOptions::parse({}, QStringLiteral("/opt/t")).has_value());

    // The second argument is the base of the default folders: /opt/t leads to /opt/t/db,
    // /opt/t/projects and /opt/t/prog.
    const auto defaults = FrameOptions::parse({QStringLiteral("--demo")}, QStringLiteral("/opt/t"));
    ASSERT_TRUE(defaults.has_value());
    EXPECT_EQ(defaults->databaseFolder, QStringLiteral("/opt/t/db"));
    EXPECT_EQ(defaults->projectsFolder, QStringLiteral("/opt/t/projects"));
    EXPECT_EQ(defaults->programFolder, QStringLiteral("/opt/t/prog"));
    EXPECT_TRUE(defaults->demo);
    EXPECT_FALSE(defaults->start);

    // Folders that are given are taken as they stand, not placed under /opt/t, and an apostrophe
    // in a project name is accepted.
    const auto chosen = FrameOptions::parse(
        {QStringLiteral("--database-folder"), QStringLiteral("/d"), QStringLiteral("--projects-folder"),
         QStringLiteral("/p"), QStringLiteral("--project"), QStringLiteral("O'Neil 1"), QStringLiteral("--editor"),
         QStringLiteral("Erika"), QStringLiteral("--start")},
        QStringLiteral("/opt/t"));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->databaseFolder, QStringLiteral("/d"));
    EXPECT_EQ(chosen->projectsFolder, QStringLiteral("/p"));
    EXPECT_EQ(chosen->project, QStringLiteral("O'Neil 1"));
    EXPECT_EQ(chosen->editor, QStringLiteral("Erika"));
    EXPECT_TRUE(chosen->start);

    // Three ways to be refused: an option without its value, an unknown option, and a project name
    // with a slash in it.
    for (const QStringList& bad : {QStringList{QStringLiteral("--project")}, QStringList{QStringLiteral("--bogus")},
                                   QStringList{QStringLiteral("--project"), QStringLiteral("a/b")}})
        EXPECT_THROW(FrameOptions::parse(bad, QStringLiteral("/opt/t")), std::invalid_argument)
            << bad.join(u' ').toStdString();
}

TEST(FrameOptions, UsageSaysWhatEachOptionDoesAndItsDefault)
{
    // The phrases looked for are English, so the locale is pinned while the usage text is built.
    const LocaleScope english(platform::UserLocale::english());
    const QStringList lines = FrameOptions::usage().split(u'\n');
    const struct {
        const char* option;
        const char* says; // on the option's line or the line after it
    } cases[] = {
        {"--database-folder DIR", "(default: db beside TERRAVIO)"},
        {"--projects-folder DIR", "(default: projects beside TERRAVIO)"},
        {"--project NAME", "(default: PR0001.01)"},
        {"--editor NAME", "(default: the user's login name)"},
        {"--program-folder DIR", "(default: prog beside TERRAVIO)"},
        {"--demo", "(default: off)"},
        {"--start", "(default: off)"},
        {"--help", "print this text"},
    };
    for (const auto& c : cases) {
        // The blank at the end makes the whole option match: "  --demo " does not find a longer
        // option that merely begins the same way.
        const QString option = QStringLiteral("  ") + QString::fromLatin1(c.option) + u' ';
        const auto line =
            std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(option); });
        // Has to end the test on failure, since the next line dereferences the iterator.
        ASSERT_NE(line, lines.end()) << c.option;
        const QString described = *line + (std::next(line) != lines.end() ? *std::next(line) : QString());
        EXPECT_TRUE(described.contains(QString::fromLatin1(c.says))) << described.toStdString();
    }
}

TEST(FrameSetup, CreatesWhatIsMissingAndWritesTheUsersRow)
{
    TempWorkspace workspace;
    FrameOptions options;
    options.databaseFolder = workspace.root() + QStringLiteral("/newdb");
    options.projectsFolder = workspace.root() + QStringLiteral("/newprojects");
    options.project = QStringLiteral("O'Neil 1");
    options.programFolder = workspace.programFolderPath;
    options.start = true;
    FrameSetup setup(options);
    // The order matters: the row goes into ARCHIV.mdb, which prepare() has to put into the new
    // database folder first.
    setup.prepare();
    setup.writeAdministrationRow();
    setup.writeAdministrationRow(); // a second hand-over rewrites the same row
    setup.finish();

    for (const char* file : {"ARCHIV.mdb", "VORGABE.mdb", "VALREG.mdb"})
        EXPECT_TRUE(QFile::exists(options.databaseFolder + u'/' + QString::fromLatin1(file))) << file;
    EXPECT_TRUE(QFile::exists(setup.projectDatabase()));
    EXPECT_EQ(
        platform::GetSetting(QStringLiteral("TERRAVIO"), QStringLiteral("Extras"), QStringLiteral("Datenbankpfad")),
        options.databaseFolder);
    platform::Connection archive;
    archive.Open(options.databaseFolder + QStringLiteral("/ARCHIV.mdb"));
    platform::Recordset row(QStringLiteral("SELECT * FROM [ADMIN]"), archive);
    // Two hand-overs and still one row: the second replaced the first. The apostrophe in the
    // project name must also come through the writing unchanged.
    ASSERT_EQ(row.RecordCount(), 1);
    EXPECT_EQ(row.Fields(QStringLiteral("BENUTZER")).value().text(), QStringLiteral("TESTER"));
    EXPECT_EQ(row.Fields(QStringLiteral("PROG")).value().text(), QStringLiteral("TERRAVIO"));
    EXPECT_EQ(row.Fields(QStringLiteral("PROJEKTSPFAD")).value().text(), options.projectsFolder);
    EXPECT_EQ(row.Fields(QStringLiteral("PROJEKT")).value().text(), QStringLiteral("O'Neil 1"));
    // No editor was set in the options, so this is the login name, in lower case here and in
    // capitals in BENUTZER.
    EXPECT_EQ(row.Fields(QStringLiteral("BEARBEITER")).value().text(), QStringLiteral("tester"));
    // One entry in the list means one start, although the row was written twice.
    EXPECT_EQ(workspace.startedPrograms, QStringList{workspace.programFolderPath + QStringLiteral("/SONDRU")});
}

TEST(FrameSetup, MissingTemplateIsReportedAndNothingIsWrittenInItsPlace)
{
    TempWorkspace workspace;
    FrameOptions options;
    options.databaseFolder = workspace.databaseFolder();
    options.projectsFolder = workspace.root() + QStringLiteral("/other");
    // Nothing is put into this folder, so prepare() finds no template to copy and throws.
    options.programFolder = workspace.root() + QStringLiteral("/empty");
    EXPECT_THROW(FrameSetup(options).prepare(), std::runtime_error);
    // A second FrameSetup works out the same path from the options alone, without prepare().
    EXPECT_FALSE(QFile::exists(FrameSetup(options).projectDatabase()));
}

TEST(DemoRecords, FillsAnEmptyProjectOnceWithTwoTests)
{
    TempWorkspace workspace;
    addDemoRecords(workspace.projectDatabase());
    // The repeated call must find the project filled and add nothing; otherwise the counts below
    // would double.
    addDemoRecords(workspace.projectDatabase());
    const QString db = workspace.projectDatabase();
    EXPECT_EQ(rowCount(db, QStringLiteral("SELECT [ID] FROM [E1]")), 2);
    EXPECT_EQ(rowCount(db, QStringLiteral("SELECT [ID] FROM [E1] WHERE [M1]=true AND [UF]=100")), 1);
    EXPECT_EQ(rowCount(db, QStringLiteral("SELECT [ID] FROM [E2] WHERE [ID]=1 AND [S3] IS NOT NULL")), 30);
    EXPECT_EQ(rowCount(db, QStringLiteral("SELECT [ID] FROM [E2] WHERE [ID]=2 AND [S2] IS NULL")), 30);
    // First loading reaches 0.5 MN/m² with rising readings; unloading goes back to 0.
    EXPECT_EQ(rowCount(db, QStringLiteral("SELECT [ID] FROM [E2] WHERE [Q]=0.5")), 4);
    // Pairs each row with the one two places on in the same test, such as [I1]=3 with 5, and
    // counts the pairs whose [S1] fails to rise. None may be left. Rows from 12 on start no pair,
    // which keeps the later part of the series out of the comparison.
    EXPECT_EQ(rowCount(db,
                       QStringLiteral("SELECT a.[ID] FROM [E2] a JOIN [E2] b ON a.[ID]=b.[ID] AND b.[I1]=a.[I1]+2 "
                                      "WHERE a.[I1]<12 AND b.[S1]<=a.[S1]")),
              0);
}

class DemoProject : public ShellFixture { };

TEST_F(DemoProject, BothSampleTestsEvaluateWithoutAWarning)
{
    // Has to come before start(), which copies the project file into the working copy; records
    // added to the file afterwards would not be in the copy being evaluated.
    addDemoRecords(files.projectDatabase());
    ASSERT_TRUE(start());
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        // BERECHNUNG() is given no ID, so the test is chosen by this flag. The comparison is
        // worked out for each row: with 2, row 1 becomes false and row 2 true, so the choice of
        // the previous round is cleared in the same statement.
        main().project().cnnX().Execute(QStringLiteral("UPDATE [E1] SET [AKT]=([ID]=%1)").arg(id));
        EXPECT_TRUE(clsBERECHNEN().BERECHNUNG());
        platform::Recordset result(QStringLiteral("SELECT [EV1],[EV2] FROM [A1] WHERE [ID]=%1").arg(id),
                                   main().project().cnnX());
        // Without a result row there are no fields to read, so the test ends here.
        ASSERT_FALSE(result.eof());
        const double ev1 = platform::toDouble(result.Fields(0).value());
        const double ev2 = platform::toDouble(result.Fields(1).value());
        // A medium-dense gravel: reloading is stiffer than first loading.
        EXPECT_GT(ev1, 20);
        EXPECT_GT(ev2, ev1);
    }
}

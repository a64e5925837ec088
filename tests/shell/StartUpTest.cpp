/*
 * Prepares a workspace, starts the main window over it with MDIForm_Load and compares what the
 * project, panels, menus, message boxes and files show afterwards. Files, locale and expected
 * messages must be in place before the load, which reads them. Tests with a single start use the
 * fixture's window. Tests that go through a table build a workspace of their own for each case and
 * then an InstalledWindow, which is destroyed before the workspace, so no case sees what an
 * earlier one left.
 */
#include "ShellFixture.h"

#include "platform/files/FileSystem.h"
#include "schema/DatabaseSchema.h"
#include "shell/MainMenu.h"
#include "shell/ProjectsFolderText.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"
#include "shell/mdiAUTOSTART.h"
#include "support/LocaleScope.h"

#include <QAction>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QSize>
#include <sys/stat.h>

using platform::Answer;
using platform::Buttons;

class StartUp : public ShellFixture { };

TEST_F(StartUp, NormalStartFillsTheWorkspaceAndThePanels)
{
    const QString project = files.projectDatabase();
    // The records are stored out of order and the last one is inactive. Panel 6 must sort them by
    // identifier and leave Z9 out: its text names the first and marks that more follow, "A1,...",
    // and its tooltip lists "A1, B2, C3". The comments do not appear when there are several
    // records.
    addRecord(project, {.id = 1, .ken = QStringLiteral("B2"), .kom = QStringLiteral("zweiter")});
    addRecord(project, {.id = 2, .ken = QStringLiteral("A1")});
    addRecord(project, {.id = 3, .ken = QStringLiteral("C3"), .kom = QStringLiteral("dritter")});
    addRecord(project, {.id = 4, .ken = QStringLiteral("Z9"), .kom = QStringLiteral("passiv"), .akt = false});
    ASSERT_TRUE(start());

    EXPECT_EQ(main().project().PROJEKT(), files.project());
    EXPECT_EQ(main().project().PROJEKTSPFAD(), files.projectsFolder());
    EXPECT_EQ(main().project().BEARBEITER(), QStringLiteral("Erika Muster"));
    EXPECT_EQ(main().project().BENUTZER(), QStringLiteral("TESTER"));
    EXPECT_EQ(main().project().SPRACHE(), 3);
    EXPECT_EQ(main().project().DEZIMALPUNKT(), QStringLiteral(","));
    EXPECT_EQ(main().project().XMDBPFAD(), files.workingCopy());
    EXPECT_TRUE(QFile::exists(files.workingCopy()));
    EXPECT_TRUE(main().project().cnnX().isOpen());
    EXPECT_NE(main().project().cnnX_V(), nullptr);
    EXPECT_FALSE(main().project().changed());
    // The start writes the program's name into the administration row; the development run below
    // shows the value an untouched workspace has.
    EXPECT_EQ(adminValue(files, QStringLiteral("PROG")), sondru);

    shell::StatusBar& bar = main().stbMAIN();
    EXPECT_EQ(bar.panel(1).text(), shell::projectsFolderPanelText(files.projectsFolder()));
    EXPECT_EQ(bar.panel(1).toolTip(), files.projectsFolder());
    EXPECT_EQ(bar.panel(2).text(), files.project());
    EXPECT_EQ(bar.panel(2).toolTip(), QStringLiteral("Erika Muster"));
    EXPECT_EQ(bar.panel(4).text(), sondru);
    EXPECT_EQ(bar.panel(4).toolTip(), QStringLiteral("Sondrumex"));
    EXPECT_EQ(bar.panel(6).text(), QStringLiteral("A1,..."));
    EXPECT_EQ(bar.panel(6).toolTip(), QStringLiteral("A1, B2, C3"));
    // These panels belong to input and output pages, and after the start only the start page is
    // shown.
    for (int panel = 8; panel <= 15; ++panel)
        EXPECT_TRUE(bar.panel(panel).isHidden()) << panel;

    EXPECT_TRUE(main().isVisible());
    ASSERT_NE(main().startPage(), nullptr);
    EXPECT_EQ(main().startPage()->lblTITEL().text(), QStringLiteral("Sondrumex"));
    EXPECT_FALSE(main().progressVisible());
}

// The program needs its own tables and columns in the project file; what else the file holds it
// starts with and saves back untouched.
TEST_F(StartUp, ProjectFileWithExtraTablesAndColumnsStartsAndSavesThem)
{
    const QString project = files.projectDatabase();
    addRecord(project, {.id = 1, .ken = QStringLiteral("A1")});
    platform::Connection extended;
    extended.Open(project);
    extended.Execute(QStringLiteral("CREATE TABLE [NOTIZ] ([ID] INTEGER, [TEXT] VARCHAR(50));"
                                    "INSERT INTO [NOTIZ] VALUES (1, 'bleibt');"
                                    "ALTER TABLE [E1] ADD COLUMN [EXTRA] VARCHAR(20);"
                                    "UPDATE [E1] SET [EXTRA] = 'auch'"));
    // Closed before the start, so that the program finds the finished file and no second
    // connection holds it.
    extended.Close();

    ASSERT_TRUE(start());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(main().stbMAIN().panel(6).text(), QStringLiteral("A1"));
    changeWorkingCopy(main());
    EXPECT_TRUE(main().mnuSPEICHERN_Click());

    EXPECT_EQ(integrity(project), QStringLiteral("ok"));
    // A1 from the preparation and the record added to the working copy; the second one proves that
    // the save really wrote the file.
    EXPECT_EQ(recordsIn(project), 2);
    EXPECT_EQ(firstValue(project, QStringLiteral("SELECT [TEXT] FROM [NOTIZ]")), QStringLiteral("bleibt"));
    // Asks for A1 by name, because the added record has no value in the extra column.
    EXPECT_EQ(firstValue(project, QStringLiteral("SELECT [EXTRA] FROM [E1] WHERE [KEN] = 'A1'")),
              QStringLiteral("auch"));
}

TEST_F(StartUp, PanelSixShowsOneRecordWithItsCommentOrNone)
{
    const struct {
        QString identifier;
        QString comment;
        bool active;
        const char* text;
        const char* toolTip;
    } cases[] = {
        {QStringLiteral("A12"), QString(), true, "A12", ""},
        {QStringLiteral("A12"), QStringLiteral("Baufeld 3"), true, "A12", "Baufeld 3"},
        {QStringLiteral("A12"), QStringLiteral("Baufeld 3"), false, "-", ""},
    };
    for (const auto& c : cases) {
        TempWorkspace local;
        addRecord(local.projectDatabase(), {.ken = c.identifier, .kom = c.comment, .akt = c.active});
        InstalledWindow window;
        ASSERT_TRUE(window.MDIForm_Load());
        EXPECT_EQ(window.stbMAIN().panel(6).text().toStdString(), c.text);
        EXPECT_EQ(window.stbMAIN().panel(6).toolTip().toStdString(), c.toolTip);
    }
}

TEST_F(StartUp, MenusAndPanelsCarryTheirCaptionsInBothLanguages)
{
    const struct {
        const char* entry;
        const char* german;
        const char* english;
    } captions[] = {
        {"mnuDATEI", "&Datei", "&File"},
        {"mnuOEFFNEN", "&Öffnen", "&Open"},
        {"mnuEXPIMP", "&Export-Import", "&Export-Import"},
        {"mnuSCHLIESSEN", "&Schließen", "&Done"},
        {"mnuBEENDEN", "&Beenden", "&Quit"},
        {"mnuAUSWERTEN", "&Auswerten", "&Evaluate"},
        {"mnuNEUBERECHNEN", "&Neuberechnen", "Calculate &First"},
        {"mnuEXTRAS", "E&xtras", "Tools"},
        {"mnuWERKZEUGE", "&Werkzeuge", "Grafic Tools"},
        {"mnuKREIS", "&Kreisbogen", "Circle"},
        {"mnuKOMPRIMIEREN", "&Komprimieren", "Compact Database"},
        {"mnuFRAGEZEICHEN", "&?", "&?"},
        {"mnuHILFE", "&Hilfe", "Help"},
        {"mnuHINWEISE", "Hin&weise", "Hin&weise"},
        {"mnuINFO", "&Info", "&Info"},
    };
    const struct {
        int index;
        const char* german;
        const char* germanTip;
        const char* english;
        const char* englishTip;
    } panels[] = {
        {8, "OK", "Eingabedaten speichern", "OK", "Save input-data"},
        {9, "Abbrechen", "Eingabedaten verwerfen", "Cancel", "Discard input-data"},
        {13, "Word", "Ausgabeseite in ein Word-Dokument übertragen", "Word", "Send current page to word"},
        {14, "AutoCAD", "Ausgabeseite in eine AutoCAD-Zeichnung übertragen", "AutoCAD", "Send current page to AutoCAD"},
        {15, "Schließen", "Zurück zum Startbildschirm", "Close", "Back to the front window"},
    };
    // 3 is German and 1 English. The locale has to be in force before the window is built and
    // loaded, so each language gets a fresh window instead of a switch in a running one.
    for (int sprache : {3, 1}) {
        TempWorkspace local;
        LocaleScope locale(localeOf(sprache));
        InstalledWindow window;
        ASSERT_TRUE(window.MDIForm_Load());
        EXPECT_EQ(window.project().SPRACHE(), sprache);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Terravio"));
        for (const auto& c : captions)
            EXPECT_EQ(window.menus().caption(QString::fromLatin1(c.entry)).toStdString(),
                      sprache == 1 ? c.english : c.german);
        for (const auto& p : panels) {
            // Texts and tooltips are set at the start already, although these panels are still
            // hidden then.
            EXPECT_EQ(window.stbMAIN().panel(p.index).text().toStdString(), sprache == 1 ? p.english : p.german);
            EXPECT_EQ(window.stbMAIN().panel(p.index).toolTip().toStdString(),
                      sprache == 1 ? p.englishTip : p.germanTip);
        }
        // Without an open input graphic its entry and the tools have nothing to work on, while
        // calculating is possible straight after the start.
        EXPECT_FALSE(window.menus().action(QStringLiteral("mnuEINGABEGRAFIK")).isEnabled());
        EXPECT_FALSE(window.menus().action(QStringLiteral("mnuWERKZEUGE")).isEnabled());
        EXPECT_TRUE(window.menus().action(QStringLiteral("mnuBERECHNEN")).isEnabled());
    }
}

TEST_F(StartUp, FrenchLocaleGivesGermanTexts)
{
    // Only the language differs from the German locale, so the result depends on the language code
    // alone: one that is neither German nor English falls back to 3.
    platform::UserLocale french = platform::UserLocale::german();
    french.language = QStringLiteral("fr");
    LocaleScope locale(french);
    ASSERT_TRUE(start());
    EXPECT_EQ(main().project().SPRACHE(), 3);
}

TEST_F(StartUp, DevelopmentRunNeedsNoAdministrationRow)
{
    for (const char* folder : {"/OpenSource/prog", "/mess/SOURCE/prog"}) {
        const QString developmentFolder = files.root() + QString::fromLatin1(folder);
        // The folder above the program folder serves as the projects folder. For
        // "/OpenSource/prog" that is "/OpenSource" below the workspace root, with the project in
        // its TE0000.00 and the working copy in its BENUTZER/TESTER.
        const QString parent = platform::fs::GetParentFolderName(developmentFolder);
        QDir().mkpath(developmentFolder);
        QDir().mkpath(parent + QStringLiteral("/TE0000.00"));
        schema::createDatabase(parent + QStringLiteral("/TE0000.00/SONDRU.mdb"), schema::Database::Project);
        // Set before the window is built, since the start recognises a development run by the
        // program folder; both folder names in the loop must be recognised.
        files.programFolderPath = developmentFolder;
        InstalledWindow window;
        // Nothing of the database folder is needed.
        window.project().setDATENBANKPFAD(files.root() + QStringLiteral("/nowhere"));
        ASSERT_TRUE(window.MDIForm_Load()) << folder;
        EXPECT_TRUE(window.project().isDevelopmentRun());
        EXPECT_EQ(window.project().PROJEKTSPFAD(), parent);
        EXPECT_EQ(window.project().PROJEKT(), QStringLiteral("TE0000.00"));
        // With no administration row to take a name from, the user name stands in; a normal start
        // shows "Erika Muster" here.
        EXPECT_EQ(window.project().BEARBEITER(), QStringLiteral("TESTER"));
        EXPECT_EQ(window.project().cnnX_V(), nullptr);
        EXPECT_TRUE(window.project().cnnX().isOpen());
        EXPECT_TRUE(QFile::exists(parent + QStringLiteral("/BENUTZER/TESTER/SONDRU.mdb")));
        // Read from the regular workspace, whose row must keep its value: a development run writes
        // nothing there, neither at the start nor at the exit below.
        EXPECT_EQ(adminValue(files, QStringLiteral("PROG")), QStringLiteral("TERRAVIO"));

        window.mnuBEENDEN_Click();
        EXPECT_EQ(adminValue(files, QStringLiteral("PROG")), QStringLiteral("TERRAVIO"));
        // Quitting without changes asks nothing and removes the working copy.
        EXPECT_FALSE(QFile::exists(parent + QStringLiteral("/BENUTZER/TESTER/SONDRU.mdb")));
    }
}

TEST_F(StartUp, EachFatalCheckEndsTheProgramWithItsMessage)
{
    enum class Fault { NoAdministrationRow, NoProjectFolder, NoTemplate };
    const struct {
        Fault fault;
        int sprache;
        const char* message;
        // The value of PROG after the failed start also shows how far it came. The missing row is
        // found before anything is written, so OTHER stays; the other two faults are found only
        // after the program has entered its own name, so SONDRU remains.
        const char* progAfter;
    } cases[] = {
        {Fault::NoAdministrationRow, 3, "Programm SONDRU kann nur über das Rahmenprogramm ausgeführt werden!", "OTHER"},
        {Fault::NoAdministrationRow, 1, "Program SONDRU can used only via the frame program!", "OTHER"},
        {Fault::NoProjectFolder, 3, "Projektsverzeichnis PR0001.01 existiert nicht!", "SONDRU"},
        {Fault::NoProjectFolder, 1, "Project directory PR0001.01 dosn't exist!", "SONDRU"},
        {Fault::NoTemplate, 3, "Die leere Datenbank SONDRU.mdb existiert nicht!\nTerravio muß neu installiert werden!",
         "SONDRU"},
        {Fault::NoTemplate, 1, "The empty database SONDRU.mdb dosn't exist!\nTerravio has to be installed again!",
         "SONDRU"},
    };
    for (const auto& c : cases) {
        TempWorkspace local;
        ScriptedDialogs boxes;
        LocaleScope locale(localeOf(c.sprache));
        platform::Connection archive;
        archive.Open(local.databaseFolder() + QStringLiteral("/ARCHIV.mdb"));
        if (c.fault == Fault::NoAdministrationRow)
            archive.Execute(QStringLiteral("UPDATE [ADMIN] SET [BENUTZER]='OTHER', [PROG]='OTHER'"));
        archive.Close();
        if (c.fault == Fault::NoProjectFolder)
            QDir(local.projectFolder()).removeRecursively();
        if (c.fault == Fault::NoTemplate)
            QFile::remove(local.programFolderPath + QStringLiteral("/SONDRU.mdb"));

        // Registered before the load, because the box appears during it and needs its scripted
        // answer by then.
        boxes.expectMessage(QString::fromUtf8(c.message), sondru, Buttons::OKOnly, Answer::OK);
        InstalledWindow window;
        EXPECT_FALSE(window.MDIForm_Load()) << c.message;
        EXPECT_FALSE(window.isVisible());
        // A start that fails leaves no trace in the users' folder: neither the working copy nor
        // the folder BENUTZER itself may have been created.
        EXPECT_FALSE(QFile::exists(local.workingCopy()));
        EXPECT_FALSE(QFileInfo::exists(local.root() + QStringLiteral("/BENUTZER"))) << c.message;
        EXPECT_EQ(adminValue(local, QStringLiteral("PROG")).toStdString(), c.progAfter);
    }
}

TEST_F(StartUp, InterruptedRunIsKeptOrReplacedAsTheUserAnswers)
{
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        TempWorkspace local;
        ScriptedDialogs boxes;
        // QFile::copy does not create folders, so the working copy's folder has to exist first.
        QDir().mkpath(platform::fs::GetParentFolderName(local.workingCopy()));
        QFile::copy(local.projectDatabase(), local.workingCopy());
        // Only the working copy gets this record. Panel 6 then tells which data the run uses: Yes
        // keeps it and shows LEFT, No replaces it with the project database, which holds no
        // record, and shows "-".
        addRecord(local.workingCopy(), {.id = 7, .ken = QStringLiteral("LEFT")});

        boxes.expectMessage(interruptedRunQuestion(3), sondru, Buttons::YesNo, answer);
        InstalledWindow window;
        ASSERT_TRUE(window.MDIForm_Load());
        const bool kept = answer == Answer::Yes;
        EXPECT_EQ(window.stbMAIN().panel(6).text(), kept ? QStringLiteral("LEFT") : QStringLiteral("-"));
        // Kept data has not reached the project database yet: quitting must ask.
        EXPECT_EQ(window.project().changed(), kept);
    }
}

TEST_F(StartUp, InterruptedRunQuestionIsEnglishInEnglish)
{
    LocaleScope locale(platform::UserLocale::english());
    QDir().mkpath(platform::fs::GetParentFolderName(files.workingCopy()));
    // A working copy that exists before the start is what makes the program take the last run for
    // interrupted; its contents do not matter here.
    QFile::copy(files.projectDatabase(), files.workingCopy());
    dialogs.expectMessage(interruptedRunQuestion(1), sondru, Buttons::YesNo, Answer::No);
    ASSERT_TRUE(start());
    // After No the working copy equals the project database again, so there is nothing to save.
    EXPECT_FALSE(main().project().changed());
}

TEST_F(StartUp, EveryWindowShowsTheProgramsOwnIcon)
{
    ASSERT_TRUE(start());
    ASSERT_NE(main().startPage(), nullptr);
    // Points of the picture, in a 32-pixel icon: the ram above, the plate on the left, the ground below.
    const struct {
        // Colours are compared exactly, so each point must lie well inside an evenly coloured
        // area; a point near an edge could hit a blended pixel.
        QPoint point;
        QColor colour;
    } marks[] = {
        {{16, 6}, QColor(0x30, 0x30, 0x30)},
        {{6, 20}, QColor(0x4f, 0x6d, 0x8a)},
        {{16, 30}, QColor(0x8b, 0x5a, 0x2b)},
    };
    for (const QWidget* window :
         {static_cast<const QWidget*>(&main()), static_cast<const QWidget*>(main().startPage())}) {
        SCOPED_TRACE(window->objectName().toStdString());
        const QIcon icon = window->windowIcon();
        ASSERT_FALSE(icon.isNull());
        const QImage picture = icon.pixmap(32, 32).toImage();
        // An icon may deliver a picture of another size than requested, and the points above are
        // valid for 32 by 32 only.
        ASSERT_EQ(picture.size(), QSize(32, 32));
        for (const auto& mark : marks)
            EXPECT_EQ(picture.pixelColor(mark.point), mark.colour) << mark.point.x() << "," << mark.point.y();
    }
}

// The users' folder may lie elsewhere, shared by all users, and be reached through a link from
// the installation: the run works in it from the start to the exit. Only the working copy's own
// name and its folder's are never followed.
TEST_F(StartUp, UsersFolderBehindALinkCarriesTheRunToItsExit)
{
    const QString shared = files.root() + QStringLiteral("/anderswo");
    ASSERT_TRUE(QDir().mkpath(shared));
    // Anyone may create entries in this folder, but the sticky bit lets users remove only their
    // own, as is usual for folders shared by all users.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    ASSERT_TRUE(QFile::link(shared, files.root() + QStringLiteral("/BENUTZER")));
    // Spelled through the real folder and not through the link, so finding the file here proves
    // that the link was followed.
    const QString workingCopy = shared + QStringLiteral("/TESTER/SONDRU.mdb");

    ASSERT_TRUE(start());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(main().project().cnnX().isOpen());
    EXPECT_TRUE(QFile::exists(workingCopy));

    changeWorkingCopy(main());
    EXPECT_TRUE(main().mnuSPEICHERN_Click());
    EXPECT_EQ(recordsIn(files.projectDatabase()), 1);

    // The box names an amount that depends on the compacting and cannot be written down
    // beforehand. The expectation is therefore added while the box is being shown, with its actual
    // text; only the beginning is checked. A box with another beginning gets no expectation.
    dialogs.setWhileMessageShown([&](const platform::MessageRequest& box) {
        if (box.text.startsWith(QStringLiteral("Datenbank wurde um ")))
            dialogs.expectMessage(box.text, QStringLiteral("&Komprimieren"), Buttons::OKOnly, Answer::OK);
    });
    main().mnuKOMPRIMIEREN_Click();
    EXPECT_TRUE(dialogs.allAnswered());
    // Compacting has to leave the connection open again, as the next change goes through it.
    ASSERT_TRUE(main().project().cnnX().isOpen());
    EXPECT_EQ(recordsIn(workingCopy), 1);

    // The earlier save cleared the changes, so a new one is needed for the exit to ask. With Yes
    // the second record reaches the project database, which makes two.
    changeWorkingCopy(main());
    dialogs.expectMessage(saveQuestion(files.project()), QStringLiteral("&Beenden"), Buttons::YesNoCancel, Answer::Yes);
    main().mnuBEENDEN_Click();
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(main().hasEnded());
    EXPECT_EQ(recordsIn(files.projectDatabase()), 2);
    EXPECT_FALSE(QFile::exists(workingCopy));
    // The exit removes the working copy behind the link but must leave the link itself, or the
    // next run would no longer find the shared folder.
    EXPECT_TRUE(QFileInfo(files.root() + QStringLiteral("/BENUTZER")).isSymLink());
}

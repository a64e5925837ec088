/*
 * Drives the main window's help menu with simulated clicks and checks which entries it offers,
 * which documents they open and which boxes appear when a document cannot be opened. A test places
 * small files beside the program, opens the menu so that its entries are judged against those
 * files, then clicks or triggers an entry. What happened is read from two fixture objects: `files`
 * lists the opened documents, `dialogs` holds the scripted boxes and those shown. A box has to be
 * scripted before the moment it appears, which for a missing handler may be after the command has
 * returned.
 */
#include "ShellFixture.h"

#include "shell/MainMenu.h"
#include "support/CaseName.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using platform::Answer;
using platform::Buttons;

namespace {

class HelpMenu : public ShellFixture {
protected:
    void SetUp() override { ASSERT_TRUE(start()); }

    QMenu& helpMenu() { return *main().menus().action(QStringLiteral("mnuFRAGEZEICHEN")).menu(); }

    // Clicks the centre of the menu's title in the bar, the way a user opens it, and waits until
    // the menu is on screen, since the entry positions that choose() reads need a laid-out menu. A
    // failed ASSERT leaves this helper alone; the calling test goes on.
    void openHelpMenu()
    {
        QMenuBar& bar = *main().menuBar();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(helpMenu().menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&helpMenu()));
    }

    // Opens the menu and closes it again: the entries it offered.
    QStringList offeredEntries()
    {
        openHelpMenu();
        QStringList offered;
        // The names keep the menu's order, so expected lists have to name the entries from top to
        // bottom.
        for (const QAction* entry : helpMenu().actions())
            if (entry->isEnabled() && !entry->isSeparator())
                offered << entry->objectName();
        helpMenu().hide();
        return offered;
    }

    // Opens the menu and clicks the entry.
    void choose(const char* entry)
    {
        openHelpMenu();
        QMenu& menu = helpMenu();
        QTest::mouseClick(&menu, Qt::LeftButton, {},
                          menu.actionGeometry(&main().menus().action(QString::fromLatin1(entry))).center());
        // Clicking an enabled entry closes the menu, while a disabled one leaves it open. A menu
        // that is still visible therefore means the click chose nothing.
        ASSERT_FALSE(menu.isVisible()) << entry << " was not offered";
    }

    QString besideProgram(const QString& name) { return files.programFolderPath + u'/' + name; }
    void place(const QString& name) { writeBytes(besideProgram(name), 10); }
};

// One set of files placed beside the program and the object names of the entries that must then be
// enabled, in menu order.
struct OfferCase {
    std::string name;
    QStringList files;
    QStringList offered;
};

class HelpMenuOffers : public HelpMenu, public ::testing::WithParamInterface<OfferCase> { };

TEST_P(HelpMenuOffers, OnlyTheDocumentsThatExistBesideTheProgram)
{
    for (const QString& name : GetParam().files)
        place(name);
    EXPECT_EQ(offeredEntries(), GetParam().offered);
    EXPECT_TRUE(dialogs.shown().empty());
}

// The info entry depends on no file and so appears in all the cases. The help file is tried alone
// in both spellings: where the file system tells capitals from small letters, a lookup of one
// spelling would fail one of the two. The last case holds near misses: `SONDRU_H.docx` must not
// count as `SONDRU_H.doc`.
INSTANTIATE_TEST_SUITE_P(
    Files, HelpMenuOffers,
    ::testing::Values(OfferCase{"none", {}, {"mnuINFO"}},
                      OfferCase{"help in small letters", {"SONDRU.hlp"}, {"mnuHILFE", "mnuINFO"}},
                      OfferCase{"help in capitals", {"SONDRU.HLP"}, {"mnuHILFE", "mnuINFO"}},
                      OfferCase{"readme", {"SONDRU.doc"}, {"mnuREADME", "mnuINFO"}},
                      OfferCase{"notes", {"SONDRU_H.doc"}, {"mnuHINWEISE", "mnuINFO"}},
                      OfferCase{"all three",
                                {"SONDRU.hlp", "SONDRU.doc", "SONDRU_H.doc"},
                                {"mnuHILFE", "mnuREADME", "mnuHINWEISE", "mnuINFO"}},
                      OfferCase{"other names", {"SONDRU.txt", "SONDRU_H.docx", "TERRAVIO.hlp"}, {"mnuINFO"}}),
    CaseName());

// Three openings within one run give one entry, then two, then one again, so a list worked out
// once at the start would fail at the second opening.
TEST_F(HelpMenu, ADocumentAddedOrRemovedWhileRunningCountsAtTheNextOpening)
{
    EXPECT_EQ(offeredEntries(), QStringList({"mnuINFO"}));
    place(QStringLiteral("SONDRU_H.doc"));
    EXPECT_EQ(offeredEntries(), QStringList({"mnuHINWEISE", "mnuINFO"}));
    ASSERT_TRUE(QFile::remove(besideProgram(QStringLiteral("SONDRU_H.doc"))));
    EXPECT_EQ(offeredEntries(), QStringList({"mnuINFO"}));
}

TEST_F(HelpMenu, EachEntryOpensItsFileWithTheDesktopsHandler)
{
    for (const char* name : {"SONDRU.HLP", "SONDRU.doc", "SONDRU_H.doc"})
        place(QString::fromLatin1(name));
    choose("mnuHILFE");
    choose("mnuREADME");
    choose("mnuHINWEISE");
    // The list is compared in the order of the clicks. The help path has to come back in capitals,
    // as the file was placed, and not in a fixed spelling.
    EXPECT_EQ(files.openedDocuments,
              QStringList({besideProgram(QStringLiteral("SONDRU.HLP")), besideProgram(QStringLiteral("SONDRU.doc")),
                           besideProgram(QStringLiteral("SONDRU_H.doc"))}));
    EXPECT_TRUE(dialogs.shown().empty());
}

// `entry` is the object name to trigger, `title` the caption of the expected box, and `document`
// the file whose full path the box names when no handler exists.
struct FailureCase {
    std::string name;
    const char* entry;
    const char* title;
    const char* document;
    bool fileRemoved; // after the menu offered it; otherwise no program takes it
};

class DocumentFailures : public HelpMenu, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(DocumentFailures, ShowOneBoxAndOpenNothing)
{
    const FailureCase& c = GetParam();
    for (const char* name : {"SONDRU.doc", "SONDRU_H.doc"})
        place(QString::fromLatin1(name));
    // Lets the menu judge its entries while both files exist. Nothing opens it again before the
    // trigger, so removing the files below does not withdraw the entry.
    openHelpMenu();
    helpMenu().hide();
    const QString document = besideProgram(QString::fromLatin1(c.document));
    if (c.fileRemoved) {
        ASSERT_TRUE(QFile::remove(besideProgram(QStringLiteral("SONDRU.doc"))));
        ASSERT_TRUE(QFile::remove(besideProgram(QStringLiteral("SONDRU_H.doc"))));
        // Cancel and OK end alike: the command has no step after the opening.
        dialogs.expectMessage(QStringLiteral("VB-Error: 53\nDatei nicht gefunden"), QString::fromLatin1(c.title),
                              Buttons::OKCancel, Answer::OK);
    } else {
        files.documentHandler = false;
        // The handler answers after the command: the box says where the document lies.
        dialogs.expectMessage(QStringLiteral("Für das Dokument ist kein Programm zum Öffnen eingerichtet.\n"
                                             "Es bleibt gespeichert unter:\n")
                                  + document,
                              QString::fromLatin1(c.title), Buttons::OKOnly, Answer::OK);
    }
    // The entry stays offered until the menu opens again.
    main().menus().action(QString::fromLatin1(c.entry)).trigger();
    // The answer about a missing handler comes after trigger() has returned, so the test waits for
    // the box, for at most ten seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.allAnswered(); }, 10000));
    // Gives a second box that is still queued the chance to appear before the boxes are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(files.openedDocuments.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Documents, DocumentFailures,
    ::testing::Values(FailureCase{"readme gone", "mnuREADME", "?/ReadMe", "SONDRU.doc", true},
                      FailureCase{"notes gone", "mnuHINWEISE", "?/Hinweise", "SONDRU_H.doc", true},
                      FailureCase{"readme without a handler", "mnuREADME", "?/ReadMe", "SONDRU.doc", false},
                      FailureCase{"notes without a handler", "mnuHINWEISE", "?/Hinweise", "SONDRU_H.doc", false}),
    CaseName());

// The handler answers whenever it ends. Its box never breaks into a command that runs then (here
// Save, whose error box lets events run): it comes once that command has ended.
TEST_F(HelpMenu, AnUnopenedDocumentIsToldOnceTheRunningCommandHasEnded)
{
    place(QStringLiteral("SONDRU.doc"));
    files.documentHandler = false;
    main().menus().action(QStringLiteral("mnuREADME")).trigger();
    const QString saveFailure = makeSaveFail();
    dialogs.expectMessage(saveFailure, QStringLiteral("&Speichern"), Buttons::OKCancel, Answer::OK);
    // Save's error box keeps events running for 300 ms, time for the handler's answer to arrive
    // inside the command. A box that broke in would make the count below 2 instead of 1.
    dialogs.setWhileMessageShown([](const platform::MessageRequest&) { QTest::qWait(300); });
    main().menus().action(QStringLiteral("mnuSPEICHERN")).trigger();
    ASSERT_EQ(dialogs.shown().size(), 1u) << "no box inside Save's";

    // Cleared first, so that the second box is not held open for another 300 ms.
    dialogs.setWhileMessageShown({});
    dialogs.expectMessage(QStringLiteral("Für das Dokument ist kein Programm zum Öffnen eingerichtet.\n"
                                         "Es bleibt gespeichert unter:\n")
                              + besideProgram(QStringLiteral("SONDRU.doc")),
                          QStringLiteral("?/ReadMe"), Buttons::OKOnly, Answer::OK);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.allAnswered(); }, 10000));
    EXPECT_EQ(dialogs.shown().size(), 2u);
}

// Here the box is answered with Cancel, and it must have come by the time trigger() returns:
// nothing waits between the trigger and the check.
TEST_F(HelpMenu, HelpWhoseFileHasGoneSaysSoInItsEntrysBox)
{
    place(QStringLiteral("SONDRU.hlp"));
    EXPECT_EQ(offeredEntries(), QStringList({"mnuHILFE", "mnuINFO"}));
    ASSERT_TRUE(QFile::remove(besideProgram(QStringLiteral("SONDRU.hlp"))));
    dialogs.expectMessage(QStringLiteral("VB-Error: 53\nDatei nicht gefunden"), QStringLiteral("&Hilfe"),
                          Buttons::OKCancel, Answer::Cancel);
    main().menus().action(QStringLiteral("mnuHILFE")).trigger();
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(files.openedDocuments.isEmpty());
}

} // namespace

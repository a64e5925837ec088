#include "ShellFixture.h"

#include "shell/MainMenu.h"
#include "support/CaseName.h"

#include <QAction>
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
        ASSERT_FALSE(menu.isVisible()) << entry << " was not offered";
    }

    QString besideProgram(const QString& name) { return files.programFolderPath + u'/' + name; }
    void place(const QString& name) { writeBytes(besideProgram(name), 10); }
};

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
    EXPECT_EQ(files.openedDocuments,
              QStringList({besideProgram(QStringLiteral("SONDRU.HLP")), besideProgram(QStringLiteral("SONDRU.doc")),
                           besideProgram(QStringLiteral("SONDRU_H.doc"))}));
    EXPECT_TRUE(dialogs.shown().empty());
}

struct FailureCase {
    std::string name;
    const char* entry;
    const char* title;
    bool fileRemoved; // after the menu offered it; otherwise no program takes it
    const char* box;
};

class DocumentFailures : public HelpMenu, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(DocumentFailures, ShowOneBoxAndOpenNothing)
{
    const FailureCase& c = GetParam();
    for (const char* name : {"SONDRU.doc", "SONDRU_H.doc"})
        place(QString::fromLatin1(name));
    openHelpMenu();
    helpMenu().hide();
    if (c.fileRemoved) {
        ASSERT_TRUE(QFile::remove(besideProgram(QStringLiteral("SONDRU.doc"))));
        ASSERT_TRUE(QFile::remove(besideProgram(QStringLiteral("SONDRU_H.doc"))));
    } else {
        files.documentHandler = false;
    }
    // Cancel and OK end alike: the command has no step after the opening.
    dialogs.expectMessage(QString::fromUtf8(c.box), QString::fromLatin1(c.title), Buttons::OKCancel, Answer::OK);
    // The entry stays offered until the menu opens again.
    main().menus().action(QString::fromLatin1(c.entry)).trigger();
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(files.openedDocuments.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Documents, DocumentFailures,
                         ::testing::Values(FailureCase{"readme gone", "mnuREADME", "?/ReadMe", true,
                                                       "VB-Error: 53\nDatei nicht gefunden"},
                                           FailureCase{"notes gone", "mnuHINWEISE", "?/Hinweise", true,
                                                       "VB-Error: 53\nDatei nicht gefunden"},
                                           FailureCase{"readme without a handler", "mnuREADME", "?/ReadMe", false,
                                                       "VB-Error: 75\nFehler beim Zugriff auf Pfad/Datei"},
                                           FailureCase{"notes without a handler", "mnuHINWEISE", "?/Hinweise", false,
                                                       "VB-Error: 75\nFehler beim Zugriff auf Pfad/Datei"}),
                         CaseName());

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

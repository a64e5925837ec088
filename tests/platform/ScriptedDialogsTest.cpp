#include "support/ScriptedDialogs.h"
#include "platform/MessageBox.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform;

TEST(ScriptedDialogs, AnswersTheExpectedBoxesInTurn)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("Speichern?"), QStringLiteral("SONDRU"), Buttons::YesNoCancel, Answer::No)
        .expectInput(QStringLiteral("Kommentar:"), QStringLiteral("SONDRU"), QStringLiteral("Reihe 1"));

    EXPECT_EQ(msgBox(QStringLiteral("Speichern?"), Buttons::YesNoCancel, Icon::Question, QStringLiteral("SONDRU")),
              Answer::No);
    EXPECT_EQ(inputBox(QStringLiteral("Kommentar:"), QStringLiteral("SONDRU")), QStringLiteral("Reihe 1"));
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(dialogs.shown().size(), 2u);
}

// A test that meets a box it did not expect fails at once instead of waiting on a modal window;
// so does one whose expected box never came.
TEST(ScriptedDialogs, UnexpectedOrMissingBoxesFailTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            EXPECT_EQ(msgBox(QStringLiteral("Fehler"), Buttons::OKCancel), Answer::Cancel);
        },
        "unexpected message box: \"Fehler\"");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            EXPECT_EQ(inputBox(QStringLiteral("Name:")), QString());
        },
        "unexpected input box: \"Name:\"");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expectMessage(QStringLiteral("Fertig."), QStringLiteral("SONDRU"), Buttons::OKOnly, Answer::OK);
        },
        "expected message box never shown: \"Fertig.\"");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expectMessage(QStringLiteral("Fertig."), QStringLiteral("SONDRU"), Buttons::OKOnly, Answer::OK);
            msgBox(QStringLiteral("Fertig."), Buttons::OKCancel, Icon::None, QStringLiteral("SONDRU"));
        },
        "buttons of \"Fertig.\"");
}

// A responder set up inside a test that already has one, as a helper of a fixture does, gives
// the fixture's back when it ends: the boxes after it are the fixture's to answer.
TEST(ScriptedDialogs, GivesBackTheResponderInstalledBeforeItWhenItEnds)
{
    ScriptedDialogs outer;
    outer.expectMessage(QStringLiteral("Speichern?"), QStringLiteral("SONDRU"), Buttons::YesNo, Answer::Yes);
    {
        ScriptedDialogs inner;
        inner.expectMessage(QStringLiteral("Weiter?"), QStringLiteral("SONDRU"), Buttons::OKCancel, Answer::OK);
        EXPECT_EQ(msgBox(QStringLiteral("Weiter?"), Buttons::OKCancel, Icon::None, QStringLiteral("SONDRU")),
                  Answer::OK);
    }
    // Looked at before a box comes: with none installed, a real box would wait on the user.
    DialogService* const installed = setDialogService(nullptr);
    setDialogService(installed);
    ASSERT_EQ(installed, &outer);
    EXPECT_EQ(msgBox(QStringLiteral("Speichern?"), Buttons::YesNo, Icon::None, QStringLiteral("SONDRU")), Answer::Yes);
    EXPECT_TRUE(outer.allAnswered());
}

TEST(ScriptedDialogs, AnswersColourAndPrintDialogs)
{
    const PrintRequest twoPages{.minPage = 1, .maxPage = 2, .fromPage = 2, .toPage = 2};
    const PrintChoice secondOnly{PrintChoice::Range::FromTo, 2, 2};
    ScriptedDialogs dialogs;
    dialogs.expectColour(QStringLiteral("Seitenfarbe"), 0xFFFFFF, 0x00FF00)
        .expectColour(QStringLiteral("Pictureboxfarben"), 0xC0C0C0, std::nullopt)
        .expectPrint(twoPages, secondOnly)
        .expectPrint(twoPages, {});

    EXPECT_EQ(dialogs.colour({QStringLiteral("Seitenfarbe"), 0xFFFFFF}), 0x00FF00);
    EXPECT_EQ(dialogs.colour({QStringLiteral("Pictureboxfarben"), 0xC0C0C0}), std::nullopt);
    const PrintChoice chosen = dialogs.print(twoPages);
    EXPECT_EQ(chosen.range, PrintChoice::Range::FromTo);
    EXPECT_EQ(chosen.fromPage, 2);
    EXPECT_EQ(chosen.toPage, 2);
    EXPECT_EQ(dialogs.print(twoPages).range, PrintChoice::Range::Cancelled);
    EXPECT_TRUE(dialogs.allAnswered());
}

// An unexpected colour or print dialog is cancelled and fails the test, as does one that
// offers other pages than expected.
TEST(ScriptedDialogs, UnexpectedColourOrPrintDialogsFailTheTest)
{
    const PrintRequest onePage{.minPage = 1, .maxPage = 1, .fromPage = 1, .toPage = 1};
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            EXPECT_EQ(dialogs.colour({QStringLiteral("Seitenfarbe"), 0}), std::nullopt);
        },
        "unexpected colour dialog: \"preset 0\" titled \"Seitenfarbe\"");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            EXPECT_EQ(dialogs.print(onePage).range, PrintChoice::Range::Cancelled);
        },
        "unexpected print dialog: \"pages 1 to 1, preset 1 to 1\"");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expectPrint(onePage, {PrintChoice::Range::AllPages, 1, 1});
            dialogs.print({.minPage = 1, .maxPage = 2, .fromPage = 2, .toPage = 2});
        },
        "pages 1 to 2, preset 2 to 2");
}

#include "platform/MessageBox.h"
#include "support/ScriptedDialogs.h"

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
        "expected box never shown: \"Fertig.\"");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expectMessage(QStringLiteral("Fertig."), QStringLiteral("SONDRU"), Buttons::OKOnly, Answer::OK);
            msgBox(QStringLiteral("Fertig."), Buttons::OKCancel, Icon::None, QStringLiteral("SONDRU"));
        },
        "buttons of \"Fertig.\"");
}

/*
 * Checks that a text that is no number is refused with one warning titled after the column, and is
 * trimmed in place all the same.
 */
#include "ExpectedBoxes.h"

#include "grid/WERTPRUEFEN.h"

#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

TEST(WERTPRUEFEN, ShowsTheWarningTitledAfterTheColumn)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(NotANumber, "MSFlexGrid / Spalte Meßuhr 1", platform::Buttons::OKOnly, platform::Answer::OK);
    QString text = " abc ";
    EXPECT_FALSE(grid::WERTPRUEFEN(text, 0, 10, false, false, "Spalte Meßuhr 1"));
    EXPECT_EQ(text, "abc");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].icon, platform::Icon::Exclamation);
    // 5 lies within 0 to 10, and no second box is scripted.
    QString good = "5";
    EXPECT_TRUE(grid::WERTPRUEFEN(good, 0, 10, false, false, "Spalte Meßuhr 1"));
}

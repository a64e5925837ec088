#include "platform/ErrorTrap.h"
#include "platform/RuntimeError.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(ErrorTrap, OkGoesOnWithTheNextStepAndCancelLeaves)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("VB-Error: 3021\n") + errorText(err::NoCurrentRecord), QStringLiteral("Öffnen"),
                          Buttons::OKCancel, Answer::OK);
    dialogs.expectMessage(QStringLiteral("VB-Error: 11\nDivision by zero"), QStringLiteral("Öffnen"), Buttons::OKCancel,
                          Answer::Cancel);

    std::vector<int> done;
    ErrorTrap trap(QStringLiteral("VB-Error: "), QStringLiteral("Öffnen"));
    const bool wentOn = trap.run({
        [&] { done.push_back(1); },
        [&] { throw RuntimeError(err::NoCurrentRecord); },
        [&] { done.push_back(3); },
        [&] { throw RuntimeError(err::DivisionByZero); },
        [&] { done.push_back(5); },
    });
    EXPECT_FALSE(wentOn);
    EXPECT_TRUE(trap.anyError());
    EXPECT_EQ(done, (std::vector<int>{1, 3}));
}

TEST(ErrorTrap, OtherExceptionsAreReportedInsteadOfEndingTheProgram)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("VB-Fehler: 5\nbad index"), QStringLiteral("BILD11"), Buttons::OKCancel,
                          Answer::OK);
    ErrorTrap trap(QStringLiteral("VB-Fehler: "), QStringLiteral("BILD11"));
    EXPECT_TRUE(trap.run([] { throw std::out_of_range("bad index"); }));
    EXPECT_TRUE(trap.anyError());
}

TEST(ErrorTrap, StepsWithoutErrorsShowNoBox)
{
    ScriptedDialogs dialogs;
    ErrorTrap trap(QStringLiteral("VB-Error: "), QStringLiteral("x"));
    EXPECT_TRUE(trap.run([] {}));
    EXPECT_FALSE(trap.anyError());
    EXPECT_TRUE(dialogs.shown().empty());
}

#include "platform/ErrorTrap.h"
#include "platform/RuntimeError.h"
#include "platform/UserLocale.h"
#include "support/LocaleScope.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(ErrorTrap, OkGoesOnWithTheNextStepAndCancelLeaves)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("VB-Error: 3021\n") + errorText(err::NoCurrentRecord),
                          QStringLiteral("Öffnen"), Buttons::OKCancel, Answer::OK);
    dialogs.expectMessage(QStringLiteral("VB-Error: 11\nDivision durch Null"), QStringLiteral("Öffnen"),
                          Buttons::OKCancel, Answer::Cancel);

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

TEST(ErrorTrap, AFailedTestCountsAsPassedAndCancelInAHelperLeavesTheBody)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("VB-Error: 94\n") + errorText(err::InvalidUseOfNull), QStringLiteral("Liste"),
                          Buttons::OKCancel, Answer::OK);
    dialogs.expectMessage(QStringLiteral("VB-Error: 3021\n") + errorText(err::NoCurrentRecord), QStringLiteral("Liste"),
                          Buttons::OKCancel, Answer::Cancel);

    ErrorTrap trap(vbErrorPrefix, QStringLiteral("Liste"));
    std::vector<int> done;
    const auto helper = [&](ErrorTrap& t) {
        t.step([] { throw RuntimeError(err::NoCurrentRecord); });
        done.push_back(2);
    };
    const bool finished = trap.guard([&] {
        if (trap.test([]() -> bool { throw RuntimeError(err::InvalidUseOfNull); }))
            done.push_back(1);
        helper(trap);
        done.push_back(3);
    });
    EXPECT_FALSE(finished);
    EXPECT_EQ(done, std::vector<int>{1});
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST(ErrorTrap, CancelInAnInnerTrapLeavesOnlyTheInnerProcedure)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("VB-Fehler: 11\nDivision durch Null"), QStringLiteral("innen"),
                          Buttons::OKCancel, Answer::Cancel);
    ErrorTrap outer(vbErrorPrefix, QStringLiteral("außen"));
    bool innerFinished = true;
    bool outerWentOn = false;
    EXPECT_TRUE(outer.guard([&] {
        outer.step([&] {
            ErrorTrap inner(vbFehlerPrefix, QStringLiteral("innen"));
            innerFinished = inner.run([] { throw RuntimeError(err::DivisionByZero); });
        });
        outerWentOn = true;
    }));
    EXPECT_FALSE(innerFinished);
    EXPECT_TRUE(outerWentOn);
    EXPECT_FALSE(outer.anyError());
}

TEST(ErrorTrap, SilentNumbersLeaveWithoutABoxAndOthersStillShowIt)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("VB-Error: 76\n") + errorText(err::PathNotFound), QStringLiteral("Kopie"),
                          Buttons::OKCancel, Answer::OK);
    for (const int silent : {err::InvalidPropertyValue, err::DialogCancelled}) {
        ErrorTrap trap(vbErrorPrefix, QStringLiteral("Kopie"));
        trap.leavingSilentlyOn({err::InvalidPropertyValue, err::DialogCancelled});
        bool after = false;
        EXPECT_FALSE(trap.run({[&] { throw RuntimeError(silent); }, [&] { after = true; }})) << silent;
        EXPECT_FALSE(after) << silent;
    }
    ErrorTrap trap(vbErrorPrefix, QStringLiteral("Kopie"));
    trap.leavingSilentlyOn({err::InvalidPropertyValue, err::DialogCancelled});
    EXPECT_TRUE(trap.run([] { throw RuntimeError(err::PathNotFound); }));
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST(ErrorTrap, AFixedTextIsShownWhateverFailed)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("Liste kann nicht gelesen werden!"), QStringLiteral("Datenfehler"),
                          Buttons::OKCancel, Answer::OK);
    ErrorTrap trap =
        ErrorTrap::withFixedText(QStringLiteral("Liste kann nicht gelesen werden!"), QStringLiteral("Datenfehler"));
    EXPECT_TRUE(trap.run([] { throw RuntimeError(err::TypeMismatch); }));
    EXPECT_EQ(dialogs.shown().at(0).icon, Icon::Exclamation);
}

TEST(ErrorTrap, TheBoxDescribesTheErrorInTheProgramsLanguage)
{
    // The box keeps its prefix, number and layout; only the description follows the language.
    const struct {
        bool english;
        const char* box;
    } cases[] = {
        {false, "VB-Error: 61\nDatenträger voll"},
        {true, "VB-Error: 61\nDisk full"},
    };
    for (const auto& c : cases) {
        const LocaleScope locale(c.english ? UserLocale::english() : UserLocale::german());
        ScriptedDialogs dialogs;
        dialogs.expectMessage(QString::fromUtf8(c.box), QStringLiteral("&Speichern"), Buttons::OKCancel, Answer::OK);
        ErrorTrap trap(vbErrorPrefix, QStringLiteral("&Speichern"));
        EXPECT_TRUE(trap.run([] { throw RuntimeError(err::DiskFull); }));
        EXPECT_TRUE(dialogs.allAnswered()) << c.box;
    }
}

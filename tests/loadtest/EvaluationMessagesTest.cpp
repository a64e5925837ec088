/*
 * Compares the texts of the load test's evaluation messages word for word, with numbers in the
 * decimal notation of the current user locale. The sentences themselves stay German under either
 * locale.
 */
#include "loadtest/EvaluationMessages.h"

#include "support/LocaleScope.h"

#include <gtest/gtest.h>

namespace {

using loadtest::LoadRanges;
using loadtest::RangeCheck;
using loadtest::TestSetup;

TEST(EvaluationMessages, StageMessagesNameTheStageAndTheTimeInTheUsersNotation)
{
    LocaleScope german(platform::UserLocale::german());
    EXPECT_EQ(loadtest::tooFewReadingsMessage(3, true), "Innerhalb der Laststufe 3 sind zu wenig Messungen vorhanden.");
    // With false the wording is "einer" instead of "der"; the stage number stays.
    EXPECT_EQ(loadtest::tooFewReadingsMessage(3, false),
              "Innerhalb einer Laststufe 3 sind zu wenig Messungen vorhanden.");
    EXPECT_EQ(loadtest::shortStageMessage(2, 0.9f),
              "Innerhalb der Laststufe 2 dauerte der Meßzyklus anstatt 1 Minute nur 0,9 Minuten.");
    // This scope is nested in the German one, and only the decimal sign of the same 0.9f changes.
    LocaleScope english(platform::UserLocale::english());
    EXPECT_EQ(loadtest::shortStageMessage(2, 0.9f),
              "Innerhalb der Laststufe 2 dauerte der Meßzyklus anstatt 1 Minute nur 0.9 Minuten.");
}

TEST(EvaluationMessages, RangeMessagesGiveThePresetAndTheRange)
{
    LocaleScope german(platform::UserLocale::german());
    TestSetup setup;
    // The four presets all lie outside their ranges: 0.005 and 0.3 against 0.01 to 0.25 for EV1,
    // 0.05 and 0.25 against 0.08 to 0.2 for EV2.
    setup.QEV11 = 0.005f;
    setup.QEV12 = 0.3f;
    setup.QEV21 = 0.05f;
    setup.QEV22 = 0.25f;
    const LoadRanges ranges{0.01f, 0.25f, 0.08f, 0.2f, true};
    // This text has a colon before the line break where the other three have a full stop.
    EXPECT_EQ(loadtest::rangeCheckMessage(RangeCheck::Ev1Lower, setup, ranges),
              "Der Wert q1 für die Auswertung von EV1 (0,005) liegt außerhalb des gültigen Bereiches:\n"
              "Minimum: 0,01, Maximum: 0,25\nÄndern Sie bitte die Auswertevorgaben.");
    EXPECT_EQ(loadtest::rangeCheckMessage(RangeCheck::Ev1Upper, setup, ranges),
              "Der Wert q2 für die Auswertung von EV1 (0,3) liegt außerhalb des gültigen Bereiches.\n"
              "Minimum: 0,01, Maximum: 0,25\nÄndern Sie bitte die Auswertevorgaben.");
    EXPECT_EQ(loadtest::rangeCheckMessage(RangeCheck::Ev2Lower, setup, ranges),
              "Der Wert q1 für die Auswertung von EV2 (0,05) liegt außerhalb des gültigen Bereiches.\n"
              "Minimum: 0,08, Maximum: 0,2\nÄndern Sie bitte die Auswertevorgaben.");
    EXPECT_EQ(loadtest::rangeCheckMessage(RangeCheck::Ev2Upper, setup, ranges),
              "Der Wert q2 für die Auswertung von EV2 (0,25) liegt außerhalb des gültigen Bereiches.\n"
              "Minimum: 0,08, Maximum: 0,2\nÄndern Sie bitte die Auswertevorgaben.");
}

} // namespace

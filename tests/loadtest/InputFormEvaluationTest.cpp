#include "InputFormFixture.h"

#include "loadtest/clsBERECHNEN.h"
#include "support/StoredRecord.h"

#include <QRadioButton>

namespace {

using InputFormEvaluation = InputFormFixture;

void expectNear(const std::optional<double>& stored, double expected, const char* column)
{
    ASSERT_TRUE(stored) << column << " not written";
    EXPECT_NEAR(*stored, expected, 1e-4 * expected) << column;
}

// One gauge on a lever arm of 1.5 with 100 units per mm: a settlement is (S1 − 1000) · 0.015 mm.
// Each stage is read half a minute and a minute and a half after the stage before ended.
// Stage ends: 0.01 → 0, 0.08 → 0.45, 0.16 → 1.05 (first loading), 0.08 → 0.90, 0.01 → 0.60
// (unloading), 0.08 → 0.75, 0.16 → 0.96 (reloading). By hand, with d = 300 mm:
//   Ev1 = 0.75 · 300 · 0.08 / (1.05 − 0.45) = 30 MN/m²,  ks1 = 0.08 / 0.60 · 1000 = 133.33 MN/m³
//   Ev2 = 0.75 · 300 · 0.08 / (0.96 − 0.75) = 85.714,    ks2 = 0.08 / 0.21 · 1000 = 380.95
//   Ev2/Ev1 = 2.8571
TEST_F(InputFormEvaluation, ATypedAndStoredTestGivesTheModuliWorkedOutByHand)
{
    typeIdentifier("HAND");
    chooseGauges(1);
    typeInto(form->txtA1A2(), "1.5");
    typeInto(form->txtQEV11(), "0.08");
    typeInto(form->txtQEV12(), "0.16");
    typeInto(form->txtQEV21(), "0.08");
    typeInto(form->txtQEV22(), "0.16");
    typeReadings({{"12.03.03", "10:00:00", "0.01", {"1000"}},
                  {"", "10:00:30", "", {"1000"}},
                  {"", "10:01:30", "", {"1000"}},
                  {"", "10:02:00", "0.08", {"1010"}},
                  {"", "10:03:00", "", {"1030"}},
                  {"", "10:03:30", "0.16", {"1050"}},
                  {"", "10:04:30", "", {"1070"}},
                  {"", "10:05:00", "0.08", {"1060"}},
                  {"", "10:06:00", "", {"1060"}},
                  {"", "10:06:30", "0.01", {"1040"}},
                  {"", "10:07:30", "", {"1040"}},
                  {"", "10:08:00", "0.08", {"1050"}},
                  {"", "10:09:00", "", {"1050"}},
                  {"", "10:09:30", "0.16", {"1064"}},
                  {"", "10:10:30", "", {"1064"}}});
    EXPECT_EQ(columnTexts(4).mid(0, 5), QStringList({"0", "0,50", "1,50", "0,50", "1,50"}));
    ASSERT_TRUE(form->OK(1));

    clsBERECHNEN evaluation;
    ASSERT_TRUE(evaluation.BERECHNUNG());
    const std::optional<StoredResults> results = storedResults(ws.cnnX(), 1);
    ASSERT_TRUE(results);
    expectNear(results->EV1, 30, "EV1");
    expectNear(results->KS1, 133.333, "KS1");
    expectNear(results->EV2, 85.7143, "EV2");
    expectNear(results->KS2, 380.952, "KS2");
    expectNear(results->EV21, 2.85714, "EV21");
    EXPECT_EQ(storedStages(ws.cnnX(), 1).size(), 7u);
}

} // namespace

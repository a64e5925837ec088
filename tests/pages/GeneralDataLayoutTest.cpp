/*
 * Checks the texts, places and box that the layout functions work out for a test's general data
 * and results, with no page or database involved. Each layout test starts from the same values for
 * three gauges and changes just the ones it is about. A German locale is in force wherever texts
 * are compared, since numbers are written with a decimal comma.
 */
#include "pages/single/GeneralDataLayout.h"
#include "pages/single/SingleTestValues.h"
#include "support/LocaleScope.h"

#include <QStringList>
#include <gtest/gtest.h>

using pages::PlacedText;
using pages::SingleTestValues;

namespace {

SingleTestValues threeGauges()
{
    SingleTestValues v;
    v.D = 300;
    v.UAB = 250;
    v.QEV11 = 0.1f;
    v.QEV12 = 0.2f;
    v.QEV21 = 0.3f;
    v.QEV22 = 0.4f;
    v.EV1 = 45.26f;
    v.KS1 = 45.3f;
    v.EV2 = 112.7f;
    v.KS2 = 112.7f;
    v.EV21 = 2.49f;
    v.KMAX = 0.1234f;
    return v;
}

// Keeps the order of the placed texts, because the tests pick values by index.
QStringList textsOf(const std::vector<PlacedText>& placed)
{
    QStringList texts;
    for (const PlacedText& p : placed)
        texts << p.text;
    return texts;
}

TEST(GeneralDataLayout, ThreeGaugesShowGaugeDistanceAndTilt)
{
    LocaleScope german(platform::UserLocale::german());
    const SingleTestValues v = threeGauges();
    EXPECT_EQ(
        textsOf(pages::generalDataTexts(v)),
        (QStringList{"Gerätetyp", "Dreipunktmessung", "Plattendurchmesser [mm]", "300", "Uhrenabstand [mm]", "250"}));
    EXPECT_EQ(pages::generalDataTexts(v).at(5), (PlacedText{47, 11.2f, QStringLiteral("250")}));

    // Six rows of a label and a value give twelve texts. Values are rounded for display: 45.26 to
    // 45,3, 2.49 to 2,5 and 0.1234 to 0,123.
    const std::vector<PlacedText> results = pages::resultTexts(v, 78);
    EXPECT_EQ(textsOf(results),
              (QStringList{"Steifemodul E{t,2}V1 [MN/m²]", "45,3", "Bettungsmodul k{t,2}S1 [MN/m³]",
                           "45,3 zw. q = 0,1 und 0,2 [MN/m²]", "Steifemodul E{t,2}V2 [MN/m²]", "112,7",
                           "Bettungsmodul k{t,2}S2 [MN/m³]", "112,7 zw. q = 0,3 und 0,4 [MN/m²]",
                           "Verhältnis E{t,2}V2/E{t,2}V1", "2,5", "max. Kantung [%]", "0,123"}));
    // Rows are 4.1 apart and the first lies two steps below the base line: 78 + 8.2 = 86.2, and
    // the sixth is at 78 + 28.7 = 106.7.
    EXPECT_FLOAT_EQ(results.front().x, 4.5f);
    EXPECT_FLOAT_EQ(results.front().y, 78 + 2 * 4.1f);
    EXPECT_FLOAT_EQ(results.back().y, 78 + 7 * 4.1f);
    EXPECT_EQ(pages::resultsBox(v, 78, 40), QRectF(2.5, 84.5, 87, 27.5));
}

TEST(GeneralDataLayout, OneGaugeShowsLeverRatioAndNoTilt)
{
    LocaleScope german(platform::UserLocale::german());
    SingleTestValues v = threeGauges();
    v.M1 = true;
    v.A1A2 = 1.5f;
    EXPECT_EQ(
        textsOf(pages::generalDataTexts(v)),
        (QStringList{"Gerätetyp", "Einpunktmessung", "Plattendurchmesser [mm]", "300", "Abstandsverhältnis", "1,50"}));
    // Without the tilt row two of the twelve texts go, and the box shrinks from 27.5 to 23.
    EXPECT_EQ(pages::resultTexts(v, 78).size(), 10u);
    EXPECT_DOUBLE_EQ(pages::resultsBox(v, 78, 40).height(), 23);
}

TEST(GeneralDataLayout, MissingSecondLoadingShowsDashes)
{
    LocaleScope german(platform::UserLocale::german());
    SingleTestValues v = threeGauges();
    v.EV2 = 0;
    // The ratio follows Ev2 whatever it holds itself.
    QStringList texts = textsOf(pages::resultTexts(v, 78));
    // Odd indices hold values: 5 is Ev2, 7 is ks2 with its load range, 9 is the ratio. A zero Ev2
    // leaves ks2 as it was.
    EXPECT_EQ(texts.at(5), QStringLiteral("-"));
    EXPECT_EQ(texts.at(7), QStringLiteral("112,7 zw. q = 0,3 und 0,4 [MN/m²]"));
    EXPECT_EQ(texts.at(9), QStringLiteral("-"));

    v = threeGauges();
    // A zero ks2 replaces its whole text, load range included, with a dash and leaves Ev2 alone.
    v.KS2 = 0;
    texts = textsOf(pages::resultTexts(v, 78));
    EXPECT_EQ(texts.at(5), QStringLiteral("112,7"));
    EXPECT_EQ(texts.at(7), QStringLiteral("-"));
}

TEST(GeneralDataLayout, ResultsBaseLineRoundsHalvesToEven)
{
    // The expected values are the sum of both arguments less 1, rounded: 77.5 goes up to 78, 78.5
    // goes down to 78, and 78.6 goes to 79. Rounding halves upward would give 79 for the second.
    EXPECT_EQ(pages::resultsBaseLine(18, 60.5f), 78);
    EXPECT_EQ(pages::resultsBaseLine(18, 61.5f), 78);
    EXPECT_EQ(pages::resultsBaseLine(18, 61.6f), 79);
}

} // namespace

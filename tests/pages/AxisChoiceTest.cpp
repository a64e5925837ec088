#include "pages/AxisChoice.h"
#include "pages/ScaleTables.h"
#include "support/LocaleScope.h"

#include <gtest/gtest.h>

using pages::AxisChoice;
using pages::AxisRanges;

namespace {

TEST(AxisChoice, ListsAreWrittenInTheUsersNumberFormat)
{
    LocaleScope german(platform::UserLocale::german());
    const QStringList minima = pages::candidateTexts(pages::creepScale().minima);
    EXPECT_EQ(minima.front(), QStringLiteral("-5"));
    EXPECT_EQ(minima.at(14), QStringLiteral("-0,45"));
    EXPECT_EQ(pages::candidateTexts(pages::loadSettlementScale().spans).at(0), QStringLiteral("0,5"));
}

TEST(AxisChoice, StoredRangesGiveMinimumAndSpanTexts)
{
    LocaleScope german(platform::UserLocale::german());
    const AxisChoice choice =
        pages::choiceFor({0.5f, 3, -0.45f, 0.05f}, pages::loadSettlementScale().spans, pages::creepScale().spans);
    EXPECT_EQ(choice.xMinimum, QStringLiteral("0,5"));
    EXPECT_EQ(choice.xSpan, QStringLiteral("2,5"));
    EXPECT_EQ(choice.yMinimum, QStringLiteral("-0,45"));
    EXPECT_EQ(choice.ySpan, QStringLiteral("0,5"));
}

TEST(AxisChoice, SpanOfStoredSinglesIsRoundedAfterTheSubtraction)
{
    LocaleScope german(platform::UserLocale::german());
    EXPECT_EQ(pages::choiceFor({0.1f, 0.6f, 0, 0}, pages::loadSettlementScale().spans, pages::creepScale().spans).xSpan,
              QStringLiteral("0,5"));
}

// The bounds a fit stores lie a rounding off minimum plus span: the difference of -0.5 and
// -0.4 as singles is 0.09999999, of 40 and 40.05 0.05000305. Such spans show as the
// candidate the figure fitted them to; a span off every candidate by more stays as it is.
TEST(AxisChoice, SpanOfAFittedRangeShowsAsItsCandidate)
{
    LocaleScope german(platform::UserLocale::german());
    const auto ySpan = [](float minimum, float maximum) {
        return pages::choiceFor({0, 0, minimum, maximum}, pages::loadSettlementScale().spans, pages::creepScale().spans)
            .ySpan;
    };
    EXPECT_EQ(ySpan(-0.5f, -0.5f + 0.1f), QStringLiteral("0,1"));
    EXPECT_EQ(ySpan(40, 40.05f), QStringLiteral("0,05"));
    EXPECT_EQ(ySpan(0, 0.0501f), QStringLiteral("0,0501"));
}

TEST(AxisChoice, ChosenTextsGiveMaximaAsMinimumPlusSpan)
{
    LocaleScope german(platform::UserLocale::german());
    EXPECT_EQ(
        pages::rangesChosen({QStringLiteral("0,5"), QStringLiteral("2,5"), QStringLiteral("0"), QStringLiteral("3")}),
        (AxisRanges{0.5f, 3, 0, 3}));
    // An empty span box leaves the maximum at the minimum.
    EXPECT_EQ(pages::rangesChosen({QStringLiteral("1"), QString(), QString(), QString()}), (AxisRanges{1, 1, 0, 0}));
}

} // namespace

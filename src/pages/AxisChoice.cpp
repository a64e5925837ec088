/*
 * Converts between the numbers of stored axis ranges and the texts an axis dialog lists. Items and
 * preselection texts both go through choiceText, so equal singles give equal strings. choiceFor
 * splits each range into minimum and span, and rangesChosen adds them up again.
 */
#include "pages/AxisChoice.h"

#include "drawing/AxisRange.h"
#include "platform/Conversions.h"
#include "platform/NumberText.h"

namespace pages {

QStringList candidateTexts(const std::vector<double>& candidates)
{
    QStringList texts;
    for (const double candidate : candidates)
        texts << choiceText(candidate);
    return texts;
}

QString choiceText(double value) { return platform::singleText(static_cast<float>(value)); }

float chosenNumber(const QString& item)
{
    return item.isEmpty() ? 0.0f : static_cast<float>(platform::numberFromText(item));
}

namespace {

QString spanText(float minimum, float maximum, const std::vector<double>& spans)
{
    // A span is computed from the stored singles first and only then taken to a single.
    const auto span = static_cast<float>(double(maximum) - double(minimum));
    // The first candidate that counts wins, so the order of spans matters; with none, the computed
    // span's own text is returned, which may match no item.
    for (const double candidate : spans)
        if (drawing::AxisRange::countsAsWidth(span, candidate, minimum, maximum))
            return choiceText(candidate);
    return choiceText(span);
}

} // namespace

AxisChoice choiceFor(const AxisRanges& ranges, const std::vector<double>& xSpans, const std::vector<double>& ySpans)
{
    return {choiceText(ranges.XMIN), spanText(ranges.XMIN, ranges.XMAX, xSpans), choiceText(ranges.YMIN),
            spanText(ranges.YMIN, ranges.YMAX, ySpans)};
}

AxisRanges rangesChosen(const AxisChoice& choice)
{
    // With xMinimum "1" and an empty xSpan, XMIN and XMAX both become 1.
    const float xMinimum = chosenNumber(choice.xMinimum);
    const float yMinimum = chosenNumber(choice.yMinimum);
    return {xMinimum, xMinimum + chosenNumber(choice.xSpan), yMinimum, yMinimum + chosenNumber(choice.ySpan)};
}

} // namespace pages

#include "pages/AxisChoice.h"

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

AxisChoice choiceFor(const AxisRanges& ranges)
{
    // A span is computed from the stored singles first and only then taken to a single.
    return {choiceText(ranges.XMIN), choiceText(double(ranges.XMAX) - double(ranges.XMIN)), choiceText(ranges.YMIN),
            choiceText(double(ranges.YMAX) - double(ranges.YMIN))};
}

AxisRanges rangesChosen(const AxisChoice& choice)
{
    const float xMinimum = chosenNumber(choice.xMinimum);
    const float yMinimum = chosenNumber(choice.yMinimum);
    return {xMinimum, xMinimum + chosenNumber(choice.xSpan), yMinimum, yMinimum + chosenNumber(choice.ySpan)};
}

} // namespace pages

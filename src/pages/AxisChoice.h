#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace pages {

// The axis ranges of one diagram as its settings row holds them.
struct AxisRanges {
    float XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0;

    bool operator==(const AxisRanges&) const = default;
};

// The items of an axis dialog's list: each candidate as a single in the user's number format.
QStringList candidateTexts(const std::vector<double>& candidates);
// The text the dialog looks for among the items: the value as a single, in the same format.
QString choiceText(double value);
// The number an item shows, read in the format the items were written in; 0 for no item.
float chosenNumber(const QString& item);

// What the axis dialog preselects for stored ranges: minimum and span texts per axis. A span
// that counts as one of the axis's candidate spans, as the figure fits it, shows as that
// candidate, so that a range the figure chose itself is preselected.
struct AxisChoice {
    QString xMinimum, xSpan, yMinimum, ySpan;
};
AxisChoice choiceFor(const AxisRanges& ranges, const std::vector<double>& xSpans, const std::vector<double>& ySpans);
// The ranges chosen: each maximum is its minimum plus its span, nothing validated.
AxisRanges rangesChosen(const AxisChoice& choice);

} // namespace pages

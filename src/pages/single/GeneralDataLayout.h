#pragma once

#include <QRectF>
#include <QString>
#include <vector>

namespace pages {

struct SingleTestValues;

// A text of figure 14 with its top-left corner in millimetres from the figure's origin.
struct PlacedText {
    float x = 0;
    float y = 0;
    QString text;

    bool operator==(const PlacedText&) const = default;
};

// The three rows of general data above the stage table, label then value for each row.
std::vector<PlacedText> generalDataTexts(const SingleTestValues& values);

// The base line of the results: the stage table's bottom less 1 mm, to the nearest whole
// millimetre, halves to the even one.
float resultsBaseLine(float tableTopMargin, float tableHeight);

// The five or six rows of results below the table (no tilt row with one gauge), label then value.
std::vector<PlacedText> resultTexts(const SingleTestValues& values, float baseLine);
// The value text of the ks1 row, whose width sets the width of the results box.
QString ks1Text(const SingleTestValues& values);
// The box around the results: 2.5 mm beyond the ks1 text, 27.5 or (one gauge) 23 mm high.
QRectF resultsBox(const SingleTestValues& values, float baseLine, float ks1TextWidth);

} // namespace pages

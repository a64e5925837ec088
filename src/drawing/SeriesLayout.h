#pragma once

#include "drawing/LineClipper.h"

#include <QPointF>
#include <cstdint>
#include <optional>
#include <vector>

namespace drawing {

// How a data series is laid out on the page once its points are in page millimetres: which
// points get a symbol or a number, the connecting lines of each form, where the label goes and
// which segments get arrow heads. Reading a point the series does not have is error 9.
namespace SeriesLayout {

// The points chosen by a symbol or number switch: 0 none, -1 the first, 1 the final, 2 both
// ends, 3 or more about that many evenly from the first, any other negative value every point.
std::vector<int> chosenPoints(int count, int16_t choice);

// The connecting lines of form 0 to 8 (any other form: none). Form 0 draws the segment ending
// at point i only where switches[i - 1] is the number 1; without switches every segment.
// Form 3 draws dots, not lines: it gives none here.
std::vector<Segment> lines(int16_t form, const std::vector<QPointF>& points, QPointF base,
                           const std::vector<double>* switches);

// Where the series' label goes: anchor, alignments and angle in whole degrees.
struct Label {
    QPointF anchor;
    int16_t arx = 0;
    int16_t ary = 0;
    int16_t angle = 0;
};
// Positions 0 to 14; nothing for another position, or for a segment position on one point.
std::optional<Label> label(int16_t position, const std::vector<QPointF>& points);

// The angle of a label along a segment: whole degrees, upwards on the page positive.
int16_t segmentAngle(QPointF from, QPointF to);

// The arrow heads of positions 1 to 6, as (tail, tip) in drawing order; none for one point.
std::vector<Segment> arrows(int16_t position, const std::vector<QPointF>& points);

// The colour of a series drawn in its symbol's colour: symbol types 0 to 7; nothing otherwise.
std::optional<int32_t> colourOf(int16_t symbolType);

} // namespace SeriesLayout

} // namespace drawing

/*
 * Draws the axes of a figure in page millimetres. The entry point first converts the corners of
 * the plot range to page positions and keeps them in the members; the axis descriptions read
 * these, so they must be built afterwards. Each description reduces an axis to positions along and
 * across it, which lets one routine draw both. Only the helpers for lines, texts and world
 * positions swap the coordinates back for the vertical axis.
 */
#include "drawing/FigureAxes.h"

#include "drawing/clsGRAFIK.h"
#include "platform/Conversions.h"

#include <cmath>

namespace drawing {

namespace {

constexpr double kTickLength = 1.5;
constexpr float kLabelDistance = 2;
constexpr float kTitleDistance = 6;
constexpr int16_t kDrawingArea = 1;

// Where an axis lies across its direction, by its position code: 1 on the near border of the plot
// range, -1 on the far one, and a code of 2 or more (-2 or less) that many millimetres beyond the
// near (far) border. outward is the page direction away from the near border: +1 below the
// bottom border of an x axis, -1 left of the left border of a y axis.
float axisLine(int16_t code, float nearBorder, float farBorder, int outward)
{
    if (code == 1)
        return nearBorder;
    if (code == -1)
        return farBorder;
    // The code brings its own sign, so one sum moves outwards at either border: for an x axis, 5
    // lies 5 mm below the bottom border and -5 lies 5 mm above the top one. Code 0 must be kept
    // out by the caller.
    return (code >= 2 ? nearBorder : farBorder) + code * outward;
}

} // namespace

QString FigureAxes::label(float value, const QString& pattern) { return platform::format(double(value), pattern); }

QString FigureAxes::logarithmicLabel(float position, const QString& pattern)
{
    // Positions on a logarithmic axis are exponents, so position 2 is formatted as 100.
    QString text = platform::format(std::pow(10.0, double(position)), pattern);
    if (text.contains(u'.'))
        text.chop(1);
    return text;
}

int FigureAxes::nextDivision(int16_t count, int16_t divisions, int current)
{
    // Rounding happens at every step and the rounded index is carried on. 10 intervals in 3
    // divisions give ticks 0, 3, 6 and 9; in 4 divisions the halves go to even, giving 0, 2, 4, 6,
    // 8 and 10. Callers must rule out 0 divisions first.
    return int(std::nearbyint(double(count) / divisions + current));
}

void FigureAxes::draw()
{
    const FigureScale& s = figure_.scaleValues();
    float xmin = s.XMIN, ymin = s.YMIN, xmax = s.XMAX, ymax = s.YMAX;
    figure_.KOORDTRANS(xmin, ymin, xa_, ya_);
    figure_.KOORDTRANS(xmax, ymax, xb_, yb_);
    // Position code 0 means that the axis is not drawn.
    if (figure_.EAXEX() != 0)
        drawAxis(xAxis());
    if (figure_.EAXEY() != 0)
        drawAxis(yAxis());
}

FigureAxes::Axis FigureAxes::xAxis() const
{
    const FigureScale& s = figure_.scaleValues();
    const int16_t code = figure_.EAXEX();
    // Tells which converted corner is the near, bottom border: the page y of the minimum when
    // world y grows upwards, otherwise that of the maximum.
    const bool up = s.OY == 1;
    // Ticks and texts point away from the plot: down the page from the bottom border for a
    // positive code, up from the top border for a negative one.
    const float direction = code > 0 ? 1.0f : -1.0f;
    return {.vertical = false,
            .angle = 0,
            .ticks = figure_.xTicks(),
            .format = figure_.ESKZX(),
            .title = figure_.ETEXTX(),
            .kind = figure_.ESKTX(),
            .line = axisLine(code, up ? ya_ : yb_, up ? yb_ : ya_, +1),
            .direction = direction,
            .anchor = int16_t(direction > 0 ? 0 : 2),
            .alongFrom = xa_,
            .alongTo = xb_,
            .acrossFrom = ya_,
            .acrossTo = yb_,
            .middle = std::abs(xb_ - xa_) / 2 + (s.OX == 1 ? xa_ : xb_)};
}

FigureAxes::Axis FigureAxes::yAxis() const
{
    const FigureScale& s = figure_.scaleValues();
    const int16_t code = figure_.EAXEY();
    const bool right = s.OX == 1;
    // The signs are the reverse of the x axis, because leaving the near, left border means going
    // towards smaller page x.
    const float direction = code > 0 ? -1.0f : 1.0f;
    return {.vertical = true,
            .angle = 90,
            .ticks = figure_.yTicks(),
            .format = figure_.ESKZY(),
            .title = figure_.ETEXTY(),
            .kind = figure_.ESKTY(),
            .line = axisLine(code, right ? xa_ : xb_, right ? xb_ : xa_, -1),
            .direction = direction,
            .anchor = int16_t(direction > 0 ? 0 : 2),
            .alongFrom = ya_,
            .alongTo = yb_,
            .acrossFrom = xa_,
            .acrossTo = xb_,
            .middle = std::abs(yb_ - ya_) / 2 + (s.OY == 1 ? yb_ : ya_)};
}

float FigureAxes::alongOf(const Axis& axis, float world)
{
    // KOORDTRANS converts a pair, so the other coordinate goes in as 0 and its result is dropped.
    float page = 0, unused = 0;
    if (axis.vertical)
        figure_.KOORDTRANS(unused, world, unused, page);
    else
        figure_.KOORDTRANS(world, unused, page, unused);
    return page;
}

void FigureAxes::line(const Axis& axis, float along1, float across1, float along2, float across2)
{
    if (axis.vertical)
        figure_.LINIE(across1, along1, across2, along2, std::nullopt, kDrawingArea);
    else
        figure_.LINIE(along1, across1, along2, across2, std::nullopt, kDrawingArea);
}

void FigureAxes::text(const Axis& axis, float along, float across, QString& text)
{
    const float x = axis.vertical ? across : along, y = axis.vertical ? along : across;
    figure_.TEXT(x, y, text, 0, axis.angle, 1, axis.anchor);
}

void FigureAxes::drawAxis(const Axis& axis)
{
    const AxisTicks& ticks = axis.ticks;
    const std::vector<float>& positions = ticks.gridPositions;
    line(axis, axis.alongFrom, axis.line, axis.alongTo, axis.line);
    // For a linear axis these are tick indices, and starting at 0 gives the first tick both a grid
    // line and a label. The two counters below index the grid positions of a logarithmic axis
    // instead.
    int nextGrid = 0, nextLabel = 0;
    size_t grid = 0, labelled = 0;
    for (size_t k = 0; k < ticks.values.size(); ++k) {
        const float along = alongOf(axis, ticks.values[k]);
        line(axis, along, axis.line, along, float(axis.line + kTickLength * axis.direction));
        const float labelAcross = axis.line + kLabelDistance * axis.direction;
        // A linear axis places grid lines and labels on the ticks themselves, each with its own
        // spacing. The next index is worked out only after a hit, behind the test that keeps the
        // division count from being 0.
        if (axis.kind != 1) {
            if (int(k) == nextGrid && ticks.gridDivisions != 0) {
                line(axis, along, axis.acrossFrom, along, axis.acrossTo);
                nextGrid = nextDivision(ticks.count, ticks.gridDivisions, nextGrid);
            }
            if (int(k) == nextLabel && ticks.labelDivisions != 0) {
                QString number = label(ticks.values[k], axis.format);
                text(axis, along, labelAcross, number);
                nextLabel = nextDivision(ticks.count, ticks.labelDivisions, nextLabel);
            }
        } else {
            // At most one grid line and one label per tick, at the grid positions in turn.
            float gridAlong = 0;
            if (grid < positions.size() && ticks.gridDivisions != 0) {
                gridAlong = alongOf(axis, positions[grid]);
                line(axis, gridAlong, axis.acrossFrom, gridAlong, axis.acrossTo);
                ++grid;
            }
            // The label reuses the position of the grid line just drawn. Requiring equal division
            // counts makes both counters advance together, so a label is never placed without its
            // grid line; with unequal counts there are no labels.
            if (labelled < positions.size() && ticks.labelDivisions != 0
                && ticks.labelDivisions == ticks.gridDivisions) {
                QString power = logarithmicLabel(positions[labelled], axis.format);
                text(axis, gridAlong, labelAcross, power);
                ++labelled;
            }
        }
    }

    // A copy is needed because the axis is const here and the text helper takes a modifiable
    // string.
    QString title = axis.title;
    // The title moves out to 6 mm to clear a row of labels. With a single label division on a
    // linear axis the labels stand at the first and last tick, so the title keeps the 2 mm row
    // between them.
    const float distance = ticks.labelDivisions > 1 || axis.kind == 1 ? kTitleDistance : kLabelDistance;
    text(axis, axis.middle, axis.line + distance * axis.direction, title);
}

} // namespace drawing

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

// Where an axis lies across its direction, by its position code: on the near or far border of
// the plot range, or that many millimetres outside it. near/far are the page coordinates of the
// border the code 1 and -1 name; outward is the direction "outside" for codes of 2 and more.
float axisLine(int16_t code, float near, float far)
{
    if (code == 1)
        return near;
    if (code == -1)
        return far;
    return code >= 2 ? near : far;
}

} // namespace

QString FigureAxes::label(double value, const QString& pattern) { return platform::format(value, pattern); }

QString FigureAxes::logarithmicLabel(float position, const QString& pattern)
{
    QString text = label(std::pow(10.0, double(position)), pattern);
    if (text.contains(u'.'))
        text.chop(1);
    return text;
}

int FigureAxes::nextDivision(int16_t count, int16_t divisions, int current)
{
    return int(std::nearbyint(double(count) / divisions + current));
}

void FigureAxes::draw()
{
    const FigureScale& s = figure_.scaleValues();
    float xmin = s.XMIN, ymin = s.YMIN, xmax = s.XMAX, ymax = s.YMAX;
    figure_.KOORDTRANS(xmin, ymin, xa_, ya_);
    figure_.KOORDTRANS(xmax, ymax, xb_, yb_);
    if (figure_.EAXEX() != 0)
        drawX();
    if (figure_.EAXEY() != 0)
        drawY();
}

void FigureAxes::drawX()
{
    const FigureScale& s = figure_.scaleValues();
    const AxisTicks& ticks = figure_.xTicks();
    const int16_t code = figure_.EAXEX();
    const bool up = s.OY == 1;
    const float bottom = up ? ya_ : yb_, topBorder = up ? yb_ : ya_;
    const float y = axisLine(code, bottom, topBorder) + (std::abs(code) >= 2 ? code : 0);
    const float d = code > 0 ? 1.0f : -1.0f;
    const int16_t anchor = code > 0 ? 0 : 2;
    const bool logarithmic = figure_.ESKTX() == 1;

    figure_.LINIE(xa_, y, xb_, y, std::nullopt, kDrawingArea);
    int nextGrid = 0, nextLabel = 0;
    size_t grid = 0, labelled = 0;
    const auto& positions = ticks.gridPositions;
    for (size_t k = 0; k < ticks.values.size(); ++k) {
        QString text = label(ticks.values[k], figure_.ESKZX());
        float tx = 0, ty = y, world = ticks.values[k], unused = 0;
        figure_.KOORDTRANS(world, unused, tx, unused);
        figure_.LINIE(tx, ty, tx, float(ty + kTickLength * d), std::nullopt, kDrawingArea);
        if (!logarithmic) {
            if (int(k) == nextGrid && ticks.gridDivisions != 0) {
                figure_.LINIE(tx, ya_, tx, yb_, std::nullopt, kDrawingArea);
                nextGrid = nextDivision(ticks.count, ticks.gridDivisions, nextGrid);
            }
            if (int(k) == nextLabel && ticks.labelDivisions != 0) {
                figure_.TEXT(tx, ty + kLabelDistance * d, text, 0, 0, 1, anchor);
                nextLabel = nextDivision(ticks.count, ticks.labelDivisions, nextLabel);
            }
            continue;
        }
        float gx = 0;
        if (grid < positions.size() && ticks.gridDivisions != 0) {
            float position = positions[grid];
            figure_.KOORDTRANS(position, unused, gx, unused);
            figure_.LINIE(gx, ya_, gx, yb_, std::nullopt, kDrawingArea);
            ++grid;
        }
        if (labelled < positions.size() && ticks.labelDivisions != 0 && ticks.labelDivisions == ticks.gridDivisions) {
            QString power = logarithmicLabel(positions[labelled], figure_.ESKZX());
            figure_.TEXT(gx, ty + kLabelDistance * d, power, 0, 0, 1, anchor);
            ++labelled;
        }
    }

    QString title = figure_.ETEXTX();
    const float middle = std::abs(xb_ - xa_) / 2 + (s.OX == 1 ? xa_ : xb_);
    const float distance = ticks.labelDivisions > 1 || logarithmic ? kTitleDistance : kLabelDistance;
    figure_.TEXT(middle, y + distance * d, title, 0, 0, 1, anchor);
}

void FigureAxes::drawY()
{
    const FigureScale& s = figure_.scaleValues();
    const AxisTicks& ticks = figure_.yTicks();
    const int16_t code = figure_.EAXEY();
    const bool right = s.OX == 1;
    const float leftBorder = right ? xa_ : xb_, rightBorder = right ? xb_ : xa_;
    const float x = axisLine(code, leftBorder, rightBorder) - (std::abs(code) >= 2 ? code : 0);
    const float d = code > 0 ? -1.0f : 1.0f;
    const int16_t anchor = code > 0 ? 2 : 0;
    const bool logarithmic = figure_.ESKTY() == 1;

    figure_.LINIE(x, ya_, x, yb_, std::nullopt, kDrawingArea);
    int nextGrid = 0, nextLabel = 0;
    size_t grid = 0, labelled = 0;
    const auto& positions = ticks.gridPositions;
    for (size_t k = 0; k < ticks.values.size(); ++k) {
        QString text = label(ticks.values[k], figure_.ESKZY());
        float tx = x, ty = 0, world = ticks.values[k], unused = 0;
        figure_.KOORDTRANS(unused, world, unused, ty);
        figure_.LINIE(tx, ty, float(tx + kTickLength * d), ty, std::nullopt, kDrawingArea);
        if (!logarithmic) {
            if (int(k) == nextGrid && ticks.gridDivisions != 0) {
                figure_.LINIE(xa_, ty, xb_, ty, std::nullopt, kDrawingArea);
                nextGrid = nextDivision(ticks.count, ticks.gridDivisions, nextGrid);
            }
            if (int(k) == nextLabel && ticks.labelDivisions != 0) {
                figure_.TEXT(tx + kLabelDistance * d, ty, text, 0, 90, 1, anchor);
                nextLabel = nextDivision(ticks.count, ticks.labelDivisions, nextLabel);
            }
            continue;
        }
        float gy = 0;
        if (grid < positions.size() && ticks.gridDivisions != 0) {
            float position = positions[grid];
            figure_.KOORDTRANS(unused, position, unused, gy);
            figure_.LINIE(xa_, gy, xb_, gy, std::nullopt, kDrawingArea);
            ++grid;
        }
        if (labelled < positions.size() && ticks.labelDivisions != 0 && ticks.labelDivisions == ticks.gridDivisions) {
            QString power = logarithmicLabel(positions[labelled], figure_.ESKZY());
            figure_.TEXT(tx + kLabelDistance * d, gy, power, 0, 90, 1, anchor);
            ++labelled;
        }
    }

    QString title = figure_.ETEXTY();
    const float middle = std::abs(yb_ - ya_) / 2 + (s.OY == 1 ? yb_ : ya_);
    const float distance = ticks.labelDivisions > 1 || logarithmic ? kTitleDistance : kLabelDistance;
    figure_.TEXT(x + distance * d, middle, title, 0, 90, 1, anchor);
}

} // namespace drawing

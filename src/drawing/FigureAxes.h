#pragma once

#include <QString>
#include <cstdint>

namespace drawing {

class clsGRAFIK;

// The axes of a scaled figure: for each axis its line, a tick at every tick value, grid lines
// across the plot range and number labels at every n-th tick, and its title. Lines are cut at
// the drawing area; texts are left out where they do not fit.
class FigureAxes {
public:
    explicit FigureAxes(clsGRAFIK& figure) : figure_(figure) {}

    void draw();

private:
    void drawX();
    void drawY();
    // The label of a tick value, or of a grid position on a logarithmic axis.
    static QString label(double value, const QString& pattern);
    static QString logarithmicLabel(float position, const QString& pattern);
    // The next tick that gets a grid line or a label: the running sum of n / divisions, halves to even.
    static int nextDivision(int16_t count, int16_t divisions, int current);

    clsGRAFIK& figure_;
    float xa_ = 0, ya_ = 0, xb_ = 0, yb_ = 0;
};

} // namespace drawing

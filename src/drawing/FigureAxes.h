#pragma once

#include <QString>
#include <cstdint>

namespace drawing {

class clsGRAFIK;
struct AxisTicks;

// The axes of a scaled figure: for each axis its line, a tick at every tick value, grid lines
// across the plot range and number labels at every n-th tick, and its title. Lines are cut at
// the drawing area; texts are left out where they do not fit.
class FigureAxes {
public:
    explicit FigureAxes(clsGRAFIK& figure) : figure_(figure) { }

    void draw();

private:
    // One axis as its drawing sees it: "along" runs with the axis, "across" at right angles to it,
    // both in page millimetres. The x axis runs along page x, the y axis along page y. Built with
    // designated initializers, so no value lands in the wrong field.
    struct Axis {
        bool vertical;
        int16_t angle; // of labels and title: 0 across the page, 90 reading upwards
        const AxisTicks& ticks;
        QString format;
        QString title;
        int16_t kind;    // 1 logarithmic, otherwise linear
        float line;      // across position of the axis line
        float direction; // +1 or -1: the side ticks, labels and title go to
        int16_t anchor;  // the labels' vertical alignment
        float alongFrom; // the plot range along the axis
        float alongTo;
        float acrossFrom; // the plot range across it, spanned by grid lines
        float acrossTo;
        float middle; // where the title stands along the axis
    };

    Axis xAxis() const;
    Axis yAxis() const;
    void drawAxis(const Axis& axis);
    float alongOf(const Axis& axis, float world);
    void line(const Axis& axis, float along1, float across1, float along2, float across2);
    void text(const Axis& axis, float along, float across, QString& text);

    // The label of a tick value, or of a grid position on a logarithmic axis.
    static QString label(float value, const QString& pattern);
    static QString logarithmicLabel(float position, const QString& pattern);
    // The next tick that gets a grid line or a label: the running sum of n / divisions, halves to even.
    static int nextDivision(int16_t count, int16_t divisions, int current);

    clsGRAFIK& figure_;
    float xa_ = 0, ya_ = 0, xb_ = 0, yb_ = 0;
};

} // namespace drawing

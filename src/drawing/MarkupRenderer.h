#pragma once

#include "drawing/FontTable.h"
#include "drawing/MarkupParser.h"

#include <QPointF>
#include <QString>
#include <functional>

namespace platform {
class DrawingSurface;
class Value;
} // namespace platform

namespace drawing {

// The points in which the drawing classes' renderers differ.
struct MarkupOptions {
    bool pointSymbols = false;                // "s" groups draw point symbols (the figure engine)
    bool raiseGreek = false;                  // Greek segments stand a little higher (figures, tables)
    bool shiftCodeCharacterOnPrinter = false; // head and foot lines on the printer
    bool nullIsEmpty = false;                 // a database Null draws nothing (tables, grid captions)
    QString errorPrefix;
    QString errorTitle;

    static MarkupOptions figure();
    static MarkupOptions headFoot();
    static MarkupOptions table();
    static MarkupOptions gridCaption();
};

// Draws one line of mark-up text segment by segment, switching font and offset per segment.
class MarkupRenderer {
public:
    // Draws a segment at an angle: text, angle in degrees, position, whole font size, font name;
    // answers the segment's length along its baseline as printed.
    using RotatedPrinter = std::function<float(const QString&, int16_t, float, float, int, const QString&)>;

    MarkupRenderer(platform::DrawingSurface& surface, const FontTable& fonts, MarkupOptions options,
                   RotatedPrinter rotated = {});

    // The whole call of the reduced forms: measure, align (0 start / top, 1 centre, 2 end / bottom)
    // and draw, at angle 0. A failure shows the form's own error box.
    void drawAligned(const platform::Value& value, float x, float y, int16_t arx, int16_t ary);
    void drawAligned(const QString& text, float x, float y, int16_t arx, int16_t ary);

    // Width and height of a measuring text in the surface's current font.
    QSizeF measure(const QString& measuringText);

    // The top-left corner of the first character cell for a text of the given extent placed by
    // the alignment codes at an angle (radians).
    static QPointF anchor(float x, float y, QSizeF extent, int16_t arx, int16_t ary, float angle);

    // Draws the runs from the anchor along the angle (degrees); raises the mark-up's fault, if
    // any, after what could be drawn.
    void draw(const MarkupText& markup, QPointF anchor, int16_t angle);

private:
    float offsetOf(const MarkupRun& run);

    platform::DrawingSurface& surface_;
    FontTable fonts_;
    MarkupOptions options_;
    RotatedPrinter rotated_;
};

} // namespace drawing

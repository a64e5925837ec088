#pragma once

#include "platform/Twips.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class QFont;
class QImage;
class QPainter;
class QPaintDevice;

namespace platform {

// A font as the drawing members hand it around: the standard font object of the original platform.
struct SurfaceFont {
    QString name = QStringLiteral("Arial");
    float size = 8; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int16_t weight = 400;

    bool operator==(const SurfaceFont&) const = default;
};

// What a picture box and the printer offer the drawing classes: a scale in user units, a current
// font, colours, line settings, strokes, boxes, circles, dots and text. Lengths are in the scale
// unit unless noted; colours are red + 256 * green + 65536 * blue. The painting itself happens in
// device pixels on whatever paint device the concrete surface provides.
class DrawingSurface {
public:
    enum ScaleUnit : int16_t {
        UserScale = 0,
        Twips = 1,
        Points = 2,
        Pixels = 3,
        Inches = 5,
        Millimetres = 6,
        Centimetres = 7
    };
    enum class LineShape { Segment, Box, FilledBox };
    static constexpr double kTwipsPerMillimetre = 56.7;

    DrawingSurface();
    virtual ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    // Scale. Setting a unit code puts the origin at the top-left corner; Scale() sets a user scale.
    int16_t ScaleMode() const { return scaleMode_; }
    void setScaleMode(int16_t mode); // codes 0 to 7 except 4; others raise 380
    float ScaleLeft() const;
    float ScaleTop() const;
    float ScaleWidth() const;
    float ScaleHeight() const;
    void Scale(float left, float top, float right, float bottom);

    // Outer size in twips.
    virtual double Width() const;
    virtual double Height() const;

    const SurfaceFont& Font() const { return font_; }
    void setFont(const SurfaceFont& font) { font_ = font; }
    const QString& FontName() const { return font_.name; }
    void setFontName(const QString& name) { font_.name = name; }
    float FontSize() const { return font_.size; }
    void setFontSize(float size) { font_.size = size; }
    bool FontTransparent() const { return fontTransparent_; }
    void setFontTransparent(bool transparent) { fontTransparent_ = transparent; }

    int32_t ForeColor() const { return foreColor_; }
    void setForeColor(int32_t color) { foreColor_ = color; }
    int32_t BackColor() const { return backColor_; }
    void setBackColor(int32_t color) { backColor_ = color; }
    int32_t FillColor() const { return fillColor_; }
    void setFillColor(int32_t color) { fillColor_ = color; }
    int16_t FillStyle() const { return fillStyle_; } // 0 solid, 1 transparent
    void setFillStyle(int16_t style) { fillStyle_ = style; }
    int16_t DrawStyle() const { return drawStyle_; } // 0 solid ... 6 inside solid
    void setDrawStyle(int16_t style) { drawStyle_ = style; }
    int16_t DrawWidth() const { return drawWidth_; } // whole device pixels, at least 1
    void setDrawWidth(float width);
    int16_t DrawMode() const { return drawMode_; } // 13: the pen replaces what lies beneath
    void setDrawMode(int16_t mode) { drawMode_ = mode; }

    float CurrentX() const { return currentX_; }
    void setCurrentX(float x) { currentX_ = x; }
    float CurrentY() const { return currentY_; }
    void setCurrentY(float y) { currentY_ = y; }

    // A stroke between two points, or a box between two corners (filled with the line colour for
    // FilledBox, with FillColor when FillStyle is solid for Box). The end point becomes current.
    virtual void Line(float x1, float y1, float x2, float y2, std::optional<int32_t> color = std::nullopt,
                      LineShape shape = LineShape::Segment);
    // A circle, or an arc from start to end (radians, counter-clockwise as seen, 0 pointing right).
    virtual void Circle(float x, float y, float radius, std::optional<int32_t> color = std::nullopt,
                        std::optional<float> start = std::nullopt, std::optional<float> end = std::nullopt);
    virtual void PSet(float x, float y, std::optional<int32_t> color = std::nullopt);
    // Prints a text with its top-left corner at the current position, without a line break:
    // afterwards the current position stands right after the text.
    virtual void Print(const QString& text);
    virtual void Cls();

    float TextWidth(const QString& text);
    float TextHeight(const QString& text);

    // Device level, for text at an angle: draws with a font whose character cell is cellHeight
    // device pixels high, the cell's top-left corner at the device position, the baseline turned
    // by escapement tenths of a degree counter-clockwise.
    virtual void drawRotatedText(QPoint device, const QString& text, const SurfaceFont& font, int cellHeight,
                                 int escapement);
    // The length along its baseline, in device pixels, of a text drawRotatedText draws.
    double rotatedTextAdvance(const QString& text, const SurfaceFont& font, int cellHeight);
    int logicalPixelsPerInchY() const { return dpiY(); }
    // A picture box or the printer: the table scrolls its body on the one and prints the window
    // scrolled to on the other.
    virtual bool isPrinter() const { return false; }
    // The object's name, as messages about it show it.
    virtual QString Name() const = 0;

    // Scale units to device pixels and back (fractions kept).
    double pixelsPerUnitX() const; // negative where a user scale runs leftwards
    double pixelsPerUnitY() const; // negative where a user scale runs upwards
    double toDeviceX(double x) const;
    double toDeviceY(double y) const;
    double fromDeviceX(double px) const;
    double fromDeviceY(double py) const;

    // The text a font shows: letters of "Symbol" become Greek, Wingdings 3 arrows become triangles.
    static QString shownText(const QString& text, const QString& fontName);

protected:
    virtual QPainter& painter() = 0; // active, identity transform, device pixels
    virtual QSize pixelSize() const = 0;
    virtual int dpiX() const = 0;
    virtual int dpiY() const = 0;
    virtual QPaintDevice& metricsDevice() = 0;
    virtual void painted() { } // the screen schedules a repaint
    // 1440 / dpi on the screen; the printer keeps the millimetre of the paper exact instead.
    virtual double twipsPerPixelX() const { return kTwipsPerInch / dpiX(); }
    virtual double twipsPerPixelY() const { return kTwipsPerInch / dpiY(); }

    // Starts painting on a device as the pages draw, without smoothing lines or text; false when
    // the device refuses. endPainting finishes what was painted, if anything.
    static bool beginPainting(std::optional<QPainter>& painter, QPaintDevice& device);
    static void endPainting(std::optional<QPainter>& painter);
    // A picture in one colour (white unless given) that measures fonts at the given density, as
    // a window of that density does.
    static QImage blankPicture(QSize pixels, int dpiX, int dpiY, int32_t colour = 0xFFFFFF);

private:
    struct MeasuredFont;
    struct RotatedFont;

    static QFont qtFont(const SurfaceFont& font);
    // A rotated label's font at the cell height on the metrics device, made once for every surface:
    // a figure writes its rotated labels in a few sizes over and over.
    RotatedFont& rotatedFont(const SurfaceFont& font, int cellHeight);
    // The current font as Qt draws and measures it on the metrics device. Pages measure and print
    // the same texts again and again, and making a font and shaping a text cost more than drawing.
    MeasuredFont& measuredFont();
    double unitsPerPixelX() const;
    double unitsPerPixelY() const;
    double unitsPerPixel(double twipsPerPixel) const;
    void preparePen(std::optional<int32_t> color);

    int16_t scaleMode_ = Twips;
    float userLeft_ = 0, userTop_ = 0, userWidth_ = 1, userHeight_ = 1;
    SurfaceFont font_;
    bool fontTransparent_ = true;
    int32_t foreColor_ = 0;
    int32_t backColor_ = 0xFFFFFF;
    int32_t fillColor_ = 0;
    int16_t fillStyle_ = 1;
    int16_t drawStyle_ = 0;
    int16_t drawWidth_ = 1;
    int16_t drawMode_ = 13;
    float currentX_ = 0, currentY_ = 0;
    std::unique_ptr<MeasuredFont> measuredFont_;
};

} // namespace platform

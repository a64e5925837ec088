/*
 * Paints strokes, boxes, circles, dots and text through a QPainter, and measures text against the
 * metrics device. Line, Circle, PSet and Print turn scale units into device pixels, set pen, brush
 * or font, paint, move the current position and call painted(). The conversions rest on
 * unitsPerPixelX and unitsPerPixelY, which follow the scale mode, so a changed scale affects later
 * calls and not what is already painted. Text advances are kept in static caches that outlive a
 * surface, one for upright text and one for rotated labels. The concrete surface supplies painter,
 * pixel size and device.
 */
#include "platform/DrawingSurface.h"

#include "platform/ColourValue.h"
#include "platform/RuntimeError.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace platform {

namespace {

// The family that stands in for the fonts the pages ask for by their Windows names.
constexpr auto kPlainFamily = "Liberation Sans";

QColor drawnColour(int32_t color)
{
    // System colours (negative values) are drawn black: the pages only meet the window-text colour.
    if (color < 0)
        return Qt::black;
    return platform::toQColor(color);
}

Qt::PenStyle penStyle(int16_t drawStyle)
{
    switch (drawStyle) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    // Codes 0 and 6, and unknown ones, draw a solid line.
    default:
        return Qt::SolidLine;
    }
}

QChar greekFor(QChar latin)
{
    // The letters of the Symbol font, A to Z and a to z.
    static const std::array<char16_t, 26> upper{u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι',
                                                u'ϑ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο', u'Π', u'Θ', u'Ρ',
                                                u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
    static const std::array<char16_t, 26> lower{u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι',
                                                u'ϕ', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                                u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
    // The distance from A or a is the index: 'q' is 16 and gives θ. Digits, spaces and punctuation
    // pass through unchanged.
    const char16_t c = latin.unicode();
    if (c >= u'A' && c <= u'Z')
        return QChar(upper[c - u'A']);
    if (c >= u'a' && c <= u'z')
        return QChar(lower[c - u'a']);
    return latin;
}

// Enough for every text of a few pages; few enough that a long session keeps little.
constexpr qsizetype kMeasuredTextsKept = 4096;

// What a font is measured by: the font, and the kind and density of the device measuring it.
struct MeasuringKey {
    SurfaceFont font;
    int deviceType;
    int dpiX;
    int dpiY;
    bool operator==(const MeasuringKey&) const = default;
};

struct MeasuringKeyHash {
    size_t operator()(const MeasuringKey& key) const
    {
        // Underline, strikethrough and weight are left out of the hash but still compared by ==,
        // so fonts differing just in these may collide yet keep separate widths.
        return qHashMulti(0, key.font.name, key.font.size, key.font.bold, key.font.italic, key.deviceType, key.dpiX,
                          key.dpiY);
    }
};

MeasuringKey measuringKey(const SurfaceFont& font, const QPaintDevice& device)
{
    return {font, device.devType(), device.logicalDpiX(), device.logicalDpiY()};
}

// The widths measured so far, by font and text, shared by every surface: a page drawn again on
// a new picture or on paper measures the same texts as before. Each font's widths stay where
// they are while others are added, so a surface may hold on to them.
QHash<QString, qreal>& measuredWidths(const MeasuringKey& key)
{
    // The map is node-based: rehashing moves no element, and no entry is erased, so the returned
    // reference stays valid.
    static std::unordered_map<MeasuringKey, QHash<QString, qreal>, MeasuringKeyHash> widths;
    return widths[key];
}

struct RotatedKey {
    MeasuringKey measuring;
    // Kept with its sign: 12 and -12 make two entries, though both lead to the same pixel size.
    int cellHeight;
    bool operator==(const RotatedKey&) const = default;
};

struct RotatedKeyHash {
    size_t operator()(const RotatedKey& key) const
    {
        return qHashMulti(0, MeasuringKeyHash()(key.measuring), key.cellHeight);
    }
};

} // namespace

// How rotated labels are drawn in a font at a cell height: its pixel size, its ascent and the
// advances of the texts measured in it. No font is kept: the cache outlives the application.
struct DrawingSurface::RotatedFont {
    int pixelSize = 0;
    qreal ascent = 0;
    QHash<QString, qreal> advances;

    QFont at(const SurfaceFont& font) const
    {
        // The pixel size replaces the point size qtFont has set, so the font's own size has no
        // effect on rotated text.
        QFont f = qtFont(font);
        f.setPixelSize(pixelSize);
        return f;
    }
};

// The current font made ready for one device. A surface holds one at a time and replaces it when
// measures() returns false; the widths behind it survive in the shared table.
struct DrawingSurface::MeasuredFont {
    MeasuredFont(const SurfaceFont& surfaceFont, QPaintDevice& onDevice)
        : key(measuringKey(surfaceFont, onDevice)), device(&onDevice), qt(qtFont(surfaceFont)), metrics(qt, &onDevice),
          advances(measuredWidths(key))
    {
    }

    bool measures(const SurfaceFont& surfaceFont, const QPaintDevice& onDevice) const
    {
        // The stored address is just compared, not followed. The key is compared too, since a new
        // device may lie at the old address with another density.
        return device == &onDevice && key == measuringKey(surfaceFont, onDevice);
    }

    // The advance of a text as the font shows it, in device pixels.
    qreal advance(const QString& shown)
    {
        if (const auto known = advances.constFind(shown); known != advances.constEnd())
            return *known;
        // A full table is emptied as a whole and fills again. clear() keeps the QHash itself, so
        // other surfaces referring to it remain valid.
        if (advances.size() == kMeasuredTextsKept)
            advances.clear();
        return advances.insert(shown, metrics.horizontalAdvance(shown)).value();
    }

    // Members are initialised in this order: metrics reads qt and advances is looked up by key, so
    // both must stay below what they use.
    MeasuringKey key;
    const QPaintDevice* device;
    QFont qt;
    QFontMetricsF metrics;
    QHash<QString, qreal>& advances;
};

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// MeasuredFont to destroy it.
DrawingSurface::DrawingSurface() = default;
DrawingSurface::~DrawingSurface() = default;

// The font setters merely change font_; the mismatch is found here at the next use. A returned
// reference ends when a later call rebuilds the font.
DrawingSurface::MeasuredFont& DrawingSurface::measuredFont()
{
    QPaintDevice& device = metricsDevice();
    if (!measuredFont_ || !measuredFont_->measures(font_, device))
        measuredFont_ = std::make_unique<MeasuredFont>(font_, device);
    return *measuredFont_;
}

// Measuring and drawing both pass their text through here, so a width belongs to the characters
// really painted. One character replaces one, and the length stays the same.
QString DrawingSurface::shownText(const QString& text, const QString& fontName)
{
    QString shown = text;
    if (fontName.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0) {
        for (QChar& c : shown)
            c = greekFor(c);
    } else if (fontName.compare(QLatin1String("Wingdings 3"), Qt::CaseInsensitive) == 0) {
        for (QChar& c : shown) {
            if (c == u't')
                c = QChar(u'◄');
            else if (c == u'u')
                c = QChar(u'►');
        }
    }
    return shown;
}

QFont DrawingSurface::qtFont(const SurfaceFont& font)
{
    // Symbol and Wingdings 3 can use the plain family because shownText turns their letters into
    // Unicode characters first.
    const bool standIn = font.name.isEmpty() || font.name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0
        || font.name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0
        || font.name.compare(QLatin1String("Wingdings 3"), Qt::CaseInsensitive) == 0;
    QFont f(standIn ? QString::fromLatin1(kPlainFamily) : font.name);
    f.setPointSizeF(font.size > 0 ? font.size : 8);
    // Bold overrides the numeric weight; otherwise the weight is held within 1 to 1000, the range
    // Qt accepts.
    f.setWeight(font.bold ? QFont::Bold : QFont::Weight(std::clamp<int>(font.weight, 1, 1000)));
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethrough);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

bool DrawingSurface::beginPainting(std::optional<QPainter>& painter, QPaintDevice& device)
{
    painter.emplace();
    if (!painter->begin(&device)) {
        // An engaged optional therefore means an active painter, and endPainting can be called
        // after a failure too.
        painter.reset();
        return false;
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, false);
    return true;
}

void DrawingSurface::endPainting(std::optional<QPainter>& painter)
{
    if (painter) {
        painter->end();
        painter.reset();
    }
}

QImage DrawingSurface::blankPicture(QSize pixels, int dpiX, int dpiY, int32_t colour)
{
    QImage picture(pixels, QImage::Format_RGB32);
    // QImage keeps its density per metre: 96 dpi becomes 3779.5, rounded to 3780, which reads back
    // as 96 logical dpi.
    picture.setDotsPerMeterX(int(std::lround(dpiX / 0.0254)));
    picture.setDotsPerMeterY(int(std::lround(dpiY / 0.0254)));
    // A new QImage has undefined pixels until it is filled.
    picture.fill(drawnColour(colour));
    return picture;
}

// At 15 twips per pixel, one pixel is 0.75 points or about 0.26 millimetres. The callers deal with
// UserScale themselves before coming here.
double DrawingSurface::unitsPerPixel(double twipsPerPixel) const
{
    switch (scaleMode_) {
    case Twips:
        return twipsPerPixel;
    case Points:
        return twipsPerPixel / 20;
    case Pixels:
        return 1.0;
    case Inches:
        return twipsPerPixel / kTwipsPerInch;
    case Millimetres:
        return twipsPerPixel / kTwipsPerMillimetre;
    case Centimetres:
        return twipsPerPixel / (10 * kTwipsPerMillimetre);
    default:
        return 1.0;
    }
}

double DrawingSurface::unitsPerPixelX() const
{
    // A user width of 200 over 400 pixels gives 0.5 units per pixel. The lower bound of 1 avoids
    // dividing by zero on a surface without width.
    if (scaleMode_ == UserScale)
        return userWidth_ / std::max(1, pixelSize().width());
    return unitsPerPixel(twipsPerPixelX());
}

double DrawingSurface::unitsPerPixelY() const
{
    if (scaleMode_ == UserScale)
        return userHeight_ / std::max(1, pixelSize().height());
    return unitsPerPixel(twipsPerPixelY());
}

void DrawingSurface::setScaleMode(int16_t mode)
{
    if (mode < UserScale || mode > Centimetres || mode == 4)
        throw RuntimeError(err::InvalidPropertyValue);
    // The four values must be read before scaleMode_ changes, because the Scale getters answer by
    // the current mode. Setting UserScale when it is already in force keeps the existing scale.
    if (mode == UserScale && scaleMode_ != UserScale) {
        // The scale in force becomes the user scale, as the platform does.
        userLeft_ = ScaleLeft();
        userTop_ = ScaleTop();
        userWidth_ = ScaleWidth();
        userHeight_ = ScaleHeight();
    }
    scaleMode_ = mode;
}

float DrawingSurface::ScaleLeft() const { return scaleMode_ == UserScale ? userLeft_ : 0.0f; }
float DrawingSurface::ScaleTop() const { return scaleMode_ == UserScale ? userTop_ : 0.0f; }

float DrawingSurface::ScaleWidth() const
{
    return scaleMode_ == UserScale ? userWidth_ : float(pixelSize().width() * unitsPerPixelX());
}

float DrawingSurface::ScaleHeight() const
{
    return scaleMode_ == UserScale ? userHeight_ : float(pixelSize().height() * unitsPerPixelY());
}

void DrawingSurface::Scale(float left, float top, float right, float bottom)
{
    // A zero extent would give zero units per pixel, by which toDeviceX or toDeviceY would divide.
    // The check comes first, so a refused call leaves the old scale intact.
    if (right == left || bottom == top)
        throw RuntimeError(err::InvalidPropertyValue);
    userLeft_ = left;
    userTop_ = top;
    // Extents keep their sign, which lets an axis run backwards. Scale(0, 100, 200, 0) on 400
    // pixels of height gives -0.25 units per pixel: y 100 lands on pixel 0 and y 0 on pixel 400.
    userWidth_ = right - left;
    userHeight_ = bottom - top;
    scaleMode_ = UserScale;
}

double DrawingSurface::Width() const { return pixelSize().width() * twipsPerPixelX(); }
double DrawingSurface::Height() const { return pixelSize().height() * twipsPerPixelY(); }

// Under the default rounding mode a half goes to the even number: 2.5 becomes 2 and 3.5 becomes 4,
// while 0.4 rounds to 0 and is raised to 1.
void DrawingSurface::setDrawWidth(float width)
{
    // The platform takes whole pixels and never less than one.
    drawWidth_ = int16_t(std::max(1.0f, std::nearbyint(width)));
}

double DrawingSurface::pixelsPerUnitX() const { return 1 / unitsPerPixelX(); }
double DrawingSurface::pixelsPerUnitY() const { return 1 / unitsPerPixelY(); }
double DrawingSurface::toDeviceX(double x) const { return (x - ScaleLeft()) / unitsPerPixelX(); }
double DrawingSurface::toDeviceY(double y) const { return (y - ScaleTop()) / unitsPerPixelY(); }
double DrawingSurface::fromDeviceX(double px) const { return px * unitsPerPixelX() + ScaleLeft(); }
double DrawingSurface::fromDeviceY(double py) const { return py * unitsPerPixelY() + ScaleTop(); }

// Shapes set their pen afresh, since Print leaves its own on the painter. The width counts device
// pixels and does not follow the scale.
void DrawingSurface::preparePen(std::optional<int32_t> color)
{
    QPen pen(drawnColour(color.value_or(foreColor_)));
    pen.setWidth(drawWidth_);
    pen.setStyle(penStyle(drawStyle_));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter().setPen(pen);
}

void DrawingSurface::Line(float x1, float y1, float x2, float y2, std::optional<int32_t> color, LineShape shape)
{
    preparePen(color);
    QPainter& p = painter();
    const QPointF a(toDeviceX(x1), toDeviceY(y1));
    const QPointF b(toDeviceX(x2), toDeviceY(y2));
    if (shape == LineShape::Segment) {
        p.drawLine(a, b);
    } else {
        if (shape == LineShape::FilledBox)
            p.setBrush(drawnColour(color.value_or(foreColor_)));
        else if (fillStyle_ == 0)
            p.setBrush(drawnColour(fillColor_));
        else
            p.setBrush(Qt::NoBrush);
        // Corners may come in any order, and a backward axis flips them as well; normalized()
        // makes width and height positive.
        p.drawRect(QRectF(a, b).normalized());
        p.setBrush(Qt::NoBrush);
    }
    currentX_ = x2;
    currentY_ = y2;
    painted();
}

void DrawingSurface::Circle(float x, float y, float radius, std::optional<int32_t> color, std::optional<float> start,
                            std::optional<float> end)
{
    preparePen(color);
    QPainter& p = painter();
    const QPointF centre(toDeviceX(x), toDeviceY(y));
    // The x scale alone sets the radius, so the circle stays round even when x and y units differ.
    // The absolute value covers a negative radius or a leftward scale.
    const double r = std::abs(radius / unitsPerPixelX());
    const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    // One given angle is enough for an arc: a missing start counts as 0, a missing end as a full
    // turn. Arcs are not filled.
    if (start || end) {
        constexpr double degreesPerRadian = 180.0 / std::numbers::pi;
        const double from = start.value_or(0.0f);
        double span = end.value_or(float(2 * std::numbers::pi)) - from;
        // An arc may pass through angle 0: from 4.71 to 1.57 the span is -3.14, and one added turn
        // makes it 3.14.
        if (span < 0)
            span += 2 * std::numbers::pi;
        // Qt takes arc angles in sixteenths of a degree, so a quarter turn is 1440.
        p.drawArc(box, int(std::lround(from * degreesPerRadian * 16)), int(std::lround(span * degreesPerRadian * 16)));
    } else {
        p.setBrush(fillStyle_ == 0 ? QBrush(drawnColour(fillColor_)) : QBrush(Qt::NoBrush));
        p.drawEllipse(box);
        p.setBrush(Qt::NoBrush);
    }
    currentX_ = x;
    currentY_ = y;
    painted();
}

void DrawingSurface::PSet(float x, float y, std::optional<int32_t> color)
{
    preparePen(color);
    // The pen gives the dot its size. Draw style 5 has no pen, so nothing appears, yet the current
    // position still moves.
    painter().drawPoint(QPointF(toDeviceX(x), toDeviceY(y)));
    currentX_ = x;
    currentY_ = y;
    painted();
}

void DrawingSurface::Print(const QString& text)
{
    MeasuredFont& measured = measuredFont();
    const QString shown = shownText(text, font_.name);
    const qreal advance = measured.advance(shown);
    QPainter& p = painter();
    const QPointF topLeft(toDeviceX(currentX_), toDeviceY(currentY_));
    // The background has to be filled before the text, or it would cover it. It is as wide as the
    // advance and one line high.
    if (!fontTransparent_)
        p.fillRect(QRectF(topLeft, QSizeF(advance, measured.metrics.height())), drawnColour(backColor_));
    p.setFont(measured.qt);
    p.setPen(drawnColour(foreColor_));
    // drawText expects the baseline, so the ascent is added to reach it from the top-left corner.
    p.drawText(topLeft + QPointF(0, measured.metrics.ascent()), shown);
    // An advance of 40 pixels at 15 twips per pixel moves the position by 600. The vertical
    // position does not change.
    currentX_ = float(currentX_ + advance * unitsPerPixelX());
    painted();
}

void DrawingSurface::Cls()
{
    const QSize size = pixelSize();
    painter().fillRect(QRect(QPoint(0, 0), size), drawnColour(backColor_));
    // The scale's own origin, not 0, is the top-left corner under a user scale.
    currentX_ = ScaleLeft();
    currentY_ = ScaleTop();
    painted();
}

// The result is negative where the user scale runs leftwards, in step with how Print moves the
// current position.
float DrawingSurface::TextWidth(const QString& text)
{
    return float(measuredFont().advance(shownText(text, font_.name)) * unitsPerPixelX());
}

// The text plays no part: the height is one line of the current font, even for an empty text.
float DrawingSurface::TextHeight(const QString&) { return float(measuredFont().metrics.height() * unitsPerPixelY()); }

DrawingSurface::RotatedFont& DrawingSurface::rotatedFont(const SurfaceFont& font, int cellHeight)
{
    static std::unordered_map<RotatedKey, RotatedFont, RotatedKeyHash> fonts;
    QPaintDevice& device = metricsDevice();
    // try_emplace adds an empty entry for a new key, and `added` tells that it still has to be
    // filled in below.
    const auto [made, added] = fonts.try_emplace({measuringKey(font, device), cellHeight});
    RotatedFont& rotated = made->second;
    if (added) {
        // The cell height asked for is ascent plus descent, as a Windows font height is.
        QFont f = qtFont(font);
        f.setPixelSize(100);
        const double cellAtHundred = QFontMetricsF(f, &device).height();
        // A trial at 100 pixels gives the ratio of cell to pixel size: if that cell is 115 high, a
        // requested 23 gives 20 pixels. The minimum of 1 is there because Qt needs a positive
        // pixel size.
        rotated.pixelSize = std::max(1, int(std::lround(std::abs(cellHeight) * 100.0 / cellAtHundred)));
        f.setPixelSize(rotated.pixelSize);
        // Measured at the final size, since the rounding above makes a scaled trial value inexact.
        rotated.ascent = QFontMetricsF(f, &device).ascent();
    }
    return rotated;
}

double DrawingSurface::rotatedTextAdvance(const QString& text, const SurfaceFont& font, int cellHeight)
{
    RotatedFont& rotated = rotatedFont(font, cellHeight);
    const QString shown = shownText(text, font.name);
    if (const auto known = rotated.advances.constFind(shown); known != rotated.advances.constEnd())
        return *known;
    if (rotated.advances.size() == kMeasuredTextsKept)
        rotated.advances.clear();
    // The QFont is built just for a text not yet measured. The angle does not matter, as the
    // advance runs along the baseline.
    const qreal advance = QFontMetricsF(rotated.at(font), &metricsDevice()).horizontalAdvance(shown);
    return rotated.advances.insert(shown, advance).value();
}

void DrawingSurface::drawRotatedText(QPoint device, const QString& text, const SurfaceFont& font, int cellHeight,
                                     int escapement)
{
    const RotatedFont& rotated = rotatedFont(font, cellHeight);

    QPainter& p = painter();
    p.save();
    // Moving the origin before turning makes the text pivot on its own corner; the other order
    // would swing the position around the surface's origin.
    p.translate(device);
    // Escapement counts tenths of a degree counter-clockwise and QPainter turns clockwise, hence
    // the sign: 900 becomes -90 and the text runs upwards.
    p.rotate(-escapement / 10.0);
    p.setFont(rotated.at(font));
    p.setPen(drawnColour(foreColor_));
    p.drawText(QPointF(0, rotated.ascent), shownText(text, font.name));
    // The other drawing methods expect an identity transform, so the rotation must not stay on the
    // painter. The current position is left alone.
    p.restore();
    painted();
}

} // namespace platform

/*
 * Draws through the base class into an in-memory image and notes each drawing call in a list that
 * tests can query. Each overridden drawing method builds its entry from the current drawing state,
 * lets the base class paint, then appends the entry. Painting and reading share one image: the
 * painter opens when drawing first asks for it and is ended before the image is handed out. Sizes
 * are held in twips and turned into pixels once, in the constructor.
 */
#include "support/RecordingSurface.h"

#include "platform/Twips.h"

#include <algorithm>
#include <cmath>

RecordingSurface::RecordingSurface(double widthMm, double heightMm, int dpi)
    : dpi_(dpi), widthTwips_(widthMm * kTwipsPerMillimetre), heightTwips_(heightMm * kTwipsPerMillimetre)
{
    // Rounds to whole pixels and keeps at least one each way, so a tiny size still gives an image
    // that can be painted on. The default 297 by 210 mm at 96 dpi comes to 1123 by 794 pixels.
    const QSize pixels(std::max(1, int(std::lround(widthTwips_ * dpi / platform::kTwipsPerInch))),
                       std::max(1, int(std::lround(heightTwips_ * dpi / platform::kTwipsPerInch))));
    image_ = blankPicture(pixels, dpi, dpi);
}

RecordingSurface::~RecordingSurface() { endPainting(painter_); }

QPainter& RecordingSurface::painter()
{
    if (!painter_)
        beginPainting(painter_, image_);
    return *painter_;
}

// Returns a reference to the live image, so later drawing shows in it; a test that compares before
// and after must keep a copy.
const QImage& RecordingSurface::image()
{
    endPainting(painter_);
    return image_;
}

RecordingSurface::Operation RecordingSurface::started(Operation::Kind kind, int32_t color) const
{
    Operation op;
    op.kind = kind;
    op.color = color;
    op.drawWidth = DrawWidth();
    op.drawStyle = DrawStyle();
    op.fillStyle = FillStyle();
    op.fillColor = FillColor();
    op.font = Font();
    return op;
}

std::vector<RecordingSurface::Operation> RecordingSurface::operationsOf(Operation::Kind kind) const
{
    std::vector<Operation> found;
    std::copy_if(operations_.begin(), operations_.end(), std::back_inserter(found),
                 [kind](const Operation& op) { return op.kind == kind; });
    return found;
}

void RecordingSurface::Line(float x1, float y1, float x2, float y2, std::optional<int32_t> color, LineShape shape)
{
    const auto kind = shape == LineShape::Segment ? Operation::Kind::Segment
        : shape == LineShape::Box                 ? Operation::Kind::Box
                                                  : Operation::Kind::FilledBox;
    // The colour is settled here, so an omitted one is recorded as the foreground colour, while
    // the base class still receives the optional as given.
    Operation op = started(kind, color.value_or(ForeColor()));
    op.from = QPointF(x1, y1);
    op.to = QPointF(x2, y2);
    DrawingSurface::Line(x1, y1, x2, y2, color, shape);
    operations_.push_back(op);
}

void RecordingSurface::Circle(float x, float y, float radius, std::optional<int32_t> color, std::optional<float> start,
                              std::optional<float> end)
{
    // One angle is enough to make an arc, and the missing one is recorded as 0: a start of 1.5
    // without an end gives an Arc with to at (1.5, 0).
    Operation op = started(start || end ? Operation::Kind::Arc : Operation::Kind::Circle, color.value_or(ForeColor()));
    op.from = QPointF(x, y);
    op.radius = radius;
    op.to = QPointF(start.value_or(0), end.value_or(0));
    DrawingSurface::Circle(x, y, radius, color, start, end);
    operations_.push_back(op);
}

void RecordingSurface::PSet(float x, float y, std::optional<int32_t> color)
{
    Operation op = started(Operation::Kind::Dot, color.value_or(ForeColor()));
    op.from = QPointF(x, y);
    DrawingSurface::PSet(x, y, color);
    operations_.push_back(op);
}

void RecordingSurface::Print(const QString& text)
{
    Operation op = started(Operation::Kind::Text, ForeColor());
    // Must be read before the base class prints, because printing moves the current position; to
    // then holds where it ended up.
    op.from = QPointF(CurrentX(), CurrentY());
    op.text = text;
    DrawingSurface::Print(text);
    op.to = QPointF(CurrentX(), CurrentY());
    operations_.push_back(op);
}

void RecordingSurface::Cls()
{
    DrawingSurface::Cls();
    operations_.push_back(started(Operation::Kind::Clear, BackColor()));
}

void RecordingSurface::drawRotatedText(QPoint device, const QString& text, const platform::SurfaceFont& font,
                                       int cellHeight, int escapement)
{
    Operation op = started(Operation::Kind::RotatedText, ForeColor());
    // The position arrives in device pixels and is turned back into scale units, to be comparable
    // with the other entries.
    op.from = QPointF(fromDeviceX(device.x()), fromDeviceY(device.y()));
    op.text = text;
    op.font = font;
    op.cellHeight = cellHeight;
    op.escapement = escapement;
    DrawingSurface::drawRotatedText(device, text, font, cellHeight, escapement);
    operations_.push_back(op);
}

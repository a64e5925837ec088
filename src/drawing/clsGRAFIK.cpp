/*
 * Fits a figure to its drawing surface and draws lines and text on it. setEOBJEKT takes the
 * surface and measures it; SKALEN then reads the figure's stored settings, fits both ranges,
 * settles the scales, sets the scroll offsets and lets FigureAxes draw. The results live in
 * scale_, from which KOORDTRANS, LINIE and TEXT all work, so world points need a successful SKALEN
 * first. Errors end in a message box, through an ErrorTrap or through reportScaleFault, which
 * stays silent once its flag is set.
 */
#include "drawing/clsGRAFIK.h"

#include "drawing/DrawingSettings.h"
#include "drawing/FigureAxes.h"
#include "drawing/FigureSettings.h"
#include "drawing/HeldScaleReset.h"
#include "drawing/MarkupRenderer.h"
#include "drawing/PageAngles.h"
#include "drawing/ScrollBar.h"
#include "drawing/clsROTATOR.h"
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/DrawingSurface.h"
#include "platform/ErrorTrap.h"
#include "platform/ExistingObject.h"
#include "platform/Project.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"

#include <cmath>

namespace drawing {

namespace {

using platform::Buttons;
using platform::Icon;

// An infinite or undefined scale passes a plain test against 0, so both conditions are needed.
bool usable(float scale) { return scale != 0 && std::isfinite(scale); }

// The run-time error of a transformation through an unusable scale: a division by zero for a
// missing scale, an overflow where the result leaves the single range.
int scaleFault(float scale) { return scale == 0 ? platform::err::DivisionByZero : platform::err::Overflow; }

// The candidates of a single range over a length: one tick interval, no grid lines, no labels.
AxisCandidates oneRange(float length)
{
    return {std::vector<double>{0, length}, std::vector<double>{length}, std::vector<double>{1}, std::vector<double>{0},
            std::vector<double>{0}};
}

} // namespace

clsGRAFIK::clsGRAFIK()
{
    platform::Recordset active(QStringLiteral("SELECT [ID] FROM [E1] WHERE [AKT]=true"), platform::project().cnnX());
    // The first record decides; further active ones are ignored, and without any eid_ keeps its
    // initial value.
    if (!active.eof())
        eid_ = platform::toInt32(active.Fields(QStringLiteral("ID")).value());
    active.Close();
}

clsGRAFIK::~clsGRAFIK() = default;

platform::DrawingSurface& clsGRAFIK::surface() const { return platform::existing(surface_); }

void clsGRAFIK::setELX(float width)
{
    scale_.ELX = width;
    // Replaces all candidate lists of this axis, so setELXGIT has to come after the width. Since
    // measureSurface sets the width too, the surface comes before both.
    xLists_ = oneRange(width);
}

void clsGRAFIK::setELY(float height)
{
    scale_.ELY = height;
    yLists_ = oneRange(height);
}

void clsGRAFIK::setELXGIT(const CandidateList& list)
{
    // Grid lines and labels each get their own copy of the one list; the other candidates of the
    // axis stay.
    xLists_.grids = list;
    xLists_.labels = list;
}

void clsGRAFIK::setELYGIT(const CandidateList& list)
{
    yLists_.grids = list;
    yLists_.labels = list;
}

// equalScales acts on 1 (YMAX follows the x range) and 2 (XMAX follows the y range); any other
// mode leaves both ranges as fitted.
void clsGRAFIK::setEXYIT(float mode) { exyit_ = platform::toInt16(platform::Value::fromSingle(mode)); }

void clsGRAFIK::setEOBJEKT(platform::DrawingSurface* surface)
{
    surface_ = surface;
    // A null surface only detaches the figure: sizes, candidate lists and fonts keep their former
    // values.
    if (!surface_)
        return;
    measureSurface();
    SCHRIFTEINSTELLUNGEN(QString(), 0, false, false, false, 0);
}

// Needs a surface that is not null, as setEOBJEKT ensures. Width and Height come in twips and are
// divided into millimetres.
void clsGRAFIK::measureSurface()
{
    platform::DrawingSurface& s = *surface_;
    pixelsPerMmX_ = float(s.pixelsPerUnitX());
    pixelsPerMmY_ = float(s.pixelsPerUnitY());
    setELX(float(s.Width() / platform::DrawingSurface::kTwipsPerMillimetre));
    setELY(float(s.Height() / platform::DrawingSurface::kTwipsPerMillimetre));
}

void clsGRAFIK::SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, int16_t SCHRIFTGROESSE, bool FETT, bool UNTERSTRICHEN,
                                     bool KURSIV, int32_t FARBE)
{
    platform::ErrorTrap trap(platform::vbFehlerPrefixNoBlank, QStringLiteral("Schrifteinstellungen"));
    applyFontSettings(trap, surface_, fonts_, SCHRIFTART, SCHRIFTGROESSE, FETT, UNTERSTRICHEN, KURSIV, FARBE);
}

void clsGRAFIK::LINIENEINSTELLUNGEN(int16_t LINIENART, float LINIENBREITE, int32_t FARBE)
{
    platform::ErrorTrap trap(platform::vbFehlerPrefixNoColon, QStringLiteral("Linieneinstellungen"));
    applyLineSettings(trap, surface_, LINIENART, LINIENBREITE, pixelsPerMmX_, FARBE);
}

bool clsGRAFIK::reportScaleFault(const QString& prefix, const QString& title, int number)
{
    // The coordinate methods run point by point, so without the flag one bad scale would bring up
    // a box for each point. True means carry on, which later calls get without a question. The
    // flag is set before the box opens, so a call arriving meanwhile is silent as well.
    if (scaleFaultReported_)
        return true;
    scaleFaultReported_ = true;
    const QString text = platform::ErrorTrap::boxText(prefix, number, platform::errorText(number));
    return platform::msgBox(text, Buttons::OKCancel, Icon::Exclamation, title) == platform::Answer::OK;
}

void clsGRAFIK::KOORDTRANS(const float& X, const float& Y, float& XP, float& YP)
{
    // Both results are worked out before either is written, so a caller may pass the same
    // variables for input and output. A coordinate that fails leaves its output as it was, and
    // Cancel at the x fault leaves YP untouched too.
    const std::optional<float> xp = scale_.pageX(X);
    const std::optional<float> yp = scale_.pageY(Y);
    const QString prefix = platform::vbFehlerPrefix, title = QStringLiteral("Koordinatentransformation");
    if (xp)
        XP = *xp;
    else if (!reportScaleFault(prefix, title, scaleFault(scale_.MX)))
        return;
    if (yp)
        YP = *yp;
    else
        reportScaleFault(prefix, title, scaleFault(scale_.MY));
}

void clsGRAFIK::KOORDTRANSINV(const float& XP, const float& YP, float& X, float& Y, int16_t SKTX, int16_t SKTY)
{
    // Whether an axis is logarithmic comes from the caller here, not from the figure's own esktx_
    // and eskty_.
    const std::optional<float> x = scale_.worldX(XP, SKTX == 1);
    const std::optional<float> y = scale_.worldY(YP, SKTY == 1);
    const QString prefix = platform::vbFehlerPrefix, title = QStringLiteral("Inverse Koordinatentransformation");
    // The inverse only multiplies: what fails is a power beyond the single range.
    if (x)
        X = *x;
    else if (!reportScaleFault(prefix, title, platform::err::Overflow))
        return;
    if (y)
        Y = *y;
    else
        reportScaleFault(prefix, title, platform::err::Overflow);
}

void clsGRAFIK::LINIE(float X1, float Y1, float X2, float Y2, std::optional<int32_t> FB, int16_t BOSK)
{
    platform::ErrorTrap trap(platform::vbFehlerNumberLinePrefix, QStringLiteral("LINIE"));
    // The points are taken as page coordinates and are not transformed here; world points must go
    // through KOORDTRANS first. BOSK 1 allows the whole drawing area, any other value the plot
    // area.
    const ClipRect rect = BOSK == 1 ? scale_.drawingArea() : scale_.plotArea();
    trap.run([&] {
        using Shape = platform::DrawingSurface::LineShape;
        // A colour makes the two points the corners of a filled box, which needs its own clipping.
        // Box (0, 0) to (10, 10) cut at x 5 must end at (5, 10), while its diagonal cut as a
        // segment would end at (5, 5).
        if (FB) {
            if (const auto box = LineClipper::clipBox(X1, Y1, X2, Y2, rect))
                surface().Line(float(box->first.x()), float(box->first.y()), float(box->second.x()),
                               float(box->second.y()), *FB, Shape::FilledBox);
        } else if (const auto part = LineClipper::clipSegment(X1, Y1, X2, Y2, rect)) {
            surface().Line(float(part->first.x()), float(part->first.y()), float(part->second.x()),
                           float(part->second.y()));
        }
    });
}

float clsGRAFIK::TEXTGEDREHT(const QString& segment, int16_t angle, float x, float y, int size, const QString& name)
{
    platform::DrawingSurface& s = surface();
    // Position and font must be on the surface before Label runs, because the rotator is handed
    // only the surface and the angle. They stay set afterwards.
    s.setCurrentX(x);
    s.setCurrentY(y);
    s.setFontName(name);
    s.setFontSize(float(size));
    s.setFontTransparent(true);
    clsROTATOR rotator;
    rotator.setDevice(s);
    rotator.setAngle(angle);
    return rotator.Label(segment);
}

void clsGRAFIK::TEXT(float X, float Y, QString& TEXT, int16_t KO, int16_t AL, int16_t ARX, int16_t ARY)
{
    if (TEXT.isEmpty())
        return;
    platform::ErrorTrap trap(platform::vbFehlerPrefix, QStringLiteral("Text"));
    float x = X, y = Y;
    ClipRect bounds = scale_.drawingArea();
    if (KO == 1) {
        // On a logarithmic axis SKALEN has replaced the range by its logarithms, so the point
        // needs the same step before it is scaled.
        const std::optional<float> px = scale_.pageX(esktx_ == 1 ? LOG10(x) : x);
        const std::optional<float> py = scale_.pageY(eskty_ == 1 ? LOG10(y) : y);
        if (!px || !py) {
            // An unscaled figure places no text at world points.
            reportScaleFault(platform::vbFehlerPrefix, QStringLiteral("Koordinatentransformation"),
                             scaleFault(px ? scale_.MY : scale_.MX));
            return;
        }
        x = *px;
        y = *py;
        bounds = scale_.plotArea();
    } else if (KO == 2) {
        // Adding the scroll offsets makes the text move with the figure. Such text may lie
        // anywhere in the drawing area, while text at world points is held to the plot area.
        x = X + scale_.XOFF + scale_.EXDL;
        y = Y + scale_.YOFF + scale_.EYDO;
    }
    // The comparisons below are strict, so without this margin of 1 a text that starts exactly on
    // the edge would be dropped.
    bounds = {bounds.left - 1, bounds.right + 1, bounds.top - 1, bounds.bottom + 1};

    // Taken from the text as given, before the next line rewrites it. That rewrite goes into the
    // caller's string and stays there even when the text is then not drawn.
    const QString measuring = MarkupParser::measuringText(TEXT);
    TEXT = MarkupParser::withPowerOfTen(TEXT);
    MarkupRenderer renderer(surface(), fonts_, MarkupOptions::figure(),
                            [this](const QString& segment, int16_t angle, float px, float py, int size,
                                   const QString& name) { return TEXTGEDREHT(segment, angle, px, py, size, name); });
    QSizeF extent;
    if (!trap.run([&] { extent = renderer.measure(measuring); }))
        return;

    const float radians = AL * kOneDegree;
    const double w = extent.width() * std::cos(radians), h = extent.height() * std::cos(radians);
    // Text runs right from the anchor with ARX 0, to both sides with 1 and left with 2; ARY does
    // the same downwards, both ways and upwards. With bounds 0 to 100, a width of 20 and ARX 1, x
    // must lie between 10 and 90. Text that does not fit is left out as a whole, not cut.
    const bool fitsAcross = ARX == 0 ? (bounds.left < x && x < bounds.right - w)
        : ARX == 1                   ? (bounds.left + w / 2 < x && x < bounds.right - w / 2)
                                     : (bounds.left + w < x && x < bounds.right);
    const bool fitsDown = ARY == 0 ? (bounds.top < y && y < bounds.bottom - h)
        : ARY == 1                 ? (bounds.top + h / 2 < y && y < bounds.bottom - h / 2)
                                   : (bounds.top + h < y && y < bounds.bottom);
    if (!fitsAcross || !fitsDown)
        return;

    const MarkupText markup = MarkupParser::parse(TEXT);
    trap.run([&] { renderer.draw(markup, MarkupRenderer::anchor(x, y, extent, ARX, ARY, radians), AL); });
}

bool clsGRAFIK::readRanges(FigureSettings& settings)
{
    // The chain stops at the first failed read. Earlier values are then already in scale_ and
    // later ones are still the old ones, which is why SKALEN gives up on false.
    return settings.readInteger(QStringLiteral("OX"), scale_.OX)
        && settings.readInteger(QStringLiteral("OY"), scale_.OY) && settings.readSingle(QStringLiteral("RL"), scale_.RL)
        && settings.readSingle(QStringLiteral("RR"), scale_.RR) && settings.readSingle(QStringLiteral("RO"), scale_.RO)
        && settings.readSingle(QStringLiteral("RU"), scale_.RU)
        && settings.readSingle(QStringLiteral("XMIN"), scale_.XMIN)
        && settings.readSingle(QStringLiteral("XMAX"), scale_.XMAX)
        && settings.readSingle(QStringLiteral("YMIN"), scale_.YMIN)
        && settings.readSingle(QStringLiteral("YMAX"), scale_.YMAX);
}

bool clsGRAFIK::readScales(FigureSettings& settings)
{
    if (!settings.readSingle(QStringLiteral("MYMX"), scale_.MYMX))
        return false;
    // A held reset overrides the stored scales: the zeros make SKALEN work them out afresh.
    if (HeldScaleReset::held(eid_, eidObjekt_)) {
        scale_.MX = scale_.MY = 0;
        return true;
    }
    return settings.readSingle(QStringLiteral("MX"), scale_.MX) && settings.readSingle(QStringLiteral("MY"), scale_.MY);
}

void clsGRAFIK::equalScales()
{
    const std::vector<float> noData;
    const double plotWidth = double(scale_.ELX) - scale_.RL - scale_.RR;
    const double plotHeight = double(scale_.ELY) - scale_.RO - scale_.RU;
    if (exyit_ == 1) {
        if (plotWidth == 0)
            throw platform::RuntimeError(platform::err::DivisionByZero);
        // Gives y the same world length per millimetre as x. An x range of 0 to 100 on a plot 200
        // wide and 100 high, with YMIN 0, puts YMAX at 50. The test before it is needed because a
        // floating-point division by 0 gives infinity instead of an error.
        scale_.YMAX = float((double(scale_.XMAX) - scale_.XMIN) * plotHeight / plotWidth + scale_.YMIN);
        // The ticks of the first fit belong to the old upper end, so the axis is fitted again,
        // with no data and both range flags off.
        yTicks_ = AxisRange::fit({0, false, false, eskty_, &noData}, scale_.YMIN, scale_.YMAX, yLists_);
    } else if (exyit_ == 2) {
        if (plotHeight == 0)
            throw platform::RuntimeError(platform::err::DivisionByZero);
        scale_.XMAX = float((double(scale_.YMAX) - scale_.YMIN) * plotWidth / plotHeight + scale_.XMIN);
        xTicks_ = AxisRange::fit({0, false, false, esktx_, &noData}, scale_.XMIN, scale_.XMAX, xLists_);
    }
}

void clsGRAFIK::storeDerivedRanges(FigureSettings& settings)
{
    // Only ends whose flag is set are written back; the others keep their stored setting.
    if (eboxmin_)
        settings.writeSingle(QStringLiteral("XMIN"), scale_.XMIN);
    if (eboxmax_)
        settings.writeSingle(QStringLiteral("XMAX"), scale_.XMAX);
    if (eboymin_)
        settings.writeSingle(QStringLiteral("YMIN"), scale_.YMIN);
    if (eboymax_)
        settings.writeSingle(QStringLiteral("YMAX"), scale_.YMAX);
}

void clsGRAFIK::placeScrollBar(ScrollBar& bar, bool horizontal)
{
    // One per cent of slack keeps a figure that is too large by a hair from getting a bar: a width
    // of 200 with margins of 20 counts as 182 available, not 180.
    const double available =
        horizontal ? scale_.ELX * 1.01 - scale_.RL - scale_.RR : scale_.ELY * 1.01 - scale_.RO - scale_.RU;
    // Dividing by the scale turns the world range into page length. SKALEN calls this only with
    // usable scales, so the divisor is not 0.
    const double needed =
        horizontal ? (double(scale_.XMAX) - scale_.XMIN) / scale_.MX : (double(scale_.YMAX) - scale_.YMIN) / scale_.MY;
    const double margins = horizontal ? double(scale_.RL) + scale_.RR : double(scale_.RO) + scale_.RU;
    float& offset = horizontal ? scale_.XOFF : scale_.YOFF;
    // The figure's bar always runs from 0 to 10000, whatever range it was given before.
    const auto scrolled = [&bar] { return scrolledFraction(bar.value(), 0, 10000); };
    platform::DrawingSurface& s = surface();
    // On paper the bar is only read, never moved or hidden, so the print keeps the position chosen
    // on screen. The length is the printer's own, without the slack.
    if (s.isPrinter()) {
        const double paper = horizontal ? scale_.ELX : scale_.ELY;
        offset = float(scrolled() * (paper - needed - margins));
        return;
    }
    if (available > needed) {
        bar.setValue(0);
        bar.setVisible(false);
    } else {
        bar.place(s, figureScrollBar(horizontal, s.ScaleWidth(), s.ScaleHeight(), available, needed));
    }
    // The offset is negative for a figure that is too large: with 182 available, 400 needed,
    // margins of 20 and the bar halfway, 0.5 * (182 - 400 - 20) gives -119.
    offset = bar.value() == 0 ? 0.0f : float(scrolled() * (available - needed - margins));
}

bool clsGRAFIK::scrollBarShown() const { return (xBar_ && xBar_->shown()) || (yBar_ && yBar_->shown()); }

void clsGRAFIK::SKALEN(int16_t NR, const std::vector<float>* X, const std::vector<float>* Y)
{
    platform::ErrorTrap trap(platform::vbFehlerPrefixNoBlank, QStringLiteral("Skalen"));
    // Missing data stands for the single value 0, so the fits below have a list to point to.
    const std::vector<float> xData = X ? *X : std::vector<float>{0};
    const std::vector<float> yData = Y ? *Y : std::vector<float>{0};
    // Cleared first, so that each early return below leaves the figure marked as unscaled.
    scaled_ = false;

    std::optional<FigureSettings> settings;
    bool read = false;
    // A read that fails ends the scale driver: its values would be incomplete.
    trap.run([&] {
        settings.emplace(eid_, eidObjekt_);
        read = readRanges(*settings);
    });
    if (!read)
        return;
    // The order counts. equalScales derives one range from the other, so both must be fitted
    // before it, and storing has to wait for its result.
    const bool goOn = trap.run({
        [&] {
            if (xLists_.minima)
                xTicks_ = AxisRange::fit({NR, eboxmin_, eboxmax_, esktx_, &xData}, scale_.XMIN, scale_.XMAX, xLists_);
        },
        [&] {
            if (yLists_.minima)
                yTicks_ = AxisRange::fit({NR, eboymin_, eboymax_, eskty_, &yData}, scale_.YMIN, scale_.YMAX, yLists_);
        },
        [&] { equalScales(); },
        [&] { storeDerivedRanges(*settings); },
    });
    // With NR 1 or 2 the call ends once the ranges are fitted and stored; scales, bars and axes
    // are left alone.
    if (!goOn || NR == 1 || NR == 2)
        return;

    // From here a logarithmic range holds exponents: 10 to 1000 becomes 1 to 3. This must follow
    // the storing above, or the settings would receive logarithms.
    if (esktx_ == 1) {
        scale_.XMIN = LOG10(scale_.XMIN);
        scale_.XMAX = LOG10(scale_.XMAX);
    }
    if (eskty_ == 1) {
        scale_.YMIN = LOG10(scale_.YMIN);
        scale_.YMAX = LOG10(scale_.YMAX);
    }
    // Still true from the first read. Without clearing it, an error inside readScales would pass
    // for success.
    read = false;
    trap.run([&] { read = readScales(*settings); });
    if (!read)
        return;
    if (scale_.MX == 0 || scale_.MY == 0) {
        try {
            MASSSTAB();
        } catch (const platform::RuntimeError&) {
            // A plot area without width or height leaves the scale missing; reported below.
        }
        // Only a complete, usable pair is stored, and HeldScaleReset is told after both writes. A
        // failed calculation therefore leaves the settings and the held reset as they were.
        if (usable(scale_.MX) && usable(scale_.MY)) {
            settings->writeSingle(QStringLiteral("MX"), scale_.MX);
            settings->writeSingle(QStringLiteral("MY"), scale_.MY);
            HeldScaleReset::stored(eid_, eidObjekt_);
        }
    }
    // The settings are released before any box is shown or anything is drawn.
    settings.reset();
    if (!usable(scale_.MX) || !usable(scale_.MY)) {
        reportScaleFault(platform::vbFehlerPrefixNoBlank, QStringLiteral("Skalen"),
                         scaleFault(usable(scale_.MX) ? scale_.MY : scale_.MX));
        return;
    }
    scaled_ = true;

    // The bars come before the axes because placing them sets the offsets XOFF and YOFF, also on
    // the printer.
    if (!trap.run({
            [&] {
                if (xBar_)
                    placeScrollBar(*xBar_, true);
            },
            [&] {
                if (yBar_)
                    placeScrollBar(*yBar_, false);
            },
        }))
        return;
    // With a bar on show this call draws no axes, though scaled_ is already true and world points
    // can be used.
    if (scrollBarShown())
        return;
    trap.run([&] { FigureAxes(*this).draw(); });
}

} // namespace drawing

// The figure engine's engineering symbols.
#include "drawing/clsGRAFIK.h"

#include "drawing/EngineeringSymbols.h"
#include "drawing/FigureSettings.h"
#include "platform/ErrorTrap.h"

namespace drawing {

namespace {

// Red is in the lowest byte and green in the next, so 128 * 256 = 32768 is a half-strength green,
// and 128 a darker red than 255.
constexpr int32_t kGreen = 128 * 256, kLightRed = 255, kRed = 128;

} // namespace

// Takes strokes in page millimetres. An arrow here is only its head, set at the segment's second
// point; a shaft has to be among the lines.
void clsGRAFIK::drawStrokes(const SymbolStrokes& strokes)
{
    for (const Segment& line : strokes.lines)
        LINIE(float(line.first.x()), float(line.first.y()), float(line.second.x()), float(line.second.y()));
    for (const Segment& arrow : strokes.arrows)
        PFEIL(float(arrow.first.x()), float(arrow.first.y()), float(arrow.second.x()), float(arrow.second.y()));
}

// The strokes are worked out completely before the first is drawn, so a failure there draws
// nothing. They then go through POLYGON as series of two points, which converts them to the page
// and applies the current EPTYP and axis kinds.
void clsGRAFIK::GELAENDESCHRAFFUR(float X1, float Y1, float H1, int16_t ANS, float BE, int16_t KO)
{
    platform::ErrorTrap trap(platform::vbFehlerPrefix, QStringLiteral("Geländeschraffur"));
    std::vector<Segment> strokes;
    if (!trap.run([&] {
            strokes = groundHatching(QPointF(X1, Y1), H1, ANS, BE, KO == 2, scale_.MX, scale_.MY, scale_.OY == 1);
        }))
        return;
    QString noLabel;
    for (const Segment& stroke : strokes)
        POLYGON({float(stroke.first.x()), float(stroke.second.x())},
                {float(stroke.first.y()), float(stroke.second.y())}, 0, 0, 0, noLabel, 0, 0, 0);
}

void clsGRAFIK::KOTENDREIECK(float X, float Y, float& DH, float RIWI, int16_t GW, int16_t VOLL)
{
    platform::ErrorTrap trap(platform::vbFehlerPrefix, QStringLiteral("Kotendreieck"));
    QPointF tip;
    trap.run({
        [&] { tip = pagePoint(X, Y); },
        [&] { DH = DH / scale_.MY; },
        [&] {
            for (const Segment& line : levelTriangle(tip, DH, RIWI, GW == 1, VOLL))
                LINIE(float(line.first.x()), float(line.first.y()), float(line.second.x()), float(line.second.y()));
        },
    });
}

void clsGRAFIK::LASTFLAECHEN(const std::array<float, 2>& X, const std::array<float, 2>& Y,
                             const std::array<std::array<float, 2>, 4>& P, int16_t IT)
{
    platform::ErrorTrap trap(platform::vbFehlerPrefix, QStringLiteral("Lastflächen"));
    float scale = 0;
    // Loads that are all 0 have no scale to derive and nothing to draw.
    const float derived = loadScale(P);
    if (!trap.run([&] {
            FigureSettings settings(eidObjekt_);
            // A stored scale other than 0 wins, which keeps later loads of the figure comparable.
            // Only a 0 that was read is replaced: a largest total load of 30 gives 30 / 15 = 2
            // load units per millimetre.
            if (settings.readSingle(QStringLiteral("MSP"), scale) && scale == 0 && derived != 0) {
                scale = derived;
                settings.writeSingle(QStringLiteral("MSP"), scale);
            }
        })
        || scale == 0)
        return;
    // Dividing a copy leaves the caller's loads in their own units; at scale 2 a load of 10
    // becomes 5 mm.
    Loads millimetres = P;
    for (auto& component : millimetres)
        for (float& load : component)
            load /= scale;
    trap.run({
        [&] {
            // The member line and the first area share the light red; the second area follows in
            // the darker red, which stays set.
            LINIENEINSTELLUNGEN(0, 0, kLightRed);
            const QPointF b0 = pagePoint(X[0], Y[0]), b1 = pagePoint(X[1], Y[1]);
            LINIE(float(b0.x()), float(b0.y()), float(b1.x()), float(b1.y()));
            const LoadAreas areas = loadAreas(b0, b1, millimetres, IT);
            drawStrokes(areas.first);
            LINIENEINSTELLUNGEN(0, 0, kRed);
            drawStrokes(areas.second);
        },
    });
}

void clsGRAFIK::SCHNITTKRAFT(float X1, float Y1, float X2, float Y2, float SHHH, int16_t TYP, int16_t SY)
{
    platform::ErrorTrap trap(platform::vbFehlerPrefix, QStringLiteral("Schnittkraft"));
    trap.run({
        [&] { LINIENEINSTELLUNGEN(0, 0.2f, kGreen); },
        [&] { drawStrokes(sectionForce(pagePoint(X1, Y1), pagePoint(X2, Y2), SHHH, TYP, SY == 1)); },
    });
}

} // namespace drawing

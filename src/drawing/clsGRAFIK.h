#pragma once

#include "drawing/AxisRange.h"
#include "drawing/FigureScale.h"
#include "drawing/FontTable.h"

#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
class DrawingSurface;
}

namespace drawing {

class FigureSettings;
class ScrollBar;
struct SymbolStrokes;

// The figure engine: draws one figure in page millimetres on a picture box or the printer. A
// page configures it property by property, lets SKALEN read and complete the figure settings and
// draw the axes, then draws in world or page coordinates.
class clsGRAFIK {
public:
    using CandidateList = std::optional<std::vector<double>>;

    clsGRAFIK(); // takes the first active record of the working copy as EID
    ~clsGRAFIK();
    clsGRAFIK(const clsGRAFIK&) = delete;
    clsGRAFIK& operator=(const clsGRAFIK&) = delete;

    int32_t EID() const { return eid_; }
    void setEID(int32_t id) { eid_ = id; }
    int16_t EIDOBJEKT() const { return eidObjekt_; }
    void setEIDOBJEKT(int16_t figure) { eidObjekt_ = figure; }
    platform::DrawingSurface* EOBJEKT() const { return surface_; }
    void setEOBJEKT(platform::DrawingSurface* surface);
    ScrollBar* EXBALKEN() const { return xBar_; }
    void setEXBALKEN(ScrollBar* bar) { xBar_ = bar; }
    ScrollBar* EYBALKEN() const { return yBar_; }
    void setEYBALKEN(ScrollBar* bar) { yBar_ = bar; }

    float EXDL() const { return scale_.EXDL; }
    void setEXDL(float x) { scale_.EXDL = x; }
    float EYDO() const { return scale_.EYDO; }
    void setEYDO(float y) { scale_.EYDO = y; }
    float ELX() const { return scale_.ELX; }
    void setELX(float width); // also resets the x candidate lists to the one-range default
    float ELY() const { return scale_.ELY; }
    void setELY(float height); // likewise for y

    int16_t EAXEX() const { return eaxex_; }
    void setEAXEX(int16_t position) { eaxex_ = position; }
    int16_t EAXEY() const { return eaxey_; }
    void setEAXEY(int16_t position) { eaxey_ = position; }
    int16_t ESKTX() const { return esktx_; }
    void setESKTX(int16_t kind) { esktx_ = kind; }
    int16_t ESKTY() const { return eskty_; }
    void setESKTY(int16_t kind) { eskty_ = kind; }
    bool EBOXMIN() const { return eboxmin_; }
    void setEBOXMIN(bool fromData) { eboxmin_ = fromData; }
    bool EBOXMAX() const { return eboxmax_; }
    void setEBOXMAX(bool fromData) { eboxmax_ = fromData; }
    bool EBOYMIN() const { return eboymin_; }
    void setEBOYMIN(bool fromData) { eboymin_ = fromData; }
    bool EBOYMAX() const { return eboymax_; }
    void setEBOYMAX(bool fromData) { eboymax_ = fromData; }

    const CandidateList& ELXMIN() const { return xLists_.minima; }
    void setELXMIN(CandidateList list) { xLists_.minima = std::move(list); }
    const CandidateList& ELYMIN() const { return yLists_.minima; }
    void setELYMIN(CandidateList list) { yLists_.minima = std::move(list); }
    const CandidateList& ELXDIFF() const { return xLists_.widths; }
    void setELXDIFF(CandidateList list) { xLists_.widths = std::move(list); }
    const CandidateList& ELYDIFF() const { return yLists_.widths; }
    void setELYDIFF(CandidateList list) { yLists_.widths = std::move(list); }
    const CandidateList& ELXIT() const { return xLists_.ticks; }
    void setELXIT(CandidateList list) { xLists_.ticks = std::move(list); }
    const CandidateList& ELYIT() const { return yLists_.ticks; }
    void setELYIT(CandidateList list) { yLists_.ticks = std::move(list); }
    const CandidateList& ELXGIT() const { return xLists_.grids; }
    void setELXGIT(const CandidateList& list); // the label list follows the grid list
    const CandidateList& ELYGIT() const { return yLists_.grids; }
    void setELYGIT(const CandidateList& list);
    const CandidateList& ELXZL() const { return xLists_.labels; }
    void setELXZL(CandidateList list) { xLists_.labels = std::move(list); }
    const CandidateList& ELYZL() const { return yLists_.labels; }
    void setELYZL(CandidateList list) { yLists_.labels = std::move(list); }

    const QString& ETEXTX() const { return etextx_; }
    void setETEXTX(const QString& title) { etextx_ = title; }
    const QString& ETEXTY() const { return etexty_; }
    void setETEXTY(const QString& title) { etexty_ = title; }
    const QString& ESKZX() const { return eskzx_; }
    void setESKZX(const QString& pattern) { eskzx_ = pattern; }
    const QString& ESKZY() const { return eskzy_; }
    void setESKZY(const QString& pattern) { eskzy_ = pattern; }
    float EXYIT() const { return exyit_; }
    void setEXYIT(float mode); // whole numbers, halves to even
    int16_t EPTYP() const { return eptyp_; }
    void setEPTYP(int16_t form) { eptyp_ = form; }

    // Line style, width in millimetres (0 the thinnest) and colour of the following lines. The
    // caller's width stays in millimetres.
    void LINIENEINSTELLUNGEN(int16_t LINIENART, float LINIENBREITE, int32_t FARBE);
    // The output font (empty name Arial, size below 1 gives 8), its colour and the five derived fonts.
    void SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, int16_t SCHRIFTGROESSE, bool FETT, bool UNTERSTRICHEN,
                              bool KURSIV, int32_t FARBE);
    // Reads the figure settings, fits the axes to the data, stores what it derived, sets the
    // scales and draws the axes. NR: 1 and 2 collect extremes only; -1 and 1 start from the data.
    void SKALEN(int16_t NR, const std::vector<float>* X = nullptr, const std::vector<float>* Y = nullptr);
    // A mark-up text at a page (KO 0), world (1) or figure-relative (2) point, turned by AL degrees,
    // aligned by ARX and ARY. A number in E-notation is rewritten in the caller's variable.
    void TEXT(float X, float Y, QString& TEXT, int16_t KO, int16_t AL, int16_t ARX, int16_t ARY);
    // World to page and back; the outputs may be the inputs' own variables. Without a usable
    // scale an output stays as it was, and the figure shows its one box about it.
    void KOORDTRANS(const float& X, const float& Y, float& XP, float& YP);
    // SKTX / SKTY 1: the result is 10 raised to the value (the world value of a logarithmic axis).
    void KOORDTRANSINV(const float& XP, const float& YP, float& X, float& Y, int16_t SKTX, int16_t SKTY);
    // A line in page millimetres cut at the plot area (BOSK other than 1) or the drawing area
    // (BOSK 1); with FB a box filled in that colour.
    void LINIE(float X1, float Y1, float X2, float Y2, std::optional<int32_t> FB = std::nullopt, int16_t BOSK = 0);

    // A data series through world points in the form EPTYP: symbols of PSTYP on the points PSIT
    // chooses, index numbers on those PNR chooses, the label TEXT at LAGETEXT, arrow heads by
    // LAGEPFEIL; FARBEN -1 draws it all in the colour of PSTYP and gives the colour back after.
    // On a logarithmic axis the points are converted on a copy: the caller's lists stay. BOL (form
    // 0) draws the segment ending at point i only where BOL[i - 1] is 1. The reference point, when
    // given, replaces the base point of the forms that stand on one (it is never converted).
    void POLYGON(const std::vector<float>& X, const std::vector<float>& Y, int16_t PSIT, int16_t PSTYP, int16_t PNR,
                 QString& TEXT, int16_t LAGETEXT, int16_t LAGEPFEIL, int16_t FARBEN,
                 const std::vector<double>* BOL = nullptr, std::optional<QPointF> referencePoint = std::nullopt);
    // An arrow head at the tip of an arrow from the tail, in page millimetres, clipped at the plot
    // area; an arrow without length has none.
    void PFEIL(float XP1, float YP1, float XP2, float YP2);

    // A circle or an arc about a centre from world angle AL1 to AL2 (0 stands for a full turn; the
    // caller's AL2 then holds 2 pi), the centre and radius in page (KO 0), world (1) or
    // figure-relative (2) millimetres. Chords of 10 degrees clipped like lines (BOKREISP), or the
    // surface's arcs cut at the plot area. No arrow is drawn, whatever LAGEPFEIL says.
    void KREIS(float XM, float YM, float R, float AL1, float& AL2, int16_t LAGEPFEIL, bool BOKREISP, int16_t KO = 1);

    // Engineering symbols. Hatching under the ground from a world point: ANS times six strokes H1
    // long (world units, millimetres for KO 2), the ground inclined by BE degrees.
    void GELAENDESCHRAFFUR(float X1, float Y1, float H1, int16_t ANS, float BE, int16_t KO);
    // A level triangle on its tip at a world point, DH world units high (the caller's DH receives
    // the millimetres), its level line turned by RIWI degrees; GW 1 adds groundwater marks, VOLL
    // fills one half (1, 2) or both (3).
    void KOTENDREIECK(float X, float Y, float& DH, float RIWI, int16_t GW, int16_t VOLL);
    // Two stacked load areas along the member from (X[0], Y[0]) to (X[1], Y[1]), drawn as IT + 1
    // arrows each, at the load scale MSP of the figure settings; a scale of 0 is derived so that
    // the larger total load at the ends is 15 mm long, and stored. Leaves the lines red.
    void LASTFLAECHEN(const std::array<float, 2>& X, const std::array<float, 2>& Y,
                      const std::array<std::array<float, 2>, 4>& P, int16_t IT);
    // A section line between two world points; SY 1 adds a double arrow SHHH mm long across it
    // (TYP 1) or along it (TYP 2, 3). Leaves the lines green, 0.2 mm.
    void SCHNITTKRAFT(float X1, float Y1, float X2, float Y2, float SHHH, int16_t TYP, int16_t SY);

    // What SKALEN derived, for the figure's drawing operations.
    const FigureScale& scaleValues() const { return scale_; }
    const AxisTicks& xTicks() const { return xTicks_; }
    const AxisTicks& yTicks() const { return yTicks_; }
    const FontTable& fonts() const { return fonts_; }
    float pixelsPerMillimetreX() const { return pixelsPerMmX_; }
    float pixelsPerMillimetreY() const { return pixelsPerMmY_; }
    bool isScaled() const { return scaled_; }

private:
    static float LOG10(double x) { return AxisRange::LOG10(x); }
    void MASSSTAB() { scale_.computeScales(); }
    // Answers the segment's length along its baseline as printed.
    float TEXTGEDREHT(const QString& segment, int16_t angle, float x, float y, int size, const QString& name);

    platform::DrawingSurface& surface() const;
    // The box for a missing or unusable scale is shown once per figure; false when the user chose Cancel.
    bool reportScaleFault(const QString& prefix, const QString& title, int number);
    void measureSurface();
    bool readRanges(FigureSettings& settings);
    bool readScales(FigureSettings& settings);
    void equalScales();
    void storeDerivedRanges(FigureSettings& settings);
    void placeScrollBar(ScrollBar& bar, bool horizontal);
    QPointF pagePoint(float x, float y);
    void convertToPage(const std::vector<float>& X, const std::vector<float>& Y, std::vector<QPointF>& points);
    bool insidePlotArea(QPointF point) const;
    void drawStrokes(const SymbolStrokes& strokes);
    bool scrollBarShown() const;

    int32_t eid_ = 0;
    int16_t eidObjekt_ = 11;
    platform::DrawingSurface* surface_ = nullptr;
    ScrollBar* xBar_ = nullptr;
    ScrollBar* yBar_ = nullptr;
    int16_t eaxex_ = 1, eaxey_ = 1, esktx_ = 0, eskty_ = 0;
    bool eboxmin_ = false, eboxmax_ = false, eboymin_ = false, eboymax_ = false;
    AxisCandidates xLists_, yLists_;
    QString etextx_, etexty_;
    QString eskzx_ = QStringLiteral("####0"), eskzy_ = QStringLiteral("####0");
    int16_t exyit_ = 0;
    int16_t eptyp_ = 0;

    FigureScale scale_;
    AxisTicks xTicks_, yTicks_;
    FontTable fonts_;
    float pixelsPerMmX_ = 0, pixelsPerMmY_ = 0;
    bool scaled_ = false;
    bool scaleFaultReported_ = false;
    std::optional<int32_t> polylineColour_; // of the latest series drawn in its symbol's colour
};

} // namespace drawing

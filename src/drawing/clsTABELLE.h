#pragma once

#include "drawing/FontTable.h"
#include "drawing/TableLayout.h"
#include "platform/Value.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
class DrawingSurface;
}

namespace drawing {

class ScrollBar;

// A framed table in millimetres on a picture box or the printer: a header whose cells may join
// across column borders, a body that scrolls in a picture box when its rows do not fit, and a
// footer that can receive the body's column statistics. A page configures it property by
// property and draws the sections in the order header, body, footer; each section is placed
// below the one drawn before it. Drawing failures are run-time errors for the page's own box.
class clsTABELLE {
public:
    // A section's cells, indexed by column and then by row.
    using Cells = std::vector<std::vector<platform::Value>>;

    platform::DrawingSurface* EOBJEKT() const { return surface_; }
    void setEOBJEKT(platform::DrawingSurface* surface); // also sets Arial 8, black
    ScrollBar* EYBALKEN() const { return bar_; }
    void setEYBALKEN(ScrollBar* bar) { bar_ = bar; }

    float EXDL() const { return exdl_; }
    void setEXDL(float x) { exdl_ = x; }
    float EYDO() const { return eydo_; }
    void setEYDO(float y) { eydo_ = y; }
    float ERO() const { return ero_; }
    void setERO(float margin) { ero_ = margin; }
    float ERU() const { return eru_; }
    void setERU(float margin) { eru_ = margin; }
    float ERL() const { return erl_; }
    void setERL(float margin) { erl_ = margin; }
    float ERZ() const { return rows_.spacing; }
    void setERZ(float spacing) { rows_.spacing = spacing; }
    float EZA() const { return rows_.pitchFactor; }
    void setEZA(float factor) { rows_.pitchFactor = factor; }
    float EZH() const { return rows_.rowHeight; }
    void setEZH(float height) { rows_.rowHeight = height; }

    // Column widths; setting them empties the border, joined-rows and statistics lists and sizes
    // them to the columns, so they are set after the widths.
    const std::optional<std::vector<float>>& ELSB() const { return elsb_; }
    void setELSB(const std::vector<float>& widths);
    const std::vector<int16_t>& ELGIT() const { return elgit_; } // 0 none, 1 one line, 2 two lines
    void setELGIT(const std::vector<int16_t>& lines) { elgit_ = lines; }
    const std::vector<int16_t>& ELGITLEER() const { return elgitleer_; } // header rows open across a border
    void setELGITLEER(const std::vector<int16_t>& rows) { elgitleer_ = rows; }
    const std::vector<int16_t>& ELA() const { return ela_; } // 0 left, 1 centre, 2 right, 3 on the point
    void setELA(const std::vector<int16_t>& alignments) { ela_ = alignments; }
    const std::vector<QString>& ELFORMAT() const { return elformat_; } // "", a number format or "SYMBOL"
    void setELFORMAT(const std::vector<QString>& formats) { elformat_ = formats; }
    const std::vector<int16_t>& ELMW() const { return elmw_; } // 1: statistics for the footer
    void setELMW(const std::vector<int16_t>& columns) { elmw_ = columns; }

    int16_t EEZ() const { return eez_; }
    void setEEZ(int16_t row) { eez_ = row; }
    int16_t ELZ() const { return elz_; }
    void setELZ(int16_t row) { elz_ = row; }
    // Header and body height of the latest layout.
    float HOEHE() const { return headerHeight_ + bodyHeight_; }

    void LINIENEINSTELLUNGEN(int16_t LINIENART, float LINIENBREITE, int32_t FARBE);
    void SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, int16_t SCHRIFTGROESSE, bool FETT, bool UNTERSTRICHEN,
                              bool KURSIV, int32_t FARBE);
    // Draws the header (POSITION 0 and any other), the body (1) or the footer (2). The footer
    // writes the body's statistics into its cells of the ELMW columns.
    void TABELLE(Cells& X, int16_t POSITION);
    void TITEL(const platform::Value& TXT);
    void FUSSNOTE(const platform::Value& TXT);

private:
    struct Section {
        int columns = 0;
        int rows = 0;
    };
    platform::DrawingSurface& surface() const;
    float left() const { return exdl_ + erl_; }
    float top() const { return eydo_ + ero_; }
    float columnLeft(int column) const;
    void drawFrame(float boxTop, float height);
    // The border after the column, one or two lines as ELGIT says, from one height to another.
    void drawColumnBorder(int column, float from, float to);
    void drawColumnLines(int columns, float lineTop, float height);
    void drawHeader(const Cells& X, const Section& section);
    void drawBody(const Cells& X, const Section& section);
    void drawFooter(Cells& X, const Section& section);
    void drawRow(const Cells& X, int columns, int row, float referenceLine);
    void drawCellText(const QString& text, int column, float referenceLine);
    void PUNKTSYMBOL(float x, float y, const platform::Value& code);
    BodyWindow bodyWindow(int rows);
    void gatherStatistics(const Cells& X, int columns);
    void drawText(const QString& text, float x, float y, int16_t arx, int16_t ary);

    platform::DrawingSurface* surface_ = nullptr;
    ScrollBar* bar_ = nullptr;
    float exdl_ = 0, eydo_ = 0, ero_ = 2.5f, eru_ = 2.5f, erl_ = 2.5f;
    TableRows rows_;
    std::optional<std::vector<float>> elsb_;
    std::vector<int16_t> elgit_, elgitleer_, ela_, elmw_;
    std::vector<QString> elformat_;
    int16_t eez_ = 0, elz_ = 0;

    FontTable fonts_;
    float pixelsPerUnitX_ = 0;
    float width_ = 0;
    float headerHeight_ = 0, bodyHeight_ = 0, footerHeight_ = 0;
    // Mean, standard deviation and coefficient of variation per column of the latest body.
    std::vector<std::vector<platform::Value>> statistics_;
};

} // namespace drawing

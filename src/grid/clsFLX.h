#pragma once

#include "grid/CaptionPicture.h"
#include "grid/ColumnModel.h"
#include "grid/OverlayEditors.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;

namespace platform {
class ErrorTrap;
class FlexGrid;
class ScreenSurface;
} // namespace platform

// Turns a grid control into a typed data-entry table. The engine holds no readings: the grid's
// cells are the data. Bind the grid first (EFLX), then the editors and the caption picture; for
// each layout set the widths (ELSB, which resets every other list) and then the other lists.
// Members that write trap their failures in a box titled after the member; OK goes on with the
// next statement, Cancel leaves the member.
class clsFLX {
public:
    clsFLX() = default;
    clsFLX(const clsFLX&) = delete;
    clsFLX& operator=(const clsFLX&) = delete;

    // ---- binding ----
    platform::FlexGrid* EFLX() const { return grid_; }
    void setEFLX(platform::FlexGrid* grid);
    // The engine whose grid follows every row append, insert and removal; an empty one is made
    // on first use. A coupling that leads back repeats a row command once on each engine.
    std::shared_ptr<clsFLX> EFLXK();
    void setEFLXK(std::shared_ptr<clsFLX> coupled);
    QLineEdit* ETXT() const { return editors_.textBox(); }
    void setETXT(QLineEdit* textBox);
    QComboBox* ECBO() const { return editors_.comboBox(); }
    void setECBO(QComboBox* comboBox);
    // The caption picture laid over the header row.
    platform::ScreenSurface* EPIC() const { return captions_.picture(); }
    void setEPIC(platform::ScreenSurface* picture);

    // ---- column model ----
    std::vector<double> ELSB() const { return model_.widthsMm; }
    void setELSB(const std::vector<double>& widthsMm);
    QStringList ELST1() const { return model_.captionLine1; }
    void setELST1(const QStringList& captions);
    std::optional<QStringList> ELST2() const { return model_.captionLine2; }
    void setELST2(const QStringList& captions);
    QStringList ELSTTT() const { return model_.toolTips; }
    void setELSTTT(const QStringList& toolTips);
    std::vector<int16_t> ELSTYP() const { return model_.kinds; }
    void setELSTYP(const std::vector<int16_t>& kinds);
    std::optional<QStringList> ELCBO(int16_t INDEX) const;
    void setELCBO(int16_t INDEX, const QStringList& items);
    std::vector<std::optional<QString>> ELFORMAT() const { return model_.formats; }
    void setELFORMAT(const std::vector<std::optional<QString>>& formats);
    std::vector<int16_t> ELA() const { return model_.alignments; }
    void setELA(const std::vector<int16_t>& alignments);
    std::vector<std::optional<float>> ELMIN() const { return model_.lowerLimits; }
    void setELMIN(const std::vector<std::optional<float>>& limits);
    std::vector<std::optional<float>> ELMAX() const { return model_.upperLimits; }
    void setELMAX(const std::vector<std::optional<float>>& limits);
    grid::IndexSetting ELINDEXMIN() const { return model_.indexStartSetting; }
    void setELINDEXMIN(const grid::IndexSetting& starts);
    grid::IndexSetting ELINDEXMAX() const { return model_.indexMaximumSetting; }
    void setELINDEXMAX(const grid::IndexSetting& maxima);
    QStringList ELSELEK() const { return model_.importKeys; }
    void setELSELEK(const QStringList& keys);
    // The text of grid row SPALTENR, column ZEILENR. Writing takes that element of a table.
    QString EMATRIX(int16_t SPALTENR, int16_t ZEILENR);
    void setEMATRIX(int16_t SPALTENR, int16_t ZEILENR, const std::vector<QStringList>& values);
    bool EBOH() const { return model_.appendOnEnter; }
    void setEBOH(bool appendOnEnter);
    int16_t EDET() const { return model_.referenceRowRule; }
    void setEDET(int16_t rule);
    // The columns that hold a row's readings. A row without any of them is no moment of the
    // test: the elapsed times neither measure it nor measure from it, and its cell keeps its text.
    void setReadingColumns(const std::vector<int>& columns);
    int16_t ESNR() const { return editors_.editCol(); }
    int16_t EZNR() const { return editors_.editRow(); }

    // ---- running index, refresh, fonts and captions ----
    void NUMMERIEREN();
    // The grid's font and text colour (an empty name is Arial, a size below 1 is 11 points, a
    // colour below 1 black), and with them the header height, the editors' font and the caption
    // fonts.
    void SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, int16_t SCHRIFTGROESSE, bool FETT, bool UNTERSTRICHEN,
                              bool KURSIV, int32_t FARBE);
    void AKTUALISIEREN();
    // Draws the captions of the visible columns on the caption picture; again after every scroll.
    // A failure goes to the caller.
    void BESCHRIFTEN();

    // ---- editing, clipboard and fill ----
    // 13: append a row on the final cell; 0 or a character code of 33 and above: open the
    // editor on the current cell; -1: copy the selection to the clipboard; -2: mouse down at X
    // (twips), the fill pointer when X lies in the right 15 % of the current cell.
    void BEARBEITEN(int16_t BOB, float X);
    // 13 or 0: commit the open editor; -1: paste the clipboard's text into the selection as it
    // is; -2: mouse up, fill the selection with the current cell's text when the fill pointer
    // shows.
    void EINFUEGEN(int16_t BOE);

    // ---- rows, repeated on the coupled engine, and tool tips ----
    // Inserts an empty row before the current row; a grid left empty is enabled again instead.
    void ZEILEEINFUEGEN();
    // Removes the current row; the final data row is emptied and the grid disabled instead.
    void ZEILEENTFERNEN();
    // Shows the tool tip of the column under the pointer's X (twips from the grid's left edge).
    void TOOLTIP(float X, float Y);
    // Fills the grid from a logger's text file by the import configuration AKVK of the presets
    // database, then refreshes and renumbers. True when the file was read to its end; rows read
    // before a failure stay. A cell a factor cannot scale raises error 13 to the caller in the
    // line and block layouts and gives false in the single-line layout.
    bool IMPORTIEREN(const QString& AKVK, const QString& DATEI);
    // Thins out a stretch of rows the user names to about the row count he asks for, keeping
    // the rows whose number is a multiple of the step; then refreshes and renumbers.
    void ZEILENFILTER();

private:
    platform::FlexGrid& grid() const;
    // Runs the steps for every grid column, each step in the trap: a failing one is reported and
    // skipped on OK. False when the user chose to leave the member.
    bool forEachColumn(platform::ErrorTrap& trap, std::initializer_list<std::function<void(int col)>> steps);
    void appendRow(platform::ErrorTrap& trap);
    void formatColumn(int col);
    void writeElapsedTimes(platform::ErrorTrap& trap);
    std::vector<int> momentRows() const;
    void setHeaderHeight();
    // Repeats a row command on the coupled engine, unless the coupling has led back to an
    // engine whose row command is still running.
    void repeatOnCoupled(void (clsFLX::*rowCommand)());

    QPointer<platform::FlexGrid> grid_;
    std::shared_ptr<clsFLX> coupled_;
    grid::CaptionPicture captions_;
    grid::OverlayEditors editors_;
    grid::ColumnModel model_;
    bool rowCommandRunning_ = false;
};

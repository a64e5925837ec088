#pragma once

#include "pages/AxisChoice.h"

#include <QDialog>
#include <QPointF>
#include <QSizeF>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QPushButton;
class clsDATEN;

namespace pages {

struct ScaleTable;

// What sets one axis dialog apart from the others.
struct AxisDialogSetup {
    QString caption;
    int16_t figure = 0;                 // the settings row's IDOBJEKT
    const ScaleTable* xTable = nullptr; // the candidates offered for the x axis
    const ScaleTable* yTable = nullptr; // and for the y axis
    bool xChangeable = true;
    std::vector<int> redrawnFigures; // in this order, on the active page, after OK
    QSizeF clientTwips;
};

// Where a dialog differs from the single page's: the settings row's record and the place of its
// buttons, which a dialog with more controls moves down.
struct AxisDialogRow {
    std::optional<int32_t> record;      // the settings row's ID; the active record's when not given
    QPointF buttonStripTwips{90, 3330}; // where OK and Abbrechen stand
};

// The small modal dialog in which the user sets a diagram's axis ranges by hand: minimum and
// span of each axis picked from the diagram's own candidates, preselected from the figure's
// settings row. OK stores the ranges (the scales then computed anew) and has the active result
// page redraw; Cancel and the close box change nothing. Neither button answers Enter or Esc.
class AxisDialog : public QDialog {
    Q_OBJECT
public:
    AxisDialog(QWidget* owner, AxisDialogSetup setup, AxisDialogRow row = {});
    ~AxisDialog() override;

    QComboBox& cboXMIN() const { return *cboXMIN_; }
    QComboBox& cboXDIFF() const { return *cboXDIFF_; }
    QComboBox& cboYMIN() const { return *cboYMIN_; }
    QComboBox& cboYDIFF() const { return *cboYDIFF_; }
    QPushButton& cmdOK() const { return *cmdOK_; }
    QPushButton& cmdABBRECHEN() const { return *cmdABBRECHEN_; }

    void cmdOK_Click();
    void cmdABBRECHEN_Click();

protected:
    // Fills the lists, reads the stored ranges and preselects them; each dialog calls it once it
    // has made its own controls.
    void Form_Load();
    // What a dialog keeps beside the ranges: its data object, made after the ranges' one; its
    // values, read after the ranges and before the preselection; and stored on OK, before the
    // page is redrawn.
    virtual void openOwnSettings() { }
    virtual void readOwnSettings() { }
    virtual void storeOwnSettings() { }
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void readStoredRanges();
    void LISTENAUSWAHL();
    void Form_Resize();
    void storeRanges(const AxisRanges& ranges);
    void redrawActivePage();

    AxisDialogSetup setup_;
    AxisDialogRow row_;
    std::unique_ptr<clsDATEN> settings_;
    AxisRanges ranges_; // as the settings row holds them
    QComboBox* cboXMIN_;
    QComboBox* cboXDIFF_;
    QComboBox* cboYMIN_;
    QComboBox* cboYDIFF_;
    QPushButton* cmdOK_;
    QPushButton* cmdABBRECHEN_;
};

} // namespace pages

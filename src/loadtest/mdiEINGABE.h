#pragma once

#include "loadtest/GaugeReadings.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class clsDATEN;
class clsFLX;

namespace platform {
class FlexGrid;
class ScreenSurface;
class WidgetTreeFilter;
} // namespace platform

// The input form of one plate load test: the record identifier and comment over three tabs,
// the general data of the set-up, the readings grid and the evaluation presets. It stores the
// record into E1 and E2 (OK) and shows a stored one again (OEFFNEN); the main window creates
// it, calls Form_Load, shows it inside its MDI area and unloads it. The grid's editing,
// clipboard and row commands are the grid engine's; the form passes its events on and completes
// the readings after each committed cell.
class mdiEINGABE : public QWidget {
    Q_OBJECT

public:
    explicit mdiEINGABE(QWidget* parent = nullptr);
    ~mdiEINGABE() override;

    void Form_Load();
    void Form_Resize();

    // Whether the input may be stored: false for a blank identifier, an open cell editor whose
    // text is refused or a readings row with only some of its gauges read, each after its box.
    bool readyToStore();
    // Stores the form as record AKTID in one transaction: E1 and every E2 row, or nothing.
    // False when the input is not ready to store, after a refused write or Cancel in the error
    // box; each has shown its box.
    bool OK(int32_t AKTID);
    // Fills the form from record AKTID; stops at the first transfer that fails.
    void OEFFNEN(int32_t AKTID);

    // Checks the identifier as leaving its box does: a blank one shows the box and sets cancel.
    void txtKEN_Validate(bool& cancel);

    // The controls, by the names the main window and the tests use. The grid's controls and
    // buttons are arrays indexed like the grid; the form has grid 0.
    QFrame& fraKEN() const { return *fraKEN_; }
    QLabel& lblKEN() const { return *lblKEN_; }
    QLineEdit& txtKEN() const { return *txtKEN_; }
    QLabel& lblKOM() const { return *lblKOM_; }
    QLineEdit& txtKOM() const { return *txtKOM_; }
    QTabWidget& SSTab() const { return *SSTab_; }
    QComboBox& cboD() const { return *cboD_; }
    QLineEdit& txtQV() const { return *txtQV_; }
    QRadioButton& optM1() const { return *optM1_; }
    QRadioButton& optM3() const { return *optM3_; }
    QLineEdit& txtUF() const { return *txtUF_; }
    QLineEdit& txtA1A2() const { return *txtA1A2_; }
    QLineEdit& txtUAB() const { return *txtUAB_; }
    QLineEdit& txtQEV11() const { return *txtQEV11_; }
    QLineEdit& txtQEV12() const { return *txtQEV12_; }
    QLineEdit& txtQEV21() const { return *txtQEV21_; }
    QLineEdit& txtQEV22() const { return *txtQEV22_; }
    platform::FlexGrid& msgFLX(int index) const { return *grids_.at(index).msgFLX; }
    QLineEdit& txtFLX(int index) const { return *grids_.at(index).txtFLX; }
    QComboBox& cboFLX(int index) const { return *grids_.at(index).cboFLX; }
    platform::ScreenSurface& picFLX(int index) const { return *grids_.at(index).picFLX; }
    QPushButton& cmdH(int index) const { return *grids_.at(index).cmdH; }
    QPushButton& cmdW(int index) const { return *grids_.at(index).cmdW; }
    QPushButton& cmdK(int index) const { return *grids_.at(index).cmdK; }
    QPushButton& cmdE(int index) const { return *grids_.at(index).cmdE; }
    // The grid engine of a grid, made on first use.
    clsFLX& FLX(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int GridCount = 1;

    struct GridControls {
        platform::FlexGrid* msgFLX = nullptr;
        QLineEdit* txtFLX = nullptr;
        QComboBox* cboFLX = nullptr;
        platform::ScreenSurface* picFLX = nullptr;
        QPushButton* cmdH = nullptr;
        QPushButton* cmdW = nullptr;
        QPushButton* cmdK = nullptr;
        QPushButton* cmdE = nullptr;
    };

    // Building the controls.
    void createHeader();
    void createGeneralDataTab(QWidget& page);
    void createReadingsTab(QWidget& page);
    void createPresetsTab(QWidget& page);
    void connectEvents();

    // Load, layout and enabling.
    void setCaptions();
    void optM1_Click();
    void optM3_Click();
    void layOutReadingsGrid(bool threeGauges);
    void MESSUHRENFREIGABE(int16_t mode);

    // Storing and opening: one transfer each step; false when the data layer refused it, which
    // ends the procedure (a transfer whose failure may not end it answers true).
    using Step = std::function<bool()>;
    using BoxTransfer = std::function<bool(const QString& column, QLineEdit& box)>;
    using GridTransfer = std::function<bool(const QString& column, const QString& gridColumn)>;
    std::vector<Step> storingSteps(int32_t AKTID);
    std::vector<Step> openingSteps(int32_t AKTID);
    void addBoxAndReadingSteps(std::vector<Step>& steps, int32_t AKTID, const BoxTransfer& boxTransfer,
                               const GridTransfer& gridTransfer);
    bool readingColumnShown(int column) const;
    // How many of the set-up's gauges data row `row` of the readings grid holds a value for.
    loadtest::GaugesRead gaugesReadIn(int row) const;
    bool openEditorCommitted();
    bool noRowPartlyRead();
    void selectGaugeOption(bool oneGauge);

    // Events of the grid, its editors and buttons, passed on to the grid engine.
    void msgFLX_KeyPress(int index, int16_t keyAscii);
    void msgFLX_Click(int index);
    void msgFLX_DblClick(int index);
    void msgFLX_MouseDown(int index, float x);
    void msgFLX_MouseUp(int index);
    void msgFLX_Scroll(int index);
    void drawCaptions(int index);
    void editorKeyPress(int index, int16_t keyAscii);
    void cmdH_Click(int index);
    void cmdW_Click(int index);
    void cmdK_Click(int index);
    void cmdE_Click(int index);
    void MESSWERTEPRUEFEN(int16_t tab);

    // Keys and the identifier check: true when the key is used up.
    bool keyPressed(QWidget& control, const QKeyEvent& key);
    bool Form_KeyDown(QWidget& control, const QKeyEvent& key);
    void typeDecimalSeparator(QWidget& control);
    int gridIndexOf(const QWidget& control) const;  // -1 when it is no grid of the form
    int gridOfEditor(const QWidget& control) const; // -1 when it is no cell editor
    bool identifierAccepted();
    void identifierLeftByMouse(QWidget* now);

    QFrame* fraKEN_ = nullptr;
    QLabel* lblKEN_ = nullptr;
    QLineEdit* txtKEN_ = nullptr;
    QLabel* lblKOM_ = nullptr;
    QLineEdit* txtKOM_ = nullptr;
    QTabWidget* SSTab_ = nullptr;
    QComboBox* cboD_ = nullptr;
    QLineEdit* txtQV_ = nullptr;
    QRadioButton* optM1_ = nullptr;
    QRadioButton* optM3_ = nullptr;
    QLineEdit* txtUF_ = nullptr;
    QLineEdit* txtA1A2_ = nullptr;
    QLineEdit* txtUAB_ = nullptr;
    QLineEdit* txtQEV11_ = nullptr;
    QLineEdit* txtQEV12_ = nullptr;
    QLineEdit* txtQEV21_ = nullptr;
    QLineEdit* txtQEV22_ = nullptr;
    std::array<GridControls, GridCount> grids_{};

    int16_t SPRACHE_ = 3;
    std::array<std::unique_ptr<clsFLX>, GridCount> engines_;
    std::unique_ptr<clsDATEN> E1_;
    std::unique_ptr<clsDATEN> E2_;
    std::unique_ptr<clsDATEN> E3_;

    // While the form stores or opens a record, the keys that start commands are not passed on.
    bool busy_ = false;
    bool validating_ = false;
    bool leftByMouse_ = false;                  // the identifier box lost the focus to a mouse press
    bool refusedPress_ = false;                 // that press was refused for a blank identifier and is on its way
    const QWidget* swallowedPressOn_ = nullptr; // the control whose refused press was kept from it
    // The form sees the events of its own controls before they do.
    std::unique_ptr<platform::WidgetTreeFilter> controlEvents_;
};

#pragma once

#include "pages/ResultPage.h"
#include "pages/single/SingleTestValues.h"
#include "platform/ScreenSurface.h"

#include <QRectF>
#include <cstdint>
#include <memory>

class clsDATEN;
namespace pages {
struct ScaleTable;
}
namespace platform {
class ErrorTrap;
}
namespace drawing {
class ScrollBar;
class clsKOPFFUSS;
class clsGRAFIK;
class clsTABELLE;
} // namespace drawing

// The single-test result page: the load-settlement curve (figure 11), the creep plot (12), the
// load-stage table (13) and the general data and results (14) of the active record on one
// landscape page with head and foot lines, on screen and on the printer from the same code. It
// builds itself completely while hidden and keeps its drawing; it is redrawn only on request.
class mdiSEITE1 : public platform::ScreenSurface, public pages::ResultPage {
    Q_OBJECT
public:
    explicit mdiSEITE1(QWidget* parent = nullptr);
    ~mdiSEITE1() override;

    // Builds the page: places the pictures, reads the record and draws everything. Failures of
    // its own steps reach the caller; the figures report theirs.
    void Form_Load();

    // The figures: OBJ 0 on screen, 1 on the printer at the picture's place plus XDL, YDO (mm).
    void BILD11(int16_t OBJ = 0, float XDL = 0, float YDO = 0);
    void BILD12(int16_t OBJ = 0, float XDL = 0, float YDO = 0);
    void BILD13(int16_t OBJ = 0, float XDL = 0, float YDO = 0);
    void BILD14(int16_t OBJ = 0, float XDL = 0, float YDO = 0);

    // The page protocol.
    void DRUCKEN() override;
    void KONTEXT(bool HBOKF, bool HBOKFS, int32_t FARBEMDI, int32_t FARBEPIC) override;
    void BILD(int figure) override;
    std::vector<platform::ScreenSurface*> visiblePictures() const override;

    // Draws the page on a sheet in millimetres from its top-left corner, as DRUCKEN prints it;
    // false when the user left it in an error box.
    bool printSheet(platform::DrawingSurface& paper);

    // The events.
    void Form_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift);
    void Form_Activate();
    void Form_Click();

    platform::ScreenSurface& picBILD11() const { return *picBILD11_; }
    platform::ScreenSurface& picBILD12() const { return *picBILD12_; }
    platform::ScreenSurface& picBILD13() const { return *picBILD13_; }
    drawing::ScrollBar& vscBILD13() const { return *vscBILD13_; }
    const pages::SingleTestValues& values() const { return values_; }
    bool headAndFootShown() const { return headAndFoot_; }
    bool numberingShown() const { return numbering_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // How a diagram's axes differ: figure 11 keeps its lower bounds, figure 12 takes them from
    // the data as well; the load axis is the same table on both.
    struct DiagramSetup {
        int16_t figure;
        platform::ScreenSurface& picture;
        QRectF place;             // of the picture, in twips
        float paperHeight;        // mm; on paper both are 148 mm wide
        bool loadMinimumFromData; // and the y minimum with it
        int16_t loadAxisPosition; // -1 along the top, 1 along the bottom
        const pages::ScaleTable& yScale;
        QString yTitle;
        QString yPattern;
        const std::vector<float>& yData;
    };
    void setUpDiagram(platform::ErrorTrap& trap, drawing::clsGRAFIK& g, int16_t OBJ, float XDL, float YDO,
                      const DiagramSetup& setup);
    void placePictures();
    void readRecord();
    void readStages();
    void drawFigures();
    void KOPFFUSSZEICHNEN(int16_t OBJ);
    void showAxisDialog(int figure);
    // The surface a figure draws on: its picture on screen, the print job's surface on paper.
    platform::DrawingSurface& output(int16_t OBJ, platform::ScreenSurface& picture) const;
    static float millimetres(double twips);

    platform::ScreenSurface* picBILD13_;
    drawing::ScrollBar* vscBILD13_;
    platform::ScreenSurface* picBILD12_;
    platform::ScreenSurface* picBILD11_;

    bool headAndFoot_ = true;
    bool numbering_ = true;
    pages::SingleTestValues values_;
    float figure11XMIN_ = 0, figure11XMAX_ = 0; // figure 11's load range, for figure 12

    std::unique_ptr<clsDATEN> e1_, a1_, a2_, g0_;
    std::unique_ptr<drawing::clsKOPFFUSS> headAndFootLines_;
    std::unique_ptr<drawing::clsGRAFIK> figure11_, figure12_, figure14_;
    std::unique_ptr<drawing::clsTABELLE> figure13_;
    platform::DrawingSurface* printer_ = nullptr; // during a print job only
    bool activationFollowed_ = false;
};

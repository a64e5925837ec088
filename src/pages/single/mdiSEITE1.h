#pragma once

#include "pages/PageFrame.h"
#include "pages/single/SingleTestValues.h"

#include <QRectF>
#include <cstdint>
#include <memory>

class clsDATEN;
namespace drawing {
class ScrollBar;
class clsGRAFIK;
class clsTABELLE;
} // namespace drawing

// The single-test result page: the load-settlement curve (figure 11), the creep plot (12), the
// load-stage table (13) and the general data and results (14) of the active record on one
// landscape page with head and foot lines, on screen and on the printer from the same code. It
// builds itself completely while hidden and keeps its drawing; it is redrawn only on request.
class mdiSEITE1 : public pages::PageFrame {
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

    platform::ScreenSurface& picBILD11() const { return *picBILD11_; }
    platform::ScreenSurface& picBILD12() const { return *picBILD12_; }
    platform::ScreenSurface& picBILD13() const { return *picBILD13_; }
    drawing::ScrollBar& vscBILD13() const { return *vscBILD13_; }
    const pages::SingleTestValues& values() const { return values_; }

protected:
    pages::HeadLine headLine() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placePictures();
    void readRecord();
    void readStages();
    void showAxisDialog(int figure);

    platform::ScreenSurface* picBILD13_;
    drawing::ScrollBar* vscBILD13_;
    platform::ScreenSurface* picBILD12_;
    platform::ScreenSurface* picBILD11_;

    pages::SingleTestValues values_;
    float figure11XMIN_ = 0, figure11XMAX_ = 0; // figure 11's load range, for figure 12

    std::unique_ptr<clsDATEN> e1_, a1_, a2_, g0_;
    std::unique_ptr<drawing::clsGRAFIK> figure11_, figure12_, figure14_;
    std::unique_ptr<drawing::clsTABELLE> figure13_;
};

#pragma once

#include "pages/PageFrame.h"

#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class clsDATEN;
namespace platform {
class ErrorTrap;
}
namespace drawing {
class ScrollBar;
class clsGRAFIK;
class clsTABELLE;
} // namespace drawing

// The multiple-evaluation page: the load-settlement curves (figure 110) and creep curves (120)
// of all active records overlaid, each record in its own symbol and colour, and their results
// with mean, standard deviation and coefficient of variation (table 130), on one landscape page
// with head and foot lines. Its figure settings belong to the multiple evaluation's record 0.
// It builds itself completely while hidden and keeps its drawing; it is redrawn only on request.
class mdiMSEITE1 : public pages::PageFrame {
    Q_OBJECT
public:
    explicit mdiMSEITE1(QWidget* parent = nullptr);
    ~mdiMSEITE1() override;

    // Builds the page: places the pictures, reads the records and draws everything. Failures of
    // its own steps reach the caller (no active record is error 9); the figures report theirs.
    void Form_Load();

    // The figures: OBJ 0 on screen, 1 on the printer at the picture's place plus XDL, YDO (mm).
    void BILD110(int16_t OBJ = 0, float XDL = 0, float YDO = 0);
    void BILD120(int16_t OBJ = 0, float XDL = 0, float YDO = 0);
    void BILD130(int16_t OBJ = 0, float XDL = 0, float YDO = 0);

    platform::ScreenSurface& picBILD110() const { return *picBILD110_; }
    platform::ScreenSurface& picBILD120() const { return *picBILD120_; }
    platform::ScreenSurface& picBILD130() const { return *picBILD130_; }
    drawing::ScrollBar& vscBILD130() const { return *vscBILD130_; }
    const std::vector<int32_t>& recordIds() const { return ids_; }
    const QStringList& identifiers() const { return identifiers_; }

protected:
    pages::HeadLine headLine() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One record's stage columns by stage index, 0 to its highest I1, a column at a time; a
    // stage without a row reads as zeros.
    std::vector<std::vector<float>> readStages(int32_t id, const std::vector<QString>& columns);
    void placePictures();
    void readRecords();
    void showAxisDialog(int figure);

    platform::ScreenSurface* picBILD130_;
    drawing::ScrollBar* vscBILD130_;
    platform::ScreenSurface* picBILD120_;
    platform::ScreenSurface* picBILD110_;

    std::vector<int32_t> ids_;                    // the active records other than 0, ascending
    QStringList identifiers_;                     // their KEN, in the same order
    QString comment_;                             // of the multiple evaluation
    bool BONEU_ = false;                          // derive the diagrams' ranges from the data
    float figure110XMIN_ = 0, figure110XMAX_ = 0; // figure 110's load range, for figure 120

    std::unique_ptr<clsDATEN> e1_, a1_, a2_, m1_, g0_;
    std::unique_ptr<drawing::clsGRAFIK> figure110_, figure120_;
    std::unique_ptr<drawing::clsTABELLE> figure130_;
};

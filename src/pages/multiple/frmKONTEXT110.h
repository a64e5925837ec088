#pragma once

#include "pages/AxisDialog.h"

#include <memory>

class QCheckBox;
class clsDATEN;

// The axis dialog of the overlaid load-settlement curves (figure 110), which also switches the
// curves' labels; OK redraws figure 110 and then figure 120, which takes its load range from
// figure 110. The settings are those of the multiple evaluation's record 0.
class frmKONTEXT110 : public pages::AxisDialog {
    Q_OBJECT
public:
    explicit frmKONTEXT110(QWidget* owner);
    ~frmKONTEXT110() override;

    QCheckBox& chkBESCHR() const { return *chkBESCHR_; }

protected:
    void openOwnSettings() override;
    void readOwnSettings() override;
    void storeOwnSettings() override;

private:
    std::unique_ptr<clsDATEN> header_; // the multiple evaluation's M1 row
    QCheckBox* chkBESCHR_;
};

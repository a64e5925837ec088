#pragma once

#include "pages/AxisDialog.h"

// The axis dialog of the creep plot (figure 12). Its load range is figure 11's, so the x lists
// are shown but cannot be changed; OK redraws figure 12 only.
class frmKONTEXT12 : public pages::AxisDialog {
    Q_OBJECT
public:
    explicit frmKONTEXT12(QWidget* owner);
};

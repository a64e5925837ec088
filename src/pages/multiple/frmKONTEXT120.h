#pragma once

#include "pages/AxisDialog.h"

// The axis dialog of the overlaid creep curves (figure 120); its load range is figure 110's, so
// only the creep axis can be chosen, and OK redraws figure 120 alone. The settings are those of
// the multiple evaluation's record 0.
class frmKONTEXT120 : public pages::AxisDialog {
    Q_OBJECT
public:
    explicit frmKONTEXT120(QWidget* owner);
};

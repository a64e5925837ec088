#pragma once

#include "pages/AxisDialog.h"

// The axis dialog of the load-settlement curve (figure 11); OK redraws figure 11 and then
// figure 12, which takes its load range from figure 11.
class frmKONTEXT11 : public pages::AxisDialog {
    Q_OBJECT
public:
    explicit frmKONTEXT11(QWidget* owner);
};

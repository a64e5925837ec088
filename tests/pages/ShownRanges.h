#pragma once

#include "pages/AxisDialog.h"

#include <QComboBox>
#include <QStringList>

// The four range boxes of an axis dialog as they show: x minimum, x span, y minimum, y span.
inline QStringList shownRanges(const pages::AxisDialog& dialog)
{
    return {dialog.cboXMIN().currentText(), dialog.cboXDIFF().currentText(), dialog.cboYMIN().currentText(),
            dialog.cboYDIFF().currentText()};
}

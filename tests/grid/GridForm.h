#pragma once

#include "RecordingPicture.h"

#include "grid/clsFLX.h"

#include "platform/FlexGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

// A window holding one grid with its editors and caption picture, bound to an engine and
// passing the grid's and editors' events on as the input form does: a double click opens the
// editor, a typed key opens it or appends a row, a click and a key typed in an editor commit,
// Ctrl+C copies and Ctrl+V pastes, a mouse button going down tests for the fill handle and
// coming up fills.
class GridForm : public QWidget {
public:
    GridForm();

    platform::FlexGrid grid{this};
    QLineEdit textBox{this};
    QComboBox comboBox{this};
    RecordingPicture picture{this};
    clsFLX engine;

    // Puts the grid into a layout of `kinds.size()` columns of 15 mm with these kinds.
    void layOut(const std::vector<int16_t>& kinds);
    // The grid rectangle of a cell in the form's pixels.
    QRect cellRect(int row, int col);
    QPoint cellCentre(int row, int col); // in the grid viewport's pixels

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

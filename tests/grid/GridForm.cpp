/*
 * Turns what happens in the grid and its editors into calls of the engine's BEARBEITEN and
 * EINFUEGEN. Signals bring the grid's clicks, mouse buttons and typed keys, while the event filter
 * takes the clipboard keys and the editors' characters before the widgets see them.
 */
#include "GridForm.h"
#include "platform/Twips.h"

#include <QKeyEvent>

using platform::twipsToPixels;

GridForm::GridForm()
{
    resize(800, 400);
    grid.setGeometry(10, 20, 700, 300);
    engine.setEFLX(&grid);
    engine.setETXT(&textBox);
    engine.setEPIC(&picture);
    engine.setECBO(&comboBox);
    QObject::connect(&grid, &platform::FlexGrid::DblClick, this, [this] { engine.BEARBEITEN(0, 0); });
    QObject::connect(&grid, &platform::FlexGrid::KeyPress, this,
                     [this](int keyAscii) { engine.BEARBEITEN(static_cast<int16_t>(keyAscii), 0); });
    QObject::connect(&grid, &platform::FlexGrid::Click, this, [this] { engine.EINFUEGEN(0); });
    QObject::connect(&grid, &platform::FlexGrid::MouseDown, this,
                     [this](int, int, float x, float) { engine.BEARBEITEN(-2, x); });
    QObject::connect(&grid, &platform::FlexGrid::MouseUp, this, [this] { engine.EINFUEGEN(-2); });
    grid.installEventFilter(this);
    textBox.installEventFilter(this);
    comboBox.installEventFilter(this);
    show();
}

void GridForm::layOut(const std::vector<int16_t>& kinds)
{
    // Gives one width for each kind, so three kinds get three widths and both lists have the same
    // length.
    engine.setELSB(std::vector<double>(kinds.size(), 15.0));
    engine.setELSTYP(kinds);
}

QRect GridForm::cellRect(int row, int col)
{
    // The measures are those of the current cell, so this moves it and leaves it at the cell asked
    // for.
    grid.setRow(row);
    grid.setCol(col);
    const int left = twipsToPixels(grid.Left() + grid.CellLeft(), grid);
    const int top = twipsToPixels(grid.Top() + grid.CellTop(), grid);
    return QRect(left, top, twipsToPixels(grid.CellWidth(), grid), twipsToPixels(grid.CellHeight(), grid));
}

QPoint GridForm::cellCentre(int row, int col)
{
    // Goes from form to grid to viewport coordinates, as mouse events are sent to the viewport.
    return cellRect(row, col).center() - grid.pos() - grid.viewport()->pos();
}

bool GridForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == &grid) {
        // The form sees the clipboard keys before the grid does.
        if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_C)
            engine.BEARBEITEN(-1, 0);
        else if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_V)
            engine.EINFUEGEN(-1);
        // The grid still receives the key afterwards.
        return false;
    }
    const QString text = key->text();
    // Keys without a character, such as the arrows, stay with the editor.
    if (text.isEmpty())
        return false;
    const int16_t code = static_cast<int16_t>(text.front().unicode());
    engine.EINFUEGEN(code);
    return code == 13; // Enter belongs to the commit, not to the editor
}

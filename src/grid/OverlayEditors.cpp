/*
 * Lays a text box or an editable combo box over the current cell of a grid and brings the edited
 * text back into that cell. Opening picks the editor by the column's kind, places, shows and fills
 * it, and ends by storing the cell's row and column. Committing works from that stored position,
 * checks and formats the text, writes the cell and hides the editor. Whether an edit is under way
 * is not kept in a flag: it is read from the hidden state of the two widgets, which have to be
 * bound first. Steps that can raise an error run inside the caller's error trap.
 */
#include "grid/OverlayEditors.h"

#include "grid/CellValueCheck.h"
#include "grid/ColumnModel.h"
#include "grid/WERTPRUEFEN.h"

#include "platform/CheckedElement.h"
#include "platform/Conversions.h"
#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QLineEdit>

using platform::twipsToPixels;

namespace grid {

namespace {

using platform::ErrorTrap;
using platform::FlexGrid;

// A column whose kind cannot be read is reported and edited as a value column.
bool readKind(const ColumnModel& model, int col, ErrorTrap& trap, int16_t& columnKind)
{
    // Set before the read, so a read that raises still leaves the caller a defined kind.
    columnKind = kind::Value;
    return trap.run([&] { columnKind = platform::element(model.kinds, col); });
}

void setEditorText(QWidget* editor, const QString& text)
{
    if (auto* textBox = qobject_cast<QLineEdit*>(editor))
        textBox->setText(text);
    else if (auto* comboBox = qobject_cast<QComboBox*>(editor))
        comboBox->setEditText(text);
}

// The code is taken as one UTF-16 unit: 65 gives "A".
QChar typedCharacter(int16_t code) { return QChar(static_cast<char16_t>(code)); }

// Copies single font attributes rather than the whole font, so whatever else the editor's font has
// set stays.
void takeLookOf(QWidget& editor, const FlexGrid& grid)
{
    QFont font = editor.font();
    const QFont gridFont = grid.Font();
    font.setFamily(gridFont.family());
    font.setPointSizeF(gridFont.pointSizeF());
    font.setBold(gridFont.bold());
    font.setItalic(gridFont.italic());
    font.setUnderline(gridFont.underline());
    editor.setFont(font);
    QPalette palette = editor.palette();
    palette.setColor(QPalette::Text, grid.colourOf(grid.ForeColor()));
    editor.setPalette(palette);
}

} // namespace

// The pointer must not be null here, though the other methods allow for a text box that was never
// bound. Hiding it makes it count as closed.
void OverlayEditors::bindTextBox(QLineEdit* textBox)
{
    textBox_ = textBox;
    textBox_->setFrame(true);
    textBox_->setText(QString());
    textBox_->hide();
}

void OverlayEditors::bindComboBox(QComboBox* comboBox)
{
    comboBox_ = comboBox;
    // Has to come before the edit text is set: a combo box that is not editable has no line edit,
    // and opening relies on one.
    comboBox_->setEditable(true);
    comboBox_->setFrame(true);
    comboBox_->setEditText(QString());
    comboBox_->hide();
}

void OverlayEditors::takeFontOf(const FlexGrid& grid)
{
    if (textBox_)
        takeLookOf(*textBox_, grid);
    if (comboBox_)
        takeLookOf(*comboBox_, grid);
}

bool OverlayEditors::isOpen() const
{
    // isHidden() tells whether the widget itself was hidden. With isVisible(), an open editor
    // would count as closed while its window is not shown.
    return (textBox_ && !textBox_->isHidden()) || (comboBox_ && !comboBox_->isHidden());
}

// A code of 0 opens the editor on the cell's text, all selected; any other code is the character
// typed to start the edit. Kinds above Combo get no editor.
void OverlayEditors::open(FlexGrid& grid, const ColumnModel& model, int16_t code, ErrorTrap& trap)
{
    // One editor at a time: a second one would leave the first one's text uncommitted.
    if (isOpen())
        return;
    int16_t columnKind = kind::Value;
    if (!readKind(model, grid.Col(), trap, columnKind))
        return;
    if (textBox_ && columnKind < kind::Combo)
        openTextBox(grid, code, trap);
    else if (comboBox_ && columnKind == kind::Combo)
        openComboBox(grid, model, code, trap);
}

void OverlayEditors::openTextBox(FlexGrid& grid, int16_t code, ErrorTrap& trap)
{
    trap.run({
        [&] { placeOverCell(grid, textBox_, true); },
        [&] {
            textBox_->show();
            textBox_->setFocus(Qt::OtherFocusReason);
        },
        [&] { textBox_->setAlignment(platform::parseNumber(grid.Text()) ? Qt::AlignRight : Qt::AlignLeft); },
        [&] {
            if (code == 0) {
                const QString text = grid.Text();
                textBox_->setText(text);
                textBox_->setSelection(int(text.size()), -int(text.size())); // caret at 0, all selected
            } else {
                textBox_->setText(typedCharacter(code));
                // Puts the caret behind the typed character, so that the next key continues the
                // text.
                textBox_->setCursorPosition(1);
            }
        },
        [&] { rememberEditPosition(grid); },
    });
}

void OverlayEditors::openComboBox(FlexGrid& grid, const ColumnModel& model, int16_t code, ErrorTrap& trap)
{
    trap.run({
        [&] {
            // The one combo box serves every combo column, so the items of the column edited
            // before must go first.
            comboBox_->clear();
            const std::optional<QStringList>& items = platform::element(model.comboItems, grid.Col());
            if (!items)
                throw platform::RuntimeError(platform::err::TypeMismatch);
            comboBox_->addItems(*items);
        },
        [&] { placeOverCell(grid, comboBox_, false); },
        [&] {
            comboBox_->show();
            comboBox_->setFocus(Qt::OtherFocusReason);
        },
        [&] {
            // Unlike the text box, the combo box keeps the cell's text and appends the typed key.
            const QString text = code == 0 ? grid.Text() : grid.Text() + typedCharacter(code);
            // Must follow the filling of the list, since adding items to an empty combo box can
            // select the first one and put its text into the edit field.
            comboBox_->setEditText(text);
            if (code == 0)
                comboBox_->lineEdit()->selectAll();
            else
                comboBox_->lineEdit()->setCursorPosition(int(text.size()));
        },
        [&] { rememberEditPosition(grid); },
    });
}

void OverlayEditors::placeOverCell(FlexGrid& grid, QWidget* editor, bool takeCellHeight)
{
    // Cell offsets count from the grid's corner, so the grid's own position is added, still in
    // twips. At 15 twips to the pixel, 600 + 900 gives 1500 twips, or 100 pixels.
    const int left = grid.Left() + grid.CellLeft();
    const int top = grid.Top() + grid.CellTop();
    QRect rect(twipsToPixels(left, grid), twipsToPixels(top, grid), twipsToPixels(grid.CellWidth(), grid),
               takeCellHeight ? twipsToPixels(grid.CellHeight(), grid) : editor->height());
    QWidget* gridParent = grid.parentWidget();
    QWidget* editorParent = editor->parentWidget();
    // The rectangle is relative to the grid's parent, but setGeometry() expects the editor's
    // parent; with different parents the corner is converted by way of screen coordinates.
    if (gridParent && editorParent && gridParent != editorParent)
        rect.moveTopLeft(editorParent->mapFromGlobal(gridParent->mapToGlobal(rect.topLeft())));
    editor->setGeometry(rect);
}

// The commit uses this position, so the text still goes to the edited cell when the grid's current
// cell has moved on.
void OverlayEditors::rememberEditPosition(const FlexGrid& grid)
{
    editRow_ = platform::toInt16(platform::Value::fromInt32(grid.Row()));
    editCol_ = platform::toInt16(platform::Value::fromInt32(grid.Col()));
}

void OverlayEditors::commit(FlexGrid& grid, const ColumnModel& model, ErrorTrap& trap)
{
    const bool textBoxOpen = textBox_ && !textBox_->isHidden();
    const bool comboBoxOpen = comboBox_ && !comboBox_->isHidden();
    int16_t columnKind = kind::Value;
    if ((!textBoxOpen && !comboBoxOpen) || !readKind(model, editCol_, trap, columnKind))
        return;
    if (textBoxOpen && columnKind < kind::Combo)
        commitText(grid, model, textBox_, textBox_->text(), columnKind, trap);
    else if (comboBoxOpen && columnKind == kind::Combo)
        commitText(grid, model, comboBox_, comboBox_->currentText(), columnKind, trap);
}

// Empty text skips check and format and clears the cell. On a refused check or a failed format the
// editor stays open with its text and the cell is unchanged.
void OverlayEditors::commitText(FlexGrid& grid, const ColumnModel& model, QWidget* editor, QString text,
                                int16_t columnKind, ErrorTrap& trap)
{
    if (!text.isEmpty()) {
        std::pair<float, float> limits{0.0f, 0.0f};
        bool accepted = false;
        const bool goOn = trap.run({
            [&] { limits = model.limitsOf(editCol_); },
            [&] {
                const std::optional<CellCheck> check = cellCheckFor(columnKind, limits.first, limits.second);
                // The check works on a copy, so the text written later is the one entered.
                QString checked = text;
                // A kind without a check is accepted as typed.
                accepted = !check
                    || WERTPRUEFEN(checked, check->lower, check->upper, check->wholeNumber, check->dateOrTime,
                                   check->captionPrefix + platform::element(model.captionLine1, editCol_));
            },
        });
        // A check that failed to run leaves the text unchecked: it never reaches the cell.
        if (!goOn || !accepted)
            return;
        const bool formatted = trap.run([&] {
            if (const std::optional<QString>& pattern = platform::element(model.formats, editCol_)) {
                text = platform::format(platform::Value::fromText(text), *pattern);
                setEditorText(editor, text);
            }
        });
        if (!formatted)
            return;
    }
    trap.run({
        [&] { grid.setTextMatrix(editRow_, editCol_, text); },
        [&] {
            setEditorText(editor, QString());
            editor->hide();
            grid.SetFocus();
        },
    });
}

} // namespace grid

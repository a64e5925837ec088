#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <cstdint>

namespace platform {
class ErrorTrap;
class FlexGrid;
} // namespace platform

namespace grid {

struct ColumnModel;

// The text box and combo box laid over the current cell for typing into it. An editor is open
// while it is visible; it closes only by a commit whose text passes the column's check, and the
// commit always goes to the cell the editor was opened on.
class OverlayEditors {
public:
    QLineEdit* textBox() const { return textBox_; }
    void bindTextBox(QLineEdit* textBox);
    QComboBox* comboBox() const { return comboBox_; }
    void bindComboBox(QComboBox* comboBox);

    // The bound editors show their text in the grid's font and text colour.
    void takeFontOf(const platform::FlexGrid& grid);

    bool isOpen() const;
    int16_t editRow() const { return editRow_; }
    int16_t editCol() const { return editCol_; }

    // Opens the editor the current column's kind calls for: code 0 with the cell's text, a
    // character code of 33 and above with that character typed.
    void open(platform::FlexGrid& grid, const ColumnModel& model, int16_t code, platform::ErrorTrap& trap);
    // Writes the open editor's checked and formatted text into its cell and closes the editor.
    void commit(platform::FlexGrid& grid, const ColumnModel& model, platform::ErrorTrap& trap);

private:
    void openTextBox(platform::FlexGrid& grid, int16_t code, platform::ErrorTrap& trap);
    void openComboBox(platform::FlexGrid& grid, const ColumnModel& model, int16_t code, platform::ErrorTrap& trap);
    void commitText(platform::FlexGrid& grid, const ColumnModel& model, QWidget* editor, QString text,
                    int16_t columnKind, platform::ErrorTrap& trap);
    void placeOverCell(platform::FlexGrid& grid, QWidget* editor, bool takeCellHeight);
    void rememberEditPosition(const platform::FlexGrid& grid);

    QPointer<QLineEdit> textBox_;
    QPointer<QComboBox> comboBox_;
    int16_t editRow_ = 0;
    int16_t editCol_ = 0;
};

} // namespace grid

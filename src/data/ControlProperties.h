#pragma once

#include <QString>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;

// The properties of the original controls as the data layer reads and sets them on the Qt
// widgets that stand for them. A value a control refuses is a platform::RuntimeError (380 for
// an invalid property value, 383 for a text a drop-down list does not offer, 343 for the Index
// of a label that is not part of a control array).
namespace data {

// Check box Value: 0 unchecked, 1 checked, 2 grayed.
int16_t checkBoxValue(const QCheckBox& box);
void setCheckBoxValue(QCheckBox& box, int16_t value);

// Option button Value; switching one off works even inside an exclusive group.
void setOptionValue(QRadioButton& button, bool on);

// A label's number in its control array: its dynamic property "Index".
int16_t labelIndex(const QLabel& label);

// List box: ListIndex (-1 for none), the text at a position (empty outside the list).
int16_t listIndex(const QListWidget& list);
QString listItem(const QListWidget& list, int position);
void setListIndex(QListWidget& list, int16_t index);

// Combo box: Style 2 (drop-down list) is a combo box that cannot be edited. Its Text is
// set only to the text of an item.
void setComboText(QComboBox& combo, const QString& text);
// A drop-down list selects the item equal to the text, letter case included, and stays as it
// was when there is none; an editable combo box takes the text.
void selectComboItem(QComboBox& combo, const QString& text);
int16_t comboListIndex(const QComboBox& combo);
QString comboItem(const QComboBox& combo, int position);
void setComboListIndex(QComboBox& combo, int16_t index);

} // namespace data

/*
 * Reads and sets the state of Qt widgets in the values and errors of the original controls. The
 * functions work on the widget passed in and keep nothing between calls. Setters that can refuse a
 * value check it before they touch the widget, so a refusal leaves it unchanged. Positions count
 * from 0, and -1 stands for no selection.
 */
#include "data/ControlProperties.h"

#include "platform/RuntimeError.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVariant>

namespace data {

namespace {

[[noreturn]] void refuse() { throw platform::RuntimeError(platform::err::InvalidPropertyValue); }

// Style 2, the drop-down list: a combo box that cannot be edited.
bool isDropDownList(const QComboBox& combo) { return !combo.isEditable(); }

// The first item equal to the text, letter case included; -1 when there is none.
int itemPosition(const QComboBox& combo, const QString& text)
{
    return combo.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

} // namespace

int16_t checkBoxValue(const QCheckBox& box)
{
    switch (box.checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void setCheckBoxValue(QCheckBox& box, int16_t value)
{
    static const Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    // Also guards the array below, which is indexed by the value.
    if (value < 0 || value > 2)
        refuse();
    // The box stays tristate after a later 0 or 1, so clicks then pass through the grayed state
    // too.
    if (value == 2)
        box.setTristate(true);
    box.setCheckState(states[value]);
}

void setOptionValue(QRadioButton& button, bool on)
{
    // Qt keeps the checked button of an exclusive group checked; the original switched it off.
    QButtonGroup* group = button.group();
    // Exclusivity can come from the group or from the button's own autoExclusive. Both settings
    // are remembered, lifted for the change and put back afterwards.
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = button.autoExclusive();
    if (group)
        group->setExclusive(false);
    button.setAutoExclusive(false);
    button.setChecked(on);
    button.setAutoExclusive(autoExclusive);
    if (group)
        group->setExclusive(groupExclusive);
}

int16_t labelIndex(const QLabel& label)
{
    const QVariant index = label.property("Index");
    // A missing property is an error, while an Index of 0 is a valid number.
    if (!index.isValid())
        throw platform::RuntimeError(platform::err::ObjectNotAnArray);
    return static_cast<int16_t>(index.toInt());
}

int16_t listIndex(const QListWidget& list) { return static_cast<int16_t>(list.currentRow()); }

QString listItem(const QListWidget& list, int position)
{
    // Qt returns null for a position outside the list, which becomes the empty text.
    const QListWidgetItem* item = list.item(position);
    return item ? item->text() : QString();
}

void setListIndex(QListWidget& list, int16_t index)
{
    // -1 is allowed and clears the selection; an empty list accepts nothing else.
    if (index < -1 || index >= list.count())
        refuse();
    list.setCurrentRow(index);
}

void setComboText(QComboBox& combo, const QString& text)
{
    if (!isDropDownList(combo)) {
        combo.setEditText(text);
        return;
    }
    const int position = itemPosition(combo, text);
    // Unlike selectComboItem, which passes over a text without a matching item, this one reports
    // it.
    if (position < 0)
        throw platform::RuntimeError(platform::err::TextReadOnly);
    combo.setCurrentIndex(position);
}

void selectComboItem(QComboBox& combo, const QString& text)
{
    if (!isDropDownList(combo)) {
        combo.setEditText(text);
        return;
    }
    if (const int position = itemPosition(combo, text); position >= 0)
        combo.setCurrentIndex(position);
}

int16_t comboListIndex(const QComboBox& combo) { return static_cast<int16_t>(combo.currentIndex()); }

QString comboItem(const QComboBox& combo, int position)
{
    return position >= 0 && position < combo.count() ? combo.itemText(position) : QString();
}

void setComboListIndex(QComboBox& combo, int16_t index)
{
    // The same range as for the list box: with three items, -1 to 2.
    if (index < -1 || index >= combo.count())
        refuse();
    combo.setCurrentIndex(index);
}

} // namespace data

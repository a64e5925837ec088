/*
 * Binds single properties of Qt widgets to a database field. Each writer takes one property, wraps
 * it in a typed value and reaches writeSingle, directly or through a sibling method; the readers
 * reach readSingle in the same way with a lambda that sets the property. Several methods are
 * aliases that forward to a sibling, so changing the sibling changes both. DTFMM differs from the
 * rest: it runs its own query under an error trap and fills a combo box from all the rows. The
 * widgets are passed by reference and remain the caller's.
 */
#include "data/clsDATEN.h"

#include "data/ControlProperties.h"
#include "data/DataMessages.h"
#include "data/Selection.h"
#include "data/SelectionQuery.h"
#include "platform/Conversions.h"
#include "platform/ErrorTrap.h"
#include "platform/Recordset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using platform::Value;

// Controls and the selection: the writers hand one property's value to the write engine as it
// is (a text stays a text, the column converts it); the readers convert the value read to the
// property's type, the empty value included.

bool clsDATEN::DFTC(const QString& SPV, const QCheckBox& chkX, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    // The state is written as a 16-bit number, not as a Bool like the option button in DFTO; DTFC
    // reads it back through toInt16 accordingly.
    return writeSingle(SPV, Value::fromInt16(data::checkBoxValue(chkX)),
                       criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// Writes the caption, not the state. Qt returns it with any ampersand that marks a shortcut, so
// that character is stored as well.
bool clsDATEN::DFTCC(const QString& SPV, const QCheckBox& chkX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return writeSingle(SPV, Value::fromText(chkX.text()), criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// Same write as DFTC: the state, not the caption.
bool clsDATEN::DFTCV(const QString& SPV, const QCheckBox& chkX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return DFTC(SPV, chkX, SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W);
}

// Writes the text of the current entry in two steps: listIndex finds the position, and listItem
// fetches the text there. The index is passed on unchecked, so what an absent selection writes is
// decided by listItem.
bool clsDATEN::DFTI(const QString& SPV, const QListWidget& lstX, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return writeSingle(SPV, Value::fromText(data::listItem(lstX, data::listIndex(lstX))),
                       criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// Stores the position instead of the text, so the stored number fits only as long as the list
// keeps its order. DTFIL is the matching reader.
bool clsDATEN::DFTIL(const QString& SPV, const QListWidget& lstX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return writeSingle(SPV, Value::fromInt16(data::listIndex(lstX)),
                       criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// Same write as DFTI, the text of the current entry.
bool clsDATEN::DFTIS(const QString& SPV, const QListWidget& lstX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return DFTI(SPV, lstX, SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W);
}

// QLabel returns the text as it was set, so markup in a rich text label is written along with the
// words.
bool clsDATEN::DFTL(const QString& SPV, const QLabel& lblX, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return writeSingle(SPV, Value::fromText(lblX.text()), criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// Same write as DFTL.
bool clsDATEN::DFTLC(const QString& SPV, const QLabel& lblX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return DFTL(SPV, lblX, SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W);
}

// Writes the number that labelIndex finds for the label; the label's text is not used here.
bool clsDATEN::DFTLI(const QString& SPV, const QLabel& lblX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return writeSingle(SPV, Value::fromInt16(data::labelIndex(lblX)),
                       criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// Takes the text on display. In an editable combo box this can be something typed that matches no
// entry, which DFTMS would not deliver.
bool clsDATEN::DFTM(const QString& SPV, const QComboBox& cboX, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return writeSingle(SPV, Value::fromText(cboX.currentText()),
                       criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// Stores the position of the current entry, which depends on the order of the list; DTFML is the
// matching reader.
bool clsDATEN::DFTML(const QString& SPV, const QComboBox& cboX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return writeSingle(SPV, Value::fromInt16(data::comboListIndex(cboX)),
                       criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// Writes the text of the chosen list entry, in contrast to DFTM, which takes whatever the box
// displays.
bool clsDATEN::DFTMS(const QString& SPV, const QComboBox& cboX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    const int16_t index = data::comboListIndex(cboX);
    // A negative index means that no entry is chosen. The write still takes place, with an empty
    // Value instead of a text; index 0 is the first entry and counts as a choice.
    return writeSingle(SPV, index >= 0 ? Value::fromText(data::comboItem(cboX, index)) : Value(),
                       criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// Same write as DFTM. The readers are not paired this way: DTFMT selects an entry, while DTFM sets
// the text.
bool clsDATEN::DFTMT(const QString& SPV, const QComboBox& cboX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return DFTM(SPV, cboX, SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W);
}

// An unchecked button is written as false, not skipped, so each button needs a field or a row of
// its own if several are to be told apart.
bool clsDATEN::DFTO(const QString& SPV, const QRadioButton& optX, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return writeSingle(SPV, Value::fromBool(optX.isChecked()),
                       criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// Writes the caption, including any ampersand that Qt uses to mark a shortcut, and leaves the
// state out.
bool clsDATEN::DFTOC(const QString& SPV, const QRadioButton& optX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return writeSingle(SPV, Value::fromText(optX.text()), criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// Same write as DFTO: the state as a Bool.
bool clsDATEN::DFTOV(const QString& SPV, const QRadioButton& optX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return DFTO(SPV, optX, SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W);
}

// An empty line edit is written as an empty text, not as an empty Value like the one DFTMS uses
// when nothing is chosen.
bool clsDATEN::DFTT(const QString& SPV, const QLineEdit& txtX, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return writeSingle(SPV, Value::fromText(txtX.text()), criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// Same write as DFTT.
bool clsDATEN::DFTTT(const QString& SPV, const QLineEdit& txtX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return DFTT(SPV, txtX, SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W);
}

// Counterpart of DFTC. When no row matches or the field is Null, readSingle still calls the lambda
// with an empty Value, so the box is set from its conversion and does not keep its old state. The
// same holds for the other readers built on readSingle, apart from the guarded index setters DTFIL
// and DTFML.
bool clsDATEN::DTFC(const QString& SPV, QCheckBox& chkX, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return readSingle(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W),
                      [&](const Value& v) { data::setCheckBoxValue(chkX, platform::toInt16(v)); });
}

// Replaces the caption and leaves the state alone. An ampersand in the stored text becomes a
// shortcut marker again, which makes this the inverse of DFTCC.
bool clsDATEN::DTFCC(const QString& SPV, QCheckBox& chkX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return readSingle(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W),
                      [&](const Value& v) { chkX.setText(platform::toText(v)); });
}

// Same read as DTFC.
bool clsDATEN::DTFCV(const QString& SPV, QCheckBox& chkX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return DTFC(SPV, chkX, SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W);
}

// Appends an entry and does not replace or select one, so it is not the inverse of DFTI: reading
// the same row twice leaves the text in the list twice. A missing row or a Null field also adds an
// entry, made from the empty Value.
bool clsDATEN::DTFI(const QString& SPV, QListWidget& lstX, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return readSingle(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W),
                      [&](const Value& v) { lstX.addItem(platform::toText(v)); });
}

// The list must be filled before this call, because the stored number selects among entries that
// already exist.
bool clsDATEN::DTFIL(const QString& SPV, QListWidget& lstX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return readSingle(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W), [&](const Value& v) {
        // With an empty list the value is not even converted, and the call still returns true,
        // since the read itself succeeded.
        if (lstX.count() > 0)
            data::setListIndex(lstX, platform::toInt16(v));
    });
}

// Same read as DTFI, so it appends an entry as well.
bool clsDATEN::DTFIS(const QString& SPV, QListWidget& lstX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return DTFI(SPV, lstX, SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W);
}

// Replaces the label's text. With Qt's automatic text format, a stored text that looks like markup
// is rendered as rich text.
bool clsDATEN::DTFL(const QString& SPV, QLabel& lblX, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return readSingle(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W),
                      [&](const Value& v) { lblX.setText(platform::toText(v)); });
}

// Same read as DTFL.
bool clsDATEN::DTFLC(const QString& SPV, QLabel& lblX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return DTFL(SPV, lblX, SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W);
}

// Sets the text of the box through setComboText, whereas DTFMS adds an entry and DTFMT goes
// through selectComboItem; choose between them by what should happen to the list.
bool clsDATEN::DTFM(const QString& SPV, QComboBox& cboX, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return readSingle(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W),
                      [&](const Value& v) { data::setComboText(cboX, platform::toText(v)); });
}

// Like DTFIL, this needs the entries in place first, so fill the box before restoring its index.
bool clsDATEN::DTFML(const QString& SPV, QComboBox& cboX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return readSingle(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W), [&](const Value& v) {
        // An empty box skips both the conversion and the setting of the index, and the method
        // still returns true.
        if (cboX.count() > 0)
            data::setComboListIndex(cboX, platform::toInt16(v));
    });
}

// Adds one entry after the existing ones and does not compare it with them, so repeated calls
// build up duplicates. DTFMM does the same for all the rows of a selection.
bool clsDATEN::DTFMS(const QString& SPV, QComboBox& cboX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return readSingle(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W),
                      [&](const Value& v) { cboX.addItem(platform::toText(v)); });
}

// Passes the stored text to selectComboItem, so the entries it may refer to should be loaded
// before the call.
bool clsDATEN::DTFMT(const QString& SPV, QComboBox& cboX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return readSingle(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W),
                      [&](const Value& v) { data::selectComboItem(cboX, platform::toText(v)); });
}

// Counterpart of DFTO. The conversion to bool happens before the button is touched, so a value
// that fails to convert leaves its state unchanged.
bool clsDATEN::DTFO(const QString& SPV, QRadioButton& optX, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return readSingle(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W),
                      [&](const Value& v) { data::setOptionValue(optX, platform::toBool(v)); });
}

// Replaces the caption only; the state is read by DTFO.
bool clsDATEN::DTFOC(const QString& SPV, QRadioButton& optX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return readSingle(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W),
                      [&](const Value& v) { optX.setText(platform::toText(v)); });
}

// Same read as DTFO.
bool clsDATEN::DTFOV(const QString& SPV, QRadioButton& optX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return DTFO(SPV, optX, SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W);
}

// Replaces the whole content. Qt also resets the undo history, moves the cursor to the end and
// cuts the text to the field's maximum length, so a long stored text may be shown shortened.
bool clsDATEN::DTFT(const QString& SPV, QLineEdit& txtX, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return readSingle(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W),
                      [&](const Value& v) { txtX.setText(platform::toText(v)); });
}

// Same read as DTFT.
bool clsDATEN::DTFTT(const QString& SPV, QLineEdit& txtX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return DTFT(SPV, txtX, SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W);
}

// Fills the box from the first column of every row, where DTFMS adds one entry. Entries already
// present stay, so the caller clears the box first if it wants only the new ones. The fourth
// criterion has a name but no value parameter; a default value is passed for it.
bool clsDATEN::DTFMM(const QString& SPV, QComboBox& cboX, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4)
{
    // The query is built before the trap exists, so an error raised here goes to the caller;
    // opening it and reading the rows happen under the trap.
    const data::BoundQuery query =
        data::selectionSql(key_, SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, {}));
    platform::ErrorTrap trap =
        platform::ErrorTrap::withFixedText(data::comboListReadFailed(SPV, key_.ETABELLE), data::dataErrorTitle);
    platform::Recordset selection;
    return trap.guard([&] {
        trap.step([&] { selection.Open(query.sql, requireConnection(), query.parameters); });
        while (trap.test([&] { return !selection.eof(); })) {
            // Null rows add no entry but still advance the cursor: rows A, Null, B add two
            // entries. The check stands in its own test, apart from the step that converts and
            // adds.
            if (trap.test([&] { return !selection.Fields(0).value().isNull(); }))
                trap.step([&] { cboX.addItem(platform::toText(selection.Fields(0).value())); });
            // Must run for every row, including the skipped ones, or the loop would stay on the
            // same row.
            trap.step([&] { selection.MoveNext(); });
        }
        trap.step([&] { data::closeSelection(selection); });
    });
}

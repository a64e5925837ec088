#pragma once

#include "TypedReadings.h"

#include "loadtest/mdiEINGABE.h"
#include "platform/FlexGrid.h"
#include "support/FakeWorkspace.h"
#include "support/QStringPrinting.h"
#include "support/ScriptedDialogs.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QString>
#include <gtest/gtest.h>

// The input form as the main window shows it: loaded inside an active MDI area, over a fresh
// workspace whose boxes are scripted. Keys go where the keyboard sends them, to the control
// that has the focus.
class InputFormFixture : public ::testing::Test {
protected:
    InputFormFixture();

    // Unloads the form shown and loads a new one, as File/New does; the language is read then.
    mdiEINGABE& loadForm();

    platform::FlexGrid& grid() const { return form->msgFLX(0); }
    QLineEdit& cellEditor() const { return form->txtFLX(0); }
    bool cellEditorOpen() const { return !form->txtFLX(0).isHidden(); }

    // Keys typed into the control that has the focus. In keypadTyped() a "." is the numeric
    // keypad's decimal key; every other character is typed as it is.
    static void typed(const QString& text);
    static void keypadTyped(const QString& text);
    static void pressed(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static QWidget* focused();

    // Types the identifier into its box by the keyboard.
    void typeIdentifier(const QString& KEN);
    // Replaces the text of a box by the text typed as in keypadTyped().
    void typeInto(QWidget& box, const QString& text);
    // Types the readings the way an operator does, from the first data row on: cell by cell
    // with the arrow keys, Enter committing each cell and Enter on the final cell adding the
    // next reading; numbers with the keypad's decimal key.
    void typeReadings(const std::vector<TypedReading>& readings);
    // Clicks a gauge option with the mouse.
    void chooseGauges(int count);
    // Shows the readings tab, the grid with the focus on the cell.
    void goToCell(int row, int col);
    // Types a cell's text on the grid as in keypadTyped() and commits it with Enter.
    void enterCell(int row, int col, const QString& text);

    // Where a cell shows in the grid's viewport, in pixels; it becomes the current cell.
    QRect cellInViewport(int row, int col) const;

    // Texts of a grid column from the first data row on.
    QStringList columnTexts(int col) const;
    QStringList captions() const;

    FakeWorkspace ws;
    ScriptedDialogs dialogs;
    QMdiArea area;
    mdiEINGABE* form = nullptr;
};

/*
 * Drives a real mdiEINGABE with key and mouse events inside an activated QMdiArea. The constructor
 * activates the area before loadForm(), because the key helpers send to
 * QApplication::focusWidget(), which is null while no window is active. The helpers that fill
 * boxes and cells first set the focus and then go through typed(), keypadTyped() or pressed(), so
 * the form reacts as it does to an operator.
 */
#include "InputFormFixture.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

InputFormFixture::InputFormFixture()
{
    area.resize(1100, 800);
    area.show();
    QApplication::setActiveWindow(&area);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&area));
    loadForm();
}

mdiEINGABE& InputFormFixture::loadForm()
{
    // Deleting a subwindow deletes the form inside it, so references to the old form's controls,
    // taken before this call, are dangling afterwards.
    for (QMdiSubWindow* shown : area.subWindowList())
        delete shown;
    form = new mdiEINGABE;
    QMdiSubWindow* window = area.addSubWindow(form);
    form->Form_Load();
    window->showMaximized();
    return *form;
}

QWidget* InputFormFixture::focused()
{
    QWidget* widget = QApplication::focusWidget();
    EXPECT_NE(widget, nullptr) << "no control has the focus";
    return widget;
}

void InputFormFixture::typed(const QString& text)
{
    // The focus is looked up again for each character, since the first key on a grid cell can open
    // the editor, which takes the keys that follow.
    for (const QChar c : text)
        QTest::keyClick(focused(), c.toLatin1());
}

void InputFormFixture::keypadTyped(const QString& text)
{
    for (const QChar c : text) {
        if (c == u'.')
            QTest::keyClick(focused(), Qt::Key_Period, Qt::KeypadModifier);
        else
            QTest::keyClick(focused(), c.toLatin1());
    }
}

void InputFormFixture::pressed(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(focused(), static_cast<Qt::Key>(key), modifiers);
}

void InputFormFixture::typeIdentifier(const QString& KEN)
{
    form->txtKEN().setFocus();
    typed(KEN);
}

void InputFormFixture::typeInto(QWidget& box, const QString& text)
{
    box.setFocus();
    // Selecting the old text lets the first key replace it; with an empty text the old content
    // stays.
    pressed(Qt::Key_A, Qt::ControlModifier);
    keypadTyped(text);
}

void InputFormFixture::typeReadings(const std::vector<TypedReading>& readings)
{
    goToCell(1, 1);
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const TypedReading& reading = readings[i];
        // The empty fourth entry keeps the place of column 4, which the form fills, so the gauges
        // start at column 5.
        QStringList cells{reading.date, reading.time, reading.load, QString()};
        cells += reading.gauges;
        for (int c = 0; c < cells.size(); ++c) {
            // An empty text gets neither keys nor Enter, which leaves the cell to the form.
            if (!cells[c].isEmpty()) {
                const bool dateOrTime = c < 2;
                dateOrTime ? typed(cells[c]) : keypadTyped(cells[c]);
                pressed(Qt::Key_Return);
            }
            if (c + 1 < cells.size())
                pressed(Qt::Key_Right);
        }
        if (i + 1 < readings.size())
            pressed(Qt::Key_Return);
    }
}

void InputFormFixture::chooseGauges(int count)
{
    QTest::mouseClick(count == 1 ? &form->optM1() : &form->optM3(), Qt::LeftButton);
}

void InputFormFixture::goToCell(int row, int col)
{
    // The page comes to the front first, as a widget on a hidden page cannot take the keyboard
    // focus.
    form->SSTab().setCurrentIndex(1);
    grid().setFocus();
    grid().setRow(row);
    grid().setCol(col);
}

void InputFormFixture::enterCell(int row, int col, const QString& text)
{
    goToCell(row, col);
    keypadTyped(text);
    pressed(Qt::Key_Return);
}

QRect InputFormFixture::cellInViewport(int row, int col) const
{
    grid().setRow(row);
    grid().setCol(col);
    const QPoint topLeft(platform::twipsToPixels(grid().CellLeft(), grid()),
                         platform::twipsToPixels(grid().CellTop(), grid()));
    // The cell position counts from the grid's corner, so the viewport's offset within the grid is
    // taken off.
    return QRect(topLeft - grid().viewport()->pos(),
                 QSize(platform::twipsToPixels(grid().CellWidth(), grid()),
                       platform::twipsToPixels(grid().CellHeight(), grid())));
}

QStringList InputFormFixture::columnTexts(int col) const
{
    QStringList texts;
    for (int r = grid().FixedRows(); r < grid().Rows(); ++r)
        texts << grid().TextMatrix(r, col);
    return texts;
}

QStringList InputFormFixture::captions() const
{
    QStringList texts;
    for (int c = 0; c < grid().Cols(); ++c)
        texts << grid().TextMatrix(0, c);
    return texts;
}

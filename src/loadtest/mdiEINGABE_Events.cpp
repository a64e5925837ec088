#include "loadtest/mdiEINGABE.h"

#include "grid/clsFLX.h"
#include "loadtest/InputFormTexts.h"
#include "loadtest/ReadingsCompletion.h"
#include "loadtest/ReadingsGridLayout.h"
#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"
#include "platform/MessageBox.h"
#include "platform/ProductNames.h"
#include "platform/Workspace.h"

#include <QApplication>
#include <QFocusEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <utility>

using platform::FlexGrid;
namespace column = loadtest::readingColumn;

namespace {

constexpr int16_t EnterKey = 13;
constexpr int16_t OpenEditor = 0;
constexpr int16_t CommitEditor = 0;
constexpr int16_t Clipboard = -1;    // copy (BEARBEITEN) and paste (EINFUEGEN)
constexpr int16_t FillHandle = -2;   // the fill pointer (BEARBEITEN) and the fill (EINFUEGEN)
constexpr int ReadingsTab = 1;
constexpr int StorePanel = 8;

// The date, clock time, load and elapsed time of data row `row`.
loadtest::ReadingTexts readingAt(const FlexGrid& grid, int row)
{
    return {grid.TextMatrix(row, column::Date), grid.TextMatrix(row, column::Time),
            grid.TextMatrix(row, column::Load), grid.TextMatrix(row, column::Elapsed)};
}

void setChangedText(FlexGrid& grid, int row, int col, const QString& text)
{
    if (grid.TextMatrix(row, col) != text)
        grid.setTextMatrix(row, col, text);
}

// The character a key event types, as a character code; none for keys that type nothing.
std::optional<int16_t> typedCode(const QKeyEvent& key)
{
    if (key.text().isEmpty())
        return std::nullopt;
    return static_cast<int16_t>(key.text().front().unicode());
}

bool isKeypadDecimal(const QKeyEvent& key)
{
    return key.modifiers().testFlag(Qt::KeypadModifier)
        && (key.key() == Qt::Key_Period || key.key() == Qt::Key_Comma);
}

} // namespace

void mdiEINGABE::connectEvents()
{
    for (int index = 0; index < GridCount; ++index) {
        FlexGrid* grid = &msgFLX(index);
        connect(grid, &FlexGrid::DblClick, this, [this, index] { msgFLX_DblClick(index); });
        connect(grid, &FlexGrid::KeyPress, this,
                [this, index](int keyAscii) { msgFLX_KeyPress(index, static_cast<int16_t>(keyAscii)); });
        connect(grid, &FlexGrid::Click, this, [this, index] { msgFLX_Click(index); });
        connect(grid, &FlexGrid::MouseDown, this, [this, index](int, int, float x, float) { msgFLX_MouseDown(index, x); });
        connect(grid, &FlexGrid::MouseUp, this, [this, index](int, int, float, float) { msgFLX_MouseUp(index); });
        connect(grid, &FlexGrid::Scroll, this, [this, index] { msgFLX_Scroll(index); });
        connect(&cmdH(index), &QPushButton::clicked, this, [this, index] { cmdH_Click(index); });
        connect(&cmdW(index), &QPushButton::clicked, this, [this, index] { cmdW_Click(index); });
        connect(&cmdK(index), &QPushButton::clicked, this, [this, index] { cmdK_Click(index); });
        connect(&cmdE(index), &QPushButton::clicked, this, [this, index] { cmdE_Click(index); });
    }
    // A grid on a tab that is not shown has no size yet to tell which columns are in view: its
    // captions are drawn again when its tab comes up.
    connect(SSTab_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == ReadingsTab)
            drawCaptions(0);
    });
    // Qt reports a change of the checked option, whether the user or the program made it.
    connect(optM1_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            optM1_Click();
    });
    connect(optM3_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            optM3_Click();
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old == txtKEN_)
            identifierLeftByMouse(now);
    });
    // The form sees every key before the control that has the focus.
    qApp->installEventFilter(this);
}

bool mdiEINGABE::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control || (control != this && !isAncestorOf(control)))
        return false;
    switch (event->type()) {
    case QEvent::FocusOut:
        if (control == txtKEN_)
            leftByMouse_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return refusedClick_;
    case QEvent::MouseButtonRelease:
        // The click that tried to leave a blank identifier ends here, having done nothing.
        return std::exchange(refusedClick_, false);
    case QEvent::KeyPress:
        return keyPressed(*control, *static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

bool mdiEINGABE::keyPressed(QWidget& control, const QKeyEvent& key)
{
    const bool leavesIdentifier = &control == txtKEN_ && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab);
    if (leavesIdentifier && !identifierAccepted())
        return true;
    if (Form_KeyDown(control, key))
        return true;
    const int index = gridOfEditor(control);
    const std::optional<int16_t> code = typedCode(key);
    if (index < 0 || !code)
        return false;
    editorKeyPress(index, *code);
    return *code == EnterKey;  // Enter commits; the editor must not see it as well
}

bool mdiEINGABE::Form_KeyDown(QWidget& control, const QKeyEvent& key)
{
    const bool ctrl = key.modifiers().testFlag(Qt::ControlModifier);
    const bool alt = key.modifiers().testFlag(Qt::AltModifier);
    const int grid = gridIndexOf(control);
    if (isKeypadDecimal(key)) {
        typeDecimalSeparator(control);
        return true;
    }
    if (alt && key.key() == Qt::Key_Q) {
        if (!busy_)
            platform::workspace().mnuBEENDEN_Click();
        return true;
    }
    if (ctrl && key.key() == Qt::Key_C && grid >= 0) {
        FLX(grid).BEARBEITEN(Clipboard, 0);
        return true;
    }
    if (ctrl && key.key() == Qt::Key_S) {
        // A store already running takes no second one.
        if (!busy_)
            platform::workspace().stbMAIN_PanelClick(StorePanel);
        return true;
    }
    if (ctrl && key.key() == Qt::Key_V && grid >= 0) {
        FLX(grid).EINFUEGEN(Clipboard);
        return true;
    }
    return false;
}

// The keypad's decimal key types the user's decimal separator, whatever the keyboard layout
// puts on it.
void mdiEINGABE::typeDecimalSeparator(QWidget& control)
{
    const QString separator = platform::workspace().DEZIMALPUNKT();
    if (auto* box = qobject_cast<QLineEdit*>(&control))
        box->insert(separator);
    else if (auto* combo = qobject_cast<QComboBox*>(&control); combo && combo->lineEdit())
        combo->lineEdit()->insert(separator);
    else if (const int grid = gridIndexOf(control); grid >= 0 && !separator.isEmpty())
        msgFLX_KeyPress(grid, static_cast<int16_t>(separator.front().unicode()));
}

int mdiEINGABE::gridIndexOf(const QWidget& control) const
{
    for (int index = 0; index < GridCount; ++index)
        if (&control == &msgFLX(index) || &control == msgFLX(index).viewport())
            return index;
    return -1;
}

int mdiEINGABE::gridOfEditor(const QWidget& control) const
{
    for (int index = 0; index < GridCount; ++index)
        if (&control == &txtFLX(index) || &control == &cboFLX(index) || &control == cboFLX(index).lineEdit())
            return index;
    return -1;
}

void mdiEINGABE::msgFLX_DblClick(int index)
{
    FLX(index).BEARBEITEN(OpenEditor, 0);
}

void mdiEINGABE::msgFLX_KeyPress(int index, int16_t keyAscii)
{
    FLX(index).BEARBEITEN(keyAscii, 0);
    if (keyAscii == EnterKey)
        MESSWERTEPRUEFEN(static_cast<int16_t>(SSTab_->currentIndex()));
}

void mdiEINGABE::msgFLX_Click(int index)
{
    FLX(index).EINFUEGEN(CommitEditor);
    MESSWERTEPRUEFEN(static_cast<int16_t>(SSTab_->currentIndex()));
}

void mdiEINGABE::msgFLX_MouseDown(int index, float x)
{
    FLX(index).BEARBEITEN(FillHandle, x);
}

void mdiEINGABE::msgFLX_MouseUp(int index)
{
    FLX(index).EINFUEGEN(FillHandle);
}

void mdiEINGABE::msgFLX_Scroll(int index)
{
    FLX(index).EINFUEGEN(CommitEditor);
    drawCaptions(index);
}

// The captions have no error box of their own; a failure is shown here instead of ending the
// program in the middle of an event.
void mdiEINGABE::drawCaptions(int index)
{
    platform::ErrorTrap(platform::vbFehlerPrefix, product::programTitle, platform::Buttons::OKOnly,
                        platform::Icon::Exclamation)
        .run([&] { FLX(index).BESCHRIFTEN(); });
}

void mdiEINGABE::editorKeyPress(int index, int16_t keyAscii)
{
    FLX(index).EINFUEGEN(keyAscii);
    if (keyAscii == EnterKey)
        MESSWERTEPRUEFEN(static_cast<int16_t>(SSTab_->currentIndex()));
}

void mdiEINGABE::cmdH_Click(int index)
{
    FLX(index).EINFUEGEN(CommitEditor);
    FLX(index).ZEILEEINFUEGEN();
}

void mdiEINGABE::cmdW_Click(int index)
{
    FLX(index).EINFUEGEN(CommitEditor);
    FLX(index).ZEILEENTFERNEN();
}

void mdiEINGABE::cmdK_Click(int index)
{
    FLX(index).BEARBEITEN(Clipboard, 0);
}

void mdiEINGABE::cmdE_Click(int index)
{
    FLX(index).EINFUEGEN(Clipboard);
}

void mdiEINGABE::MESSWERTEPRUEFEN(int16_t tab)
{
    if (tab != ReadingsTab)
        return;
    FlexGrid& grid = msgFLX(0);
    const int first = grid.FixedRows();
    std::vector<loadtest::ReadingTexts> readings;
    for (int r = first; r < grid.Rows(); ++r)
        readings.push_back(readingAt(grid, r));
    loadtest::completeReadings(readings);
    for (int r = first; r < grid.Rows(); ++r) {
        const loadtest::ReadingTexts& completed = readings[static_cast<std::size_t>(r - first)];
        setChangedText(grid, r, column::Date, completed.date);
        setChangedText(grid, r, column::Load, completed.load);
        setChangedText(grid, r, column::Elapsed, completed.elapsed);
    }
    FLX(0).AKTUALISIEREN();

    for (int r = first + 1; r < grid.Rows(); ++r) {
        if (!loadtest::lacksElapsedTime(readingAt(grid, r)))
            continue;
        const platform::Answer answer =
            platform::msgBox(loadtest::missingElapsedTimeMessage(grid.TextMatrix(r, column::Number)),
                             platform::Buttons::OKCancel, platform::Icon::None, product::programTitle);
        if (answer == platform::Answer::OK) {
            grid.setRow(r);
            grid.setCol(grid.TextMatrix(r, column::Time).isEmpty() ? column::Elapsed : column::Time);
            FLX(0).BEARBEITEN(OpenEditor, 0);
            return;
        }
    }
}

void mdiEINGABE::txtKEN_Validate(bool& cancel)
{
    if (!loadtest::isBlankIdentifier(txtKEN_->text()))
        return;
    const loadtest::MissingIdentifierBox box = loadtest::missingIdentifierBox(SPRACHE_);
    platform::msgBox(box.text, platform::Buttons::OKOnly, platform::Icon::Exclamation, box.title);
    cancel = true;
}

// The identifier is checked when the user moves on to another control of the form, by Tab or by
// a click; a message box or another window taking the focus, or the program moving it, is no
// such move. A blank one keeps the focus, and the key or the click does nothing else.
bool mdiEINGABE::identifierAccepted()
{
    if (validating_ || busy_)
        return true;
    validating_ = true;
    bool cancel = false;
    txtKEN_Validate(cancel);
    validating_ = false;
    return !cancel;
}

void mdiEINGABE::identifierLeftByMouse(QWidget* now)
{
    if (!std::exchange(leftByMouse_, false) || !now || now == txtKEN_ || !isAncestorOf(now))
        return;
    if (identifierAccepted())
        return;
    refusedClick_ = true;
    txtKEN_->setFocus(Qt::OtherFocusReason);
}

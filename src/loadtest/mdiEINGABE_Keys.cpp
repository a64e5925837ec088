#include "loadtest/mdiEINGABE.h"

#include "grid/clsFLX.h"
#include "loadtest/GridEngineCodes.h"
#include "loadtest/InputFormTexts.h"
#include "platform/CommandGuard.h"
#include "platform/CommandRequests.h"
#include "platform/FlexGrid.h"
#include "platform/MainWindowServices.h"
#include "platform/MessageBox.h"
#include "platform/Project.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <optional>
#include <utility>

namespace code = loadtest::engineCode;

namespace {

constexpr int StorePanel = 8;

// The character a key event types, as a character code; none for keys that type nothing.
std::optional<int16_t> typedCode(const QKeyEvent& key)
{
    if (key.text().isEmpty())
        return std::nullopt;
    return static_cast<int16_t>(key.text().front().unicode());
}

bool isKeypadDecimal(const QKeyEvent& key)
{
    return key.modifiers().testFlag(Qt::KeypadModifier) && (key.key() == Qt::Key_Period || key.key() == Qt::Key_Comma);
}

} // namespace

bool mdiEINGABE::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::FocusOut && type != QEvent::MouseButtonPress
        && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return false;
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control || (control != this && !isAncestorOf(control)))
        return false;
    switch (type) {
    case QEvent::FocusOut:
        if (control == txtKEN_)
            leftByMouse_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The press that tried to leave a blank identifier reaches nothing, nor does its release.
        swallowedPressOn_ = std::exchange(refusedPress_, false) ? control : nullptr;
        return swallowedPressOn_ != nullptr;
    case QEvent::MouseButtonRelease:
        return control == std::exchange(swallowedPressOn_, nullptr);
    default:
        return keyPressed(*control, *static_cast<QKeyEvent*>(event));
    }
}

bool mdiEINGABE::keyPressed(QWidget& control, const QKeyEvent& key)
{
    // A key from a running command's event pump reaches no control: a store may be reading them.
    if (platform::mainWindow().commands().dropsEvents())
        return true;
    const bool leavesIdentifier = &control == txtKEN_ && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab);
    if (leavesIdentifier && !identifierAccepted())
        return true;
    if (Form_KeyDown(control, key))
        return true;
    const int index = gridOfEditor(control);
    const std::optional<int16_t> typed = typedCode(key);
    if (index < 0 || !typed)
        return false;
    platform::runUserEvent([&] { editorKeyPress(index, *typed); });
    return *typed == code::Enter; // Enter commits; the editor must not see it as well
}

bool mdiEINGABE::Form_KeyDown(QWidget& control, const QKeyEvent& key)
{
    const bool ctrl = key.modifiers().testFlag(Qt::ControlModifier);
    const bool alt = key.modifiers().testFlag(Qt::AltModifier);
    const int grid = gridIndexOf(control);
    // The keys that change the readings or the general data go through the guard, as the grid's
    // own events do: a store that lets events run must not read half of them changed.
    if (isKeypadDecimal(key)) {
        platform::runUserEvent([&] { typeDecimalSeparator(control); });
        return true;
    }
    if (alt && key.key() == Qt::Key_Q) {
        if (!busy_)
            platform::mainWindow().requests().requestQuit();
        return true;
    }
    if (ctrl && key.key() == Qt::Key_C && grid >= 0) {
        platform::runUserEvent([&] { FLX(grid).BEARBEITEN(code::Clipboard, 0); });
        return true;
    }
    if (ctrl && key.key() == Qt::Key_S) {
        // A store already running takes no second one.
        if (!busy_)
            platform::mainWindow().requests().requestPanel(StorePanel);
        return true;
    }
    if (ctrl && key.key() == Qt::Key_V && grid >= 0) {
        platform::runUserEvent([&] { FLX(grid).EINFUEGEN(code::Clipboard); });
        return true;
    }
    return false;
}

// The keypad's decimal key types the user's decimal separator, whatever the keyboard layout
// puts on it.
void mdiEINGABE::typeDecimalSeparator(QWidget& control)
{
    const QString separator = platform::project().DEZIMALPUNKT();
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
    // Ends also when the box fails: a flag left set would let every blank identifier pass.
    const QScopedValueRollback validating(validating_, true);
    bool cancel = false;
    txtKEN_Validate(cancel);
    return !cancel;
}

void mdiEINGABE::identifierLeftByMouse(QWidget* now)
{
    if (!std::exchange(leftByMouse_, false) || !now || now == txtKEN_ || !isAncestorOf(now))
        return;
    if (identifierAccepted())
        return;
    refusedPress_ = true;
    txtKEN_->setFocus(Qt::OtherFocusReason);
}

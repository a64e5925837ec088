/*
 * Translates a key press into a panel or quit command; pageKeyCommand decides without side
 * effects, and runPageKey sends the request to the main window.
 */
#include "pages/PageKeys.h"

#include "platform/CommandRequests.h"
#include "platform/MainWindowServices.h"

#include <array>
#include <utility>

namespace pages {

PageKeyCommand pageKeyCommand(int key, Qt::KeyboardModifiers modifiers)
{
    using Kind = PageKeyCommand::Kind;
    if (key == Qt::Key_Escape)
        return {Kind::Panel, 15};
    if (key == Qt::Key_Q && modifiers.testFlag(Qt::AltModifier))
        return {Kind::Quit, 0};
    // Escape and Alt+Q are settled before this test, so Ctrl+Alt+Q still quits, while Ctrl+Q alone
    // finds no entry below and gives None.
    if (!modifiers.testFlag(Qt::ControlModifier))
        return {};
    static constexpr std::array<std::pair<int, int>, 5> panels{{
        {Qt::Key_A, 14},
        {Qt::Key_C, 12},
        {Qt::Key_P, 11},
        {Qt::Key_S, 10},
        {Qt::Key_W, 13},
    }};
    // Ctrl+Shift+S matches too and gives panel 10, since only the Ctrl flag was tested.
    for (const auto& [panelKey, panel] : panels)
        if (key == panelKey)
            return {Kind::Panel, panel};
    return {};
}

bool runPageKey(int key, Qt::KeyboardModifiers modifiers)
{
    const PageKeyCommand command = pageKeyCommand(key, modifiers);
    switch (command.kind) {
    case PageKeyCommand::Kind::Panel:
        platform::mainWindow().requests().requestPanel(command.panel);
        return true;
    case PageKeyCommand::Kind::Quit:
        platform::mainWindow().requests().requestQuit();
        return true;
    case PageKeyCommand::Kind::None:
        break;
    }
    return false;
}

} // namespace pages

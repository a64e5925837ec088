#pragma once

#include <Qt>

namespace pages {

// What a key pressed on a result page asks of the main window: a status-bar command (the
// panel's number, whether the panel is shown or not), the quit command, or nothing.
struct PageKeyCommand {
    enum class Kind { None, Panel, Quit };
    Kind kind = Kind::None;
    int panel = 0;

    bool operator==(const PageKeyCommand&) const = default;
};

// The command of a key on a result page, as COMMANDS.md ("Keys") lists them; further modifiers
// do not matter (see KEPT.md).
PageKeyCommand pageKeyCommand(int key, Qt::KeyboardModifiers modifiers);

// Asks the main window for the key's command; false when the key has none.
bool runPageKey(int key, Qt::KeyboardModifiers modifiers);

} // namespace pages

#pragma once

class QMdiSubWindow;

namespace shell {

// Gives a child window of the main window the keys of the original platform's child windows:
// Ctrl+F4 closes it, as its window menu shows, and no other key does, so the keys the forms
// and pages give a meaning to (Ctrl+W on a page) reach them. The window menu loses "Stay on
// Top", which the original's did not have. A window that stays for the whole run (the start
// page) closes by no key at all.
void fitChildWindowKeys(QMdiSubWindow& frame, bool closesByKey);

} // namespace shell

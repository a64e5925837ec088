/*
 * Checks which command a key press gives and that running it reaches the main window. A table of
 * keys and modifiers goes through pageKeyCommand, whose result is compared as a value. A separate
 * test sends keys through runPageKey and looks at the clicks and quits the fake main window has
 * noted.
 */
#include "pages/PageKeys.h"
#include "support/CaseName.h"
#include "support/FakeMainWindow.h"

#include <gtest/gtest.h>

using pages::PageKeyCommand;
using Kind = pages::PageKeyCommand::Kind;

namespace {

// A command written {} is the default one, expected where the key has no meaning for the page.
struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    PageKeyCommand command;
};

class PageKeyTable : public testing::TestWithParam<KeyCase> { };

TEST_P(PageKeyTable, GivesTheCommandOfTheKey)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(pages::pageKeyCommand(c.key, c.modifiers), c.command);
}

const Qt::KeyboardModifiers none = Qt::NoModifier;
const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers alt = Qt::AltModifier;
const Qt::KeyboardModifiers shift = Qt::ShiftModifier;

// The cases fix which modifiers count. Esc gives panel 15 whatever is held with it. The panel
// letters need Ctrl and tolerate an extra Shift or Alt: Ctrl Shift P still gives 11, Alt P
// nothing. Q quits with Alt, not with Ctrl.
INSTANTIATE_TEST_SUITE_P(
    Keys, PageKeyTable,
    testing::Values(KeyCase{"Esc", Qt::Key_Escape, none, {Kind::Panel, 15}},
                    KeyCase{"Esc with Ctrl and Shift", Qt::Key_Escape, ctrl | shift, {Kind::Panel, 15}},
                    KeyCase{"Esc with Alt", Qt::Key_Escape, alt, {Kind::Panel, 15}},
                    KeyCase{"Alt Q", Qt::Key_Q, alt, {Kind::Quit, 0}}, KeyCase{"Q alone", Qt::Key_Q, none, {}},
                    KeyCase{"Ctrl Q", Qt::Key_Q, ctrl, {}}, KeyCase{"Ctrl A", Qt::Key_A, ctrl, {Kind::Panel, 14}},
                    KeyCase{"Ctrl C", Qt::Key_C, ctrl, {Kind::Panel, 12}},
                    KeyCase{"Ctrl P", Qt::Key_P, ctrl, {Kind::Panel, 11}},
                    KeyCase{"Ctrl Shift P", Qt::Key_P, ctrl | shift, {Kind::Panel, 11}},
                    KeyCase{"Ctrl S", Qt::Key_S, ctrl, {Kind::Panel, 10}},
                    KeyCase{"Ctrl Alt S", Qt::Key_S, ctrl | alt, {Kind::Panel, 10}},
                    KeyCase{"Ctrl W", Qt::Key_W, ctrl, {Kind::Panel, 13}}, KeyCase{"P alone", Qt::Key_P, none, {}},
                    KeyCase{"Alt P", Qt::Key_P, alt, {}}, KeyCase{"Ctrl X", Qt::Key_X, ctrl, {}}),
    CaseName());

TEST(PageKeys, RunTheirCommandOnTheMainWindow)
{
    FakeMainWindow workspace;
    EXPECT_TRUE(pages::runPageKey(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_TRUE(pages::runPageKey(Qt::Key_Q, Qt::AltModifier));
    // A key without a command returns false and must leave both records below as the first two
    // keys made them.
    EXPECT_FALSE(pages::runPageKey(Qt::Key_Q, Qt::NoModifier));
    EXPECT_EQ(workspace.clickedPanels, std::vector<int>{11});
    EXPECT_EQ(workspace.quitCalls, 1);
}

} // namespace

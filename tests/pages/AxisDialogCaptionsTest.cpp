/*
 * Builds four axis dialogs, two for one test and two for several, and checks that none of them
 * cuts off a caption or picture. Each case pairs a name with a function that makes its dialog, so
 * a dialog first comes into being in the test body, when the fixture's workspace and scripted
 * dialogs already exist.
 */
#include "pages/multiple/frmKONTEXT110.h"
#include "pages/multiple/frmKONTEXT120.h"
#include "pages/single/frmKONTEXT11.h"
#include "pages/single/frmKONTEXT12.h"
#include "support/CaptionFit.h"
#include "support/CaseName.h"
#include "support/FakeWorkspace.h"
#include "support/ScriptedDialogs.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

struct AxisDialogCase {
    std::string name;
    std::function<std::unique_ptr<pages::AxisDialog>()> open;
};

void PrintTo(const AxisDialogCase& c, std::ostream* out) { *out << c.name; }

template <class Dialog>
std::function<std::unique_ptr<pages::AxisDialog>()> opening()
{
    // The table of cases is filled before a fixture exists, so it holds this function and not a
    // finished dialog.
    return [] { return std::make_unique<Dialog>(nullptr); };
}

const AxisDialogCase axisDialogs[] = {
    {"load settlement of one test", opening<frmKONTEXT11>()},
    {"creep of one test", opening<frmKONTEXT12>()},
    {"load settlement of several tests", opening<frmKONTEXT110>()},
    {"creep of several tests", opening<frmKONTEXT120>()},
};

class AxisDialogCaptions : public testing::TestWithParam<AxisDialogCase> {
protected:
    FakeWorkspace workspace;
    ScriptedDialogs dialogs;
};

// The dialogs' sizes are the program's, in twips; their captions, German only, must show whole
// in the fonts the program ships.
TEST_P(AxisDialogCaptions, EveryCaptionShowsWhole)
{
    // The dialog lives until the end of this statement, long enough to be measured.
    const QStringList cut = cutCaptionsAndPictures(*GetParam().open());
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, AxisDialogCaptions, testing::ValuesIn(axisDialogs), CaseName());

} // namespace

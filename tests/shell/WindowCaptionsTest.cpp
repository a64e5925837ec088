/*
 * Loads the main window once per table row, under the locale that the row's language number
 * selects, and hands it to the row's function. That function builds one window, loads it where it
 * is a dialog, and returns the captions found cut; the test passes when the list is empty.
 */
#include "ShellFixture.h"

#include "shell/frmANZEIGEN.h"
#include "shell/frmAUSWAHL.h"
#include "shell/frmINFO.h"
#include "shell/mdiAUTOSTART.h"
#include "support/CaptionFit.h"
#include "support/CaseName.h"
#include "support/LocaleScope.h"

#include <QMdiArea>
#include <functional>
#include <string>

namespace {

struct WindowCase {
    std::string name;
    // 1 selects the English locale, any other value the German one; the table uses 1 and 3.
    int16_t sprache;
    // The captions the loaded window cuts.
    std::function<QStringList(frmMAIN&)> cut;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

QStringList selectionDialog(frmMAIN& main)
{
    main.setTag(QStringLiteral("O"));
    frmAUSWAHL dialog(&main);
    dialog.Form_Load();
    return cutCaptionsAndPictures(dialog);
}

QStringList pageChoice(frmMAIN& main)
{
    // Declared before the dialog, so it is destroyed after it.
    const QMdiArea pages;
    frmANZEIGEN dialog(&main, pages);
    dialog.Form_Load();
    return cutCaptionsAndPictures(dialog);
}

QStringList infoBox(frmMAIN& main)
{
    frmINFO info(&main, *main.startPage());
    info.Form_Load();
    return cutCaptionsAndPictures(info);
}

QStringList startPage(frmMAIN& main) { return cutCaptionsAndPictures(*main.startPage()); }

const WindowCase shellWindows[] = {
    {"selection in German", 3, selectionDialog}, {"selection in English", 1, selectionDialog},
    {"page choice in German", 3, pageChoice},    {"page choice in English", 1, pageChoice},
    {"info box in German", 3, infoBox},          {"info box in English", 1, infoBox},
    {"start page in German", 3, startPage},      {"start page in English", 1, startPage},
};

class WindowCaptions : public ShellFixture, public testing::WithParamInterface<WindowCase> { };

// The windows' sizes are the program's, in twips; their captions must show whole in the fonts
// the program ships.
TEST_P(WindowCaptions, EveryCaptionShowsWhole)
{
    // Order matters: the window loads under the locale and is destroyed before locale and
    // workspace.
    TempWorkspace local;
    LocaleScope locale(GetParam().sprache == 1 ? platform::UserLocale::english() : platform::UserLocale::german());
    InstalledWindow window;
    ASSERT_TRUE(window.MDIForm_Load());
    // Fatal, because infoBox and startPage dereference this pointer.
    ASSERT_NE(window.startPage(), nullptr);
    const QStringList cut = GetParam().cut(window);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowCaptions, testing::ValuesIn(shellWindows), CaseName());

} // namespace

/*
 * Presses one key on one idle window and checks both the effect it should have and the absence of
 * the other effects. Each case opens its window, queues the answer to the dialog the key should
 * bring up, sends the key to the main window and then compares the boxes, documents, child windows
 * and page panels with the state before. The expectations are derived from the case's Effect, so a
 * new effect has to be worked into the checks of the test body as well as into the table.
 */
#include "PageSituationFixture.h"

#include "loadtest/mdiEINGABE.h"
#include "shell/MainMenu.h"
#include "shell/mdiAUTOSTART.h"
#include "support/CaseName.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <cstddef>

namespace {

using platform::Answer;
using platform::Buttons;

// The windows a key is pressed on, each idle.
enum class Window { StartPage, SinglePage, SinglePageAfterAClick, MultiplePage, InputForm };
// What the key does.
enum class Effect {
    Nothing,           // every window stays as it was, no box, no document
    Word,              // panel 13: the active page's pictures into a new document
    ClosesTheWindow,   // the child window goes, the start page comes up again
    ClosesThePages,    // panel 15
    PageChoice,        // panel 10
    PrintDialog,       // panel 11
    NameBox,           // panel 12
    StoresTheInput,    // panel 8: a blank identifier is refused with its box
    ShowsTheStartPage, // the next child window comes up, the other stays loaded
};

struct KeyCase {
    const char* name;
    Window window;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Effect effect;
};

const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;

class ProgramKeys : public PageSituation, public ::testing::WithParamInterface<KeyCase> {
protected:
    // Documents handed to the opener lie outside the fixture's project folder, so they are removed
    // one by one here, also after a failed test.
    ~ProgramKeys() override
    {
        for (const QString& document : files.openedDocuments)
            QFile::remove(document);
    }

    // Opens the window the key goes to; it is the active child window then.
    QWidget* open(Window window)
    {
        // Each window is opened by the command a user would choose. The start page needs none, as
        // it is already there.
        switch (window) {
        case Window::StartPage:
            return main().startPage();
        case Window::SinglePage:
            showSinglePage();
            return singlePage();
        case Window::SinglePageAfterAClick:
            showSinglePage();
            // The click lands on a picture inside the page, so these cases show that the keys
            // still work after the user has clicked there.
            QTest::mouseClick(singlePage()->findChild<QWidget*>(QStringLiteral("picBILD13")), Qt::LeftButton);
            return singlePage();
        case Window::MultiplePage:
            showMultiplePage();
            return multiplePage();
        case Window::InputForm:
            main().menus().action(QStringLiteral("mnuNEU")).trigger();
            return main().inputForm();
        }
        // Reached only by a value outside the enumeration, since each enumerator returns above;
        // the caller's check for null then stops the test.
        return nullptr;
    }

    // A user's key: to the main window, which hands it to the control with the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QWindow* window = main().windowHandle();
        if (key == Qt::Key_Tab && modifiers == ctrl) {
            // Ctrl held while Tab goes down and up, then let go.
            QTest::keyPress(window, Qt::Key_Control);
            QTest::keyClick(window, key, modifiers);
            QTest::keyRelease(window, Qt::Key_Control);
        } else {
            QTest::keyClick(window, key, modifiers);
        }
        // A window closed by the key may only be marked for deletion. Without this step it would
        // still be found by the checks for windows that should be gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The proposed name is the active record's identifier followed by -1, so it depends on the
    // fixture having selected "A".
    QString screenPicturePrompt()
    {
        return QStringLiteral("Bitte bestätigen oder ändern Sie den Dateinamen. Vorgabe: ") + files.projectFolder()
            + QStringLiteral("/JPG/A-1.bmp");
    }
};

TEST_P(ProgramKeys, DoWhatTheProgramGivesThemAndNothingElse)
{
    const KeyCase& c = GetParam();
    // The main window has to be active before anything is opened, because a key sent to it reaches
    // a control only through the focus.
    main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    // QPointer turns null when the widget is destroyed, so the test can ask after the key whether
    // the window still exists without touching a dead object.
    QPointer<QWidget> window = open(c.window);
    ASSERT_FALSE(window.isNull());
    ASSERT_EQ(main().ActiveForm(), window.data());
    const bool panelsBefore = pagePanelsShown();
    // Copied before the key is pressed, as the window may no longer exist when its name is needed
    // below.
    const QString name = window->objectName();
    // Opening the multiple page has already shown its comment box, so the check below counts only
    // the boxes added by the key.
    const std::size_t boxesBefore = dialogs.shown().size();

    // The answers have to be queued before the key is pressed, because the dialogs ask for them
    // while the key is being handled. The print dialog and the name box are both cancelled, so
    // these cases neither print a page nor save a picture.
    switch (c.effect) {
    case Effect::PrintDialog:
        dialogs.expectPrint({.minPage = 1, .maxPage = 1, .fromPage = 1, .toPage = 1},
                            {platform::PrintChoice::Range::Cancelled});
        break;
    case Effect::NameBox:
        dialogs.expectInput(screenPicturePrompt(), QStringLiteral("KOPIE"), QString());
        break;
    case Effect::StoresTheInput:
        // The new input form has no identifier yet, so storing is refused with this message and
        // the form stays open.
        dialogs.expectMessage(QStringLiteral("Datensatzkennzeichnung fehlt!"), QStringLiteral("Datenfehler"),
                              Buttons::OKOnly, Answer::OK);
        break;
    default:
        break;
    }
    press(c.key, c.modifiers);

    EXPECT_TRUE(dialogs.allAnswered());
    // The print dialog is left out because it does not count among the shown boxes; allAnswered
    // covers it.
    const bool boxExpected = c.effect == Effect::StoresTheInput || c.effect == Effect::NameBox;
    EXPECT_EQ(dialogs.shown().size() - boxesBefore, boxExpected ? 1U : 0U);
    EXPECT_EQ(files.openedDocuments.size(), c.effect == Effect::Word ? 1 : 0);
    const bool gone = c.effect == Effect::ClosesTheWindow || c.effect == Effect::ClosesThePages;
    // The pointer tells that this very window was destroyed, the search by name that no other
    // window of that name is left in its place.
    EXPECT_EQ(window.isNull(), gone) << name.toStdString();
    EXPECT_EQ(main().findChild<QWidget*>(name) == nullptr, gone);
    // The start page is in front in exactly three situations: the window was closed, the key
    // switched to the next child window, or the start page was the window under test. In the other
    // cases the opened window has to stay active.
    EXPECT_EQ(main().ActiveForm() == main().startPage(),
              gone || c.effect == Effect::ShowsTheStartPage || c.window == Window::StartPage);
    // Closing a single page with Ctrl+F4 leaves the page panels as they were; only the effect of
    // panel 15 takes them away. For "page Ctrl F4" the window is therefore gone while the panels
    // still show, for "page Esc" both are gone.
    EXPECT_EQ(pagePanelsShown(), c.effect == Effect::ClosesThePages ? false : panelsBefore);
    EXPECT_EQ(pageChoice() != nullptr, c.effect == Effect::PageChoice);
    EXPECT_NE(main().startPage(), nullptr);
    EXPECT_FALSE(main().hasEnded());
}

// The same key may differ by window: Ctrl+S opens the page choice on a page but stores on the
// input form, and Ctrl+W makes a document on a page but does nothing on the start page or the
// input form. Ctrl+F4 closes each child window except the start page.
INSTANTIATE_TEST_SUITE_P(
    EachWindowIdle, ProgramKeys,
    ::testing::Values(KeyCase{"start page Ctrl W", Window::StartPage, Qt::Key_W, ctrl, Effect::Nothing},
                      KeyCase{"start page Ctrl F4", Window::StartPage, Qt::Key_F4, ctrl, Effect::Nothing},
                      KeyCase{"page Ctrl W", Window::SinglePage, Qt::Key_W, ctrl, Effect::Word},
                      KeyCase{"page Ctrl F4", Window::SinglePage, Qt::Key_F4, ctrl, Effect::ClosesTheWindow},
                      KeyCase{"page Esc", Window::SinglePage, Qt::Key_Escape, Qt::NoModifier, Effect::ClosesThePages},
                      KeyCase{"page Ctrl S", Window::SinglePage, Qt::Key_S, ctrl, Effect::PageChoice},
                      KeyCase{"page Ctrl P", Window::SinglePage, Qt::Key_P, ctrl, Effect::PrintDialog},
                      KeyCase{"page Ctrl C", Window::SinglePage, Qt::Key_C, ctrl, Effect::NameBox},
                      KeyCase{"page Ctrl A", Window::SinglePage, Qt::Key_A, ctrl, Effect::Nothing},
                      KeyCase{"page Ctrl Tab", Window::SinglePage, Qt::Key_Tab, ctrl, Effect::ShowsTheStartPage},
                      KeyCase{"page clicked Ctrl W", Window::SinglePageAfterAClick, Qt::Key_W, ctrl, Effect::Word},
                      KeyCase{"page clicked Ctrl F4", Window::SinglePageAfterAClick, Qt::Key_F4, ctrl,
                              Effect::ClosesTheWindow},
                      KeyCase{"multiple page Ctrl W", Window::MultiplePage, Qt::Key_W, ctrl, Effect::Word},
                      KeyCase{"multiple page Ctrl F4", Window::MultiplePage, Qt::Key_F4, ctrl, Effect::ClosesTheWindow},
                      KeyCase{"input form Ctrl W", Window::InputForm, Qt::Key_W, ctrl, Effect::Nothing},
                      KeyCase{"input form Ctrl F4", Window::InputForm, Qt::Key_F4, ctrl, Effect::ClosesTheWindow},
                      KeyCase{"input form Ctrl S", Window::InputForm, Qt::Key_S, ctrl, Effect::StoresTheInput},
                      KeyCase{"input form Ctrl Tab", Window::InputForm, Qt::Key_Tab, ctrl, Effect::ShowsTheStartPage}),
    CaseName());

} // namespace

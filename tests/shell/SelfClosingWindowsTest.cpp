/*
 * Leaves a dialog in three ways, once while an event pump is running and, in two of the three
 * tests, again after it has returned. The first leaving must not close the dialog, the second
 * must. When the running command is the dialog's own OK, OnceInsideAnEventPump slips the leaving
 * into its redraw; for other commands deliverInsideACommandsEventPump does it. The fixture opens
 * the single page that the page settings belong to, and clears a dialog that is still loaded
 * before the base fixture is torn down.
 */
#include "PageSituationFixture.h"

#include "pages/PageFrame.h"
#include "pages/frmKONTEXT.h"
#include "platform/DoEvents.h"
#include "shell/frmANZEIGEN.h"
#include "support/CaseName.h"
#include "support/CommandEventPump.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The page settings and the page choice delete themselves when they close. Left (Cancel, the close
// box, Esc) from inside the event pump of a running command, their own OK's redraw included, they
// stay until that work has returned: it goes on with them.

namespace {

struct LeaveCase {
    // Takes any QDialog, so the same three cases serve the page settings and the page choice; the
    // cancel case needs a button with the object name cmdABBRECHEN in both.
    std::string name;
    std::function<void(QDialog&)> leave;
};

void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

const auto leaveCases = ::testing::Values(
    LeaveCase{"cancel",
              [](QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("cmdABBRECHEN"))->click(); }},
    LeaveCase{"close box", [](QDialog& dialog) { dialog.close(); }},
    LeaveCase{"escape", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }});

// The first time a running command lets events run, does what a user does then, once.
class OnceInsideAnEventPump {
public:
    explicit OnceInsideAnEventPump(std::function<void()> action)
    {
        // The zero timer ticks whenever events are processed, and ticks outside a pump are
        // ignored. done_ is set before the action runs, because the action may process events
        // itself and would otherwise be entered again.
        QObject::connect(&timer_, &QTimer::timeout, [this, action = std::move(action)] {
            if (!platform::insideEventPump() || done_)
                return;
            done_ = true;
            action();
        });
        timer_.start(0);
    }

    // Whether it came: a test whose action never ran proves nothing.
    bool done() const { return done_; }

private:
    QTimer timer_;
    bool done_ = false;
};

class SelfClosingWindow : public PageSituation, public ::testing::WithParamInterface<LeaveCase> {
protected:
    void SetUp() override
    {
        PageSituation::SetUp();
        showSinglePage();
    }

    void TearDown() override
    {
        frmKONTEXT::unload();
        // Carries out pending deleteLater calls now, while the window of the base fixture still
        // exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PageSituation::TearDown();
    }

    pages::PageFrame& page() { return *dynamic_cast<pages::PageFrame*>(singlePage()); }
};

TEST_P(SelfClosingWindow, PageSettingsLeftWhileItsOKRedrawsThePageGoOnlyWhenOKCloses)
{
    ASSERT_TRUE(page().headAndFootShown());
    QTest::mouseClick(&page(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(frmKONTEXT::isLoaded());
    // A QPointer turns null when the dialog is deleted, so the checks below can ask whether it
    // still exists without touching freed memory.
    const QPointer<frmKONTEXT> dialog = &frmKONTEXT::instance();
    QTest::mouseClick(&dialog->chkBOKF(), Qt::LeftButton);
    ASSERT_FALSE(dialog->chkBOKF().isChecked());

    // Recorded inside the pump: once OK has returned the dialog is closed in either case, and the
    // difference could no longer be seen.
    bool stayed = false;
    const OnceInsideAnEventPump leaving([&] {
        GetParam().leave(*dialog);
        stayed = dialog && dialog->isVisible();
    });
    QTest::mouseClick(&dialog->cmdOK(), Qt::LeftButton);
    ASSERT_TRUE(leaving.done()) << "the redraw let no events run";
    EXPECT_TRUE(stayed) << "the dialog went under its own OK";
    EXPECT_FALSE(page().headAndFootShown()) << "the redraw did not apply the settings";
    EXPECT_FALSE(frmKONTEXT::isLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull()) << "OK left the dialog behind";
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_P(SelfClosingWindow, PageChoiceLeftWhileACommandRunsStaysUntilItHasReturned)
{
    main().stbMAIN_PanelClick(10);
    frmANZEIGEN* dialog = pageChoice();
    ASSERT_NE(dialog, nullptr);
    deliverInsideACommandsEventPump(main().commands(), [&] { GetParam().leave(*dialog); });
    // Stops the test here on failure, since the next step uses the dialog again.
    ASSERT_EQ(pageChoice(), dialog) << "the dialog went while a command ran";

    GetParam().leave(*dialog);
    EXPECT_EQ(pageChoice(), nullptr);
}

TEST_P(SelfClosingWindow, PageSettingsLeftWhileACommandRunsStayUntilItHasReturned)
{
    QTest::mouseClick(&page(), Qt::LeftButton, {}, QPoint(5, 5));
    frmKONTEXT& dialog = frmKONTEXT::instance();
    deliverInsideACommandsEventPump(main().commands(), [&] { GetParam().leave(dialog); });
    ASSERT_TRUE(frmKONTEXT::isLoaded()) << "the dialog went while a command ran";
    ASSERT_TRUE(dialog.isVisible());

    GetParam().leave(dialog);
    EXPECT_FALSE(frmKONTEXT::isLoaded());
    // Leaving without OK applies nothing, so head and foot are still shown.
    EXPECT_TRUE(page().headAndFootShown());
}

INSTANTIATE_TEST_SUITE_P(Leaves, SelfClosingWindow, leaveCases, CaseName());

} // namespace

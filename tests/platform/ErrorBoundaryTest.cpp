#include "platform/RuntimeError.h"
#include "support/CaseName.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <gtest/gtest.h>

using platform::Answer;
using platform::Buttons;
using platform::errorText;
namespace err = platform::err;

namespace {

// A window whose handler of the user's event fails the first time, with no trap of its own.
class FailingWindow : public QWidget {
public:
    int handled = 0;
    // Thrown as a plain value, not as an exception class.
    bool throwsAValue = false;

    // The handler, also when a queued call or a posted event runs it.
    void handle()
    {
        if (++handled > 1)
            return;
        if (throwsAValue)
            throw 42;
        throw platform::RuntimeError(err::PermissionDenied);
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QWidget::event(event);
        handle();
        return true;
    }
};

struct QueuedCase {
    const char* name;
    bool throwsAValue;
    bool postedEvent; // a posted event; otherwise a queued call of a slot
    int number;       // in the box
};

class QueuedFailure : public ::testing::TestWithParam<QueuedCase> { };

} // namespace

TEST(ErrorBoundary, AFailureNoProcedureTrappedShowsTheErrorBoxAndTheProgramGoesOn)
{
    ScriptedDialogs dialogs;
    FailingWindow window;
    window.show();
    QEvent userEvent(QEvent::User);

    dialogs.expectMessage(QStringLiteral("VB-Error: 70\n") + errorText(err::PermissionDenied), QStringLiteral("SONDRU"),
                          Buttons::OKOnly, Answer::OK);
    EXPECT_FALSE(QCoreApplication::sendEvent(&window, &userEvent));
    EXPECT_TRUE(dialogs.allAnswered());

    // The window lives on and takes the next event.
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(QCoreApplication::sendEvent(&window, &userEvent));
    EXPECT_EQ(window.handled, 2);
}

// Posted events and queued calls reach the handler from the event loop, not from a caller that
// could catch; whatever they throw ends at the boundary too.
TEST_P(QueuedFailure, ShowsTheErrorBoxAndTheProgramGoesOn)
{
    const QueuedCase& c = GetParam();
    ScriptedDialogs dialogs;
    FailingWindow window;
    window.throwsAValue = c.throwsAValue;
    window.show();
    const auto queue = [&] {
        if (c.postedEvent)
            QCoreApplication::postEvent(&window, new QEvent(QEvent::User));
        else
            QMetaObject::invokeMethod(
                &window, [&window] { window.handle(); }, Qt::QueuedConnection);
    };

    dialogs.expectMessage(QStringLiteral("VB-Error: ") + QString::number(c.number) + u'\n' + errorText(c.number),
                          QStringLiteral("SONDRU"), Buttons::OKOnly, Answer::OK);
    queue();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(dialogs.allAnswered());

    EXPECT_TRUE(window.isVisible());
    queue();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(window.handled, 2);
}

INSTANTIATE_TEST_SUITE_P(
    EventLoop, QueuedFailure,
    ::testing::Values(QueuedCase{"posted event, run-time error", false, true, err::PermissionDenied},
                      QueuedCase{"queued call, run-time error", false, false, err::PermissionDenied},
                      QueuedCase{"posted event, a plain value", true, true, err::InvalidProcedureCall},
                      QueuedCase{"queued call, a plain value", true, false, err::InvalidProcedureCall}),
    CaseName());

#include "platform/RuntimeError.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QEvent>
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

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QWidget::event(event);
        if (++handled == 1)
            throw platform::RuntimeError(err::PermissionDenied);
        return true;
    }
};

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

#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using platform::Answer;

ScriptedDialogs::ScriptedDialogs() { platform::setDialogService(this); }

ScriptedDialogs::~ScriptedDialogs()
{
    platform::setDialogService(nullptr);
    for (const Step& step : script_)
        ADD_FAILURE() << "expected box never shown: \"" << step.text.toStdString() << "\" titled \""
                      << step.title.toStdString() << '"';
}

ScriptedDialogs& ScriptedDialogs::expectMessage(const QString& text, const QString& title,
                                                platform::Buttons buttons, Answer answer)
{
    script_.push_back({false, text, title, buttons, answer, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectInput(const QString& prompt, const QString& title, const QString& answer)
{
    script_.push_back({true, prompt, title, platform::Buttons::OKCancel, Answer::OK, answer});
    return *this;
}

// The next step of the script when it expects this kind of box, with its text and title checked;
// nothing when the box was not expected.
std::optional<ScriptedDialogs::Step> ScriptedDialogs::takeStep(bool isInput, const QString& text, const QString& title)
{
    if (script_.empty() || script_.front().isInput != isInput) {
        ADD_FAILURE() << (isInput ? "unexpected input box: \"" : "unexpected message box: \"") << text.toStdString()
                      << "\" titled \"" << title.toStdString() << '"';
        return std::nullopt;
    }
    const Step step = script_.front();
    script_.pop_front();
    EXPECT_EQ(text.toStdString(), step.text.toStdString());
    EXPECT_EQ(title.toStdString(), step.title.toStdString());
    return step;
}

Answer ScriptedDialogs::message(const platform::MessageRequest& request)
{
    shown_.push_back(request);
    const std::optional<Step> step = takeStep(false, request.text, request.title);
    if (!step)
        return Answer::Cancel;
    EXPECT_EQ(static_cast<int>(request.buttons), static_cast<int>(step->buttons)) << "buttons of \""
                                                                                   << step->text.toStdString() << '"';
    return step->answer;
}

QString ScriptedDialogs::input(const platform::InputRequest& request)
{
    shown_.push_back({request.prompt, request.title, platform::Buttons::OKCancel, platform::Icon::None, 1});
    const std::optional<Step> step = takeStep(true, request.prompt, request.title);
    return step ? step->inputAnswer : QString();
}

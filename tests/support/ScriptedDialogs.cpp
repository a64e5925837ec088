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

Answer ScriptedDialogs::message(const platform::MessageRequest& request)
{
    shown_.push_back(request);
    if (script_.empty() || script_.front().isInput) {
        ADD_FAILURE() << "unexpected message box: \"" << request.text.toStdString() << "\" titled \""
                      << request.title.toStdString() << '"';
        return Answer::Cancel;
    }
    const Step step = script_.front();
    script_.pop_front();
    EXPECT_EQ(request.text.toStdString(), step.text.toStdString());
    EXPECT_EQ(request.title.toStdString(), step.title.toStdString());
    EXPECT_EQ(static_cast<int>(request.buttons), static_cast<int>(step.buttons)) << "buttons of \""
                                                                                  << step.text.toStdString() << '"';
    return step.answer;
}

QString ScriptedDialogs::input(const platform::InputRequest& request)
{
    shown_.push_back({request.prompt, request.title, platform::Buttons::OKCancel, platform::Icon::None, 1});
    if (script_.empty() || !script_.front().isInput) {
        ADD_FAILURE() << "unexpected input box: \"" << request.prompt.toStdString() << '"';
        return {};
    }
    const Step step = script_.front();
    script_.pop_front();
    EXPECT_EQ(request.prompt.toStdString(), step.text.toStdString());
    EXPECT_EQ(request.title.toStdString(), step.title.toStdString());
    return step.inputAnswer;
}

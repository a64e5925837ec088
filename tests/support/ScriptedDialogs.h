#pragma once

#include "platform/MessageBox.h"

#include <QString>
#include <deque>
#include <optional>
#include <vector>

// Answers the program's message and input boxes from a script. Every box must be expected in
// order; an unexpected one fails the test and is answered with Cancel, so no test waits on a
// modal window. Installed for its lifetime.
class ScriptedDialogs : public platform::DialogService {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Expects a box with exactly this text and title (buttons checked too) and answers it.
    ScriptedDialogs& expectMessage(const QString& text, const QString& title, platform::Buttons buttons,
                                   platform::Answer answer);
    // Expects an input box with this prompt and title and answers with the text.
    ScriptedDialogs& expectInput(const QString& prompt, const QString& title, const QString& answer);

    // Every box shown so far, expected or not.
    const std::vector<platform::MessageRequest>& shown() const { return shown_; }
    bool allAnswered() const { return script_.empty(); }

    platform::Answer message(const platform::MessageRequest& request) override;
    QString input(const platform::InputRequest& request) override;

private:
    struct Step {
        bool isInput;
        QString text;
        QString title;
        platform::Buttons buttons;
        platform::Answer answer;
        QString inputAnswer;
    };
    std::optional<Step> takeStep(bool isInput, const QString& text, const QString& title);

    std::deque<Step> script_;
    std::vector<platform::MessageRequest> shown_;
};

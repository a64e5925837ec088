#pragma once

#include "platform/MessageBox.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Answers the program's message and input boxes and its colour and print dialogs from a script.
// Every one must be expected in order; an unexpected one fails the test and is answered as if
// cancelled, so no test waits on a modal window. Installed for its lifetime; the responder
// installed before it answers again when it ends.
class ScriptedDialogs : public platform::DialogService {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Expects a box with exactly this text and title (buttons checked too) and answers it.
    ScriptedDialogs& expectMessage(const QString& text, const QString& title, platform::Buttons buttons,
                                   platform::Answer answer);
    // Expects an input box with this prompt and title and answers with the text.
    ScriptedDialogs& expectInput(const QString& prompt, const QString& title, const QString& answer);
    // Expects a colour dialog with this title and preset colour and answers with the colour, or
    // cancels it when there is none.
    ScriptedDialogs& expectColour(const QString& title, int32_t preset, std::optional<int32_t> answer);
    // Expects a print dialog offering exactly this range and preset, and answers with the choice.
    ScriptedDialogs& expectPrint(const platform::PrintRequest& offered, const platform::PrintChoice& answer);

    // Runs whenever a message box comes up, before it is answered: what the user or the system
    // does while the box is shown (a key reaching the window behind it, a box that fails).
    void setWhileMessageShown(std::function<void(const platform::MessageRequest&)> action);

    // Every message and input box shown so far, expected or not.
    const std::vector<platform::MessageRequest>& shown() const { return shown_; }
    // The text each input box shown so far offered in its input line.
    const QStringList& inputDefaults() const { return inputDefaults_; }
    bool allAnswered() const { return script_.empty(); }

    platform::Answer message(const platform::MessageRequest& request) override;
    QString input(const platform::InputRequest& request) override;
    std::optional<int32_t> colour(const platform::ColourRequest& request) override;
    platform::PrintChoice print(const platform::PrintRequest& request) override;

private:
    enum class Kind { Message, Input, Colour, Print };
    struct Step {
        Kind kind;
        QString text; // the text, prompt or title; the print dialog's offer, written out
        QString title;
        platform::Buttons buttons = platform::Buttons::OKOnly;
        platform::Answer answer = platform::Answer::OK;
        QString inputAnswer = {};
        std::optional<int32_t> colourAnswer = std::nullopt;
        platform::PrintChoice printAnswer = {};
    };
    static const char* nameOf(Kind kind);
    std::optional<Step> takeStep(Kind kind, const QString& text, const QString& title);

    std::deque<Step> script_;
    std::vector<platform::MessageRequest> shown_;
    QStringList inputDefaults_;
    std::function<void(const platform::MessageRequest&)> whileMessageShown_;
    platform::DialogService* previous_;
};

/*
 * Stands in for the user at the program's dialogs by working through a queue of expected steps.
 * The expect methods append steps; each dialog call turns its request into a text and a title and
 * hands them to takeStep, which compares them with the front step and removes it. The answer comes
 * from that step, or is a cancel-like default when none fits. Steps left over at destruction are
 * reported as failures.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using platform::Answer;

namespace {

// A colour dialog is known by its title and preset, a print dialog by the pages it offers.
QString colourText(int32_t preset) { return QStringLiteral("preset %1").arg(preset); }

// Writes the whole offer as one text, so that the common text check covers all four numbers: pages
// 1 to 5 with preset 2 to 3 gives "pages 1 to 5, preset 2 to 3".
QString printText(const platform::PrintRequest& request)
{
    return QStringLiteral("pages %1 to %2, preset %3 to %4")
        .arg(request.minPage)
        .arg(request.maxPage)
        .arg(request.fromPage)
        .arg(request.toPage);
}

} // namespace

const char* ScriptedDialogs::nameOf(Kind kind)
{
    switch (kind) {
    case Kind::Message:
        return "message box";
    case Kind::Input:
        return "input box";
    case Kind::Colour:
        return "colour dialog";
    case Kind::Print:
        return "print dialog";
    }
    return "";
}

ScriptedDialogs::ScriptedDialogs() : previous_(platform::setDialogService(this)) { }

// Puts back the service that was there at construction, so nested objects must end in reverse
// order of their making.
ScriptedDialogs::~ScriptedDialogs()
{
    platform::setDialogService(previous_);
    for (const Step& step : script_)
        ADD_FAILURE() << "expected " << nameOf(step.kind) << " never shown: \"" << step.text.toStdString()
                      << "\" titled \"" << step.title.toStdString() << '"';
}

ScriptedDialogs& ScriptedDialogs::expectMessage(const QString& text, const QString& title, platform::Buttons buttons,
                                                Answer answer)
{
    script_.push_back({.kind = Kind::Message, .text = text, .title = title, .buttons = buttons, .answer = answer});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectInput(const QString& prompt, const QString& title, const QString& answer)
{
    script_.push_back({.kind = Kind::Input, .text = prompt, .title = title, .inputAnswer = answer});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectColour(const QString& title, int32_t preset, std::optional<int32_t> answer)
{
    script_.push_back({.kind = Kind::Colour, .text = colourText(preset), .title = title, .colourAnswer = answer});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectPrint(const platform::PrintRequest& offered,
                                              const platform::PrintChoice& answer)
{
    script_.push_back({.kind = Kind::Print, .text = printText(offered), .title = {}, .printAnswer = answer});
    return *this;
}

// The next step of the script when it expects this kind of box, with its text and title checked;
// nothing when the box was not expected.
std::optional<ScriptedDialogs::Step> ScriptedDialogs::takeStep(Kind kind, const QString& text, const QString& title)
{
    // A box of the wrong kind leaves the script untouched: if a message is expected and an input
    // box comes first, the input box fails and the message step still waits for its box.
    if (script_.empty() || script_.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << nameOf(kind) << ": \"" << text.toStdString() << "\" titled \""
                      << title.toStdString() << '"';
        return std::nullopt;
    }
    // Copied, since pop_front destroys the element that front() refers to.
    const Step step = script_.front();
    script_.pop_front();
    // A wrong text or title fails the test but does not stop it; the step is used up and its
    // answer is still given, so the program runs on.
    EXPECT_EQ(text.toStdString(), step.text.toStdString());
    EXPECT_EQ(title.toStdString(), step.title.toStdString());
    return step;
}

void ScriptedDialogs::setWhileMessageShown(std::function<void(const platform::MessageRequest&)> action)
{
    whileMessageShown_ = std::move(action);
}

Answer ScriptedDialogs::message(const platform::MessageRequest& request)
{
    // Runs before the box is recorded and before its step is taken. An action that throws
    // therefore leaves both the record and the script as they were, and a box opened from within
    // the action takes the front step first.
    if (whileMessageShown_)
        whileMessageShown_(request);
    shown_.push_back(request);
    const std::optional<Step> step = takeStep(Kind::Message, request.text, request.title);
    if (!step)
        return Answer::Cancel;
    EXPECT_EQ(static_cast<int>(request.buttons), static_cast<int>(step->buttons))
        << "buttons of \"" << step->text.toStdString() << '"';
    return step->answer;
}

QString ScriptedDialogs::input(const platform::InputRequest& request)
{
    // Input boxes share the list with message boxes, in the order shown, whereas inputDefaults_
    // has entries for input boxes alone, so the indexes of the two lists can differ.
    shown_.push_back({request.prompt, request.title, platform::Buttons::OKCancel, platform::Icon::None, 1});
    inputDefaults_ << request.defaultText;
    const std::optional<Step> step = takeStep(Kind::Input, request.prompt, request.title);
    return step ? step->inputAnswer : QString();
}

std::optional<int32_t> ScriptedDialogs::colour(const platform::ColourRequest& request)
{
    const std::optional<Step> step = takeStep(Kind::Colour, colourText(request.preset), request.title);
    // An empty result means either a scripted cancel or an unexpected dialog; only the latter has
    // also failed the test.
    return step ? step->colourAnswer : std::nullopt;
}

platform::PrintChoice ScriptedDialogs::print(const platform::PrintRequest& request)
{
    // The request's title is not compared: both sides pass an empty one.
    const std::optional<Step> step = takeStep(Kind::Print, printText(request), {});
    return step ? step->printAnswer : platform::PrintChoice{};
}

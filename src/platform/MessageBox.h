#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QPrinter;

namespace platform {

// Buttons, icons and answers carry the numbers of the original platform's message box.
enum class Buttons { OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class Icon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class Answer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageRequest {
    QString text; // line breaks are "\n"
    QString title;
    Buttons buttons = Buttons::OKOnly;
    Icon icon = Icon::None;
    int defaultButton = 1; // 1 = first button, 2 = second, 3 = third
    // When set, the box also offers Help: it opens this file and leaves the question open.
    QString helpFile = {};
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

struct ColourRequest {
    QString title;
    int32_t preset = 0; // red + 256 * green + 65536 * blue, as the drawing surfaces take colours
};

struct PrintRequest {
    int minPage = 1; // the range the dialog offers
    int maxPage = 1;
    int fromPage = 0; // the range it shows preset; 0 when no page is the active one
    int toPage = 0;
};

struct PrintChoice {
    enum class Range { Cancelled, AllPages, FromTo };
    Range range = Range::Cancelled;
    int fromPage = 0; // the pages to print; for AllPages the whole range offered
    int toPage = 0;
};

// Shows the program's message and input boxes and its colour and print dialogs. The application
// installs the real one; tests install a scripted responder, so no test ever waits on a modal
// window.
class DialogService {
public:
    virtual ~DialogService() = default;
    virtual Answer message(const MessageRequest& request) = 0;
    // The typed text, or an empty text when the user cancelled (as the original input box).
    virtual QString input(const InputRequest& request) = 0;
    // The chosen colour; none when the user cancelled.
    virtual std::optional<int32_t> colour(const ColourRequest& request) = 0;
    // What to print; the printer chosen in the dialog becomes the program's current printer. A
    // print file named in the dialog that is no regular file (a pipe, a device, a folder) is
    // refused before anything opens it: the printer's error 482, saying why, ends the dialog.
    virtual PrintChoice print(const PrintRequest& request) = 0;
};

// Shows every box through the installed service, under the arrow while the user answers.
DialogService& dialogs();
// Installs the service (null for the Qt boxes) and answers the one installed before.
DialogService* setDialogService(DialogService* service);

// Shortcuts for the common call.
Answer msgBox(const QString& text, Buttons buttons = Buttons::OKOnly, Icon icon = Icon::None,
              const QString& title = QString(), int defaultButton = 1);
QString inputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());

// The one printer of the whole program: the print dialog sets it up and every page prints on it.
QPrinter& currentPrinter();

} // namespace platform

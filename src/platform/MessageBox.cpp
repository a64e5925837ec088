#include "platform/MessageBox.h"

#include "platform/BusyCursor.h"
#include "platform/ColourValue.h"
#include "platform/Environment.h"
#include "platform/PrintFileCheck.h"
#include "platform/RuntimeError.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <utility>

namespace platform {

namespace {

QMessageBox::Icon qtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

std::vector<std::pair<QMessageBox::StandardButton, Answer>> buttonsOf(Buttons buttons)
{
    using B = QMessageBox::StandardButton;
    switch (buttons) {
    case Buttons::OKCancel:
        return {{B::Ok, Answer::OK}, {B::Cancel, Answer::Cancel}};
    case Buttons::AbortRetryIgnore:
        return {{B::Abort, Answer::Abort}, {B::Retry, Answer::Retry}, {B::Ignore, Answer::Ignore}};
    case Buttons::YesNoCancel:
        return {{B::Yes, Answer::Yes}, {B::No, Answer::No}, {B::Cancel, Answer::Cancel}};
    case Buttons::YesNo:
        return {{B::Yes, Answer::Yes}, {B::No, Answer::No}};
    case Buttons::RetryCancel:
        return {{B::Retry, Answer::Retry}, {B::Cancel, Answer::Cancel}};
    default:
        return {{B::Ok, Answer::OK}};
    }
}

// A Help button closes a Qt box like any other; here it opens the help and the user still has
// to answer the question.
void addHelpButton(QMessageBox& box, const QString& helpFile)
{
    QPushButton* help = box.addButton(QMessageBox::Help);
    QObject::disconnect(help, &QPushButton::clicked, nullptr, nullptr);
    // The question stays open; a help file that does not open leaves only the question.
    QObject::connect(help, &QPushButton::clicked,
                     [help, helpFile] { environment().openDocument(helpFile, help, [] {}); });
}

// The box breaks its lines only between words, and cuts a word wider than it can grow, such as a
// long file name. Each such word gets an invisible break opportunity after every character.
QString breakableWords(const QString& text, const QFontMetrics& metrics, int widest)
{
    QString shown;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        const QString word = text.mid(start, end - start);
        if (metrics.horizontalAdvance(word) <= widest) {
            shown += word;
        } else {
            for (const QChar c : word) {
                shown += c;
                if (!c.isHighSurrogate())
                    shown += QChar(0x200B); // zero width space
            }
        }
        while (end < text.size() && text[end].isSpace())
            shown += text[end++];
        start = end;
    }
    return shown;
}

// The boxes the user sees.
class QtDialogs : public DialogService {
public:
    Answer message(const MessageRequest& request) override
    {
        QMessageBox box(qtIcon(request.icon), request.title, QString(), QMessageBox::NoButton,
                        QApplication::activeWindow());
        // A word up to this width fits in a box on any screen; a wider one is made breakable.
        const int widest = std::min(box.screen()->availableGeometry().width() / 3, 500);
        box.setText(breakableWords(request.text, box.fontMetrics(), widest));
        const auto buttons = buttonsOf(request.buttons);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            box.addButton(buttons[i].first);
            if (static_cast<int>(i) + 1 == request.defaultButton)
                box.setDefaultButton(buttons[i].first);
        }
        if (!request.helpFile.isEmpty())
            addHelpButton(box, request.helpFile);
        const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
        for (const auto& [qt, answer] : buttons)
            if (qt == clicked)
                return answer;
        // Closing the box with Escape or its close box answers as its cancel button would.
        return buttons.size() == 1 ? buttons.front().second : Answer::Cancel;
    }

    QString input(const InputRequest& request) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(QApplication::activeWindow(), request.title, request.prompt,
                                                   QLineEdit::Normal, request.defaultText, &ok);
        return ok ? text : QString();
    }

    std::optional<int32_t> colour(const ColourRequest& request) override
    {
        const QColor chosen =
            QColorDialog::getColor(toQColor(request.preset), QApplication::activeWindow(), request.title);
        if (!chosen.isValid())
            return std::nullopt;
        return colourValue(chosen);
    }

    PrintChoice print(const PrintRequest& request) override
    {
        // Printing to a file stays offered: it is the only way to a PDF here.
        QPrintDialog dialog(&currentPrinter(), QApplication::activeWindow());
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dialog.setMinMax(request.minPage, request.maxPage);
        dialog.setFromTo(request.fromPage, request.toPage);
        dialog.setPrintRange(QAbstractPrintDialog::AllPages);
        std::optional<RuntimeError> refused;
        installPrintFileCheck(dialog, refused);
        if (dialog.exec() != QDialog::Accepted) {
            if (refused)
                throw *refused;
            return {};
        }
        if (dialog.printRange() == QAbstractPrintDialog::PageRange)
            return {PrintChoice::Range::FromTo, dialog.fromPage(), dialog.toPage()};
        return {PrintChoice::Range::AllPages, request.minPage, request.maxPage};
    }
};

QtDialogs qtDialogs;
DialogService* current = nullptr;

DialogService& installed() { return current ? *current : qtDialogs; }

// Every box and dialog of the program, whichever service shows it, waits under the arrow.
class AnsweredUnderTheArrow : public DialogService {
public:
    Answer message(const MessageRequest& request) override
    {
        const ArrowWhileWaiting arrow;
        return installed().message(request);
    }
    QString input(const InputRequest& request) override
    {
        const ArrowWhileWaiting arrow;
        return installed().input(request);
    }
    std::optional<int32_t> colour(const ColourRequest& request) override
    {
        const ArrowWhileWaiting arrow;
        return installed().colour(request);
    }
    PrintChoice print(const PrintRequest& request) override
    {
        const ArrowWhileWaiting arrow;
        return installed().print(request);
    }
};

AnsweredUnderTheArrow underTheArrow;

} // namespace

DialogService& dialogs() { return underTheArrow; }

DialogService* setDialogService(DialogService* service) { return std::exchange(current, service); }

Answer msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title, int defaultButton)
{
    return dialogs().message(
        {.text = text, .title = title, .buttons = buttons, .icon = icon, .defaultButton = defaultButton});
}

QString inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return dialogs().input({prompt, title, defaultText});
}

QPrinter& currentPrinter()
{
    // Made on first use, as a printer needs the application, and ended with the application,
    // before the printing system it holds is taken down.
    static QPrinter* printer = nullptr;
    if (!printer) {
        printer = new QPrinter(QPrinter::HighResolution);
        qAddPostRoutine([] {
            delete printer;
            printer = nullptr;
        });
    }
    return *printer;
}

} // namespace platform

// The boxes the user sees, shown for real and answered by clicking their buttons.
#include "platform/MessageBox.h"
#include "platform/Environment.h"
#include "platform/ProgramLanguage.h"
#include "support/CaseName.h"
#include "support/WhenShown.h"

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using platform::Answer;
using platform::Buttons;

// While setEnvironment has it in place, each path that is to be opened is only noted, so a click
// on Help can be checked from the list and no viewer starts. The object and the callback handed
// over are ignored, and the callback never runs.
class DocumentRecorder : public platform::Environment {
public:
    void openDocument(const QString& path, const QObject*, std::function<void()>) override { opened << path; }
    QStringList opened;
};

// Filled in while the box is up. The defaults stay when no box came up, and openAfterHelp also
// stays false when the box had no Help button.
struct ShownBox {
    bool hadHelp = false;
    bool openAfterHelp = false;
    QStringList buttonTexts; // without their access-key marks, sorted
};

// Shows the request in the real box; once it is up, clicks Help (when offered) and then No.
ShownBox showAndAnswerNo(const platform::MessageRequest& request, Answer& answer)
{
    ShownBox shown;
    // Queued before message() is called, because that call blocks until the box is answered; the
    // timer fires from the event loop the box runs meanwhile.
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return; // nothing to answer: the test fails on the answer below
        // The ampersand marks the access key inside the text, so "&Yes" is noted as "Yes". Sorting
        // frees the comparisons from the order in which the box keeps its buttons.
        for (QAbstractButton* button : box->buttons())
            shown.buttonTexts << button->text().remove(u'&');
        shown.buttonTexts.sort();
        // button() gives null when the box was not given this button. click() runs its handlers
        // before it returns, so the visibility read next tells whether Help closed the box.
        if (QAbstractButton* help = box->button(QMessageBox::Help)) {
            shown.hadHelp = true;
            help->click();
            shown.openAfterHelp = box->isVisible();
        }
        // Ends the box and lets message() return. The request has to offer No, since button()
        // gives null for a button the box lacks.
        box->button(QMessageBox::No)->click();
    });
    answer = platform::dialogs().message(request);
    return shown;
}

TEST(MessageBox, HelpOpensTheHelpFileAndTheQuestionStaysOpen)
{
    DocumentRecorder documents;
    platform::setEnvironment(&documents);
    const struct {
        const char* helpFile;
        bool offered;
    } cases[] = {{"", false}, {"/programs/SONDRU.hlp", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.helpFile);
        // One recorder serves both cases, so the path noted in one must not count in the other.
        documents.opened.clear();
        Answer answer = Answer::Cancel;
        const ShownBox shown = showAndAnswerNo({.text = QStringLiteral("Soll die Datei komprimiert werden?"),
                                                .title = QStringLiteral("&Speichern"),
                                                .buttons = Buttons::YesNo,
                                                .icon = platform::Icon::Question,
                                                .helpFile = QString::fromUtf8(c.helpFile)},
                                               answer);
        EXPECT_EQ(answer, Answer::No);
        EXPECT_EQ(shown.hadHelp, c.offered);
        EXPECT_EQ(shown.openAfterHelp, c.offered);
        EXPECT_EQ(documents.opened, c.offered ? QStringList{QString::fromUtf8(c.helpFile)} : QStringList{});
    }
    // The recorder is a local of this test and must not stay registered once it is gone. The
    // checks above are EXPECTs, which carry on after a failure, so a failed one does not skip this
    // line.
    platform::setEnvironment(nullptr);
}

TEST(ColourDialog, OpensOnThePresetAndAnswersTheChosenColourOrNone)
{
    QString title;
    QColor shownColour;
    // Set up before colour() is called, because that call returns only once the dialog is closed.
    // The title and the preset are read before the new colour replaces it.
    whenShown<QColorDialog>([&](QColorDialog& dialog) {
        title = dialog.windowTitle();
        shownColour = dialog.currentColor();
        dialog.setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog.accept();
    });
    // Colours travel as one number with red in the low byte: the preset 0x0080FF is red FF, green
    // 80, blue 00, and the chosen red 12, green 34, blue 56 comes back as 0x563412.
    EXPECT_EQ(platform::dialogs().colour({QStringLiteral("Seitenfarbe"), 0x0080FF}), 0x563412);
    EXPECT_EQ(title, QStringLiteral("Seitenfarbe"));
    EXPECT_EQ(shownColour, QColor(0xFF, 0x80, 0x00)) << "red in the low byte";

    // A dismissed dialog must answer no colour at all; answering the preset would look as if the
    // user had confirmed it.
    whenShown<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(platform::dialogs().colour({QStringLiteral("Seitenfarbe"), 0x0080FF}), std::nullopt);
}

TEST(PrintDialog, OffersTheRangeWithAllPagesChosenAndAnswersTheChoice)
{
    using platform::PrintChoice;
    // The preset range, page 2 alone, differs from the whole span of 1 to 2, so the answers show
    // which of the two was used.
    const platform::PrintRequest twoPages{.minPage = 1, .maxPage = 2, .fromPage = 2, .toPage = 2};
    // The defaults are values the dialog is not expected to offer, so the checks fail if the
    // callback never ran.
    struct Offer {
        int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
        QAbstractPrintDialog::PrintRange range = QAbstractPrintDialog::Selection;
        bool printsToFile = false;
    } offer;
    whenShown<QPrintDialog>([&](QPrintDialog& dialog) {
        offer = {dialog.minPage(), dialog.maxPage(),    dialog.fromPage(),
                 dialog.toPage(),  dialog.printRange(), dialog.testOption(QAbstractPrintDialog::PrintToFile)};
        dialog.accept();
    });
    const PrintChoice all = platform::dialogs().print(twoPages);
    EXPECT_EQ(offer.minPage, 1);
    EXPECT_EQ(offer.maxPage, 2);
    EXPECT_EQ(offer.fromPage, 2);
    EXPECT_EQ(offer.toPage, 2);
    EXPECT_EQ(offer.range, QAbstractPrintDialog::AllPages);
    EXPECT_TRUE(offer.printsToFile) << "printing to a file is the road to a PDF";
    EXPECT_EQ(all.range, PrintChoice::Range::AllPages);
    // With all pages chosen the answer carries the whole span, 1 to 2, and not the preset 2 to 2
    // that the dialog's page fields showed.
    EXPECT_EQ(all.fromPage, 1);
    EXPECT_EQ(all.toPage, 2);

    // The user picks "Pages" and keeps the preset range.
    whenShown<QPrintDialog>([](QPrintDialog& dialog) {
        // The object name belongs to the inside of Qt's own dialog and is no documented interface,
        // so a Qt that names the button otherwise is reported here and not by a null pointer.
        auto* pages = dialog.findChild<QRadioButton*>(QStringLiteral("printRange"));
        ASSERT_NE(pages, nullptr);
        pages->click();
        dialog.accept();
    });
    const PrintChoice range = platform::dialogs().print(twoPages);
    EXPECT_EQ(range.range, PrintChoice::Range::FromTo);
    EXPECT_EQ(range.fromPage, 2);
    EXPECT_EQ(range.toPage, 2);

    whenShown<QPrintDialog>([](QPrintDialog& dialog) { dialog.reject(); });
    // Cancelling is told by the range of the answer; print() raises nothing for it.
    EXPECT_EQ(platform::dialogs().print(twoPages).range, PrintChoice::Range::Cancelled);
}

// What the real box shows of a text: its label's text as shown and without the invisible
// break opportunities, and whether the label has the room to show all of it.
struct ShownText {
    QString asShown;
    QString read;
    bool hasRoom = false;
};

ShownText showAndRead(const QString& text)
{
    ShownText shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return; // nothing shown: the test fails on the text below
        // Qt gives the label of a message box this object name. If it is not found, the texts stay
        // empty and the comparison with the given text fails, but the box is still closed.
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shown.asShown = label->text();
            // U+200B is the zero width space: invisible, but a line may wrap at it. Taking it out
            // lets the text be compared with the one given.
            shown.read = QString(label->text()).remove(QChar(0x200B));
            // The first condition catches a piece that cannot wrap and is wider than the label,
            // the second a text whose wrapped lines need more height than the label has.
            shown.hasRoom = label->minimumSizeHint().width() <= label->width()
                && label->heightForWidth(label->width()) <= label->height();
        }
        box->button(QMessageBox::Ok)->click();
    });
    platform::dialogs().message({.text = text, .title = QStringLiteral("Kopie"), .buttons = Buttons::OKCancel});
    return shown;
}

struct BoxTextCase {
    std::string name;
    QString text;
    bool breakable; // the box makes a word breakable that would not fit otherwise
};

// GoogleTest finds this function through the type's namespace and names the case with it in its
// messages, where it would otherwise print the bytes of the struct.
void PrintTo(const BoxTextCase& c, std::ostream* out) { *out << c.name; }

class BoxText : public ::testing::TestWithParam<BoxTextCase> { };

TEST_P(BoxText, IsShownWholeWithWordsThatFitLeftAsTheyAre)
{
    const BoxTextCase& c = GetParam();
    const ShownText shown = showAndRead(c.text);
    EXPECT_EQ(shown.read, c.text);
    EXPECT_TRUE(shown.hasRoom) << "the box cuts its text";
    // Holds in both directions: the long word must have been given break opportunities, and a text
    // whose words fit must reach the label unchanged.
    EXPECT_EQ(shown.asShown != c.text, c.breakable);
}

// The name of 300 letters has no space to wrap at and needs help. The last text has long lines
// too, but they wrap at their spaces, so length alone must not make the box alter a text.
INSTANTIATE_TEST_SUITE_P(
    Texts, BoxText,
    ::testing::Values(
        BoxTextCase{"AQuestion", QStringLiteral("Soll die Datei komprimiert werden?"), false},
        BoxTextCase{"AFileNameLongerThanAnyLine",
                    QStringLiteral("VB-Error: 52\nDateiname oder -nummer falsch: /tmp/projects/PR0001.01/JPG/")
                        + QString(300, u'n') + QStringLiteral(".bmp"),
                    true},
        BoxTextCase{"LinesOfWordsThatFit",
                    QStringLiteral("Die Datenbank ist größer als 10 MB.\nSoll die Datei vor dem Speichern "
                                   "komprimiert werden? Das kann einige Minuten dauern, "
                                   "und währenddessen kann nicht gearbeitet werden."),
                    false}),
    CaseName());

TEST(MessageBox, ButtonsSpeakTheLanguageOfTheTranslationsLoaded)
{
    const platform::MessageRequest question{
        .text = QStringLiteral("Weiter?"), .title = QStringLiteral("SONDRU"), .buttons = Buttons::YesNo};
    Answer answer = Answer::Cancel;
    {
        // Lives only to the end of this block; the check after the block relies on the
        // translations being gone by then.
        const platform::QtTranslations german(platform::Language::German);
        // Without the translation files the buttons would stay English, and the comparison below
        // would fail without telling why.
        ASSERT_TRUE(german.loaded()) << "Qt's translations are missing (Debian qt6-translations-l10n)";
        EXPECT_EQ(showAndAnswerNo(question, answer).buttonTexts,
                  (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
        EXPECT_EQ(answer, Answer::No);
    }
    // With no translation loaded Qt shows its built-in English texts.
    EXPECT_EQ(showAndAnswerNo(question, answer).buttonTexts,
              (QStringList{QStringLiteral("No"), QStringLiteral("Yes")}));
}

} // namespace

namespace {

// The buttons of a Yes/No box of a program started in an environment with this LANG.
QString buttonsUnder(const QString& lang)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables take precedence over LANG for their part of the locale, so one inherited
    // from the tester's session could decide the language in its place.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("LANG"), lang);
    // Lets the probe show its box without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    // LANGUAGE_PROBE has to be a string literal set by the build, since QStringLiteral accepts
    // nothing else. A process of its own is needed because the locale is taken from the
    // environment at start.
    probe.start(QStringLiteral(LANGUAGE_PROBE), {});
    // A probe that hangs is ended after a minute; whatever it printed until then, possibly
    // nothing, is compared and fails the test there.
    if (!probe.waitForFinished(60000))
        probe.kill();
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(MessageBox, ButtonsSpeakTheProgramsLanguageWhateverLocaleItCameFrom)
{
    // A locale without a language (C) makes the program German, and its buttons with it.
    const struct {
        const char* lang;
        const char* buttons;
    } cases[] = {
        {"C.UTF-8", "Ja|Nein"},
        {"de_DE.UTF-8", "Ja|Nein"},
        {"en_US.UTF-8", "No|Yes"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(buttonsUnder(QString::fromLatin1(c.lang)), QString::fromLatin1(c.buttons)) << c.lang;
}

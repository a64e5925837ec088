// The boxes the user sees, shown for real and answered by clicking their buttons.
#include "platform/Environment.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using platform::Answer;
using platform::Buttons;

class DocumentRecorder : public platform::Environment {
public:
    bool openDocument(const QString& path) override
    {
        opened << path;
        return true;
    }
    QStringList opened;
};

struct ShownBox {
    bool hadHelp = false;
    bool openAfterHelp = false;
};

// Shows the request in the real box; once it is up, clicks Help (when offered) and then No.
ShownBox showAndAnswerNo(const platform::MessageRequest& request, Answer& answer)
{
    ShownBox shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;  // nothing to answer: the test fails on the answer below
        if (QAbstractButton* help = box->button(QMessageBox::Help)) {
            shown.hadHelp = true;
            help->click();
            shown.openAfterHelp = box->isVisible();
        }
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
    platform::setEnvironment(nullptr);
}

} // namespace

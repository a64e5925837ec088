// Started by the tests with a chosen LANG: settles the language from the system's locale as the
// program does at start, shows a real Yes/No box and prints its buttons' texts, sorted.
#include "platform/MessageBox.h"
#include "platform/ProgramLanguage.h"
#include "platform/UserLocale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTextStream>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::setUserLocale(platform::UserLocale::fromSystem());
    const platform::QtTranslations translations(platform::programLanguage());

    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* button : box->buttons())
            texts << button->text().remove(u'&');
        box->button(QMessageBox::No)->click();
    });
    platform::msgBox(QStringLiteral("Weiter?"), platform::Buttons::YesNo);
    texts.sort();
    QTextStream(stdout) << texts.join(u'|') << '\n';
    return 0;
}

#include "app/FirstPaintQuit.h"
#include "platform/Application.h"
#include "platform/FileSizeSignal.h"
#include "platform/ProgramLanguage.h"
#include "platform/UserLocale.h"
#include "shell/frmMAIN.h"
#include "shell/mdiAUTOSTART.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv)
{
    platform::meetFileSizeLimitAsFullDisk();
    platform::Application app(argc, argv);
    // Numbers are formatted by the program's own locale-aware helpers, never by the C library.
    std::setlocale(LC_NUMERIC, "C");
    platform::setUserLocale(platform::UserLocale::fromSystem());
    // Standard buttons and dialogs speak the language the program settles on, which a locale
    // without a language (LANG=C) makes German, not the locale's own.
    const platform::QtTranslations translations(platform::programLanguage());
    // The window ends the run itself, after its exit steps.
    QApplication::setQuitOnLastWindowClosed(false);

    frmMAIN main;
    installMainWindow(&main);
    if (!main.MDIForm_Load())
        return 1;

    // Measurement runs end after the start page's first paint.
    FirstPaintQuit firstPaint;
    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-after-first-paint")) && main.startPage())
        main.startPage()->installEventFilter(&firstPaint);

    const int result = QApplication::exec();
    // The measurement switch leaves the event loop at once; the run still ends through the exit
    // steps, without the save question, so the next start finds no interrupted run.
    if (!main.hasEnded())
        main.MDIForm_Unload();
    installMainWindow(nullptr);
    return result;
}

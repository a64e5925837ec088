/*
 * Turns the command line into a set-up project. The parsed options drive a FrameSetup, which
 * prepares first, so that demo records find its database, then writes the administration row and
 * finishes. Failures arrive as exceptions and become the exit code, so a step that throws keeps
 * the later ones from running.
 */
#include "frame/DemoRecords.h"
#include "frame/FrameOptions.h"
#include "frame/FrameSetup.h"
#include "platform/FileSizeSignal.h"
#include "platform/UserLocale.h"

#include <QCoreApplication>
#include <QTextStream>
#include <exception>

int main(int argc, char** argv)
{
    platform::meetFileSizeLimitAsFullDisk();
    QCoreApplication app(argc, argv);
    // Settled as SONDRU settles it, so both programs speak the same language to the user.
    platform::setUserLocale(platform::UserLocale::fromSystem());
    QTextStream err(stderr);
    try {
        const auto options =
            FrameOptions::parse(QCoreApplication::arguments().mid(1), QCoreApplication::applicationDirPath());
        if (!options)
            return 0;
        if (options->help) {
            QTextStream(stdout) << FrameOptions::usage() << "\n";
            return 0;
        }
        FrameSetup setup(*options);
        setup.prepare();
        if (options->demo)
            addDemoRecords(setup.projectDatabase());
        setup.writeAdministrationRow();
        setup.finish();
        return 0;
    } catch (const std::invalid_argument& e) {
        // Caught ahead of std::exception, its base class, so that an invalid argument also shows
        // the usage and exits with 2 instead of 1.
        err << "TERRAVIO: " << QString::fromUtf8(e.what()) << "\n" << FrameOptions::usage() << "\n";
        return 2;
    } catch (const std::exception& e) {
        err << "TERRAVIO: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
}

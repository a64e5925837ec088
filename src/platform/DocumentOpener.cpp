#include "platform/DocumentOpener.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace platform {

DocumentOpener::DocumentOpener() : QProcess(QCoreApplication::instance())
{
    // What the opener says goes where the program's own messages go; nothing waits for it.
    setProcessChannelMode(QProcess::ForwardedChannels);
    setStandardInputFile(QProcess::nullDevice());
}

void DocumentOpener::open(const QString& opener, const QString& path, const QObject* receiver,
                          std::function<void()> unopened)
{
    auto* run = new DocumentOpener;
    const auto ended = [run, caller = QPointer<const QObject>(receiver), unopened](bool failed) {
        // Always from the event loop, also when the start fails at once, inside the handing over.
        if (failed && caller)
            QTimer::singleShot(0, caller.data(), unopened);
        run->deleteLater();
    };
    connect(run, &QProcess::errorOccurred, run, [ended](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            ended(true);
    });
    connect(run, &QProcess::finished, run,
            [ended](int status, QProcess::ExitStatus how) { ended(how != QProcess::NormalExit || status != 0); });
    run->start(opener, {path});
}

// A QProcess ends a running process with itself. The document may be open in a program the
// opener is still waiting for: that program, and the opener, outlive this one.
DocumentOpener::~DocumentOpener()
{
    if (state() != QProcess::NotRunning)
        setProcessState(QProcess::NotRunning);
}

} // namespace platform

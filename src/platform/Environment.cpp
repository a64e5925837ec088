#include "platform/Environment.h"

#include "platform/DocumentOpener.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <pwd.h>
#include <unistd.h>
#include <utility>

namespace platform {

QString Environment::loginName() const
{
    const passwd* entry = getpwuid(geteuid());
    return entry && entry->pw_name ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

QString Environment::programFolder() const { return QCoreApplication::applicationDirPath(); }

bool Environment::startProgram(const QString& path, const QStringList& arguments)
{
    return QProcess::startDetached(path, arguments);
}

// The freedesktop opener is the desktop's handler on every Linux desktop (Qt's own desktop
// services call it too); going to it directly keeps this layer free of the window system.
void Environment::openDocument(const QString& path, const QObject* receiver, std::function<void()> unopened)
{
    DocumentOpener::open(QStringLiteral("xdg-open"), path, receiver, std::move(unopened));
}

void Environment::pause(int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); }

namespace {
Environment machine;
Environment* installed = nullptr;
} // namespace

Environment& environment() { return installed ? *installed : machine; }

void setEnvironment(Environment* e) { installed = e; }

void pause(int milliseconds) { environment().pause(milliseconds); }

} // namespace platform

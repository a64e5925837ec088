#include "platform/Environment.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QThread>
#include <QUrl>
#include <pwd.h>
#include <unistd.h>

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

bool Environment::openDocument(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

namespace {
Environment machine;
Environment* installed = nullptr;
} // namespace

Environment& environment() { return installed ? *installed : machine; }

void setEnvironment(Environment* e) { installed = e; }

void doEvents() { QCoreApplication::processEvents(); }

void pause(int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); }

} // namespace platform

#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <sys/stat.h>

// A copy of a test program that other users can run wherever the build lies: the folders of a
// build may be closed to them (a build in the administrator's home), the system's temporary
// folder is not. The copy lies in a fresh folder there that everyone may pass through, and goes
// with it.
class ProgramForOthers {
public:
    explicit ProgramForOthers(const QString& program)
    {
        const QString copy = folder_.filePath(QFileInfo(program).fileName());
        if (folder_.isValid() && openToOthers(folder_.path()) && QFile::copy(program, copy) && openToOthers(copy))
            path_ = copy;
    }

    // The copy; empty when it could not be made.
    const QString& path() const { return path_; }

private:
    static bool openToOthers(const QString& path) { return ::chmod(QFile::encodeName(path).constData(), 0755) == 0; }

    QTemporaryDir folder_;
    QString path_;
};

#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <optional>
#include <unistd.h>

// A stand-in for a program that another one starts: it writes the signals it was started with
// ignored (its "SigIgn:" line, a mask with bit n-1 for signal n) into "<itself>.seen" and ends.
inline bool writeSignalReporter(const QString& path)
{
    QFile standIn(path);
    if (!standIn.open(QIODevice::WriteOnly))
        return false;
    standIn.write("#!/bin/sh\n"
                  "grep '^SigIgn:' /proc/self/status > \"$0.part\" && mv \"$0.part\" \"$0.seen\"\n");
    standIn.close();
    return standIn.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Whether the stand-in at `path` was started with the signal ignored, once its report is there
// (events run meanwhile); none when it gave no report within a minute.
inline std::optional<bool> reportedIgnored(const QString& path, int signal)
{
    QFile report(path + QStringLiteral(".seen"));
    const QDeadlineTimer deadline(60000);
    while (!report.exists() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        ::usleep(20000);
    }
    if (!report.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = report.readAll();
    bool read = false;
    const qulonglong ignored = line.mid(line.indexOf(':') + 1).trimmed().toULongLong(&read, 16);
    if (!line.startsWith("SigIgn:") || !read)
        return std::nullopt;
    return (ignored & (1ULL << (signal - 1))) != 0;
}

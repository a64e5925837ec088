#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What a program writes on its standard output for the arguments, read once it has ended or a
// minute has passed.
inline QString programOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

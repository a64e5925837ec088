#pragma once

#include "support/ProgramOutput.h"

#include <QString>
#include <QStringList>

// The text of a printed PDF file, as pdftotext reads it.
inline QString pdfText(const QString& file)
{
    return programOutput(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
}

// The number of pages of a PDF file, as pdfinfo reports it; 0 when it cannot tell.
inline int pdfPages(const QString& file)
{
    const QString info = programOutput(QStringLiteral("pdfinfo"), {file});
    for (const QString& line : info.split(u'\n'))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

/*
 * Tries the suffixes in order, so ".hlp" wins when both files exist; a folder of that name does
 * not count.
 */
#include "shell/HelpFile.h"

#include "platform/ProductNames.h"

#include <QFileInfo>

namespace shell {

QString existingHelpFile(const QString& programFolder)
{
    for (const char* suffix : {".hlp", ".HLP"}) {
        const QString path = programFolder + u'/' + product::programTitle + QLatin1String(suffix);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

} // namespace shell

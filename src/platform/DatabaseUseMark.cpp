/*
 * Counts marks per canonical path, so a file marked by two objects stays in use until both release
 * it.
 */
#include "platform/DatabaseUseMark.h"

#include <QFileInfo>
#include <QHash>

namespace platform::fs {

namespace {

// The marked files in canonical form, with the number of marks on each.
QHash<QString, int>& marks()
{
    static QHash<QString, int> files;
    return files;
}

} // namespace

DatabaseUseMark::~DatabaseUseMark() { release(); }

void DatabaseUseMark::mark(const QString& path)
{
    release();
    // Keeping the resolved path lets release() find the count again even if the file has gone by
    // then.
    canonical_ = QFileInfo(path).canonicalFilePath();
    if (!canonical_.isEmpty())
        ++marks()[canonical_];
}

void DatabaseUseMark::release()
{
    if (canonical_.isEmpty())
        return;
    // The entry goes at zero because markedInUse() tests only for its presence.
    if (auto marked = marks().find(canonical_); marked != marks().end() && --*marked == 0)
        marks().erase(marked);
    canonical_.clear();
}

bool markedInUse(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && marks().contains(canonical);
}

} // namespace platform::fs

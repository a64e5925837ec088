#pragma once

#include <QFile>
#include <QString>

class QIODevice;

namespace platform::fs {

// A regular file open to be copied: a source that is no regular file (a pipe, a device, a folder)
// is refused with error 75 before anything waits on it, and a source that cannot be opened or read
// is a run-time error naming it. A failed write is the target's to tell, so that a caller can tell
// the failures of the source from those of the copy without reading their texts.
class CopySource {
public:
    explicit CopySource(const QString& path);

    // Writes what the file holds into the target.
    void copyTo(QIODevice& target);

private:
    QString path_;
    QFile file_;
};

} // namespace platform::fs

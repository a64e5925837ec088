#pragma once

#include <QString>

namespace shell {

// The compaction's temporary file: the working-copy path up to its first ".mdb" (any letter
// case) followed by "TEMP.mdb".
QString compactionTempPath(const QString& workingCopy);

// Writes a compacted copy of the database source to target; source stays as it is. A failure is
// a run-time error and leaves no target behind.
void compactDatabase(const QString& source, const QString& target);

} // namespace shell

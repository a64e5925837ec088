#pragma once

#include <QString>

// The temporary files a file written in place of another (ReplacementFile.h) is written into
// beside it before it takes the file's place, and the clean-up of those a killed program left.
namespace platform::fs {

// This machine's name as the names of temporary copies carry it.
QString machineName();
// "<target>.copy-<machine>-<process id>". Where that name would pass the longest name the
// folder's file system takes, the target's name is cut and a mark of the whole name added:
// "<cut name>~<mark>.copy-<machine>-<process id>", so that a long name can still be written.
QString temporaryCopyName(const QString& target, const QString& machine, qint64 process);
// Deletes the temporary files of copies to target that a killed program of this machine left:
// where the file system keeps locks, each that no one holds locked; where it keeps none, each
// whose process no longer runs. A copy of another machine stays, as its writer cannot be seen
// from here; so does one of an older version, named "<target>.copy-<process id>", unless no lock
// lies on it and its process no longer runs. A file that cannot be deleted stays too, as it
// harms nothing.
void DeleteAbandonedCopies(const QString& target);

} // namespace platform::fs

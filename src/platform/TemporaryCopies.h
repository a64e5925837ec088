#pragma once

#include <QString>

// The temporary files CopyFile writes beside its target before it renames one into place, and
// the clean-up of those a killed program left.
namespace platform::fs {

// This machine's name as the names of temporary copies carry it.
QString machineName();
// "<target>.copy-<machine>-<process id>".
QString temporaryCopyName(const QString& target, const QString& machine, qint64 process);
// Deletes the temporary files of copies to target that a killed program of this machine left:
// where the file system keeps locks, each that no one holds locked; where it keeps none, each
// whose process no longer runs. A copy of another machine stays, as its writer cannot be seen
// from here; so does one of an older version, named "<target>.copy-<process id>", unless no lock
// lies on it and its process no longer runs. A file that cannot be deleted stays too, as it
// harms nothing.
void DeleteAbandonedCopies(const QString& target);

} // namespace platform::fs

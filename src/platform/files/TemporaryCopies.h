#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

// The temporary files a file written in place of another (ReplacementFile.h) is written into
// beside it before it takes the file's place, and the clean-up of those a killed program left.
namespace platform::fs {

// This machine's name as the names of temporary copies carry it.
QString machineName();
// "<target>.copy-<machine>-<process id>-<serial>". Where that name would pass the longest name
// the folder's file system takes, the target's name is cut and a mark of the whole name added:
// "<cut name>~<mark>.copy-<machine>-<process id>-<serial>", so that a long name can still be
// written.
QString temporaryCopyName(const QString& target, const QString& machine, qint64 process, quint64 serial);

// The next name of this process under temporaryCopyName.
QString nextTemporaryCopyName(const QString& target);
// Locks the open file as its writer's, so that no clean-up takes it for a leftover; false, with
// errno set, when the lock is refused.
bool lockAgainstCleanUp(int descriptor);

// A new file beside target that no other writer, of this process or another, can have taken:
// made under temporaryCopyName with the next serial of this process, never over an existing
// name, and locked while it lives so that no clean-up takes it for a leftover. It is removed
// with the object unless it was put in place.
class TemporaryCopy {
public:
    // error() tells why no file could be made.
    TemporaryCopy(const QByteArray& target, mode_t mode);
    ~TemporaryCopy();
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;

    bool made() const { return descriptor_ >= 0; }
    int error() const { return error_; } // the system's error code when none was made
    int descriptor() const { return descriptor_; }
    const QByteArray& name() const { return name_; }
    // The file is on the disk and named so that the object no longer removes it.
    void keep() { name_.clear(); }

private:
    int descriptor_ = -1;
    int error_ = 0;
    QByteArray name_;
};

// Deletes the temporary files of copies to target that a killed program of this machine left:
// where the file system keeps locks, each that no one holds locked; where it keeps none, each
// whose process no longer runs. A copy of another machine stays, as its writer cannot be seen
// from here; so does one of an older version, named "<target>.copy-<process id>", unless no lock
// lies on it and its process no longer runs. Only regular files of this user are looked at: a
// link, a pipe or another user's file under such a name is never opened, followed or removed.
// A file that cannot be deleted stays too, as it harms nothing.
void DeleteAbandonedCopies(const QString& target);

} // namespace platform::fs

#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace platform::fs {

class TemporaryCopy;

// A file written in place of another, whole or not at all, as a careful editor saves: what is
// written goes into a new file in the same folder that no other writer can have taken (an
// unnamed file where the file system offers one, otherwise a TemporaryCopy), readable by no more
// people than the old file from its first byte, and takes the file's place only when every write
// has succeeded and the data is on the disk.
//
// A symbolic link is followed: the file it leads to is written and the link stays. Where the
// folder takes no new file but the file may be written, or where a new file would change the
// file's owner or cut its other hard links, the finished content is written into the file
// itself, after room for it has been made, and a write that fails there midway puts the old bytes
// back (a file that cannot be read there is refused); a crash while it is written there leaves a
// cut file.
// A target that is no regular file (a folder, a pipe, a device) is refused at once, never
// opened, and so is a database in use (DatabaseInUse.h), such as the run's working copy.
// Failures are run-time errors with the platform's numbers (FileErrors.h) whose description
// names the reason and the file; on any failure the old file stays as it was and nothing the
// write made remains. Only where the old bytes could not be put back does the error say that the
// file holds new and old bytes.
//
// The toolkit's QSaveFile is the model, but it replaces a file of another owner or with other
// hard links by one of its own, falls back to emptying the file before writing into it, and
// cannot shorten a name that the new file's would make too long.
class ReplacementFile : public QIODevice {
public:
    explicit ReplacementFile(QString target);
    ~ReplacementFile() override; // a write that was not committed is abandoned
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Prepares the write and opens the device for writing. Leftovers of killed writers of the
    // same file go first, once their writers are gone.
    void begin();
    // Puts what was written in place of the file. A failed write, sync or rename is raised here,
    // after what the write made has been removed.
    void commit();
    // Removes what the write made; the old file stays as it was.
    void abandon();

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    // Opens the new file in the folder; false when the folder takes no new file, or when the new
    // file could not keep the old file's owner.
    bool beginBeside();
    bool keepsTheOwner();
    // The system's error code of putting the new file in place, or of writing the content into
    // the file itself; 0 on success.
    int putInPlace();
    int putUnnamedFileInPlace();
    int writeIntoTheFile();
    // Puts the old bytes back over the first `changed` bytes of the file after the write into it
    // failed with the error code; where that fails too, raises the failure of a file left with
    // new and old bytes.
    void writeBack(const QByteArray& old, qsizetype changed, int error);
    void closeDescriptor();
    [[noreturn]] void fail(int code);

    int descriptor() const;

    QString target_;                       // as the caller names it; errors name it so
    QByteArray file_;                      // the file a link leads to
    std::optional<struct stat> old_;       // the file that is there before the write
    std::unique_ptr<TemporaryCopy> named_; // the new file, where it has a name while it is written
    int descriptor_ = -1;                  // the unnamed new file, or the file itself
    bool intoTheFile_ = false;             // the content goes into the file itself
    QByteArray content_;                   // what is written into the file itself, held until commit
    int writeError_ = 0;                   // the first failed write's error code
};

} // namespace platform::fs

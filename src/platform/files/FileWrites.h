#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <sys/types.h>
#include <unistd.h>

// The steps by which the program writes files, each in one place.
namespace platform::fs {

// How far a write of a whole block went.
struct WholeWrite {
    qint64 taken = 0; // the bytes the file took
    int error = 0;    // the system's error code that stopped the write; 0 when it took every byte
};

// The system's write, or where a test plays the file, its stand-in.
using WriteCall = ssize_t (*)(int descriptor, const void* data, size_t size);

// Writes all of the data from the descriptor's offset on, going on after interrupted or partial
// writes. A write that takes no byte fails with EIO: the file cannot take the data, and asking it
// again would never end.
WholeWrite writeWhole(int descriptor, QByteArrayView data, WriteCall write = ::write);

// Makes a new file at path and opens it for reading and writing, with the permissions given (less
// what the user's file-creation mask takes): never over a name that is taken, a link's included,
// so that nothing planted there is written through. -1, with errno set (EEXIST for a taken name),
// when no file was made.
int createNewFile(const QByteArray& path, mode_t permissions);

} // namespace platform::fs

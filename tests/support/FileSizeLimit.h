#pragma once

#include <csignal>
#include <sys/resource.h>

// A disk with room for only so many bytes of each file, as a full disk meets the writes: while
// the object lives, a write that would make a file of this process larger than the limit fails
// with EFBIG, which the program takes for a full disk; the signal the system sends with it is
// ignored. Needs no rights and fails the write itself, wherever the file lies.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit limited{bytes, previous_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    void (*signal_)(int);
    rlimit previous_{};
};

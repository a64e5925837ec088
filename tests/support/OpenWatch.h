#pragma once

#include <QFile>
#include <QString>
#include <sys/inotify.h>
#include <unistd.h>

// Tells whether anything opened, read or changed a file since the object was made, through the
// system's notices of file events: at the file a link leads to it shows whether the link was
// followed. A pipe's opening shows too, whether or not anyone waits on it.
class OpenWatch {
public:
    explicit OpenWatch(const QString& file) : notices_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        watching_ = notices_ >= 0
            && ::inotify_add_watch(notices_, QFile::encodeName(file).constData(),
                                   IN_OPEN | IN_ACCESS | IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF)
                >= 0;
    }
    ~OpenWatch()
    {
        if (notices_ >= 0)
            ::close(notices_);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool watching() const { return watching_; }
    // Whether anything touched the file; a watch that could not be set says so too.
    bool touched() const
    {
        alignas(inotify_event) char buffer[4096];
        return !watching_ || ::read(notices_, buffer, sizeof buffer) > 0;
    }

private:
    int notices_;
    bool watching_ = false;
};

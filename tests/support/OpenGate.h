#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/fanotify.h>
#include <unistd.h>

// Every open of a file in a folder, a file made there included, held at the door while the
// object lives (the system's access notices, which only the administrator may ask for): the
// file is there, the program that opens it waits inside the open, and the test kills it at that
// very moment, before it can do the next thing with the file. Any other open goes through when
// the test waits for the one it kills at; while the test does anything else, even its own opens
// in the folder wait, so a gate lives no longer than that wait. refusal() tells why no gate is
// kept.
class OpenGate {
public:
    explicit OpenGate(const QString& folder)
        : notices_(::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC | FAN_NONBLOCK, O_RDONLY | O_CLOEXEC))
    {
        if (notices_ < 0
            || ::fanotify_mark(notices_, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_EVENT_ON_CHILD, AT_FDCWD,
                               QFile::encodeName(folder).constData())
                != 0)
            refusal_ = std::string("the system keeps no gate at the opens of files here: ") + std::strerror(errno);
    }
    // The opens still held go through.
    ~OpenGate()
    {
        if (notices_ >= 0)
            ::close(notices_);
    }
    OpenGate(const OpenGate&) = delete;
    OpenGate& operator=(const OpenGate&) = delete;

    bool kept() const { return refusal_.empty(); }
    const std::string& refusal() const { return refusal_; }

    // Lets every other open through until the program opens the file of that name in the folder,
    // and kills the program there; false when it did not within the time given.
    bool killAtOpen(pid_t program, const QString& name, std::chrono::milliseconds within)
    {
        const auto end = std::chrono::steady_clock::now() + within;
        while (kept()) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd waiting{notices_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
                return false;
            alignas(fanotify_event_metadata) char buffer[4096];
            const ssize_t read = ::read(notices_, buffer, sizeof buffer);
            bool killed = false;
            auto* notice = reinterpret_cast<fanotify_event_metadata*>(buffer);
            for (ssize_t rest = read; FAN_EVENT_OK(notice, rest); notice = FAN_EVENT_NEXT(notice, rest)) {
                if (notice->fd < 0)
                    continue;
                const bool atTheFile = notice->pid == program && !killed && nameOf(notice->fd) == name;
                if (atTheFile)
                    killed = ::kill(program, SIGKILL) == 0;
                const fanotify_response answer{notice->fd,
                                               static_cast<std::uint32_t>(atTheFile ? FAN_DENY : FAN_ALLOW)};
                [[maybe_unused]] const ssize_t answered = ::write(notices_, &answer, sizeof answer);
                ::close(notice->fd);
            }
            if (killed)
                return true;
        }
        return false;
    }

private:
    static QString nameOf(int descriptor)
    {
        return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + QString::number(descriptor)))
            .fileName();
    }

    int notices_;
    std::string refusal_;
};

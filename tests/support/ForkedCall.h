#pragma once

#include "platform/RuntimeError.h"
#include "support/TeamUsers.h"

#include <cerrno>
#include <csignal>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// How a call run in a forked child (runInChild) ended.
struct ChildEnd {
    bool returned = false; // the call returned, or raised an error that the report names
    bool hung = false;     // the system ended the child when its time was up
    std::string report;    // what the call returned: "error <number>: <text>" when it raised one
};

// Runs the call in a forked child of the test, as another user where one is given; a call that
// hangs, say on a pipe it opened, is ended by the system after the given time instead of stopping
// the test. The child can tell the test only through the text the call returns: a failed
// expectation inside it goes unseen. The test process must run a single thread when it forks.
inline ChildEnd runInChild(const std::function<std::string()>& call, const std::optional<TeamUser>& as = {},
                           unsigned seconds = 20)
{
    int report[2];
    if (::pipe(report) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        if (as && !as->become())
            ::_exit(2);
        std::signal(SIGALRM, SIG_DFL);
        ::alarm(seconds);
        std::string text;
        try {
            text = call();
        } catch (const platform::RuntimeError& e) {
            text = "error " + std::to_string(e.number()) + ": " + e.text().toStdString();
        } catch (const std::exception& e) {
            text = std::string("exception: ") + e.what();
        }
        for (std::size_t sent = 0; sent < text.size();) {
            const ssize_t written = ::write(report[1], text.data() + sent, text.size() - sent);
            if (written <= 0)
                ::_exit(3);
            sent += static_cast<std::size_t>(written);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    ChildEnd end;
    if (child < 0) {
        ::close(report[0]);
        return end;
    }
    char buffer[4096];
    for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            end.report.append(buffer, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            break;
    }
    ::close(report[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    end.returned = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    end.hung = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
    return end;
}

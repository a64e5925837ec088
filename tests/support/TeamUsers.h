#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The users of a team sharing a project folder, as the tests meet them: the administrator sets
// their files up; a member of the team writes a colleague's files through the group's rights
// only, and can give no file to another user. Only the administrator may act as them, in a
// process of its own that gives up the administrator's rights for good.
struct TeamUser {
    uid_t user;
    gid_t group;

    // Makes the calling process this user, with the team's group as its only one; false when the
    // system refused. Only a forked child may call it: there is no way back.
    bool become() const
    {
        const gid_t groups[] = {group};
        return ::setgroups(1, groups) == 0 && ::setgid(group) == 0 && ::setuid(user) == 0;
    }

    // Has the process start its program as this user; a refusal ends the child before the program
    // runs.
    void starts(QProcess& process) const
    {
        process.setChildProcessModifier([user = *this] {
            if (!user.become())
                ::_exit(126);
        });
    }

    // Whether this user may run the program: the folders of a build may be closed to others.
    bool mayRun(const QString& program) const
    {
        const QByteArray path = QFile::encodeName(program);
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(become() && ::access(path.constData(), X_OK) == 0 ? 0 : 1);
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

// The team's group: "users" on most systems.
inline constexpr gid_t teamGroup = 100;
// The colleague whose project it is: "daemon", in the team's group.
inline constexpr TeamUser colleague{1, teamGroup};
// A member of the team with no rights of his own over the colleague's files: "nobody", in the
// team's group.
inline constexpr TeamUser teamMember{65534, teamGroup};

// Gives the file or folder to the user's name and group, with the permissions; false when the
// system refused.
inline bool giveTo(const QString& path, const TeamUser& owner, mode_t permissions)
{
    const QByteArray name = QFile::encodeName(path);
    return ::chown(name.constData(), owner.user, owner.group) == 0 && ::chmod(name.constData(), permissions) == 0;
}

// Why the tests cannot act as the team's users here; none when they can.
inline const char* whyNoTeamHere()
{
    return ::geteuid() == 0 ? nullptr : "only the administrator can give files to other users and act as them";
}

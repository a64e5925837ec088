#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// What the program asks of the machine it runs on: who is logged in, where its executable lies,
// and how another program is started. Tests install their own, so they never depend on where
// the build lies or on who runs it.
class Environment {
public:
    virtual ~Environment() = default;
    virtual QString loginName() const;                                            // empty when the system cannot tell
    virtual QString programFolder() const;                                        // folder of the running executable
    virtual bool startProgram(const QString& path, const QStringList& arguments); // detached
    // Opens a document with the desktop's handler for its kind; false when none took it.
    virtual bool openDocument(const QString& path);
    // Holds the thread for the given time without letting events run, as the original's Sleep did.
    virtual void pause(int milliseconds);
};

Environment& environment();
void setEnvironment(Environment* environment); // nullptr restores the machine's

// The installed environment's pause: tests record it, benchmarks leave it out.
void pause(int milliseconds);

} // namespace platform

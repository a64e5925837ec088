#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QObject;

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
    // Hands a document to the desktop's handler for its kind and returns at once: the handler
    // may run for as long as the document stays open, and the program never waits for it. When
    // the handler cannot start or reports that it opened nothing, `unopened` runs from the event
    // loop, unless `receiver` has gone by then.
    virtual void openDocument(const QString& path, const QObject* receiver, std::function<void()> unopened);
    // Holds the thread for the given time without letting events run, as the original's Sleep did.
    virtual void pause(int milliseconds);
};

Environment& environment();
void setEnvironment(Environment* environment); // nullptr restores the machine's

// The installed environment's pause: tests record it, benchmarks leave it out.
void pause(int milliseconds);

} // namespace platform

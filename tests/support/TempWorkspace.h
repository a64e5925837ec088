#pragma once

#include "platform/Environment.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <vector>

// A complete workspace in a temporary folder, as the frame program leaves it:
//   <root>/db/ARCHIV.mdb (with the user's ADMIN row), VORGABE.mdb, VALREG.mdb   database folder
//   <root>/projects/<project>/SONDRU.mdb                                            project database
//   <root>/prog/SONDRU.mdb                                                          template beside the program
// The settings store points to the database folder, and the environment reports <root>/prog as
// the program folder and "tester" as the login; programs started, documents opened and pauses
// are recorded instead of run. Everything is removed afterwards, and the environment and
// settings folder in use before are installed again, so workspaces nest.
class TempWorkspace : public platform::Environment {
public:
    explicit TempWorkspace(const QString& project = QStringLiteral("PR0001.01"));
    ~TempWorkspace() override;

    QString root() const { return dir_.path(); }
    QString databaseFolder() const { return root() + QStringLiteral("/db"); }
    QString projectsFolder() const { return root() + QStringLiteral("/projects"); }
    QString projectFolder() const { return projectsFolder() + u'/' + project_; }
    QString projectDatabase() const { return projectFolder() + QStringLiteral("/SONDRU.mdb"); }
    QString workingCopy() const; // <root>/BENUTZER/<LOGIN>/SONDRU.mdb, not created here
    const QString& project() const { return project_; }

    // Environment
    QString loginName() const override { return login; }
    QString programFolder() const override { return programFolderPath; }
    bool startProgram(const QString& path, const QStringList& arguments) override;
    void openDocument(const QString& path, const QObject* receiver, std::function<void()> unopened) override;
    void pause(int milliseconds) override { pauses.push_back(milliseconds); }

    QString login = QStringLiteral("tester");
    QString programFolderPath;
    QStringList startedPrograms; // every program started, with its arguments joined by blanks
    QStringList openedDocuments; // every document handed to the desktop's handler
    std::vector<int> pauses;     // every pause, in milliseconds
    // false: no program takes a document, none is recorded, and the caller is told from the
    // event loop, as the desktop's opener tells it
    bool documentHandler = true;

private:
    QTemporaryDir dir_;
    QString project_;
    platform::Environment* previousEnvironment_;
    QString previousSettingsFolder_;
};

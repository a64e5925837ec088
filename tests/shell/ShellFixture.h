#pragma once

#include "platform/Connection.h"
#include "shell/frmMAIN.h"
#include "support/ScriptedDialogs.h"
#include "support/TempWorkspace.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>

// A main window over a complete temporary workspace, with scripted message boxes; the window
// is the installed workspace while the test runs.
class ShellFixture : public ::testing::Test {
protected:
    ShellFixture();
    ~ShellFixture() override;

    // Starts the main window; true when the program keeps running.
    bool start();
    frmMAIN& main() { return *main_; }
    QString adminValue(const QString& column);
    void addActiveRecord(int id, const QString& identifier, const QString& comment, bool active = true);
    void writeBytes(const QString& path, qint64 size);
    // The error box an operation's run-time error gives.
    static QString errorBox(const std::function<void()>& failing);
    QString programFile(const QString& name) const { return files.programFolderPath + u'/' + name; }

    TempWorkspace files;
    ScriptedDialogs dialogs;
    std::unique_ptr<frmMAIN> main_;
};

inline const QString sondru = QStringLiteral("SONDRU");

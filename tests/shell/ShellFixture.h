#pragma once

#include "platform/Connection.h"
#include "platform/UserLocale.h"
#include "shell/frmMAIN.h"
#include "support/ScriptedDialogs.h"
#include "support/TempWorkspace.h"
#include "support/TestRecords.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Reads of the databases a run leaves behind.
int rowCount(const QString& database, const QString& sql);
QString firstValue(const QString& database, const QString& sql); // empty when there is no row
int recordsIn(const QString& database);                          // rows of E1
QString integrity(const QString& database);                      // SQLite's integrity check: "ok" when sound
QString adminValue(const TempWorkspace& workspace, const QString& column);
// A file's contents by their SHA-256 sum: the same sum, the same file.
QByteArray checksumOf(const QString& file);

class UnmeasurableWindow;

// A main window over a complete temporary workspace, with scripted message boxes; the window
// and its project are installed while the test runs.
class ShellFixture : public ::testing::Test {
protected:
    ShellFixture();
    ~ShellFixture() override;

    // Starts the main window; true when the program keeps running.
    bool start();
    frmMAIN& main() { return *main_; }
    void writeBytes(const QString& path, qint64 size);
    // The error box an operation's run-time error gives.
    static QString errorBox(const std::function<void()>& failing);
    // Removes the project folder, so that Save cannot copy; returns the error box that gives.
    QString makeSaveFail();
    // The error box of a copy refused because its target is marked read-only.
    static QString readOnlyFailure(const QString& target);
    // Before start(): the fixture's window becomes one whose client area can be made to fail.
    UnmeasurableWindow& useUnmeasurableWindow();

    TempWorkspace files;
    ScriptedDialogs dialogs;
    std::unique_ptr<frmMAIN> main_;
};

// A further main window (one per case of a table, or a second run): installed with its project
// while it lives, the previous ones again afterwards, also when an assertion leaves the test.
class InstalledWindow : public frmMAIN {
public:
    InstalledWindow();
    ~InstalledWindow() override;

private:
    platform::Project* previousProject_;
    platform::MainWindowServices* previousWindow_;
};

// A main window whose client area cannot be measured while `measurable` is off: what places
// itself by that area, the selection dialog and the result pages, fails there.
class UnmeasurableWindow : public frmMAIN {
public:
    QSizeF clientAreaTwips() const override;
    // The error box of the failed measuring.
    static QString failure();

    bool measurable = true;
};

void addRecord(const QString& database, const TestRecord& record);
// A new record in the window's working copy, and the changed flag that storing it sets.
void changeWorkingCopy(frmMAIN& window);

// The start-up's question when it finds the working copy of an interrupted run.
QString interruptedRunQuestion(int sprache);
// The exit's question whether to save the changes of the project.
QString saveQuestion(const QString& project);

// The locale that gives the language: 1 English, 3 German.
platform::UserLocale localeOf(int sprache);

inline const QString sondru = QStringLiteral("SONDRU");

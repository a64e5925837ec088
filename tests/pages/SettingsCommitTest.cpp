/*
 * Checks how pages::withSettingsInOneCommit and pages::buildInOneCommit gather setting writes into
 * one transaction on the working copy. Each test starts from a single stored scale, runs UPDATE
 * statements inside one or more nested runs, and then looks at the bytes of the file, the stored
 * scale and whether a transaction is still open. Only the end of the outermost run may commit, and
 * it does so after an exception as well.
 */
#include "pages/SettingsCommit.h"
#include "platform/Connection.h"
#include "platform/ErrorTrap.h"
#include "support/FakeWorkspace.h"
#include "support/FigureSettings.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using pages::WithoutTransaction;

class SettingsCommit : public testing::Test {
protected:
    // The row that write() changes and scale() reads back. The tests start from MX = 0.5, so
    // writing 0.5 last restores the stored state.
    SettingsCommit() { write("INSERT INTO [G0] ([ID],[IDOBJEKT],[MX]) VALUES (1, 11, 0.5)"); }

    void write(const char* sql) { workspace.cnnX().Execute(QString::fromLatin1(sql)); }

    std::optional<double> scale() { return storedFigureSetting(workspace.cnnX(), 1, 11, QStringLiteral("MX")); }

    // Reads the file itself instead of asking the connection, so a test sees what has reached the
    // disk. A file that does not open gives an empty array.
    QByteArray fileBytes()
    {
        QFile file(workspace.cnnX().path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    FakeWorkspace workspace;
    ScriptedDialogs dialogs;
    platform::ErrorTrap trap{platform::vbFehlerPrefix, QStringLiteral("Test")};
};

TEST_F(SettingsCommit, WritesThatComeToWhatWasStoredLeaveTheFileAlone)
{
    const QByteArray before = fileBytes();
    pages::withSettingsInOneCommit(workspace.cnnX(), trap, [&] {
        write("UPDATE [G0] SET [MX]=0");
        write("UPDATE [G0] SET [MX]=0.5");
    });
    // Reading MX back would give 0.5 even after a needless commit; the bytes show whether the file
    // was touched.
    EXPECT_EQ(fileBytes(), before);
    EXPECT_FALSE(workspace.cnnX().inTransaction());
}

TEST_F(SettingsCommit, WhatChangedIsStoredAlsoWhenAFailureEscapesTheSteps)
{
    const QByteArray before = fileBytes();
    const auto failingSteps = [&] {
        write("UPDATE [G0] SET [MX]=0.25");
        throw std::runtime_error("escaped");
    };
    // The exception must reach the caller, yet the write before it is committed, not rolled back.
    EXPECT_THROW(pages::withSettingsInOneCommit(workspace.cnnX(), trap, failingSteps), std::runtime_error);
    EXPECT_FALSE(workspace.cnnX().inTransaction());
    EXPECT_NE(fileBytes(), before);
    EXPECT_EQ(scale(), 0.25);
}

TEST_F(SettingsCommit, NestedRunsCommitWithTheOutermost)
{
    pages::withSettingsInOneCommit(workspace.cnnX(), trap, [&] {
        pages::withSettingsInOneCommit(workspace.cnnX(), trap, [&] { write("UPDATE [G0] SET [MX]=0.25"); });
        // The first inner run has ended, but its 0.25 must still wait for the outer one.
        EXPECT_TRUE(workspace.cnnX().inTransaction());
        pages::withSettingsInOneCommit(workspace.cnnX(), trap, [&] { write("UPDATE [G0] SET [MX]=0.5"); });
    });
    EXPECT_FALSE(workspace.cnnX().inTransaction());
    EXPECT_EQ(scale(), 0.5);
}

// A build commits once, at its end, what its drawings stored: drawings that set a scale and then
// set it back leave the file as it was; a failure escaping the build still stores what changed.
TEST_F(SettingsCommit, ABuildCommitsWhatItsDrawingsChangedOnceAtItsEnd)
{
    const QByteArray before = fileBytes();
    pages::buildInOneCommit(workspace.cnnX(), trap, [&] {
        pages::withSettingsInOneCommit(workspace.cnnX(), trap, [&] { write("UPDATE [G0] SET [MX]=0"); });
        EXPECT_TRUE(workspace.cnnX().inTransaction());
        pages::withSettingsInOneCommit(workspace.cnnX(), trap, [&] { write("UPDATE [G0] SET [MX]=0.5"); });
    });
    EXPECT_EQ(fileBytes(), before);
    EXPECT_FALSE(workspace.cnnX().inTransaction());

    // The inner run ends normally before the throw, so its 0.25 hangs on the transaction of the
    // build alone.
    const auto failingBuild = [&] {
        pages::withSettingsInOneCommit(workspace.cnnX(), trap, [&] { write("UPDATE [G0] SET [MX]=0.25"); });
        throw std::runtime_error("escaped");
    };
    EXPECT_THROW(pages::buildInOneCommit(workspace.cnnX(), trap, failingBuild), std::runtime_error);
    EXPECT_FALSE(workspace.cnnX().inTransaction());
    EXPECT_EQ(scale(), 0.25);
    EXPECT_TRUE(dialogs.shown().empty());
}

// A closed working copy: diagrams report it once and let the user leave; a print job runs its
// steps anyway, which report what they meet themselves.
TEST_F(SettingsCommit, AClosedWorkingCopyIsReportedOrRunWithout)
{
    workspace.cnnX().Close();
    int runs = 0;
    pages::withSettingsInOneCommit(
        workspace.cnnX(), trap, [&] { ++runs; }, WithoutTransaction::RunAnyway);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(dialogs.shown().empty());

    // The answer has to be scripted before the call that shows the box.
    dialogs.expectMessage(
        platform::ErrorTrap::boxText(platform::vbFehlerPrefix, 91,
                                     QStringLiteral("Objektvariable oder With-Blockvariable nicht festgelegt")),
        QStringLiteral("Test"), platform::Buttons::OKCancel, platform::Answer::Cancel);
    pages::withSettingsInOneCommit(workspace.cnnX(), trap, [&] { ++runs; });
    // Still 1: after Cancel the steps were not run.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(dialogs.allAnswered());
}

} // namespace

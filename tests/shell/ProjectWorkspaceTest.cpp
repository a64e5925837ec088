// The workspace's life cycle runs without any window and without an installed Workspace: a step
// that still reached the main window would fail here with its error box.
#include "ShellFixture.h"

#include "platform/ErrorTrap.h"
#include "shell/ProjectWorkspace.h"

#include <QFile>

namespace {

using shell::StartUp;

TEST(ProjectWorkspace, StartsSavesAndEndsARunWithoutAWindow)
{
    TempWorkspace files;
    ScriptedDialogs dialogs;
    platform::ErrorTrap trap(platform::vbErrorPrefix, sondru);
    shell::ProjectWorkspace run;
    run.readUserLocale();
    ASSERT_EQ(run.takeProject(trap), StartUp::GoesOn);
    ASSERT_EQ(run.openWorkingCopy(trap), StartUp::GoesOn);
    EXPECT_TRUE(run.cnnX().isOpen());
    EXPECT_EQ(adminValue(files, QStringLiteral("PROG")), sondru);

    insertTestRecord(run.cnnX(), {.ken = QStringLiteral("NEU")});
    run.setChanged(true);
    EXPECT_TRUE(run.save(QStringLiteral("&Speichern"), QStringLiteral("&Komprimieren")));
    EXPECT_FALSE(run.changed());
    EXPECT_EQ(recordsIn(files.projectDatabase()), 1);

    EXPECT_TRUE(trap.guard([&] { run.end(trap); }));
    run.releaseWorkingCopyFolder();
    EXPECT_FALSE(QFile::exists(files.workingCopy()));
    EXPECT_EQ(adminValue(files, QStringLiteral("PROG")), QStringLiteral("TERRAVIO"));
    EXPECT_TRUE(dialogs.shown().empty());
}

} // namespace

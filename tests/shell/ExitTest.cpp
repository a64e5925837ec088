/*
 * Checks what leaving the main window does to unsaved changes, the project database, the working
 * copy and the frame program. Each test begins with a window already started on the fixture's
 * workspace; the tests that run through several cases build a separate workspace, dialog script
 * and window for each, so no case sees files left by another. Message boxes are scripted before
 * the call that raises them, because the box is answered while that call is still running.
 */
#include "ShellFixture.h"

#include "pages/frmKONTEXT.h"
#include "platform/files/FileSystem.h"
#include "shell/MainMenu.h"
#include "support/LocaleScope.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QPointer>

using platform::Answer;
using platform::Buttons;

class Exit : public ShellFixture {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can rely on a loaded
    // main window. The frame program is an empty file; the tests look only at which path was
    // started.
    void SetUp() override
    {
        // The frame program lies beside the program folder.
        QFile frame(files.root() + QStringLiteral("/TERRAVIO"));
        ASSERT_TRUE(frame.open(QIODevice::WriteOnly));
        frame.close();
        ASSERT_TRUE(start());
    }

    QString frameProgram() const { return files.root() + QStringLiteral("/TERRAVIO"); }
    // This member hides the free function of the same name, so calls that pass another workspace's
    // project need the leading "::".
    QString saveQuestion() const { return ::saveQuestion(files.project()); }
};

enum class Way { Close, Quit, CloseBox };

TEST_F(Exit, EachWayOutAsksWhenChangedAndStartsTheFrameProgramAsItShould)
{
    // The answer counts only where changed is true; the OK in the first three rows is never given.
    // For example, Close with changes and No ends the window, leaves 0 records in the project and
    // starts the frame program, while Cancel leaves the window open and starts nothing.
    const struct {
        Way way;
        bool changed;
        Answer answer;
        bool ended;
        bool saved;
        bool frameStarted;
    } cases[] = {
        {Way::Quit, false, Answer::OK, true, false, false},
        {Way::Close, false, Answer::OK, true, false, true},
        {Way::CloseBox, false, Answer::OK, true, false, true},
        {Way::Quit, true, Answer::Yes, true, true, false},
        {Way::Quit, true, Answer::No, true, false, false},
        {Way::Quit, true, Answer::Cancel, false, false, false},
        {Way::Close, true, Answer::Yes, true, true, true},
        {Way::Close, true, Answer::No, true, false, true},
        {Way::Close, true, Answer::Cancel, false, false, false},
        {Way::CloseBox, true, Answer::Yes, true, true, true},
        {Way::CloseBox, true, Answer::No, true, false, true},
        {Way::CloseBox, true, Answer::Cancel, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "way " << static_cast<int>(c.way) << " changed " << c.changed << " answer "
                                        << static_cast<int>(c.answer));
        // These locals are destroyed in reverse order, so the window goes before the dialogs and
        // the folder it works with.
        TempWorkspace local;
        ScriptedDialogs boxes;
        // The expected start path lies in this case's own root, so the frame program has to be
        // there before the window is loaded.
        QFile(frameProgram()).copy(local.root() + QStringLiteral("/TERRAVIO"));
        InstalledWindow window;
        ASSERT_TRUE(window.MDIForm_Load());
        if (c.changed) {
            changeWorkingCopy(window);
            boxes.expectMessage(::saveQuestion(local.project()), QStringLiteral("&Beenden"), Buttons::YesNoCancel,
                                c.answer);
        }
        switch (c.way) {
        case Way::Close:
            window.mnuSCHLIESSEN_Click();
            break;
        case Way::Quit:
            window.mnuBEENDEN_Click();
            break;
        case Way::CloseBox:
            window.close();
            break;
        }
        EXPECT_EQ(window.hasEnded(), c.ended);
        EXPECT_EQ(window.isVisible(), !c.ended);
        EXPECT_EQ(local.startedPrograms,
                  c.frameStarted ? QStringList{local.root() + QStringLiteral("/TERRAVIO")} : QStringList{});
        // The project starts without records and the change adds one, so 1 means the change was
        // saved and 0 that it was not.
        EXPECT_EQ(recordsIn(local.projectDatabase()), c.saved ? 1 : 0);
        EXPECT_EQ(QFile::exists(local.workingCopy()), !c.ended);
        // PROG names the frame program only once the window has ended; after a cancelled exit that
        // value is not expected.
        if (c.ended) {
            EXPECT_EQ(adminValue(local, QStringLiteral("PROG")), QStringLiteral("TERRAVIO"));
        }
    }
}

// Close notes the restart before the question is answered, and Cancel does not take it back. Quit
// has to clear that leftover request, otherwise it could start the frame program although the user
// chose to quit.
TEST_F(Exit, CancelledCloseKeepsTheRestartForTheNextQuitToClear)
{
    changeWorkingCopy(main());
    dialogs.expectMessage(saveQuestion(), QStringLiteral("&Beenden"), Buttons::YesNoCancel, Answer::Cancel);
    main().mnuSCHLIESSEN_Click();
    EXPECT_TRUE(main().restartRequested());
    dialogs.expectMessage(saveQuestion(), QStringLiteral("&Beenden"), Buttons::YesNoCancel, Answer::No);
    main().mnuBEENDEN_Click();
    EXPECT_FALSE(main().restartRequested());
    EXPECT_TRUE(files.startedPrograms.isEmpty());
}

// Calls the two handlers in the order of a real close. With AppWindows as the reason, QueryUnload
// returns false, meaning no objection, even though there are changes, and no answer is scripted.
TEST_F(Exit, SessionEndClosesWithoutAQuestion)
{
    changeWorkingCopy(main());
    EXPECT_FALSE(main().MDIForm_QueryUnload(frmMAIN::AppWindows));
    main().MDIForm_Unload();
    EXPECT_FALSE(QFile::exists(files.workingCopy()));
    EXPECT_TRUE(files.startedPrograms.isEmpty());
}

// The page-settings dialog has no owner window that would take it along.
TEST_F(Exit, TheEndOfTheProgramClosesThePageSettingsDialog)
{
    QPointer<frmKONTEXT> settings = &frmKONTEXT::instance();
    settings->showModeless();
    main().MDIForm_Unload();
    EXPECT_FALSE(frmKONTEXT::isLoaded());
    // An object given to deleteLater is destroyed only when its event is delivered, and no event
    // loop runs here. Without this line the QPointer could still point to the closed dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(settings.isNull());
}

// A Save that fails while it runs from the exit question stops the exit: the changes are only in
// the working copy, so the program keeps running with the changed flag set. Once the project's
// folder takes the file again, the next exit saves them.
TEST_F(Exit, SaveThatFailsAtTheExitStopsIt)
{
    enum class Fault { ReadOnlyProjectFile, VanishedProjectFolder };
    for (const Fault fault : {Fault::ReadOnlyProjectFile, Fault::VanishedProjectFolder}) {
        SCOPED_TRACE(fault == Fault::ReadOnlyProjectFile ? "read-only project file" : "vanished project folder");
        TempWorkspace local;
        ScriptedDialogs boxes;
        const QString project = local.projectDatabase();
        // Added before the load, so the working copy holds this record too. With the one from
        // changeWorkingCopy, a successful save gives 2 records.
        addRecord(project, {.id = 1, .ken = QStringLiteral("A1")});
        InstalledWindow window;
        ASSERT_TRUE(window.MDIForm_Load());
        changeWorkingCopy(window);
        QString failure;
        if (fault == Fault::ReadOnlyProjectFile) {
            ASSERT_TRUE(QFile::setPermissions(project, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            failure = readOnlyFailure(project);
        } else {
            ASSERT_TRUE(QDir(local.projectFolder()).removeRecursively());
            // Runs the same copy to obtain the expected error text. It must come after the folder
            // is removed, so that it fails as the save will.
            failure = errorBox([&] { platform::fs::CopyFile(local.workingCopy(), project); });
        }
        // The order matters: Yes starts the save, and only its failure brings the second box.
        boxes
            .expectMessage(::saveQuestion(local.project()), QStringLiteral("&Beenden"), Buttons::YesNoCancel,
                           Answer::Yes)
            .expectMessage(failure, QStringLiteral("&Speichern"), Buttons::OKCancel, Answer::OK);
        window.menus().action(QStringLiteral("mnuBEENDEN")).trigger();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_FALSE(window.hasEnded());
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.project().changed());
        EXPECT_TRUE(window.project().cnnX().isOpen());
        EXPECT_TRUE(QFile::exists(local.workingCopy()));
        // The program is still running, so PROG must not yet have been handed to the frame
        // program.
        EXPECT_EQ(adminValue(local, QStringLiteral("PROG")), sondru);

        // Removes only the cause of the failure. In the vanished-folder case the project file
        // itself stays missing, so both records counted below must come from the working copy.
        if (fault == Fault::ReadOnlyProjectFile)
            ASSERT_TRUE(QFile::setPermissions(
                project, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        else
            ASSERT_TRUE(QDir().mkpath(local.projectFolder()));
        boxes.expectMessage(::saveQuestion(local.project()), QStringLiteral("&Beenden"), Buttons::YesNoCancel,
                            Answer::Yes);
        window.menus().action(QStringLiteral("mnuBEENDEN")).trigger();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(window.hasEnded());
        EXPECT_EQ(integrity(project), QStringLiteral("ok"));
        EXPECT_EQ(recordsIn(project), 2);
        EXPECT_FALSE(QFile::exists(local.workingCopy()));
        EXPECT_EQ(adminValue(local, QStringLiteral("PROG")), QStringLiteral("TERRAVIO"));
    }
}

TEST_F(Exit, KeptInterruptedRunMakesQuitAsk)
{
    main().mnuBEENDEN_Click(); // a clean first run
    ASSERT_FALSE(QFile::exists(files.workingCopy()));
    // Puts a file where a killed run would have left its working copy. It equals the project, so
    // the question at Quit comes from having kept the interrupted run, not from a difference in
    // content.
    QFile::copy(files.projectDatabase(), files.workingCopy());

    InstalledWindow second;
    // The first box comes during the load, the second from Quit.
    dialogs.expectMessage(interruptedRunQuestion(3), sondru, Buttons::YesNo, Answer::Yes)
        .expectMessage(saveQuestion(), QStringLiteral("&Beenden"), Buttons::YesNoCancel, Answer::Cancel);
    ASSERT_TRUE(second.MDIForm_Load());
    second.mnuBEENDEN_Click();
    EXPECT_FALSE(second.hasEnded());
    EXPECT_TRUE(QFile::exists(files.workingCopy()));
}

TEST_F(Exit, SaveQuestionInEnglish)
{
    // Set before the second window is loaded, so that its texts come up in English, and kept until
    // after that window is destroyed.
    LocaleScope locale(platform::UserLocale::english());
    // The fixture's run lets its working copy go, as a killed run would: a working copy this
    // program still has open is in use and never deleted.
    main().project().cnnX().Close();
    InstalledWindow english;
    // The save question is spelled out here instead of taken from the helper, which pins the
    // English wording and the project name before the question mark.
    dialogs.expectMessage(interruptedRunQuestion(1), sondru, Buttons::YesNo, Answer::Yes)
        .expectMessage(QStringLiteral("Do you want to save changes to project ") + files.project() + u'?',
                       QStringLiteral("&Quit"), Buttons::YesNoCancel, Answer::No);
    ASSERT_TRUE(english.MDIForm_Load());
    english.mnuBEENDEN_Click();
    EXPECT_TRUE(english.hasEnded());
}

#include "ShellFixture.h"

#include "data/EventPump.h"
#include "data/clsDATEN.h"
#include "platform/CommandGuard.h"
#include "shell/MainMenu.h"
#include "shell/StatusBar.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <stdexcept>

TEST(CommandGuard, ACommandStartedInsideAnotherIsDroppedNotQueued)
{
    platform::CommandGuard guard;
    int inner = 0;
    bool innerRan = true;
    EXPECT_TRUE(guard.run([&] {
        EXPECT_TRUE(guard.isRunning());
        innerRan = guard.run([&] { ++inner; });
    }));
    EXPECT_FALSE(innerRan);
    EXPECT_EQ(inner, 0) << "a dropped command never runs later";
    EXPECT_FALSE(guard.isRunning());

    EXPECT_THROW(guard.run([] { throw std::runtime_error("failed"); }), std::runtime_error);
    EXPECT_TRUE(guard.run([&] { ++inner; })) << "a command that failed does not block the next";
    EXPECT_EQ(inner, 1);
}

namespace {

class CommandsWhileACommandRuns : public ShellFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start());
        changeWorkingCopy(main());
    }

    void trigger(const char* entry) { main().menus().action(QString::fromLatin1(entry)).trigger(); }

    // What any of the window's commands would have left: a saved project, a cleared flag, an
    // ended program, a started frame program, a box (the scripted responder fails on any).
    void expectNothingRan()
    {
        EXPECT_EQ(recordsIn(files.projectDatabase()), 0) << "nothing saved";
        EXPECT_TRUE(main().project().changed());
        EXPECT_FALSE(main().hasEnded());
        EXPECT_TRUE(main().project().cnnX().isOpen());
        EXPECT_TRUE(files.startedPrograms.isEmpty());
    }
};

// The info box is modal: should the guard let it through, it is closed again, so the test
// fails instead of waiting on it.
class ModalWindowCloser {
public:
    ModalWindowCloser()
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a modal window opened: " << modal->objectName().toStdString();
                modal->close();
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

} // namespace

TEST_F(CommandsWhileACommandRuns, MenuEntriesPanelsAndTheCloseBoxAreIgnored)
{
    const ModalWindowCloser closer;
    EXPECT_TRUE(main().commands().run([&] {
        for (const char* entry : {"mnuSPEICHERN", "mnuKOMPRIMIEREN", "mnuSCHLIESSEN", "mnuBEENDEN", "mnuINFO"})
            trigger(entry);
        main().mnuBEENDEN_Click(); // Alt+Q on the input form or a page
        for (int panel = 1; panel <= shell::StatusBar::panelCount; ++panel)
            main().stbMAIN_PanelClick(panel);
        EXPECT_FALSE(main().close()) << "the close box";
    }));
    expectNothingRan();

    // Once the command has ended, the same entry runs again.
    trigger("mnuSPEICHERN");
    EXPECT_EQ(recordsIn(files.projectDatabase()), 1);
    EXPECT_FALSE(main().project().changed());
}

TEST_F(CommandsWhileACommandRuns, SaveAndCompactionFromATransfersEventPumpLeaveTheWorkingCopyIntact)
{
    struct Case {
        const char* name;
        bool insideACommand; // the transfer runs within a command of the main window
    };
    const Case cases[] = {{"transfer on its own", false}, {"transfer within a command", true}};
    // Pending events run after every row, so they run on the transfer's way however fast the
    // machine writes.
    const data::EventPump::IntervalScope everyRow(0);
    const std::vector<float> values(2'000, 1.5F);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main().project().cnnX().Execute(QStringLiteral("DELETE FROM [A2]"));
        bool requestedWhileWriting = false;
        QTimer::singleShot(0, &main(), [&] {
            requestedWhileWriting = main().project().cnnX().inTransaction();
            trigger("mnuSPEICHERN");
            trigger("mnuKOMPRIMIEREN");
        });
        const auto transfer = [&] {
            clsDATEN stages;
            stages.setETABELLE(QStringLiteral("A2"));
            EXPECT_TRUE(stages.DVTSF(QStringLiteral("Q"), values));
        };
        if (c.insideACommand)
            main().commands().run(transfer);
        else
            transfer();
        ASSERT_TRUE(requestedWhileWriting) << "the requests arrived after the transfer";
        EXPECT_FALSE(main().project().cnnX().inTransaction());
        EXPECT_EQ(rowCount(files.workingCopy(), QStringLiteral("SELECT [Q] FROM [A2]")), 2'000);
        EXPECT_EQ(firstValue(files.workingCopy(), QStringLiteral("PRAGMA quick_check")), QStringLiteral("ok"));
        expectNothingRan();
    }
}

#include "exchange/FolderList.h"
#include "exchange/frmEXPIMP.h"
#include "exchange/frmEXPINF.h"
#include "shell/MainMenu.h"
#include "shell/frmMAIN.h"
#include "support/ScriptedDialogs.h"
#include "support/TempWorkspace.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// The two exchange entries of the started main window's File menu.
class FileMenu : public ::testing::Test {
protected:
    FileMenu()
    {
        installMainWindow(&main);
        EXPECT_TRUE(main.MDIForm_Load());
    }
    ~FileMenu() override { installMainWindow(nullptr); }

    bool menusEnabled()
    {
        return main.menus().action("mnuDATEI").isEnabled() && main.menus().action("mnuAUSWERTEN").isEnabled()
            && main.menus().action("mnuEXTRAS").isEnabled();
    }

    // Chooses the menu entry; once its dialog is shown modally, runs the check on it and closes it.
    template <class Dialog>
    void choose(const QString& entry, const std::function<void(Dialog&)>& whileShown)
    {
        shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = true;
            whileShown(*dialog);
            dialog->cmdSCHLIESSEN().click();
        });
        main.menus().action(entry).trigger();
        QApplication::processEvents(); // a dialog that never came leaves no check behind
    }

    TempWorkspace files;
    ScriptedDialogs dialogs;
    frmMAIN main;
    bool shown = false;
};

TEST_F(FileMenu, ExportImportDisablesTheMenusWhileShownAndMarksTheProjectChangedOnOk)
{
    const struct {
        const char* tagBefore;
        bool openOther;
        bool changed;
    } cases[] = {
        {"Abbrechen", false, false}, // nothing opened, the channel holds another answer
        {"OK", false, true},         // an earlier dialog's "OK" still in the channel
        {"Abbrechen", true, true},   // another project opened
    };
    for (const auto& c : cases) {
        main.setTag(c.tagBefore);
        main.project().setChanged(false);
        choose<frmEXPIMP>("mnuEXPIMP", [&](frmEXPIMP& dialog) {
            EXPECT_FALSE(menusEnabled());
            if (c.openOther)
                dialog.dirEXP().setPath(files.projectFolder());
        });
        EXPECT_TRUE(shown);
        EXPECT_TRUE(menusEnabled());
        EXPECT_EQ(main.project().changed(), c.changed) << c.tagBefore << ' ' << c.openOther;
    }
}

TEST_F(FileMenu, InformationSystemExportLeavesMenusChannelAndChangedFlagAlone)
{
    main.setTag("Abbrechen");
    choose<frmEXPINF>("mnuEXPINF", [&](frmEXPINF&) { EXPECT_TRUE(menusEnabled()); });
    EXPECT_TRUE(shown);
    EXPECT_EQ(main.Tag(), QStringLiteral("Abbrechen"));
    EXPECT_FALSE(main.project().changed());
}

TEST_F(FileMenu, BothEntriesAreIgnoredWhileAnotherCommandRuns)
{
    for (const char* entry : {"mnuEXPIMP", "mnuEXPINF"}) {
        // Closes a dialog that should not have come, so the test fails instead of waiting.
        shown = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                shown = true;
                dialog->close();
            }
        });
        main.commands().run([&] { main.menus().action(entry).trigger(); });
        QApplication::processEvents();
        EXPECT_FALSE(shown) << entry;
        EXPECT_TRUE(menusEnabled());
    }
}

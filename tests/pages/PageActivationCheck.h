#pragma once

#include "support/FakeWorkspace.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

// Loads a page into an MDI area as the main window shows it, maximised beside another child, and
// checks that it hides the page choice panel whenever it becomes the active child. The page stays
// in the area, the active one, for the caller to go on with.
template <class Page>
Page* expectActivationHidesThePageChoice(QMdiArea& area, FakeWorkspace& workspace)
{
    area.resize(800, 600);
    area.show();
    area.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&area));
    workspace.panelShown[10] = true;
    auto* shown = new Page;
    QMdiSubWindow* frame = area.addSubWindow(shown, Qt::FramelessWindowHint);
    workspace.activeForm = shown;
    shown->Form_Load();
    frame->showMaximized();
    EXPECT_FALSE(workspace.panelShown[10]);

    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    other->show();
    area.setActiveSubWindow(other);
    workspace.panelShown[10] = true;
    area.setActiveSubWindow(frame);
    EXPECT_FALSE(workspace.panelShown[10]);
    return shown;
}

#pragma once

#include "data/clsDATEN.h"
#include "platform/Connection.h"
#include "platform/ErrorTrap.h"
#include "platform/RuntimeError.h"
#include "support/FakeProject.h"
#include "support/QStringPrinting.h"
#include "support/ScriptedDialogs.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// A fresh workspace with scripted boxes, and plain SQL access to the working copy to arrange
// rows and look at what a transfer left.
class DataFixture : public ::testing::Test {
protected:
    void exec(const QString& sql) { ws.cnnX().Execute(sql); }

    // Every row of the query, its values joined by "|", Null shown as "NULL".
    QStringList rows(const QString& sql);

    // The texts of the boxes the data layer shows.
    static QString vbError(int number)
    {
        return platform::ErrorTrap::boxText("VB-Error: ", number, platform::errorText(number));
    }

    static QString closedError(const QString& prefix)
    {
        return platform::ErrorTrap::boxText(prefix, 3704,
                                            "Der Vorgang ist für ein geschlossenes Objekt nicht zugelassen.");
    }

    void expectBox(const QString& text, const QString& title, platform::Buttons buttons,
                   platform::Answer answer = platform::Answer::OK)
    {
        dialogs.expectMessage(text, title, buttons, answer);
    }

    // Every box of the data layer carries the warning icon.
    void TearDown() override
    {
        for (const platform::MessageRequest& box : dialogs.shown())
            EXPECT_EQ(box.icon, platform::Icon::Exclamation) << box.text.toStdString();
    }

    FakeProject ws;
    ScriptedDialogs dialogs;
};

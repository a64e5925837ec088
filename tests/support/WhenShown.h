#pragma once

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

// Answers the next modal dialog of the given kind, once it is up: what the user does in it.
template <class Dialog, class Answer>
void whenShown(Answer answer)
{
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

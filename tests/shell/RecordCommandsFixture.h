#pragma once

#include "ShellFixture.h"

#include "shell/frmAUSWAHL.h"

#include <QObject>
#include <QStringList>
#include <deque>
#include <functional>

// Answers the selection dialog each time a command shows it modally: the next scripted action
// runs on it once its event loop runs. A showing that nothing answers fails the test and is
// closed, so no test waits on the dialog.
class SelectionScript : public QObject {
public:
    using Action = std::function<void(frmAUSWAHL&)>;

    SelectionScript();
    ~SelectionScript() override;

    SelectionScript& then(Action action);
    int shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(frmAUSWAHL& dialog);

    std::deque<Action> actions_;
    int shown_ = 0;
};

// What a user does in the dialog, with the mouse: a click on an entry (Ctrl or Shift held as
// given), the buttons, the close box.
void clickEntry(frmAUSWAHL& dialog, const QString& identifier, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
QStringList selectedEntries(const frmAUSWAHL& dialog);
void clickOk(frmAUSWAHL& dialog);
void clickCancel(frmAUSWAHL& dialog);
// Makes exactly these entries the selection (Ctrl+clicks from an empty one) and confirms.
SelectionScript::Action confirming(const QStringList& identifiers);

// A started main window with test records in its working copy.
class RecordCommands : public ShellFixture {
protected:
    void SetUp() override;

    // A record of the working copy, and its A1 row with BONEU as given.
    void addWorkingRecord(int id, const QString& identifier, bool active, const QString& comment = {});
    void addResults(int id, bool outdated);
    // Rows of a query on the working copy, values joined by "|".
    QStringList rows(const QString& sql);
    // Identifiers of the active records in identifier order.
    QStringList activeIdentifiers();
    bool recordMenusEnabled();
    bool inputPanelsShown();
    QString panel6();

    SelectionScript selections;
};

/*
 * Answers the modal selection dialog from a queue of scripted steps and gives record command tests
 * their helpers for filling the working copy and reading menus and panels. A test queues its steps
 * before it triggers the command, because the command stays blocked while the dialog is open. An
 * application-wide event filter notices the dialog being shown, and a zero timer then runs the
 * next step inside the dialog's own event loop. Each showing uses up one step, in queue order.
 */
#include "RecordCommandsFixture.h"

#include "shell/MainMenu.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace shell;

SelectionScript::SelectionScript() { qApp->installEventFilter(this); }

// A step still queued here means an expected dialog never appeared, which fails the test.
SelectionScript::~SelectionScript()
{
    qApp->removeEventFilter(this);
    if (!actions_.empty())
        ADD_FAILURE() << actions_.size() << " showing(s) of the selection dialog never came";
}

SelectionScript& SelectionScript::then(Action action)
{
    actions_.push_back(std::move(action));
    return *this;
}

bool SelectionScript::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* dialog = qobject_cast<frmAUSWAHL*>(watched); dialog && dialog->isModal()) {
            QPointer<frmAUSWAHL> shownDialog(dialog);
            // Answering is put off until the show event has been handled and an event loop runs
            // again. With the dialog as context, Qt drops the call if the dialog is destroyed
            // first.
            QTimer::singleShot(0, dialog, [this, shownDialog] {
                if (shownDialog)
                    answer(*shownDialog);
            });
        }
    }
    // The event is only observed; returning true would keep it from its receiver.
    return false;
}

void SelectionScript::answer(frmAUSWAHL& dialog)
{
    ++shown_;
    // The step may close and even destroy the dialog, so it is checked again afterwards.
    QPointer<frmAUSWAHL> guard(&dialog);
    if (actions_.empty()) {
        ADD_FAILURE() << "the selection dialog was shown once more than expected";
    } else {
        // Taken off the queue before it runs, so a showing that the step itself causes gets the
        // following step.
        const Action action = std::move(actions_.front());
        actions_.pop_front();
        action(dialog);
    }
    if (guard && guard->isVisible()) {
        ADD_FAILURE() << "the selection dialog was left open";
        // An open modal dialog would block the command and hang the test.
        guard->close();
    }
}

namespace {

QListWidgetItem& entry(const frmAUSWAHL& dialog, const QString& identifier)
{
    const QList<QListWidgetItem*> found = dialog.lstKEN().findItems(identifier, Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1) << identifier.toStdString();
    return *found.front();
}

} // namespace

void clickEntry(frmAUSWAHL& dialog, const QString& identifier, Qt::KeyboardModifiers modifiers)
{
    QListWidget& list = dialog.lstKEN();
    const QRect place = list.visualItemRect(&entry(dialog, identifier));
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport, not the
    // list.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, place.center());
}

QStringList selectedEntries(const frmAUSWAHL& dialog)
{
    QStringList selected;
    for (int k = 0; k < dialog.lstKEN().count(); ++k)
        if (dialog.lstKEN().item(k)->isSelected())
            selected << dialog.lstKEN().item(k)->text();
    return selected;
}

void clickOk(frmAUSWAHL& dialog) { QTest::mouseClick(&dialog.cmdOK(), Qt::LeftButton); }

void clickCancel(frmAUSWAHL& dialog) { QTest::mouseClick(&dialog.cmdABBRECHEN(), Qt::LeftButton); }

SelectionScript::Action confirming(const QStringList& identifiers)
{
    // Control-clicks toggle single entries: with A and B selected and B and C wanted, A is clicked
    // off, B stays and C is clicked on. The final comparison is in list order, so the identifiers
    // must be given in that order.
    return [identifiers](frmAUSWAHL& dialog) {
        for (const QString& selected : selectedEntries(dialog))
            if (!identifiers.contains(selected))
                clickEntry(dialog, selected, Qt::ControlModifier);
        for (const QString& identifier : identifiers)
            if (!selectedEntries(dialog).contains(identifier))
                clickEntry(dialog, identifier, Qt::ControlModifier);
        EXPECT_EQ(selectedEntries(dialog), identifiers);
        clickOk(dialog);
    };
}

void RecordCommands::SetUp()
{
    ASSERT_TRUE(start());
    main().show();
    QApplication::setActiveWindow(&main());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
}

void RecordCommands::addWorkingRecord(int id, const QString& identifier, bool active, const QString& comment)
{
    insertTestRecord(
        main().project().cnnX(),
        {.id = id, .ken = identifier, .kom = comment, .akt = active, .readings = {{0.1F, 0, 1.0F, 1.0F, 1.0F}}});
}

void RecordCommands::addResults(int id, bool outdated)
{
    main().project().cnnX().Execute(
        QStringLiteral("INSERT INTO [A1] ([ID],[BONEU]) VALUES (%1,%2)").arg(id).arg(outdated ? 1 : 0));
}

QStringList RecordCommands::rows(const QString& sql) { return queryRows(main().project().cnnX(), sql); }

QStringList RecordCommands::activeIdentifiers()
{
    return rows(QStringLiteral("SELECT [KEN] FROM [E1] WHERE [AKT]=true ORDER BY [KEN]"));
}

// One answer stands for three menus; the test fails if they disagree.
bool RecordCommands::recordMenusEnabled()
{
    const MainMenu& menus = main().menus();
    const bool file = menus.action(QStringLiteral("mnuDATEI")).isEnabled();
    EXPECT_EQ(menus.action(QStringLiteral("mnuAUSWERTEN")).isEnabled(), file);
    EXPECT_EQ(menus.action(QStringLiteral("mnuEXTRAS")).isEnabled(), file);
    return file;
}

bool RecordCommands::inputPanelsShown()
{
    // isHidden() reflects the panel's own state, whether or not its window is on screen.
    const bool store = !main().stbMAIN().panel(8).isHidden();
    EXPECT_EQ(!main().stbMAIN().panel(9).isHidden(), store);
    return store;
}

QString RecordCommands::panel6() { return main().stbMAIN().panel(6).text(); }

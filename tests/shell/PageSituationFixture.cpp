/*
 * Brings the main window to a known state for the page tests and moves it on through its menu
 * commands. Test records and their active flags are written straight to the project's tables,
 * while pages and selections come from menu actions. A dialog's answer is queued before the
 * command that opens the dialog. A failed ASSERT in one of these helpers ends only that helper, so
 * its caller runs on.
 */
#include "PageSituationFixture.h"

#include "loadtest/clsBERECHNEN.h"
#include "shell/MainMenu.h"
#include "shell/frmANZEIGEN.h"

#include <QAction>
#include <QCoreApplication>

void PageSituation::SetUp()
{
    EvaluateCommands::SetUp();
    addEvaluatedTest(1, QStringLiteral("A"));
    addEvaluatedTest(2, QStringLiteral("B"));
    // Chosen as a user chooses it, so the record panel names it.
    select({QStringLiteral("A")});
}

void PageSituation::showSinglePage()
{
    ASSERT_TRUE(choose("mnuBERECHNEN"));
    ASSERT_NE(singlePage(), nullptr);
}

void PageSituation::makeBothActive() { main().project().cnnX().Execute(QStringLiteral("UPDATE [E1] SET [AKT]=true")); }

void PageSituation::showMultiplePage(const QString& comment)
{
    makeBothActive();
    dialogs.expectInput(commentPrompt, commentTitle, comment);
    ASSERT_TRUE(choose("mnuMBERECHNEN"));
    ASSERT_NE(multiplePage(), nullptr);
    ASSERT_TRUE(dialogs.allAnswered());
}

QWidget* PageSituation::multiplePage() { return main().findChild<QWidget*>(QStringLiteral("mdiMSEITE1")); }

QWidget* PageSituation::activePage() { return main().ActiveForm(); }

frmANZEIGEN* PageSituation::pageChoice()
{
    // A closed dialog may still be waiting for its deletion; carrying out the deferred deletes
    // first keeps findChild from returning it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmANZEIGEN* dialog = main().findChild<frmANZEIGEN*>();
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

void PageSituation::addEvaluatedTest(int id, const QString& identifier)
{
    // The new test is to be calculated alone, so the active ids are noted here and put back at the
    // end. With 1 active and 2 being added, [AKT] is true for 2 alone during the calculation and
    // for 1 alone afterwards.
    const QStringList active = rows(QStringLiteral("SELECT [ID] FROM [E1] WHERE [AKT]=true"));
    insertTestRecord(main().project().cnnX(), plateTest(id, identifier));
    main().project().cnnX().Execute(QStringLiteral("UPDATE [E1] SET [AKT]=([ID]=%1)").arg(id));
    ASSERT_TRUE(clsBERECHNEN().BERECHNUNG());
    main().project().cnnX().Execute(QStringLiteral("UPDATE [A1] SET [BONEU]=false WHERE [ID]=%1").arg(id));
    main().project().cnnX().Execute(QStringLiteral("UPDATE [E1] SET [AKT]=([ID] IN (%1))").arg(active.join(u',')));
    main().setProgressValue(0);
}

void PageSituation::select(const QStringList& identifiers)
{
    selections.then(confirming(identifiers));
    main().menus().action(QStringLiteral("mnuAUSWAHL")).trigger();
    ASSERT_EQ(activeIdentifiers(), identifiers);
}

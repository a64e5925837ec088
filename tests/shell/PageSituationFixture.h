#pragma once

#include "EvaluateFixture.h"

class frmANZEIGEN;

// A started main window whose working copy holds the plate tests "A" (id 1) and "B" (id 2),
// both evaluated with valid results, and "A" chosen as the active record through File/Select;
// the pages are reached through the menus.
class PageSituation : public EvaluateCommands {
protected:
    void SetUp() override;

    // Calculate on the one active test "A".
    void showSinglePage();
    // Both tests active, as a selection leaves them, and Calculate Multiple with this comment
    // typed into its box.
    void showMultiplePage(const QString& comment = QStringLiteral("Vergleich"));
    void makeBothActive();
    // Stores the plate test and evaluates it; its results are valid, the active records stay.
    void addEvaluatedTest(int id, const QString& identifier);
    // File/Select confirmed with exactly these records.
    void select(const QStringList& identifiers);

    QWidget* multiplePage();
    QWidget* activePage();     // the main window's active child
    frmANZEIGEN* pageChoice(); // the open page-choice dialog, or null
};

// The comment box of Calculate Multiple in German.
inline const QString commentPrompt = QStringLiteral("Kommentar: ");
inline const QString commentTitle = QStringLiteral("Mehrfachauswertung");

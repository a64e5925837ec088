#pragma once

#include "RecordCommandsFixture.h"

#include <QObject>
#include <QSet>
#include <QStringList>

class QMenu;
class QProgressBar;

// One reading of the plate load test below, as the operator types it and as it is stored.
struct PlateReading {
    const char* time; // typed; the form counts the stage's minutes from it
    const char* load; // typed at a stage's first reading only
    float q;
    float det;
    float s1;
};

// One gauge on a lever arm of 2 with 100 units per mm on a 300 mm plate: a settlement is
// (S1 − 1000) · 0.02 mm. Stage ends 0.01 → 0, 0.1 → 0.5, 0.2 → 1.0 (first loading), 0.1 → 0.9,
// 0.01 → 0.6 (unloading), 0.1 → 0.7, 0.2 → 0.8 (reloading); loads bounded by 0.1 and 0.2:
//   Ev1 = 0.75 · 300 · 0.1 / 0.5 = 45 MN/m²    Ev2 = 0.75 · 300 · 0.1 / 0.1 = 225 MN/m²
extern const std::vector<PlateReading> plateTestReadings;
TestRecord plateTest(int id, const QString& identifier, bool active = true);

// What the progress bar does while a command runs, and what happens around it, in order: its
// values ("50"), "shown" and "hidden" of the bar, "page shown" when the single-test page
// appears, and "pause 1500" for each pause of the program.
class ProgressLog : public QObject {
public:
    ProgressLog(frmMAIN& window, const TempWorkspace& files);
    QStringList entries;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void add(const QString& entry);

    const TempWorkspace& files_;
    QProgressBar* bar_;
    bool barHidden_;
    QSet<QObject*> pagesShown_;
    std::size_t pausesSeen_ = 0;
};

// A started main window for the Evaluate menu and the page commands. The menu is opened with a
// click on its title and its entries chosen with a click, as a user must.
class EvaluateCommands : public RecordCommands {
protected:
    // Opens the Evaluate menu and closes it again: the names of the entries it offered.
    QStringList offeredEntries();
    // Opens the Evaluate menu and clicks the entry; false when the entry was not offered.
    bool choose(const char* entry) { return chooseFrom("mnuAUSWERTEN", entry); }
    bool chooseFrom(const char* menu, const char* entry);
    void clickPanel(int index);
    void pressOnPage(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    QWidget* singlePage(); // the loaded single-test page, or null
    bool pagePanelsShown();
    bool fileMenuEnabled();
    bool extrasMenuEnabled();

private:
    QMenu& openMenu(const char* menu);
};

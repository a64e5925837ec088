/*
 * Builds the main window's status bar from a table of fifteen panel designs and reports where it
 * is pressed. Panels 1 to 7 carry texts and can grow, while panels 8 to 15 are commands of fixed
 * width that start hidden. The German texts are set at construction, and a later call puts English
 * ones over those of the command panels.
 */
#include "shell/StatusBar.h"

#include "platform/ArialFont.h"
#include "platform/Twips.h"
#include "shell/StatusPanel.h"

#include <QMouseEvent>

namespace shell {

using platform::twipsToPixels;

namespace {

struct PanelDesign {
    const char* text;
    const char* toolTip;
    int minimumTwips; // command panels have this width fixed
    Qt::Alignment alignment;
};

// Panels 1 to 15 as the window is created.
constexpr PanelDesign designs[StatusBar::panelCount] = {
    {"Projektspfad\\", "", 800, Qt::AlignCenter},
    {"Projekt", "", 400, Qt::AlignCenter},
    {"/", "", 20, Qt::AlignCenter},
    {"Programm", "", 400, Qt::AlignCenter},
    {"/", "", 20, Qt::AlignRight | Qt::AlignVCenter},
    {"Datensatz", "", 400, Qt::AlignCenter},
    {"", "", 400, Qt::AlignLeft | Qt::AlignVCenter},
    {"OK", "Eingabedaten speichern", 1300, Qt::AlignCenter},
    {"Abbrechen", "Eingabedaten verwerfen", 1300, Qt::AlignCenter},
    {"Anzeigen", "Ausgabeseite anzeigen", 1300, Qt::AlignCenter},
    {"Drucken", "Ausgabeseite drucken", 1300, Qt::AlignCenter},
    {"Kopie", "Bildschirmkopie speichern", 1300, Qt::AlignCenter},
    {"Word", "Ausgabeseite in ein Word-Dokument übertragen", 1300, Qt::AlignCenter},
    {"AutoCAD", "Ausgabeseite in eine AutoCAD-Zeichnung übertragen", 1300, Qt::AlignCenter},
    {"Schließen", "Zurück zum Startbildschirm", 1300, Qt::AlignCenter},
};

// The index is the panel's number counted from 1, as panel() expects it, not its place in the
// designs table.
struct EnglishCommandPanel {
    int index;
    const char* text;
    const char* toolTip;
};

constexpr EnglishCommandPanel englishCommands[] = {
    {8, "OK", "Save input-data"},
    {9, "Cancel", "Discard input-data"},
    {10, "Show", "Show another page"},
    {11, "Print", "Print loaded pages"},
    {12, "Copy", "Save Screenshot"},
    {13, "Word", "Send current page to word"},
    {14, "AutoCAD", "Send current page to AutoCAD"},
    {15, "Close", "Back to the front window"},
};

constexpr int firstCommandPanel = 8;
constexpr int spacerPanel = 7;

} // namespace

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("stbMAIN"));
    setSizeGripEnabled(false);
    setFont(platform::arialFont(11.25));
    for (int i = 1; i <= panelCount; ++i) {
        const PanelDesign& design = designs[i - 1];
        auto* panel = new StatusPanel(i, this);
        panel->setObjectName(QStringLiteral("stbMAIN_Panel%1").arg(i));
        // The literals hold characters outside ASCII, such as the ß of "Schließen", so they are
        // decoded as UTF-8.
        panel->setText(QString::fromUtf8(design.text));
        panel->setToolTip(QString::fromUtf8(design.toolTip));
        panel->setAlignment(design.alignment);
        const int width = twipsToPixels(design.minimumTwips, *panel);
        if (i >= firstCommandPanel) {
            panel->setFixedWidth(width);
            panel->setBevel(StatusPanel::Bevel::Raised);
            panel->hide();
        } else {
            panel->setMinimumWidth(width);
            panel->setBevel(StatusPanel::Bevel::None);
        }
        // Panels stand in the order they are added. Only the spacer has a stretch factor, so it
        // takes up spare width and pushes the command panels to the right end.
        addPermanentWidget(panel, i == spacerPanel ? 1 : 0);
        panels_[i - 1] = panel;
    }
}

// Numbers start at 1 while the slots start at 0: panel 8, "OK", is in slot 7.
StatusPanel& StatusBar::panel(int index) { return *panels_.at(index - 1); }

// Panels 1 to 7 keep their texts, and the command panels keep their widths, so an English text has
// to fit the width set for the German one.
void StatusBar::setEnglishTexts()
{
    for (const EnglishCommandPanel& english : englishCommands) {
        panel(english.index).setText(QString::fromUtf8(english.text));
        panel(english.index).setToolTip(QString::fromUtf8(english.toolTip));
    }
}

// The panels leave presses to the bar, so a press on a panel arrives here too, in the bar's
// coordinates; the panel still receives its release and reports its click.
void StatusBar::mousePressEvent(QMouseEvent* event)
{
    // Only the horizontal position is passed on, in whole pixels from the bar's left edge.
    emit mouseDown(event->position().toPoint().x());
    event->accept();
}

} // namespace shell

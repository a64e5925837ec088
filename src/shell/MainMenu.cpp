/*
 * Builds the menu bar from one flat table, in which the order of the rows and their levels stand
 * for the tree. The constructor walks the table once, sets the German captions and stores each
 * action under its name; later lookups and the change to English go through that map. The map
 * holds plain pointers to actions that the menus own, so the menu bar must outlive their use.
 */
#include "shell/MainMenu.h"

#include <QMenu>
#include <QMenuBar>
#include <stdexcept>

namespace shell {

namespace {

struct Entry {
    int level; // 1 menu bar, 2 entry, 3 entry of a submenu
    const char* name;
    const char* german;  // "-" is a separator
    const char* english; // nullptr: the German caption in both languages
    bool enabled;
};

// A row hangs under the nearest row above it that is one level higher. So a level 2 row needs a
// level 1 row before it, and level 3 rows must directly follow their level 2 row, or the
// constructor would use a null or wrong menu. Names must be unique, as a repeated one would
// replace the earlier action in the map.
constexpr Entry entries[] = {
    {1, "mnuDATEI", "&Datei", "&File", true},
    {2, "mnuNEU", "&Neu", "&New", true},
    {2, "mnuOEFFNEN", "&Öffnen", "&Open", true},
    {2, "mnuAUSWAHL", "&Auswahl", "&Select", true},
    {2, "mnuTRENN0", "-", nullptr, true},
    {2, "mnuEXPIMP", "&Export-Import", nullptr, true},
    {2, "mnuEXPINF", "Export-&Inf.system", nullptr, true},
    {2, "mnuLOESCHEN", "&Löschen", "&Delete", true},
    {2, "mnuSCHLIESSEN", "&Schließen", "&Done", true},
    {2, "mnuTRENN1", "-", nullptr, true},
    {2, "mnuSPEICHERN", "&Speichern", "&Save", true},
    {2, "mnuBEENDEN", "&Beenden", "&Quit", true},
    {1, "mnuAUSWERTEN", "&Auswerten", "&Evaluate", true},
    {2, "mnuEINGABEGRAFIK", "&Eingabegrafik", "&Graphics of Input Data", false},
    {2, "mnuBERECHNEN", "&Berechnen", "&Calculate", true},
    {2, "mnuMBERECHNEN", "&MBerechnen", "Calculate &Multiple", false},
    {2, "mnuFBERECHNEN", "&FBerechnen", "Calculate &Next", false},
    {2, "mnuNEUBERECHNEN", "&Neuberechnen", "Calculate &First", true},
    {1, "mnuEXTRAS", "E&xtras", "Tools", true},
    {2, "mnuVVORGABEN", "&Vorgaben", "Preset Data", false},
    {2, "mnuVEVORGABEN", "&Elektronikvorgaben", "Preset Electronic Data", false},
    {2, "mnuTRENN2", "-", nullptr, true},
    {2, "mnuWERKZEUGE", "&Werkzeuge", "Grafic Tools", false},
    {3, "mnuTEXT", "&Text", "Text", true},
    {3, "mnuPOLYGON", "&Polygon", "Polygon", true},
    {3, "mnuKREIS", "&Kreisbogen", "Circle", true},
    {2, "mnuKOMPRIMIEREN", "&Komprimieren", "Compact Database", true},
    {1, "mnuFRAGEZEICHEN", "&?", nullptr, true},
    {2, "mnuHILFE", "&Hilfe", "Help", true},
    {2, "mnuREADME", "&ReadMe", nullptr, true},
    {2, "mnuHINWEISE", "Hin&weise", nullptr, true},
    {2, "mnuTRENN4", "-", nullptr, true},
    {2, "mnuINFO", "&Info", nullptr, true},
};

// The one entry of level 2 that opens a submenu.
bool opensSubmenu(const Entry& entry, const Entry* next, const Entry* end)
{
    // "mnuWERKZEUGE" is followed by "mnuTEXT" of level 3, so it opens one. The end is checked
    // first because the last row has no next row to read.
    return entry.level == 2 && next != end && next->level == 3;
}

} // namespace

MainMenu::MainMenu(QMenuBar& bar)
{
    QMenu* menu = nullptr;
    QMenu* submenu = nullptr;
    const Entry* end = std::end(entries);
    for (const Entry* entry = std::begin(entries); entry != end; ++entry) {
        const QString name = QString::fromLatin1(entry->name);
        const QString caption = QString::fromUtf8(entry->german);
        QAction* action = nullptr;
        if (entry->level == 1) {
            menu = bar.addMenu(caption);
            menu->setObjectName(name);
            action = menu->menuAction();
        } else if (opensSubmenu(*entry, entry + 1, end)) {
            submenu = menu->addMenu(caption);
            submenu->setObjectName(name);
            // The action that stands for a menu in its parent takes name, caption and enabled
            // state like a plain entry; disabled, it keeps the whole submenu shut although its own
            // entries are enabled.
            action = submenu->menuAction();
        } else if (caption == QLatin1String("-")) {
            action = menu->addSeparator();
        } else {
            action = (entry->level == 3 ? submenu : menu)->addAction(caption);
        }
        action->setObjectName(name);
        action->setEnabled(entry->enabled);
        actions_.insert(name, action);
    }
}

QAction& MainMenu::action(const QString& name) const
{
    // An unknown name gives a null pointer here, which becomes an exception.
    QAction* found = actions_.value(name);
    if (!found)
        throw std::out_of_range("no menu entry " + name.toStdString());
    return *found;
}

QString MainMenu::caption(const QString& name) const { return action(name).text(); }

void MainMenu::setEnglishCaptions()
{
    // Rows without an English text, separators among them, keep what the constructor gave them.
    for (const Entry& entry : entries)
        if (entry.english)
            action(QString::fromLatin1(entry.name)).setText(QString::fromUtf8(entry.english));
}

} // namespace shell

#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMenuBar;

namespace shell {

// The main window's menus with their German captions; every entry is reachable by its name
// (mnuDATEI, mnuNEU, ...). Captions keep their ampersand, as they title the commands' boxes (see KEPT.md).
class MainMenu {
public:
    explicit MainMenu(QMenuBar& bar);

    QAction& action(const QString& name) const; // throws std::out_of_range for an unknown name
    QString caption(const QString& name) const;

    // Puts the English captions on the entries that have one; the others keep their German caption.
    void setEnglishCaptions();

private:
    QHash<QString, QAction*> actions_;
};

} // namespace shell

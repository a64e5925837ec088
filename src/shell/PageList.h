#pragma once

#include <vector>

class QMdiArea;
class QString;
class QWidget;

namespace shell {

// The loaded result pages in their page numbers' order: the single-test pages first, then the
// multiple-evaluation pages, each group in the order the windows were loaded. Pages are known
// by their window names, in any letter case, hidden ones included.
std::vector<QWidget*> loadedResultPages(const QMdiArea& area);

// The loaded child window of that name; null when there is none.
QWidget* loadedWindow(const QMdiArea& area, const QString& name);

// Takes a child window out of the area and deletes it once the events under way are handled: a
// key on the window itself may have started the command that closes it.
void closeWindow(QMdiArea& area, QWidget* window);

// The 1-based number of the window among the pages; 0 when it is none of them (the start page).
int pageNumber(const std::vector<QWidget*>& pages, const QWidget* window);

} // namespace shell

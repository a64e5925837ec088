/*
 * Finds child windows of an MDI area through the object names of the widgets inside their frames,
 * numbers the result pages by their place in the list, and takes single windows out again.
 */
#include "shell/PageList.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace shell {

std::vector<QWidget*> loadedResultPages(const QMdiArea& area)
{
    // The outer loop over the kinds does the grouping: windows loaded as mdiMSEITE1, mdiSEITE1,
    // mdiSEITE2 are listed as mdiSEITE1, mdiSEITE2, mdiMSEITE1.
    const QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::CreationOrder);
    std::vector<QWidget*> pages;
    // "mdiMSEITE" does not contain "mdiSEITE", so no page is listed twice.
    for (const char* kind : {"mdiSEITE", "mdiMSEITE"})
        for (QMdiSubWindow* window : windows)
            if (QWidget* page = window->widget();
                page && page->objectName().contains(QLatin1String(kind), Qt::CaseInsensitive))
                pages.push_back(page);
    return pages;
}

QWidget* loadedWindow(const QMdiArea& area, const QString& name)
{
    // A frame may hold no widget, so that is checked before the name, which must match in letter
    // case here.
    for (QMdiSubWindow* window : area.subWindowList())
        if (QWidget* child = window->widget(); child && child->objectName() == name)
            return child;
    return nullptr;
}

void closeWindow(QMdiArea& area, QWidget* window)
{
    window->hide();
    area.removeSubWindow(window);
    window->deleteLater();
}

int pageNumber(const std::vector<QWidget*>& pages, const QWidget* window)
{
    const auto found = std::find(pages.begin(), pages.end(), window);
    return found == pages.end() ? 0 : static_cast<int>(found - pages.begin()) + 1;
}

} // namespace shell

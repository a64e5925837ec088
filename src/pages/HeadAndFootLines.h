#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace drawing {
class clsKOPFFUSS;
}
namespace platform {
class DrawingSurface;
}

namespace pages {

// What a result page's head line names: its record identifiers and comment, and whether the
// page label ("Seite 1/1") is shown.
struct HeadLine {
    QStringList identifiers;
    QString comment;
    bool numbering = true;
};

// Draws the head and foot lines of a result page, OBJ 0 on the page surface (cleared first)
// within the main window's client area, 7.5 mm from its top and bottom, OBJ 1 on the printer's
// sheet with margins of 15 mm. The lines always read page 1 of 1 and show the moment they are
// drawn. The new drawing object replaces the one kept. Failures show the "Kopffusszeile" box.
void KOPFFUSSZEICHNEN(int16_t OBJ, platform::DrawingSurface& output, const HeadLine& head,
                      std::unique_ptr<drawing::clsKOPFFUSS>& kept);

} // namespace pages

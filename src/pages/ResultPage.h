#pragma once

#include <cstdint>
#include <vector>

class QWidget;

namespace platform {
class ScreenSurface;
}

namespace pages {

// What other windows call on a result page of either kind, by member name in the original: the
// main window prints it, the page-settings dialog applies settings to it and the axis dialogs
// redraw its diagrams.
class ResultPage {
public:
    virtual ~ResultPage() = default;

    // Prints the page as one job on the program's current printer, then redraws it on screen.
    virtual void DRUCKEN() = 0;
    // Switches the head and foot lines and the page numbering, sets the page and picture colours
    // (red + 256 * green + 65536 * blue) and redraws the page.
    virtual void KONTEXT(bool HBOKF, bool HBOKFS, int32_t FARBEMDI, int32_t FARBEPIC) = 0;
    // Redraws one figure on screen, as a call of BILD11, BILD110 … without arguments does. A
    // number the page draws no figure for raises run-time error 438.
    virtual void BILD(int figure) = 0;
    // The picture boxes shown, in the order the page lists its controls.
    virtual std::vector<platform::ScreenSurface*> visiblePictures() const = 0;
};

// The window as a result page; null when it is another kind of window or none.
ResultPage* asResultPage(QWidget* window);

} // namespace pages

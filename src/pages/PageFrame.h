#pragma once

#include "pages/HeadAndFootLines.h"
#include "pages/ResultPage.h"
#include "platform/ScreenSurface.h"

#include <QEvent>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace drawing {
class clsKOPFFUSS;
}
namespace platform {
class Connection;
class ErrorTrap;
} // namespace platform

namespace pages {

// What a result page is around its figures: the page window its head and foot lines are drawn
// on, the switches and colours of the page context, the print job that draws the page on paper
// at its places and then redraws it on screen, and the page's own events (its keys, a click
// beside the figures, its activation). A page adds its pictures and figures, and gives the frame
// its list of each; the frame draws, prints and redraws the figures from that list.
class PageFrame : public platform::ScreenSurface, public ResultPage {
    Q_OBJECT
public:
    // The protocol.
    void DRUCKEN() override;
    void KONTEXT(bool HBOKF, bool HBOKFS, int32_t FARBEMDI, int32_t FARBEPIC) override;
    void BILD(int figure) override;
    std::vector<platform::ScreenSurface*> visiblePictures() const override;

    // Draws the page on a sheet in millimetres from its top-left corner, as DRUCKEN prints it;
    // false when the user left it in an error box.
    bool printSheet(platform::DrawingSurface& paper);

    // The events.
    void Form_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift);
    void Form_Activate();
    void Form_Click();

    bool headAndFootShown() const { return headAndFoot_; }
    bool numberingShown() const { return numbering_; }

protected:
    // A page window of the name, whose DRUCKEN titles its error box with printTitle.
    PageFrame(QWidget* parent, const QString& name, QString printTitle);
    ~PageFrame() override;

    // One figure of the page: its number (BILD(11) draws figure 11), the member that draws it
    // (OBJ 0 on screen, 1 on the printer at its picture's place plus XDL, YDO in mm) and that
    // offset on paper.
    struct Figure {
        int number;
        std::function<void(int16_t OBJ, float XDL, float YDO)> draw;
        float printXDL;
        float printYDO;
    };

    // What the head line names.
    virtual HeadLine headLine() const = 0;
    // Every figure on the sheet, each a step of the print trap, letting events run after each.
    virtual void printFigures(platform::ErrorTrap& trap);

    // Gives the page the main window's client area, the size a page built while hidden draws
    // on; the frame that shows it is the main window's to size. Both switches go on.
    void startBuilding();
    // Called once the page has made its pictures, given in the order it lists its controls: keys
    // and clicks on a picture reach the page's event filter first, and a picture starts in the
    // page's colour.
    void adoptPictures(std::vector<platform::ScreenSurface*> pictures);
    // The page's figures in the order it draws them.
    void setFigures(std::vector<Figure> figures) { figures_ = std::move(figures); }
    void KOPFFUSSZEICHNEN(int16_t OBJ);
    // The surface a figure draws on: its picture on screen, the print job's surface on paper.
    platform::DrawingSurface& output(int16_t OBJ, platform::ScreenSurface& picture) const;
    // Runs an event handler: a failure shows the standard box instead of ending the program.
    static void handle(const QString& name, const std::function<void()>& handler);
    // Runs the reads of a build, which write nothing, as one read of the working copy: read one
    // by one, each value would take and give back the file's lock.
    static void readInOneGo(platform::Connection& workingCopy, const std::function<void()>& reads);
    // A place on the page in twips as the figures measure it, in millimetres.
    static float millimetres(double twips);
    // A press, release or double click of a mouse button.
    static bool isMouseButtonEvent(QEvent::Type type);

    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Every figure on screen, letting events run after each.
    void drawFigures();

    std::vector<platform::ScreenSurface*> pictures_;
    std::vector<Figure> figures_;
    QString printTitle_;
    bool headAndFoot_ = true;
    bool numbering_ = true;
    std::unique_ptr<drawing::clsKOPFFUSS> headAndFootLines_;
    platform::DrawingSurface* printer_ = nullptr; // during a print job only
};

} // namespace pages

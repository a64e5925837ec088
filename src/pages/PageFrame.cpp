/*
 * Runs a result page's drawing, printing and events from two lists, its pictures and its figures,
 * which the page hands over. Screen drawing calls the figures with OBJ 0; for paper, DRUCKEN sets
 * up the job and printSheet points printer_ at the sheet, so that the same figure functions draw
 * with OBJ 1. Events may run between figures, so a click passes through runUserEvent before it
 * opens the settings.
 */
#include "pages/PageFrame.h"

#include "drawing/clsKOPFFUSS.h"
#include "pages/PageActivation.h"
#include "pages/PageControls.h"
#include "pages/PageKeys.h"
#include "pages/PrintJob.h"
#include "pages/frmKONTEXT.h"
#include "platform/CommandGuard.h"
#include "platform/DoEvents.h"
#include "platform/ErrorTrap.h"
#include "platform/ExistingObject.h"
#include "platform/MainWindowServices.h"
#include "platform/Project.h"
#include "platform/RuntimeError.h"
#include "platform/Transaction.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <algorithm>
#include <optional>

namespace pages {

PageFrame::PageFrame(QWidget* parent, const QString& name, QString printTitle)
    : ScreenSurface(parent), printTitle_(std::move(printTitle))
{
    setObjectName(name);
    setWindowFlag(Qt::FramelessWindowHint);
    // StrongFocus takes the keyboard by click as well as by Tab, so that the page's keys reach
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setBackColor(windowColour(*this));
    Cls();
}

// Defined here, where clsKOPFFUSS is complete: the header only declares it, and the unique_ptr
// needs the full type to delete it.
PageFrame::~PageFrame() = default;

void PageFrame::startBuilding()
{
    const QSizeF client = platform::mainWindow().clientAreaTwips();
    setTwipsSize(client.width(), client.height());
    headAndFoot_ = true;
    numbering_ = true;
}

void PageFrame::adoptPictures(std::vector<platform::ScreenSurface*> pictures)
{
    pictures_ = std::move(pictures);
    for (platform::ScreenSurface* picture : pictures_) {
        picture->installEventFilter(this);
        picture->setBackColor(BackColor());
        picture->Cls();
    }
}

void PageFrame::KONTEXT(bool HBOKF, bool HBOKFS, int32_t FARBEMDI, int32_t FARBEPIC)
{
    setBackColor(FARBEMDI);
    for (platform::ScreenSurface* picture : pictures_) {
        picture->setBackColor(FARBEPIC);
        picture->Cls();
    }
    headAndFoot_ = HBOKF;
    numbering_ = HBOKFS;
    // Clears in the new colour and, with HBOKF false, takes away the head and foot lines drawn
    // before. The switches are already set, so headLine() can read the new ones.
    Cls();
    if (HBOKF)
        KOPFFUSSZEICHNEN(0);
    drawFigures();
}

void PageFrame::BILD(int figure)
{
    const auto drawn =
        std::find_if(figures_.begin(), figures_.end(), [&](const Figure& f) { return f.number == figure; });
    if (drawn == figures_.end())
        throw platform::RuntimeError(platform::err::ObjectDoesntSupport);
    drawn->draw(0, 0, 0);
}

void PageFrame::drawFigures()
{
    // doEvents lets handlers run while the loop walks figures_; a setFigures call from one of them
    // would invalidate the iterators.
    for (const Figure& figure : figures_) {
        figure.draw(0, 0, 0);
        platform::doEvents();
    }
}

void PageFrame::printFigures(platform::ErrorTrap& trap)
{
    for (const Figure& figure : figures_) {
        trap.step([&] { figure.draw(1, figure.printXDL, figure.printYDO); });
        trap.step([] { platform::doEvents(); });
    }
}

std::vector<platform::ScreenSurface*> PageFrame::visiblePictures() const
{
    std::vector<platform::ScreenSurface*> shown;
    for (platform::ScreenSurface* picture : pictures_)
        if (!picture->isHidden())
            shown.push_back(picture);
    return shown;
}

void PageFrame::DRUCKEN()
{
    printResultPage(
        platform::project().cnnX(), printTitle_, [this](platform::DrawingSurface& paper) { return printSheet(paper); },
        [this](platform::ErrorTrap& trap) {
            // A printed sheet leaves its own object in headAndFootLines_; this call replaces it
            // with the screen's.
            if (headAndFoot_)
                trap.step([&] { KOPFFUSSZEICHNEN(0); });
            drawFigures();
        });
}

bool PageFrame::printSheet(platform::DrawingSurface& paper)
{
    // The sheet is the printer only while this job draws on it, however the job ends.
    const QScopedValueRollback printing(printer_, &paper);
    platform::ErrorTrap trap(platform::vbFehlerPrefix, printTitle_);
    // False passes through to printResultPage, which abandons the job and skips the redraw.
    return trap.guard([&] {
        if (headAndFoot_)
            trap.step([&] { KOPFFUSSZEICHNEN(1); });
        trap.step([] { platform::doEvents(); });
        printFigures(trap);
    });
}

void PageFrame::KOPFFUSSZEICHNEN(int16_t OBJ)
{
    // Outside a print job printer_ is null, and OBJ 1 then draws nothing.
    platform::DrawingSurface* surface = OBJ == 0 ? this : printer_;
    if (surface)
        pages::KOPFFUSSZEICHNEN(OBJ, *surface, headLine(), headAndFootLines_);
}

platform::DrawingSurface& PageFrame::output(int16_t OBJ, platform::ScreenSurface& picture) const
{
    if (OBJ == 0)
        return picture;
    // Needs a running printSheet, the only place that sets printer_.
    return platform::existing(printer_);
}

float PageFrame::millimetres(double twips)
{
    // The left edge of picBILD11, 15 * twipsPerMm in PageLayout, comes back as 15.
    return static_cast<float>(twips / platform::DrawingSurface::kTwipsPerMillimetre);
}

bool PageFrame::isMouseButtonEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseButtonDblClick;
}

void PageFrame::handle(const QString& name, const std::function<void()>& handler)
{
    platform::ErrorTrap(platform::vbFehlerPrefix, name).run(handler);
}

void PageFrame::readInOneGo(platform::Connection& workingCopy, const std::function<void()>& reads)
{
    // Reading together only saves time: a working copy that cannot take the transaction is read
    // value by value, and each read reports what it meets. The reads write nothing, so the
    // transaction ends without a commit, whichever way they end.
    std::optional<platform::Transaction> reading;
    try {
        reading.emplace(workingCopy);
    } catch (const std::exception&) {
    }
    // Stands outside the try, so a failure of the reads reaches the caller instead of being
    // swallowed.
    reads();
}

void PageFrame::keyPressEvent(QKeyEvent* event)
{
    handle(QStringLiteral("Form_KeyDown"), [&] { Form_KeyDown(event->key(), event->modifiers()); });
}

void PageFrame::Form_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift) { runPageKey(KeyCode, Shift); }

// A left button pressed on the page but released beyond its edge does not count as a click.
void PageFrame::mouseReleaseEvent(QMouseEvent* event)
{
    // The settings take the page's switches and colours as they stand: from inside a build or a
    // redraw that lets events run, they would take them half set.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        platform::runUserEvent([this] { handle(QStringLiteral("Form_Click"), [this] { Form_Click(); }); });
}

void PageFrame::Form_Click()
{
    frmKONTEXT& settings = frmKONTEXT::instance();
    // Needs at least one adopted picture, as front() has no meaning on an empty list. The first
    // picture's colour stands for all, since KONTEXT gives them a common one.
    settings.preset(headAndFoot_, numbering_, BackColor(), pictures_.front()->BackColor());
    settings.showModeless();
}

void PageFrame::showEvent(QShowEvent* event)
{
    ScreenSurface::showEvent(event);
    followActivation(*this, [this] { handle(QStringLiteral("Form_Activate"), [this] { Form_Activate(); }); });
}

void PageFrame::Form_Activate()
{
    // The page choice stays reachable by its key while its panel is hidden.
    platform::mainWindow().setPanelVisible(10, false);
}

} // namespace pages

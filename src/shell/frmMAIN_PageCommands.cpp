// The page situation: result pages shown with the page command panels, from an Evaluate
// command until panel 15 closes them; printing the loaded pages (panel 11).
#include "shell/frmMAIN.h"

#include "pages/ResultPage.h"
#include "platform/BusyCursor.h"
#include "platform/ErrorTrap.h"
#include "platform/ExistingObject.h"
#include "platform/MessageBox.h"
#include "platform/RuntimeError.h"
#include "shell/MainMenu.h"
#include "shell/PageList.h"
#include "shell/PrintRange.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrinter>

using namespace platform;

namespace {

constexpr int firstPagePanel = 10;
constexpr int lastPagePanel = 15;
const QString startPageName = QStringLiteral("mdiAUTOSTART");

// Gives the printer its file back after a range whose pages went to numbered files, also when
// the user leaves the range in an error box.
class PrintFileKept {
public:
    explicit PrintFileKept(QPrinter& printer) : printer_(printer), file_(printer.outputFileName()) { }
    ~PrintFileKept() { printer_.setOutputFileName(file_); }
    PrintFileKept(const PrintFileKept&) = delete;
    PrintFileKept& operator=(const PrintFileKept&) = delete;

    const QString& file() const { return file_; }

private:
    QPrinter& printer_;
    QString file_;
};

} // namespace

void frmMAIN::showPage(const QString& name)
{
    QWidget& page = existing(shell::loadedWindow(*mdiArea_, name));
    // A page loaded hidden is shown; any page that becomes the active child is maximized.
    auto* frame = qobject_cast<QMdiSubWindow*>(page.parentWidget());
    if (frame->isHidden())
        frame->showMaximized();
    mdiArea_->setActiveSubWindow(frame);
}

void frmMAIN::setPagePanelsVisible(bool visible)
{
    for (int panel = firstPagePanel; panel <= lastPagePanel; ++panel) {
        stbMAIN_->panel(panel).setVisible(visible);
        if (visible)
            stbMAIN_->panel(panel).setBevel(shell::StatusPanel::Bevel::Raised);
    }
}

void frmMAIN::printPages(ErrorTrap& trap)
{
    // Each print lets events run; a page that went meanwhile is not printed from a freed pointer.
    std::vector<QPointer<QWidget>> loaded;
    int active = 0;
    trap.step([&] {
        const std::vector<QWidget*> pages = shell::loadedResultPages(*mdiArea_);
        loaded.assign(pages.begin(), pages.end());
        active = shell::pageNumber(pages, ActiveForm());
    });
    const int count = static_cast<int>(loaded.size());
    PrintChoice choice;
    trap.step([&] {
        choice = dialogs().print({.minPage = 1, .maxPage = count, .fromPage = active, .toPage = active});
        if (choice.range == PrintChoice::Range::Cancelled)
            throw RuntimeError(err::DialogCancelled);
    });
    const BusyCursor busy;
    const shell::PageRange range = shell::pagesToPrint(choice, count);
    QPrinter& printer = currentPrinter();
    const PrintFileKept kept(printer);
    for (int page = range.first; page <= range.last; ++page) {
        trap.step([&] {
            printer.setOutputFileName(shell::printFileOfPage(kept.file(), page, range.count()));
            pages::ResultPage* printed =
                pages::asResultPage(&existing(loaded[static_cast<std::size_t>(page - 1)].data()));
            if (!printed)
                throw RuntimeError(err::ObjectDoesntSupport);
            printed->DRUCKEN();
        });
    }
}

// Every child window but the start page goes, hidden pages included; windows of their own, such
// as an open page-choice dialog, stay.
void frmMAIN::closePages(ErrorTrap& trap)
{
    const BusyCursor busy;
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        trap.step([&] {
            if (window->widget() && window->widget()->objectName() == startPageName)
                return;
            shell::closeWindow(*mdiArea_, window);
        });
    }
    trap.step([this] { setPagePanelsVisible(false); });
    trap.step([this] {
        menus_->action(QStringLiteral("mnuDATEI")).setEnabled(true);
        menus_->action(QStringLiteral("mnuEXTRAS")).setEnabled(true);
    });
}

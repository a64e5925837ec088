#pragma once

#include "platform/CommandGuard.h"
#include "platform/CommandRequests.h"
#include "platform/MainWindowServices.h"
#include "shell/ProjectWorkspace.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <optional>

namespace platform {
class ErrorTrap;
}
namespace shell {
class MainMenu;
class StatusBar;
} // namespace shell
class QMdiArea;
class QMdiSubWindow;
class frmANZEIGEN;
class mdiAUTOSTART;
class mdiEINGABE;

// The main window: the menus, the status bar, the start page and every command. The project
// workspace it works in (the user's project, the working copy of the project database and its
// connections) is its ProjectWorkspace, the lower layers' platform::Project. To the windows below
// it the window offers its MainWindowServices, and runs the commands they request.
class frmMAIN : public QMainWindow, public platform::MainWindowServices {
    Q_OBJECT
public:
    // Why the main window is closing: the user's close box, the program's own Close or Quit, or
    // the system ending the session.
    enum CloseReason : int16_t { FormControlMenu = 0, FormCode = 1, AppWindows = 2 };

    frmMAIN();
    ~frmMAIN() override;

    // The start-up. False when a start-up check ended the program: the caller ends at once.
    bool MDIForm_Load();

    // The project it works in: the lower layers' project while the window is installed.
    shell::ProjectWorkspace& project() { return project_; }

    // MainWindowServices
    void setProgressValue(int value) override;
    int progressValue() const override;
    void setProgressVisible(bool visible) override;
    bool progressVisible() const override;
    QString Tag() const override { return tag_; }
    void setTag(const QString& tag) override { tag_ = tag; }
    QWidget* ActiveForm() const override;
    void setPanelVisible(int panel, bool visible) override;
    bool panelVisible(int panel) const override;
    QSizeF clientAreaTwips() const override;
    // Every command of the window runs through it (see CommandGuard.h).
    platform::CommandGuard& commands() override { return commands_; }
    // The lower windows' requests, connected to the two handlers below (connectRequests).
    platform::CommandRequests& requests() override { return requests_; }
    // Commands that other windows request too; each is ignored while another command runs.
    void stbMAIN_PanelClick(int panel);
    void mnuBEENDEN_Click();

    // Commands of the File, Extras and ? menus.
    bool mnuSPEICHERN_Click(); // true when the working copy reached the project database
    void mnuKOMPRIMIEREN_Click();
    void mnuSCHLIESSEN_Click();
    void mnuINFO_Click();
    // The record commands of the File menu: the input form for a new or the active record, the
    // choice of the active records, deleting records.
    void mnuNEU_Click();
    void mnuOEFFNEN_Click();
    void mnuAUSWAHL_Click();
    void mnuLOESCHEN_Click();
    // The exchange dialogs of the File menu.
    void mnuEXPIMP_Click();
    void mnuEXPINF_Click();
    // The Evaluate menu: opening it decides its entries from the active records; Calculate First
    // evaluates the one active record and shows its single-test page, Calculate shows the page
    // from the stored results.
    void mnuAUSWERTEN_Click();
    void mnuNEUBERECHNEN_Click();
    void mnuBERECHNEN_Click();
    // Calculate Multiple: the multiple-evaluation page of the active records.
    void mnuMBERECHNEN_Click();
    // The ? menu: opening it offers the help file and the documents that exist beside the
    // program; each entry opens its file with the desktop's handler.
    void mnuFRAGEZEICHEN_Click();
    void mnuHILFE_Click();
    void mnuREADME_Click();
    void mnuHINWEISE_Click();
    // A mouse button down on the status bar, x in the bar's pixels: the command panel under the
    // pointer looks pressed until its command has ended.
    void stbMAIN_MouseDown(int x);

    // The two exit handlers; the first answers whether the closing is cancelled.
    bool MDIForm_QueryUnload(int16_t closeReason);
    void MDIForm_Unload();

    bool restartRequested() const { return restart_; }
    bool hasEnded() const { return ended_; }
    shell::MainMenu& menus() { return *menus_; }
    shell::StatusBar& stbMAIN() { return *stbMAIN_; }
    mdiAUTOSTART* startPage() { return startPage_; }
    mdiEINGABE* inputForm() const; // null while no input form is loaded

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectCommands();
    // Every road from a window below this one into the guard by a request.
    void connectRequests();
    // Adds the form to the MDI area as a child window with the keys of the original platform's
    // child windows; only the start page closes by no key.
    QMdiSubWindow* addChildWindow(QWidget* form, Qt::WindowFlags flags = {});
    // Connects the menu entry to its command through the guard.
    void connectCommand(const QString& entry, std::function<void()> command);
    void DATENSATZANZEIGE();
    void setRecordMenusEnabled(bool enabled); // File, Evaluate and Extras
    // Shows the selection dialog in the mode; true when the user confirmed it.
    bool chooseRecords(const QString& mode);
    // The one active record Open takes, chosen again after each warning; none when the user left.
    std::optional<int32_t> chooseRecordToOpen(platform::ErrorTrap& trap, const QString& title);
    // The input situation: the input form with its store and discard panels.
    void showInputForm();
    mdiEINGABE& loadedInputForm() const; // run-time error 91 while none is loaded
    void unloadInputForm();
    // The user's close of the input form's own window (close box, Ctrl+F4, window menu) runs the
    // discard panel instead; true when it did.
    bool inputFormClosedByItsWindow(const QObject* window);
    // Panels 8 and 9 shown and the record menus off, once the input form is there.
    void enterInputSituation(platform::ErrorTrap& trap);
    void setInputPanelsVisible(bool visible);
    void storeInput(platform::ErrorTrap& trap, const QString& title); // panel 8
    void discardInput(platform::ErrorTrap& trap);                     // panel 9
    // The page situation: result pages built hidden, shown with the page command panels.
    void loadSinglePage();              // builds the page on its first load only
    void discardSinglePage();           // takes it out unseen
    void showPage(const QString& name); // run-time error 91 when no page of that name is loaded
    void setPagePanelsVisible(bool visible);
    // So long the completed bar stays, for the user to see that the page is done.
    static constexpr int completedBarMilliseconds = 1500;
    void completeProgress(platform::ErrorTrap& trap);
    void printPages(platform::ErrorTrap& trap);              // panel 11
    void closePages(platform::ErrorTrap& trap);              // panel 15
    void showPageChoice();                                   // panel 10
    void saveScreenPicture(platform::ErrorTrap& trap);       // panel 12
    void sendPageToWordProcessor(platform::ErrorTrap& trap); // panel 13
    // Hands the document to the desktop's handler without waiting for it. Should no program
    // open it, the user is told where it lies, in a box titled as given, once no command runs.
    void openDocument(const QString& path, const QString& title);
    void tellUnopened(const QString& path, const QString& title);
    // The ? menu's files beside the program, opened in the entry's trap titled as given.
    void openFileBesideProgram(const QString& path, const QString& title);
    void askCommentWhenNew();
    void loadMultiplePage(); // builds the page on its first load only
    void setEnglishTexts();
    void fillInformationPanels();
    // The start-up's answer when a step did not go on: false when a check ended the program.
    bool stopStartUp(shell::StartUp how);
    bool leaveStartUp();
    void showStartPage();
    void unloadMainWindow(int16_t closeReason);
    QString text(const QString& german, const QString& english) const { return project_.text(german, english); }

    platform::CommandGuard commands_;
    platform::CommandRequests requests_;
    std::unique_ptr<shell::MainMenu> menus_;
    shell::StatusBar* stbMAIN_;
    QMdiArea* mdiArea_;
    mdiAUTOSTART* startPage_ = nullptr;
    QPointer<mdiEINGABE> inputForm_;
    QPointer<frmANZEIGEN> frmANZEIGEN_;

    shell::ProjectWorkspace project_;
    QString tag_;
    bool restart_ = false;
    bool ended_ = false;
};

// Makes the window's project and services the ones the lower layers reach (platform::project(),
// platform::mainWindow()); null installs none.
void installMainWindow(frmMAIN* window);

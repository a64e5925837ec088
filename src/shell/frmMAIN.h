#pragma once

#include "platform/CommandGuard.h"
#include "platform/Connection.h"
#include "platform/FileSystem.h"
#include "platform/Workspace.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <optional>

namespace platform {
class ErrorTrap;
}
namespace schema {
enum class Database;
}
namespace shell {
class MainMenu;
class StatusBar;
} // namespace shell
class QMdiArea;
class frmANZEIGEN;
class mdiAUTOSTART;
class mdiEINGABE;

// The main window: it owns the project workspace (the user's project, the working copy of the
// project database and its connections), the menus, the status bar and the start page, and it
// saves, compacts and ends the run.
class frmMAIN : public QMainWindow, public platform::Workspace {
    Q_OBJECT
public:
    // Why the main window is closing: the user's close box, the program's own Close or Quit, or
    // the system ending the session.
    enum CloseReason : int16_t { FormControlMenu = 0, FormCode = 1, AppWindows = 2 };

    frmMAIN();
    ~frmMAIN() override;

    // The start-up. False when a start-up check ended the program: the caller ends at once.
    bool MDIForm_Load();

    // Workspace
    platform::Connection& cnnX() override { return *cnnX_; }
    platform::Connection* cnnX_V() override { return cnnX_V_.get(); }
    QString BENUTZER() const override;
    QString DATENBANKPFAD() const override;
    QString XMDBPFAD() override;
    QString PROJEKT() const override { return projekt_; }
    QString PROJEKTSPFAD() const override { return projektspfad_; }
    QString BEARBEITER() const override { return bearbeiter_; }
    int16_t SPRACHE() const override { return sprache_; }
    QString DEZIMALPUNKT() const override { return dezimalpunkt_; }
    QString programFolder() const override;
    bool isDevelopmentRun() const override;
    void setProgressValue(int value) override;
    int progressValue() const override;
    void setProgressVisible(bool visible) override;
    bool progressVisible() const override;
    void setChanged(bool changed) override { changed_ = changed; }
    bool changed() const override { return changed_; }
    QString Tag() const override { return tag_; }
    void setTag(const QString& tag) override { tag_ = tag; }
    QWidget* ActiveForm() const override;
    void setPanelVisible(int panel, bool visible) override;
    bool panelVisible(int panel) const override;
    QSizeF clientAreaTwips() const override;
    // Commands that other windows call too; each is ignored while another command runs.
    void stbMAIN_PanelClick(int panel) override;
    void mnuBEENDEN_Click() override;

    void setDATENBANKPFAD(const QString& folder);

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
    // Every command of the window runs through it (see CommandGuard.h).
    platform::CommandGuard& commands() override { return commands_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectCommands();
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
    void setInputPanelsVisible(bool visible);
    void storeInput(platform::ErrorTrap& trap, const QString& title); // panel 8
    void discardInput(platform::ErrorTrap& trap);                     // panel 9
    // The page situation: result pages built hidden, shown with the page command panels.
    void loadSinglePage();              // builds the page on its first load only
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
    void askCommentWhenNew();
    void loadMultiplePage(); // builds the page on its first load only
    void setEnglishTexts();
    bool checkProjectFiles(); // false: a check ended the program
    void fillInformationPanels();
    // False, after its message, when a file is there that cannot serve as the database: the start ends.
    bool databaseServes(const QString& path, schema::Database database);
    bool prepareWorkingCopy(platform::ErrorTrap& trap); // false: the user left the start-up
    void setDamagedWorkingCopyAside();
    bool leaveStartUp();
    void showStartPage();
    void unloadMainWindow(int16_t closeReason);
    void handBackAdministrationRow();
    void closeConnections();
    void compactWorkingCopy(); // a failed reopening of the working copy is left to the caller
    QString projectDatabase() const;
    QString text(const QString& german, const QString& english) const;
    void warn(const QString& german, const QString& english); // in the user's language, titled SONDRU

    platform::CommandGuard commands_;
    std::unique_ptr<shell::MainMenu> menus_;
    shell::StatusBar* stbMAIN_;
    QMdiArea* mdiArea_;
    mdiAUTOSTART* startPage_ = nullptr;
    QPointer<mdiEINGABE> inputForm_;
    QPointer<frmANZEIGEN> frmANZEIGEN_;

    std::unique_ptr<platform::Connection> cnnX_;
    std::unique_ptr<platform::Connection> cnnX_V_;
    std::unique_ptr<platform::Connection> administration_;
    QString projekt_;
    QString projektspfad_;
    QString bearbeiter_;
    int16_t sprache_ = 3;
    QString dezimalpunkt_;
    bool changed_ = false;
    QString tag_;
    bool restart_ = false;
    bool workingCopyOfThisRun_ = false;        // the start-up made or accepted the working copy
    bool keepWorkingCopy_ = false;             // the exit's save failed: the next start offers the copy
    platform::fs::FolderHold workingCopyHold_; // no other program deletes the copy this one uses
    bool ended_ = false;
};

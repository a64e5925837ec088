#pragma once

#include "platform/Connection.h"
#include "platform/Project.h"
#include "platform/files/FileIdentity.h"
#include "platform/files/FolderHold.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
class ErrorTrap;
}
namespace schema {
enum class Database;
}

namespace shell {

// How a start-up step ended: the start goes on, the user left it (the window still comes up, so
// the run can be ended by the user), or a check ended the program after its message.
enum class StartUp { GoesOn, Left, Ended };

// The run's workspace, apart from any window: the user's language, the project the frame program
// hands over, the working copy of its database with the connection the program works on, the
// frame program's databases and the changed flag; and the life cycle of the working copy, from
// making or keeping it at the start through saving and compacting to deleting it at the end.
// Its messages are in the user's language; a command that runs a step gives the title of its box.
// It is the project the lower layers reach (platform::project()).
class ProjectWorkspace : public platform::Project {
public:
    ProjectWorkspace();
    ~ProjectWorkspace() override;
    ProjectWorkspace(const ProjectWorkspace&) = delete;
    ProjectWorkspace& operator=(const ProjectWorkspace&) = delete;

    platform::Connection& cnnX() override { return *cnnX_; }
    platform::Connection* cnnX_V() override { return cnnX_V_.get(); }
    QString BENUTZER() const override;
    QString DATENBANKPFAD() const override;
    void setDATENBANKPFAD(const QString& folder);
    // Makes the user's folder when it is missing; once the run holds it, the name goes through the
    // folder held, as the system resolves it.
    QString XMDBPFAD() override;
    QString PROJEKT() const override { return projekt_; }
    QString PROJEKTSPFAD() const override { return projektspfad_; }
    QString BEARBEITER() const override { return bearbeiter_; }
    int16_t SPRACHE() const override { return sprache_; }
    QString DEZIMALPUNKT() const override { return dezimalpunkt_; }
    QString programFolder() const override;
    bool isDevelopmentRun() const override;
    void setChanged(bool changed) override { changed_ = changed; }
    bool changed() const override { return changed_; }
    // The one of the two texts in the user's language.
    QString text(const QString& german, const QString& english) const;

    // The start-up, in the order of these steps; each runs its parts in the caller's trap.
    void readUserLocale();
    // Holds the working copy's folder for this run alone, then takes the project: a development
    // run's own one, otherwise the one of the user's administration row, which the run claims.
    StartUp takeProject(platform::ErrorTrap& trap);
    // Keeps the working copy of an interrupted run when the user wants it and it is sound, makes
    // it from the project database otherwise (a project database that cannot serve ends the
    // program), and opens it.
    StartUp openWorkingCopy(platform::ErrorTrap& trap);
    // After a step that ended the program: lets the working copy's folder go and removes the
    // folders the start-up made, those still empty.
    void endStartUpEarly();

    // Copies the working copy back over the project database, after offering compaction when it
    // has grown; true when the copy arrived, which clears the changed flag. A project database
    // that cannot serve is set aside first, never overwritten.
    bool save(const QString& title, const QString& compactionTitle);
    // Compacts the working copy and reports the result. The working copy is opened again before
    // it returns, after as many tries as another program's lock takes; any other failure of that
    // is left to the caller's trap.
    void compact(const QString& title);

    // The exit's question whether the changes go into the project, asked only when there are
    // any; true when the exit stops: the user cancelled it, or the save failed, so the user can
    // free the project's folder and save again, or quit without saving.
    bool askToSaveBeforeExit(const QString& title, const std::function<bool()>& save);
    // The run's end, as steps of the caller's trap: hands the administration row back to the
    // frame program, closes every connection and deletes the working copy this run used.
    void end(platform::ErrorTrap& trap);
    // After the end, whatever its steps met: another run may now use the folder.
    void releaseWorkingCopyFolder() { workingCopyHold_.release(); }

private:
    QStringList workingCopyFolders() const; // the users' folder, then this user's
    StartUp holdFolderAndTakeProject(platform::ErrorTrap& trap);
    StartUp takeFrameProject(platform::ErrorTrap& trap);
    bool checkProjectFiles(); // false: a check ended the program
    // False, after its message, when a file is there that cannot serve as the database. A file
    // that serves is opened once, judged on that connection and handed to `opened` for the run; a
    // missing one is met where it is opened.
    bool databaseServes(const QString& path, schema::Database database, std::unique_ptr<platform::Connection>& opened);
    void warnUnusableDatabase(const QString& path, schema::Database database) const;
    void warnNotStartedByFrameProgram() const;
    StartUp prepareWorkingCopy(platform::ErrorTrap& trap);
    // Says that another program uses the project database, so the run cannot start.
    void warnProjectInUse() const;
    // Says what kept the working copy of an interrupted run from being judged, and that it stays.
    void warnUnjudgedWorkingCopy(const QString& missing);
    void setDamagedWorkingCopyAside();
    void copyIntoProjectFile();
    // True, after its message, when the name of the run's folder leads to another folder than the
    // one it checked and holds: nothing in that one is the run's.
    bool workingFolderSwapped() const;
    // True, after its message, when the project's name leads to a file other than the one the
    // run started from or saved into last.
    bool projectFileReplaced() const;
    void reopenWorkingCopy(const QString& workingCopy, const QString& title);
    void handBackAdministrationRow();
    void closeFrameConnections();
    QString projectDatabase() const;
    void warn(const QString& german, const QString& english) const; // titled with the program's name

    std::unique_ptr<platform::Connection> cnnX_;
    std::unique_ptr<platform::Connection> cnnX_V_;
    std::unique_ptr<platform::Connection> administration_;
    QString projekt_;
    QString projektspfad_;
    QString bearbeiter_;
    int16_t sprache_ = 3;
    QString dezimalpunkt_;
    bool changed_ = false;
    bool workingCopyOfThisRun_ = false; // the start-up made or accepted the working copy
    // The project file is the one the start-up copied from or a Save wrote: it needs no check
    // before a Save replaces it.
    bool projectFileKnownSound_ = false;
    // The file the project's name led to when the start copied it (or kept the interrupted run's
    // copy), or when a Save wrote it last; none when there was none.
    std::optional<platform::fs::FileIdentity> projectFile_;
    platform::fs::FolderHold workingCopyHold_; // no other program deletes the copy this one uses
    QStringList foldersMadeByStartUp_;         // the working copy's folders it had to make, outermost first
};

} // namespace shell

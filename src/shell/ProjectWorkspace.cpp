/*
 * Builds the paths of the run's database files and shows warnings in the user's language. The
 * working copy's path depends on the folder hold: while a folder is held the path goes through it,
 * otherwise it is put together from the program folder and the user key, and missing folders are
 * made on the way. The same hold tells whether the folder's name still leads to the folder the run
 * took.
 */
#include "shell/ProjectWorkspace.h"

#include "platform/Environment.h"
#include "platform/MessageBox.h"
#include "platform/ProductNames.h"
#include "platform/Settings.h"
#include "platform/files/FileSystem.h"

#include <QFileInfo>

using namespace platform;

namespace shell {

// cnnX() dereferences this pointer without a check, so the object must exist before any database
// is opened on it.
ProjectWorkspace::ProjectWorkspace() : cnnX_(std::make_unique<Connection>()) { }

ProjectWorkspace::~ProjectWorkspace() = default;

QString ProjectWorkspace::BENUTZER() const { return product::userKey(); }

QString ProjectWorkspace::DATENBANKPFAD() const
{
    return GetSetting(product::settingsApplication, product::settingsSection, product::settingsKey);
}

void ProjectWorkspace::setDATENBANKPFAD(const QString& folder)
{
    SaveSetting(product::settingsApplication, product::settingsSection, product::settingsKey, folder);
}

QStringList ProjectWorkspace::workingCopyFolders() const
{
    const QString users = fs::GetParentFolderName(programFolder()) + QStringLiteral("/BENUTZER");
    // The outer folder comes first, since XMDBPFAD() must make it before the inner one. A program
    // in /srv/app/bin gives /srv/app/BENUTZER and, below it, the user's folder.
    return {users, users + u'/' + BENUTZER()};
}

QString ProjectWorkspace::XMDBPFAD()
{
    // The database engine is given no link to follow: the run's files lie in the folder it checked.
    if (!workingCopyHold_.folder().isEmpty())
        return workingCopyHold_.folder() + u'/' + product::databaseFile;
    const QStringList folders = workingCopyFolders();
    // The users' folder is shared by all of them; each user's own is his alone.
    if (!fs::FolderExists(folders.front()))
        fs::CreateFolder(folders.front());
    // exists() follows links and answers false for one whose target is gone; isSymLink() catches
    // that case, so such a name counts as taken.
    if (!QFileInfo(folders.back()).exists() && !QFileInfo(folders.back()).isSymLink())
        fs::CreateFolder(folders.back(), 0700);
    return folders.back() + u'/' + product::databaseFile;
}

QString ProjectWorkspace::programFolder() const { return environment().programFolder(); }

bool ProjectWorkspace::isDevelopmentRun() const { return isDevelopmentFolder(programFolder()); }

QString ProjectWorkspace::projectDatabase() const { return product::projectDatabase(projektspfad_, projekt_); }

QString ProjectWorkspace::text(const QString& german, const QString& english) const
{
    // Only 1 selects English; any other value, the initial 3 included, gives German.
    return sprache_ == 1 ? english : german;
}

bool ProjectWorkspace::workingFolderSwapped() const
{
    // Without a held folder there is nothing to compare, so the answer is false and no message
    // appears.
    if (workingCopyHold_.folder().isEmpty() || workingCopyHold_.stillHeld())
        return false;
    const QString folder = workingCopyHold_.folder();
    warn(QStringLiteral("Das Arbeitsverzeichnis ") + folder + QStringLiteral(" ist nicht mehr das, mit dem ")
             + product::programTitle + QStringLiteral(" gestartet wurde: es wurde umbenannt oder ersetzt!\n")
             + product::programTitle + QStringLiteral(" liest und schreibt darin nichts."),
         QStringLiteral("The working folder ") + folder + QStringLiteral(" is no longer the one ")
             + product::programTitle + QStringLiteral(" was started with: it was renamed or replaced!\n")
             + product::programTitle + QStringLiteral(" reads and writes nothing in it."));
    return true;
}

void ProjectWorkspace::warn(const QString& german, const QString& english) const
{
    msgBox(text(german, english), Buttons::OKOnly, Icon::Exclamation, product::programTitle);
}

} // namespace shell

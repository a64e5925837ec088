#pragma once

#include <QString>

// Every text the frame program writes, in the language SONDRU speaks for the same user
// (platform::programLanguage()), so one run never mixes two languages.
namespace frametext {

QString usage(const QString& defaultProject);
QString optionNeedsValue(const QString& option);
QString unknownOption(const QString& option);
QString noProjectName(const QString& name);
QString missingTemplate(const QString& path);
QString cannotStart(const QString& program);

// Why a folder could not be created.
enum class FolderObstacle {
    FileInTheWay,  // the folder's name, or the name of a folder on its path, is taken by a file
    NoPermission,  // the user may not create it in its parent
    ParentMissing, // its parent is gone, or names a folder that does not exist
    Other,         // any other refusal of the system
};
// `blocker` is the path the obstacle stands at: the file in the way, the parent that refuses or
// is missing; for Other the system's error number.
QString cannotCreateFolder(const QString& folder, FolderObstacle obstacle, const QString& blocker);

} // namespace frametext

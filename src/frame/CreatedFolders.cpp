#include "frame/CreatedFolders.h"

#include "frame/FrameTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <stdexcept>
#include <sys/stat.h>
#include <utility>

namespace {

// Whether anything stands at the path: a file, a folder, or a link, even one leading nowhere.
bool isTaken(const QString& path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }

// Says why `target` cannot be created: making `folder` on its way, inside `parent`, failed with
// `error`.
[[noreturn]] void refuse(const QString& target, const QString& folder, const QString& parent, int error)
{
    using frametext::FolderObstacle;
    const auto [obstacle, blocker] = [&]() -> std::pair<FolderObstacle, QString> {
        switch (error) {
        case EEXIST:
            return {FolderObstacle::FileInTheWay, folder};
        case ENOTDIR:
            return {FolderObstacle::FileInTheWay, parent};
        case EACCES:
        case EPERM:
            return {FolderObstacle::NoPermission, parent};
        case ENOENT:
            // A parent that is there and still says "no such file" takes no folders, as /proc.
            if (QFileInfo(parent).isDir())
                return {FolderObstacle::NoPermission, parent};
            return {FolderObstacle::ParentMissing, parent};
        default:
            return {FolderObstacle::Other, QString::number(error)};
        }
    }();
    throw std::runtime_error(frametext::cannotCreateFolder(target, obstacle, blocker).toStdString());
}

} // namespace

CreatedFolders::~CreatedFolders()
{
    for (auto folder = created_.crbegin(); folder != created_.crend(); ++folder)
        QDir(*folder).removeRecursively();
}

void CreatedFolders::make(const QString& path)
{
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing; // outermost first
    for (QString folder = target; !isTaken(folder); folder = QFileInfo(folder).path())
        missing.prepend(folder);
    if (missing.isEmpty() && !QFileInfo(target).isDir())
        refuse(target, target, QFileInfo(target).path(), EEXIST);
    for (const QString& folder : missing) {
        if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0) {
            const int error = errno;
            if (error == EEXIST && QFileInfo(folder).isDir())
                continue; // made meanwhile by someone else, and not ours to remove
            refuse(target, folder, QFileInfo(folder).path(), error);
        }
        if (folder == missing.front())
            created_ << folder;
    }
}

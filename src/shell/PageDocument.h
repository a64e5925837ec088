#pragma once

#include <QString>
#include <vector>

class QDateTime;
namespace platform {
class ScreenSurface;
}

namespace shell {

// Writes a new OpenDocument text into the folder holding, for each picture in turn, its name as
// a paragraph and then its image; answers the file's path. The name is the program's title and
// the time, "SONDRU-20031231-235959.odt", numbered on when that name is taken already, so no
// document or link is ever written over or through. Only its user may read the file. A write
// that fails raises the system's reason naming the file (FileErrors.h) and leaves no file.
QString writePageDocument(const std::vector<platform::ScreenSurface*>& pictures, const QString& folder,
                          const QDateTime& now);

// Tells the user that no program opened the document at `path` and that it stays there.
QString unopenedDocumentMessage(const QString& path, bool english);

} // namespace shell

#pragma once

#include <QString>

namespace shell {

// Status panel 1: the folder of the project folders, cut from the front at folder boundaries
// until at most 20 characters remain, marked with " ... " and closed with "/".
QString projectsFolderPanelText(const QString& projectsFolder);

} // namespace shell

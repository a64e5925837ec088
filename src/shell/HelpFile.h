#pragma once

#include <QString>

namespace shell {

// The program's help file in its folder, or an empty text when there is none. The original
// platform compared file names without regard to case, so both spellings of the suffix count.
QString existingHelpFile(const QString& programFolder);

} // namespace shell

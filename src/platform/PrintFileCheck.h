#pragma once

#include "platform/RuntimeError.h"

#include <optional>

class QPrintDialog;

namespace platform {

// When Print is pressed, the toolkit's print dialog tries the print file named in it by opening
// it, and a pipe keeps it waiting until some program reads the pipe. This check looks at the name
// first: one that is no regular file rejects the dialog and leaves the printer's refusal in
// `refused`; any other goes on to the dialog's own checks (a folder, a file it cannot write, one
// to be overwritten), which accept the dialog when they pass.
//
// The check takes the Print button over from the dialog's private check of its fields and calls
// that check itself. So it is installed only where the dialog has its button box, its file name
// field and that private check; otherwise the dialog stays as the toolkit made it, with all its
// questions, and only a pipe may keep it waiting. Returns whether it was installed.
bool installPrintFileCheck(QPrintDialog& dialog, std::optional<RuntimeError>& refused);

} // namespace platform

/*
 * Turns each call into a signal whose connected handlers do the work.
 */
#include "platform/CommandRequests.h"

namespace platform {

void CommandRequests::requestPanel(int panel) { emit panelRequested(panel); }

void CommandRequests::requestQuit() { emit quitRequested(); }

} // namespace platform

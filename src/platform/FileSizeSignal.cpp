/*
 * Gives SIGXFSZ a handler that does nothing, so a write beyond the limit returns to its caller.
 */
#include "platform/FileSizeSignal.h"

#include <csignal>

namespace platform {

namespace {
void letPass(int) { }
} // namespace

void meetFileSizeLimitAsFullDisk()
{
    struct sigaction action { };
    action.sa_handler = letPass;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &action, nullptr);
}

} // namespace platform

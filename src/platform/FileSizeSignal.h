#pragma once

namespace platform {

// A file that may grow no further (a limit on file sizes) is a full disk to the writes that meet
// it, not the end of the program: the signal the system sends with such a write is caught and let
// pass, and the write fails with EFBIG (error 61). Caught rather than ignored, as an ignored
// signal stays ignored in every program this one starts, where a caught one is back at its
// default. Each program calls it first in its main().
void meetFileSizeLimitAsFullDisk();

} // namespace platform

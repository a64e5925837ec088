#pragma once

#include <QtGlobal>

namespace shell {

// A file size in MB as the program reports it: bytes / 10^6, one decimal, halves to even, single precision.
float sizeInMegabytes(qint64 bytes);

// How much a compaction saved, in percent of the size before, one decimal; 0 when the size before is 0.
float compactionPercent(float sizeBefore, float sizeAfter);

} // namespace shell

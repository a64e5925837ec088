#include "CountedSection.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define SX_COUNT_SECTIONS 1
#endif

namespace bench {

CountedSection::CountedSection(const char* label) : label_(label)
{
#ifdef SX_COUNT_SECTIONS
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

// Handing the count over also sets it back to zero for the next section.
CountedSection::~CountedSection()
{
#ifdef SX_COUNT_SECTIONS
    CALLGRIND_DUMP_STATS_AT(label_);
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

} // namespace bench

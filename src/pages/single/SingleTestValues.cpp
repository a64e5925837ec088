/*
 * Gives the five stage arrays one common length of zeros, at least one element even for a negative
 * index.
 */
#include "pages/single/SingleTestValues.h"

namespace pages {

StageArrays::StageArrays(int16_t highestIndex)
{
    const std::size_t count = static_cast<std::size_t>(highestIndex < 0 ? 0 : highestIndex) + 1;
    for (std::vector<float>* values : {&LST, &NRBE, &Q, &S, &KM})
        values->assign(count, 0.0f);
}

} // namespace pages

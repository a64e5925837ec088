/*
 * Keeps holds in a linked list that starts at the static latest_ and runs through earlier_, so the
 * static functions can find a hold by record and figure. The constructor links a hold in, stored
 * closes matching ones, and the destructor unlinks its hold and runs the callback if it is still
 * open. Closed holds stay linked until they are destroyed.
 */
#include "drawing/HeldScaleReset.h"

#include <utility>

namespace drawing {

HeldScaleReset::HeldScaleReset(std::optional<int32_t> record, int16_t figure, std::function<void()> storeReset)
    : figure_(figure), storeReset_(std::move(storeReset))
{
    if (!record) {
        storeReset_();
        return;
    }
    record_ = *record;
    open_ = true;
    earlier_ = latest_;
    latest_ = this;
}

HeldScaleReset::~HeldScaleReset()
{
    // Unlinked before the callback runs, so held no longer reports this hold while the reset is
    // being stored.
    for (HeldScaleReset** link = &latest_; *link; link = &(*link)->earlier_)
        if (*link == this) {
            *link = earlier_;
            break;
        }
    if (!open_)
        return;
    try {
        storeReset_();
    } catch (...) {
        // The store reports its own failures; one left by the user ends nothing more here.
    }
}

bool HeldScaleReset::holds(int32_t record, int16_t figure) const
{
    return open_ && record_ == record && figure_ == figure;
}

bool HeldScaleReset::held(int32_t record, int16_t figure)
{
    for (const HeldScaleReset* hold = latest_; hold; hold = hold->earlier_)
        if (hold->holds(record, figure))
            return true;
    return false;
}

void HeldScaleReset::stored(int32_t record, int16_t figure)
{
    for (HeldScaleReset* hold = latest_; hold; hold = hold->earlier_)
        if (hold->holds(record, figure))
            hold->open_ = false;
}

} // namespace drawing

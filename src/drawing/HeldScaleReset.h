#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace drawing {

// The reset of a figure's scales MX and MY to 0 that each drawing makes, held back from the
// figure's settings row while the drawing computes the scales again. Stored at once, the reset
// and the scales stored after it would rewrite the row at every drawing, even where the scales
// come out as they were, and so journal the working copy each time. While the reset is held,
// SKALEN reads both scales as 0, and storing what it computed ends the hold; a hold still open
// when it goes (the drawing stopped before its scales, or they could not be computed) stores the
// reset then. Holds are scoped: the last one made goes first.
class HeldScaleReset {
public:
    // Without a record the reset is stored at once.
    HeldScaleReset(std::optional<int32_t> record, int16_t figure, std::function<void()> storeReset);
    ~HeldScaleReset();
    HeldScaleReset(const HeldScaleReset&) = delete;
    HeldScaleReset& operator=(const HeldScaleReset&) = delete;

    // Whether the reset of the figure's scales is held now.
    static bool held(int32_t record, int16_t figure);
    // The figure's scales were stored: a held reset of them has nothing more to store.
    static void stored(int32_t record, int16_t figure);

private:
    bool holds(int32_t record, int16_t figure) const;

    static inline HeldScaleReset* latest_ = nullptr;

    int32_t record_ = 0;
    int16_t figure_;
    std::function<void()> storeReset_;
    bool open_ = false;
    HeldScaleReset* earlier_ = nullptr;
};

} // namespace drawing

/*
 * Computes the barb ends by turning the direction from tip to tail 15 degrees each way.
 */
#include "drawing/ArrowHead.h"

#include "drawing/PageAngles.h"

#include <cmath>

namespace drawing {

std::optional<ArrowBarbs> arrowBarbs(float tailX, float tailY, float tipX, float tipY)
{
    constexpr float barbAngle = 15 * kOneDegree;
    const float backwards = directionAngle(tipX, tipY, tailX, tailY);
    const float length = std::sqrt((tipX - tailX) * (tipX - tailX) + (tipY - tailY) * (tipY - tailY));
    if (length == 0)
        return std::nullopt;
    // An arrow 4 mm long gets barbs of 2 mm, one of 10 mm gets 2.5; at 5 both rules agree.
    const float barb = 2 * 2.5f > length ? length / 2 : 2.5f;
    const auto end = [&](float angle) { return QPointF(tipX + barb * std::cos(angle), tipY + barb * std::sin(angle)); };
    return ArrowBarbs{end(backwards + barbAngle), end(backwards - barbAngle)};
}

} // namespace drawing

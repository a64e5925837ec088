#pragma once

#include "platform/DrawingSurface.h"

#include <QRectF>

namespace pages {

// Where a result page places its pictures, in twips from the top-left corner of its
// client area: the diagrams one below the other on the left, the stage table with the general
// data and results beside them. All three end 160 mm down.
struct PageLayout {
    static constexpr double twipsPerMm = platform::DrawingSurface::kTwipsPerMillimetre;
    QRectF picBILD11{15 * twipsPerMm, 30 * twipsPerMm, 145 * twipsPerMm, 75 * twipsPerMm};
    QRectF picBILD12{picBILD11.left(), picBILD11.bottom(), picBILD11.width(), 55 * twipsPerMm};
    QRectF picBILD13{picBILD11.right(), picBILD11.top(), 95 * twipsPerMm, 130 * twipsPerMm};
};

} // namespace pages

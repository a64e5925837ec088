#pragma once

#include "drawing/FontTable.h"

#include "platform/DrawingSurface.h"
#include "platform/ScreenSurface.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QFont;

namespace platform {
class FlexGrid;
} // namespace platform

namespace grid {

struct ColumnModel;

// The picture laid over the grid's header row, on which the column captions are drawn with
// their mark-up. It does not scroll with the grid, so the captions are drawn again after every
// scroll.
class CaptionPicture {
public:
    platform::ScreenSurface* picture() const { return picture_; }
    // Keeps the picture and gives it a scale in twips.
    void bind(platform::ScreenSurface* picture);

    // The captions are measured and drawn in the grid's font and text colour; their Greek, small
    // and small Greek fonts derive from it.
    void takeFont(const QFont& gridFont, int32_t colour);

    // Sizes the picture to the visible part of the header row and draws caption line 1, and line
    // 2 below it when the model has one, centred over every visible column.
    void draw(const platform::FlexGrid& grid, const ColumnModel& model);

    void setToolTip(const QString& text);

private:
    double widthFor(const platform::FlexGrid& grid) const;

    QPointer<platform::ScreenSurface> picture_;
    platform::SurfaceFont textFont_;
    int32_t colour_ = 0;
    drawing::FontTable fonts_;
};

} // namespace grid

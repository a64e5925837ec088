/*
 * Draws the column captions on a picture that stands in for the grid's header row. It needs a
 * bound picture and a taken font before draw, which sizes the surface, clears it and walks the
 * columns from the left. widthFor and draw skip the same columns that are out of view, so the
 * captions stay above their columns when the grid is scrolled sideways.
 */
#include "grid/CaptionPicture.h"

#include "grid/ColumnModel.h"

#include "drawing/MarkupRenderer.h"
#include "platform/CheckedElement.h"
#include "platform/FlexGrid.h"

#include <QFont>

namespace grid {

namespace {

constexpr double TwipsPerMm = platform::DrawingSurface::kTwipsPerMillimetre;
// What the picture leaves free at the grid's right edge when the columns are wider than the
// grid: the border alone, or the border and the vertical scroll bar.
constexpr double BorderTwips = TwipsPerMm;
constexpr double BorderAndScrollBarTwips = 5.5 * TwipsPerMm;
constexpr int16_t Centred = 1;
constexpr int16_t Top = 0;

platform::SurfaceFont surfaceFontOf(const QFont& font)
{
    platform::SurfaceFont surfaceFont;
    surfaceFont.name = font.family();
    surfaceFont.size = float(font.pointSizeF());
    surfaceFont.bold = font.bold();
    surfaceFont.italic = font.italic();
    surfaceFont.underline = font.underline();
    surfaceFont.strikethrough = font.strikeOut();
    surfaceFont.weight = int16_t(font.weight());
    return surfaceFont;
}

} // namespace

void CaptionPicture::bind(platform::ScreenSurface* picture)
{
    picture_ = picture;
    // Column widths and row heights are used here as twips without conversion, so the surface must
    // count in the same unit.
    if (picture_)
        picture_->setScaleMode(platform::DrawingSurface::Twips);
}

void CaptionPicture::takeFont(const QFont& gridFont, int32_t colour)
{
    textFont_ = surfaceFontOf(gridFont);
    colour_ = colour;
    // The derived fonts start from textFont_, so it has to be set first.
    fonts_.derive(textFont_);
}

// Adds up the visible columns and stops as soon as they pass the grid's width. In a grid 100 mm
// wide, columns of 60 and 30 mm give 90 mm; columns of 60 and 50 mm pass the edge and give 99 mm,
// or 94.5 mm with a scroll bar.
double CaptionPicture::widthFor(const platform::FlexGrid& grid) const
{
    const double gridWidth = grid.Width();
    double width = 0;
    for (int c = 0; c < grid.Cols(); ++c) {
        if (!grid.ColIsVisible(c))
            continue;
        width += grid.ColWidth(c);
        if (width > gridWidth) {
            // The scroll bar is inferred: when the first data row and the last row are both in
            // view, none is assumed.
            const bool allRowsInView = grid.RowIsVisible(grid.FixedRows()) && grid.RowIsVisible(grid.Rows() - 1);
            return gridWidth - (allRowsInView ? BorderTwips : BorderAndScrollBarTwips);
        }
    }
    return width;
}

void CaptionPicture::draw(const platform::FlexGrid& grid, const ColumnModel& model)
{
    const double headerHeight = grid.RowHeight(0);
    picture_->setTwipsSize(widthFor(grid), headerHeight);
    platform::DrawingSurface& surface = *picture_;
    surface.setFont(textFont_);
    surface.setForeColor(colour_);
    surface.Cls();

    drawing::MarkupRenderer renderer(surface, fonts_, drawing::MarkupOptions::gridCaption());
    const double gridWidth = grid.Width();
    // Starts 1 mm in, which shifts every centre: columns of 20 and 30 mm are centred at 11 and 36
    // mm.
    double left = TwipsPerMm;
    for (int c = 0; c < grid.Cols(); ++c) {
        if (!grid.ColIsVisible(c))
            continue;
        const auto centre = float(left + grid.ColWidth(c) / 2.0);
        renderer.drawAligned(platform::element(model.captionLine1, c), centre, 0, Centred, Top);
        if (model.captionLine2)
            renderer.drawAligned(platform::element(*model.captionLine2, c), centre, float(headerHeight / 2), Centred,
                                 Top);
        left += grid.ColWidth(c);
        // Tested after drawing, so a column cut by the right edge still gets its caption and only
        // those beyond it are left out.
        if (left > gridWidth)
            break;
    }
}

void CaptionPicture::setToolTip(const QString& text)
{
    if (picture_)
        picture_->setToolTip(text);
}

} // namespace grid

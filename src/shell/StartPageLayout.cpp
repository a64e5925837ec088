/*
 * Computes the start page's rectangles from the client area and the sizes of the controls, without
 * touching a widget. The logo is placed relative to the header band, the progress bar relative to
 * the version text.
 */
#include "shell/StartPageLayout.h"

namespace shell {

namespace {
constexpr double marginToCorner = 1000;
constexpr double leftMargin = 200;
} // namespace

StartPageLayout StartPageLayout::compute(const Input& in)
{
    const double w = in.client.width();
    const double h = in.client.height();
    StartPageLayout out;

    const double headerWidth = 0.98 * w;
    out.header = QRectF((w - headerWidth) / 2, 0, headerWidth, in.header.height());

    const double logoHeight = 0.85 * in.header.height();
    const double logoTop = 0.1 * in.header.height();
    // Measured from the band's right edge, not the window's: a band 1000 high puts the logo 100
    // down and 50 from the right.
    out.logo = QRectF(headerWidth - in.logo.width() - logoTop / 2, logoTop, in.logo.width(), logoHeight);

    const double titleTop = (h - in.title.height()) / 2.75;
    out.title = QRectF((w - in.title.width()) / 2, titleTop, in.title.width(), in.title.height());
    out.subtitle = QRectF((w - in.subtitle.width()) / 2, titleTop + 1.15 * in.subtitle.height(), in.subtitle.width(),
                          in.subtitle.height());

    out.photograph = QRectF(w - in.photograph.width() - marginToCorner,
                            h - in.photograph.height() - marginToCorner + in.pageFontLineHeight, in.photograph.width(),
                            in.photograph.height());

    out.version = QRectF(leftMargin, h - marginToCorner, in.version.width(), in.version.height());
    // With h = 9000 and a bar 300 high, the version starts at 8000 and the bar at 7100.
    out.progressBar = QRectF(leftMargin, out.version.top() - 3 * in.progressBarHeight, w / 4, in.progressBarHeight);
    return out;
}

} // namespace shell

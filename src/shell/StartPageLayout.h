#pragma once

#include <QRectF>
#include <QSizeF>

namespace shell {

// Where the start page's controls go for a client area of the main window; every size in twips.
struct StartPageLayout {
    struct Input {
        QSizeF client; // the main window's client area
        QSizeF header; // the header band as created (its height is kept)
        QSizeF logo;   // the logo as created (its width is kept)
        QSizeF title;
        QSizeF subtitle;
        QSizeF photograph;
        QSizeF version;
        double pageFontLineHeight = 0; // one line of text in the page's own font
        double progressBarHeight = 0;
    };

    QRectF header;
    QRectF logo; // in the header band's coordinates
    QRectF title;
    QRectF subtitle;
    QRectF photograph;
    QRectF version;
    QRectF progressBar;

    static StartPageLayout compute(const Input& input);
};

} // namespace shell

#pragma once

#include "platform/ScreenSurface.h"

#include <QPointF>
#include <QString>
#include <vector>

// A caption picture that keeps every text printed on it since it was last cleared, with the
// place (twips) and font it was printed in.
class RecordingPicture : public platform::ScreenSurface {
public:
    struct PrintedText {
        QString text;
        QPointF at; // top-left corner
        platform::SurfaceFont font;
        float width; // in its font
    };

    using ScreenSurface::ScreenSurface;

    void Print(const QString& text) override
    {
        printed.push_back({text, QPointF(CurrentX(), CurrentY()), DrawingSurface::Font(), TextWidth(text)});
        ScreenSurface::Print(text);
    }

    void Cls() override
    {
        printed.clear();
        ScreenSurface::Cls();
    }

    std::vector<PrintedText> printed;
};

/*
 * Counts print requests and keeps settings and redraw requests in the order they arrive, for tests
 * to read from its public members. It draws nothing, so its list of visible pictures is empty.
 */
#pragma once

#include "pages/ResultPage.h"

#include <QWidget>
#include <vector>

// A result page that only notes what other windows ask of it.
class RecordingPage : public QWidget, public pages::ResultPage {
public:
    struct Settings {
        bool HBOKF, HBOKFS;
        int32_t FARBEMDI, FARBEPIC;
        // Lets a test compare the whole settings list at once.
        bool operator==(const Settings&) const = default;
    };

    void DRUCKEN() override { ++printed; }
    void KONTEXT(bool HBOKF, bool HBOKFS, int32_t FARBEMDI, int32_t FARBEPIC) override
    {
        settings.push_back({HBOKF, HBOKFS, FARBEMDI, FARBEPIC});
    }
    void BILD(int figure) override { redrawn.push_back(figure); }
    std::vector<platform::ScreenSurface*> visiblePictures() const override { return {}; }

    int printed = 0;
    std::vector<Settings> settings;
    std::vector<int> redrawn;
};

#pragma once

#include "drawing/clsGRAFIK.h"
#include "support/FakeProject.h"
#include "support/RecordingSurface.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>
#include <optional>

// A working copy, scripted boxes and a 145 x 75 mm picture box in millimetres to draw on.
class FigureFixture : public testing::Test {
protected:
    FigureFixture();

    // Writes the figure settings row of record 0, figure 11.
    void storeSettings(int16_t ox, int16_t oy, float rl, float rr, float ro, float ru, float xmin, float xmax,
                       float ymin, float ymax, float mx = 0, float my = 0, float mymx = 0);
    // Binds the figure to the surface and scales it by the stored row as it stands, drawing no
    // axes; the record of the surface starts afterwards.
    void scaleWithoutAxes(drawing::clsGRAFIK& figure);
    // A column of that row, or nothing when the row or the value is missing.
    std::optional<double> stored(const QString& column);

    enum class Axis { X, Y };
    // Gives one axis of the figure the lists that are set; the others stay as they were, except
    // that the label list follows a grid list given without one.
    static void useLists(drawing::clsGRAFIK& figure, Axis axis, const drawing::AxisCandidates& lists);
    // The candidate lists the single-test page passes, on both axes.
    static void usePageLists(drawing::clsGRAFIK& figure);

    std::vector<RecordingSurface::Operation> drawn(RecordingSurface::Operation::Kind kind) const
    {
        return surface.operationsOf(kind);
    }

    FakeProject workspace;
    ScriptedDialogs dialogs;
    RecordingSurface surface{145, 75, 96};
};

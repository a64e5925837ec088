/*
 * Prepares the figure tests: stores the settings row a figure reads, binds and scales a figure,
 * and hands over candidate lists for its axes. The row written and the row read back share the
 * keys record 0 and figure 11. A test stores its settings first, then binds the figure, then gives
 * it lists, because binding resets them.
 */
#include "FigureFixture.h"

#include "support/FigureSettings.h"

FigureFixture::FigureFixture() { surface.setScaleMode(platform::DrawingSurface::Millimetres); }

void FigureFixture::storeSettings(int16_t ox, int16_t oy, float rl, float rr, float ro, float ru, float xmin,
                                  float xmax, float ymin, float ymax, float mx, float my, float mymx)
{
    // Clearing the whole table lets a test store settings repeatedly and leaves exactly one row.
    // The numbers are written with a decimal point whatever the locale and with six significant
    // digits, so 0.1f arrives as 0.1.
    workspace.cnnX().Execute(QStringLiteral("DELETE FROM [G0]"));
    workspace.cnnX().Execute(
        QStringLiteral(
            "INSERT INTO [G0] ([ID], [IDOBJEKT], [OX], [OY], [RL], [RR], [RO], [RU], [XMIN], [XMAX], [YMIN], "
            "[YMAX], [MX], [MY], [MYMX]) VALUES (0, 11, %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13)")
            .arg(ox)
            .arg(oy)
            .arg(rl)
            .arg(rr)
            .arg(ro)
            .arg(ru)
            .arg(xmin)
            .arg(xmax)
            .arg(ymin)
            .arg(ymax)
            .arg(mx)
            .arg(my)
            .arg(mymx));
}

void FigureFixture::scaleWithoutAxes(drawing::clsGRAFIK& figure)
{
    figure.setEOBJEKT(&surface);
    // Binding has just filled the lists, so they are removed only now. useLists cannot do this, as
    // it skips lists that are not set.
    figure.setELXMIN(std::nullopt);
    figure.setELYMIN(std::nullopt);
    figure.setEAXEX(0);
    figure.setEAXEY(0);
    figure.SKALEN(0);
    surface.clearRecord();
}

std::optional<double> FigureFixture::stored(const QString& column)
{
    return storedFigureSetting(workspace.cnnX(), 0, 11, column);
}

void FigureFixture::usePageLists(drawing::clsGRAFIK& figure)
{
    const std::vector<double> minima{0,  0.5, 1,  1.5, 2,  2.5, 3,  3.5, 4,  4.5, 5,  6,  7,  8,  9,
                                     10, 15,  20, 25,  30, 35,  40, 45,  50, 60,  70, 80, 90, 100};
    // Widths, ticks and labels have 28 entries each and belong together by index: width 1.5 has 6
    // tick divisions of 0.25 and 3 label divisions of 0.5.
    const std::vector<double> widths{0.5, 1,  1.5, 2,  2.5, 3,  3.5, 4,  4.5, 5,  6,  7,  8,  9,
                                     10,  15, 20,  25, 30,  35, 40,  45, 50,  60, 70, 80, 90, 100};
    const std::vector<double> ticks{10, 10, 6, 8,  5, 6,  7, 8, 6,  10, 6, 10, 8, 6,
                                    10, 6,  8, 10, 6, 10, 8, 6, 10, 6,  8, 8,  6, 10};
    const std::vector<double> grids(30, 1);
    const std::vector<double> labels{5, 5, 3, 4, 5, 6, 7, 4, 3, 5, 3, 5, 4, 3,
                                     5, 3, 4, 5, 3, 5, 4, 3, 5, 3, 4, 4, 3, 5};
    const drawing::AxisCandidates page{minima, widths, ticks, grids, labels};
    useLists(figure, Axis::X, page);
    useLists(figure, Axis::Y, page);
}

void FigureFixture::useLists(drawing::clsGRAFIK& figure, Axis axis, const drawing::AxisCandidates& lists)
{
    const bool x = axis == Axis::X;
    if (lists.minima)
        x ? figure.setELXMIN(lists.minima) : figure.setELYMIN(lists.minima);
    if (lists.widths)
        x ? figure.setELXDIFF(lists.widths) : figure.setELYDIFF(lists.widths);
    if (lists.ticks)
        x ? figure.setELXIT(lists.ticks) : figure.setELYIT(lists.ticks);
    // The grid setter also overwrites the label list, so the labels have to come after it.
    if (lists.grids)
        x ? figure.setELXGIT(lists.grids) : figure.setELYGIT(lists.grids);
    if (lists.labels)
        x ? figure.setELXZL(lists.labels) : figure.setELYZL(lists.labels);
}

/*
 * Runs the scale driver SKALEN on a prepared settings row and checks what the row holds
 * afterwards. Each case seeds the row with ranges and scales, tells the figure which bounds to
 * take from the data, and passes the data with a run mode. The result is read back from the stored
 * columns and not from the figure, so the write to the store is tested along with the arithmetic.
 */
#include "FigureFixture.h"

using drawing::clsGRAFIK;

namespace {

// What the scale driver leaves in the figure settings row: the ranges it took from the data and
// the scales it computed. The figure is 145 x 75 mm with margins 11, 5, 11, 5 (plot area 129 x 59)
// and the single-test page's lists on both axes.
struct Range {
    float xmin, xmax, ymin, ymax;
};
struct Scales {
    // World units per millimetre of plot area: an x range of 0 to 1 across 129 mm gives mx = 1 /
    // 129. With mymx at 0 the cases expect each axis to get its own scale.
    float mx, my, mymx;
};
struct Flags {
    // True means the bound is taken from the data; false leaves the one in the row.
    bool xmin, xmax, ymin, ymax;
};

// row and rowScales are what the settings hold before the run, stored and storedScales what they
// must hold after it. A 0 in rowScales stands for a scale still to be computed.
struct StoreCase {
    const char* name;
    int16_t runMode;
    Flags fromData;
    float equalScales;
    std::vector<float> x, y;
    Range row;
    Scales rowScales;
    Range stored;
    Scales storedScales;
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside StoreCase; without
// it a failing case would be printed as raw bytes.
void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

// FigureFixture already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StoredSettingsTest : public FigureFixture, public testing::WithParamInterface<StoreCase> { };

TEST_P(StoredSettingsTest, KeepsTheDerivedRangesAndScales)
{
    const StoreCase& c = GetParam();
    // The row has to be filled before SKALEN runs, because the bounds and scales not taken from
    // the data come from it.
    storeSettings(1, 1, 11, 5, 11, 5, c.row.xmin, c.row.xmax, c.row.ymin, c.row.ymax, c.rowScales.mx, c.rowScales.my,
                  c.rowScales.mymx);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    usePageLists(figure);
    figure.setEBOXMIN(c.fromData.xmin);
    figure.setEBOXMAX(c.fromData.xmax);
    figure.setEBOYMIN(c.fromData.ymin);
    figure.setEBOYMAX(c.fromData.ymax);
    figure.setEXYIT(c.equalScales);
    // The vectors belong to the const case, so the driver is handed pointers to data it can't
    // change.
    figure.SKALEN(c.runMode, &c.x, &c.y);

    // Column names are paired with values so that a failure names the column it concerns.
    const std::pair<const char*, float> expected[] = {{"XMIN", c.stored.xmin},   {"XMAX", c.stored.xmax},
                                                      {"YMIN", c.stored.ymin},   {"YMAX", c.stored.ymax},
                                                      {"MX", c.storedScales.mx}, {"MY", c.storedScales.my}};
    for (const auto& [column, value] : expected) {
        const std::optional<double> held = stored(column);
        // Stops the test at a missing column, since the next line dereferences the optional.
        ASSERT_TRUE(held) << column;
        EXPECT_NEAR(*held, value, 1e-6) << column;
    }
}

// Bounds from the data are expected on outer multiples of 0.5: a maximum of 0.52 becomes 1, and
// 2.7 to 3.2 becomes 2.5 to 3.5. For the ratio 1 the candidates are 1 / 129 = 0.0078 and 3.5 / 59
// = 0.0593; the larger serves both axes, so both ranges still fit. With equal scales, 59 mm at the
// x scale cover 59 / 129 = 0.457, so the y maximum becomes 0.5 and the data's 3.2 plays no part.
INSTANTIATE_TEST_SUITE_P(Cases, StoredSettingsTest,
                         testing::Values(StoreCase{"both maxima from the data",
                                                   -1,
                                                   {false, true, false, true},
                                                   0,
                                                   {0.1f, 0.52f},
                                                   {0.5f, 3.2f},
                                                   {0, 0, 0, 0},
                                                   {0, 0, 0},
                                                   {0, 1, 0, 3.5f},
                                                   {1.0f / 129, 3.5f / 59, 0}},
                                         StoreCase{"both bounds of x from the data",
                                                   -1,
                                                   {true, true, false, false},
                                                   0,
                                                   {3.2f, 2.7f},
                                                   {0},
                                                   {0, 0, 0, 5},
                                                   {0, 0, 0},
                                                   {2.5f, 3.5f, 0, 5},
                                                   {1.0f / 129, 5.0f / 59, 0}},
                                         StoreCase{"run mode 0 keeps a wider stored maximum",
                                                   0,
                                                   {false, true, false, false},
                                                   0,
                                                   {3},
                                                   {0},
                                                   {0, 50, 0, 5},
                                                   {0, 0, 0},
                                                   {0, 50, 0, 5},
                                                   {50.0f / 129, 5.0f / 59, 0}},
                                         StoreCase{"run mode 2 collects a smaller minimum and no scales",
                                                   2,
                                                   {true, false, false, false},
                                                   0,
                                                   {0.3f},
                                                   {0},
                                                   {0.5f, 10, 0, 5},
                                                   {0, 0, 0},
                                                   {0, 10, 0, 5},
                                                   {0, 0, 0}},
                                         StoreCase{"a stored x scale stays, the missing y scale is computed",
                                                   0,
                                                   {false, false, false, false},
                                                   0,
                                                   {0},
                                                   {0},
                                                   {0, 1, 0, 3.5f},
                                                   {0.01f, 0, 0},
                                                   {0, 1, 0, 3.5f},
                                                   {0.01f, 3.5f / 59, 0}},
                                         StoreCase{"the ratio 1 gives both the larger scale",
                                                   0,
                                                   {false, false, false, false},
                                                   0,
                                                   {0},
                                                   {0},
                                                   {0, 1, 0, 3.5f},
                                                   {0, 0, 1},
                                                   {0, 1, 0, 3.5f},
                                                   {3.5f / 59, 3.5f / 59, 1}},
                                         StoreCase{"equal scales replace the y maximum from the data",
                                                   -1,
                                                   {false, false, false, true},
                                                   1,
                                                   {0},
                                                   {3.2f},
                                                   {0, 1, 0, 0},
                                                   {0, 0, 0},
                                                   {0, 1, 0, 0.5f},
                                                   {1.0f / 129, 0.5f / 59, 0}}));

} // namespace

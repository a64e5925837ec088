#include "loadtest/ReadingsGridLayout.h"

#include "grid/ColumnModel.h"

namespace loadtest {

namespace {

constexpr int OneGaugeColumns = 6;

// Alignments of the data cells as the grid engine numbers them.
constexpr int16_t Centred = 1;
constexpr int16_t Right = 2;

template <class List>
List firstColumns(const List& all, bool threeGauges)
{
    return threeGauges ? all : List(all.begin(), all.begin() + OneGaugeColumns);
}

} // namespace

const QStringList& readingColumnNames()
{
    static const QStringList names{"I1", "DATUM", "UHRZEIT", "Q", "DET", "S1", "S2", "S3"};
    return names;
}

ReadingsGridLayout readingsGridLayout(bool threeGauges)
{
    static const QStringList line1{"Lfd.",    "Datum",    "Uhrzeit",  "q{t,1}m",
                                   "{g,1}Dt", "Meßuhr 1", "Meßuhr 2", "Meßuhr 3"};
    static const QStringList line2{"Nr.", "[TT.MM.JJ]", "[hh:mm:ss]", "[MN/m²]", "[min]", "[E]", "[E]", "[E]"};
    using namespace grid::kind;
    static const std::vector<int16_t> kinds{IndexLevel1, Date, Time, Value, ElapsedTime, Value, Value, Value};
    static const std::vector<std::optional<QString>> formats{"#0",    "dd/mm/yy", "hh:mm:ss", "#0.00",
                                                             "#0.00", "#0.00",    "#0.00",    "#0.00"};
    static const std::vector<int16_t> alignments{Centred, Right, Right, Right, Right, Right, Right, Right};
    // 15 mm, except where a caption needs more in the grid's Arial 10 with half a blank on either
    // side: "[TT.MM.JJ]", "[hh:mm:ss]" and the gauges. A gauge ends the grid in either layout, and
    // the captions start a millimetre into their picture, which ends with the columns: the last
    // caption has two millimetres less room than its column. The three gauges keep one width.
    static const std::vector<double> widthsMm{15, 18, 18, 15, 15, 18, 18, 18};

    ReadingsGridLayout layout;
    layout.captionLine1 = firstColumns(line1, threeGauges);
    layout.captionLine2 = firstColumns(line2, threeGauges);
    layout.kinds = firstColumns(kinds, threeGauges);
    layout.formats = firstColumns(formats, threeGauges);
    layout.alignments = firstColumns(alignments, threeGauges);
    layout.widthsMm = firstColumns(widthsMm, threeGauges);
    layout.toolTips = QStringList(layout.captionLine1.size(), QString());
    layout.gaugeColumns = threeGauges
        ? std::vector<int>{readingColumn::Gauge1, readingColumn::Gauge2, readingColumn::Gauge3}
        : std::vector<int>{readingColumn::Gauge1};
    return layout;
}

} // namespace loadtest

/*
 * Turns the records' results into display cells, one column at a time. Body column 0 holds the
 * identifiers, so result n lands in column n + 1. The pass that fills a column also gathers the
 * numbers for its statistics.
 */
#include "pages/multiple/ResultsTable.h"

#include "drawing/Statistics.h"
#include "platform/Conversions.h"

namespace pages {

using platform::Value;

namespace {

// Has to match the length of RecordResults::values and, with the identifier column added, the
// number of header entries.
constexpr std::size_t resultColumns = 5;
// From this column on a result of 0 was not evaluated.
constexpr std::size_t firstReloadingColumn = 2;

const Value dash = Value::fromText(QStringLiteral("-"));

Value text(const char* utf8) { return Value::fromText(QString::fromUtf8(utf8)); }

drawing::clsTABELLE::Cells header()
{
    return {{text("Datensatz"), text("")},       {text("E{t,2}V1"), text("[MN/m²]")},
            {text("k{t,2}S1"), text("[MN/m³]")}, {text("E{t,2}V2"), text("[MN/m²]")},
            {text("k{t,2}S2"), text("[MN/m³]")}, {text("E{t,2}V2/E{t,2}V1"), text("[-]")}};
}

} // namespace

ResultsTableCells resultsTable(const std::vector<RecordResults>& records)
{
    ResultsTableCells cells;
    cells.header = header();
    cells.body.assign(resultColumns + 1, {});
    // The row labels form footer column 0; the loop then appends one column per result, in body
    // order.
    cells.footer = {{text("Mittelwert"), text("Stand.abw."), text("Var.koeff.")}};
    for (const RecordResults& record : records)
        cells.body[0].push_back(Value::fromText(record.KEN));

    for (std::size_t column = 0; column < resultColumns; ++column) {
        std::vector<float> counted;
        bool dashShown = false;
        // The reference stays valid because the body got its full number of columns beforehand.
        std::vector<Value>& shownColumn = cells.body[column + 1];
        for (const RecordResults& record : records) {
            const Value& value = record.values[column];
            const bool missing = value.isEmpty() || value.isNull();
            const float number = missing ? 0 : platform::toSingle(value);
            // A 0 in column 0 or 1 is a result and enters the mean. In columns 2 to 4 it becomes a
            // dash: 45 and 0 show "45" and "-", and the 45 gets no statistics.
            if (missing || (number == 0 && column >= firstReloadingColumn)) {
                dashShown = true;
                shownColumn.push_back(dash);
                continue;
            }
            counted.push_back(number);
            shownColumn.push_back(Value::fromSingle(number));
        }
        // Statistics over fewer records than the table lists would pass for those of all of them.
        cells.footer.push_back(
            drawing::shownStatistics(dashShown ? drawing::ColumnStatistics{} : drawing::STATISTIK(counted)));
    }
    return cells;
}

} // namespace pages

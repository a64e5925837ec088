/*
 * Finds the lowest value, the highest value and the row count of an index column under up to four
 * criteria. The three public members differ in the types they deliver: each wraps its output
 * variables in conversion callbacks and hands them to indexRange, which builds the query, scans
 * the rows once and then calls the setters as separate trapped steps. Nothing is returned, so
 * results travel through the output variables alone.
 */
#include "data/clsDATEN.h"

#include "data/DataMessages.h"
#include "data/IndexQuery.h"
#include "platform/Conversions.h"
#include "platform/ErrorTrap.h"
#include "platform/ForwardRows.h"
#include "platform/RuntimeError.h"

#include <functional>
#include <optional>

using platform::Value;

// Where the index members put the lowest value, the highest value and the row count, each
// converted to the member's own type.
struct clsDATEN::IndexTargets {
    // The callbacks hold the caller's variables by reference, so they must not outlive the call
    // that made them.
    std::function<void(const Value&)> setMinimum;
    std::function<void(const Value&)> setMaximum;
    std::function<void(const Value&)> setCount;
};

namespace {

// What the index members take of the index column's selection, read through once.
struct IndexScan {
    Value lowest;  // in the first row of the ascending order
    Value highest; // in its last row
    int count = 0;
};

// Rests on the query's ascending order, as no values are compared. Rows 3, 5, 9 give lowest 3,
// highest 9 and count 3; without rows both values stay default and the count is 0.
IndexScan scanIndex(const data::BoundQuery& query, platform::Connection& connection)
{
    IndexScan scan;
    platform::ForwardRows rows(query.sql, connection, query.parameters);
    for (; rows.next(); ++scan.count) {
        // Overwritten on every row, so the last row's value remains after the loop.
        scan.highest = rows.value(0);
        if (scan.count == 0)
            scan.lowest = scan.highest;
    }
    return scan;
}

} // namespace

// The selection is read through at once, as a static recordset reads its rows when it opens, so
// each step fails as it would on such a recordset.
void clsDATEN::indexRange(const QString& title, const IndexTargets& targets, const QString& SPI1,
                          const CriterionValue& SPI1W, const QString& SPI2, const CriterionValue& SPI2W,
                          const QString& SPI3, const CriterionValue& SPI3W, const QString& SPI4)
{
    // Built before the guard, so an error raised here goes straight to the caller.
    const data::BoundQuery query = data::indexSql(key_, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, {}));
    platform::ErrorTrap trap(platform::vbErrorPrefix, title);
    std::optional<IndexScan> selection;
    // After a failed scan there is no result; going through here makes each later use raise an
    // error instead of reading an empty optional.
    const auto opened = [&]() -> const IndexScan& {
        if (!selection)
            throw platform::RuntimeError(platform::err::ObjectNotSet);
        return *selection;
    };
    trap.guard([&] {
        trap.step([&] { selection = scanIndex(query, requireConnection()); });
        if (trap.test([&] { return opened().count == 0; })) {
            // An empty selection yields 0 three times, so a minimum of 0 means "no rows" only when
            // the count is 0 too.
            const Value zero = Value::fromInt16(0);
            trap.step([&] { targets.setCount(zero); });
            trap.step([&] { targets.setMinimum(zero); });
            trap.step([&] { targets.setMaximum(zero); });
        } else {
            // Separate steps, so a value that cannot be converted leaves its own variable
            // unchanged without undoing the others.
            trap.step([&] { targets.setMinimum(opened().lowest); });
            trap.step([&] { targets.setMaximum(opened().highest); });
            trap.step([&] { targets.setCount(Value::fromInt32(opened().count)); });
        }
        trap.step([&] {
            if (!selection)
                throw platform::RuntimeError(platform::err::ObjectClosed);
            selection.reset();
        });
    });
}

// All three results must fit 16 bits: a count of 40000 is beyond the limit of 32767 and needs
// INDEXL.
void clsDATEN::INDEX(int16_t& MINI, int16_t& MAXI, int16_t& AN, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4)
{
    const IndexTargets targets{[&](const Value& v) { MINI = platform::toInt16(v); },
                               [&](const Value& v) { MAXI = platform::toInt16(v); },
                               [&](const Value& v) { AN = platform::toInt16(v); }};
    indexRange(data::indexTitle, targets, SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4);
}

void clsDATEN::INDEXL(int32_t& MINI, int32_t& MAXI, int32_t& AN, const QString& SPI1, const CriterionValue& SPI1W,
                      const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3,
                      const CriterionValue& SPI3W, const QString& SPI4)
{
    const IndexTargets targets{[&](const Value& v) { MINI = platform::toInt32(v); },
                               [&](const Value& v) { MAXI = platform::toInt32(v); },
                               [&](const Value& v) { AN = platform::toInt32(v); }};
    indexRange(data::dataErrorTitle, targets, SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4);
}

// Minimum and maximum keep the type they have in the selection, which suits columns that are not
// numeric; only the count is converted, to 16 bits.
void clsDATEN::INDEXV(Value& MINI, Value& MAXI, int16_t& AN, const QString& SPI1, const CriterionValue& SPI1W,
                      const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3,
                      const CriterionValue& SPI3W, const QString& SPI4)
{
    const IndexTargets targets{[&](const Value& v) { MINI = v; }, [&](const Value& v) { MAXI = v; },
                               [&](const Value& v) { AN = platform::toInt16(v); }};
    indexRange(data::indexTitle, targets, SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4);
}

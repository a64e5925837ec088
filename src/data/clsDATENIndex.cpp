#include "data/clsDATEN.h"

#include "data/DataMessages.h"
#include "data/IndexQuery.h"
#include "data/Selection.h"
#include "platform/Conversions.h"
#include "platform/ErrorTrap.h"
#include "platform/Recordset.h"

#include <functional>

using platform::Value;

// Where the index members put the lowest value, the highest value and the row count, each
// converted to the member's own type.
struct clsDATEN::IndexTargets {
    std::function<void(const Value&)> setMinimum;
    std::function<void(const Value&)> setMaximum;
    std::function<void(const Value&)> setCount;
};

void clsDATEN::indexRange(const QString& title, const IndexTargets& targets, const QString& SPI1,
                          const CriterionValue& SPI1W, const QString& SPI2, const CriterionValue& SPI2W,
                          const QString& SPI3, const CriterionValue& SPI3W, const QString& SPI4)
{
    const data::BoundQuery query = data::indexSql(key_, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, {}));
    platform::ErrorTrap trap(platform::vbErrorPrefix, title);
    platform::Recordset selection;
    trap.guard([&] {
        trap.step([&] { selection.Open(query.sql, requireConnection(), query.parameters); });
        if (trap.test([&] { return selection.eof(); })) {
            const Value zero = Value::fromInt16(0);
            trap.step([&] { targets.setCount(zero); });
            trap.step([&] { targets.setMinimum(zero); });
            trap.step([&] { targets.setMaximum(zero); });
        } else {
            trap.step([&] { selection.MoveFirst(); });
            trap.step([&] { targets.setMinimum(selection.Fields(0).value()); });
            trap.step([&] { selection.MoveLast(); });
            trap.step([&] { targets.setMaximum(selection.Fields(0).value()); });
            trap.step([&] { targets.setCount(Value::fromInt32(selection.RecordCount())); });
        }
        trap.step([&] { data::closeSelection(selection); });
    });
}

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

void clsDATEN::INDEXV(Value& MINI, Value& MAXI, int16_t& AN, const QString& SPI1, const CriterionValue& SPI1W,
                      const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3,
                      const CriterionValue& SPI3W, const QString& SPI4)
{
    const IndexTargets targets{[&](const Value& v) { MINI = v; }, [&](const Value& v) { MAXI = v; },
                               [&](const Value& v) { AN = platform::toInt16(v); }};
    indexRange(data::indexTitle, targets, SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4);
}

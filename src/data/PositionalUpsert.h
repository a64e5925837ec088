#pragma once

#include "data/EventPump.h"
#include "data/FurtherRows.h"
#include "data/RowCounter.h"
#include "data/RowKeys.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace data {

// Whether a key field of a row that the selection found holds the value already. The selection
// found the row by that value, so the engine compares the two equal; a whole number or a text as
// read is also what the file holds, byte for byte. Setting the field anyway would rewrite the
// table's key index, so that every write, even one that changes nothing, would journal pages.
inline bool keyHoldsAlready(const platform::Value& held, const platform::Value& value)
{
    using Kind = platform::Value::Kind;
    const auto whole = [](const platform::Value& v) -> std::optional<int32_t> {
        if (v.kind() == Kind::Int16)
            return v.int16();
        if (v.kind() == Kind::Int32)
            return v.int32();
        return std::nullopt;
    };
    if (held.kind() == Kind::Text && value.kind() == Kind::Text)
        return held.text() == value.text();
    const std::optional<int32_t> heldNumber = whole(held);
    return heldNumber && heldNumber == whole(value);
}

// The steps of a write that ends at its first failure.
struct UntrappedSteps {
    template <typename Action>
    void step(Action&& action)
    {
        action();
    }
    template <typename Condition>
    bool test(Condition&& condition)
    {
        return condition();
    }
};

// Stores value k in the k-th row of the selection in its order (its first column), adds the
// rows that are missing, writes the key fields into every row it stores, and deletes the rows
// beyond the last value unless they are to be kept. Each operation is a step of `steps`: an error trap reports a failure and
// goes on as the user answers, UntrappedSteps lets it end the write. Rows stored before a failure
// stay stored.
template <typename Steps>
void upsertByPosition(platform::Recordset& selection, const std::vector<platform::Value>& values,
                      const RowKeyFields& keys, Steps& steps, FurtherRows further = FurtherRows::Delete)
{
    EventPump pump;
    for (std::size_t k = 0; k < values.size(); ++k) {
        bool added = false;
        if (steps.test([&] { return selection.eof(); }))
            steps.step([&] {
                selection.AddNew();
                added = true;
            });
        else if (k == 0)
            steps.step([&] { selection.MoveFirst(); });
        steps.step([&] { selection.Fields(0).setValue(storedForm(values[k])); });
        for (const auto& [column, value] : keys)
            steps.step([&] {
                if (added || !keyHoldsAlready(selection.Fields(column).value(), value))
                    selection.Fields(column).setValue(value);
            });
        steps.step([&] { selection.Update(); });
        if (steps.test([&] { return !selection.eof(); }))
            steps.step([&] { selection.MoveNext(); });
        pump.rowDone();
        // The 16-bit counter overflows on the step past its highest value (see KEPT.md).
        steps.step([&] {
            if (k == lastCountedElement)
                throw platform::RuntimeError(platform::err::Overflow);
        });
    }
    if (further == FurtherRows::Keep)
        return;
    while (steps.test([&] { return !selection.eof(); })) {
        steps.step([&] { selection.Delete(); });
        steps.step([&] { selection.MoveNext(); });
    }
}

} // namespace data

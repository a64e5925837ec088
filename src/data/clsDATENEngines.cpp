/*
 * Carries the reads and writes that the array and control methods build on. SCHREIBEN and LESEN
 * handle lists by position and turn exceptions into false without a message; writeSingle and
 * readSingle wrap them for one value and show the error. wholeRow fetches all columns of one row
 * and lets its exceptions reach the caller.
 */
#include "data/clsDATEN.h"

#include "data/DataMessages.h"
#include "data/PositionalUpsert.h"
#include "data/RowCounter.h"
#include "data/SelectionQuery.h"
#include "data/WriteBatch.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"

using platform::Value;

namespace {

// A read leaves its element as it was where the row holds Null.
void takeRead(Value& element, const Value& stored)
{
    if (!stored.isNull())
        element = stored;
}

} // namespace

bool clsDATEN::SCHREIBEN(const QString& SPV, const std::vector<Value>& WERTE, const data::Criteria& criteria)
{
    try {
        const auto selection = openSelection(SPV, criteria);
        data::WriteBatch batch(connection_);
        // The counter ran from 0 to the upper bound: a bound beyond its range failed at once.
        if (WERTE.size() > data::lastCountedElement + 1)
            throw platform::RuntimeError(platform::err::Overflow);
        data::UntrappedSteps steps;
        data::upsertByPosition(*selection, WERTE, data::rowKeyFields(key_, criteria, data::IdColumn::Always), steps,
                               furtherRows_);
        // Reached only when every element was written; an exception before this leaves the batch
        // uncommitted.
        batch.commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Stops at the shorter of rows and elements: three elements and rows 5, Null give 5 and two
// unchanged elements. No rows at all also counts as success.
bool clsDATEN::LESEN(const QString& SPV, std::vector<Value>& WERTE, const data::Criteria& criteria)
{
    try {
        const auto selection = openSelection(SPV, criteria);
        if (selection->eof())
            return true;
        selection->MoveFirst();
        for (std::size_t i = 0; i < WERTE.size() && !selection->eof(); ++i) {
            // Fails only when a row and an element both exist beyond the range, while SCHREIBEN
            // rejects an oversized list beforehand.
            if (i > data::lastCountedElement)
                throw platform::RuntimeError(platform::err::Overflow);
            takeRead(WERTE[i], selection->Fields(0).value());
            selection->MoveNext();
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsDATEN::writeSingle(const QString& SPV, const Value& value, const data::Criteria& criteria)
{
    if (SCHREIBEN(SPV, {value}, criteria))
        return true;
    data::showDataError(data::singleWriteFailed(value, SPV, key_.ETABELLE));
    return false;
}

bool clsDATEN::readSingle(const QString& SPV, const data::Criteria& criteria,
                          const std::function<void(const Value&)>& apply)
{
    std::vector<Value> werte(1);
    if (!LESEN(SPV, werte, criteria)) {
        data::showDataError(data::singleReadFailed(werte[0], SPV, key_.ETABELLE));
        return false;
    }
    // Runs outside LESEN's try block, so an exception from a conversion or a widget goes to the
    // caller.
    apply(werte[0]);
    return true;
}

data::RowValues clsDATEN::wholeRow(const QString& SPI1, const CriterionValue& SPI1W, const QString& SPI2,
                                   const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                                   const QString& SPI4, const CriterionValue& SPI4W)
{
    const data::BoundQuery query =
        data::wholeRowSql(key_, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
    platform::Recordset selection(query.sql, requireConnection(), query.parameters);
    data::RowValues row;
    // Without a matching row the columns are still listed by name, each with an empty Value.
    for (int c = 0; c < selection.FieldCount(); ++c) {
        Value value;
        if (!selection.eof())
            takeRead(value, selection.Fields(c).value());
        row.add(selection.Fields(c).Name(), std::move(value));
    }
    return row;
}

#include "data/clsDATEN.h"

#include "data/DataMessages.h"
#include "data/PositionalUpsert.h"
#include "data/RowCounter.h"
#include "data/WriteBatch.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"

using platform::Value;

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
        batch.commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsDATEN::LESEN(const QString& SPV, std::vector<Value>& WERTE, const data::Criteria& criteria)
{
    try {
        const auto selection = openSelection(SPV, criteria);
        if (selection->eof())
            return true;
        selection->MoveFirst();
        for (std::size_t i = 0; i < WERTE.size() && !selection->eof(); ++i) {
            if (i > data::lastCountedElement)
                throw platform::RuntimeError(platform::err::Overflow);
            const Value v = selection->Fields(0).value();
            if (!v.isNull())
                WERTE[i] = v;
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
    apply(werte[0]);
    return true;
}

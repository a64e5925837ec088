#include "data/clsDATEN.h"

#include "data/DataMessages.h"
#include "data/EventPump.h"
#include "data/RowCounter.h"
#include "data/RowKeys.h"
#include "data/WriteBatch.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"

using platform::Value;

namespace {

// The write loop ran its counter from 0 to the upper bound: a bound beyond the counter's range
// failed before the first element, the bound 32767 itself on the step past its last element.
void checkUpperBound(std::size_t count)
{
    if (count > lastCountedElement + 1)
        throw platform::RuntimeError(platform::err::Overflow);
}

void checkStepPast(std::size_t element)
{
    if (element == lastCountedElement)
        throw platform::RuntimeError(platform::err::Overflow);
}

} // namespace

bool clsDATEN::SCHREIBEN(const QString& SPV, const std::vector<Value>& WERTE, const Criteria& criteria)
{
    try {
        const auto selection = openSelection(SPV, criteria);
        WriteBatch batch(connection_);
        EventPump pump;
        const RowKeyFields keys = rowKeyFields(key_, criteria, IdColumn::Always);
        checkUpperBound(WERTE.size());
        for (std::size_t i = 0; i < WERTE.size(); ++i) {
            if (selection->eof())
                selection->AddNew();
            else if (i == 0)
                selection->MoveFirst();
            selection->Fields(0).setValue(storedForm(WERTE[i]));
            for (const auto& [column, value] : keys)
                selection->Fields(column).setValue(value);
            selection->Update();
            if (!selection->eof())
                selection->MoveNext();
            pump.rowDone();
            checkStepPast(i);
        }
        while (!selection->eof()) {
            selection->Delete();
            selection->MoveNext();
        }
        batch.commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsDATEN::LESEN(const QString& SPV, std::vector<Value>& WERTE, const Criteria& criteria)
{
    try {
        const auto selection = openSelection(SPV, criteria);
        if (selection->eof())
            return true;
        selection->MoveFirst();
        for (std::size_t i = 0; i < WERTE.size() && !selection->eof(); ++i) {
            if (i > lastCountedElement)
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

bool clsDATEN::writeSingle(const QString& SPV, const Value& value, const Criteria& criteria)
{
    if (SCHREIBEN(SPV, {value}, criteria))
        return true;
    DataMessages::showDataError(DataMessages::singleWriteFailed(value, SPV, key_.ETABELLE));
    return false;
}

bool clsDATEN::readSingle(const QString& SPV, const Criteria& criteria,
                          const std::function<void(const Value&)>& apply)
{
    std::vector<Value> werte(1);
    if (!LESEN(SPV, werte, criteria)) {
        DataMessages::showDataError(DataMessages::singleReadFailed(werte[0], SPV, key_.ETABELLE));
        return false;
    }
    apply(werte[0]);
    return true;
}

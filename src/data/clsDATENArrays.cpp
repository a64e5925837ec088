/*
 * Moves arrays between memory and a selection of database rows, with array positions matched to
 * row positions. The writers tag their elements by type and go through writeArray to the SCHREIBEN
 * engine; the typed readers give readArray a lambda that converts the value from a row's first
 * column and stores it at that row's position. Up to four name and value pairs narrow the
 * selection and are packed by criteria before either path starts. DTVCOL stands apart: it walks
 * the selection itself, collects values without keeping positions and reports failure by its
 * return value alone.
 */
#include "data/clsDATEN.h"

#include "data/DataMessages.h"
#include "data/RowCounter.h"
#include "data/Selection.h"
#include "platform/Conversions.h"
#include "platform/ErrorTrap.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"

using platform::Value;

namespace {

// The write engine's values: every element tagged with the array's type.
template <typename Element, typename Tag>
std::vector<Value> valuesOf(const std::vector<Element>& elements, Tag tag)
{
    std::vector<Value> values;
    values.reserve(elements.size());
    // A const std::vector<bool> yields plain bool values here, and the const reference keeps each
    // one alive for its pass, so the same loop serves the bit-packed vector and the ordinary ones.
    for (const auto& element : elements)
        values.push_back(tag(element));
    return values;
}

// Element n of an array reader's target, addressed only after the value converted.
template <typename Element>
void storeElement(std::vector<Element>& target, std::size_t n, const Element& converted)
{
    // The target is never grown, so the caller must size it beforehand: with 3 elements, a value
    // for n = 3 raises SubscriptOutOfRange, since the valid positions are 0 to 2.
    if (n >= target.size())
        throw platform::RuntimeError(platform::err::SubscriptOutOfRange);
    target[n] = converted;
}

} // namespace

// SCHREIBEN reports a failure only as false, so the message is shown here, once per call, naming
// the selection and the table rather than the element concerned.
bool clsDATEN::writeArray(const QString& SPV, const std::vector<Value>& WERTE, const data::Criteria& criteria)
{
    if (SCHREIBEN(SPV, WERTE, criteria))
        return true;
    data::showDataError(data::arrayWriteFailed(SPV, key_.ETABELLE));
    return false;
}

// The position n counts rows, not stored values: rows 5, Null, 7 store at 0 and 2, and element 1
// keeps what the caller had put there. Conversion and storing happen inside the store callback,
// which runs within a trap step, so their errors reach the trap too.
bool clsDATEN::readArray(const QString& SPV, const std::function<void(std::size_t, const Value&)>& store,
                         const data::Criteria& criteria)
{
    platform::ErrorTrap trap(data::arrayReadFailedPrefix(SPV, key_.ETABELLE), data::dataErrorTitle);
    // If openSelection throws, its assignment never happens; the recordset created here keeps the
    // pointer non-null for the lambdas below.
    std::unique_ptr<platform::Recordset> selection = std::make_unique<platform::Recordset>();
    return trap.guard([&] {
        trap.step([&] { selection = openSelection(SPV, criteria); });
        // With no rows, MoveFirst and the loop are skipped and the target stays unchanged.
        if (trap.test([&] { return !selection->eof(); })) {
            std::size_t n = 0;
            trap.step([&] { selection->MoveFirst(); });
            while (trap.test([&] { return !selection->eof(); })) {
                trap.step([&] {
                    const Value v = selection->Fields(0).value();
                    // Since store is not called for Null, a Null row beyond the end of the target
                    // raises no subscript error.
                    if (!v.isNull())
                        store(n, v);
                });
                trap.step([&] { selection->MoveNext(); });
                trap.step([&] {
                    // The counter is checked after the row was stored and the cursor advanced. If
                    // lastCountedElement were 3, rows 0 to 3 would be stored and the error raised
                    // right after row 3, even when no further row follows.
                    if (n >= data::lastCountedElement)
                        throw platform::RuntimeError(platform::err::Overflow);
                    ++n;
                });
            }
        }
        trap.step([&] { data::closeSelection(*selection); });
    });
}

bool clsDATEN::DVTBF(const QString& SPV, const std::vector<bool>& BO, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return writeArray(SPV, valuesOf(BO, Value::fromBool), criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

bool clsDATEN::DVTTF(const QString& SPV, const std::vector<QString>& TXT, const QString& SPI1,
                     const CriterionValue& SPI1W, const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3,
                     const CriterionValue& SPI3W, const QString& SPI4, const CriterionValue& SPI4W)
{
    return writeArray(SPV, valuesOf(TXT, Value::fromText),
                      criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

bool clsDATEN::DVTIF(const QString& SPV, const std::vector<int16_t>& ZAHLEN, const QString& SPI1,
                     const CriterionValue& SPI1W, const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3,
                     const CriterionValue& SPI3W, const QString& SPI4, const CriterionValue& SPI4W)
{
    return writeArray(SPV, valuesOf(ZAHLEN, Value::fromInt16),
                      criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

bool clsDATEN::DVTSF(const QString& SPV, const std::vector<float>& ZAHLEN, const QString& SPI1,
                     const CriterionValue& SPI1W, const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3,
                     const CriterionValue& SPI3W, const QString& SPI4, const CriterionValue& SPI4W)
{
    return writeArray(SPV, valuesOf(ZAHLEN, Value::fromSingle),
                      criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// Takes the same bool vector as DVTBF and shares its write, so a change to DVTBF's tagging applies
// here as well.
bool clsDATEN::DVTVF(const QString& SPV, const std::vector<bool>& FELD, const QString& SPI1,
                     const CriterionValue& SPI1W, const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3,
                     const CriterionValue& SPI3W, const QString& SPI4, const CriterionValue& SPI4W)
{
    return DVTBF(SPV, FELD, SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W);
}

bool clsDATEN::DTVAF(const QString& SPV, std::vector<Value::DateTime>& DATUM, const QString& SPI1,
                     const CriterionValue& SPI1W, const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3,
                     const CriterionValue& SPI3W, const QString& SPI4, const CriterionValue& SPI4W)
{
    return readArray(
        SPV, [&](std::size_t n, const Value& v) { storeElement(DATUM, n, platform::toDate(v)); },
        criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

bool clsDATEN::DTVBF(const QString& SPV, std::vector<bool>& BO, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return readArray(
        SPV, [&](std::size_t n, const Value& v) { storeElement(BO, n, platform::toBool(v)); },
        criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// Despite the parameter's name the elements are texts; every value that is not Null goes through
// toText, whatever the column's type.
bool clsDATEN::DTVTF(const QString& SPV, std::vector<QString>& ZAHLEN, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return readArray(
        SPV, [&](std::size_t n, const Value& v) { storeElement(ZAHLEN, n, platform::toText(v)); },
        criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

bool clsDATEN::DTVIF(const QString& SPV, std::vector<int16_t>& ZAHLEN, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return readArray(
        SPV, [&](std::size_t n, const Value& v) { storeElement(ZAHLEN, n, platform::toInt16(v)); },
        criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

bool clsDATEN::DTVSF(const QString& SPV, std::vector<float>& ZAHLEN, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return readArray(
        SPV, [&](std::size_t n, const Value& v) { storeElement(ZAHLEN, n, platform::toSingle(v)); },
        criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// Elements keep the type the row delivered, as no conversion takes place; only the position can
// make storing fail.
bool clsDATEN::DTVVF(const QString& SPV, std::vector<Value>& ZAHLEN, const QString& SPI1, const CriterionValue& SPI1W,
                     const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                     const QString& SPI4, const CriterionValue& SPI4W)
{
    return readArray(
        SPV, [&](std::size_t n, const Value& v) { storeElement(ZAHLEN, n, v); },
        criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// Null rows are dropped and later values move up: rows 5, Null, 7 give a list of two, so an index
// says nothing about the row. An empty selection returns true and leaves X as it was, whereas rows
// that are all Null leave X holding an empty list.
bool clsDATEN::DTVCOL(const QString& SPV, std::optional<std::vector<Value>>& X, const QString& SPI1,
                      const CriterionValue& SPI1W, const QString& SPI2, const CriterionValue& SPI2W,
                      const QString& SPI3, const CriterionValue& SPI3W, const QString& SPI4,
                      const CriterionValue& SPI4W)
{
    try {
        const auto selection = openSelection(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
        if (!selection->eof()) {
            selection->MoveFirst();
            // Earlier contents are discarded only once the selection is open and has a row, so a
            // failure before this point leaves X untouched. A failure later in the loop leaves the
            // values collected so far.
            X.emplace();
            for (; !selection->eof(); selection->MoveNext())
                if (const Value v = selection->Fields(0).value(); !v.isNull())
                    X->push_back(v);
        }
        data::closeSelection(*selection);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/*
 * Moves a single field value between a typed variable and the record picked by up to four
 * criteria. Each writer wraps its argument in a Value and passes it to writeSingle; each reader
 * gives readSingle a callback that converts the value and assigns it. The members differ only in
 * that conversion, and they return the engine's result unchanged. Unlike the grid and index
 * members, which leave the fourth criterion value empty, these pass all four pairs on.
 */
#include "data/clsDATEN.h"

#include "platform/Conversions.h"

using platform::Value;

// Single values between variables and the selection. The writers hand one element to the write
// engine; the readers convert the element the read engine left (Empty for no row or Null), and
// a conversion that fails reaches the caller before the variable is touched.

bool clsDATEN::DVTA(const QString& SPV, const Value::DateTime& DTM, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    // The date travels as a date Value, not as text, so no text format is involved at this point.
    return writeSingle(SPV, Value::fromDate(DTM), criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// The flag is handed on as a Boolean Value; turning it into a number for the field, where needed,
// is left to the layers below.
bool clsDATEN::DVTB(const QString& SPV, bool BO, const QString& SPI1, const CriterionValue& SPI1W, const QString& SPI2,
                    const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W, const QString& SPI4,
                    const CriterionValue& SPI4W)
{
    return writeSingle(SPV, Value::fromBool(BO), criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// The text is passed on untrimmed, unlike the cells in DFTF: " x " keeps both blanks here, while a
// grid cell would give "x".
bool clsDATEN::DVTT(const QString& SPV, const QString& TXT, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return writeSingle(SPV, Value::fromText(TXT), criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// The parameter holds -32768 to 32767. A wider integer is narrowed by the language before this
// method runs, so 40000 would arrive as -25536; use DVTL for such values.
bool clsDATEN::DVTI(const QString& SPV, int16_t I, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return writeSingle(SPV, Value::fromInt16(I), criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// Takes the full 32-bit range, so 40000 passes unchanged where DVTI would not hold it.
bool clsDATEN::DVTL(const QString& SPV, int32_t L, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return writeSingle(SPV, Value::fromInt32(L), criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// A float carries about 7 significant digits: 16777217 already arrives as 16777216. Use DVTD where
// the digits matter.
bool clsDATEN::DVTS(const QString& SPV, float ZAHL, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return writeSingle(SPV, Value::fromSingle(ZAHL), criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// Holds whole numbers exactly up to 2 to the power of 53, so 16777217 stays as it is.
bool clsDATEN::DVTD(const QString& SPV, double ZAHL, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return writeSingle(SPV, Value::fromDouble(ZAHL), criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// The one writer without a conversion: the Value goes on with the type it has, so the caller
// decides that type.
bool clsDATEN::DVTV(const QString& SPV, const Value& WERT, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return writeSingle(SPV, WERT, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

bool clsDATEN::DTVA(const QString& SPV, Value::DateTime& DATUM, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    // The callback holds DATUM by reference, so it may run only while the caller's variable
    // exists. The conversion comes before the assignment, which is why a failure leaves the old
    // date.
    return readSingle(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W),
                      [&](const Value& v) { DATUM = platform::toDate(v); });
}

// Whatever the field's type, the caller gets a plain true or false; use DTVV when the stored value
// itself is needed.
bool clsDATEN::DTVB(const QString& SPV, bool& BO, const QString& SPI1, const CriterionValue& SPI1W, const QString& SPI2,
                    const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W, const QString& SPI4,
                    const CriterionValue& SPI4W)
{
    return readSingle(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W),
                      [&](const Value& v) { BO = platform::toBool(v); });
}

// Uses the same toText conversion as DTFF. That method skips a Null and keeps the old cell text,
// whereas here the Empty left for a Null is converted too and replaces TXT.
bool clsDATEN::DTVT(const QString& SPV, QString& TXT, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return readSingle(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W),
                      [&](const Value& v) { TXT = platform::toText(v); });
}

// The stored value has to fit 16 bits, so a field holding 40000 calls for DTVL.
bool clsDATEN::DTVI(const QString& SPV, int16_t& I, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return readSingle(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W),
                      [&](const Value& v) { I = platform::toInt16(v); });
}

// The counterpart of DVTL: a value written there can be read back without narrowing.
bool clsDATEN::DTVL(const QString& SPV, int32_t& L, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return readSingle(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W),
                      [&](const Value& v) { L = platform::toInt32(v); });
}

// Rounds to float precision, so a field holding 16777217 cannot come back exactly; DTVD can hold
// it.
bool clsDATEN::DTVS(const QString& SPV, float& ZAHL, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return readSingle(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W),
                      [&](const Value& v) { ZAHL = platform::toSingle(v); });
}

// Reads at double width, so a value written through DVTS comes back with the float's rounding
// already in it.
bool clsDATEN::DTVD(const QString& SPV, double& ZAHL, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return readSingle(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W),
                      [&](const Value& v) { ZAHL = platform::toDouble(v); });
}

// The one reader without a conversion. WERT can therefore become Empty, which tells a missing
// value from a stored 0, but not a missing record from a Null field.
bool clsDATEN::DTVV(const QString& SPV, Value& WERT, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4, const CriterionValue& SPI4W)
{
    return readSingle(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W),
                      [&](const Value& v) { WERT = v; });
}

/*
 * Builds each value by naming its alternative outright, and reads the kind back from the variant's
 * index.
 */
#include "platform/Value.h"

namespace platform {

Value Value::null() { return Value(std::in_place_type<NullTag>, NullTag{}); }
Value Value::fromBool(bool b) { return Value(std::in_place_type<bool>, b); }
Value Value::fromInt16(int16_t i) { return Value(std::in_place_type<int16_t>, i); }
Value Value::fromInt32(int32_t i) { return Value(std::in_place_type<int32_t>, i); }
Value Value::fromSingle(float f) { return Value(std::in_place_type<float>, f); }
Value Value::fromDouble(double d) { return Value(std::in_place_type<double>, d); }
Value Value::fromDate(DateTime d) { return Value(std::in_place_type<DateTime>, d); }
Value Value::fromText(QString t) { return Value(std::in_place_type<QString>, std::move(t)); }

// Kind must list its enumerators in the order of Data's alternatives: an int16_t sits at index 3,
// which is Int16.
Value::Kind Value::kind() const { return static_cast<Kind>(data_.index()); }

} // namespace platform

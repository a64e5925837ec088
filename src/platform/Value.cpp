#include "platform/Value.h"

namespace platform {

Value Value::null() { return Value(Data(NullTag{})); }
Value Value::fromBool(bool b) { return Value(Data(b)); }
Value Value::fromInt16(int16_t i) { return Value(Data(i)); }
Value Value::fromInt32(int32_t i) { return Value(Data(i)); }
Value Value::fromSingle(float f) { return Value(Data(f)); }
Value Value::fromDouble(double d) { return Value(Data(d)); }
Value Value::fromDate(DateTime d) { return Value(Data(d)); }
Value Value::fromText(QString t) { return Value(Data(std::move(t))); }

Value::Kind Value::kind() const { return static_cast<Kind>(data_.index()); }

} // namespace platform

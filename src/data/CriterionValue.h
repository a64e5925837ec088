#pragma once

#include "platform/Value.h"

#include <QString>
#include <cstdint>

namespace data {

// The value of one criterion pair as a caller passes it, or no value at all. A pair without a
// value only sorts; with a value it also filters and is written into added rows. "Omitted" is
// not the same as an empty value: a passed empty text counts.
class CriterionValue {
public:
    CriterionValue() = default;
    CriterionValue(const platform::Value& value) : value_(value), given_(true) { }
    CriterionValue(bool value) : CriterionValue(platform::Value::fromBool(value)) { }
    CriterionValue(int16_t value) : CriterionValue(platform::Value::fromInt16(value)) { }
    CriterionValue(int value) : CriterionValue(platform::Value::fromInt32(value)) { }
    CriterionValue(float value) : CriterionValue(platform::Value::fromSingle(value)) { }
    CriterionValue(double value) : CriterionValue(platform::Value::fromDouble(value)) { }
    CriterionValue(const QString& value) : CriterionValue(platform::Value::fromText(value)) { }
    CriterionValue(const char* value) : CriterionValue(platform::Value::fromText(QString::fromUtf8(value))) { }

    bool given() const { return given_; }
    const platform::Value& value() const { return value_; }

private:
    platform::Value value_;
    bool given_ = false;
};

} // namespace data

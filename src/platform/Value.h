#pragma once

#include <QString>
#include <cstdint>
#include <variant>

namespace platform {

// A database or control value as the program passes it around: it knows Empty (never assigned)
// and Null (the database's "no value") apart from every typed value.
class Value {
public:
    enum class Kind { Empty, Null, Boolean, Int16, Int32, Single, Double, Date, Text };

    // A point in time as the platform counts it: days since 1899-12-30, the fraction is the time of day.
    struct DateTime {
        double serial = 0;
        bool operator==(const DateTime&) const = default;
    };

    Value() = default;
    static Value null();
    static Value fromBool(bool b);
    static Value fromInt16(int16_t i);
    static Value fromInt32(int32_t i);
    static Value fromSingle(float f);
    static Value fromDouble(double d);
    static Value fromDate(DateTime d);
    static Value fromText(QString t);

    Kind kind() const;
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isNull() const { return kind() == Kind::Null; }

    // Direct access to the stored alternative; the caller has checked kind().
    bool boolean() const { return std::get<bool>(data_); }
    int16_t int16() const { return std::get<int16_t>(data_); }
    int32_t int32() const { return std::get<int32_t>(data_); }
    float single() const { return std::get<float>(data_); }
    double dbl() const { return std::get<double>(data_); }
    DateTime date() const { return std::get<DateTime>(data_); }
    const QString& text() const { return std::get<QString>(data_); }

    bool operator==(const Value&) const = default;

private:
    struct NullTag {
        bool operator==(const NullTag&) const = default;
    };
    using Data = std::variant<std::monostate, NullTag, bool, int16_t, int32_t, float, double, DateTime, QString>;
    // Built in place: a variant built first and then moved in makes GCC's optimiser warn of an
    // uninitialised alternative where there is none.
    template <class T>
    Value(std::in_place_type_t<T> type, T value) : data_(type, std::move(value))
    {
    }
    Data data_;
};

} // namespace platform

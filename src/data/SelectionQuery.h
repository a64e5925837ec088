#pragma once

#include "data/BoundQuery.h"
#include "data/KeyContext.h"

#include <QString>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace data {

// The SELECT that every column transfer works on: column SPV first, then the key and criterion
// columns; the id condition, the criteria given with values and the extra keys; sorted by the
// criterion columns in pair order. Names pass sqlName (pairs used out of order give a text the
// engine refuses); the id and the values are parameters.
BoundQuery selectionSql(const KeyContext& key, const QString& SPV, const Criteria& criteria);
// The same rows with every column of the table: one statement for a caller that reads many
// columns of a row.
BoundQuery wholeRowSql(const KeyContext& key, const Criteria& criteria);

// The selections of one data object. An object asks for the same few selections value after
// value (an evaluation writes hundreds of values through a handful of them): each text is built
// once per shape of the call, the names and which values are given, and only the parameters
// are taken anew.
class SelectionTexts {
public:
    BoundQuery selection(const KeyContext& key, const QString& SPV, const Criteria& criteria);

private:
    struct Shape {
        enum class Value { Omitted, Bound, Unbound }; // a criterion's value, as the text shows it
        QString table;
        QString idColumn;
        std::array<QString, 3> extraKeys;
        QString SPV;
        std::array<QString, 4> criteria;
        std::array<Value, 4> values;
        bool operator==(const Shape&) const = default;
    };
    static Shape shapeOf(const KeyContext& key, const QString& SPV, const Criteria& criteria);

    static constexpr std::size_t capacity = 32;
    std::vector<std::pair<Shape, QString>> texts_;
};

} // namespace data

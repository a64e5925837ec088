#pragma once

#include "data/CriterionValue.h"

#include <QString>
#include <array>
#include <cstdint>

namespace data {

// The rows a data object works on: its table, the id column with its value and up to three
// extra text key columns with their values. An empty column name means "none".
struct KeyContext {
    QString ETABELLE = QStringLiteral("E1");
    QString ESPID = QStringLiteral("ID");
    int32_t ESPIDW = 0;
    std::array<QString, 3> extraKeys;      // ESPK1 … ESPK3
    std::array<QString, 3> extraKeyValues; // ESPK1W … ESPK3W
};

// One criterion pair of a call: a column and an optional value.
struct Criterion {
    QString column;
    CriterionValue value;
};

// The four criterion pairs SPI1/SPI1W … SPI4/SPI4W of a call, in order.
using Criteria = std::array<Criterion, 4>;

} // namespace data

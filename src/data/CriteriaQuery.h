#pragma once

#include "data/BoundQuery.h"
#include "data/CriterionValue.h"

#include <QString>
#include <array>

namespace data {

// One criterion of the id search: a column, an optional value and the comparison operator.
struct SearchCriterion {
    QString column;
    CriterionValue value;
    QString comparison;
};

using SearchCriteria = std::array<SearchCriterion, 4>;

// Settles each criterion's operator: a text value compares with "=" or, when the operator is
// exactly "LIKE", as a pattern; any other value with "<", ">", "<=", ">=", "<>" or "=".
void normaliseComparisons(SearchCriteria& criteria);

// "SELECT [ID]" and the named criterion columns over the whole table, one condition per
// criterion given with a value (the first criterion opens the clause, so a value on a later
// criterion alone makes a text the engine refuses), sorted by the named columns. Each criterion
// compares with its operator as normaliseComparisons settles it, whatever it holds, so no
// operator text reaches the statement. The values are parameters; a text compared as a pattern
// is found anywhere in the column, and its own "%" and "_" stay wildcards.
BoundQuery idSearchSql(const QString& table, const SearchCriteria& criteria);

} // namespace data

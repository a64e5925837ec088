/*
 * Keeps the columns of a row in the order they were added and finds one by searching from the
 * front.
 */
#include "data/RowValues.h"

namespace data {

void RowValues::add(QString column, platform::Value value)
{
    columns_.emplace_back(std::move(column), std::move(value));
}

const platform::Value* RowValues::find(const QString& column) const
{
    // Of two columns with the same name the first added wins. The pointer leads into the vector,
    // so a later add() may invalidate it.
    for (const auto& [name, value] : columns_)
        if (name.compare(column, Qt::CaseInsensitive) == 0)
            return &value;
    return nullptr;
}

} // namespace data

#pragma once

#include "data/clsDATEN.h"

#include <QString>
#include <memory>

namespace data {

// A data object on the table, keyed as a new one is.
inline std::unique_ptr<clsDATEN> dataObjectOn(const QString& table)
{
    auto object = std::make_unique<clsDATEN>();
    object->setETABELLE(table);
    return object;
}

} // namespace data

#pragma once

#include "schema/DatabaseSchema.h"

#include <span>

namespace schema {

// One table the script of a database creates, with its column names in order.
struct ScriptTable {
    Database database;
    const char* name;
    std::span<const char* const> columns;
};

// Every table of every database's script. The build writes them from the scripts themselves
// (sx_schema_tables), so they are never listed by hand, and no database has to be built from a
// script to learn them while the program runs.
std::span<const ScriptTable> scriptTables();

} // namespace schema

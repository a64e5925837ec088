// Writes the tables and columns the schema scripts create as the C++ source of
// schema::scriptTables(); the build runs it whenever a script changes:
//
//   sx_schema_tables <output.cpp> <Database>=<script.sql> ...
//
// Each script is run on a database in memory and its tables are read back from there, so the
// engine itself decides what the script creates.

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// One table as read back from the engine; the order of the columns is the order in which the
// generated array lists them.
struct Table {
    std::string name;
    std::vector<std::string> columns;
};

// Lets unique_ptr close the connection on every way out, a thrown script error included.
struct ConnectionCloser {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
};

std::string fileText(const std::string& path)
{
    // Binary mode hands the script to the engine byte for byte, with no translation of line ends.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Copies the text, because SQLite's pointer is good only until the next step or the finalize. The
// column must not be NULL, as a std::string cannot be made from a null pointer.
std::string columnText(sqlite3_stmt* statement, int column)
{
    return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
}

// The tables the script creates, by name, each with its columns in order.
std::vector<Table> tablesBuiltBy(const std::string& script)
{
    sqlite3* raw = nullptr;
    sqlite3_open(":memory:", &raw);
    // Takes ownership before the script runs, so the throw below still closes the connection.
    const std::unique_ptr<sqlite3, ConnectionCloser> database(raw);
    char* error = nullptr;
    if (sqlite3_exec(database.get(), script.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The message belongs to SQLite, so it is copied before it is freed and only then thrown.
        const std::string reason = error ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error(reason);
    }
    sqlite3_stmt* columns = nullptr;
    // The join gives one row per column of each table; indexes and views fall out through the
    // type. Sorting by table name keeps the rows of one table together, which the loop below
    // relies on, and cid keeps the columns in their declared order.
    sqlite3_prepare_v2(database.get(),
                       "SELECT m.name, c.name FROM sqlite_master AS m, pragma_table_info(m.name) AS c "
                       "WHERE m.type = 'table' ORDER BY m.name, c.cid",
                       -1, &columns, nullptr);
    std::vector<Table> tables;
    while (sqlite3_step(columns) == SQLITE_ROW) {
        const std::string table = columnText(columns, 0);
        // A new name starts a new table: the rows (A, x), (A, y), (B, z) become A with x and y,
        // then B with z.
        if (tables.empty() || tables.back().name != table)
            tables.push_back({table, {}});
        tables.back().columns.push_back(columnText(columns, 1));
    }
    // Must come before the connection closes at the return, since sqlite3_close refuses while a
    // statement is open.
    sqlite3_finalize(columns);
    return tables;
}

// The name as a C++ string literal; the scripts' names are plain, anything else is refused.
std::string literal(const std::string& name)
{
    // Only printable ASCII passes, less the quote and the backslash. A byte of a UTF-8 umlaut is
    // refused whether char is signed (then it is below the space) or unsigned (then it is above
    // the tilde).
    for (const char c : name)
        if (c == '"' || c == '\\' || c < ' ' || c > '~')
            throw std::runtime_error("a name the generated source cannot hold: " + name);
    return '"' + name + '"';
}

// Fills two texts in one pass: the column arrays and the table entries that refer to them. The
// arrays are put first in the result because C++ needs them declared before use.
std::string sourceOf(const std::vector<std::pair<std::string, std::vector<Table>>>& databases)
{
    std::ostringstream arrays;
    std::ostringstream entries;
    int next = 0;
    for (const auto& [database, tables] : databases)
        for (const Table& table : tables) {
            // The number runs on across all databases, so tables of the same name in two databases
            // still get separate arrays.
            const std::string array = "columns" + std::to_string(next++);
            arrays << "constexpr const char* const " << array << "[] = {";
            for (std::size_t c = 0; c < table.columns.size(); ++c)
                arrays << (c == 0 ? "" : ", ") << literal(table.columns[c]);
            arrays << "};\n";
            // The database name goes in unquoted as an enumerator, so it must be spelled as in
            // schema::Database; a wrong one shows only when the generated source is compiled.
            entries << "    {Database::" << database << ", " << literal(table.name) << ", " << array << "},\n";
        }
    return "// Written by sx_schema_tables from the schema scripts at build time; not to be edited.\n"
           "#include \"schema/ScriptTables.h\"\n\n"
           "namespace schema {\n\nnamespace {\n\n"
        + arrays.str() + "\nconstexpr ScriptTable tables[] = {\n" + entries.str()
        + "};\n\n} // namespace\n\n"
          "std::span<const ScriptTable> scriptTables() { return tables; }\n\n"
          "} // namespace schema\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: sx_schema_tables <output.cpp> <Database>=<script.sql> ...\n", stderr);
        return 2;
    }
    try {
        std::vector<std::pair<std::string, std::vector<Table>>> databases;
        for (int i = 2; i < argc; ++i) {
            const std::string argument = argv[i];
            // The first equals sign splits, so the path may hold more of them: "Project=a=b.sql"
            // gives "Project" and "a=b.sql".
            const std::size_t equals = argument.find('=');
            if (equals == std::string::npos)
                throw std::runtime_error("not <Database>=<script.sql>: " + argument);
            const std::string script = argument.substr(equals + 1);
            try {
                databases.emplace_back(argument.substr(0, equals), tablesBuiltBy(fileText(script)));
            } catch (const std::runtime_error& error) {
                // Puts the script's path in front, as an SQL error alone does not tell which of
                // the scripts it came from.
                throw std::runtime_error(script + ": " + error.what());
            }
        }
        // Opened only after every script has run, so a script that cannot be read or run leaves an
        // earlier output as it was.
        std::ofstream output(argv[1], std::ios::binary | std::ios::trunc);
        output << sourceOf(databases);
        // Flushing brings out write errors still held back by the buffer; a failed open is caught
        // here as well.
        if (!output.flush())
            throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sx_schema_tables: %s\n", error.what());
        return 1;
    }
    return 0;
}

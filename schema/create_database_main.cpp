// Creates one empty database file; the build uses it to make the project template.

#include "schema/DatabaseSchema.h"

#include <array>
#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>

namespace {

// Pairs a word of the command line with the database it selects.
struct DatabaseKind {
    std::string_view name;
    schema::Database database;
};

// The usage text in main lists the same four words by hand, so a change here needs the same change
// there.
constexpr std::array kinds{
    DatabaseKind{"project", schema::Database::Project},
    DatabaseKind{"archive", schema::Database::Archive},
    DatabaseKind{"presets", schema::Database::Presets},
    DatabaseKind{"information-system", schema::Database::InformationSystem},
};

// The comparison is exact, letter case included: "project" is found, "Project" gives nullopt.
std::optional<schema::Database> databaseNamed(std::string_view name)
{
    for (const DatabaseKind& kind : kinds) {
        if (kind.name == name)
            return kind.database;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    // Two arguments make argc 3. A wrong count and an unknown name both end in the usage text.
    const std::optional<schema::Database> database = argc == 3 ? databaseNamed(argv[1]) : std::nullopt;
    if (!database) {
        std::fputs("usage: sx_create_database project|archive|presets|information-system <path>\n", stderr);
        return 2;
    }
    try {
        schema::createDatabase(QString::fromLocal8Bit(argv[2]), *database);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sx_create_database: %s\n", error.what());
        // 1 means the creation failed, 2 a wrong call.
        return 1;
    }
    return 0;
}

// Started by the tests as another program in a transaction on a database file: it runs its
// statements after the file's name (the first begins the transaction), answers "begun" or the
// engine's refusal, and holds the transaction until a line "commit" (it commits and answers
// "committed" or the refusal) or the end of its input (it rolls back).
#include <iostream>
#include <sqlite3.h>
#include <string>

namespace {

// Empty when the engine ran the statement, otherwise its reason.
std::string refusal(sqlite3* database, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(database, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return {};
    std::string reason = message ? message : "refused";
    sqlite3_free(message);
    return reason;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    sqlite3* database = nullptr;
    // Without a busy timeout: a lock in the way is the answer the tests look for, at once.
    if (sqlite3_open_v2(argv[1], &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::cout << "refused: " << sqlite3_errmsg(database) << std::endl;
        sqlite3_close(database);
        return 1;
    }
    for (int i = 2; i < argc; ++i)
        if (const std::string reason = refusal(database, argv[i]); !reason.empty()) {
            std::cout << "refused: " << reason << std::endl;
            sqlite3_close(database);
            return 1;
        }
    std::cout << "begun" << std::endl;
    for (std::string line; std::getline(std::cin, line);)
        if (line == "commit") {
            const std::string reason = refusal(database, "COMMIT");
            std::cout << (reason.empty() ? "committed" : "refused: " + reason) << std::endl;
        }
    sqlite3_close(database);
    return 0;
}

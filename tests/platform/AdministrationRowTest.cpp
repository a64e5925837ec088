/*
 * Adds users whose names hold quotes, a bracket and wildcard characters to the archive's ADMIN
 * table and checks which rows openAdministrationRow finds for each login. The login is set in the
 * workspace before each call, and an empty one is expected to find UNBEK.
 */
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/ProductNames.h"
#include "platform/Recordset.h"
#include "support/QStringPrinting.h"
#include "support/TempWorkspace.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(AdministrationRow, IsTheLoginsOwnRowWhateverTheLoginHolds)
{
    TempWorkspace workspace;
    platform::Connection archive;
    archive.Open(workspace.databaseFolder() + QStringLiteral("/ARCHIV.mdb"));
    archive.Execute(QStringLiteral("INSERT INTO [ADMIN] ([BENUTZER]) VALUES ('O''NEIL'),('X'' OR ''1''=''1'),"
                                   "('A]B'),('50%'),('5_0'),('UNBEK.')"));
    const struct {
        const char* login;
        QStringList users;
    } cases[] = {
        {"tester", {"TESTER"}}, {"O'Neil", {"O'NEIL"}},    {"x' OR '1'='1", {"X' OR '1'='1"}},
        {"a]b", {"A]B"}},       {"50%", {"50%"}},          {"5_0", {"5_0"}},
        {"", {"UNBEK."}},       {"nobody' OR '1'='1", {}}, {"%", {}},
        {"_ESTER", {}},
    };
    for (const auto& c : cases) {
        workspace.login = QString::fromUtf8(c.login);
        platform::Recordset row;
        product::openAdministrationRow(row, QStringLiteral("[BENUTZER]"), archive);
        QStringList users;
        // Reads on to the end instead of stopping at the first row, so a login that matched too
        // much would show up as extra names.
        for (; !row.eof(); row.MoveNext())
            users << platform::toText(row.Fields(0).value());
        EXPECT_EQ(users, c.users) << c.login;
    }
}

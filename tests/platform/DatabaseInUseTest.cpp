// A database file is in use while another program reads or writes it through the database
// engine, or while this program has it open; a look at a file this program holds never drops the
// engine's locks of this program.
#include "platform/files/DatabaseInUse.h"
#include "ProjectDatabase.h"
#include "platform/ErrorTrap.h"
#include "platform/Transaction.h"
#include "support/ForeignTransaction.h"
#include "support/LocaleScope.h"
#include "support/QStringPrinting.h"
#include "support/RefusedLocks.h"

#include <QFile>

using namespace platform;

namespace {

const QStringList reading{QStringLiteral("BEGIN"), QStringLiteral("SELECT count(*) FROM E1")};
const QStringList writing{QStringLiteral("BEGIN IMMEDIATE"),
                          QStringLiteral("INSERT INTO E1 (ID, KEN) VALUES (41, 'FREMD')")};

// The box the file is refused with, in the program's language.
QString refusalOf(const QString& path)
{
    try {
        fs::failDatabaseInUse(path);
    } catch (const RuntimeError& e) {
        return ErrorTrap::boxText(vbErrorPrefix, e.number(), e.text());
    }
    return {};
}

} // namespace

class DatabaseInUse : public ProjectDatabase {
protected:
    void SetUp() override
    {
        ProjectDatabase::SetUp();
        db.Close();
    }

    QString linkToFile()
    {
        const QString link = dir.path() + QStringLiteral("/link.mdb");
        EXPECT_TRUE(QFile::link(path, link));
        return link;
    }
};

TEST_F(DatabaseInUse, AnotherProgramsReadOrWriteMakesTheFileInUseUntilItEnds)
{
    const QString link = linkToFile();
    const struct {
        const char* name;
        QStringList statements;
    } cases[] = {
        {"reading", reading},
        {"writing", writing},
        {"writing alone", {QStringLiteral("BEGIN EXCLUSIVE"), writing.back()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            ForeignTransaction other(path, c.statements);
            ASSERT_EQ(other.answer(), QStringLiteral("begun"));
            EXPECT_TRUE(fs::databaseInUse(path));
            EXPECT_TRUE(fs::databaseInUse(link));
        }
        EXPECT_FALSE(fs::databaseInUse(path));
    }
    EXPECT_FALSE(fs::databaseInUse(dir.path() + QStringLiteral("/missing.mdb")));
}

// The engine's locks belong to the process: this program's own connections are seen without a
// look at the file, by whatever path they opened it.
TEST_F(DatabaseInUse, FileIsInUseWhileThisProgramHasItOpenByAnyPath)
{
    const QString link = linkToFile();
    {
        Connection first;
        first.Open(link);
        EXPECT_TRUE(fs::databaseInUse(path));
        {
            Connection second;
            second.Open(path);
        }
        EXPECT_TRUE(fs::databaseInUse(link)) << "one connection's end leaves the other's use";
    }
    EXPECT_FALSE(fs::databaseInUse(path));
}

// Closing any descriptor of a file drops all of the process's record locks on it, the engine's
// too: a look that opened the file would let another program write under this one's read.
TEST_F(DatabaseInUse, LookAtAFileThisProgramHoldsKeepsItsLocks)
{
    db.Open(path);
    const Transaction own(db);
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) FROM E1")).size(), 1);
    EXPECT_TRUE(fs::databaseInUse(path));
    ForeignTransaction late(path, {QStringLiteral("BEGIN EXCLUSIVE")});
    EXPECT_EQ(late.answer(), QStringLiteral("refused: database is locked"));
}

TEST_F(DatabaseInUse, RefusalIsInTheProgramsLanguage)
{
    const struct {
        bool english;
        const char* description;
    } languages[] = {{false, "Die Datenbankdatei wird gerade verwendet: "}, {true, "The database file is in use: "}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.description);
        const LocaleScope locale(language.english ? UserLocale::english() : UserLocale::german());
        EXPECT_EQ(refusalOf(path), QStringLiteral("VB-Error: 70\n") + QString::fromUtf8(language.description) + path);
    }
}

// There the engine cannot lock the file either: this program's own connections still count.
TEST_F(DatabaseInUse, WhereTheFileSystemKeepsNoLocksOnlyThisProgramsConnectionsAreSeen)
{
    const RefusedLocks refused(dir.path());
    EXPECT_FALSE(fs::databaseInUse(path));
    db.Open(path);
    EXPECT_TRUE(fs::databaseInUse(path));
}

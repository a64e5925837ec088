// A database file is in use while another program reads or writes it through the database
// engine, or while a window of this program keeps it open; a hold for its replacement is refused
// then, and while a hold lasts no other program begins to write the file.
#include "platform/DatabaseInUse.h"
#include "ProjectDatabase.h"
#include "platform/DatabaseUseMark.h"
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

// The box a hold on the file is refused with, empty when it is taken.
QString refusalOfHold(const QString& path)
{
    try {
        const fs::DatabaseHold held(path);
    } catch (const RuntimeError& e) {
        return ErrorTrap::boxText(vbErrorPrefix, e.number(), e.text());
    }
    return {};
}

} // namespace

class DatabaseInUse : public ProjectDatabase {
protected:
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

// The engine's locks belong to the process: this program's own connections are never another
// program, so a window that keeps a database open marks it.
TEST_F(DatabaseInUse, FileIsInUseWhileAWindowOfThisProgramMarksItByAnyPath)
{
    const Transaction own(db);
    db.Execute(QStringLiteral("INSERT INTO E1 (ID, KEN) VALUES (42, 'EIGEN')"));
    EXPECT_FALSE(fs::databaseInUse(path));

    const QString link = linkToFile();
    fs::DatabaseUseMark first;
    fs::DatabaseUseMark second;
    first.mark(link);
    EXPECT_TRUE(fs::databaseInUse(path));
    second.mark(path);
    first.release();
    EXPECT_TRUE(fs::databaseInUse(link));
    second.release();
    EXPECT_FALSE(fs::databaseInUse(path));
    second.mark(dir.path() + QStringLiteral("/missing.mdb"));
    EXPECT_FALSE(fs::databaseInUse(dir.path() + QStringLiteral("/missing.mdb")));
}

TEST_F(DatabaseInUse, HoldIsRefusedInTheProgramsLanguageWhileTheFileIsInUse)
{
    const struct {
        bool english;
        const char* description;
    } languages[] = {{false, "Die Datenbankdatei wird gerade verwendet: "}, {true, "The database file is in use: "}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.description);
        const LocaleScope locale(language.english ? UserLocale::english() : UserLocale::german());
        const QString refused = QStringLiteral("VB-Error: 70\n") + QString::fromUtf8(language.description) + path;
        {
            ForeignTransaction other(path, writing);
            ASSERT_EQ(other.answer(), QStringLiteral("begun"));
            EXPECT_EQ(refusalOfHold(path), refused);
            // Refused, the hold leaves the other program's write whole.
            EXPECT_EQ(other.commit(), QStringLiteral("committed"));
        }
        fs::DatabaseUseMark window;
        window.mark(path);
        EXPECT_EQ(refusalOfHold(path), refused);
    }
}

TEST_F(DatabaseInUse, WhileAHoldLastsNoOtherProgramBeginsToWrite)
{
    {
        const fs::DatabaseHold held(path);
        EXPECT_EQ(refusalOfHold(path), QString()) << "holds of one file nest";
        EXPECT_FALSE(fs::databaseInUse(path)) << "the program's own hold is no use by another";
        ForeignTransaction late(path, writing);
        EXPECT_EQ(late.answer(), QStringLiteral("refused: database is locked"));
        ForeignTransaction reader(path, reading);
        EXPECT_EQ(reader.answer(), QStringLiteral("begun"));
    }
    ForeignTransaction after(path, writing);
    EXPECT_EQ(after.answer(), QStringLiteral("begun"));
}

// There the engine cannot lock the file either: the marks of this program's windows still count.
TEST_F(DatabaseInUse, WhereTheFileSystemKeepsNoLocksOnlyTheMarksAreSeen)
{
    const RefusedLocks refused(dir.path());
    EXPECT_FALSE(fs::databaseInUse(path));
    EXPECT_EQ(refusalOfHold(path), QString());
    fs::DatabaseUseMark window;
    window.mark(path);
    EXPECT_TRUE(fs::databaseInUse(path));
    EXPECT_NE(refusalOfHold(path), QString());
}

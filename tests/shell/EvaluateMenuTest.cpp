/*
 * Checks which entries the Evaluate menu offers for a given set of records, and what opening it
 * writes to the tables. Each case fills E1 and A1, opens the menu by a click and compares the
 * entries and both tables, then opens it again to show that the second time adds nothing. A
 * separate test clicks an entry that is not offered.
 */
#include "EvaluateFixture.h"

#include "support/CaseName.h"

namespace {

struct MenuCase {
    const char* name;
    std::vector<const char*> records; // "id|KEN|active", active "1" or "0"
    // BONEU marks outdated results: 1 reads back as "Wahr", 0 as "Falsch".
    std::vector<const char*> results; // A1 rows before: "id|BONEU"
    // In menu order, as offeredEntries() walks the menu's actions.
    QStringList offered;
    QStringList resultsAfter;        // A1 rows afterwards: "ID|BONEU"
    // Empty when no row 0 is expected; its size, 0 or 1, is also the expected row count.
    QStringList multipleRecordAfter; // E1 row 0 afterwards: "KEN|KOM|AKT"
};

const QStringList noRows;

class EvaluateMenuEntries : public EvaluateCommands, public ::testing::WithParamInterface<MenuCase> { };

TEST_P(EvaluateMenuEntries, AreDecidedWhenTheMenuOpens)
{
    const MenuCase& c = GetParam();
    for (const char* record : c.records) {
        const QStringList parts = QString::fromLatin1(record).split(u'|');
        addWorkingRecord(parts[0].toInt(), parts[1], parts[2] == QLatin1String("1"));
    }
    for (const char* row : c.results) {
        const QStringList parts = QString::fromLatin1(row).split(u'|');
        // The value goes in unquoted, so "2|NULL" stores a real NULL rather than a text.
        main().project().cnnX().Execute(
            QStringLiteral("INSERT INTO [A1] ([ID],[BONEU]) VALUES (%1,%2)").arg(parts[0], parts[1]));
    }
    // Cleared after the setup, so that a set flag at the end can only come from opening the menu.
    main().project().setChanged(false);

    // Must come before the queries, because opening the menu is what writes the rows they expect.
    EXPECT_EQ(offeredEntries(), c.offered);
    EXPECT_EQ(rows(QStringLiteral("SELECT [ID],[BONEU] FROM [A1] ORDER BY [ID]")), c.resultsAfter);
    EXPECT_EQ(rows(QStringLiteral("SELECT [KEN],[KOM],[AKT] FROM [E1] WHERE [ID]=0")), c.multipleRecordAfter);
    // Opening it again adds nothing and offers the same.
    EXPECT_EQ(offeredEntries(), c.offered);
    EXPECT_EQ(rows(QStringLiteral("SELECT [ID],[BONEU] FROM [A1] ORDER BY [ID]")), c.resultsAfter);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM [E1] WHERE [ID]=0")),
              QStringList{QString::number(c.multipleRecordAfter.size())});
    EXPECT_FALSE(main().project().changed()) << "opening the menu changes nothing the user made";
}

// One active record offers mnuNEUBERECHNEN, and mnuBERECHNEN too only if BONEU is false; a missing
// A1 row is added as "Wahr". Three active records offer only mnuMBERECHNEN and need a row 0 in E1
// and A1; rows already there keep their values, as the last case shows.
INSTANTIATE_TEST_SUITE_P(
    ActiveRecords, EvaluateMenuEntries,
    ::testing::Values(
        MenuCase{"none active", {"1|A|0"}, {"1|0"}, {}, {"1|Falsch"}, noRows},
        MenuCase{"one without results", {"1|A|0", "2|B|1"}, {}, {"mnuNEUBERECHNEN"}, {"2|Wahr"}, noRows},
        MenuCase{"one with outdated results", {"2|B|1"}, {"2|1"}, {"mnuNEUBERECHNEN"}, {"2|Wahr"}, noRows},
        MenuCase{
            "one with valid results", {"2|B|1"}, {"2|0"}, {"mnuBERECHNEN", "mnuNEUBERECHNEN"}, {"2|Falsch"}, noRows},
        MenuCase{
            "one whose results flag holds no value", {"2|B|1"}, {"2|NULL"}, {"mnuNEUBERECHNEN"}, {"2|NULL"}, noRows},
        MenuCase{"three active",
                 {"1|A|1", "2|B|1", "3|C|1"},
                 {"1|0"},
                 {"mnuMBERECHNEN"},
                 {"0|Wahr", "1|Falsch"},
                 {"M|Mehrfachauswertung|NULL"}},
        MenuCase{"three active and an earlier multiple evaluation",
                 {"0|M|0", "1|A|1", "2|B|1", "3|C|1"},
                 {"0|0"},
                 {"mnuMBERECHNEN"},
                 {"0|Falsch"},
                 {"M|NULL|Falsch"}}),
    CaseName());

TEST_F(EvaluateCommands, AnEntryNotOfferedRunsNothing)
{
    // With no A1 row, opening the menu marks the results as outdated, which leaves mnuBERECHNEN
    // disabled when the click arrives.
    addWorkingRecord(1, QStringLiteral("A"), true);
    EXPECT_FALSE(choose("mnuBERECHNEN")) << "the record has no valid results";
    EXPECT_EQ(singlePage(), nullptr);
    EXPECT_TRUE(fileMenuEnabled());
}

} // namespace

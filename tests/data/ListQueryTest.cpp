#include "DataFixture.h"

#include "data/CriteriaQuery.h"
#include "data/ListQuery.h"
#include "support/ErrorNumber.h"

using data::SearchCriteria;
using data::SearchCriterion;
using platform::Answer;
using platform::Buttons;

TEST(RecordListQuery, ListsActiveRecordsByIdOrAllByIdentifier)
{
    EXPECT_EQ(data::recordListSql("ID", "E1", "ID", true),
              "SELECT [ID] FROM [E1] WHERE [AKT]=true and [ID]<>0 ORDER BY [ID]");
    EXPECT_EQ(data::recordListSql("KEN", "E1", "ID", false), "SELECT [KEN] FROM [E1] WHERE [ID]<>0 ORDER BY [KEN]");
}

TEST(CriteriaQuery, NormalisesEachOperatorAndKeepsEachPattern)
{
    struct Case {
        const char* name;
        SearchCriteria criteria;
        QStringList comparisons;
        QString sql;
    };
    const Case cases[] = {
        {"text with an empty operator, a sort-only column",
         {{{"PROJ", "P1", ""}, {"ID", {}, ""}}},
         {"=", "=", "=", "="},
         "SELECT [ID],[PROJ],[ID] FROM [E0] WHERE [PROJ]='P1' ORDER BY [PROJ],[ID]"},
        {"text with LIKE",
         {{{"PROJ", "P1", "LIKE"}}},
         {"LIKE", "=", "=", "="},
         "SELECT [ID],[PROJ] FROM [E0] WHERE [PROJ]LIKE'%P1%' ORDER BY [PROJ]"},
        {"a number with LIKE and a text with >",
         {{{"ID", 3, "LIKE"}, {"PROJ", "P", ">"}}},
         {"=", "=", "=", "="},
         "SELECT [ID],[ID],[PROJ] FROM [E0] WHERE [ID]=3 AND [PROJ]='P' ORDER BY [ID],[PROJ]"},
        {"numbers keep their ordering operators",
         {{{"ID", 3, ">="}, {"QART", 1, "<>"}}},
         {">=", "<>", "=", "="},
         "SELECT [ID],[ID],[QART] FROM [E0] WHERE [ID]>=3 AND [QART]<>1 ORDER BY [ID],[QART]"},
        {"each text criterion keeps its own pattern",
         {{{"PROJ", "A", "LIKE"}, {"QUELLE", "B", "="}}},
         {"LIKE", "=", "=", "="},
         "SELECT [ID],[PROJ],[QUELLE] FROM [E0] WHERE [PROJ]LIKE'%A%' AND [QUELLE]='B' ORDER BY [PROJ],[QUELLE]"},
        {"operators compare exactly",
         {{{"PROJ", "A", "like"}, {"ID", 1, " <"}}},
         {"=", "=", "=", "="},
         "SELECT [ID],[PROJ],[ID] FROM [E0] WHERE [PROJ]='A' AND [ID]=1 ORDER BY [PROJ],[ID]"},
        {"values are quoted",
         {{{"PROJ", "x' OR '1'='1", "LIKE"}}},
         {"LIKE", "=", "=", "="},
         "SELECT [ID],[PROJ] FROM [E0] WHERE [PROJ]LIKE'%x'' OR ''1''=''1%' ORDER BY [PROJ]"},
    };
    for (Case c : cases) {
        data::normaliseComparisons(c.criteria);
        QStringList used;
        for (const SearchCriterion& s : c.criteria)
            used << s.comparison;
        EXPECT_EQ(used, c.comparisons) << c.name;
        EXPECT_EQ(data::idSearchSql("E0", c.criteria), c.sql) << c.name;
    }
}

namespace {

class Lists : public DataFixture {
protected:
    void SetUp() override
    {
        exec("INSERT INTO [E1] ([ID],[KEN],[AKT]) VALUES (0,'M',1),(7,'a2',1),(3,'B1',0),(9,'A1',1)");
    }
};

} // namespace

TEST_F(Lists, LidAndLkenGiveParallelListsWithoutIdZero)
{
    clsDATEN data;
    std::vector<int32_t> ids{42};
    std::vector<QString> kens;
    data.LID(ids, true);
    data.LKEN(kens, true);
    EXPECT_EQ(ids, (std::vector<int32_t>{7, 9}));
    EXPECT_EQ(kens, (std::vector<QString>{"a2", "A1"}));

    data.LID(ids, false);
    data.LKEN(kens, false);
    EXPECT_EQ(ids, (std::vector<int32_t>{9, 7, 3})) << "sorted by identifier, letter case ignored";
    EXPECT_EQ(kens, (std::vector<QString>{"A1", "a2", "B1"}));
}

TEST_F(Lists, LidWithoutRowsLeavesTheListAndFailuresReachTheCaller)
{
    exec("UPDATE [E1] SET [AKT]=0");
    clsDATEN data;
    std::vector<int32_t> ids{42};
    data.LID(ids, true);
    EXPECT_EQ(ids, (std::vector<int32_t>{42}));

    exec("INSERT INTO [E1] ([ID],[KEN]) VALUES (11,NULL)");
    std::vector<QString> kens;
    EXPECT_THROW(data.LKEN(kens, false), platform::RuntimeError);
}

TEST_F(Lists, LidHoldsAtMost32767Records)
{
    // Active records 7 and 9 plus 32765 more.
    exec("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 32864) "
         "INSERT INTO [E1] ([ID],[KEN],[AKT]) SELECT i, 'K', 1 FROM n");
    clsDATEN data;
    std::vector<int32_t> ids;
    data.LID(ids, true);
    EXPECT_EQ(ids.size(), 32767u);

    exec("INSERT INTO [E1] ([ID],[KEN],[AKT]) VALUES (40000,'K',1)");
    EXPECT_EQ(errorNumberOf([&] { data.LID(ids, true); }), platform::err::Overflow)
        << "the 16-bit row counter overflows";
}

TEST_F(Lists, LoeschenDeletesTheSelectionUnderAllFourCriteria)
{
    exec("INSERT INTO [A2] ([ID],[I1],[LST],[NRBE],[Q]) VALUES "
         "(5,1,1,1,1),(5,1,1,1,2),(5,1,1,2,1),(5,2,1,1,1),(6,1,1,1,1)");
    clsDATEN data;
    data.setETABELLE("A2");
    data.setESPIDW(5);
    EXPECT_TRUE(data.LOESCHEN("I1", 1, "LST", 1, "NRBE", 1, "Q", 1));
    EXPECT_EQ(rows("SELECT [ID],[I1],[NRBE],[Q] FROM [A2] ORDER BY [ID],[I1],[NRBE],[Q]"),
              (QStringList{"5|1|1|2", "5|1|2|1", "5|2|1|1", "6|1|1|1"}));

    EXPECT_TRUE(data.LOESCHEN());
    EXPECT_EQ(rows("SELECT [ID] FROM [A2]"), QStringList{"6"});
}

TEST_F(Lists, LoeschenReportsAFailureWithTheRuntimeErrorBox)
{
    clsDATEN data;
    data.setETABELLE("NOSUCH");
    expectBox(platform::ErrorTrap::boxText("VB-Error: ", platform::err::SqlRejected, "no such table: NOSUCH"),
              "Datenfehler", Buttons::OKCancel, Answer::Cancel);
    EXPECT_FALSE(data.LOESCHEN());
}

TEST_F(Lists, IdkritFindsIdsOverTheWholeTable)
{
    exec("INSERT INTO [E1] ([ID],[KEN]) VALUES (2,'A2')");
    clsDATEN data;
    std::vector<int32_t> ids{42};
    QString comparison = ">";
    EXPECT_TRUE(data.IDKRIT(ids, "KEN", "A2", &comparison, "ID"));
    EXPECT_EQ(comparison, "=");
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 7})) << "text compares without letter case, sorted by KEN then ID";

    EXPECT_TRUE(data.IDKRIT(ids, "ID"));
    EXPECT_EQ(ids, (std::vector<int32_t>{0, 2, 3, 7, 9}));

    comparison = "LIKE";
    EXPECT_TRUE(data.IDKRIT(ids, "KEN", "1", &comparison));
    EXPECT_EQ(ids, (std::vector<int32_t>{9, 3}));

    EXPECT_FALSE(data.IDKRIT(ids, "KEN", "ZZ"));
    EXPECT_EQ(ids, (std::vector<int32_t>{9, 3})) << "no row leaves the list alone";
}

TEST_F(Lists, IdkritWithAValueOnlyOnALaterCriterionIsRefused)
{
    clsDATEN data;
    std::vector<int32_t> ids;
    expectBox(platform::ErrorTrap::boxText("VB-Error: ", platform::err::SqlRejected, "near \"AND\": syntax error"),
              "Datenfehler", Buttons::OKCancel, Answer::Cancel);
    EXPECT_FALSE(data.IDKRIT(ids, "KEN", {}, nullptr, "ID", 3));
}

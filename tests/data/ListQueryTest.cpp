/*
 * Checks the queries that list, search and delete records, first as text and then through clsDATEN
 * against real tables. The text tests compare the SQL and its bound values, with operators reduced
 * to those that suit the value's type. The Lists tests then run LID, LKEN, LOESCHEN and IDKRIT on
 * a few E1 rows, where the order of the returned ids matters as much as their number. Failures
 * take two routes: LID and LKEN throw to the caller, while LOESCHEN and IDKRIT show a box and
 * return false.
 */
#include "DataFixture.h"

#include "data/CriteriaQuery.h"
#include "data/ListQuery.h"
#include "platform/DateText.h"
#include "platform/Value.h"
#include "support/ErrorNumber.h"

#include <limits>
#include <vector>

using data::SearchCriteria;
using data::SearchCriterion;
using platform::Answer;
using platform::Buttons;

TEST(RecordListQuery, ListsActiveRecordsByIdOrAllByIdentifier)
{
    // The last argument decides both filter and order: true keeps active records sorted by id,
    // false takes inactive ones too and sorts by KEN. The order does not follow the selected
    // column, which is what keeps the lists of LID and LKEN parallel.
    EXPECT_EQ(data::recordListSql("ID", "E1", "ID", true),
              "SELECT [ID] FROM [E1] WHERE [AKT]=true and [ID]<>0 ORDER BY [ID]");
    EXPECT_EQ(data::recordListSql("KEN", "E1", "ID", false), "SELECT [KEN] FROM [E1] WHERE [ID]<>0 ORDER BY [KEN]");
}

namespace {

platform::Value text(const char* value) { return platform::Value::fromText(QString::fromUtf8(value)); }
platform::Value number(int32_t value) { return platform::Value::fromInt32(value); }

void expectQuery(const data::BoundQuery& query, const QString& sql, const std::vector<platform::Value>& parameters,
                 const char* name)
{
    EXPECT_EQ(query.sql, sql) << name;
    EXPECT_EQ(query.parameters, parameters) << name;
}

} // namespace

TEST(CriteriaQuery, NormalisesEachOperatorAndKeepsEachPattern)
{
    // The comparisons are the expected operators of the four criterion slots after normalising;
    // unused and sort-only slots end up as "=" too. The parameters follow the order of the
    // question marks in the SQL.
    struct Case {
        const char* name;
        SearchCriteria criteria;
        QStringList comparisons;
        QString sql;
        std::vector<platform::Value> parameters;
    };
    // Text accepts "=" and LIKE, numbers accept "=" and the ordering operators, and other
    // combinations fall back to "=". The match is exact, so "like" in small letters and "<" after
    // a blank fall back as well. LIKE wraps the value in percent signs, P1 becoming %P1%, but only
    // for its own criterion. A missing value just sorts, whereas a given Null writes the
    // comparison without a placeholder, so the engine rejects the statement instead of quietly
    // finding nothing.
    const Case cases[] = {
        {"text with an empty operator, a sort-only column",
         {{{"PROJ", "P1", ""}, {"ID", {}, ""}}},
         {"=", "=", "=", "="},
         "SELECT [ID],[PROJ],[ID] FROM [E0] WHERE [PROJ]=? ORDER BY [PROJ],[ID]",
         {text("P1")}},
        {"text with LIKE",
         {{{"PROJ", "P1", "LIKE"}}},
         {"LIKE", "=", "=", "="},
         "SELECT [ID],[PROJ] FROM [E0] WHERE [PROJ]LIKE? ORDER BY [PROJ]",
         {text("%P1%")}},
        {"a number with LIKE and a text with >",
         {{{"ID", 3, "LIKE"}, {"PROJ", "P", ">"}}},
         {"=", "=", "=", "="},
         "SELECT [ID],[ID],[PROJ] FROM [E0] WHERE [ID]=? AND [PROJ]=? ORDER BY [ID],[PROJ]",
         {number(3), text("P")}},
        {"numbers keep their ordering operators",
         {{{"ID", 3, ">="}, {"QART", 1, "<>"}}},
         {">=", "<>", "=", "="},
         "SELECT [ID],[ID],[QART] FROM [E0] WHERE [ID]>=? AND [QART]<>? ORDER BY [ID],[QART]",
         {number(3), number(1)}},
        {"each text criterion keeps its own pattern",
         {{{"PROJ", "A", "LIKE"}, {"QUELLE", "B", "="}}},
         {"LIKE", "=", "=", "="},
         "SELECT [ID],[PROJ],[QUELLE] FROM [E0] WHERE [PROJ]LIKE? AND [QUELLE]=? ORDER BY [PROJ],[QUELLE]",
         {text("%A%"), text("B")}},
        {"operators compare exactly",
         {{{"PROJ", "A", "like"}, {"ID", 1, " <"}}},
         {"=", "=", "=", "="},
         "SELECT [ID],[PROJ],[ID] FROM [E0] WHERE [PROJ]=? AND [ID]=? ORDER BY [PROJ],[ID]",
         {text("A"), number(1)}},
        {"values are parameters as a whole",
         {{{"PROJ", "x' OR '1'='1", "LIKE"}, {"QUELLE", "a]%_'", "="}}},
         {"LIKE", "=", "=", "="},
         "SELECT [ID],[PROJ],[QUELLE] FROM [E0] WHERE [PROJ]LIKE? AND [QUELLE]=? ORDER BY [PROJ],[QUELLE]",
         {text("%x' OR '1'='1%"), text("a]%_'")}},
        {"a given Null leaves the comparison for the engine to refuse",
         {{{"PROJ", platform::Value::null(), "LIKE"}}},
         {"=", "=", "=", "="},
         "SELECT [ID],[PROJ] FROM [E0] WHERE [PROJ]= ORDER BY [PROJ]",
         {}},
    };
    // Taken by value because normaliseComparisons changes the criteria in place, and the table is
    // const.
    for (Case c : cases) {
        data::normaliseComparisons(c.criteria);
        QStringList used;
        for (const SearchCriterion& s : c.criteria)
            used << s.comparison;
        EXPECT_EQ(used, c.comparisons) << c.name;
        expectQuery(data::idSearchSql("E0", c.criteria), c.sql, c.parameters, c.name);
    }
}

// These criteria go to idSearchSql without being normalised first, so the builder has to restrict
// the operators itself. The operator is the one part of a criterion that enters the text unquoted
// and unbound: "<>0 OR [ID]" must shrink to "=", giving [ID]=? with 3 as its parameter.
TEST(CriteriaQuery, WritesOnlyTheOperatorsItAllowsWhateverItIsGiven)
{
    const struct {
        const char* name;
        SearchCriteria criteria;
        QString sql;
        std::vector<platform::Value> parameters;
    } cases[] = {
        {"SQL text in a number's operator",
         {{{"ID", 3, "<>0 OR [ID]"}}},
         "SELECT [ID],[ID] FROM [E0] WHERE [ID]=? ORDER BY [ID]",
         {number(3)}},
        {"an ordering operator on a text",
         {{{"PROJ", "P", "<"}}},
         "SELECT [ID],[PROJ] FROM [E0] WHERE [PROJ]=? ORDER BY [PROJ]",
         {text("P")}},
        {"LIKE on a number",
         {{{"ID", 3, "LIKE"}}},
         "SELECT [ID],[ID] FROM [E0] WHERE [ID]=? ORDER BY [ID]",
         {number(3)}},
        {"an allowed operator stays",
         {{{"ID", 3, "<="}, {"PROJ", "P", "LIKE"}}},
         "SELECT [ID],[ID],[PROJ] FROM [E0] WHERE [ID]<=? AND [PROJ]LIKE? ORDER BY [ID],[PROJ]",
         {number(3), text("%P%")}},
    };
    for (const auto& c : cases)
        expectQuery(data::idSearchSql("E0", c.criteria), c.sql, c.parameters, c.name);
}

namespace {

// Id 0 is active but must stay out of the LID and LKEN lists, id 3 is inactive, and the small a in
// a2 shows whether sorting respects letter case. Ids and identifiers sort differently, so a wrong
// order is noticed.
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
    // The 42 must be gone after the call, since a successful LID replaces the list and does not
    // append to it.
    std::vector<int32_t> ids{42};
    std::vector<QString> kens;
    data.LID(ids, true);
    data.LKEN(kens, true);
    EXPECT_EQ(ids, (std::vector<int32_t>{7, 9}));
    EXPECT_EQ(kens, (std::vector<QString>{"a2", "A1"}));

    // A case-sensitive sort would put a2 behind B1 and give 9, 3, 7.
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

    // The Null KEN cannot become a text, and LKEN lets that error out as an exception without
    // showing a box.
    exec("INSERT INTO [E1] ([ID],[KEN]) VALUES (11,NULL)");
    std::vector<QString> kens;
    EXPECT_THROW(data.LKEN(kens, false), platform::RuntimeError);
}

TEST_F(Lists, LidHoldsAtMost32767Records)
{
    // Active records 7 and 9 plus 32765 more.
    exec("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 32864) "
         "INSERT INTO [E1] ([ID],[KEN],[AKT]) SELECT i, 'K', 1 FROM n");
    // The ids 100 to 32864 are 32765 rows, which with 7 and 9 make 32767, the largest 16-bit
    // count. The record added further down is number 32768 and turns the same call into an
    // overflow error.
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
    // The four surviving rows each differ from the deleted one in a single column: Q, NRBE, I1 or
    // ID. Losing one of those conditions would therefore delete a row too many.
    EXPECT_TRUE(data.LOESCHEN("I1", 1, "LST", 1, "NRBE", 1, "Q", 1));
    EXPECT_EQ(rows("SELECT [ID],[I1],[NRBE],[Q] FROM [A2] ORDER BY [ID],[I1],[NRBE],[Q]"),
              (QStringList{"5|1|1|2", "5|1|2|1", "5|2|1|1", "6|1|1|1"}));

    // Without criteria the id alone limits the deletion, so every row of record 5 goes and record
    // 6 stays.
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
    // The comparison is passed by pointer and written back: ">" does not suit a text, so the
    // caller finds "=" in it afterwards. Both A2 and a2 match, and the extra column ID settles
    // their order as 2 before 7.
    QString comparison = ">";
    EXPECT_TRUE(data.IDKRIT(ids, "KEN", "A2", &comparison, "ID"));
    EXPECT_EQ(comparison, "=");
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 7})) << "text compares without letter case, sorted by KEN then ID";

    // With no value the column only sorts. Id 0 appears here, unlike in LID, because IDKRIT does
    // not exclude it.
    EXPECT_TRUE(data.IDKRIT(ids, "ID"));
    EXPECT_EQ(ids, (std::vector<int32_t>{0, 2, 3, 7, 9}));

    // The value 1 is searched as %1% and finds A1 and B1, ids 9 and 3 in KEN order.
    comparison = "LIKE";
    EXPECT_TRUE(data.IDKRIT(ids, "KEN", "1", &comparison));
    EXPECT_EQ(ids, (std::vector<int32_t>{9, 3}));

    EXPECT_FALSE(data.IDKRIT(ids, "KEN", "ZZ"));
    EXPECT_EQ(ids, (std::vector<int32_t>{9, 3})) << "no row leaves the list alone";
}

TEST_F(Lists, IdkritFindsHostileTextsAsTheyStandAndKeepsAPatternsWildcards)
{
    exec("INSERT INTO [E1] ([ID],[KEN]) VALUES (11,'O''Neil'),(12,'x'' OR ''1''=''1'),(13,'50%'),(14,'5_0'),"
         "(15,'a]b'),(16,'500'),(17,'[a]b')");
    // With "=" the signs % and _ are plain characters. With LIKE they stay wildcards: 5_0 is
    // searched as %5_0% and finds both 500 and 5_0, with 500 first because 0 sorts before the
    // underscore. Square brackets have no special meaning in a pattern, so [a] finds [a]b but not
    // a]b.
    const struct {
        const char* value;
        const char* comparison;
        std::vector<int32_t> ids; // sorted by KEN, then ID
    } cases[] = {
        {"O'Neil", "=", {11}},
        {"x' OR '1'='1", "=", {12}},
        {"50%", "=", {13}},
        {"5_0", "=", {14}},
        {"a]b", "=", {15}},
        {"'", "LIKE", {11, 12}},
        {"' OR '1'='1", "LIKE", {12}},
        {"5_0", "LIKE", {16, 14}},
        {"0%", "LIKE", {13, 16, 14}},
        {"]", "LIKE", {17, 15}},
        {"[a]", "LIKE", {17}},
    };
    clsDATEN data;
    for (const auto& c : cases) {
        std::vector<int32_t> ids;
        QString comparison = c.comparison;
        EXPECT_TRUE(data.IDKRIT(ids, "KEN", c.value, &comparison)) << c.value << ' ' << c.comparison;
        EXPECT_EQ(ids, c.ids) << c.value << ' ' << c.comparison;
    }
}

TEST_F(Lists, IdkritFindsTheRowEachKindOfValueWasWrittenAs)
{
    // 9e999 is too large for a double and is stored as infinity, which the ">=" case looks for.
    exec("INSERT INTO [E1] ([ID],[KEN],[AKT],[D],[UAB]) VALUES (21,'K',1,2.5,NULL),(22,'K',0,3,9e999)");
    exec("INSERT INTO [E2] ([ID],[DATUM]) VALUES (31,'2003-03-12'),(32,'2003-03-13')");
    clsDATEN written;
    // Points the write at row 21. The single 0.1f is not equal to the double 0.1, so it is stored
    // through DVTS and the search has to convert it the same way to find it.
    written.setESPIDW(21);
    ASSERT_TRUE(written.DVTS("UAB", 0.1f));
    const struct {
        const char* name;
        const char* table;
        const char* column;
        data::CriterionValue value;
        const char* comparison;
        std::vector<int32_t> ids;
    } cases[] = {
        {"16-bit whole number", "E1", "ID", int16_t{21}, "=", {21}},
        {"32-bit whole number", "E1", "ID", 22, "=", {22}},
        {"single as it was stored", "E1", "UAB", 0.1f, "=", {21}},
        {"double with a fraction", "E1", "D", 2.5, "=", {21}},
        {"whole double", "E1", "D", 3.0, "=", {22}},
        {"infinity", "E1", "UAB", std::numeric_limits<double>::infinity(), ">=", {22}},
        {"Boolean", "E1", "AKT", false, "=", {3, 22}},
        {"date", "E2", "DATUM", platform::Value::fromDate(platform::makeDateTime(2003, 3, 12)), "=", {31}},
    };
    for (const auto& c : cases) {
        clsDATEN data;
        data.setETABELLE(c.table);
        std::vector<int32_t> ids;
        QString comparison = c.comparison;
        EXPECT_TRUE(data.IDKRIT(ids, c.column, c.value, &comparison)) << c.name;
        EXPECT_EQ(ids, c.ids) << c.name;
    }
}

TEST_F(Lists, IdkritWithAValueOnlyOnALaterCriterionIsRefused)
{
    clsDATEN data;
    std::vector<int32_t> ids;
    expectBox(platform::ErrorTrap::boxText("VB-Error: ", platform::err::SqlRejected, "near \"AND\": syntax error"),
              "Datenfehler", Buttons::OKCancel, Answer::Cancel);
    // KEN has no value and so adds no comparison, yet ID=3 as the second criterion still brings
    // its AND. A value on a later criterion therefore needs one on the first.
    EXPECT_FALSE(data.IDKRIT(ids, "KEN", {}, nullptr, "ID", 3));
}

/*
 * Checks the SQL text and bound values that selectionSql, wholeRowSql, SelectionTexts and indexSql
 * make from a key context and up to four criteria. No database is opened: texts are compared
 * character by character, blanks included, and parameters in the order of their question marks.
 * One table of selection cases serves three tests, so the directly built, the kept and the
 * whole-row query are held to the same expectations. The index query has its own table because it
 * orders its conditions differently.
 */
#include "data/IndexQuery.h"
#include "data/SelectionQuery.h"

#include <gtest/gtest.h>

using data::Criteria;
using data::KeyContext;
using platform::Value;

namespace {

// An empty id column means no id condition, whatever id is passed. Extra keys left out become
// empty names, which add neither a column nor a condition.
KeyContext keyOf(const QString& table, const QString& idColumn, int32_t id, std::array<QString, 3> extraKeys = {},
                 std::array<QString, 3> extraValues = {})
{
    KeyContext key;
    key.ETABELLE = table;
    key.ESPID = idColumn;
    key.ESPIDW = id;
    key.extraKeys = extraKeys;
    key.extraKeyValues = extraValues;
    return key;
}

// SPV is the column to be read. The index cases leave it empty, since indexSql takes its column
// from the criteria.
struct SelectionCase {
    const char* name;
    KeyContext key;
    QString SPV;
    Criteria criteria;
    QString sql;
    std::vector<Value> parameters;
};

Value id(int32_t value) { return Value::fromInt32(value); }
Value text(const char* value) { return Value::fromText(QString::fromUtf8(value)); }

void expectQuery(const data::BoundQuery& query, const SelectionCase& c)
{
    EXPECT_EQ(query.sql.toStdString(), c.sql.toStdString()) << c.name;
    EXPECT_EQ(query.parameters, c.parameters) << c.name;
}

} // namespace

// The table is built on the first call and shared by reference afterwards, so a test that needs to
// alter a case has to copy it.
const std::vector<SelectionCase>& selectionCases()
{
    // Conditions come in the order id, extra keys, criteria, and the parameters follow them. The
    // key and criterion columns also join the column list, but only criteria reach ORDER BY. A
    // name containing ] is put in backticks with inner backticks doubled, so x]`y becomes `x]``y`,
    // while an apostrophe alone stays within brackets. Unlike a criterion, an extra key with an
    // empty value still compares, with the empty text. In the last case the empty first pair means
    // ORDER BY is never written and I1 follows a bare comma.
    static const std::vector<SelectionCase> cases = {
        {"id and one criterion with value",
         keyOf("G0", "ID", 5),
         "XMIN",
         {{{"IDOBJEKT", 11}}},
         "SELECT [XMIN],[ID],[IDOBJEKT] FROM [G0] WHERE [ID] = ? AND [IDOBJEKT]=? ORDER BY [IDOBJEKT]",
         {id(5), id(11)}},
        {"no id, first extra key opens the clause",
         keyOf("SONDRU_VE1", "", 0, {"AKVK"}, {"X1"}),
         "IDK",
         {},
         "SELECT [IDK],[AKVK] FROM [SONDRU_VE1] WHERE [AKVK] =?",
         {text("X1")}},
        {"a column without value only sorts",
         keyOf("E2", "ID", 7),
         "Q",
         {{{"I1", {}}}},
         "SELECT [Q],[ID],[I1] FROM [E2] WHERE [ID] = ? ORDER BY [I1]",
         {id(7)}},
        {"three extra keys, two blanks before the third",
         keyOf("T", "ID", 1, {"K1", "K2", "K3"}, {"a", "b", "c"}),
         "V",
         {},
         "SELECT [V],[ID],[K1],[K2],[K3] FROM [T] WHERE [ID] = ? AND [K1] =? AND [K2] =?  AND [K3] =?",
         {id(1), text("a"), text("b"), text("c")}},
        {"an empty extra key value compares with the empty text",
         keyOf("T", "ID", 1, {"K1"}, {""}),
         "V",
         {},
         "SELECT [V],[ID],[K1] FROM [T] WHERE [ID] = ? AND [K1] =?",
         {id(1), text("")}},
        {"no id, a criterion opens the clause",
         keyOf("E1", "", 0),
         "ID",
         {{{"KEN", "A1"}, {"ID", {}}}},
         "SELECT [ID],[KEN],[ID] FROM [E1] WHERE [KEN]=? ORDER BY [KEN],[ID]",
         {text("A1")}},
        {"text values are parameters as a whole",
         keyOf("E1", "ID", 3),
         "KOM",
         {{{"KEN", "x' OR '1'='1"}}},
         "SELECT [KOM],[ID],[KEN] FROM [E1] WHERE [ID] = ? AND [KEN]=? ORDER BY [KEN]",
         {id(3), text("x' OR '1'='1")}},
        {"extra key values are parameters too",
         keyOf("E1", "ID", 3, {"KEN"}, {"O'Neil"}),
         "KOM",
         {},
         "SELECT [KOM],[ID],[KEN] FROM [E1] WHERE [ID] = ? AND [KEN] =?",
         {id(3), text("O'Neil")}},
        {"a given Null leaves the comparison for the engine to refuse",
         keyOf("E1", "ID", 3),
         "KOM",
         {{{"KEN", Value::null()}}},
         "SELECT [KOM],[ID],[KEN] FROM [E1] WHERE [ID] = ? AND [KEN]= ORDER BY [KEN]",
         {id(3)}},
        {"names holding a bracket or an apostrophe",
         keyOf("a]b", "ID", 3),
         "O'Neil",
         {{{"x]`y", 1}}},
         "SELECT [O'Neil],[ID],`x]``y` FROM `a]b` WHERE [ID] = ? AND `x]``y`=? ORDER BY `x]``y`",
         {id(3), id(1)}},
        {"four pairs",
         keyOf("A2", "ID", 2),
         "S",
         {{{"I1", 1}, {"LST", 2}, {"NRBE", 3}, {"Q", {}}}},
         "SELECT [S],[ID],[I1],[LST],[NRBE],[Q] FROM [A2] WHERE [ID] = ? AND [I1]=? AND [LST]=? AND [NRBE]=? "
         "ORDER BY [I1],[LST],[NRBE],[Q]",
         {id(2), id(1), id(2), id(3)}},
        {"a named pair after an empty one makes a text the engine refuses",
         keyOf("E2", "ID", 1),
         "Q",
         {{{"", {}}, {"I1", {}}}},
         "SELECT [Q],[ID],[I1] FROM [E2] WHERE [ID] = ?,[I1]",
         {id(1)}},
    };
    return cases;
}

TEST(SelectionQuery, BuildsTheTextOfEveryKeyShape)
{
    for (const SelectionCase& c : selectionCases())
        expectQuery(data::selectionSql(c.key, c.SPV, c.criteria), c);
}

// A kept text serves only a call of its own shape, a given Null included, with the new values.
TEST(SelectionQuery, KeptTextsGiveWhatABuiltTextGives)
{
    // One object serves every case, so texts of similar shape meet in it. Two cases share table
    // E1, column KOM and criterion KEN, but one has a text and gives [KEN]=? while the other has
    // Null and gives [KEN]= without a parameter; mixing them up would break the match of
    // placeholders and values.
    data::SelectionTexts texts;
    // The second round asks for shapes already seen in the first, so it covers reuse as well as
    // building.
    for (int round = 0; round < 2; ++round)
        for (const SelectionCase& c : selectionCases())
            expectQuery(texts.selection(c.key, c.SPV, c.criteria), c);
}

// The whole row is read from the rows a column's selection reads, in its order: only the column
// list differs.
TEST(SelectionQuery, AWholeRowSelectsEveryColumnOfTheSameRows)
{
    for (SelectionCase c : selectionCases()) {
        // Cuts at the first " FROM " and keeps its leading blank, so "SELECT *" joins on directly.
        // This works as long as no column name in the cases contains that word between blanks. The
        // parameters stay unchanged because the column list binds none.
        const qsizetype from = c.sql.indexOf(" FROM ");
        c.sql = "SELECT *" + c.sql.mid(from);
        expectQuery(data::wholeRowSql(c.key, c.criteria), c);
    }
}

TEST(IndexQuery, TakesTheLastNamedColumnAsIndexAndTheOthersAsCriteria)
{
    // Here criteria come first, then extra keys, and the id last, the reverse of a selection:
    // LST=2 under id 5 binds 2 before 5. The index column carries no value and is the only one
    // selected and sorted by. Later extra keys count only if the first is named. A gap in the
    // names yields the empty column [] and also drops the criterion before it, so A=1 leaves no
    // trace in the text.
    const SelectionCase cases[] = {
        {"index column alone",
         keyOf("E2", "ID", 5),
         "",
         {{{"I1", {}}}},
         "SELECT [I1] FROM [E2] WHERE [ID] = ? ORDER BY [I1]",
         {id(5)}},
        {"one criterion",
         keyOf("A2", "ID", 5),
         "",
         {{{"LST", 2}, {"I1", {}}}},
         "SELECT [I1] FROM [A2] WHERE [LST]=? AND [ID] = ? ORDER BY [I1]",
         {id(2), id(5)}},
        {"three criteria",
         keyOf("T", "ID", 5),
         "",
         {{{"A", 1}, {"B", "x"}, {"C", 3}, {"D", {}}}},
         "SELECT [D] FROM [T] WHERE [A]=? AND [B]=? AND [C]=? AND [ID] = ? ORDER BY [D]",
         {id(1), text("x"), id(3), id(5)}},
        {"no id column reads the whole table",
         keyOf("E1", "", 0),
         "",
         {{{"ID", {}}}},
         "SELECT [ID] FROM [E1] ORDER BY [ID]",
         {}},
        {"extra keys after the criteria",
         keyOf("SONDRU_VE2", "IDK", 4, {"A", "B", "C"}, {"1", "2", "3"}),
         "",
         {{{"MNR", {}}}},
         "SELECT [MNR] FROM [SONDRU_VE2] WHERE [A] =? AND [B]=? AND [C]=? AND [IDK] = ? ORDER BY [MNR]",
         {text("1"), text("2"), text("3"), id(4)}},
        {"later extra keys need the first",
         keyOf("T", "ID", 1, {"", "B", "C"}, {"", "2", "3"}),
         "",
         {{{"X", {}}}},
         "SELECT [X] FROM [T] WHERE [ID] = ? ORDER BY [X]",
         {id(1)}},
        {"a gap in the names selects no column",
         keyOf("T", "ID", 1),
         "",
         {{{"A", 1}, {"", {}}, {"C", {}}}},
         "SELECT [] FROM [T] WHERE [ID] = ? ORDER BY []",
         {id(1)}},
        {"a table name holding a bracket",
         keyOf("a]b", "ID", 1),
         "",
         {{{"X", {}}}},
         "SELECT [X] FROM `a]b` WHERE [ID] = ? ORDER BY [X]",
         {id(1)}},
    };
    for (const SelectionCase& c : cases)
        expectQuery(data::indexSql(c.key, c.criteria), c);
}

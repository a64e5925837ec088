// The statistics rows of the multiple page's results table as the page prints them, for records
// as the project holds them: never evaluated, with a value stored as Null, with stored zeros.
#include "MultiplePageFixture.h"
#include "platform/Connection.h"
#include "support/CaseName.h"
#include "support/QStringPrinting.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Kind = RecordingSurface::Operation::Kind;

// A result column's mean, standard deviation and coefficient of variation as shown.
using ShownStatistics = std::array<QString, 3>;

// An evaluated record with its results EV1, KS1, EV2, KS2, EV21.
EvaluatedRecord evaluated(int id, const char* ken, std::array<float, 5> results)
{
    EvaluatedRecord record = sampleRecord();
    record.general.id = id;
    record.general.ken = QString::fromUtf8(ken);
    record.ev1 = results[0], record.ks1 = results[1], record.ev2 = results[2], record.ks2 = results[3];
    record.ev21 = results[4];
    return record;
}

EvaluatedRecord neverEvaluated(int id, const char* ken)
{
    EvaluatedRecord record;
    record.general.id = id;
    record.general.ken = QString::fromUtf8(ken);
    return record;
}

struct FooterCase {
    std::string name;
    std::vector<EvaluatedRecord> records;
    QString nulledInRecord2; // a column of record 2's results row stored as Null, if any
    std::array<ShownStatistics, 5> columns;
};

void PrintTo(const FooterCase& c, std::ostream* out) { *out << c.name; }

const ShownStatistics dashes{"-", "-", "-"};

const FooterCase footerCases[] = {
    {"a record never evaluated",
     {evaluated(1, "PLV-01", {54.22f, 60, 120, 130, 2.2f}), neverEvaluated(2, "ROAD8A")},
     {},
     {dashes, dashes, dashes, dashes, dashes}},
    // EV1 40 and 50: mean 45, deviation sqrt(25 + 25) = 7.071, coefficient 0.157.
    {"a value stored as Null",
     {evaluated(1, "LP 1", {40, 40.5f, 100, 101, 2.5f}), evaluated(2, "LP 2", {50, 50.5f, 120, 121, 2.4f})},
     QStringLiteral("KS1"),
     {ShownStatistics{"45,00", "7,07", "0,16"}, dashes, ShownStatistics{"110,00", "14,14", "0,13"},
      ShownStatistics{"111,00", "14,14", "0,13"}, ShownStatistics{"2,45", "0,07", "0,03"}}},
    // EV1 0 and 10: mean 5, deviation sqrt(25 + 25), coefficient 1.414; KS1 10 and 20 likewise.
    {"stored zeros",
     {evaluated(1, "LP 1", {0, 10, 100, 101, 2.5f}), evaluated(2, "LP 2", {10, 20, 0, 0, 0})},
     {},
     {ShownStatistics{"5,00", "7,07", "1,41"}, ShownStatistics{"15,00", "7,07", "0,47"}, dashes, dashes, dashes}},
    {"a mean of 0",
     {evaluated(1, "LP 1", {0, 10, 100, 100, 2}), evaluated(2, "LP 2", {0, 20, 100, 100, 2})},
     {},
     {ShownStatistics{"0,00", "0,00", "-"}, ShownStatistics{"15,00", "7,07", "0,47"},
      ShownStatistics{"100,00", "0,00", "0,00"}, ShownStatistics{"100,00", "0,00", "0,00"},
      ShownStatistics{"2,00", "0,00", "0,00"}}},
};

class ResultsTableFooter : public MultiplePageFixture, public testing::WithParamInterface<FooterCase> {
protected:
    // Where the results table lies on the printed sheet, mm.
    static QRectF printedTable() { return {175, 39, 95, 130}; }

    // The texts printed right of a row's label in the table, from left to right.
    static QStringList rowAfter(const RecordingSurface& sheet, const QString& label)
    {
        std::vector<RecordingSurface::Operation> texts;
        for (const auto& op : sheet.operationsOf(Kind::Text))
            if (printedTable().contains(op.from))
                texts.push_back(op);
        const auto labelled =
            std::find_if(texts.begin(), texts.end(), [&](const auto& op) { return op.text == label; });
        if (labelled == texts.end())
            return {};
        std::vector<RecordingSurface::Operation> row;
        for (const auto& op : texts)
            if (std::abs(op.from.y() - labelled->from.y()) < 0.5 && op.from.x() > labelled->from.x())
                row.push_back(op);
        std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.from.x() < b.from.x(); });
        QStringList shown;
        for (const auto& op : row)
            shown << op.text;
        return shown;
    }
};

TEST_P(ResultsTableFooter, EveryColumnWithADashShowsDashesAsItsStatistics)
{
    const FooterCase& c = GetParam();
    storeProject(c.records);
    if (!c.nulledInRecord2.isEmpty())
        workspace.cnnX().Execute(QStringLiteral("UPDATE [A1] SET [%1]=NULL WHERE [ID]=2").arg(c.nulledInRecord2));
    loadMultiplePage();
    auto sheet = paper();
    ASSERT_TRUE(multiplePage->printSheet(*sheet));
    const char* labels[] = {"Mittelwert", "Stand.abw.", "Var.koeff."};
    for (std::size_t statistic = 0; statistic < 3; ++statistic) {
        QStringList expected;
        for (const ShownStatistics& column : c.columns)
            expected << column[statistic];
        EXPECT_EQ(rowAfter(*sheet, QString::fromUtf8(labels[statistic])), expected) << labels[statistic];
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Records, ResultsTableFooter, testing::ValuesIn(footerCases), CaseName());

} // namespace

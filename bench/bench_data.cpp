// Storing and loading the readings grid of a long record through the data layer, at each of the
// reading counts, beside raw SQLite doing the same work in the same shape (one selection and one
// transaction per grid column, prepared statements, rows updated by position and added when
// missing), and beside the least work possible: one INSERT pass and one SELECT of all columns.

#include "BenchRun.h"
#include "BenchSupport.h"
#include "CountedSection.h"
#include "WorkspaceSetUp.h"
#include "data/clsDATEN.h"
#include "platform/Connection.h"
#include "platform/FlexGrid.h"
#include "support/FakeWorkspace.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int32_t recordId = 1;
// The position in this list is also the grid column and the case number in bindReading, so the
// three change together. I1 has to stay first: the later column passes find their rows in the
// order of I1, which the first pass writes.
const QStringList columns{"I1", "DATUM", "UHRZEIT", "Q", "DET", "S1", "S2", "S3"};

// No fill is given, so the workspace starts without records from here; the benchmarks put in their
// own. It can be used only after buildSetUps has run.
bench::WorkspaceSetUp setUp;

int readingCount(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// The grid as the input form holds it: texts in the user's notation.
void fillGrid(platform::FlexGrid& grid, int count)
{
    grid.setCols(columns.size());
    // Row 0 is left free for the heading, so reading i stands in row i + 1.
    grid.setRows(count + 1);
    for (int i = 0; i < count; ++i) {
        const int r = i + 1;
        grid.setTextMatrix(r, 0, QString::number(i));
        grid.setTextMatrix(r, 1, "12.03.2003");
        grid.setTextMatrix(r, 2, bench::clockText(i, 8));
        // The load rises by 0.01 every 100 readings: reading 250 gives 0.01 * (2 + 1), written as
        // 0,03 with a decimal comma.
        grid.setTextMatrix(r, 3, QString::number(0.01 * (i / 100 + 1), 'f', 2).replace('.', ','));
        grid.setTextMatrix(r, 4, QString::number(i % 100));
        for (int s = 0; s < 3; ++s)
            grid.setTextMatrix(r, 5 + s, QString::number(100 * (s + 1) + 0.01 * i, 'f', 2).replace('.', ','));
    }
}

// The values the data layer stores for a grid cell, already converted for binding.
void bindReading(sqlite3_stmt* stmt, int parameter, int column, int i)
{
    // `column` counts from 0 in the list of columns, while `parameter` is SQLite's place counted
    // from 1. They are passed separately because the statements put a column's value in different
    // places.
    switch (column) {
    case 0:
        sqlite3_bind_int(stmt, parameter, i);
        break;
    case 1:
        // The literal outlives the statement, so SQLite may keep the pointer without copying.
        sqlite3_bind_text(stmt, parameter, "2003-03-12", -1, SQLITE_STATIC);
        break;
    case 2:
        // The UTF-8 bytes are a temporary that is gone after this line, so SQLite has to take its
        // own copy.
        sqlite3_bind_text(stmt, parameter, bench::clockText(i, 8).toUtf8().constData(), -1, SQLITE_TRANSIENT);
        break;
    case 3:
        // Rounded to single precision before it is widened again: 0.03 is bound as about
        // 0.0299999993.
        sqlite3_bind_double(stmt, parameter, static_cast<float>(0.01 * (i / 100 + 1)));
        break;
    case 4:
        sqlite3_bind_double(stmt, parameter, i % 100);
        break;
    default:
        // Columns 5 to 7 are the three gauges, with bases 100, 200 and 300: reading 250 gives
        // 102.5 in column 5 and 202.5 in column 6.
        sqlite3_bind_double(stmt, parameter, static_cast<float>(100 * (column - 4) + 0.01 * i));
    }
}

sqlite3* db() { return setUp.workspace().cnnX().handle(); }

void run(const char* sql) { bench::execute(db(), QString::fromLatin1(sql)); }

bench::Statement prepare(const QString& sql) { return bench::prepare(db(), sql); }

void step(sqlite3_stmt* stmt)
{
    // Only for statements that return no rows, as a row would count as a failure. The reset makes
    // the statement ready for new values; it keeps the old bindings, so callers bind every
    // parameter again.
    if (sqlite3_step(stmt) != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db()));
    sqlite3_reset(stmt);
}

void clearReadings(benchmark::State& state)
{
    // Deleting is kept out of the time. Without it, a second iteration would find the rows of the
    // first, and the passes by column would update where they should insert.
    state.PauseTiming();
    run("DELETE FROM [E2]");
    state.ResumeTiming();
}

// The same work with SQLite alone: per column, read the selection's row ids in sort order,
// update them by position, add the missing rows, all in one transaction.
void storeSameShape(int count)
{
    // On an empty table the first pass inserts all rows and the other seven update them: 500
    // readings make 500 inserts and 3,500 updates.
    for (int c = 0; c < columns.size(); ++c) {
        const QString& column = columns[c];
        // With no transaction open, a savepoint starts one and its release commits it, which makes
        // each column a transaction of its own.
        run("SAVEPOINT column_pass");
        // The row ids are all gathered before the first write, so no update can disturb the
        // selection while it is being walked.
        std::vector<sqlite3_int64> rowids;
        const bench::Statement select = prepare(
            QString("SELECT rowid,[%1],[ID],[I1] FROM [E2] WHERE [ID] = %2 ORDER BY [I1]").arg(column).arg(recordId));
        while (sqlite3_step(select.get()) == SQLITE_ROW)
            rowids.push_back(sqlite3_column_int64(select.get(), 0));
        const bench::Statement update = prepare(QString("UPDATE [E2] SET [%1]=?,[ID]=? WHERE rowid=?").arg(column));
        const bench::Statement insert = prepare(QString("INSERT INTO [E2] ([%1],[ID]) VALUES (?,?)").arg(column));
        for (int i = 0; i < count; ++i) {
            // Rows are matched by position: reading i takes the i-th selected row, and readings
            // beyond the last one are inserted.
            const bool existing = i < static_cast<int>(rowids.size());
            sqlite3_stmt* stmt = existing ? update.get() : insert.get();
            bindReading(stmt, 1, c, i);
            sqlite3_bind_int(stmt, 2, recordId);
            // Only the UPDATE has a third parameter.
            if (existing)
                sqlite3_bind_int64(stmt, 3, rowids[i]);
            step(stmt);
        }
        run("RELEASE column_pass");
    }
}

void BM_Store_clsDATEN_DFTF(benchmark::State& state)
{
    platform::FlexGrid grid;
    // Filled once before the loop, so making the texts is not measured.
    fillGrid(grid, readingCount(state));
    for (auto _ : state) {
        clearReadings(state);
        const bench::CountedSection road("road");
        // Declared after the section and so destroyed before it: the object's construction and
        // clean-up are both counted.
        clsDATEN data;
        data.setETABELLE("E2");
        data.setESPIDW(recordId);
        for (int c = 0; c < columns.size(); ++c)
            benchmark::DoNotOptimize(data.DFTF(columns[c], grid, QString::number(c), "I1"));
    }
    state.counters["boxes"] = bench::dialogs().shown;
}

void BM_Store_SqliteSameShape(benchmark::State& state)
{
    for (auto _ : state) {
        clearReadings(state);
        const bench::CountedSection yardstick("yardstick");
        storeSameShape(readingCount(state));
    }
}

void BM_Store_SqliteOneInsertPass(benchmark::State& state)
{
    for (auto _ : state) {
        clearReadings(state);
        const bench::CountedSection yardstick("yardstick");
        run("SAVEPOINT insert_pass");
        const bench::Statement insert =
            prepare("INSERT INTO [E2] ([ID],[I1],[DATUM],[UHRZEIT],[Q],[DET],[S1],[S2],[S3]) "
                    "VALUES (?,?,?,?,?,?,?,?,?)");
        for (int i = 0; i < readingCount(state); ++i) {
            sqlite3_bind_int(insert.get(), 1, recordId);
            // Parameter 1 is the id, so column c goes to parameter c + 2.
            for (int c = 0; c < columns.size(); ++c)
                bindReading(insert.get(), c + 2, c, i);
            step(insert.get());
        }
        run("RELEASE insert_pass");
    }
}

// Leaves exactly one record of `count` readings. The three reading benchmarks all start from it,
// so they read the same rows.
void storedRecord(int count)
{
    run("DELETE FROM [E2]");
    storeSameShape(count);
}

void BM_Read_clsDATEN_DTFF(benchmark::State& state)
{
    storedRecord(readingCount(state));
    for (auto _ : state) {
        const bench::CountedSection road("road");
        // A new grid each time, so no iteration finds the rows of the one before.
        platform::FlexGrid grid;
        grid.setCols(columns.size());
        clsDATEN data;
        data.setETABELLE("E2");
        data.setESPIDW(recordId);
        for (int c = 0; c < columns.size(); ++c)
            benchmark::DoNotOptimize(data.DTFF(columns[c], grid, QString::number(c), "I1"));
    }
    state.counters["boxes"] = bench::dialogs().shown;
}

// The texts the grid receives, read column by column in the same selections.
void BM_Read_SqliteSameShape(benchmark::State& state)
{
    storedRecord(readingCount(state));
    for (auto _ : state) {
        const bench::CountedSection yardstick("yardstick");
        const auto rows = static_cast<std::size_t>(readingCount(state));
        // One flat block, row after row: with 8 columns, row 2 and column 3 is cell 2 * 8 + 3 =
        // 19.
        std::vector<QString> cells(rows * columns.size());
        for (int c = 0; c < columns.size(); ++c) {
            const bench::Statement select = prepare(
                QString("SELECT [%1],[ID],[I1] FROM [E2] WHERE [ID] = %2 ORDER BY [I1]").arg(columns[c]).arg(recordId));
            // The limit on r keeps the writes inside the block; if fewer rows come, the remaining
            // cells stay empty.
            for (std::size_t r = 0; r < rows && sqlite3_step(select.get()) == SQLITE_ROW; ++r)
                cells[r * columns.size() + c] =
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0)),
                                      sqlite3_column_bytes(select.get(), 0));
        }
        benchmark::DoNotOptimize(cells.data());
    }
}

void BM_Read_SqliteOneSelect(benchmark::State& state)
{
    storedRecord(readingCount(state));
    for (auto _ : state) {
        const bench::CountedSection yardstick("yardstick");
        std::vector<QString> cells;
        // Room for all cells at once, so growing the vector does not add to the measured work.
        cells.reserve(static_cast<std::size_t>(readingCount(state)) * columns.size());
        const bench::Statement select =
            prepare(QString("SELECT [I1],[DATUM],[UHRZEIT],[Q],[DET],[S1],[S2],[S3] FROM [E2] "
                            "WHERE [ID] = %1 ORDER BY [I1]")
                        .arg(recordId));
        // The text pointer holds only until the next step, so each cell is copied into its QString
        // while its row is current.
        while (sqlite3_step(select.get()) == SQLITE_ROW)
            for (int c = 0; c < columns.size(); ++c)
                cells.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), c)),
                                                  sqlite3_column_bytes(select.get(), c)));
        benchmark::DoNotOptimize(cells.data());
    }
}

BENCHMARK(BM_Store_clsDATEN_DFTF)->Apply(bench::atReadingCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Store_SqliteSameShape)->Apply(bench::atReadingCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Store_SqliteOneInsertPass)->Apply(bench::atReadingCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read_clsDATEN_DTFF)->Apply(bench::atReadingCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read_SqliteSameShape)->Apply(bench::atReadingCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read_SqliteOneSelect)->Apply(bench::atReadingCounts)->Unit(benchmark::kMillisecond);

} // namespace

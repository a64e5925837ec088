// Importing a logger file into the readings grid, a line for each of the reading counts, beside
// reading and splitting the same file into its fields with no grid at all. Memory let go stays
// with the process on both sides, and each reports the page faults of an iteration.

#include "BenchRun.h"
#include "BenchSupport.h"
#include "CountedSection.h"
#include "WorkspaceSetUp.h"
#include "grid/clsFLX.h"
#include "platform/Connection.h"
#include "platform/FlexGrid.h"
#include "support/FakeWorkspace.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <map>
#include <memory>
#include <sys/resource.h>

namespace {

// A logger file of the line layout below, its lines read every second.
void writeLoggerFile(const QString& path, int lines)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("Datum\tUhrzeit\tLast\tWeg\r\n");
    for (int i = 0; i < lines; ++i)
        file.write(QStringLiteral("2003-03-12\t%1\t%2,%3\t%4\r\n")
                       .arg(bench::clockText(i, 8))
                       .arg(i / 1000)
                       .arg(i % 100, 2, 10, QLatin1Char('0'))
                       .arg(i * 3)
                       .toLatin1());
}

// A line layout of date, time, load and gauge, the gauge in thousandths of a millimetre.
void writeLineLayout(FakeWorkspace& workspace)
{
    workspace.cnnX_V()->Execute(
        "INSERT INTO SONDRU_VE1 VALUES (1, 'Zeilen', 4, 'JJJJ-MM-TT', 'hh:mm:ss', '1', NULL, '<TAB>', NULL)");
    workspace.cnnX_V()->Execute("INSERT INTO SONDRU_VE2 VALUES (1, 0, 'DATUM', 0, NULL, NULL, 1, NULL)");
    workspace.cnnX_V()->Execute("INSERT INTO SONDRU_VE2 VALUES (1, 1, 'UHRZEIT', 1, NULL, NULL, 1, NULL)");
    workspace.cnnX_V()->Execute("INSERT INTO SONDRU_VE2 VALUES (1, 2, 'Q', 2, NULL, NULL, 1, NULL)");
    workspace.cnnX_V()->Execute("INSERT INTO SONDRU_VE2 VALUES (1, 3, 'S1', 3, NULL, NULL, 0.001, NULL)");
}

std::map<int, QString> loggerFiles; // by line count

// The heap keeps what is freed: otherwise the side whose frees happen to shrink the heap pays
// the kernel for the pages again in its next iteration, the import (whose grid is emptied
// between iterations) at one line count, the yardstick (which frees all it read) at another.
const bench::SetUp fairHeap([] {
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    return std::shared_ptr<void>();
});

const bench::WorkspaceSetUp setUp(writeLineLayout);

// The logger files in a folder of their own, removed when the runs have ended.
const bench::SetUp fileSetUp([] {
    auto folder = std::make_shared<QTemporaryDir>();
    for (const int count : bench::readingCounts) {
        loggerFiles[count] = folder->filePath(QStringLiteral("logger%1.txt").arg(count));
        writeLoggerFile(loggerFiles[count], count);
    }
    return folder;
});

int lineCount(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The page faults per iteration since `before`, as a counter of the benchmark.
void reportFaults(benchmark::State& state, long before)
{
    state.counters["faults"] =
        double(minorFaults() - before) / double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

// The readings grid of the input form, shown with its painting held.
struct ReadingsForm {
    QWidget form;
    platform::FlexGrid grid{&form};
    clsFLX engine;

    ReadingsForm()
    {
        grid.setGeometry(0, 0, 800, 400);
        engine.setEFLX(&grid);
        engine.setELSB(std::vector<double>(6, 15.0));
        engine.setELSTYP({1, 4, 5, 0, 6, 0});
        engine.setELSELEK({"", "DATUM", "UHRZEIT", "Q", "", "S1"});
        engine.setEDET(3);
        form.show();
        grid.setUpdatesEnabled(false);
    }
};

void BM_Import(benchmark::State& state)
{
    ReadingsForm readings;
    const long faults = minorFaults();
    for (auto _ : state) {
        state.PauseTiming();
        readings.grid.setRows(2);
        state.ResumeTiming();
        bool imported = false;
        {
            const bench::CountedSection road("road");
            imported = readings.engine.IMPORTIEREN("Zeilen", loggerFiles[lineCount(state)]);
        }
        if (!imported)
            state.SkipWithError("the import failed");
    }
    reportFaults(state, faults);
    state.SetItemsProcessed(state.iterations() * lineCount(state));
}
BENCHMARK(BM_Import)->Apply(bench::atReadingCounts)->Unit(benchmark::kMillisecond);

// The least the import has to do: read the file and cut every line into its fields.
void BM_ReadAndSplit(benchmark::State& state)
{
    const long faults = minorFaults();
    for (auto _ : state) {
        const bench::CountedSection yardstick("yardstick");
        QFile file(loggerFiles[lineCount(state)]);
        file.open(QIODevice::ReadOnly);
        const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        std::vector<QStringList> fields;
        fields.reserve(lines.size());
        for (const QString& line : lines)
            fields.push_back(line.split(u'\t'));
        benchmark::DoNotOptimize(fields.data());
    }
    reportFaults(state, faults);
    state.SetItemsProcessed(state.iterations() * lineCount(state));
}
BENCHMARK(BM_ReadAndSplit)->Apply(bench::atReadingCounts)->Unit(benchmark::kMillisecond);

} // namespace

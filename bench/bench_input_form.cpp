// Opening a stored record in the input form, at each of the reading counts, against the work it
// consists of: the data layer reading the same record into plain controls and a bare grid, and
// the grid engine refreshing that grid.

#include "BenchRun.h"
#include "BenchSupport.h"
#include "CountedSection.h"
#include "WorkspaceSetUp.h"
#include "data/clsDATEN.h"
#include "grid/clsFLX.h"
#include "loadtest/ReadingsGridLayout.h"
#include "loadtest/mdiEINGABE.h"
#include "platform/FlexGrid.h"
#include "platform/Transaction.h"
#include "support/FakeWorkspace.h"
#include "support/TestRecords.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <benchmark/benchmark.h>

namespace {

constexpr int ReadingsPerStage = 10;

// A three-gauge test read every six seconds, ten readings a stage; its id is its count.
TestRecord longRecord(int count)
{
    TestRecord record;
    record.id = count;
    record.ken = QStringLiteral("LANG");
    record.uab = 600;
    for (int i = 0; i < count; ++i) {
        const auto settled = static_cast<float>(i % 700);
        TestReading reading(0.01f * static_cast<float>(i / ReadingsPerStage % 30 + 1), 0, 100 + settled, 200 + settled,
                            300 + settled);
        reading.datum = QStringLiteral("2003-03-12");
        reading.uhrzeit = bench::clockText(i * 6 % 36000, 10);
        record.readings.push_back(reading);
    }
    return record;
}

// One transaction, not one per reading.
const bench::WorkspaceSetUp setUp([](FakeWorkspace& fake) {
    platform::Transaction transaction(fake.cnnX());
    for (const int count : bench::readingCounts)
        insertTestRecord(fake.cnnX(), longRecord(count));
    transaction.commit();
});

void openInInputForm(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QMdiArea area;
        auto* form = new mdiEINGABE;
        area.addSubWindow(form);
        form->Form_Load();
        state.ResumeTiming();
        {
            const bench::CountedSection road("road");
            form->OEFFNEN(count);
        }
        state.PauseTiming();
        if (form->msgFLX(0).Rows() != count + 1 || bench::dialogs().shown != 0)
            state.SkipWithError("the record did not open");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// The same transfers straight through the data layer into stand-in controls and a bare grid laid
// out as the form's, then the engine's refresh.
void readAndRefresh(benchmark::State& state)
{
    const QStringList textColumns{"KEN", "KOM", "A1A2", "UAB", "QV", "QEV11", "QEV12", "QEV21", "QEV22", "UF"};
    const QStringList& readingColumns = loadtest::readingColumnNames();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QWidget window;
        QLineEdit box(&window);
        QComboBox combo(&window);
        combo.setEditable(true);
        platform::FlexGrid grid(&window);
        clsFLX engine;
        engine.setEFLX(&grid);
        const loadtest::ReadingsGridLayout layout = loadtest::readingsGridLayout(true);
        engine.setELSB(layout.widthsMm);
        engine.setELSTYP(layout.kinds);
        engine.setELFORMAT(layout.formats);
        engine.setEDET(layout.stageColumn);
        state.ResumeTiming();

        {
            const bench::CountedSection yardstick("yardstick");
            clsDATEN e1;
            e1.setESPIDW(count);
            for (const QString& column : textColumns)
                e1.DTFT(column, box);
            e1.DTFM(QStringLiteral("D"), combo);
            bool oneGauge = false;
            e1.DTVB(QStringLiteral("M1"), oneGauge);
            clsDATEN e2;
            e2.setETABELLE(QStringLiteral("E2"));
            e2.setESPIDW(count);
            for (int c = 0; c < readingColumns.size(); ++c)
                e2.DTFF(readingColumns[c], grid, QString::number(c), QStringLiteral("I1"));
            engine.AKTUALISIEREN();
        }

        state.PauseTiming();
        if (grid.Rows() != count + 1 || bench::dialogs().shown != 0)
            state.SkipWithError("the record was not read");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(openInInputForm)->Apply(bench::atReadingCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(readAndRefresh)->Apply(bench::atReadingCounts)->Unit(benchmark::kMillisecond);

} // namespace

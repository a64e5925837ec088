// Refreshing a readings grid, at each of the reading counts, against the bare parse-and-format work
// it consists of.

#include "BenchRun.h"
#include "BenchSupport.h"
#include "CountedSection.h"
#include "grid/clsFLX.h"

#include "platform/Conversions.h"
#include "platform/FlexGrid.h"

#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr int ReadingsPerStage = 10;
const QStringList Formats{"#0", "dd/mm/yy", "hh:mm:ss", "#0.00", "#0.00", "#0.00", "#0.00", "#0.00"};

// The texts of one reading as typed: running number, date, time, load, elapsed time, gauges.
QStringList reading(int i)
{
    const QString gauge = QString::number(i % 700) + QStringLiteral(",5");
    return {QString::number(i),
            QStringLiteral("12.03.03"),
            bench::clockText(i * 6, 10),
            QString::number(i / ReadingsPerStage),
            QString(),
            gauge,
            gauge,
            gauge};
}

// A shown readings grid whose painting is held, as during a refresh on screen.
struct ReadingsForm {
    QWidget form;
    platform::FlexGrid grid{&form};
    clsFLX engine;

    explicit ReadingsForm(int readings)
    {
        grid.setGeometry(0, 0, 800, 400);
        engine.setEFLX(&grid);
        engine.setELSB(std::vector<double>(8, 15.0));
        engine.setELSTYP({1, 4, 5, 0, 6, 0, 0, 0});
        std::vector<std::optional<QString>> formats(Formats.begin(), Formats.end());
        engine.setELFORMAT(formats);
        engine.setEDET(3);
        grid.setRows(readings + 1);
        for (int i = 0; i < readings; ++i) {
            const QStringList texts = reading(i);
            for (int c = 0; c < texts.size(); ++c)
                grid.setTextMatrix(i + 1, c, texts[c]);
        }
        form.show();
        grid.setUpdatesEnabled(false);
    }
};

void BM_Refresh(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    ReadingsForm readings(count);
    for (auto _ : state) {
        const bench::CountedSection road("road");
        readings.engine.AKTUALISIEREN();
    }
    benchmark::DoNotOptimize(readings.grid.TextMatrix(count, 4));
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Refresh)->Apply(bench::atReadingCounts)->Unit(benchmark::kMillisecond);

// The same texts parsed and formatted with the conversion helpers alone, into plain storage:
// every cell by its column's format, and per reading two dates and two clock times read and the
// elapsed value formatted.
void BM_HelpersAlone(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<QStringList> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(reading(i));
    std::vector<QString> out(static_cast<size_t>(count) * 8);
    for (auto _ : state) {
        const bench::CountedSection yardstick("yardstick");
        for (int i = 0; i < count; ++i) {
            const QStringList& texts = rows[i];
            for (int c = 0; c < 8; ++c)
                if (!texts[c].isEmpty())
                    out[i * 8 + c] = platform::format(platform::Value::fromText(texts[c]), Formats[c]);
            const QStringList& reference = rows[std::max(0, i - 1)];
            const auto serialOf = [](const QString& text) {
                return platform::toDate(platform::Value::fromText(text)).serial;
            };
            const double days =
                serialOf(texts[1]) - serialOf(reference[1]) + serialOf(texts[2]) - serialOf(reference[2]);
            const double seconds = days * 86400;
            out[i * 8 + 4] =
                platform::format(platform::Value::fromSingle(static_cast<float>(seconds / 60)), Formats[4]);
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_HelpersAlone)->Apply(bench::atReadingCounts)->Unit(benchmark::kMillisecond);

} // namespace

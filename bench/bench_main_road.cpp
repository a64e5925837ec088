// Calculate First on a long record, at each of the reading counts, from the command to the page
// shown (the pause of the completed bar left out), beside the evaluation alone, each iteration
// timing both in turn so a busy machine slows them alike; the goal is a ratio of at most 3 at
// 5,000 readings. Beside it the program's peak memory on that road against its memory idle at the
// start page; the goal is at most 1.5.

#include "BenchRun.h"
#include "CountedSection.h"
#include "LongRecord.h"
#include "loadtest/clsBERECHNEN.h"
#include "platform/DoEvents.h"
#include "shell/frmMAIN.h"
#include "support/TempWorkspace.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

frmMAIN* mainWindow = nullptr;
double idleMegabytes = 0;
std::map<int, double> peakMegabytes; // by reading count

// A value of the process's status in kB ("VmRSS", "VmHWM"), in MB.
double statusMegabytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}

// The peak from here on: the kernel forgets the peak so far.
void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

bool pageShown() { return mainWindow->ActiveForm() && mainWindow->ActiveForm()->objectName() == "mdiSEITE1"; }

void closePages()
{
    mainWindow->stbMAIN_PanelClick(15);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double secondsOf(const std::function<void()>& work)
{
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void calculateFirstToPageShown(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    bench::activateLongRecord(mainWindow->project().cnnX(), count);
    double evaluationSeconds = 0;
    double roadSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        closePages();
        bool evaluated = false;
        evaluationSeconds += secondsOf([&] {
            const bench::CountedSection yardstick("yardstick");
            clsBERECHNEN evaluation;
            evaluated = evaluation.BERECHNUNG();
        });
        state.ResumeTiming();
        roadSeconds += secondsOf([] {
            const bench::CountedSection road("road");
            mainWindow->mnuNEUBERECHNEN_Click();
        });
        if (!evaluated || !pageShown() || bench::dialogs().shown != 0) {
            state.SkipWithError("the record did not evaluate or its page did not come");
            break;
        }
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["evaluation_ms"] = 1000 * evaluationSeconds / iterations;
    state.counters["road_per_evaluation"] = roadSeconds / evaluationSeconds;
    state.counters["idle_MB"] = idleMegabytes;
    state.counters["peak_MB"] = peakMegabytes[count];
    state.counters["peak_per_idle"] = peakMegabytes[count] / idleMegabytes;
}

BENCHMARK(calculateFirstToPageShown)->Apply(bench::atReadingCounts)->Unit(benchmark::kMillisecond);

// The program's main window on a workspace of its own folders, the long records stored, its
// memory measured idle and at the peak of one Calculate First of each, the shortest first.
class Road {
public:
    Road()
    {
        installMainWindow(&window_);
        if (!window_.MDIForm_Load())
            throw std::runtime_error("the main window did not load");
        window_.show();
        mainWindow = &window_;
        bench::storeLongRecords(window_.project().cnnX());
        platform::doEvents();

        idleMegabytes = statusMegabytes("VmRSS");
        for (const int count : bench::readingCounts) {
            bench::activateLongRecord(window_.project().cnnX(), count);
            resetPeakMemory();
            window_.mnuNEUBERECHNEN_Click();
            peakMegabytes[count] = statusMegabytes("VmHWM");
            closePages();
        }
    }

    ~Road()
    {
        closePages();
        window_.MDIForm_Unload();
        installMainWindow(nullptr);
    }

private:
    TempWorkspace files_; // pauses are recorded, not slept
    frmMAIN window_;
};

const bench::SetUp setUp([] { return std::make_shared<Road>(); });

} // namespace

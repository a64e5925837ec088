// Building the single-test page for a record of 40 load stages against replaying the drawing
// operations that page makes onto a picture of the page's size; printing it into a PDF file
// against building it on screen.

#include "BenchSupport.h"
#include "WorkspaceBench.h"
#include "EvaluatedRecords.h"
#include "PageRecording.h"
#include "pages/single/mdiSEITE1.h"
#include "support/FakeWorkspace.h"
#include "support/PdfPrinter.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using Operation = platform::RecordingSurface::Operation;

FakeWorkspace* workspace = nullptr;
bench::CountingDialogs* dialogs = nullptr;
std::vector<Operation> pageOperations;

bool noBoxes(benchmark::State& state)
{
    if (dialogs->shown == 0)
        return true;
    state.SkipWithError("a box came up");
    return false;
}

void buildPage(benchmark::State& state)
{
    for (auto _ : state) {
        mdiSEITE1 page;
        workspace->activeForm = &page;
        page.Form_Load();
        workspace->activeForm = nullptr;
        if (!noBoxes(state))
            break;
    }
}

void replayPageOperations(benchmark::State& state)
{
    for (auto _ : state)
        bench::replayOnPicture(pageOperations, workspace->clientAreaTwips());
}

void printPage(benchmark::State& state)
{
    QTemporaryDir folder;
    printToPdf(platform::currentPrinter(), folder.filePath(QStringLiteral("page.pdf")));
    mdiSEITE1 page;
    workspace->activeForm = &page;
    page.Form_Load();
    for (auto _ : state) {
        page.DRUCKEN();
        if (!noBoxes(state))
            break;
    }
    workspace->activeForm = nullptr;
}

BENCHMARK(buildPage)->Unit(benchmark::kMillisecond);
BENCHMARK(replayPageOperations)->Unit(benchmark::kMillisecond);
BENCHMARK(printPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::WorkspaceBench bench(argc, argv);
    FakeWorkspace& fake = bench.workspace();
    workspace = &fake;
    dialogs = &bench.dialogs();
    storeEvaluatedRecord(fake.cnnX(), recordWithStages(40));
    pageOperations = bench::recordedPage<mdiSEITE1>(fake);

    return bench.run(argc, argv);
}

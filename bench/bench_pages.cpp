// Building the single-test page for a record of 40 load stages against replaying the drawing
// operations that page makes onto a picture of the page's size; printing it into a PDF file
// against building it on screen.

#include "BenchRun.h"
#include "BenchSupport.h"
#include "EvaluatedRecords.h"
#include "PageRecording.h"
#include "WorkspaceSetUp.h"
#include "pages/single/mdiSEITE1.h"
#include "support/FakeWorkspace.h"
#include "support/PdfPrinter.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using Operation = platform::RecordingSurface::Operation;

std::vector<Operation> pageOperations;
const bench::WorkspaceSetUp setUp([](FakeWorkspace& fake) {
    storeEvaluatedRecord(fake.cnnX(), recordWithStages(40));
    pageOperations = bench::recordedPage<mdiSEITE1>(fake);
});

void buildPage(benchmark::State& state) { bench::buildPages<mdiSEITE1>(state, setUp.workspace()); }

void replayPageOperations(benchmark::State& state)
{
    for (auto _ : state)
        bench::replayOnPicture(pageOperations, setUp.workspace().clientAreaTwips());
}

void printPage(benchmark::State& state)
{
    QTemporaryDir folder;
    printToPdf(platform::currentPrinter(), folder.filePath(QStringLiteral("page.pdf")));
    mdiSEITE1 page;
    setUp.workspace().activeForm = &page;
    page.Form_Load();
    for (auto _ : state) {
        page.DRUCKEN();
        if (!bench::noBoxes(state))
            break;
    }
    setUp.workspace().activeForm = nullptr;
}

BENCHMARK(buildPage)->Unit(benchmark::kMillisecond);
BENCHMARK(replayPageOperations)->Unit(benchmark::kMillisecond);
BENCHMARK(printPage)->Unit(benchmark::kMillisecond);

} // namespace

// Building the single-test page for a record of 40 load stages against replaying the drawing
// operations that page makes onto a picture of the page's size; printing it (DRUCKEN) into a PDF
// file against replaying the operations of its printed sheet into a PDF file of the same kind,
// which embeds the same fonts. The goal for each is at most twice its yardstick.

#include "BenchRun.h"
#include "BenchSupport.h"
#include "CountedSection.h"
#include "EvaluatedRecords.h"
#include "PageRecording.h"
#include "WorkspaceSetUp.h"
#include "pages/single/mdiSEITE1.h"
#include "platform/MessageBox.h"
#include "support/FakeWorkspace.h"
#include "support/PdfPrinter.h"
#include "support/RecordingSurface.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using Operation = RecordingSurface::Operation;

std::vector<Operation> pageOperations;
std::vector<Operation> printedOperations;
const bench::WorkspaceSetUp setUp([](FakeWorkspace& fake) {
    storeEvaluatedRecord(fake.cnnX(), recordWithStages(40));
    pageOperations = bench::recordedPage<mdiSEITE1>(fake);
    // Both print into the same file, as one job after another does.
    static QTemporaryDir pdfFolder;
    QPrinter& printer = platform::currentPrinter();
    printToPdf(printer, pdfFolder.filePath(QStringLiteral("page.pdf")));
    printedOperations = bench::recordedPage<mdiSEITE1>(fake, {RecordingSurface::Role::Printer, printer.resolution()});
});

void buildPage(benchmark::State& state) { bench::buildPages<mdiSEITE1>(state, setUp.workspace()); }

void replayPageOperations(benchmark::State& state)
{
    for (auto _ : state) {
        const bench::CountedSection yardstick("yardstick");
        bench::replayOnPicture(pageOperations, setUp.workspace().clientAreaTwips());
    }
}

void replayPrintedSheet(benchmark::State& state)
{
    for (auto _ : state) {
        const bench::CountedSection yardstick("yardstick");
        bench::replayOnPrinter(printedOperations);
    }
}

void printPage(benchmark::State& state)
{
    mdiSEITE1 page;
    setUp.workspace().activeForm = &page;
    page.Form_Load();
    for (auto _ : state) {
        {
            const bench::CountedSection road("road");
            page.DRUCKEN();
        }
        if (!bench::noBoxes(state))
            break;
    }
    setUp.workspace().activeForm = nullptr;
}

BENCHMARK(buildPage)->Unit(benchmark::kMillisecond);
BENCHMARK(replayPageOperations)->Unit(benchmark::kMillisecond);
BENCHMARK(replayPrintedSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(printPage)->Unit(benchmark::kMillisecond);

} // namespace

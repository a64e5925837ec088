// Building the single-test page for a record of 40 load stages against replaying the drawing
// operations that page makes onto a picture of the page's size; printing it into a PDF file
// against building it on screen.

#include "BenchSupport.h"
#include "EvaluatedRecords.h"
#include "pages/single/mdiSEITE1.h"
#include "platform/MessageBox.h"
#include "platform/RecordingSurface.h"
#include "platform/ScreenSurface.h"
#include "support/FakeWorkspace.h"
#include "support/PdfPrinter.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using Operation = platform::RecordingSurface::Operation;

FakeWorkspace* workspace = nullptr;
bench::CountingDialogs* dialogs = nullptr;
std::vector<Operation> pageOperations;

// Draws one recorded operation again, with the settings it was recorded with.
void replay(platform::DrawingSurface& surface, const Operation& op)
{
    using Shape = platform::DrawingSurface::LineShape;
    surface.setDrawWidth(float(op.drawWidth));
    surface.setDrawStyle(op.drawStyle);
    surface.setFillStyle(op.fillStyle);
    surface.setFillColor(op.fillColor);
    const float x = float(op.from.x()), y = float(op.from.y());
    switch (op.kind) {
    case Operation::Kind::Segment:
        return surface.Line(x, y, float(op.to.x()), float(op.to.y()), op.color);
    case Operation::Kind::Box:
        return surface.Line(x, y, float(op.to.x()), float(op.to.y()), op.color, Shape::Box);
    case Operation::Kind::FilledBox:
        return surface.Line(x, y, float(op.to.x()), float(op.to.y()), op.color, Shape::FilledBox);
    case Operation::Kind::Circle:
        return surface.Circle(x, y, op.radius, op.color);
    case Operation::Kind::Arc:
        return surface.Circle(x, y, op.radius, op.color, float(op.to.x()), float(op.to.y()));
    case Operation::Kind::Dot:
        return surface.PSet(x, y, op.color);
    case Operation::Kind::Text:
        surface.setFont(op.font);
        surface.setForeColor(op.color);
        surface.setCurrentX(x);
        surface.setCurrentY(y);
        return surface.Print(op.text);
    case Operation::Kind::RotatedText:
        return surface.drawRotatedText(QPoint(int(surface.toDeviceX(x)), int(surface.toDeviceY(y))), op.text, op.font,
                                       op.cellHeight, op.escapement);
    case Operation::Kind::Clear:
        return surface.Cls();
    }
}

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
    for (auto _ : state) {
        platform::ScreenSurface picture;
        const QSizeF client = workspace->clientAreaTwips();
        picture.setTwipsSize(client.width(), client.height());
        picture.setScaleMode(platform::DrawingSurface::Millimetres);
        for (const Operation& op : pageOperations)
            replay(picture, op);
        benchmark::DoNotOptimize(picture.image().constBits());
    }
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

// The operations of the whole page: everything it draws, gathered on one sheet.
std::vector<Operation> recordedPage()
{
    mdiSEITE1 page;
    workspace->activeForm = &page;
    page.Form_Load();
    platform::RecordingSurface sheet(297, 210, 96);
    sheet.setScaleMode(platform::DrawingSurface::Millimetres);
    page.printSheet(sheet);
    workspace->activeForm = nullptr;
    return sheet.operations();
}

} // namespace

int main(int argc, char** argv)
{
    const auto app = bench::startApplication(argc, argv);

    FakeWorkspace fake;
    bench::CountingDialogs counting;
    platform::setDialogService(&counting);
    workspace = &fake;
    dialogs = &counting;
    storeEvaluatedRecord(fake.cnnX(), recordWithStages(40));
    pageOperations = recordedPage();

    bench::runBenchmarks(argc, argv);
    platform::setDialogService(nullptr);
    return 0;
}

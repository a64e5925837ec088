/*
 * Puts one evaluated record into the workspace's database, builds the page on it and reads back
 * what the page stored or drew. loadPage comes first; setting and workingCopyBytes then look at
 * the same connection, while the drawing helpers work on any surface or image.
 */
#include "PageFixture.h"

#include "platform/Connection.h"
#include "support/FigureSettings.h"

#include <QFile>

PageFixture::PageFixture() = default;

// Runs before the members are destroyed: page goes ahead of workspace, which would otherwise still
// point at it.
PageFixture::~PageFixture() { workspace.activeForm = nullptr; }

mdiSEITE1& PageFixture::loadPage(const EvaluatedRecord& record)
{
    storeEvaluatedRecord(workspace.cnnX(), record);
    page = std::make_unique<mdiSEITE1>();
    workspace.activeForm = page.get();
    page->Form_Load();
    return *page;
}

std::optional<double> PageFixture::setting(int figure, const QString& column)
{
    return storedFigureSetting(workspace.cnnX(), 1, figure, column);
}

QByteArray PageFixture::workingCopyBytes()
{
    QFile file(workspace.cnnX().path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<RecordingSurface> PageFixture::paper()
{
    auto sheet = std::make_unique<RecordingSurface>(297, 210, 300);
    sheet->standFor(RecordingSurface::Role::Printer);
    sheet->setScaleMode(platform::DrawingSurface::Millimetres);
    return sheet;
}

int PageFixture::inkedPixelsIn(const QImage& image, const QRect& area)
{
    int inked = 0;
    // The top-left pixel counts as background, so the rectangle must start on blank ground.
    const QRgb background = image.pixel(area.topLeft());
    // QRect's bottom and right lie inside the rectangle, hence <=.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            inked += image.pixel(x, y) != background;
    return inked;
}

QStringList PageFixture::textsOn(const RecordingSurface& surface)
{
    QStringList texts;
    for (const auto& op : surface.operations())
        if (op.kind == RecordingSurface::Operation::Kind::Text
            || op.kind == RecordingSurface::Operation::Kind::RotatedText)
            texts << op.text;
    return texts;
}

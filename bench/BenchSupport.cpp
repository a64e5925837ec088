/*
 * Records drawings as operations, replays them on a picture or the printer, and wraps the few
 * SQLite calls the yardsticks need. A drawing goes through recordedSheet once, and the resulting
 * operations can then be replayed any number of times. Recording and replaying both measure in
 * millimetres, so coordinates carry over unchanged.
 */
#include "BenchSupport.h"

#include "platform/MessageBox.h"
#include "platform/PrinterSurface.h"
#include "platform/ScreenSurface.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace bench {

// Only the hour wraps at midnight: 59,400 seconds after 8 o'clock is 16 hours 30 minutes on, and
// (8 + 16) % 24 gives 00:30:00.
QString clockText(int seconds, int startHour)
{
    return QStringLiteral("%1:%2:%3")
        .arg((startHour + seconds / 3600) % 24, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void replay(platform::DrawingSurface& surface, const RecordingSurface::Operation& op)
{
    using Kind = RecordingSurface::Operation::Kind;
    using Shape = platform::DrawingSurface::LineShape;
    // Settings stay on the surface between operations, so they are set anew before each one;
    // otherwise it would draw with its predecessor's.
    surface.setDrawWidth(float(op.drawWidth));
    surface.setDrawStyle(op.drawStyle);
    surface.setFillStyle(op.fillStyle);
    surface.setFillColor(op.fillColor);
    const float x = float(op.from.x()), y = float(op.from.y());
    switch (op.kind) {
    case Kind::Segment:
        return surface.Line(x, y, float(op.to.x()), float(op.to.y()), op.color);
    case Kind::Box:
        return surface.Line(x, y, float(op.to.x()), float(op.to.y()), op.color, Shape::Box);
    case Kind::FilledBox:
        return surface.Line(x, y, float(op.to.x()), float(op.to.y()), op.color, Shape::FilledBox);
    case Kind::Circle:
        return surface.Circle(x, y, op.radius, op.color);
    // For an arc, `to` is no point: it carries the last two arguments of Circle.
    case Kind::Arc:
        return surface.Circle(x, y, op.radius, op.color, float(op.to.x()), float(op.to.y()));
    case Kind::Dot:
        return surface.PSet(x, y, op.color);
    case Kind::Text:
        surface.setFont(op.font);
        surface.setForeColor(op.color);
        surface.setCurrentX(x);
        surface.setCurrentY(y);
        return surface.Print(op.text);
    case Kind::RotatedText:
        // The rotated text takes its position in device units, so the recorded point is converted
        // by this surface's own scale and cut to whole units.
        return surface.drawRotatedText(QPoint(int(surface.toDeviceX(x)), int(surface.toDeviceY(y))), op.text, op.font,
                                       op.cellHeight, op.escapement);
    case Kind::Clear:
        return surface.Cls();
    }
}

std::vector<RecordingSurface::Operation> recordedSheet(const std::function<void(platform::DrawingSurface& sheet)>& draw,
                                                       SheetKind kind)
{
    RecordingSurface sheet(297, 210, kind.dpi);
    sheet.standFor(kind.role);
    // Set before drawing, so that `draw` already works in millimetres.
    sheet.setScaleMode(platform::DrawingSurface::Millimetres);
    draw(sheet);
    return sheet.operations();
}

void replayOnPicture(const std::vector<RecordingSurface::Operation>& operations, QSizeF twips)
{
    platform::ScreenSurface picture;
    picture.setTwipsSize(twips.width(), twips.height());
    picture.setScaleMode(platform::DrawingSurface::Millimetres);
    for (const RecordingSurface::Operation& op : operations)
        replay(picture, op);
    // Using the finished pixels keeps the compiler from dropping the drawing as unused.
    benchmark::DoNotOptimize(picture.image().constBits());
}

void replayOnPrinter(const std::vector<RecordingSurface::Operation>& operations)
{
    platform::PrinterSurface paper(platform::currentPrinter());
    paper.setScaleMode(platform::DrawingSurface::Millimetres);
    for (const RecordingSurface::Operation& op : operations)
        replay(paper, op);
    // Ends the document once all operations are on it, so the job is part of what is measured.
    paper.EndDoc();
}

void execute(sqlite3* db, const QString& sql)
{
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

Statement prepare(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        // After a failed prepare the pointer is null, which sqlite3_finalize accepts.
        sqlite3_finalize(statement);
        throw std::runtime_error(sqlite3_errmsg(db));
    }
    return {statement, sqlite3_finalize};
}

} // namespace bench

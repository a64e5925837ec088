#pragma once

#include "support/RecordingSurface.h"

#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace bench {

// The yardsticks' own calls on the engine; a failure ends the benchmark with the engine's reason.
void execute(sqlite3* db, const QString& sql);
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
Statement prepare(sqlite3* db, const QString& sql);

// Draws one recorded operation again on the surface, with the settings it was recorded with: the
// drawing a page would do once it knew everything it draws.
void replay(platform::DrawingSurface& surface, const RecordingSurface::Operation& op);
// What a recorded sheet stands for: a picture box at the screen's density, or the printer at
// the density it prints with.
struct SheetKind {
    RecordingSurface::Role role = RecordingSurface::Role::PictureBox;
    int dpi = 96;
};
// Everything `draw` puts on an A4 landscape sheet in millimetres, as operations.
std::vector<RecordingSurface::Operation> recordedSheet(const std::function<void(platform::DrawingSurface& sheet)>& draw,
                                                       SheetKind kind = {});
// Replays the operations onto a new picture of the size (twips) measuring in millimetres.
void replayOnPicture(const std::vector<RecordingSurface::Operation>& operations, QSizeF twips);
// Replays the operations as one document on the program's current printer, in millimetres from
// the paper's top-left corner as a print job draws.
void replayOnPrinter(const std::vector<RecordingSurface::Operation>& operations);

// The time of day `seconds` after `startHour` o'clock as hh:mm:ss, for fixtures read at a steady
// pace; a long fixture goes on past midnight.
QString clockText(int seconds, int startHour);

} // namespace bench

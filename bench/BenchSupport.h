#pragma once

#include "platform/RecordingSurface.h"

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
void replay(platform::DrawingSurface& surface, const platform::RecordingSurface::Operation& op);
// Everything `draw` puts on an A4 landscape sheet in millimetres, as operations.
std::vector<platform::RecordingSurface::Operation>
recordedSheet(const std::function<void(platform::DrawingSurface& sheet)>& draw);
// Replays the operations onto a new picture of the size (twips) measuring in millimetres.
void replayOnPicture(const std::vector<platform::RecordingSurface::Operation>& operations, QSizeF twips);

// The time of day `seconds` after `startHour` o'clock as hh:mm:ss, for fixtures read at a steady pace.
QString clockText(int seconds, int startHour);

} // namespace bench

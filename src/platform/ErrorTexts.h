#pragma once

#include <QString>

namespace platform {

// The descriptions of run-time errors, in the program's language (see ProgramLanguage.h), as
// the original platform's run-time gave them in the language it was installed in.

// The description of a run-time error number.
QString errorText(int number);

// What the database engine found wrong with a database file, beyond a statement it refused; or
// that the file is in use, so that this program may not replace it (DatabaseInUse.h); or that
// the journal beside it is none the engine may play back into it (DatabaseJournal.h).
enum class DatabaseFault { Damaged, Locked, ReadOnly, InUse, ForeignJournal };

QString databaseFaultText(DatabaseFault fault);

// Why a path that names something other than a file cannot be written as one.
QString notAFileText();

// That a write into a file failed midway and the file's old bytes could not be put back.
QString mixedFileText();

} // namespace platform

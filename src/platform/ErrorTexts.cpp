/*
 * Turns error numbers and database faults into texts for the user, in English or German. Both
 * wordings of a text sit side by side in a Description, and the choice between them is made when a
 * text is asked for, not when the tables are built. errorText() searches its table by number and
 * falls back on a general sentence, while databaseFaultText() uses the enumerator's value as an
 * index. The two remaining texts belong to no table and are built on the spot.
 */
#include "platform/ErrorTexts.h"

#include "platform/ProgramLanguage.h"
#include "platform/RuntimeError.h"

#include <array>

namespace platform {

namespace {

// Holds only pointers to string literals, so the tables can be constexpr and a QString is made
// only for the text that is wanted.
struct Description {
    const char* english;
    const char* german;

    QString inProgramLanguage() const
    {
        // A language other than English gets the German text. The literals hold umlauts, so their
        // bytes must be decoded as UTF-8.
        return QString::fromUtf8(programLanguage() == Language::English ? english : german);
    }
};

// The numbers this program raises or maps, with the texts the platform's run-time and data
// access objects gave in English and in German.
struct NumberedDescription {
    int number;
    Description description;
};

// The length is written out and must change with the list: an entry more than 27 does not compile,
// while an entry fewer leaves a last one with number 0 and null texts, which errorText(0) would
// then find. The order is free, but of two entries with the same number only the first is used.
constexpr std::array<NumberedDescription, 27> numbered{{
    {err::InvalidProcedureCall,
     {"Invalid procedure call or argument", "Unzulässiger Prozeduraufruf oder ungültiges Argument"}},
    {err::Overflow, {"Overflow", "Überlauf"}},
    {err::OutOfMemory, {"Out of memory", "Nicht genügend Speicher"}},
    {err::SubscriptOutOfRange, {"Subscript out of range", "Index außerhalb des gültigen Bereichs"}},
    {err::DivisionByZero, {"Division by zero", "Division durch Null"}},
    {err::TypeMismatch, {"Type mismatch", "Typen unverträglich"}},
    {err::BadFileName, {"Bad file name or number", "Dateiname oder -nummer falsch"}},
    {err::FileNotFound, {"File not found", "Datei nicht gefunden"}},
    {err::DiskFull, {"Disk full", "Datenträger voll"}},
    {err::PermissionDenied, {"Permission denied", "Zugriff verweigert"}},
    {err::PathFileAccess, {"Path/File access error", "Fehler beim Zugriff auf Pfad/Datei"}},
    {err::PathNotFound, {"Path not found", "Pfad nicht gefunden"}},
    {err::ObjectNotSet,
     {"Object variable or With block variable not set", "Objektvariable oder With-Blockvariable nicht festgelegt"}},
    {err::InvalidUseOfNull, {"Invalid use of Null", "Unzulässige Verwendung von Null"}},
    {err::ObjectNotAnArray, {"Object not an array", "Objekt ist kein Datenfeld"}},
    {err::InvalidPropertyValue, {"Invalid property value", "Unzulässiger Eigenschaftswert"}},
    {err::TextReadOnly, {"'Text' property is read-only", "Die Eigenschaft 'Text' ist schreibgeschützt"}},
    {err::ObjectDoesntSupport,
     {"Object doesn't support this property or method", "Objekt unterstützt diese Eigenschaft oder Methode nicht"}},
    {err::PrinterError, {"Printer error", "Druckerfehler"}},
    {err::NoCurrentRecord,
     {"Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a "
      "current record.",
      "Entweder BOF oder EOF ist True, oder der aktuelle Datensatz wurde gelöscht. Der angeforderte Vorgang "
      "benötigt einen aktuellen Datensatz."}},
    {err::ItemNotFound,
     {"Item cannot be found in the collection corresponding to the requested name or ordinal.",
      "Das Element wurde nicht in der Auflistung gefunden, die dem angeforderten Namen oder der angeforderten "
      "Ordinalzahl entspricht."}},
    {err::NotUpdatable,
     {"Current Recordset does not support updating.", "Das aktuelle Recordset unterstützt keine Aktualisierung."}},
    {err::DataTooLong,
     {"The field is too small to accept the amount of data you attempted to add.",
      "Das Feld ist zu klein für die Datenmenge, die Sie hinzufügen wollten."}},
    {err::ObjectClosed,
     {"Operation is not allowed when the object is closed.",
      "Der Vorgang ist für ein geschlossenes Objekt nicht zugelassen."}},
    {err::DialogCancelled, {"Cancel was selected.", "Abbrechen wurde gewählt."}},
    {err::SqlRejected,
     {"Syntax error or access violation in the SQL statement.",
      "Syntaxfehler oder Zugriffsverletzung in der SQL-Anweisung."}},
    {err::OpenFailed, {"The database file cannot be opened", "Die Datenbankdatei kann nicht geöffnet werden"}},
}};

// The description of every number the table does not hold.
constexpr Description otherError{"Application-defined or object-defined error",
                                 "Anwendungs- oder objektdefinierter Fehler"};

// The texts stand in the order of the DatabaseFault enumerators, whose values are the indexes:
// InUse is 3 and picks the fourth text. A new enumerator needs its text at the same position.
constexpr std::array<Description, 5> faults{{
    {"The database file is damaged", "Die Datenbankdatei ist beschädigt"},
    {"The database is locked by another program", "Die Datenbank ist von einem anderen Programm gesperrt"},
    {"The database file is read-only", "Die Datenbankdatei ist schreibgeschützt"},
    {"The database file is in use", "Die Datenbankdatei wird gerade verwendet"},
    {"The journal beside the database file is not its own and cannot be played back",
     "Das Journal neben der Datenbankdatei gehört nicht zu ihr und kann nicht zurückgespielt werden"},
}};

} // namespace

QString errorText(int number)
{
    // A number without an entry runs through the whole table and drops to the general text below,
    // so the caller has something to show for any number.
    for (const auto& [n, description] : numbered)
        if (n == number)
            return description.inProgramLanguage();
    return otherError.inProgramLanguage();
}

QString databaseFaultText(DatabaseFault fault)
{
    // at() checks the index, so an enumerator without a text throws std::out_of_range instead of
    // reading past the array.
    return faults.at(static_cast<std::size_t>(fault)).inProgramLanguage();
}

// ReplaceFile() appends a colon and the path to this text, so it ends without a full stop.
QString notAFileText()
{
    return Description{"No file but a folder, a pipe or a device",
                       "Keine Datei, sondern ein Ordner, eine Pipe oder ein Gerät"}
        .inProgramLanguage();
}

QString mixedFileText()
{
    return Description{"the file now holds part of the new and part of the old content",
                       "die Datei enthält jetzt teils den neuen, teils den alten Inhalt"}
        .inProgramLanguage();
}

} // namespace platform

/*
 * Checks the platform's run-time errors: each number listed has its value and a text in English
 * and German, an unknown number gets a general text, and a C++ exception being handled turns into
 * a RuntimeError. The texts depend on the user locale in force, which a LocaleScope sets for its
 * block. Outside such a block the tests expect German, so they rely on that being the locale they
 * run under.
 */
#include "platform/RuntimeError.h"

#include "platform/ErrorTexts.h"
#include "platform/UserLocale.h"
#include "support/LocaleScope.h"

#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <set>
#include <stdexcept>
#include <vector>

using namespace platform;

TEST(RuntimeError, NumbersCarryThePlatformsTextsInTheProgramsLanguage)
{
    struct Case {
        int number;
        // Written as a plain number where the value itself matters, so a changed constant fails
        // here. Where the constant stands in for itself, as with SqlRejected, the value is left
        // open and the case checks the texts and that the number is not shared.
        int expectedNumber;
        const char* english;
        const char* german;
    };
    const std::vector<Case> cases{
        {err::NoCurrentRecord, 3021,
         "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a "
         "current record.",
         "Entweder BOF oder EOF ist True, oder der aktuelle Datensatz wurde gelöscht. Der angeforderte Vorgang "
         "benötigt einen aktuellen Datensatz."},
        {err::InvalidUseOfNull, 94, "Invalid use of Null", "Unzulässige Verwendung von Null"},
        {err::TypeMismatch, 13, "Type mismatch", "Typen unverträglich"},
        {err::Overflow, 6, "Overflow", "Überlauf"},
        {err::OutOfMemory, 7, "Out of memory", "Nicht genügend Speicher"},
        {err::InvalidProcedureCall, 5, "Invalid procedure call or argument",
         "Unzulässiger Prozeduraufruf oder ungültiges Argument"},
        {err::ObjectClosed, 3704, "Operation is not allowed when the object is closed.",
         "Der Vorgang ist für ein geschlossenes Objekt nicht zugelassen."},
        {err::DivisionByZero, 11, "Division by zero", "Division durch Null"},
        {err::SubscriptOutOfRange, 9, "Subscript out of range", "Index außerhalb des gültigen Bereichs"},
        {err::ObjectNotSet, 91, "Object variable or With block variable not set",
         "Objektvariable oder With-Blockvariable nicht festgelegt"},
        {err::BadFileName, 52, "Bad file name or number", "Dateiname oder -nummer falsch"},
        {err::FileNotFound, 53, "File not found", "Datei nicht gefunden"},
        {err::DiskFull, 61, "Disk full", "Datenträger voll"},
        {err::PermissionDenied, 70, "Permission denied", "Zugriff verweigert"},
        {err::PathFileAccess, 75, "Path/File access error", "Fehler beim Zugriff auf Pfad/Datei"},
        {err::PathNotFound, 76, "Path not found", "Pfad nicht gefunden"},
        {err::ObjectNotAnArray, 343, "Object not an array", "Objekt ist kein Datenfeld"},
        {err::TextReadOnly, 383, "'Text' property is read-only", "Die Eigenschaft 'Text' ist schreibgeschützt"},
        {err::PrinterError, 482, "Printer error", "Druckerfehler"},
        {err::ItemNotFound, 3265,
         "Item cannot be found in the collection corresponding to the requested name or ordinal.",
         "Das Element wurde nicht in der Auflistung gefunden, die dem angeforderten Namen oder der angeforderten "
         "Ordinalzahl entspricht."},
        {err::NotUpdatable, 3251, "Current Recordset does not support updating.",
         "Das aktuelle Recordset unterstützt keine Aktualisierung."},
        {err::InvalidPropertyValue, 380, "Invalid property value", "Unzulässiger Eigenschaftswert"},
        {err::ObjectDoesntSupport, 438, "Object doesn't support this property or method",
         "Objekt unterstützt diese Eigenschaft oder Methode nicht"},
        {err::DialogCancelled, 32755, "Cancel was selected.", "Abbrechen wurde gewählt."},
        {err::DataTooLong, err::DataTooLong,
         "The field is too small to accept the amount of data you attempted to add.",
         "Das Feld ist zu klein für die Datenmenge, die Sie hinzufügen wollten."},
        {err::SqlRejected, err::SqlRejected, "Syntax error or access violation in the SQL statement.",
         "Syntaxfehler oder Zugriffsverletzung in der SQL-Anweisung."},
        {err::OpenFailed, err::OpenFailed, "The database file cannot be opened",
         "Die Datenbankdatei kann nicht geöffnet werden"},
    };
    // A set drops repeats, so its size matches the table only if no two cases share a number: two
    // constants that were both 13 would leave it one short. The second language adds the same
    // numbers again and changes nothing.
    std::set<int> numbers;
    for (const bool english : {true, false}) {
        // Holds for one whole pass through the table, so the texts are looked up and the errors
        // built under the same language.
        const LocaleScope locale(english ? UserLocale::english() : UserLocale::german());
        for (const Case& c : cases) {
            const char* text = english ? c.english : c.german;
            EXPECT_EQ(c.number, c.expectedNumber);
            EXPECT_EQ(errorText(c.number), QString::fromUtf8(text)) << c.number;
            const RuntimeError error(c.number);
            EXPECT_EQ(error.number(), c.number);
            EXPECT_EQ(error.text(), errorText(c.number));
            // Compared byte for byte, so what() has to carry the text as UTF-8; the umlaut in
            // "Überlauf" would show another encoding.
            EXPECT_STREQ(error.what(), text);
            numbers.insert(c.number);
        }
    }
    EXPECT_EQ(numbers.size(), cases.size()) << "every failure has a number of its own";
}

TEST(RuntimeError, AnUnknownNumberHasTheGeneralTextAndAGivenTextWins)
{
    {
        // The inner block ends the English locale before the second lookup, which expects the
        // German text for the same number.
        const LocaleScope english(UserLocale::english());
        EXPECT_EQ(errorText(12345), QStringLiteral("Application-defined or object-defined error"));
    }
    EXPECT_EQ(errorText(12345), QStringLiteral("Anwendungs- oder objektdefinierter Fehler"));
    // The text handed in replaces the one that belongs to the number, while the number stays, so
    // callers can still tell the kind of failure by it.
    const RuntimeError error(err::SqlRejected, QStringLiteral("no such column: NOPE"));
    EXPECT_EQ(error.number(), err::SqlRejected);
    EXPECT_EQ(error.text(), QStringLiteral("no such column: NOPE"));
}

TEST(RuntimeError, TheExceptionBeingHandledBecomesARunTimeError)
{
    struct Case {
        std::function<void()> fail;
        int number;
        const char* text;
    };
    // A RuntimeError keeps its number and text. A bad_alloc becomes number 7 with that number's
    // own text in the current language. An out_of_range becomes number 5 but keeps its own
    // message, "bad index", instead of the text listed for 5.
    const std::vector<Case> cases{
        {[] { throw RuntimeError(err::TypeMismatch); }, err::TypeMismatch, "Typen unverträglich"},
        {[] { throw std::bad_alloc(); }, err::OutOfMemory, "Nicht genügend Speicher"},
        {[] { throw std::out_of_range("bad index"); }, err::InvalidProcedureCall, "bad index"},
    };
    for (const Case& c : cases) {
        try {
            // Has to throw: the checks stand in the catch block and run only from there.
            c.fail();
        } catch (const std::exception&) {
            // Takes no argument and works on the exception being handled, so it has to be called
            // inside the catch block.
            const RuntimeError error = currentError();
            EXPECT_EQ(error.number(), c.number);
            EXPECT_EQ(error.text(), QString::fromUtf8(c.text));
        }
    }
}

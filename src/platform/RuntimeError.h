#pragma once

#include "platform/ErrorTexts.h"

#include <QString>
#include <stdexcept>

namespace platform {

// The run-time error numbers the program meets, as the original platform numbers them.
namespace err {
inline constexpr int InvalidProcedureCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileName = 52; // among others, a name longer than the file system takes
inline constexpr int FileNotFound = 53;
inline constexpr int DiskFull = 61;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccess = 75; // no program took the file, or it could not be written
inline constexpr int PathNotFound = 76;
inline constexpr int ObjectNotSet = 91;
inline constexpr int InvalidUseOfNull = 94;
inline constexpr int ObjectNotAnArray = 343;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int TextReadOnly = 383;        // the 'Text' property of a control that has none to set
inline constexpr int ObjectDoesntSupport = 438; // no such property or method on the object
inline constexpr int PrinterError = 482;
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int ItemNotFound = 3265;
inline constexpr int NotUpdatable = 3251;
inline constexpr int DialogCancelled = 32755;
inline constexpr int SqlRejected = -2147217900; // the engine refused the statement
inline constexpr int OpenFailed = -2147467259;  // the database file could not be opened
inline constexpr int DataTooLong = -2147217887; // a text longer than its column allows
inline constexpr int ObjectClosed = 3704;
} // namespace err

// A run-time error: a number and its text (the description of the number unless given), thrown where the platform would raise one.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(int number);
    RuntimeError(int number, const QString& text);

    int number() const { return number_; }
    const QString& text() const { return text_; }

private:
    int number_;
    QString text_;
};

// The run-time error that the exception being handled stands for: a RuntimeError as it is,
// lack of memory as err::OutOfMemory, any other standard exception as err::InvalidProcedureCall
// with its message. Call it inside a catch block only; an exception of another kind passes on.
RuntimeError currentError();

} // namespace platform

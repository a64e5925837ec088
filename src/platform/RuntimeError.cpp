#include "platform/RuntimeError.h"

#include <array>
#include <new>
#include <utility>

namespace platform {

QString errorText(int number)
{
    static const std::array<std::pair<int, const char*>, 23> texts{{
        {err::InvalidProcedureCall, "Invalid procedure call or argument"},
        {err::SubscriptOutOfRange, "Subscript out of range"},
        {err::Overflow, "Overflow"},
        {err::OutOfMemory, "Out of memory"},
        {err::DivisionByZero, "Division by zero"},
        {err::TypeMismatch, "Type mismatch"},
        {err::FileNotFound, "File not found"},
        {err::DiskFull, "Disk full"},
        {err::PermissionDenied, "Permission denied"},
        {err::PathFileAccess, "Path/File access error"},
        {err::PathNotFound, "Path not found"},
        {err::ObjectNotSet, "Object variable or With block variable not set"},
        {err::InvalidUseOfNull, "Invalid use of Null"},
        {err::InvalidPropertyValue, "Invalid property value"},
        {err::ObjectDoesntSupport, "Object doesn't support this property or method"},
        {err::NoCurrentRecord,
         "Either BOF or EOF is True, or the current record has been deleted. "
         "Requested operation requires a current record."},
        {err::ItemNotFound, "Item cannot be found in the collection corresponding to the requested name or ordinal."},
        {err::NotUpdatable, "Current Recordset does not support updating."},
        {err::DataTooLong, "The field is too small to accept the amount of data you attempted to add."},
        {err::ObjectClosed, "Operation is not allowed when the object is closed."},
        {err::DialogCancelled, "Cancel was selected."},
        {err::SqlRejected, "Syntax error or access violation in the SQL statement."},
        {err::OpenFailed, "The database file cannot be opened."},
    }};
    for (const auto& [n, t] : texts)
        if (n == number)
            return QString::fromUtf8(t);
    return QStringLiteral("Application-defined or object-defined error");
}

RuntimeError::RuntimeError(int number) : RuntimeError(number, errorText(number)) { }

RuntimeError::RuntimeError(int number, const QString& text)
    : std::runtime_error(text.toStdString()), number_(number), text_(text)
{
}

RuntimeError currentError()
{
    try {
        throw;
    } catch (const RuntimeError& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return RuntimeError(err::OutOfMemory);
    } catch (const std::exception& e) {
        return RuntimeError(err::InvalidProcedureCall, QString::fromUtf8(e.what()));
    }
}

} // namespace platform

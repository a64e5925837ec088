/*
 * Builds run-time errors from a number, with the text from errorText() unless one is given, and
 * translates caught exceptions into them.
 */
#include "platform/RuntimeError.h"

#include "platform/ErrorTexts.h"

#include <new>

namespace platform {

RuntimeError::RuntimeError(int number) : RuntimeError(number, errorText(number)) { }

RuntimeError::RuntimeError(int number, const QString& text)
    : std::runtime_error(text.toStdString()), number_(number), text_(text)
{
}

RuntimeError currentError()
{
    try {
        // Throws the handled exception again so that the handlers below can sort it by type; with
        // none in hand the program would terminate.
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

#include "platform/RuntimeError.h"

#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <set>
#include <stdexcept>
#include <vector>

using namespace platform;

TEST(RuntimeError, NumbersCarryThePlatformsTexts)
{
    struct Case {
        int number;
        int expectedNumber;
        const char* text;
    };
    const std::vector<Case> cases{
        {err::NoCurrentRecord, 3021,
         "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a "
         "current record."},
        {err::InvalidUseOfNull, 94, "Invalid use of Null"},
        {err::TypeMismatch, 13, "Type mismatch"},
        {err::Overflow, 6, "Overflow"},
        {err::OutOfMemory, 7, "Out of memory"},
        {err::InvalidProcedureCall, 5, "Invalid procedure call or argument"},
        {err::ObjectClosed, 3704, "Operation is not allowed when the object is closed."},
        {err::DivisionByZero, 11, "Division by zero"},
        {err::SubscriptOutOfRange, 9, "Subscript out of range"},
        {err::ObjectNotSet, 91, "Object variable or With block variable not set"},
        {err::FileNotFound, 53, "File not found"},
        {err::PermissionDenied, 70, "Permission denied"},
        {err::PathNotFound, 76, "Path not found"},
        {err::ItemNotFound, 3265,
         "Item cannot be found in the collection corresponding to the requested name or ordinal."},
        {err::InvalidPropertyValue, 380, "Invalid property value"},
        {err::ObjectDoesntSupport, 438, "Object doesn't support this property or method"},
        {err::DialogCancelled, 32755, "Cancel was selected."},
        {err::SqlRejected, err::SqlRejected, "Syntax error or access violation in the SQL statement."},
        {err::OpenFailed, err::OpenFailed, "The database file cannot be opened."},
    };
    std::set<int> numbers;
    for (const Case& c : cases) {
        EXPECT_EQ(c.number, c.expectedNumber);
        EXPECT_EQ(errorText(c.number), QString::fromUtf8(c.text)) << c.number;
        const RuntimeError error(c.number);
        EXPECT_EQ(error.number(), c.number);
        EXPECT_EQ(error.text(), errorText(c.number));
        EXPECT_STREQ(error.what(), c.text);
        numbers.insert(c.number);
    }
    EXPECT_EQ(numbers.size(), cases.size()) << "every failure has a number of its own";
}

TEST(RuntimeError, AnUnknownNumberHasTheGeneralTextAndAGivenTextWins)
{
    EXPECT_EQ(errorText(12345), QStringLiteral("Application-defined or object-defined error"));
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
    const std::vector<Case> cases{
        {[] { throw RuntimeError(err::TypeMismatch); }, err::TypeMismatch, "Type mismatch"},
        {[] { throw std::bad_alloc(); }, err::OutOfMemory, "Out of memory"},
        {[] { throw std::out_of_range("bad index"); }, err::InvalidProcedureCall, "bad index"},
    };
    for (const Case& c : cases) {
        try {
            c.fail();
        } catch (const std::exception&) {
            const RuntimeError error = currentError();
            EXPECT_EQ(error.number(), c.number);
            EXPECT_EQ(error.text(), QString::fromUtf8(c.text));
        }
    }
}

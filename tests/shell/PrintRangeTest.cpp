/*
 * Checks through two tables of cases which pages a print choice covers and which file a page is
 * printed to. Each row goes through one function of the shell namespace, and the result is
 * compared with the values the row expects.
 */
#include "shell/PrintRange.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using platform::PrintChoice;
using shell::PageRange;

struct RangeCase {
    const char* name;
    PrintChoice choice;
    int pageCount;
    PageRange expected;
    // Stated beside the expected range so that count() is checked too: the range {3, 2} has to
    // count 0 pages, not a negative number.
    int pages; // how many it prints
};

class PagesToPrint : public ::testing::TestWithParam<RangeCase> { };

TEST_P(PagesToPrint, CoverOnlyPagesThatAreLoaded)
{
    const RangeCase& c = GetParam();
    const PageRange range = shell::pagesToPrint(c.choice, c.pageCount);
    EXPECT_EQ(range.first, c.expected.first);
    EXPECT_EQ(range.last, c.expected.last);
    EXPECT_EQ(range.count(), c.pages);
}

// With two pages loaded, 0 to 1 is cut to 1 to 1. 3 to 4 becomes 3 to 2, and a last page before
// the first means that nothing is printed. Cancelling gives such an empty range as well, 1 to 0.
INSTANTIATE_TEST_SUITE_P(
    Choices, PagesToPrint,
    ::testing::Values(RangeCase{"all of two", {PrintChoice::Range::AllPages, 1, 2}, 2, {1, 2}, 2},
                      // The dialog's own numbers do not matter for all pages.
                      RangeCase{"all whatever the dialog says", {PrintChoice::Range::AllPages, 2, 2}, 2, {1, 2}, 2},
                      RangeCase{"the second", {PrintChoice::Range::FromTo, 2, 2}, 2, {2, 2}, 1},
                      RangeCase{"from before the first", {PrintChoice::Range::FromTo, 0, 1}, 2, {1, 1}, 1},
                      RangeCase{"beyond the last", {PrintChoice::Range::FromTo, 3, 4}, 2, {3, 2}, 0},
                      RangeCase{"cancelled", {PrintChoice::Range::Cancelled, 1, 2}, 2, {1, 0}, 0}),
    CaseName());

struct FileCase {
    const char* name;
    const char* file;
    int page;
    int pagesInRange;
    const char* expected;
};

class PrintFileOfPage : public ::testing::TestWithParam<FileCase> { };

TEST_P(PrintFileOfPage, NumbersEachPageOfSeveral)
{
    const FileCase& c = GetParam();
    // The result is compared as a std::string, because two char pointers would be compared by
    // address and not by text.
    EXPECT_EQ(shell::printFileOfPage(QString::fromUtf8(c.file), c.page, c.pagesInRange).toStdString(), c.expected);
}

// The size of the range decides whether a number is added, the page decides which: page 2 in a
// range of one keeps seite.pdf, in a range of two it becomes seite-2.pdf. A suffix in capitals
// comes back in small letters, a missing one is added, and an empty name stays empty.
INSTANTIATE_TEST_SUITE_P(
    Files, PrintFileOfPage,
    ::testing::Values(FileCase{"one page keeps the name", "/tmp/seite.pdf", 2, 1, "/tmp/seite.pdf"},
                      FileCase{"first of two", "/tmp/seite.pdf", 1, 2, "/tmp/seite-1.pdf"},
                      FileCase{"second of two", "/tmp/seite.pdf", 2, 2, "/tmp/seite-2.pdf"},
                      FileCase{"suffix in capitals", "/tmp/SEITE.PDF", 2, 2, "/tmp/SEITE-2.pdf"},
                      FileCase{"no suffix", "/tmp/seite", 1, 2, "/tmp/seite-1.pdf"},
                      FileCase{"dots in the folder", "/tmp/a.pdf.d/seite", 1, 2, "/tmp/a.pdf.d/seite-1.pdf"},
                      FileCase{"paper printer", "", 1, 2, ""}),
    CaseName());

} // namespace

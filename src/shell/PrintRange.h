#pragma once

#include "platform/MessageBox.h"

#include <QString>

namespace shell {

// The page numbers a print of the loaded pages covers, first to last; empty when last < first.
struct PageRange {
    int first = 1;
    int last = 0;

    int count() const { return last < first ? 0 : last - first + 1; }
    bool operator==(const PageRange&) const = default;
};

// What the print dialog's answer prints of `pageCount` pages: all of them, or the pages from to
// that exist.
PageRange pagesToPrint(const platform::PrintChoice& choice, int pageCount);

// The file page `page` of a range of `pagesInRange` goes to when the printer writes `file`:
// a single page keeps the name, several pages are numbered "<name>-<page>.pdf".
QString printFileOfPage(const QString& file, int page, int pagesInRange);

} // namespace shell

#include "shell/PrintRange.h"

#include <algorithm>

namespace shell {

PageRange pagesToPrint(const platform::PrintChoice& choice, int pageCount)
{
    if (choice.range == platform::PrintChoice::Range::AllPages)
        return {1, pageCount};
    if (choice.range == platform::PrintChoice::Range::Cancelled)
        return {};
    // The dialog's numbers may reach past the pages: a page that is not loaded cannot print.
    return {std::max(choice.fromPage, 1), std::min(choice.toPage, pageCount)};
}

QString printFileOfPage(const QString& file, int page, int pagesInRange)
{
    if (file.isEmpty() || pagesInRange <= 1)
        return file;
    const QLatin1String pdf(".pdf");
    const QString name = file.endsWith(pdf, Qt::CaseInsensitive) ? file.chopped(pdf.size()) : file;
    return name + u'-' + QString::number(page) + pdf;
}

} // namespace shell

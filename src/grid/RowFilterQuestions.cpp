/*
 * Puts three questions in a row and builds a RowFilter from the answers. The order matters: the
 * first row is the lower bound for the last row, and both rows give the count's proposal.
 * Cancelling a refusal at any question drops the whole filter.
 */
#include "grid/RowFilterQuestions.h"

#include "platform/MessageBox.h"
#include "platform/NumberText.h"

#include <cmath>
#include <functional>

namespace grid {

namespace {

const QString Title = QStringLiteral("Zeilenfilter");
const QString BoxTitle = QStringLiteral("MSFlexGrid / Zeilenfilter");
const QString BadFirstRow = QStringLiteral("Ungültige Angabe für die Nummer der ersten Zeile!");
const QString BadLastRow = QStringLiteral("Ungültige Angabe für die Nummer der letzten Zeile!");

// Asks until the answer is a number `accepted` takes; nothing when the user cancels a refusal.
std::optional<double> askNumber(const QString& prompt, int proposal, const QString& refusal,
                                const std::function<bool(double)>& accepted)
{
    for (;;) {
        const std::optional<double> answer =
            platform::parseNumber(platform::inputBox(prompt, Title, QString::number(proposal)));
        // Text that is no number and a number out of range are refused alike.
        if (answer && accepted(*answer))
            return answer;
        if (platform::msgBox(refusal, platform::Buttons::OKCancel, platform::Icon::Exclamation, BoxTitle)
            == platform::Answer::Cancel)
            return std::nullopt;
    }
}

} // namespace

std::optional<RowFilter> askRowFilter(int finalRow)
{
    const std::optional<double> first = askNumber(QStringLiteral("Erste Zeile: "), 1, BadFirstRow,
                                                  [](double row) { return RowFilter::wholeNumber(row) >= 1; });
    if (!first)
        return std::nullopt;
    // Both sides are compared after rounding: with 2.5 as the first row, which counts as 2, a last
    // row of 2 passes.
    const std::optional<double> last =
        askNumber(QStringLiteral("Letzte Zeile: "), finalRow, BadLastRow, [&](double row) {
            return RowFilter::wholeNumber(row) >= RowFilter::wholeNumber(*first)
                && RowFilter::wholeNumber(row) <= finalRow;
        });
    if (!last)
        return std::nullopt;
    // The first row is at most the last and the last at most finalRow, so both fit an int.
    const int firstRow = int(RowFilter::wholeNumber(*first));
    const int lastRow = int(RowFilter::wholeNumber(*last));
    // The count must itself be whole, so 2.5 is refused, not rounded. Keeping the proposal gives
    // step 1 and removes no row.
    const std::optional<double> count = askNumber(QStringLiteral("Reduzierte Zeilenanzahl: "), lastRow - firstRow + 1,
                                                  BadLastRow, [](double n) { return n >= 1 && n == std::floor(n); });
    if (!count)
        return std::nullopt;
    return RowFilter{firstRow, lastRow, RowFilter::stepFor(firstRow, lastRow, *count)};
}

} // namespace grid

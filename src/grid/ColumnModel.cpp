/*
 * Fills a column description with defaults and answers questions about it. noteKindOf records
 * where each kind stands, and indexLevels reads those positions, so the kinds must be noted before
 * the levels are asked for.
 */
#include "grid/ColumnModel.h"

#include "platform/CheckedElement.h"

namespace grid {

void ColumnModel::resetColumns(int count)
{
    captionLine1.clear();
    toolTips.clear();
    for (int c = 1; c <= count; ++c) {
        captionLine1 << QStringLiteral("I") + QString::number(c);
        toolTips << QStringLiteral("SpaltenNr.") + QString::number(c);
    }
    kinds.assign(count, kind::Value);
    comboItems.assign(count, std::nullopt);
    formats.assign(count, QString());
    alignments.assign(count, 2);
    lowerLimits.assign(count, 0.0f);
    upperLimits.assign(count, 0.0f);
}

void ColumnModel::noteKindOf(int col)
{
    const int16_t k = platform::element(kinds, col);
    // Kind 1 is kept at position 0 and kind 6 at position 5; Value and Combo have no place in the
    // array and are passed over.
    if (k >= kind::IndexLevel1 && k <= kind::ElapsedTime)
        kindColumns[k - 1] = col;
}

int ColumnModel::indexLevels() const
{
    if (kindColumn(kind::IndexLevel1) == NoColumn)
        return 0;
    if (kindColumn(kind::IndexLevel2) == NoColumn)
        return 1;
    // Level 3 counts only on top of level 2: columns for levels 1 and 3 alone answer 1.
    return kindColumn(kind::IndexLevel3) == NoColumn ? 2 : 3;
}

std::pair<float, float> ColumnModel::limitsOf(int col) const
{
    const std::optional<float>& lower = platform::element(lowerLimits, col);
    const std::optional<float>& upper = platform::element(upperLimits, col);
    if (!lower || !upper)
        return {0.0f, 0.0f};
    return {*lower, *upper};
}

} // namespace grid

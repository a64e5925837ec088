/*
 * The constructor fetches the rows' I1 values once; each later read queries one column in the same
 * I1 order, so entry n of the column belongs to entry n of the indexes.
 */
#include "pages/StageColumns.h"

#include "data/clsDATEN.h"

namespace pages {

namespace {
const QString indexColumn = QStringLiteral("I1");

bool readColumn(clsDATEN& stages, const QString& column, std::vector<float>& rows)
{
    return stages.DTVSF(column, rows, indexColumn);
}

bool readColumn(clsDATEN& stages, const QString& column, std::vector<platform::Value>& rows)
{
    return stages.DTVVF(column, rows, indexColumn);
}
} // namespace

StageColumns::StageColumns(clsDATEN& stages) : stages_(stages)
{
    int16_t lowest = 0, rowCount = 0;
    stages_.INDEX(lowest, highest_, rowCount, indexColumn);
    // A negative count gives an empty list. An entry the query leaves untouched stays -1, which
    // place() skips.
    indexes_.assign(static_cast<std::size_t>(rowCount < 0 ? 0 : rowCount), -1);
    stages_.DTVIF(indexColumn, indexes_, indexColumn);
}

template <typename Element>
void StageColumns::place(const QString& column, std::vector<Element>& byIndex)
{
    std::vector<Element> rows(indexes_.size());
    readColumn(stages_, column, rows);
    for (std::size_t row = 0; row < indexes_.size(); ++row) {
        const int16_t index = indexes_[row];
        // The caller's size sets the range: with four elements an I1 of 5 is dropped. Of two rows
        // with one index, the later wins.
        if (index >= 0 && static_cast<std::size_t>(index) < byIndex.size())
            byIndex[static_cast<std::size_t>(index)] = rows[row];
    }
}

void StageColumns::read(const QString& column, std::vector<float>& byIndex) { place(column, byIndex); }

void StageColumns::read(const QString& column, std::vector<platform::Value>& byIndex) { place(column, byIndex); }

} // namespace pages

#pragma once

#include "platform/Value.h"

#include <QString>
#include <cstdint>
#include <vector>

class clsDATEN;

namespace pages {

// Reads the record's stage rows (A2) a column at a time, in the order of their stage index I1,
// and puts each value at the index its row's I1 gives: an index without a row keeps what it
// held. A column is one query instead of one per stage.
class StageColumns {
public:
    // The stage rows of the data object's record, counted by its index query.
    explicit StageColumns(clsDATEN& stages);

    // The highest stage index among the rows, as the index query gives it.
    int16_t highestIndex() const { return highest_; }

    void read(const QString& column, std::vector<float>& byIndex);
    void read(const QString& column, std::vector<platform::Value>& byIndex);

private:
    template <typename Element>
    void place(const QString& column, std::vector<Element>& byIndex);

    clsDATEN& stages_;
    int16_t highest_ = 0;
    std::vector<int16_t> indexes_; // I1 of each row, in row order
};

} // namespace pages

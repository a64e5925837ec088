/*
 * Moves one table field to and from one column of a grid, a record per row. Writing gathers the
 * cells into a list, opens the selection and has upsertByPosition bring the two together inside a
 * write batch; reading opens a selection from the same kind of criteria and walks it down the
 * grid. The stages run as steps of an ErrorTrap. The grid's enabled flag links both directions:
 * reading an empty selection switches it off, and writing takes a disabled grid for an empty
 * column.
 */
#include "data/clsDATEN.h"

#include "data/DataMessages.h"
#include "data/EventPump.h"
#include "data/PositionalUpsert.h"
#include "data/RowCounter.h"
#include "data/Selection.h"
#include "data/WriteBatch.h"
#include "platform/Conversions.h"
#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"

using platform::FlexGrid;
using platform::Value;

namespace {

// The grid column named by text. Converted once; a text that is no column number fails again at
// every cell it addresses, as it would when converted there.
class GridColumn {
public:
    explicit GridColumn(const QString& SPNR)
    {
        // Only a RuntimeError is kept for later; other exceptions leave the constructor.
        try {
            column_ = platform::toInt32(Value::fromText(SPNR));
        } catch (const platform::RuntimeError& e) {
            failure_ = e;
        }
    }
    int operator()() const
    {
        if (failure_)
            throw *failure_;
        return column_;
    }

private:
    int column_ = 0;
    // While this is set, column_ is still 0 and names no real choice, so operator() must test it
    // first.
    std::optional<platform::RuntimeError> failure_;
};

} // namespace

bool clsDATEN::DFTF(const QString& SPV, FlexGrid& msgFLX, const QString& SPNR, const QString& SPI1,
                    const CriterionValue& SPI1W, const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3,
                    const CriterionValue& SPI3W, const QString& SPI4)
{
    const data::Criteria keyCriteria = criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, {});
    const GridColumn gridColumn(SPNR);
    platform::ErrorTrap trap(data::gridWriteFailedPrefix(SPV, key_.ETABELLE, SPNR, msgFLX.Index()),
                             data::dataErrorTitle);
    // Starts as an unopened recordset, so later steps have an object to dereference even when the
    // open fails.
    std::unique_ptr<platform::Recordset> selection = std::make_unique<platform::Recordset>();
    std::vector<Value> werte;
    std::optional<data::WriteBatch> batch;
    bool committed = false;
    const bool finished = trap.guard([&] {
        if (msgFLX.Enabled()) {
            trap.step([&] {
                // A grid of 5 rows with 1 fixed gives 4 values; one with nothing but fixed rows
                // fails here and leaves werte empty.
                const int dataRows = data::countedRows(msgFLX.Rows() - msgFLX.FixedRows());
                if (dataRows < 1)
                    throw platform::RuntimeError(platform::err::SubscriptOutOfRange);
                werte.assign(static_cast<std::size_t>(dataRows), Value());
            });
            // Each cell is its own step: one that fails leaves a default Value in its place, so
            // the later values keep their positions.
            for (std::size_t k = 0; k < werte.size(); ++k)
                trap.step([&] {
                    const int row = msgFLX.FixedRows() + static_cast<int>(k);
                    werte[k] = Value::fromText(msgFLX.TextMatrix(row, gridColumn()).trimmed());
                });
        }
        trap.step([&] { selection = openSelection(SPV, keyCriteria); });
        batch.emplace(connection_);
        // Read again: a disabled grid stands for an empty column, whose rows are all deleted.
        if (!msgFLX.Enabled())
            werte.clear();
        const data::RowKeyFields keys = data::rowKeyFields(key_, keyCriteria, data::IdColumn::WhenNamed);
        data::upsertByPosition(*selection, werte, keys, trap);
        trap.step([&] { data::closeSelection(*selection); });
        // The flag is set after commit() returns, so a commit that throws leaves it false.
        trap.step([&] {
            batch->commit();
            committed = true;
        });
    });
    // A refused commit took the rows back: after its box the transfer has failed, whatever the answer.
    return finished && committed;
}

bool clsDATEN::DFTFM(const QString& SPV, FlexGrid& msgFLX, const QString& SPNR, const QString& SPI1,
                     const CriterionValue& SPI1W, const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3,
                     const CriterionValue& SPI3W, const QString& SPI4)
{
    return DFTF(SPV, msgFLX, SPNR, SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4);
}

bool clsDATEN::DTFF(const QString& SPV, FlexGrid& msgFLX, const QString& SPNR, const QString& SPI1,
                    const CriterionValue& SPI1W, const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3,
                    const CriterionValue& SPI3W, const QString& SPI4, int16_t ZNR)
{
    platform::ErrorTrap trap(data::gridReadFailedPrefix(SPV, key_.ETABELLE, SPNR, msgFLX.Index()),
                             data::dataErrorTitle);
    data::EventPump pump;
    const GridColumn gridColumn(SPNR);
    std::unique_ptr<platform::Recordset> selection = std::make_unique<platform::Recordset>();
    return trap.guard([&] {
        trap.step([&] { selection = openSelection(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, {})); });
        // Without records only the colour and the enabled flag change; the cell texts stay as they
        // were.
        if (trap.test([&] { return selection->eof(); })) {
            trap.step([&] { msgFLX.setBackColor(msgFLX.BackColorFixed()); });
            trap.step([&] { msgFLX.setEnabled(false); });
        } else {
            trap.step([&] { msgFLX.setBackColor(FlexGrid::SystemWindowBackground); });
            trap.step([&] { msgFLX.setEnabled(true); });
            trap.step([&] { selection->MoveLast(); });
            // With 1 fixed row, ZNR 0 or 1 starts at row 1, and ZNR 4 starts at row 5.
            int row = ZNR <= msgFLX.FixedRows() ? msgFLX.FixedRows() : ZNR + 1;
            trap.step([&] {
                // The result of countedRows is dropped, so the call serves only as a check on the
                // last row index. From row 1 with 10 records, a grid of 5 rows has 4 free and
                // grows to 11. A grid that is long enough is never shortened.
                const int count = selection->RecordCount();
                data::countedRows(row + count - 1);
                if (msgFLX.Rows() - row < count)
                    msgFLX.setRows(row + count);
            });
            // MoveLast above left the selection on its last record; without this the loop would
            // copy that one alone.
            trap.step([&] { selection->MoveFirst(); });
            while (trap.test([&] { return !selection->eof(); })) {
                trap.step([&] {
                    // A Null leaves the cell's present text, yet the row still advances, so record
                    // and row stay in step.
                    const Value v = selection->Fields(0).value();
                    if (!v.isNull())
                        msgFLX.setTextMatrix(row, gridColumn(), platform::toText(v));
                });
                trap.step([&] { selection->MoveNext(); });
                pump.rowDone();
                ++row;
            }
        }
        trap.step([&] { data::closeSelection(*selection); });
    });
}

// ZNR 0 makes DTFF start at the first row that is not fixed.
bool clsDATEN::DTFFM(const QString& SPV, FlexGrid& msgFLX, const QString& SPNR, const QString& SPI1,
                     const CriterionValue& SPI1W, const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3,
                     const CriterionValue& SPI3W, const QString& SPI4)
{
    return DTFF(SPV, msgFLX, SPNR, SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, 0);
}

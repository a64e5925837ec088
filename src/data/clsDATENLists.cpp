/*
 * Works on whole sets of records: lists one field of a table, deletes the records that meet the
 * criteria, and searches for IDs with chosen comparisons. The two plain lists share fillList and
 * let errors pass to the caller, while deleting and searching run inside an ErrorTrap. Deleting
 * also needs a write batch, which must be committed for the call to succeed. The list members
 * leave the caller's vector alone when there are no records.
 */
#include "data/clsDATEN.h"

#include "data/CriteriaQuery.h"
#include "data/DataMessages.h"
#include "data/ListQuery.h"
#include "data/RowCounter.h"
#include "data/Selection.h"
#include "data/WriteBatch.h"
#include "platform/Conversions.h"
#include "platform/ErrorTrap.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"

using platform::Value;

namespace {

// Fills the list from the selection's first column when it has rows; otherwise leaves it alone.
template <typename Element>
void fillList(platform::Recordset& selection, std::vector<Element>& list, Element (*convert)(const Value&))
{
    // The order matters: go to the last record, take the count, then return to the first so that
    // the loop sees every record.
    if (!selection.eof()) {
        selection.MoveLast();
        list.assign(static_cast<std::size_t>(data::countedRows(selection.RecordCount())), Element());
        selection.MoveFirst();
        // The index has no check of its own; it relies on the count taken above matching the
        // records walked.
        for (std::size_t i = 0; !selection.eof(); ++i, selection.MoveNext())
            list[i] = convert(selection.Fields(0).value());
    }
    selection.Close();
}

} // namespace

void clsDATEN::LID(std::vector<int32_t>& ID, bool AKT)
{
    // The ESPID field is given twice: first as the field to list, then in the place where LKEN
    // passes it beside KEN.
    platform::Recordset selection(data::recordListSql(key_.ESPID, key_.ETABELLE, key_.ESPID, AKT), requireConnection());
    fillList(selection, ID, &platform::toInt32);
}

void clsDATEN::LKEN(std::vector<QString>& KEN, bool AKT)
{
    platform::Recordset selection(data::recordListSql(QStringLiteral("KEN"), key_.ETABELLE, key_.ESPID, AKT),
                                  requireConnection());
    fillList(selection, KEN, &platform::toText);
}

bool clsDATEN::LOESCHEN(const QString& SPI1, const CriterionValue& SPI1W, const QString& SPI2,
                        const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                        const QString& SPI4, const CriterionValue& SPI4W)
{
    platform::ErrorTrap trap(platform::vbErrorPrefix, data::dataErrorTitle);
    std::unique_ptr<platform::Recordset> selection = std::make_unique<platform::Recordset>();
    // Opened ahead of the selection and outside the guard, so an error here reaches the caller
    // untrapped.
    data::WriteBatch batch(connection_);
    bool committed = false;
    const bool finished = trap.guard([&] {
        trap.step([&] {
            selection = openSelection(key_.ESPID, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
        });
        // With no matching records nothing is deleted, but the close and commit still run and the
        // result can be true.
        if (trap.test([&] { return !selection->eof(); })) {
            trap.step([&] { selection->MoveFirst(); });
            while (trap.test([&] { return !selection->eof(); })) {
                // Delete does not move on by itself, so MoveNext must follow; as separate steps, a
                // failed deletion need not hold the loop on one record.
                trap.step([&] { selection->Delete(); });
                trap.step([&] { selection->MoveNext(); });
            }
        }
        trap.step([&] { data::closeSelection(*selection); });
        trap.step([&] {
            batch.commit();
            committed = true;
        });
    });
    // A refused commit took the deletions back: after its box the query has failed, whatever the answer.
    return finished && committed;
}

bool clsDATEN::IDKRIT(std::vector<int32_t>& IDKR, const QString& SPF1, const CriterionValue& SPF1W, QString* SPO1,
                      const QString& SPF2, const CriterionValue& SPF2W, QString* SPO2, const QString& SPF3,
                      const CriterionValue& SPF3W, QString* SPO3, const QString& SPF4, const CriterionValue& SPF4W,
                      QString* SPO4)
{
    QString* comparisons[] = {SPO1, SPO2, SPO3, SPO4};
    // A null pointer counts as an empty comparison, which normaliseComparisons then receives like
    // the others.
    data::SearchCriteria search{data::SearchCriterion{SPF1, SPF1W, SPO1 ? *SPO1 : QString()},
                                data::SearchCriterion{SPF2, SPF2W, SPO2 ? *SPO2 : QString()},
                                data::SearchCriterion{SPF3, SPF3W, SPO3 ? *SPO3 : QString()},
                                data::SearchCriterion{SPF4, SPF4W, SPO4 ? *SPO4 : QString()}};
    data::normaliseComparisons(search);
    // The comparisons go back to the caller before the search runs, so they can change even when
    // nothing is found.
    for (std::size_t i = 0; i < search.size(); ++i)
        if (comparisons[i])
            *comparisons[i] = search[i].comparison;

    platform::ErrorTrap trap(platform::vbErrorPrefix, data::dataErrorTitle);
    platform::Recordset selection;
    bool found = false;
    trap.guard([&] {
        trap.step([&] {
            const data::BoundQuery query = data::idSearchSql(key_.ETABELLE, search);
            selection.Open(query.sql, requireConnection(), query.parameters);
        });
        // Leaves only the guarded block; IDKR keeps its contents and the method returns false.
        if (trap.test([&] { return selection.eof(); }))
            return;
        // Set before the IDs are read, so true means that records matched, not that each ID was
        // converted.
        found = true;
        // Stays 0 if counting fails; the size check in the loop then raises an error instead of
        // writing past the end.
        int n = 0;
        trap.step([&] {
            selection.MoveFirst();
            n = data::countedRows(selection.RecordCount());
        });
        trap.step([&] { IDKR.assign(static_cast<std::size_t>(n), 0); });
        for (std::size_t i = 0; trap.test([&] { return !selection.eof(); }); ++i) {
            trap.step([&] {
                if (i >= IDKR.size())
                    throw platform::RuntimeError(platform::err::SubscriptOutOfRange);
                IDKR[i] = platform::toInt32(selection.Fields(QStringLiteral("ID")).value());
            });
            trap.step([&] { selection.MoveNext(); });
        }
    });
    return found;
}

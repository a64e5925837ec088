#include "platform/ForwardRows.h"

#include "platform/ColumnCatalog.h"
#include "platform/RuntimeError.h"
#include "platform/SqlStatement.h"

#include <sqlite3.h>

namespace platform {

ForwardRows::ForwardRows(const QString& sql, Connection& connection, const Parameters& parameters)
    : statement_(connection.acceptedStatement(sql))
{
    for (const SqlStatement::ResultColumn& c : statement_->resultColumns())
        columns_.push_back({c.name, c.declared, describeColumn(c.name, c.declaredType).kind});
    for (std::size_t p = 0; p < parameters.size(); ++p)
        statement_->bind(static_cast<int>(p) + 1, parameters[p]);
}

// A selection left before its end must not hold its statement busy for the next caller of the text.
ForwardRows::~ForwardRows()
{
    sqlite3_reset(statement_->get());
    sqlite3_clear_bindings(statement_->get());
}

// After the last row, and after a refusal, the statement is ready to run again: stepping it
// would start over.
bool ForwardRows::next()
{
    if (ended_)
        return false;
    onRow_ = false;
    ended_ = true;
    onRow_ = statement_->next();
    ended_ = !onRow_;
    return onRow_;
}

int ForwardRows::column(const QString& name) const
{
    for (std::size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(c);
    throw RuntimeError(err::ItemNotFound);
}

Value ForwardRows::value(int column) const
{
    if (!onRow_)
        throw RuntimeError(err::NoCurrentRecord);
    if (column < 0 || column >= static_cast<int>(columns_.size()))
        throw RuntimeError(err::ItemNotFound);
    const Column& c = columns_[static_cast<std::size_t>(column)];
    return statement_->column(column, c.declared, c.kind);
}

} // namespace platform

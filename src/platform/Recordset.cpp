#include "platform/Recordset.h"

#include "platform/ColumnCatalog.h"
#include "platform/ColumnValues.h"
#include "platform/Connection.h"
#include "platform/RuntimeError.h"
#include "platform/SqlStatement.h"

#include <QStringList>
#include <algorithm>
#include <sqlite3.h>
#include <utility>

namespace platform {

namespace {

constexpr const char* rowidAlias = "sx_rowid";

// The single base table all columns come from, or empty when the set is not updatable.
QString baseTable(const std::vector<SqlStatement::ResultColumn>& columns)
{
    QString table;
    for (const SqlStatement::ResultColumn& column : columns) {
        if (column.table.isEmpty())
            return {};
        if (!table.isEmpty() && table.compare(column.table, Qt::CaseInsensitive) != 0)
            return {};
        table = column.table;
    }
    return table;
}

bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Where the select list of a plain SELECT starts (after "SELECT" and its blanks), or -1 for a
// SELECT DISTINCT and any other statement.
qsizetype selectListStart(const QString& sql)
{
    const QLatin1StringView select("SELECT");
    const QLatin1StringView distinct("DISTINCT");
    qsizetype at = 0;
    while (at < sql.size() && sql[at].isSpace())
        ++at;
    if (!QStringView(sql).sliced(at).startsWith(select, Qt::CaseInsensitive))
        return -1;
    at += select.size();
    const qsizetype blanks = at;
    while (at < sql.size() && sql[at].isSpace())
        ++at;
    if (at == blanks)
        return -1;
    const QStringView rest = QStringView(sql).sliced(at);
    if (rest.startsWith(distinct, Qt::CaseInsensitive)
        && (rest.size() == distinct.size() || !isWordCharacter(rest[distinct.size()])))
        return -1;
    return at;
}

} // namespace

// Field ------------------------------------------------------------------------------------------

Value Field::value() const { return set_.value(column_); }

void Field::setValue(const Value& v) { set_.assign(column_, v); }

Field& Field::operator=(const Value& v)
{
    setValue(v);
    return *this;
}

const QString& Field::Name() const { return set_.columns_[column_].name; }

// Recordset --------------------------------------------------------------------------------------

void Recordset::Open(const QString& sql, Connection& connection, const Parameters& parameters)
{
    Close();
    const std::shared_ptr<SqlStatement> probe = connection.acceptedStatement(sql);
    connection_ = &connection;
    session_ = connection.session();
    sql_ = sql;
    table_ = baseTable(probe->resultColumns());

    // A set over one table reads each row's rowid too, so Update and Delete address that row.
    const qsizetype list = table_.isEmpty() ? -1 : selectListStart(sql);
    if (list >= 0) {
        const QString withRowid = sql.left(list) + sqlName(table_) + QStringLiteral(".rowid AS ")
            + QLatin1String(rowidAlias) + QStringLiteral(", ") + sql.mid(list);
        const std::shared_ptr<SqlStatement> withRowidStatement = connection.statement(withRowid);
        if (withRowidStatement->ok()) {
            readRows(*withRowidStatement, parameters);
            return;
        }
    }
    table_.clear();
    readRows(*probe, parameters);
}

void Recordset::readRows(SqlStatement& stmt, const Parameters& parameters)
{
    const int first = table_.isEmpty() ? 0 : 1;
    const std::vector<SqlStatement::ResultColumn>& described = stmt.resultColumns();
    for (std::size_t i = first; i < described.size(); ++i) {
        const SqlStatement::ResultColumn& c = described[i];
        columns_.push_back({c.name, c.origin, c.declared, describeColumn(c.name, c.declaredType).kind});
    }

    for (std::size_t p = 0; p < parameters.size(); ++p)
        stmt.bind(static_cast<int>(p) + 1, parameters[p]);
    try {
        while (stmt.next()) {
            Row row;
            if (first)
                row.rowid = stmt.rowid(0);
            for (std::size_t c = 0; c < columns_.size(); ++c) {
                const Column& column = columns_[c];
                values_.push_back(stmt.column(static_cast<int>(c) + first, column.declared, column.kind));
            }
            rows_.push_back(std::move(row));
        }
    } catch (const RuntimeError&) {
        Close();
        throw;
    }
    position_ = 0;
}

Recordset::Recordset() = default;

Recordset::Recordset(const QString& sql, Connection& connection, const Parameters& parameters)
{
    Open(sql, connection, parameters);
}

Recordset::~Recordset() = default;

// The rows and their row ids belong to the file they were read from: once the connection has
// been closed (and perhaps opened on another file), writing them would change the wrong rows.
sqlite3* Recordset::writableDatabase() const
{
    requireOpen();
    if (connection_->session() != session_)
        throw RuntimeError(err::ObjectNotSet);
    return connection_->handle();
}

// A set writes its rows through a few statement shapes, which its connection keeps prepared.
std::shared_ptr<SqlStatement> Recordset::writeStatement(const QString& sql)
{
    writableDatabase();
    return connection_->acceptedStatement(sql);
}

void Recordset::Close()
{
    connection_ = nullptr;
    sql_.clear();
    table_.clear();
    columns_.clear();
    rows_.clear();
    values_.clear();
    position_ = 0;
    declarations_.clear();
    declarationsGeneration_ = 0;
    writeTexts_.clear();
    resolvedNames_.clear();
}

void Recordset::requireOpen() const
{
    if (!connection_)
        throw RuntimeError(err::ObjectNotSet);
}

bool Recordset::eof() const
{
    requireOpen();
    return position_ >= static_cast<int>(rows_.size());
}

void Recordset::skipDeleted()
{
    while (position_ < static_cast<int>(rows_.size()) && rows_[position_].deleted)
        ++position_;
}

// Leaving a row writes what was set in it, as the platform's moves do.
void Recordset::writeCurrentRow()
{
    if (!eof())
        writeRow(static_cast<std::size_t>(position_));
}

void Recordset::MoveFirst()
{
    if (RecordCount() == 0)
        throw RuntimeError(err::NoCurrentRecord);
    writeCurrentRow();
    position_ = 0;
    skipDeleted();
}

void Recordset::MoveNext()
{
    if (eof())
        throw RuntimeError(err::NoCurrentRecord);
    writeCurrentRow();
    ++position_;
    skipDeleted();
}

void Recordset::MoveLast()
{
    if (RecordCount() == 0)
        throw RuntimeError(err::NoCurrentRecord);
    writeCurrentRow();
    position_ = static_cast<int>(rows_.size()) - 1;
    while (rows_[position_].deleted)
        --position_;
}

int Recordset::RecordCount() const
{
    requireOpen();
    int count = 0;
    for (const Row& row : rows_)
        count += row.deleted ? 0 : 1;
    return count;
}

// Names are matched regardless of case, which is slow to compare; a name asked for again in the
// same spelling finds its column among those already resolved. A loop asks with the same string
// on every row, and a copy of the asked string holds the very same characters, so it needs no
// comparing at all.
int Recordset::columnIndex(const QString& name)
{
    requireOpen();
    for (const auto& [asked, column] : resolvedNames_)
        if (asked.constData() == name.constData() && asked.size() == name.size())
            return column;
    for (const auto& [asked, column] : resolvedNames_)
        if (asked == name)
            return column;
    for (std::size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c].name.compare(name, Qt::CaseInsensitive) == 0) {
            resolvedNames_.emplace_back(name, static_cast<int>(c));
            return static_cast<int>(c);
        }
    throw RuntimeError(err::ItemNotFound);
}

Field Recordset::Fields(const QString& name) { return Field(*this, columnIndex(name)); }

Field Recordset::Fields(int position)
{
    requireOpen();
    if (position < 0 || position >= FieldCount())
        throw RuntimeError(err::ItemNotFound);
    return Field(*this, position);
}

std::size_t Recordset::currentRow() const
{
    if (eof() || rows_[position_].deleted)
        throw RuntimeError(err::NoCurrentRecord);
    return static_cast<std::size_t>(position_);
}

Value* Recordset::valuesOf(std::size_t row) { return values_.data() + row * columns_.size(); }

Value Recordset::value(int column) const
{
    const Value& v = values_[currentRow() * columns_.size() + static_cast<std::size_t>(column)];
    return v.isEmpty() ? Value::null() : v;
}

// Every value written is converted and bound by its column's declaration; asking the catalog
// once per column instead of once per value keeps long writes from spending their time there.
const ColumnInfo* Recordset::declaration(int column)
{
    const Column& c = columns_[column];
    if (table_.isEmpty() || c.origin.isEmpty())
        return nullptr;
    ColumnCatalog& catalog = connection_->catalog();
    if (declarationsGeneration_ != catalog.generation()) {
        declarations_.assign(columns_.size(), Declaration{});
        declarationsGeneration_ = catalog.generation();
    }
    Declaration& known = declarations_[column];
    if (!known.lookedUp) {
        if (const ColumnInfo* info = catalog.find(table_, c.origin))
            known.info = *info;
        known.lookedUp = true;
    }
    return known.info ? &*known.info : nullptr;
}

void Recordset::assign(int column, const Value& v)
{
    const std::size_t current = currentRow();
    const ColumnInfo* info = declaration(column);
    if (!info)
        throw RuntimeError(err::NotUpdatable);
    valuesOf(current)[column] = toColumnValue(*info, v);
    Row& row = rows_[current];
    row.dirty.resize(columns_.size());
    row.dirty[column] = true;
}

void Recordset::AddNew()
{
    writableDatabase();
    if (table_.isEmpty())
        throw RuntimeError(err::NotUpdatable);
    writeCurrentRow();
    Row row;
    row.pendingInsert = true;
    values_.resize(values_.size() + columns_.size());
    rows_.push_back(std::move(row));
    position_ = static_cast<int>(rows_.size()) - 1;
}

void Recordset::Update() { writeRow(currentRow()); }

// A long write sets the same columns in row after row: each shape's text is built once.
QString Recordset::writeText(bool isNew, const std::vector<bool>& written)
{
    for (const WriteText& known : writeTexts_)
        if (known.isNew == isNew && known.written == written)
            return known.sql;
    QStringList names;
    for (std::size_t c = 0; c < columns_.size(); ++c)
        if (written[c])
            names << sqlName(columns_[c].origin);
    QString sql;
    if (isNew && names.isEmpty())
        sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(sqlName(table_));
    else if (isNew)
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(sqlName(table_), names.join(u','), QStringList(names.size(), QStringLiteral("?")).join(u','));
    else
        sql =
            QStringLiteral("UPDATE %1 SET %2=? WHERE rowid=?").arg(sqlName(table_), names.join(QStringLiteral("=?,")));
    writeTexts_.push_back({isNew, written, sql});
    return sql;
}

void Recordset::writeRow(std::size_t index)
{
    Row& row = rows_[index];
    const bool isNew = row.pendingInsert;
    // Leaving a row that was only read is the common case: it must not cost an allocation.
    if (row.deleted || (!isNew && std::ranges::find(row.dirty, true) == row.dirty.end()))
        return;
    row.dirty.resize(columns_.size());

    const std::shared_ptr<SqlStatement> stmt = writeStatement(writeText(isNew, row.dirty));
    const Value* values = valuesOf(index);
    int parameter = 1;
    for (std::size_t c = 0; c < columns_.size(); ++c)
        if (row.dirty[c])
            stmt->bindColumn(parameter++, *declaration(static_cast<int>(c)), values[c]);
    if (!isNew)
        stmt->bindRowid(parameter, row.rowid);
    stmt->run();
    if (isNew)
        row.rowid = sqlite3_last_insert_rowid(connection_->handle());
    row.pendingInsert = false;
    row.dirty.clear();
}

void Recordset::Delete()
{
    Row& row = rows_[currentRow()];
    if (table_.isEmpty())
        throw RuntimeError(err::NotUpdatable);
    if (!row.pendingInsert) {
        const std::shared_ptr<SqlStatement> stmt =
            writeStatement(QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(sqlName(table_)));
        stmt->bindRowid(1, row.rowid);
        stmt->run();
    }
    row.deleted = true;
}

} // namespace platform

#include "grid/LoggerImport.h"

#include "grid/ColumnModel.h"
#include "grid/LoggerCleanup.h"

#include "data/clsDATEN.h"
#include "platform/CheckedElement.h"
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/FlexGrid.h"
#include "platform/MessageBox.h"
#include "platform/Transaction.h"

#include <algorithm>

namespace grid {

namespace {

const QString BoxTitle = QStringLiteral("MSFlexGrid / Importieren");

// The presets tables are named after the program.
const QString ConfigurationTable = QStringLiteral("SONDRU_VE1");
const QString ChannelTable = QStringLiteral("SONDRU_VE2");

} // namespace

std::optional<LoggerPresets> readLoggerPresets(const QString& name)
{
    clsDATEN configurations;
    configurations.setEBOV(true);
    configurations.setETABELLE(ConfigurationTable);
    configurations.setESPID(QString());
    configurations.setESPK1(QStringLiteral("AKVK"));
    configurations.setESPK1W(name);
    // Every value of the configuration is a query of its own: under one read lock the database
    // file is locked and checked once rather than for each of them. Nothing is written.
    std::optional<platform::Transaction> readLock;
    if (platform::Connection* presetsDatabase = configurations.connection();
        presetsDatabase && presetsDatabase->isOpen())
        readLock.emplace(*presetsDatabase);
    int32_t id = 0;
    if (!configurations.DTVL(QStringLiteral("IDK"), id))
        return std::nullopt;

    configurations.setESPK1(QString());
    configurations.setESPID(QStringLiteral("IDK"));
    configurations.setESPIDW(id);
    LoggerPresets presets;
    QString fieldSeparator;
    QString recordSeparator;
    const bool read = configurations.DTVI(QStringLiteral("ZL"), presets.lineCount)
        && configurations.DTVT(QStringLiteral("DATUM"), presets.datePattern)
        && configurations.DTVT(QStringLiteral("UHRZEIT"), presets.timePattern)
        && configurations.DTVT(QStringLiteral("KENZ1NR"), presets.headerCount)
        && configurations.DTVT(QStringLiteral("KENZ1KZ"), presets.headerMarker)
        && configurations.DTVT(QStringLiteral("TZS"), fieldSeparator)
        && configurations.DTVT(QStringLiteral("TZZ"), recordSeparator);
    if (!read)
        return std::nullopt;
    presets.fieldSeparator = LoggerPresets::separatorFrom(fieldSeparator);
    presets.recordSeparator = LoggerPresets::separatorFrom(recordSeparator);

    clsDATEN channels;
    channels.setEBOV(true);
    channels.setETABELLE(ChannelTable);
    channels.setESPID(QStringLiteral("IDK"));
    channels.setESPIDW(id);
    int16_t lowest = 0, highest = 0, count = 0;
    channels.INDEX(lowest, highest, count, QStringLiteral("MNR"));
    for (int number = lowest; count > 0 && number <= highest; ++number) {
        const auto channelNumber = int16_t(number);
        LoggerChannel channel;
        platform::Value position;
        platform::Value factor;
        QString format;
        const bool channelRead =
            channels.DTVT(QStringLiteral("SPALTE"), channel.column, QStringLiteral("MNR"), channelNumber)
            && channels.DTVV(QStringLiteral("POSITION"), position, QStringLiteral("MNR"), channelNumber)
            && channels.DTVT(QStringLiteral("PRAEFIX"), channel.prefix, QStringLiteral("MNR"), channelNumber)
            && channels.DTVT(QStringLiteral("SUFFIX"), channel.suffix, QStringLiteral("MNR"), channelNumber)
            && channels.DTVV(QStringLiteral("FAKTOR"), factor, QStringLiteral("MNR"), channelNumber)
            && channels.DTVT(QStringLiteral("FORMAT"), format, QStringLiteral("MNR"), channelNumber);
        if (!channelRead)
            return std::nullopt;
        if (!position.isEmpty() && !position.isNull())
            channel.position = platform::toDouble(position);
        // A factor left empty scales nothing, rather than turning every value into 0.
        if (!factor.isEmpty() && !factor.isNull())
            channel.factor = platform::toSingle(factor);
        presets.channels.push_back(channel);
    }
    return presets;
}

LoggerImport::LoggerImport(platform::FlexGrid& grid, const ColumnModel& model, const LoggerPresets& presets)
    : grid_(grid), presets_(presets), dateColumn_(model.kindColumn(kind::Date)),
      timeColumn_(model.kindColumn(kind::Time))
{
    for (const LoggerChannel& channel : presets.channels) {
        int column = 0;
        for (int c = 0; c < grid.Cols(); ++c)
            if (platform::element(model.importKeys, c) == channel.column)
                column = c;
        columns_.push_back(column);
    }
    const bool freshGrid = grid.Rows() == grid.FixedRows() + 1;
    if (presets.layout() == LoggerPresets::Layout::Blocks)
        startRow_ = grid.Rows() - 1; // a block overwrites the grid's final row
    else
        startRow_ = freshGrid ? grid.FixedRows() : grid.Rows();
}

void LoggerImport::write(std::vector<LoggerValue>&& values)
{
    // The rows values go into are added at once rather than one by one.
    int rowsNeeded = grid_.Rows();
    for (const LoggerValue& value : values)
        for (const LoggerChannel& channel : presets_.channels)
            if (channel.position == value.position)
                rowsNeeded = std::max(rowsNeeded, startRow_ + value.row + 1);
    if (rowsNeeded > grid_.Rows())
        grid_.setRows(rowsNeeded);
    for (LoggerValue& value : values) {
        // Every channel that reads the value gets it, the last one the value itself.
        std::optional<int> previous;
        for (size_t k = 0; k < presets_.channels.size(); ++k) {
            if (presets_.channels[k].position != value.position)
                continue;
            if (previous)
                grid_.setTextMatrix(startRow_ + value.row, *previous, value.text);
            previous = columns_[k];
        }
        if (previous)
            grid_.setTextMatrix(startRow_ + value.row, *previous, std::move(value.text));
    }
}

template <class Applies, class Change>
void LoggerImport::forChannelCells(const Applies& applies, const Change& change)
{
    for (size_t k = 0; k < presets_.channels.size(); ++k) {
        const LoggerChannel& channel = presets_.channels[k];
        const int col = columns_[k];
        if (!applies(channel, col))
            continue;
        grid_.changeColumn(col, startRow_, [&](const QString& cell) { return change(channel, cell); });
    }
}

void LoggerImport::rearrange(int col, const std::optional<std::array<qsizetype, 3>>& parts, QChar separator,
                             const QString& refusal)
{
    if (!parts) {
        platform::msgBox(refusal, platform::Buttons::OKOnly, platform::Icon::Exclamation, BoxTitle);
        return;
    }
    if (col == ColumnModel::NoColumn)
        return;
    // The readings of a day share their date: a text like the one above is joined only once, and
    // the rows that repeat it share the joined text.
    std::optional<QString> lastCell;
    QString joined;
    grid_.changeColumn(col, startRow_, [&](const QString& cell) {
        if (lastCell != cell) {
            joined = logger::joinedParts(cell, *parts, separator);
            lastCell = cell;
        }
        return joined;
    });
}

void LoggerImport::cleanUp()
{
    forChannelCells(
        [](const LoggerChannel& channel, int) { return !channel.prefix.isEmpty() || !channel.suffix.isEmpty(); },
        [](const LoggerChannel& channel, const QString& cell) {
            return logger::withoutAffixes(cell, channel.prefix, channel.suffix);
        });
    if (!presets_.datePattern.isEmpty())
        rearrange(
            dateColumn_, logger::datePartsOf(presets_.datePattern), u'.',
            QStringLiteral(
                "Es wurde für diese Konfiguration ein ungültiges Datumsformat im Menü Elektronikvorgaben eingegeben!"));
    if (!presets_.timePattern.isEmpty())
        rearrange(
            timeColumn_, logger::timePartsOf(presets_.timePattern), u':',
            QStringLiteral(
                "Es wurde für diese Konfiguration ein ungültiges Zeitformat im Menü Elektronikvorgaben eingegeben!"));
    // Every value gets its leading zero. The file may write its decimals either way; the grid holds
    // them as the user writes them. A cell both steps have changed stays as it is when they come
    // again, for a second channel of its column: so one visit to a cell takes both.
    const auto dateOrTime = [this](const LoggerChannel&, int col) { return col == dateColumn_ || col == timeColumn_; };
    forChannelCells(dateOrTime,
                    [](const LoggerChannel&, const QString& cell) { return logger::withLeadingZero(cell); });
    forChannelCells([&](const LoggerChannel& channel, int col) { return !dateOrTime(channel, col); },
                    [](const LoggerChannel&, const QString& cell) {
                        return logger::inUserNotation(logger::withLeadingZero(cell));
                    });
    forChannelCells(
        [](const LoggerChannel& channel, int) { return channel.factor != 1; },
        [](const LoggerChannel& channel, const QString& cell) { return logger::scaled(cell, channel.factor); });
}

} // namespace grid

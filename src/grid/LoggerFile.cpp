#include "grid/LoggerFile.h"

#include "drawing/MarkupParser.h"
#include "platform/NumberText.h"

#include <QList>
#include <QStringView>
#include <algorithm>
#include <cmath>

namespace grid {

namespace {

constexpr int LargestRecordNumber = 32767; // records are counted in 16 bits

QChar ansiCharacter(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    return code < 0x80 ? QChar(code) : drawing::MarkupParser::ansiCharacter(code);
}

QString decoded(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.cbegin(), bytes.cend(), text.begin(), ansiCharacter);
    return text;
}

// The lines of a text, as views into it: a logger file has tens of thousands.
QList<QStringView> linesOf(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.push_back(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < text.size())
        lines.push_back(text.mid(start));
    return lines;
}

// A number the file writes as a line or the presets as a count; none when it is no number.
std::optional<double> numberIn(QStringView text) { return platform::parseNumber(text.toString().remove(u' ')); }

// Reads one file; every step that ends the import returns false.
class Reader {
public:
    Reader(const QByteArray& bytes, const LoggerPresets& presets, const LoggerQuestion& goOn)
        : text_(decoded(bytes)), lines_(linesOf(text_)), presets_(presets), goOn_(goOn)
    {
    }

    LoggerReading read()
    {
        if (presets_.lineCount >= 1) {
            switch (presets_.layout()) {
            case LoggerPresets::Layout::Lines:
                reading_.regularEnd = readLines();
                break;
            case LoggerPresets::Layout::SingleLine:
                reading_.regularEnd = readSingleLine();
                break;
            case LoggerPresets::Layout::Blocks:
                reading_.regularEnd = readBlocks();
                break;
            }
        }
        return std::move(reading_);
    }

private:
    enum class Cut { Whole, Damaged, Failed };

    void write(int position, QStringView text)
    {
        reading_.values.push_back({row_, position, text.trimmed().toString()});
    }

    bool nextRecordNumber()
    {
        ++record_;
        return record_ <= LargestRecordNumber;
    }

    std::optional<int> headerCount() const
    {
        const std::optional<double> count = numberIn(presets_.headerCount);
        if (!count || *count < 0 || *count > LargestRecordNumber)
            return std::nullopt;
        return int(std::nearbyint(*count));
    }

    // Cuts a record into its fields and writes them. The final field runs to the record's end.
    Cut cut(QStringView record, bool firstSeparatorInAnyCase)
    {
        const QString& separator = presets_.fieldSeparator;
        const int last = presets_.lineCount - 1;
        qsizetype start = 0;
        for (int p = 0; p < last; ++p) {
            const Qt::CaseSensitivity sensitivity =
                p == 0 && firstSeparatorInAnyCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
            const qsizetype end = record.indexOf(separator, start, sensitivity);
            if (end < 0)
                return p == 0 && !firstSeparatorInAnyCase ? Cut::Failed : Cut::Damaged;
            write(p, record.mid(start, end - start));
            start = end + separator.size();
        }
        write(last, record.mid(start));
        return Cut::Whole;
    }

    // A damaged record: the user goes on into the same row, or ends the import.
    bool damaged() { return goOn_(QStringLiteral("ZyklusNr. %1 ist beschädigt!").arg(record_)); }

    bool readLines()
    {
        qsizetype first = 0;
        if (!presets_.headerCount.isEmpty()) {
            const std::optional<int> count = headerCount();
            if (!count)
                return false;
            first = *count;
        } else if (!presets_.headerMarker.isEmpty()) {
            first = lines_.size();
            for (qsizetype i = 0; i < lines_.size(); ++i)
                if (lines_[i].contains(presets_.headerMarker)) {
                    first = i + 1;
                    break;
                }
        }
        // Every line gives at most a record's fields: room for them all at once.
        reading_.values.reserve(size_t(std::max<qsizetype>(lines_.size() - first, 0)) * presets_.lineCount);
        for (qsizetype i = first; i < lines_.size(); ++i) {
            const Cut result = cut(lines_[i], false);
            if (result == Cut::Failed || (result == Cut::Damaged && !damaged()))
                return false;
            if (result == Cut::Whole)
                ++row_;
            if (!nextRecordNumber())
                return false;
        }
        return true;
    }

    bool readSingleLine()
    {
        if (lines_.isEmpty())
            return true;
        const QStringView line = lines_.front();
        const QString& separator = presets_.recordSeparator;
        qsizetype start = 0;
        if (!presets_.headerCount.isEmpty()) {
            const std::optional<int> count = headerCount();
            if (!count)
                return false;
            for (int skipped = 0; skipped < *count; ++skipped) {
                const qsizetype end = line.indexOf(separator, start);
                if (end < 0)
                    return true;
                start = end + separator.size();
            }
            record_ = *count;
        } else if (!presets_.headerMarker.isEmpty()) {
            const qsizetype marker = line.indexOf(presets_.headerMarker);
            if (marker < 0)
                return true;
            start = marker + presets_.headerMarker.size() + 1; // the character after the marker is skipped
        }
        for (;;) {
            const qsizetype end = line.indexOf(separator, start + 1);
            if (start >= line.size() || end < 0)
                return true;
            const Cut result = cut(line.mid(start, end - start), true);
            if (result != Cut::Whole && !damaged())
                return false;
            if (result == Cut::Whole)
                ++row_;
            start = end + separator.size();
            if (!nextRecordNumber())
                return false;
        }
    }

    // The next line of the file, or none at its end.
    std::optional<QStringView> nextLine()
    {
        if (next_ >= lines_.size())
            return std::nullopt;
        return lines_[next_++];
    }

    bool readBlocks()
    {
        const int blockSize = presets_.lineCount;
        int k = 0;
        if (!presets_.headerCount.isEmpty()) {
            const std::optional<int> count = headerCount();
            if (!count)
                return false;
            next_ = qsizetype(*count) * blockSize;
            record_ = *count;
        } else if (!presets_.headerMarker.isEmpty()) {
            qsizetype marker = 0;
            while (marker < lines_.size() && lines_[marker].toString().remove(u' ') != presets_.headerMarker)
                ++marker;
            if (marker == lines_.size())
                return true;
            record_ = int(marker / blockSize);
            k = int(marker % blockSize) + 1;
            next_ = marker + 1;
            if (k == blockSize) {
                k = 0;
                ++record_;
            }
        }
        for (;; k = 0) {
            bool resynchronised = false;
            for (; k < blockSize; ++k) {
                const std::optional<QStringView> line = nextLine();
                if (!line)
                    return true;
                if (k == 0) {
                    const std::optional<double> count = numberIn(*line);
                    if (!count)
                        return false;
                    if (*count != blockSize - 1) {
                        if (!damagedBlock())
                            return false;
                        if (!findNextBlockStart())
                            return !failed_;
                        // The block found goes on with its cycle number; its start is not written.
                        resynchronised = true;
                        continue;
                    }
                }
                if (k == 1 && !cycleNumber(*line, resynchronised))
                    return false;
                write(k, *line);
            }
            ++row_;
            if (!nextRecordNumber())
                return false;
        }
    }

    // Line 0 of a block that is no block start: the user goes on, and the row of the cycle
    // before is written again, or ends the import.
    bool damagedBlock()
    {
        const QString message = row_ == 0
            ? QStringLiteral("Elektronikvorgaben passen nicht zur Struktur der Elektronikdatei!")
            : QStringLiteral("ZyklusNr. %1 der Elektronikdatei ist beschädigt!").arg(record_ - 1);
        if (!goOn_(message) || !nextRecordNumber())
            return false;
        if (row_ > 0)
            --row_;
        return true;
    }

    // Reads on past the next line that holds a block's line count; false at the file's end, or
    // when a line holds no number (then the import fails).
    bool findNextBlockStart()
    {
        while (const std::optional<QStringView> line = nextLine()) {
            const std::optional<double> count = numberIn(*line);
            if (!count) {
                failed_ = true;
                return false;
            }
            if (*count == presets_.lineCount - 1)
                return true;
        }
        return false;
    }

    // Line 1 of a block holds the cycle number, which counts on from block to block. Missing
    // cycles are said and counted up to it; after a damaged block they are counted up to it
    // unsaid. The count only goes up: a number below it, or none it can reach, would take it
    // past the largest record number, which ends the import.
    bool cycleNumber(QStringView line, bool afterDamage)
    {
        const std::optional<double> cycle = numberIn(line);
        if (!cycle)
            return false;
        if (*cycle == record_)
            return true;
        if (afterDamage) {
            if (*cycle < record_ || *cycle > LargestRecordNumber || *cycle != std::floor(*cycle))
                return false;
            record_ = int(*cycle);
            return true;
        }
        if (!goOn_(QStringLiteral("Es fehlen ein oder mehrere Zyklen nach ZyklusNr. %1 !").arg(record_ - 1)))
            return false;
        while (record_ != *cycle)
            if (!nextRecordNumber())
                return false;
        return true;
    }

    QString text_;
    QList<QStringView> lines_;
    const LoggerPresets& presets_;
    const LoggerQuestion& goOn_;
    LoggerReading reading_;
    qsizetype next_ = 0; // the next line the block layout reads
    bool failed_ = false;
    int row_ = 0;
    int record_ = 0;
};

} // namespace

LoggerPresets::Layout LoggerPresets::layout() const
{
    if (fieldSeparator.isEmpty())
        return Layout::Blocks;
    return recordSeparator.isEmpty() ? Layout::Lines : Layout::SingleLine;
}

QString LoggerPresets::separatorFrom(const QString& stored)
{
    if (stored == u"<BLANK>")
        return QStringLiteral(" ");
    if (stored == u"<TAB>")
        return QStringLiteral("\t");
    return stored;
}

LoggerReading readLoggerFile(const QByteArray& bytes, const LoggerPresets& presets, const LoggerQuestion& goOn)
{
    return Reader(bytes, presets, goOn).read();
}

} // namespace grid

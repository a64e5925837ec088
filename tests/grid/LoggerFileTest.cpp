/*
 * Feeds readLoggerFile small files held in memory and compares the values, their order, the
 * messages asked and whether the reading ended regularly. Three helpers build the presets for a
 * record per line, records within one line, and records as blocks of lines. Whole files come
 * first, then damaged ones with both answers of the user, then random bytes, where only the bounds
 * of the values are checked.
 */
#include "grid/LoggerFile.h"

#include "support/CaseName.h"

#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

using grid::LoggerPresets;
using grid::LoggerReading;
using grid::readLoggerFile;

namespace {

// The number of fields goes into lineCount, which for blocks is the number of lines. The header
// count is a text, so a case can also give one that is no number.
LoggerPresets lineLayout(int16_t fields, const QString& headerCount = {}, const QString& headerMarker = {})
{
    LoggerPresets presets;
    presets.lineCount = fields;
    presets.fieldSeparator = ";";
    presets.headerCount = headerCount;
    presets.headerMarker = headerMarker;
    return presets;
}

// Setting a record separator is what makes this the layout within one line. The field separator is
// a letter, so a case can try it in the other case.
LoggerPresets singleLineLayout(int16_t fields, const QString& headerCount = {}, const QString& headerMarker = {})
{
    LoggerPresets presets = lineLayout(fields, headerCount, headerMarker);
    presets.fieldSeparator = "x";
    presets.recordSeparator = "|";
    return presets;
}

// Without a field separator each line is one value, and `lines` of them make a record.
LoggerPresets blockLayout(int16_t lines, const QString& headerCount = {}, const QString& headerMarker = {})
{
    LoggerPresets presets = lineLayout(lines, headerCount, headerMarker);
    presets.fieldSeparator.clear();
    return presets;
}

// The values read, one "row:position=text" each, in the order read.
QStringList shown(const LoggerReading& reading)
{
    // A place that is read twice is listed twice, so a row that is written over stays visible in
    // the order.
    QStringList values;
    for (const grid::LoggerValue& v : reading.values)
        values << QStringLiteral("%1:%2=%3").arg(v.row).arg(v.position).arg(v.text);
    return values;
}

// Answers every question with `answer` and keeps the messages asked.
struct Questions {
    bool answer = true;
    QStringList asked;

    // The function returned points back to this object, which must outlive the reading and
    // collects the messages in `asked`.
    grid::LoggerQuestion ask()
    {
        return [this](const QString& message) {
            asked << message;
            return answer;
        };
    }
};

struct ReadCase {
    std::string name;
    LoggerPresets presets;
    QByteArray file;
    QStringList values;
    bool regularEnd;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class LoggerFileRead : public ::testing::TestWithParam<ReadCase> { };

const ReadCase readCases[] = {
    {"LinesEndedByCrLf",
     lineLayout(3),
     "1; 2 ;3\r\n4;5;6\r\n",
     {"0:0=1", "0:1=2", "0:2=3", "1:0=4", "1:1=5", "1:2=6"},
     true},
    {"LinesEndedByLfOrCrAlone",
     lineLayout(2),
     "1;2\n3;4\r5;6",
     {"0:0=1", "0:1=2", "1:0=3", "1:1=4", "2:0=5", "2:1=6"},
     true},
    {"TheFinalFieldRunsToTheLinesEnd", lineLayout(2), "1; 2;3 \r\n", {"0:0=1", "0:1=2;3"}, true},
    {"WindowsCharacters", lineLayout(2), "\xb5m;23\xb0\r\n", {"0:0=\u00b5m", "0:1=23\u00b0"}, true},
    {"HeaderLinesCounted", lineLayout(2, "2"), "Logger\r\nKanal;Wert\r\n1;2\r\n", {"0:0=1", "0:1=2"}, true},
    {"HeaderEndedByAMarker", lineLayout(2, {}, "Daten"), "Logger\r\n-- Daten --\r\n1;2\r\n", {"0:0=1", "0:1=2"}, true},
    {"AMarkerThatNeverComes", lineLayout(2, {}, "Daten"), "1;2\r\n", {}, true},
    {"AHeaderCountThatIsNoNumber", lineLayout(2, "zwei"), "1;2\r\n", {}, false},
    {"AnEmptyFile", lineLayout(2), "", {}, true},
    {"ALineWithoutSeparator", lineLayout(2), "1;2\r\n\r\n3;4\r\n", {"0:0=1", "0:1=2"}, false},
    {"NoFieldCount", lineLayout(0), "1;2\r\n", {}, false},
    {"ARecordPerFieldWhenThereIsOneField", lineLayout(1), "1;2\r\n3\r\n", {"0:0=1;2", "1:0=3"}, true},
    {"SingleLineRecordsUpToTheLastSeparator",
     singleLineLayout(2),
     "1x2|3x4|5x6",
     {"0:0=1", "0:1=2", "1:0=3", "1:1=4"},
     true},
    {"SingleLineFirstSeparatorInAnyCase", singleLineLayout(2), "1X2|", {"0:0=1", "0:1=2"}, true},
    {"SingleLineHeaderRecordsCounted", singleLineLayout(2, "1"), "kopf|1x2|", {"0:0=1", "0:1=2"}, true},
    {"SingleLineMarkerAndTheCharacterAfterIt",
     singleLineLayout(2, {}, "DATEN"),
     "DATEN:1x2|3x4|",
     {"0:0=1", "0:1=2", "1:0=3", "1:1=4"},
     true},
    {"SingleLineOnlyTheFirstLineCounts", singleLineLayout(2), "1x2|\r\n3x4|", {"0:0=1", "0:1=2"}, true},
    {"BlocksAfterAHeaderBlock",
     blockLayout(4, "1"),
     "3\n0\nk\nk\n3\n1\na\nb\n3\n2\nc\nd\n",
     {"0:0=3", "0:1=1", "0:2=a", "0:3=b", "1:0=3", "1:1=2", "1:2=c", "1:3=d"},
     true},
    {"BlocksAfterAMarker", blockLayout(3, {}, "START"), "2\n0\nSTART\n2\n1\na\n", {"0:0=2", "0:1=1", "0:2=a"}, true},
    {"AMarkerInsideABlock",
     blockLayout(3, {}, "START"),
     "2\nSTART\nx\n2\n1\na\n",
     {"0:2=x", "1:0=2", "1:1=1", "1:2=a"},
     true},
    {"ABlockCountThatIsNoNumber", blockLayout(3), "2\n0\na\nzwei\n", {"0:0=2", "0:1=0", "0:2=a"}, false},
    {"AFileEndingInsideABlock", blockLayout(3), "2\n0\na\n2\n1\n", {"0:0=2", "0:1=0", "0:2=a", "1:0=2", "1:1=1"}, true},
};

} // namespace

TEST_P(LoggerFileRead, ReadsTheValuesOfTheLayout)
{
    const ReadCase& c = GetParam();
    Questions questions;
    const LoggerReading reading = readLoggerFile(c.file, c.presets, questions.ask());
    EXPECT_EQ(shown(reading), c.values);
    EXPECT_EQ(reading.regularEnd, c.regularEnd);
    // None of these files may raise a question, not even those whose reading ends irregularly.
    EXPECT_TRUE(questions.asked.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, LoggerFileRead, ::testing::ValuesIn(readCases), CaseName());

namespace {

struct DamageCase {
    std::string name;
    LoggerPresets presets;
    QByteArray file;
    QString message;
    QStringList valuesAfterOK; // the answer OK goes on; Cancel ends the reading with false
    // False where the reading cannot reach a regular end even though the user goes on.
    bool regularEndAfterOK = true;
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class LoggerFileDamage : public ::testing::TestWithParam<DamageCase> { };

// A short record keeps its row: "4;5" lacks a field, 4 is given as 1:0, and the next line starts
// again at 1:0 with 7. Missing cycles leave no gap: cycle 5 after cycle 2 goes into row 2. In
// TheFirstBlockDamaged the blocks should begin with 2 but the file begins with 5; the search finds
// the 2 in the fourth line and goes on with the cycle number 1 at 0:1.
const DamageCase damageCases[] = {
    {"ALineShortOfAField",
     lineLayout(3),
     "1;2;3\r\n4;5\r\n7;8;9\r\n",
     "ZyklusNr. 1 ist beschädigt!",
     {"0:0=1", "0:1=2", "0:2=3", "1:0=4", "1:0=7", "1:1=8", "1:2=9"}},
    {"ARecordShortOfAField",
     singleLineLayout(3, "1"),
     "k|1x2x3|4x5|7x8x9|",
     "ZyklusNr. 2 ist beschädigt!",
     {"0:0=1", "0:1=2", "0:2=3", "1:0=4", "1:0=7", "1:1=8", "1:2=9"}},
    {"MissingCycles",
     blockLayout(5, "1"),
     "4\n0\nk\nk\nk\n4\n1\na\nb\nc\n4\n2\nd\ne\nf\n4\n5\ng\nh\ni\n",
     "Es fehlen ein oder mehrere Zyklen nach ZyklusNr. 2 !",
     {"0:0=4", "0:1=1", "0:2=a", "0:3=b", "0:4=c", "1:0=4", "1:1=2", "1:2=d", "1:3=e", "1:4=f", "2:0=4", "2:1=5",
      "2:2=g", "2:3=h", "2:4=i"}},
    // After a damaged block start the reading looks for the next one and goes on from the cycle
    // number after it, into the row before: the block start found is not written.
    {"TheFirstBlockDamaged",
     blockLayout(3),
     "5\n0\n9\n2\n1\nb\n",
     "Elektronikvorgaben passen nicht zur Struktur der Elektronikdatei!",
     {"0:1=1", "0:2=b"}},
    {"ALaterBlockDamaged",
     blockLayout(4),
     "3\n0\n4\n4\n3\n1\n5\n5\n9\n2\n7\n8\n3\n3\n6\n6\n",
     "ZyklusNr. 1 der Elektronikdatei ist beschädigt!",
     {"0:0=3", "0:1=0", "0:2=4", "0:3=4", "1:0=3", "1:1=1", "1:2=5", "1:3=5", "1:1=3", "1:2=6", "1:3=6"}},
    // A block with a line too many: the count has gone past the damaged cycle, and the next
    // block's cycle number lies below it, where counting on can never reach it.
    {"ACycleBelowTheCountAfterADamagedBlock",
     blockLayout(3),
     "2\n0\na\n2\n1\n7\n8\n2\n2\nc\n",
     "ZyklusNr. 1 der Elektronikdatei ist beschädigt!",
     {"0:0=2", "0:1=0", "0:2=a", "1:0=2", "1:1=1", "1:2=7"},
     false},
};

} // namespace

TEST_P(LoggerFileDamage, TheUserGoesOnWithOKOrEndsTheReadingWithCancel)
{
    const DamageCase& c = GetParam();
    Questions goingOn;
    const LoggerReading read = readLoggerFile(c.file, c.presets, goingOn.ask());
    EXPECT_EQ(goingOn.asked, QStringList{c.message});
    EXPECT_EQ(shown(read), c.valuesAfterOK);
    EXPECT_EQ(read.regularEnd, c.regularEndAfterOK);

    // Reads the same file again with the answer Cancel. The same single message must come, and
    // nothing may be asked after it.
    Questions cancelling{false, {}};
    const LoggerReading cancelled = readLoggerFile(c.file, c.presets, cancelling.ask());
    EXPECT_EQ(cancelling.asked, QStringList{c.message});
    EXPECT_FALSE(cancelled.regularEnd);
}

INSTANTIATE_TEST_SUITE_P(Files, LoggerFileDamage, ::testing::ValuesIn(damageCases), CaseName());

TEST(LoggerFileCount, RecordsBeyondTheSixteenBitCountEndTheReading)
{
    // A block is two lines here, the 1 that starts it and its cycle number.
    LoggerPresets presets = blockLayout(2);
    // The cycle jumps from 0 to 40000, above the 32767 a signed 16-bit count can hold. The gap is
    // asked about first and answered with OK, and the reading still has to end irregularly.
    const QByteArray file = "1\n0\n1\n40000\n";
    Questions questions;
    const LoggerReading reading = readLoggerFile(file, presets, questions.ask());
    EXPECT_FALSE(reading.regularEnd);
    EXPECT_EQ(questions.asked, QStringList{"Es fehlen ein oder mehrere Zyklen nach ZyklusNr. 0 !"});
}

// Thousands of random and mutated lines in every layout: the reading always ends, and every
// value it gives lies in a row from the start row on and in a field or line of the record.
TEST(LoggerFileFuzz, AnyBytesEndTheReadingWithValuesInsideTheRecords)
{
    // The fixed seed gives the same files on every run, so a failure can be repeated.
    QRandomGenerator random(20030312);
    // Holds the digits, separators, line ends and marker letters the layouts react to, and two
    // bytes outside ASCII.
    const QByteArray alphabet = "0123456789;x|X,. -\t\r\nabcDATEN\xe4\xff";
    const QByteArray sample = "4\n1\n12;3,5;10:00:00\n2\n0,25x1|3x4|DATEN:\n";
    const std::vector<LoggerPresets> layouts{
        lineLayout(3),       lineLayout(2, "1"),       lineLayout(3, {}, "DATEN"),
        singleLineLayout(2), singleLineLayout(3, "2"), singleLineLayout(2, {}, "DATEN"),
        blockLayout(5),      blockLayout(3, "1"),      blockLayout(4, {}, "DATEN")};
    // The rounds take the nine layouts in turn, so each gets at least 333 files.
    for (int round = 0; round < 3000; ++round) {
        QByteArray file;
        // The bound itself is never drawn: a file has 0 to 11 lines, and a line gets 0 to 7
        // changes.
        const int lines = int(random.bounded(12));
        for (int l = 0; l < lines; ++l) {
            // About half the lines start from the sample, which holds several lines itself, and
            // the others from nothing.
            QByteArray line = random.bounded(2) ? sample : QByteArray();
            const int changes = int(random.bounded(8));
            for (int i = 0; i < changes; ++i) {
                const char c = alphabet[int(random.bounded(int(alphabet.size())))];
                // An empty line has no character to replace, so it can only be inserted into. The
                // extra 1 in the position lets a character go to the end as well.
                if (line.isEmpty() || random.bounded(2))
                    line.insert(int(random.bounded(int(line.size()) + 1)), c);
                else
                    line[int(random.bounded(int(line.size())))] = c;
            }
            file += line + (random.bounded(2) ? "\r\n" : "\n");
        }
        const LoggerPresets& presets = layouts[round % layouts.size()];
        // Drawn once for each file, so all questions of one reading get the same answer.
        const bool answer = random.bounded(2) == 1;
        const LoggerReading reading = readLoggerFile(file, presets, [&](const QString&) { return answer; });
        for (const grid::LoggerValue& v : reading.values) {
            // Stops at the first value out of bounds and prints the file that led to it.
            ASSERT_GE(v.row, 0) << file.toStdString();
            ASSERT_GE(v.position, 0) << file.toStdString();
            // Positions run from 0 to lineCount - 1 in all three layouts.
            ASSERT_LT(v.position, presets.lineCount) << file.toStdString();
        }
    }
}

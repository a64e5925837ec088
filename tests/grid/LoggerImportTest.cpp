#include "ExpectedBoxes.h"
#include "GridForm.h"

#include "platform/Connection.h"
#include "support/CaseName.h"
#include "support/ErrorNumber.h"
#include "support/FakeProject.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::Answer;
using platform::Buttons;

namespace {

const QString BoxTitle = "MSFlexGrid / Importieren";

using Rows = std::vector<std::string>;

// The presets database of the workspace holds three configurations, one per layout, for the
// readings grid's columns: running index, date, time, load, elapsed time, gauge.
class LoggerImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Connection& presets = *workspace.cnnX_V();
        presets.Execute(
            "INSERT INTO SONDRU_VE1 VALUES (1, 'Zeilen', 4, 'JJJJ-MM-TT', 'hh:mm:ss', '1', NULL, '<TAB>', NULL)");
        presets.Execute("INSERT INTO SONDRU_VE1 VALUES (2, 'Einzeile', 3, NULL, NULL, '1', NULL, ';', '<BLANK>')");
        presets.Execute("INSERT INTO SONDRU_VE1 VALUES (3, 'Bloecke', 5, NULL, NULL, NULL, 'START', NULL, NULL)");
        presets.Execute("INSERT INTO SONDRU_VE1 VALUES (4, 'Ohne Zeilen', 0, NULL, NULL, NULL, NULL, ';', NULL)");
        presets.Execute("INSERT INTO SONDRU_VE1 VALUES (5, 'Kopf in Worten', 2, NULL, NULL, 'eins', NULL, ';', NULL)");
        presets.Execute("INSERT INTO SONDRU_VE1 VALUES (6, 'Doppelt', 2, NULL, NULL, '1', NULL, ';', NULL)");
        presets.Execute("INSERT INTO SONDRU_VE1 VALUES (7, 'Eine Spalte', 2, NULL, NULL, '1', NULL, ';', NULL)");
        presets.Execute("INSERT INTO SONDRU_VE2 VALUES (1, 0, 'DATUM', 0, NULL, NULL, 1, NULL)");
        presets.Execute("INSERT INTO SONDRU_VE2 VALUES (1, 1, 'UHRZEIT', 1, NULL, NULL, 1, NULL)");
        presets.Execute("INSERT INTO SONDRU_VE2 VALUES (1, 2, 'Q', 2, 'q=', NULL, 1, NULL)");
        presets.Execute("INSERT INTO SONDRU_VE2 VALUES (1, 3, 'S1', 3, NULL, 'mm', 0.001, '#0.00')");
        presets.Execute("INSERT INTO SONDRU_VE2 VALUES (2, 0, 'UHRZEIT', 0, NULL, NULL, 1, NULL)");
        presets.Execute("INSERT INTO SONDRU_VE2 VALUES (2, 1, 'Q', 1, NULL, NULL, NULL, NULL)");
        presets.Execute("INSERT INTO SONDRU_VE2 VALUES (2, 2, 'S1', 2, NULL, NULL, 0.01, NULL)");
        presets.Execute("INSERT INTO SONDRU_VE2 VALUES (3, 0, 'UHRZEIT', 2, NULL, NULL, 1, NULL)");
        presets.Execute("INSERT INTO SONDRU_VE2 VALUES (3, 1, 'Q', 3, NULL, NULL, 1, NULL)");
        presets.Execute("INSERT INTO SONDRU_VE2 VALUES (3, 2, 'S1', 4, NULL, NULL, 1, NULL)");
        presets.Execute("INSERT INTO SONDRU_VE2 VALUES (3, 3, 'KOMMENTAR', NULL, NULL, NULL, 1, NULL)");
        presets.Execute("INSERT INTO SONDRU_VE2 VALUES (6, 0, 'Q', 1, NULL, NULL, 1, NULL)");
        presets.Execute("INSERT INTO SONDRU_VE2 VALUES (6, 1, 'S1', 1, NULL, NULL, 1, NULL)");
        presets.Execute("INSERT INTO SONDRU_VE2 VALUES (7, 0, 'Q', 0, NULL, NULL, 1, NULL)");
        presets.Execute("INSERT INTO SONDRU_VE2 VALUES (7, 1, 'Q', 1, NULL, NULL, 1, NULL)");

        form.layOut({1, 4, 5, 0, 6, 0});
        form.engine.setELFORMAT(std::vector<std::optional<QString>>(6, std::nullopt));
        form.engine.setELSELEK({"", "DATUM", "UHRZEIT", "Q", "", "S1"});
    }

    static QString fixture(const QString& name) { return QStringLiteral(LOGGER_FILES "/") + name; }

    QString written(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Gives the grid readings 0 to count - 1 whose load is "r".
    void withReadings(int count)
    {
        form.grid.setRows(count + 1);
        for (int r = 1; r <= count; ++r)
            form.grid.setTextMatrix(r, 3, QString::number(r));
        form.engine.NUMMERIEREN();
    }

    // Every data row, its cells joined by bars.
    std::vector<std::string> rows()
    {
        std::vector<std::string> texts;
        for (int r = 1; r < form.grid.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < form.grid.Cols(); ++c)
                cells << form.grid.TextMatrix(r, c);
            texts.push_back(cells.join('|').toStdString());
        }
        return texts;
    }

    FakeProject workspace;
    GridForm form;
    QTemporaryDir folder;
};

} // namespace

TEST_F(LoggerImportTest, TheLineLayoutFillsAFreshGridFromItsFirstRowAndCleansTheValuesUp)
{
    ScriptedDialogs dialogs;
    EXPECT_TRUE(form.engine.IMPORTIEREN("Zeilen", fixture("lines.txt")));
    EXPECT_EQ(rows(),
              Rows({"0|12.03.03|10:00:00|0,05|0|1,234", "1|12.03.03|10:00:30|0,10|0,5|1,5",
                    "2|13.03.03|09:15:00|-0,25|1394,5|2"}));
}

TEST_F(LoggerImportTest, TheSingleLineLayoutAppendsItsRecordsToTheReadings)
{
    withReadings(3);
    ScriptedDialogs dialogs;
    EXPECT_TRUE(form.engine.IMPORTIEREN("einzeile", fixture("single-line.txt")));
    EXPECT_EQ(rows(), Rows({"0|||1|0|", "1|||2||", "2|||3||", "3||10:00:00|0,05|0|10", "4||10:01:00|0,10|1|20"}));
}

TEST_F(LoggerImportTest, TheBlockLayoutOverwritesTheFinalRowAndSaysWhichCyclesAreMissing)
{
    withReadings(2);
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Es fehlen ein oder mehrere Zyklen nach ZyklusNr. 2 !", BoxTitle, Buttons::OKCancel,
                          Answer::OK);
    EXPECT_TRUE(form.engine.IMPORTIEREN("Bloecke", fixture("blocks.txt")));
    EXPECT_EQ(rows(),
              Rows({"0|||1|0|", "1||10:00:00|0,05|0|100", "2||10:00:30|0,10|0,5|200", "3||10:02:00|0,20|1,5|400"}));
    EXPECT_EQ(dialogs.shown().front().icon, platform::Icon::Exclamation);
}

TEST_F(LoggerImportTest, CancelAtAMessageKeepsTheRowsReadBeforeAndAnswersFalse)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Es fehlen ein oder mehrere Zyklen nach ZyklusNr. 2 !", BoxTitle, Buttons::OKCancel,
                          Answer::Cancel);
    EXPECT_FALSE(form.engine.IMPORTIEREN("Bloecke", fixture("blocks.txt")));
    EXPECT_EQ(rows(), Rows({"0||10:00:00|0,05||100", "||10:00:30|0,10||200"})) << "neither cleaned up nor renumbered";
}

TEST_F(LoggerImportTest, AFieldTwoChannelsReadFillsTheColumnsOfBoth)
{
    ScriptedDialogs dialogs;
    EXPECT_TRUE(form.engine.IMPORTIEREN("Doppelt", written("twice.txt", "kopf\r\nx;5\r\ny;7\r\n")));
    EXPECT_EQ(rows(), Rows({"0|||5|0|5", "1|||7||7"}));
}

TEST_F(LoggerImportTest, TwoChannelsOfOneColumnLeaveItTheLaterValueCleanedUpOnce)
{
    ScriptedDialogs dialogs;
    EXPECT_TRUE(form.engine.IMPORTIEREN("Eine Spalte", written("one.txt", "kopf\r\n-.5;,25\r\n.5;x.5\r\n")));
    EXPECT_EQ(rows(), Rows({"0|||0,25|0|", "1|||x.5||"}));
}

TEST_F(LoggerImportTest, ATruncatedLineIsSaidAndOKReadsTheNextLineIntoItsRow)
{
    const QString file =
        written("truncated.txt", "kopf\r\n2003-03-12\t10:00:00\r\n2003-03-12\t10:00:30\tq=1\t2000mm\r\n");
    ScriptedDialogs dialogs;
    dialogs.expectMessage("ZyklusNr. 0 ist beschädigt!", BoxTitle, Buttons::OKCancel, Answer::OK);
    EXPECT_TRUE(form.engine.IMPORTIEREN("Zeilen", file));
    EXPECT_EQ(rows(), Rows({"0|12.03.03|10:00:30|1|0|2"}));
}

TEST_F(LoggerImportTest, LineEndsOfLineFeedsAloneReadAsCarriageReturns)
{
    QFile original(fixture("lines.txt"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QString file = written("lf.txt", original.readAll().replace("\r\n", "\n"));
    ScriptedDialogs dialogs;
    EXPECT_TRUE(form.engine.IMPORTIEREN("Zeilen", file));
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(rows().back(), "2|13.03.03|09:15:00|-0,25|1394,5|2");
}

namespace {

struct RefusedCase {
    std::string name;
    QString configuration;
    QByteArray file; // empty: the file is missing
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedImportTest : public LoggerImportTest, public ::testing::WithParamInterface<RefusedCase> { };

const RefusedCase refusedCases[] = {
    {"AnUnknownConfiguration", "Unbekannt", "1;2\r\n"},
    {"NoLineCount", "Ohne Zeilen", "1;2\r\n"},
    {"AMissingFile", "Zeilen", {}},
    {"TheWrongLayout", "Zeilen", "4\r\n0\r\nLOGGER\r\n"},
    {"ABinaryFile", "Zeilen", QByteArray("kopf\r\n\x00\x01\x02\xff\xfe\r\n\x89PNG", 16)},
    {"AHeaderCountThatIsNoNumber", "Kopf in Worten", "1;2\r\n"},
};

} // namespace

TEST_P(RefusedImportTest, AFileRefusedBeforeItsFirstRecordLeavesTheGridAsItWas)
{
    const RefusedCase& c = GetParam();
    withReadings(2);
    const std::vector<std::string> before = rows();
    const QString file = c.file.isNull() ? folder.filePath("missing.txt") : written("file.txt", c.file);
    ScriptedDialogs dialogs;
    EXPECT_FALSE(form.engine.IMPORTIEREN(c.configuration, file));
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedImportTest, ::testing::ValuesIn(refusedCases), CaseName());

TEST_F(LoggerImportTest, AnEmptyFileImportsNothingAndRefreshesTheGrid)
{
    withReadings(3);
    form.grid.setTextMatrix(2, 0, "x");
    ScriptedDialogs dialogs;
    EXPECT_TRUE(form.engine.IMPORTIEREN("Zeilen", written("empty.txt", "")));
    EXPECT_EQ(rows(), Rows({"0|||1|0|", "1|||2||", "2|||3||"}));
}

TEST_F(LoggerImportTest, ADisabledGridImportsNothing)
{
    form.engine.ZEILEENTFERNEN();
    ASSERT_FALSE(form.grid.Enabled());
    EXPECT_FALSE(form.engine.IMPORTIEREN("Zeilen", fixture("lines.txt")));
    EXPECT_EQ(rows(), Rows({"|||||"}));
}

TEST_F(LoggerImportTest, AValueAFactorCannotScaleFailsTheCallerInTheLineLayoutAndTheImportInTheSingleLine)
{
    const QString lines = written("lines.txt", "kopf\r\n2003-03-12\t10:00:00\tq=1\tvielmm\r\n");
    EXPECT_EQ(errorNumberOf([&] { form.engine.IMPORTIEREN("Zeilen", lines); }), platform::err::TypeMismatch);
    EXPECT_EQ(form.grid.TextMatrix(1, 5), "viel");

    form.grid.setRows(2);
    const QString single = written("single.txt", "KOPF 10:00:00;0,05;viel ");
    EXPECT_FALSE(form.engine.IMPORTIEREN("Einzeile", single));
    EXPECT_EQ(form.grid.TextMatrix(1, 2), "10:00:00");
}

TEST_F(LoggerImportTest, ADatePatternWithoutAYearIsSaidAndTheDatesStayAsRead)
{
    workspace.cnnX_V()->Execute("UPDATE SONDRU_VE1 SET DATUM='TT.MM', UHRZEIT='mm:ss' WHERE IDK=1");
    ScriptedDialogs dialogs;
    dialogs
        .expectMessage(
            "Es wurde für diese Konfiguration ein ungültiges Datumsformat im Menü Elektronikvorgaben eingegeben!",
            BoxTitle, Buttons::OKOnly, Answer::OK)
        .expectMessage(
            "Es wurde für diese Konfiguration ein ungültiges Zeitformat im Menü Elektronikvorgaben eingegeben!",
            BoxTitle, Buttons::OKOnly, Answer::OK);
    EXPECT_TRUE(form.engine.IMPORTIEREN("Zeilen", fixture("lines.txt")));
    EXPECT_EQ(form.grid.TextMatrix(1, 1), "2003-03-12");
    EXPECT_EQ(form.grid.TextMatrix(1, 2), "10:00:00");
}

/*
 * Prints head and foot lines and a results table to a PDF, then reads the page back with
 * pdftotext. The drawing goes through one printer surface, and the document is ended before the
 * external tool opens the file. The text is fetched twice, once as laid-out wording and once as
 * word boxes in points, which are turned into millimetres to check the title's place.
 */
#include "support/PdfPrinter.h"

#include "drawing/clsKOPFFUSS.h"
#include "drawing/clsTABELLE.h"
#include "platform/Conversions.h"
#include "platform/PrinterSurface.h"
#include "support/ScriptedDialogs.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::Value;

namespace {

// An inch is 72 points or 25.4 mm, so 15 mm is about 42.5 points.
constexpr double kPointsPerMillimetre = 72 / 25.4;

// A results table with its statistics rows under the head and foot lines, printed to a PDF file
// as a page prints it: one printer surface in millimetres from the paper's corner.
void printPage(const QString& file)
{
    // Declared before the surface built on it, so it is destroyed after it.
    QPrinter printer(QPrinter::HighResolution);
    printToPdf(printer, file);
    platform::PrinterSurface paper(printer);
    paper.setScaleMode(platform::DrawingSurface::Millimetres);

    drawing::clsKOPFFUSS lines;
    lines.setAUSGABEOBJEKT(drawing::PageFrame::of(paper), &paper);
    lines.setBEARBEITER("Meier");
    lines.setKENNZEICHNUNG(QStringList{"A1", "A2"});
    lines.setDATUM(platform::makeDateTime(2024, 3, 5));
    lines.setUHRZEIT(platform::makeDateTime(1899, 12, 30, 14, 5));
    lines.setPROJEKT("TE1234.01");
    lines.setUEBERSCHRIFT("Mehrfachauswertung");
    lines.KOPFFUSSZEILE();

    drawing::clsTABELLE table;
    table.setEOBJEKT(&paper);
    table.setEXDL(15);
    table.setEYDO(40);
    table.setERZ(1);
    table.setELSB({25, 15, 15});
    table.setELGIT({1, 1});
    table.setELA({0, 2, 2});
    table.setELFORMAT({"", "0.00", "0.00"});
    table.setELMW({0, 1, 1});
    const auto number = [](float v) { return Value::fromSingle(v); };
    const auto text = [](const char* t) { return Value::fromText(t); };
    drawing::clsTABELLE::Cells header{{text("Datensatz")}, {text("E{t,2}V1")}, {text("E{t,2}V2")}};
    // The inner lists are columns, not rows: the first printed row reads A1, 40, 100.
    drawing::clsTABELLE::Cells body{{text("A1"), text("A2"), text("A3")},
                                    {number(40), number(50), number(60)},
                                    {number(100), number(120), number(110)}};
    // The value columns hold three default values each, one for each statistic named in the first
    // column.
    drawing::clsTABELLE::Cells footer{
        {text("Mittelwert"), text("Stand.abw."), text("Var.koeff.")}, std::vector<Value>(3), std::vector<Value>(3)};
    table.TABELLE(header, 0);
    table.TABELLE(body, 1);
    table.TABELLE(footer, 2);
    paper.EndDoc();
}

QString run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A failed start or a timeout after a minute is recorded, and the output read so far is still
    // returned.
    EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PrintedPageTest, TheHeadAndFootLinesAndTheStatisticsAreTextWhereTheMillimetresSay)
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("page.pdf");
    printPage(pdf);

    // The final "-" sends the text to standard output, which run() collects.
    const QString layout = run(pdftotext, {"-layout", pdf, "-"});
    for (const char* expected :
         {"Seite 1/1", "Projekt TE1234.01", "Bearbeiter:", "Mittelwert", "Var.koeff.", "Datensätze A1, A2"})
        EXPECT_TRUE(layout.contains(QString::fromUtf8(expected))) << expected << " in\n" << layout.toStdString();
    EXPECT_TRUE(layout.contains(QStringLiteral("50,00"))) << "the mean of 40, 50, 60";

    // The title's top-left corner 15 mm from the paper's top and left edges.
    const QString boxes = run(pdftotext, {"-bbox", pdf, "-"});
    // The raw string needs its own delimiter, because the pattern contains a closing bracket
    // followed by a quote.
    const QRegularExpression title(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">Mehrfachauswertung</word>)re");
    const QRegularExpressionMatch found = title.match(boxes);
    ASSERT_TRUE(found.hasMatch()) << boxes.toStdString();
    // Accepts 14 to 16 mm, about 39.7 to 45.4 points.
    EXPECT_NEAR(found.captured(1).toDouble() / kPointsPerMillimetre, 15, 1);
    EXPECT_NEAR(found.captured(2).toDouble() / kPointsPerMillimetre, 15, 1);
    EXPECT_TRUE(dialogs.allAnswered());
}

} // namespace

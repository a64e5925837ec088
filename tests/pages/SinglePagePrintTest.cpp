#include "PageFixture.h"
#include "drawing/ScrollBar.h"
#include "pages/PrintJob.h"
#include "platform/ErrorTrap.h"
#include "platform/MessageBox.h"
#include "support/FileSizeLimit.h"
#include "support/FullDisk.h"
#include "support/LocaleScope.h"
#include "support/PdfPrinter.h"
#include "support/ProgramOutput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

using Kind = RecordingSurface::Operation::Kind;

namespace {

class SinglePagePrint : public PageFixture {
protected:
    // The strokes drawn about the point (x mm, y mm) of the sheet: segments with both ends within
    // 1.5 mm of it, as a point symbol's are.
    static int strokesAround(const RecordingSurface& sheet, QPointF point)
    {
        int strokes = 0;
        for (const auto& op : sheet.operationsOf(Kind::Segment))
            if (QLineF(op.from, point).length() < 1.5 && QLineF(op.to, point).length() < 1.5)
                ++strokes;
        return strokes;
    }

    QString printToFile(const QString& name)
    {
        const QString file = folder.filePath(name);
        printToPdf(platform::currentPrinter(), file);
        page->DRUCKEN();
        return file;
    }

    QTemporaryDir folder;
};

TEST_F(SinglePagePrint, SheetCarriesTablesCurvesAndTheirStylesAtTheirPlaces)
{
    loadPage();
    auto sheet = paper();
    ASSERT_TRUE(page->printSheet(*sheet));
    const QString texts = textsOn(*sheet).join(u'|');
    for (const char* expected : {"q [MN/m²]", "s [mm]", "Laststufe", "Nr.", "[MN/m²]", "0,32", "2,70", "-0,02",
                                 "Dreipunktmessung", "Plattendurchmesser [mm]", "45,3 zw. q = 0,1 und 0,2 [MN/m²]",
                                 "max. Kantung [%]", "0,123", "Datensatz", "Seite 1/1"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;

    // Unloading is dotted, loading and reloading solid: stage 2 to 3 loads, 3 to 4 unloads.
    const auto styleBetween = [&](QPointF one, QPointF other) {
        const auto near = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 0.1; };
        for (const auto& op : sheet->operationsOf(Kind::Segment))
            if ((near(op.from, one) && near(op.to, other)) || (near(op.from, other) && near(op.to, one)))
                return int(op.drawStyle);
        return -1;
    };
    // Figure 11 starts at (20, 40) mm, its plot 11 mm further in: 264 mm per MN/m² (0 to 0.5
    // over 132 mm), 20 mm per mm of settlement (0 to 3 over 60 mm).
    const auto curvePoint = [](float q, float s) { return QPointF(31 + q * 264, 51 + s * 20); };
    EXPECT_EQ(styleBetween(curvePoint(0.24f, 1.9f), curvePoint(0.32f, 2.7f)), 0);
    EXPECT_EQ(styleBetween(curvePoint(0.32f, 2.7f), curvePoint(0.16f, 2.4f)), 2);
    EXPECT_EQ(styleBetween(curvePoint(0.08f, 2.1f), curvePoint(0.16f, 2.3f)), 0);

    // Figure 11 starts at (20, 40) mm: its load axis title lies along the top of its area.
    bool titleInFigure11 = false;
    for (const auto& op : sheet->operationsOf(Kind::Text))
        if (op.text.contains(QStringLiteral("q [MN")) && QRectF(20, 40, 148, 76).contains(op.from))
            titleInFigure11 = true;
    EXPECT_TRUE(titleInFigure11);

    // The preload point lies on the plot's top border and gets no symbol; stage 0 has one.
    EXPECT_EQ(strokesAround(*sheet, curvePoint(0.01f, 0)), 0);
    EXPECT_GT(strokesAround(*sheet, curvePoint(0.08f, 0.55f)), 0);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SinglePagePrint, NumbersFollowTheUsersLocaleTextsStayGerman)
{
    LocaleScope english(platform::UserLocale::english());
    workspace.sprache = 1;
    loadPage();
    auto sheet = paper();
    page->printSheet(*sheet);
    const QString texts = textsOn(*sheet).join(u'|');
    EXPECT_TRUE(texts.contains(QStringLiteral("0.32")));
    EXPECT_TRUE(texts.contains(QStringLiteral("45.3 zw. q = 0.1 und 0.2 [MN/m²]")));
    EXPECT_FALSE(texts.contains(QStringLiteral("0,32")));
    // The page has German texts only, whatever the program's language.
    EXPECT_TRUE(texts.contains(QStringLiteral("Plattendurchmesser [mm]")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Laststufe")));
}

TEST_F(SinglePagePrint, PrintsOneA4LandscapeSheetWithHeadFootAxesTablesAndResults)
{
    loadPage();
    const QString file = printToFile(QStringLiteral("page.pdf"));
    const QString info = programOutput(QStringLiteral("pdfinfo"), {file});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts")))) << info.toStdString();

    const QString text =
        programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    for (const char* expected : {"Sondrumex", "Datensatz", "LP 7", "Baufeld Nord", "PR0001.01", "Seite 1/1",
                                 "Bearbeiter:", "Erika Muster", "q [MN/m²]", "s [mm]", "Kriechmaß Δs [mm]", "Laststufe",
                                 "2,70", "Steifemodul", "45,3 zw. q = 0,1 und 0,2 [MN/m²]", "Dreipunktmessung"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();

    // After printing the screen shows the page again, drawn anew.
    const QImage picture = page->picBILD11().image();
    EXPECT_GT(inkedPixelsIn(picture, picture.rect()), 1000);
    EXPECT_TRUE(dialogs.shown().empty());
}

// The creep axis title is turned upright and printed segment by segment, its Greek letter in a
// font of its own; on paper as on the screen a blank's room stays free before that letter.
TEST_F(SinglePagePrint, TheUprightCreepAxisTitleKeepsTheBlankBeforeItsGreekLetter)
{
    loadPage();
    const QString boxes =
        programOutput(QStringLiteral("pdftotext"),
                      {QStringLiteral("-bbox"), printToFile(QStringLiteral("page.pdf")), QStringLiteral("-")});
    const QString box = QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                       "yMax=\"([\\d.]+)\">");
    const QRegularExpression title(box + QStringLiteral("Kriechmaß</word>\\s*") + box + QStringLiteral("Δs</word>"));
    bool upright = false;
    for (const QRegularExpressionMatch& words : title.globalMatch(boxes)) {
        const auto at = [&](int n) { return words.captured(n).toDouble(); };
        const double across = at(3) - at(1);
        if (at(4) - at(2) < across)
            continue; // the table's caption, which runs across the page
        upright = true;
        // Up the page, the Greek letter's word begins a blank above the end of the first word,
        // which in Arial is a quarter of the text's height.
        EXPECT_GT(at(2) - at(8), 0.15 * across) << boxes.toStdString();
    }
    EXPECT_TRUE(upright) << boxes.toStdString();
}

TEST_F(SinglePagePrint, Figure11sLoadAxisTitleLiesInsideItsPrintedArea)
{
    loadPage();
    const QString file = printToFile(QStringLiteral("page.pdf"));
    const QString boxes =
        programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">\\[MN/m²\\]</word>"));
    const double pointsPerMm = 72 / 25.4;
    const QRectF figure11(20 * pointsPerMm, 40 * pointsPerMm, 148 * pointsPerMm, 76 * pointsPerMm);
    bool inside = false;
    for (auto match = word.globalMatch(boxes); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        const QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                         QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        inside = inside || figure11.contains(box);
    }
    EXPECT_TRUE(inside) << boxes.toStdString();
}

TEST_F(SinglePagePrint, SwitchedOffHeadAndFootLinesAreLeftOffTheSheet)
{
    loadPage().KONTEXT(false, false, 0xFFFFFF, 0xFFFFFF);
    const QString file = printToFile(QStringLiteral("bare.pdf"));
    const QString text =
        programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Laststufe")));
    EXPECT_FALSE(text.contains(QStringLiteral("Seite")));
    EXPECT_FALSE(text.contains(QStringLiteral("Bearbeiter:")));
    EXPECT_FALSE(text.contains(QStringLiteral("Datensatz")));
}

TEST_F(SinglePagePrint, ScrolledTableIsPrintedAsTheScreenShowsIt)
{
    mdiSEITE1& shown = loadPage(recordWithStages(40));
    ASSERT_TRUE(shown.vscBILD13().shown());
    auto before = paper();
    shown.printSheet(*before);
    EXPECT_TRUE(textsOn(*before).contains(QStringLiteral("5,07")));
    EXPECT_FALSE(textsOn(*before).contains(QStringLiteral("7,80")));

    shown.vscBILD13().setValue(shown.vscBILD13().maximum());
    auto after = paper();
    shown.printSheet(*after);
    EXPECT_FALSE(textsOn(*after).contains(QStringLiteral("5,07")));
    EXPECT_TRUE(textsOn(*after).contains(QStringLiteral("7,80")));
    // The results below the table stay on the page.
    EXPECT_TRUE(textsOn(*after).join(u'|').contains(QStringLiteral("Steifemodul")));
}

// Printing stores the paper's scales and the redraw that follows the screen's again: what the
// job comes to is what was stored, and the working copy is left as it was.
TEST_F(SinglePagePrint, LeavesTheWorkingCopyAsItWas)
{
    loadPage();
    page->KONTEXT(true, true, 0xFFFFFF, 0xFFFFFF);
    const QByteArray before = workingCopyBytes();
    const std::optional<double> screenScale = setting(11, "MY");
    EXPECT_GT(QFileInfo(printToFile(QStringLiteral("page.pdf"))).size(), 0);
    EXPECT_EQ(workingCopyBytes(), before);
    EXPECT_FALSE(workspace.cnnX().inTransaction());
    EXPECT_EQ(setting(11, "MY"), screenScale);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SinglePagePrint, AnAbandonedJobLeavesNoFile)
{
    const QString file = folder.filePath(QStringLiteral("abandoned.pdf"));
    printToPdf(platform::currentPrinter(), file);
    pages::PrintJob job;
    job.surface().Line(10, 10, 100, 100);
    job.surface().KillDoc();
    EXPECT_FALSE(QFile::exists(file));
}

// A sheet that cannot be made is the print command's own failure: the printer cannot start it
// or, after it was drawn, end it. A sheet that cannot start is told once and not drawn; OK goes
// on, Cancel abandons the job at once.
TEST_F(SinglePagePrint, APrinterThatCannotMakeTheSheetIsReportedOnce)
{
    struct Case {
        const char* name;
        bool starts; // the file cannot be written whole, or it cannot be made at all
        platform::Answer answer;
        bool drawn, redrawn;
    };
    const Case cases[] = {
        {"cancel at the start", false, platform::Answer::Cancel, false, false},
        {"ok at the start", false, platform::Answer::OK, false, true},
        {"cancel at the end", true, platform::Answer::Cancel, true, false},
        {"ok at the end", true, platform::Answer::OK, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file =
            folder.filePath(c.starts ? QStringLiteral("page.pdf") : QStringLiteral("missing/page.pdf"));
        printToPdf(platform::currentPrinter(), file);
        const QString reason = c.starts ? QStringLiteral("Datenträger voll") : QStringLiteral("Pfad nicht gefunden");
        dialogs.expectMessage(QStringLiteral("VB-Fehler: 482\nDruckerfehler: ") + reason + QStringLiteral(": ") + file,
                              QStringLiteral("Drucken von Seite 1"), platform::Buttons::OKCancel, c.answer);
        bool drawn = false;
        bool redrawn = false;
        {
            const FileSizeLimit full(100);
            pages::printResultPage(
                workspace.cnnX(), QStringLiteral("Drucken von Seite 1"),
                [&](platform::DrawingSurface& paper) {
                    paper.Line(10, 10, 100, 100);
                    drawn = true;
                    return true;
                },
                [&](platform::ErrorTrap&) { redrawn = true; });
        }
        EXPECT_TRUE(dialogs.allAnswered());
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(redrawn, c.redrawn);
        EXPECT_FALSE(QFile::exists(file));
    }
}

// A page printed onto a full disk, with no room left for a new file: one box says so, whatever
// the answer, and no part of a file remains; OK goes on with the page redrawn on the screen.
TEST_F(SinglePagePrint, APageThatCannotStartItsSheetShowsOneBox)
{
    const FullDisk full(folder.path());
    if (!full.mounted())
        GTEST_SKIP() << full.refusal();
    loadPage();
    for (const platform::Answer answer : {platform::Answer::OK, platform::Answer::Cancel}) {
        SCOPED_TRACE(answer == platform::Answer::OK ? "OK" : "Cancel");
        page->picBILD11().Cls();
        const QString file = folder.filePath(QStringLiteral("page.pdf"));
        dialogs.expectMessage(QStringLiteral("VB-Fehler: 482\nDruckerfehler: Datenträger voll: ") + file,
                              QStringLiteral("Drucken von Seite 1"), platform::Buttons::OKCancel, answer);
        const std::size_t shownBefore = dialogs.shown().size();
        printToFile(QStringLiteral("page.pdf"));
        EXPECT_TRUE(dialogs.allAnswered());
        EXPECT_EQ(dialogs.shown().size(), shownBefore + 1);
        EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        const QImage picture = page->picBILD11().image();
        EXPECT_EQ(inkedPixelsIn(picture, picture.rect()) > 1000, answer == platform::Answer::OK);
    }
}

// Printing into a folder that does not exist: the page's print command says so, and Cancel leaves
// the page on screen as it was.
TEST_F(SinglePagePrint, APageThatCannotBePrintedIsReportedByItsPrintCommand)
{
    loadPage();
    const QImage before = page->picBILD11().image();
    dialogs.expectMessage(QStringLiteral("VB-Fehler: 482\nDruckerfehler: Pfad nicht gefunden: ")
                              + folder.filePath(QStringLiteral("missing/page.pdf")),
                          QStringLiteral("Drucken von Seite 1"), platform::Buttons::OKCancel, platform::Answer::Cancel);
    const QString file = printToFile(QStringLiteral("missing/page.pdf"));
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(page->picBILD11().image(), before);
}

} // namespace

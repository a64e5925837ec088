/*
 * Prints the page through its own print command or onto a recorded sheet and checks the result.
 * For the print command, the printer is directed into a PDF file in a temporary folder, and the
 * tools pdftotext and pdfinfo report what the file holds. The page must be loaded before anything
 * is printed.
 */
#include "MultiplePageFixture.h"
#include "drawing/ScrollBar.h"
#include "platform/MessageBox.h"
#include "support/PdfPrinter.h"
#include "support/ProgramOutput.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class MultiplePagePrint : public MultiplePageFixture {
protected:
    // Prints the page into a PDF file and gives the file's text as laid out.
    QString printedText(const QString& name)
    {
        // The path is kept in the member so that a test can examine the same file afterwards. The
        // printer has to be directed to it before DRUCKEN() runs; the final "-" makes pdftotext
        // write to its standard output.
        file = folder.filePath(name);
        printToPdf(platform::currentPrinter(), file);
        multiplePage->DRUCKEN();
        return programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    }

    QTemporaryDir folder;
    QString file;
};

TEST_F(MultiplePagePrint, PrintsOneA4LandscapeSheetWithIdentifiersAndStatistics)
{
    storeProject(threeEvaluated());
    loadMultiplePage();
    const QString text = printedText(QStringLiteral("multiple.pdf"));
    const QString info = programOutput(QStringLiteral("pdfinfo"), {file});
    // The line end in the pattern keeps a count such as 10 from passing as 1. A4 landscape, 297 x
    // 210 mm, is 842 x 595 points.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts")))) << info.toStdString();
    // For EV1 of 40, 50 and 60 the mean is 50, the standard deviation with n - 1 is the root of
    // 200 / 2, so 10, and the coefficient of variation is 10 / 50 = 0.2.
    for (const char* expected :
         {"Sondrumex", "Datensätze LP 1, LP 2, LP 3", "Los 3", "Seite 1/1", "Bearbeiter:", "q [MN/m²]", "s [mm]",
          "Kriechmaß Δs [mm]", "Datensatz", "Mittelwert", "Stand.abw.", "Var.koeff.", "50,00", "10,00", "0,20"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(MultiplePagePrint, SwitchesLeaveTheHeadAndFootLinesOrThePageNumberOff)
{
    storeProject(threeEvaluatedAndOneWithout());
    loadMultiplePage().KONTEXT(true, false, 0xFFFFFF, 0xFFFFFF);
    const QString unnumbered = printedText(QStringLiteral("unnumbered.pdf"));
    EXPECT_TRUE(unnumbered.contains(QStringLiteral("Datensätze")));
    EXPECT_FALSE(unnumbered.contains(QStringLiteral("Seite")));

    multiplePage->KONTEXT(false, true, 0xFFFFFF, 0xFFFFFF);
    const QString bare = printedText(QStringLiteral("bare.pdf"));
    EXPECT_TRUE(bare.contains(QStringLiteral("Mittelwert")));
    EXPECT_FALSE(bare.contains(QStringLiteral("Datensätze")));
    EXPECT_FALSE(bare.contains(QStringLiteral("Bearbeiter:")));
    // The screen after printing shows no head line either: the top 25 mm stay in the page colour.
    const QImage screen = multiplePage->image();
    // The corner pixel serves as the page colour. Every third pixel in both directions is compared
    // with it, from the top down to the first diagram.
    const QColor background = screen.pixelColor(0, 0);
    for (int y = 0; y < multiplePage->picBILD110().y(); y += 3)
        for (int x = 0; x < screen.width(); x += 3)
            ASSERT_EQ(screen.pixelColor(x, y), background) << x << "," << y;
}

// Printing into a folder that does not exist: the page's print command says so, and Cancel leaves
// the page on screen as it was.
TEST_F(MultiplePagePrint, APageThatCannotBePrintedIsReportedByItsPrintCommand)
{
    storeProject(threeEvaluatedAndOneWithout());
    loadMultiplePage();
    const QImage before = multiplePage->picBILD110().image();
    file = folder.filePath(QStringLiteral("missing/multiple.pdf"));
    // The answer must be set up before DRUCKEN() asks for it. The message ends in the file's path,
    // so that is chosen first.
    dialogs.expectMessage(QStringLiteral("VB-Fehler: 482\nDruckerfehler: Pfad nicht gefunden: ") + file,
                          QStringLiteral("Drucken von MSeite 1"), platform::Buttons::OKCancel,
                          platform::Answer::Cancel);
    printToPdf(platform::currentPrinter(), file);
    multiplePage->DRUCKEN();
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(multiplePage->picBILD110().image(), before);
}

TEST_F(MultiplePagePrint, ScrolledTableIsPrintedAsTheScreenShowsIt)
{
    storeProject(manyRecords(40, 3));
    mdiMSEITE1& shown = loadMultiplePage();
    ASSERT_TRUE(shown.vscBILD130().shown());
    auto before = paper();
    shown.printSheet(*before);
    // The list is searched for whole texts, so R1 is not found in R10 or in the head line, which
    // names all records in one text. Curve labels are off by default, which leaves the table row
    // as the place for R1 to appear.
    EXPECT_TRUE(textsOn(*before).contains(QStringLiteral("R1")));
    EXPECT_FALSE(textsOn(*before).contains(QStringLiteral("R40")));

    shown.vscBILD130().setValue(shown.vscBILD130().maximum());
    auto after = paper();
    shown.printSheet(*after);
    EXPECT_FALSE(textsOn(*after).contains(QStringLiteral("R1")));
    EXPECT_TRUE(textsOn(*after).contains(QStringLiteral("R40")));
    // The statistics stand below the rows shown, over all records.
    EXPECT_TRUE(textsOn(*after).contains(QStringLiteral("60,50"))); // mean of EV1 41 … 80
}

} // namespace

#include "FigureFixture.h"

#include "platform/PrinterSurface.h"
#include "platform/ScreenSurface.h"
#include "support/PdfPrinter.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>

using drawing::clsGRAFIK;

namespace {

// The load-settlement figure of the single-test page: load axis on top, settlement downwards.
class FigureOutputTest : public FigureFixture {
protected:
    FigureOutputTest() { storeSettings(1, -1, 11, 5, 11, 5, 0, 0, 0, 0); }

    static void drawFigure(platform::DrawingSurface& target, float left, float top)
    {
        clsGRAFIK figure;
        figure.setEOBJEKT(&target);
        figure.setEXDL(left);
        figure.setEYDO(top);
        figure.setELX(145);
        figure.setELY(75);
        figure.setEAXEX(-1);
        figure.setEBOXMAX(true);
        figure.setEBOYMAX(true);
        usePageLists(figure);
        figure.setETEXTX("Last {g,1}s{t,1}0 [MN/m{h,1}2]");
        figure.setETEXTY("Setzung s [mm]");
        figure.setESKZX("#0.0");
        figure.setESKZY("#0.0");
        figure.LINIENEINSTELLUNGEN(0, 0, 0);
        figure.SCHRIFTEINSTELLUNGEN("", 0, false, false, false, 0);
        const std::vector<float> loads{0.1f, 0.25f, 0.52f}, settlements{0.4f, 1.9f, 3.2f};
        figure.SKALEN(-1, &loads, &settlements);
    }

    // The row (or column) of the image, near the expected one, that holds the most dark pixels.
    static int darkestLine(const QImage& image, bool row, int from, int to, int alongFrom, int alongTo)
    {
        int best = -1, bestCount = -1;
        for (int line = from; line <= to; ++line) {
            int count = 0;
            for (int along = alongFrom; along <= alongTo; ++along)
                count += qGray(row ? image.pixel(along, line) : image.pixel(line, along)) < 128;
            if (count > bestCount) {
                best = line;
                bestCount = count;
            }
        }
        return best;
    }

    static double pixels(double mm) { return mm * 56.7 * 96 / 1440; }

    // The load axis, the settlement axis and the frame's far sides of a figure drawn at (left, top)
    // on an image of 96 pixels per inch, each within one pixel of its millimetres.
    static void expectAxesAt(const QImage& image, double left, double top)
    {
        const int along0 = int(pixels(left + 20)), along1 = int(pixels(left + 130));
        for (const double y : {top + 11, top + 70})
            EXPECT_NEAR(darkestLine(image, true, int(pixels(y)) - 3, int(pixels(y)) + 3, along0, along1), pixels(y),
                        1.0)
                << "row at " << y << " mm";
        const int down0 = int(pixels(top + 20)), down1 = int(pixels(top + 60));
        for (const double x : {left + 11, left + 140})
            EXPECT_NEAR(darkestLine(image, false, int(pixels(x)) - 3, int(pixels(x)) + 3, down0, down1), pixels(x), 1.0)
                << "column at " << x << " mm";
    }

    // The figure printed at (20, 30) mm on an A4 landscape page of a PDF file.
    static void printFigure(const QString& pdf)
    {
        QPrinter printer(QPrinter::HighResolution);
        printToPdf(printer, pdf);
        platform::PrinterSurface paper(printer);
        paper.setScaleMode(platform::DrawingSurface::Millimetres);
        drawFigure(paper, 20, 30);
        paper.EndDoc();
    }

    // Prints the figure to figure.pdf in dir and runs a tool on that file, with the given arguments
    // before and after its name; what the tool writes to its standard output.
    static QByteArray printAndRun(const QTemporaryDir& dir, const QString& tool, const QStringList& before,
                                  const QStringList& after)
    {
        const QString pdf = dir.filePath("figure.pdf");
        printFigure(pdf);
        QProcess process;
        process.start(tool, before + QStringList{pdf} + after);
        EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString();
        return process.readAllStandardOutput();
    }
};

TEST_F(FigureOutputTest, OnScreenTheAxesLieWhereTheMillimetresSay)
{
    platform::ScreenSurface box;
    box.setTwipsSize(145 * 56.7, 75 * 56.7);
    box.setScaleMode(platform::DrawingSurface::Millimetres);
    box.Cls();
    drawFigure(box, 0, 0);
    const QImage& image = box.image();
    QTemporaryDir dir;
    ASSERT_TRUE(image.save(dir.filePath("figure.png")));
    EXPECT_FALSE(QImage(dir.filePath("figure.png")).isNull());

    // Load axis along the top border of the plot area (11 mm), settlement axis on its left (11 mm),
    // the grid line of load 1 on its right border (140 mm), the frame's bottom at 70 mm.
    expectAxesAt(image, 0, 0);

    // Lines and texts are drawn without antialiasing: every pixel is the paper's or the pen's.
    int blended = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            blended += !QList<QRgb>{qRgb(255, 255, 255), qRgb(0, 0, 0)}.contains(image.pixel(x, y) | 0xFF000000);
    EXPECT_EQ(blended, 0);
}

TEST_F(FigureOutputTest, OnPaperTheLabelsAndTheGreekLetterAreText)
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString text = QString::fromUtf8(printAndRun(dir, pdftotext, {"-layout"}, {"-"}));
    for (const char* label : {"0,0", "0,2", "0,4", "0,6", "0,8", "1,0"})
        EXPECT_TRUE(text.contains(label)) << label << " in\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("σ"))) << text.toStdString();
    EXPECT_TRUE(text.contains("Setzung")) << text.toStdString();
    EXPECT_TRUE(text.contains("3,5")) << text.toStdString();

    QProcess info;
    info.start(QStandardPaths::findExecutable("pdfinfo"), {dir.filePath("figure.pdf")});
    if (info.waitForFinished(60000)) {
        const QString pages = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(pages.contains("842") && pages.contains("595")) << pages.toStdString();
    }
}

TEST_F(FigureOutputTest, OnPaperTheAxesLieWhereTheMillimetresSay)
{
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    QTemporaryDir dir;
    printAndRun(dir, pdftoppm, {"-r", "96", "-png", "-singlefile"}, {dir.filePath("page")});
    const QImage page(dir.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.size(), QSize(1123, 794)); // A4 landscape
    expectAxesAt(page, 20, 30);
}

} // namespace

/*
 * Checks small calculations of the shell on fixed inputs: the folder text of a panel, database
 * sizes and their saving, the name of a temporary file and the geometry of the start page. The
 * tests share no state and need no order.
 */
#include "shell/DatabaseCompaction.h"
#include "shell/DatabaseSize.h"
#include "shell/ProjectsFolderText.h"
#include "shell/StartPageLayout.h"

#include <gtest/gtest.h>

TEST(ProjectsFolderPanel, ShortensFromTheFrontAtFolderBoundaries)
{
    // The limit of 20 characters does not count the added slash: the path with Baus_203 has 20 and
    // stays whole, the one with Baus_2003 has 21 and is shortened. A last folder that is longer
    // than that by itself is still shown in full.
    const struct {
        const char* folder;
        const char* shown;
    } cases[] = {
        {"C:/Projekte/Baustellen/2003", " ... /Baustellen/2003/"},
        {"C:/Projekte/Baus_2003", " ... :/Projekte/Baus_2003/"},
        {"C:/Projekte/Baus_203", "C:/Projekte/Baus_203/"}, // exactly 20 characters
        {"/data", "/data/"},
        {"", "/"},
        {"/a/Ein_sehr_langer_Ordnername_2003", " ... a/Ein_sehr_langer_Ordnername_2003/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::projectsFolderPanelText(QString::fromUtf8(c.folder)).toStdString(), c.shown) << c.folder;
}

TEST(DatabaseSize, MegabytesAreDecimalWithOneDigitRoundedHalfToEven)
{
    // 250,000 bytes are 0.25 and go down to the even 0.2, while 350,000 are 0.35 and go up to 0.4.
    // With binary megabytes 10,100,000 would give 9.6 instead of 10.1.
    const struct {
        qint64 bytes;
        float megabytes;
    } cases[] = {
        {10'040'000, 10.0f}, {10'100'000, 10.1f}, {0, 0.0f},         {49'999, 0.0f},
        {250'000, 0.2f},     {350'000, 0.4f},     {1'048'576, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(shell::sizeInMegabytes(c.bytes), c.megabytes) << c.bytes;
}

TEST(DatabaseSize, CompactionPercentNeverDividesByZero)
{
    EXPECT_FLOAT_EQ(shell::compactionPercent(10.0f, 7.5f), 25.0f);
    // One third is 33.33 percent, so the expected 33.3 also pins the rounding to one decimal.
    EXPECT_FLOAT_EQ(shell::compactionPercent(3.0f, 2.0f), 33.3f);
    EXPECT_FLOAT_EQ(shell::compactionPercent(0.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(shell::compactionPercent(1.0f, 1.0f), 0.0f);
}

TEST(DatabaseCompaction, TemporaryFileEndsAtTheFirstMdbOfThePath)
{
    EXPECT_EQ(shell::compactionTempPath(QStringLiteral("/p/BENUTZER/TESTER/SONDRU.mdb")).toStdString(),
              "/p/BENUTZER/TESTER/SONDRUTEMP.mdb");
    // The match ignores case and may lie in a folder name: all from .MDB on is dropped, which puts
    // the file beside that folder.
    EXPECT_EQ(shell::compactionTempPath(QStringLiteral("/p/BENUTZER/A.MDB.X/SONDRU.mdb")).toStdString(),
              "/p/BENUTZER/ATEMP.mdb");
}

TEST(StartPageLayout, PlacesTheControlsAgainstTheClientArea)
{
    shell::StartPageLayout::Input in;
    in.client = QSizeF(10000, 7000);
    in.header = QSizeF(11685, 1710);
    in.logo = QSizeF(1500, 1500);
    in.title = QSizeF(3000, 800);
    in.subtitle = QSizeF(0, 800);
    in.photograph = QSizeF(4500, 3075);
    in.version = QSizeF(2000, 405);
    in.pageFontLineHeight = 195;
    in.progressBarHeight = 345;
    const shell::StartPageLayout out = shell::StartPageLayout::compute(in);
    EXPECT_DOUBLE_EQ(out.header.width(), 9800);
    EXPECT_DOUBLE_EQ(out.header.left(), 100);
    EXPECT_DOUBLE_EQ(out.progressBar.width(), 2500);
    EXPECT_DOUBLE_EQ(out.progressBar.left(), 200);
    // 4965 is 6000 - 3 * 345, three bar heights above the version's top.
    EXPECT_DOUBLE_EQ(out.progressBar.top(), 4965);
    EXPECT_DOUBLE_EQ(out.version.top(), 6000);
    EXPECT_DOUBLE_EQ(out.version.left(), 200);
    EXPECT_DOUBLE_EQ(out.logo.height(), 0.85 * 1710);
    EXPECT_DOUBLE_EQ(out.logo.left(), 9800 - 1500 - 171.0 / 2);
    EXPECT_DOUBLE_EQ(out.title.left(), 3500);
    // 6200 is the client height of 7000 less the title's 800.
    EXPECT_DOUBLE_EQ(out.title.top(), 6200 / 2.75);
    EXPECT_DOUBLE_EQ(out.subtitle.top(), 6200 / 2.75 + 1.15 * 800);
    EXPECT_DOUBLE_EQ(out.photograph.left(), 10000 - 4500 - 1000);
    EXPECT_DOUBLE_EQ(out.photograph.top(), 7000 - 3075 - 1000 + 195);
}

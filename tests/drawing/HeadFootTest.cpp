/*
 * Checks the lines printed at the head and foot of a page, and how a list of identifiers is
 * shortened to the room available. Each page test fills a clsKOPFFUSS, lets KOPFFUSSZEILE() draw
 * on a recording surface, and then looks up the recorded texts by their exact wording. Positions
 * are compared with widths and heights measured on that same surface, so they do not depend on the
 * fonts installed. The record grows with each drawing, so a test that draws twice has to clear it
 * in between. Message boxes are scripted before the drawing that raises them.
 */
#include "drawing/HeadFootTexts.h"
#include "drawing/clsKOPFFUSS.h"
#include "platform/Conversions.h"
#include "support/CaseName.h"
#include "support/RecordingSurface.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using drawing::clsKOPFFUSS;
using drawing::PageFrame;
using Kind = RecordingSurface::Operation::Kind;
using Operation = RecordingSurface::Operation;

namespace {

struct FitCase {
    std::string name;
    QStringList identifiers;
    float available;
    QString text;
};

class FittedIdentifiersTest : public testing::TestWithParam<FitCase> { };

TEST_P(FittedIdentifiersTest, ShowsWhatFits)
{
    // One unit per character; the test for a further identifier measures it with a comma but
    // without the blank before it.
    const auto width = [](const QString& t) { return float(t.size()); };
    EXPECT_EQ(drawing::fittedIdentifiers(GetParam().identifiers, GetParam().available, width), GetParam().text);
}

// For the third identifier the measured text is "A1, A2A3,", which has 9 characters: a width of 9
// takes it and 8 does not. The finished "A1, A2, A3" has 10, so a line may run slightly past the
// room given. The dots are not measured either, and the first identifier appears even with no
// room. Dots follow only if something was left out, hence plain "P12".
INSTANTIATE_TEST_SUITE_P(Widths, FittedIdentifiersTest,
                         testing::Values(FitCase{"all fit", {"A1", "A2", "A3"}, 100, "A1, A2, A3"},
                                         FitCase{"the third just fits", {"A1", "A2", "A3"}, 9, "A1, A2, A3"},
                                         FitCase{"the third does not fit", {"A1", "A2", "A3"}, 8, "A1, A2, ..."},
                                         FitCase{"the first always shows", {"A1", "A2"}, 0, "A1, ..."},
                                         FitCase{"one", {"P12"}, 0, "P12"}, FitCase{"none", {}, 10, ""}),
                         CaseName());

// Head and foot lines on the printer in millimetres, A4 landscape, with fixed date and time.
class HeadFootTest : public testing::Test {
protected:
    HeadFootTest()
    {
        paper.standFor(RecordingSurface::Role::Printer);
        // Positions and font measurements are in the surface's scale mode, so this has to be set
        // before a test measures or takes the frame.
        paper.setScaleMode(platform::DrawingSurface::Millimetres);
    }

    // Sets what the tests have in common. Identifiers, comment, language and margins are left
    // alone, so a test that does not set them sees the defaults.
    void fill(clsKOPFFUSS& lines, const PageFrame& frame)
    {
        lines.setAUSGABEOBJEKT(frame, &paper);
        lines.setBEARBEITER("Meier");
        lines.setCOPYRIGHT("(c) Terravio");
        lines.setDATUM(platform::makeDateTime(2024, 3, 5));
        // 30 December 1899 is day zero of the platform's date type, so this value carries a time
        // of day only.
        lines.setUHRZEIT(platform::makeDateTime(1899, 12, 30, 14, 5));
        lines.setPROGRAMMIERER("Team");
        lines.setPROJEKT("TE1234.01");
        lines.setUEBERSCHRIFT("Plattendruckversuch");
        lines.setLIZENZNEHMER("Labor");
    }

    // Returns the first match in drawing order. A missing text is reported as a failure, but the
    // test goes on with an empty operation, so further checks on it will fail as well.
    Operation textOp(const QString& text) const
    {
        for (const Operation& op : paper.operationsOf(Kind::Text))
            if (op.text == text)
                return op;
        ADD_FAILURE() << "no text " << text.toStdString();
        return {};
    }

    // Use this to assert that a text is absent; textOp() would count the absence as a failure.
    bool drawnText(const QString& text) const
    {
        const auto ops = paper.operationsOf(Kind::Text);
        return std::any_of(ops.begin(), ops.end(), [&](const Operation& op) { return op.text == text; });
    }

    // The paper's extent: A4 in whole pixels of the recording.
    PageFrame frame() const { return PageFrame::of(paper); }

    // The width of a text and the line height in Arial of the given size on the paper.
    float widthAt(float size, const QString& text)
    {
        // The font is put back after measuring, here and in heightAt(), so that taking a
        // measurement between two drawings does not change what is drawn next.
        const platform::SurfaceFont kept = paper.Font();
        paper.setFont(platform::SurfaceFont{"Arial", size});
        const float width = paper.TextWidth(text);
        paper.setFont(kept);
        return width;
    }
    float heightAt(float size)
    {
        const platform::SurfaceFont kept = paper.Font();
        paper.setFont(platform::SurfaceFont{"Arial", size});
        const float height = paper.TextHeight("X");
        paper.setFont(kept);
        return height;
    }

    // Not handed to the lines anywhere: it answers the message boxes they raise while it exists.
    ScriptedDialogs dialogs;
    // Whole pixels do not give exactly 297 by 210 mm, which is why the tests compare with frame()
    // and not with these numbers.
    RecordingSurface paper{297, 210, 96};
};

TEST_F(HeadFootTest, InGermanTheLinesStandWithinTheMargins)
{
    clsKOPFFUSS lines;
    fill(lines, frame());
    lines.setKENNZEICHNUNG(QString("P12"));
    lines.setKOMMENTAR("Baufeld 3");
    lines.KOPFFUSSZEILE();

    // The default margin is 15 on all sides. The identifier line follows 9 mm below the title's
    // top, at 24.
    EXPECT_EQ(textOp("Plattendruckversuch").from, QPointF(15, 15));
    EXPECT_EQ(textOp("Plattendruckversuch").font.size, 16);
    EXPECT_TRUE(textOp("Plattendruckversuch").font.bold);
    EXPECT_NEAR(textOp("Datensatz P12").from.y(), 24, 1e-4);
    EXPECT_GT(textOp("Baufeld 3").from.y(), 24);
    // Project and page number are set from the right: the project ends on the margin, and the page
    // number is placed from the project's left edge.
    EXPECT_NEAR(textOp("Projekt TE1234.01").to.x(), frame().ScaleWidth - 15, 1e-3);
    // The page number ends 15 blanks before the project.
    const float gap = textOp("Projekt TE1234.01").from.x() - textOp("Seite 1/1").to.x();
    EXPECT_NEAR(gap, widthAt(10, QString(15, ' ')), 1e-3);

    const Operation editor = textOp("Bearbeiter: Meier");
    EXPECT_EQ(editor.font.size, 7);
    EXPECT_NEAR(editor.from.y() + heightAt(7), frame().ScaleHeight - 15, 1e-3); // stands on the bottom margin
    EXPECT_TRUE(drawnText("Programmentwicklung: Team"));
    EXPECT_TRUE(drawnText("(c) Terravio"));
    EXPECT_TRUE(drawnText("Labor"));
    // The expected date and time go through the platform's own conversion, so the check holds for
    // whatever format that produces.
    EXPECT_TRUE(drawnText(platform::toText(platform::Value::fromDate(platform::makeDateTime(2024, 3, 5)))));
    EXPECT_TRUE(drawnText(platform::formatDate(platform::makeDateTime(1899, 12, 30, 14, 5), "hh:mm")));
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(HeadFootTest, IdentifiersThatDoNotFitEndWithDots)
{
    const QStringList three{"A1", "A2", "A3"};
    clsKOPFFUSS roomy;
    fill(roomy, frame());
    roomy.setKENNZEICHNUNG(three);
    roomy.KOPFFUSSZEILE();
    EXPECT_TRUE(drawnText(QString::fromUtf8("Datensätze A1, A2, A3")));

    // Room for "A1, A2" and a little more, but not for A3 with its comma.
    paper.clearRecord();
    // The 30 is both side margins. The rest is the label plus exactly the text that is measured
    // for the third identifier; taking off 0.1 makes it miss by a hair, while "A2" still fits.
    const float width = 30 + widthAt(10, QString::fromUtf8("Datensätze")) + widthAt(10, "A1, A2A3,") - 0.1f;
    clsKOPFFUSS narrow;
    // Only the frame is narrower. The paper stays the same, so texts are measured as before.
    fill(narrow, PageFrame{width, 210});
    narrow.setKENNZEICHNUNG(three);
    narrow.KOPFFUSSZEILE();
    EXPECT_TRUE(drawnText(QString::fromUtf8("Datensätze A1, A2, ...")));
}

TEST_F(HeadFootTest, InEnglishTheFixedWordsChangeAndThePageGapStaysGerman)
{
    clsKOPFFUSS lines;
    fill(lines, frame());
    lines.setSPRACHE(1);
    lines.setKENNZEICHNUNG(QStringList{"A1", "A2"});
    lines.KOPFFUSSZEILE();
    EXPECT_TRUE(drawnText("Files A1, A2"));
    EXPECT_TRUE(drawnText("Project TE1234.01"));
    EXPECT_TRUE(drawnText("Program developed by Team"));
    EXPECT_TRUE(drawnText("Project Manager: Meier"));
    // The gap is computed with the German "Seite 1/1" even though "Page 1/1" is drawn. The English
    // text therefore starts where the German one would, and its end is not exactly 15 blanks
    // before the project.
    const float pageLeft = textOp("Project TE1234.01").from.x() - widthAt(10, QString(15, ' ') + "Seite 1/1");
    EXPECT_NEAR(textOp("Page 1/1").from.x(), pageLeft, 1e-3);
}

TEST_F(HeadFootTest, AnotherLanguageLeavesTheWordsOutAndTheLabelAsItWas)
{
    clsKOPFFUSS lines;
    fill(lines, frame());
    lines.setSPRACHE(2);
    lines.setKENNZEICHNUNG(QString("P12"));
    lines.KOPFFUSSZEILE();
    // The two blanks are intended: the label still has its own trailing blank, and another is put
    // before the identifier. In German and English only one blank appears.
    EXPECT_TRUE(drawnText("Datensatz  P12"));
    EXPECT_FALSE(drawnText("Projekt TE1234.01"));
    EXPECT_FALSE(drawnText("Seite 1/1"));
    EXPECT_FALSE(drawnText("Bearbeiter: Meier"));
}

TEST_F(HeadFootTest, MarginsByPosition)
{
    clsKOPFFUSS lines;
    fill(lines, frame());
    lines.setRANDABSTAND("Oben", 10); // not a position's name: all four
    // Takes the page number away; the title and the project are still drawn.
    lines.setEBOKFS(false);
    lines.KOPFFUSSZEILE();
    EXPECT_EQ(textOp("Plattendruckversuch").from, QPointF(10, 10));
    EXPECT_NEAR(textOp("Projekt TE1234.01").to.x(), frame().ScaleWidth - 10, 1e-3);
    EXPECT_FALSE(drawnText("Seite 1/1"));

    // Needed because textOp() returns the first match: the title of the first drawing, at (10,
    // 10), would be found again.
    paper.clearRecord();
    // A known position changes that side alone. The object keeps its other settings between
    // drawings, so the top margin is still 10.
    lines.setRANDABSTAND("links", 20);
    lines.KOPFFUSSZEILE();
    EXPECT_EQ(textOp("Plattendruckversuch").from, QPointF(20, 10));
}

TEST_F(HeadFootTest, WithoutIdentifiersTheCommentKeepsItsPlace)
{
    clsKOPFFUSS lines;
    fill(lines, frame());
    lines.setKOMMENTAR("Baufeld 3");
    lines.KOPFFUSSZEILE();
    EXPECT_FALSE(drawnText("Datensatz "));
    // 15 is the margin and 9 the step to the identifier line; the comment stands one and a half
    // line heights of size 10 below that, even though the line above is empty.
    EXPECT_NEAR(textOp("Baufeld 3").from.y(), 15 + 9 + 1.5 * heightAt(10), 1e-3);
}

TEST_F(HeadFootTest, WithoutAnOutputObjectEveryStepThatNeedsItFailsAndOKGoesOnWithTheNext)
{
    const QString own = QString::fromUtf8("Kopffuß-Zeile"), font = "Schrifteinstellungen";
    // The font size, the available width, then the title, the identifier line (after its font),
    // project and page number, the foot's font size (after its font) and its three columns. The
    // font settings' own boxes are left with Cancel, which leaves only the font settings.
    const std::vector<QString> boxes{own, own, font, own, font, own, own, own, font, own, own, own, own};
    // The boxes are expected in the order they appear. The two kinds differ in the blank after the
    // colon as well as in title and answer, so the texts must match to the character.
    for (const QString& title : boxes) {
        const bool isOwn = title == own;
        dialogs.expectMessage((isOwn ? "VB-Error: " : "VB-Error:")
                                  + QString("91\nObjektvariable oder With-Blockvariable nicht festgelegt"),
                              title, platform::Buttons::OKCancel,
                              isOwn ? platform::Answer::OK : platform::Answer::Cancel);
    }
    // fill() is left out on purpose: without setAUSGABEOBJEKT() there is no surface, and each use
    // of it raises error 91.
    clsKOPFFUSS lines;
    lines.KOPFFUSSZEILE();
    EXPECT_TRUE(dialogs.allAnswered());
}

} // namespace

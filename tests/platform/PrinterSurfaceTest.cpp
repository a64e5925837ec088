// A print that is abandoned, whether it could not start or failed on the way, leaves no file it
// made; a file that was there before the print is the user's and stays as it was. A print that
// ends replaces it.
#include "platform/PrinterSurface.h"
#include "platform/RuntimeError.h"
#include "support/CaseName.h"
#include "support/ErrorNumber.h"
#include "support/FileContents.h"
#include "support/FullDisk.h"
#include "support/PdfPrinter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>

using namespace platform;

namespace {

// Hidden entries, folders and, through System, pipes are listed as well, so a working file under a
// hidden name or a folder made on the way shows up in the comparisons.
QStringList filesIn(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

TEST(PrinterSurface, AbandonedPrintRemovesOnlyTheFileItMade)
{
    enum class Before { Nothing, File, FileThatCannotBeWritten };
    // "starts" tells whether StartDoc is expected to succeed, "remains" whether a file must exist
    // under the name after the print is abandoned.
    const struct {
        const char* name;
        Before before;
        bool starts;
        bool remains;
    } cases[] = {
        {"no file before", Before::Nothing, true, false},
        {"a file before", Before::File, true, true},
        {"a file before that the print cannot open", Before::FileThatCannotBeWritten, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/page.pdf");
        // A running program's file cannot be opened for writing, whoever asks.
        QProcess running;
        if (c.before == Before::FileThatCannotBeWritten) {
            ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), file));
            // The copy needs the execute right to be run. It keeps the write right, so the refusal
            // comes from its running and not from its permissions.
            ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            // Runs far longer than the test needs and is killed at the end of the case. The start
            // is awaited, because the file refuses writers only once the program runs from it.
            running.start(file, {QStringLiteral("600")});
            ASSERT_TRUE(running.waitForStarted());
        } else if (c.before == Before::File) {
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the user's file");
        }
        const QByteArray before = contentsOf(file);
        {
            // The block ends the surface and the printer before the file is looked at, so what
            // their destructors do is covered too.
            QPrinter printer;
            printToPdf(printer, file);
            PrinterSurface paper(printer);
            EXPECT_EQ(errorNumberOf([&] { paper.StartDoc(); }), c.starts ? 0 : err::PrinterError);
            if (c.starts)
                paper.Line(10, 10, 100, 100);
            // Called after a failed start as well, where it must leave the file that was there
            // alone.
            paper.KillDoc();
        }
        EXPECT_EQ(QFile::exists(file), c.remains);
        // The bytes matter here for the file that could not be opened; those of a file whose print
        // started and was abandoned are compared in the next test.
        if (!c.starts) {
            EXPECT_EQ(contentsOf(file), before);
        }
        // For a case that started no program both calls do nothing.
        running.kill();
        running.waitForFinished();
    }
}

// While the sheet is drawn the file printed over keeps its bytes: an abandoned print leaves them
// for good, a print that ends puts its sheet in their place, with the file's permissions, and
// the printer writes to that file again.
TEST(PrinterSurface, PrintOverAFileReplacesItOnlyWhenItEnds)
{
    const struct {
        const char* name;
        bool ends;
    } cases[] = {{"abandoned", false}, {"ended", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/page.pdf");
        {
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the user's file");
        }
        // These are 0640, which a new file would not get under the common umask 022 (0644), nor a
        // private temporary one (0600), so finding them afterwards shows they were carried over.
        const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        ASSERT_TRUE(QFile::setPermissions(file, permissions));
        const QByteArray before = contentsOf(file);
        QPrinter printer;
        printToPdf(printer, file);
        {
            PrinterSurface paper(printer);
            paper.StartDoc();
            paper.Line(10, 10, 100, 100);
            paper.NewPage();
            paper.Line(10, 100, 100, 10);
            // Read while the document is still open, after drawing and a page change, so neither
            // of them may have touched the file.
            EXPECT_EQ(contentsOf(file), before);
            if (c.ends)
                paper.EndDoc();
            else
                paper.KillDoc();
            // Checked while the surface still exists, so EndDoc or KillDoc itself must have left
            // the printer with this name, and not the surface's destructor.
            EXPECT_EQ(printer.outputFileName(), file);
        }
        // Whatever was used beside the file while drawing must be gone, after an abandoned print
        // as after an ended one.
        EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("page.pdf")});
        if (c.ends) {
            EXPECT_TRUE(contentsOf(file).startsWith("%PDF"));
            // On Unix Qt also reports what the current user may do, through the User flags, which
            // were not among those set above; they are masked out before comparing.
            const QFile::Permissions ofThisUser = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
            EXPECT_EQ(QFile::permissions(file) & ~ofThisUser, permissions);
        } else {
            EXPECT_EQ(contentsOf(file), before);
        }
    }
}

enum class Start { Pipe, MissingFolder, FullDisk };

struct FailedStart {
    std::string name;
    Start start;
};

void PrintTo(const FailedStart& c, std::ostream* out) { *out << c.name; }

class DocumentThatCouldNotStart : public ::testing::TestWithParam<FailedStart> { };

// A document that cannot start is told once: whatever is drawn, started or ended on the surface
// afterwards raises nothing and makes nothing, however the start failed.
TEST_P(DocumentThatCouldNotStart, StaysFailedAndDrawsNothing)
{
    // Run one after the other on the same surface, so each meets a document that has failed and
    // has already been drawn on by those before it.
    const struct {
        const char* name;
        std::function<void(PrinterSurface&)> statement;
    } statements[] = {
        {"a line", [](PrinterSurface& paper) { paper.Line(10, 10, 100, 100); }},
        {"a box", [](PrinterSurface& paper) { paper.Line(10, 10, 100, 100, 0xFF, DrawingSurface::LineShape::Box); }},
        {"a circle", [](PrinterSurface& paper) { paper.Circle(50, 50, 20); }},
        {"a dot", [](PrinterSurface& paper) { paper.PSet(50, 50); }},
        {"a text", [](PrinterSurface& paper) { paper.Print(QStringLiteral("Laststufe")); }},
        {"a turned text",
         [](PrinterSurface& paper) {
             paper.drawRotatedText({100, 100}, QStringLiteral("s [mm]"), {}, 50, 900);
         }},
        {"a new page", [](PrinterSurface& paper) { paper.NewPage(); }},
        {"a new start", [](PrinterSurface& paper) { paper.StartDoc(); }},
        {"the end", [](PrinterSurface& paper) { paper.EndDoc(); }},
    };
    QTemporaryDir dir;
    QString file = dir.path() + QStringLiteral("/page.pdf");
    // Filled only for the full disk. Declared after dir, it is destroyed first, while the folder
    // it was given still exists.
    std::optional<FullDisk> full;
    if (GetParam().start == Start::Pipe) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (GetParam().start == Start::MissingFolder) {
        // The missing folder is not created, and since filesIn lists folders, a print that made it
        // would be noticed.
        file = dir.path() + QStringLiteral("/missing/page.pdf");
    } else if (full.emplace(dir.path()); !full->mounted()) {
        // Where the full disk cannot be set up the case is skipped with the reason, as its failure
        // would say nothing about printing.
        GTEST_SKIP() << full->refusal();
    }
    // Taken after the preparation, so the pipe counts as having been there before.
    const QStringList before = filesIn(dir);
    QPrinter printer;
    printToPdf(printer, file);
    {
        PrinterSurface paper(printer);
        paper.setScaleMode(DrawingSurface::Millimetres);
        // An ASSERT, because the statements below mean something only on a document that failed to
        // start.
        ASSERT_EQ(errorNumberOf([&] { paper.StartDoc(); }), err::PrinterError);
        for (const auto& s : statements)
            EXPECT_EQ(errorNumberOf([&] { s.statement(paper); }), 0) << s.name;
    }
    // Compared after the surface is gone, so a file made late, by its destructor, would be found
    // as well.
    EXPECT_EQ(filesIn(dir), before);
}

INSTANTIATE_TEST_SUITE_P(Starts, DocumentThatCouldNotStart,
                         ::testing::Values(FailedStart{"a pipe", Start::Pipe},
                                           FailedStart{"a folder that does not exist", Start::MissingFolder},
                                           FailedStart{"a full disk", Start::FullDisk}),
                         CaseName());

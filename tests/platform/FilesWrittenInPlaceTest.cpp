// A file written in place of another, by a print into a file or by a copy (Save, the working
// copy): whole or not at all, through links, never readable by more people than the file it
// replaces, and never by waiting on something that is no file. The disk fills up for real: a
// limit on file sizes fails the writes themselves.
#include "platform/ErrorTexts.h"
#include "platform/PrinterSurface.h"
#include "platform/RuntimeError.h"
#include "platform/files/FileSystem.h"
#include "platform/files/ReplacementFile.h"
#include "platform/files/TemporaryCopies.h"
#include "support/CaseName.h"
#include "support/CopyWriters.h"
#include "support/FileContents.h"
#include "support/FileSizeLimit.h"
#include "support/FolderTakingNoNewFile.h"
#include "support/ForkedCall.h"
#include "support/PdfPrinter.h"
#include "support/TeamUsers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace platform;

namespace {

enum class Writer { Print, Copy };

const char* nameOf(Writer writer) { return writer == Writer::Print ? "print" : "copy"; }

const QByteArray usersFile("the user's file");

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

mode_t modeOf(const QString& path)
{
    struct stat file { };
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &file), 0) << path.toStdString();
    return file.st_mode & 07777;
}

bool isPipe(const QString& path)
{
    struct stat file { };
    return ::lstat(QFile::encodeName(path).constData(), &file) == 0 && S_ISFIFO(file.st_mode);
}

// A sheet with lines and texts, whose PDF with its embedded font takes some kilobytes.
void drawSheet(PrinterSurface& paper)
{
    paper.setScaleMode(DrawingSurface::Millimetres);
    for (int row = 0; row < 40; ++row) {
        paper.Line(10, 10 + 4 * row, 280, 10 + 4 * row);
        paper.setCurrentX(12);
        paper.setCurrentY(11 + 4 * row);
        paper.Print(QStringLiteral("Laststufe %1: Setzung %2 mm").arg(row).arg(row * 0.37));
    }
}

// What a failed write raised; an empty outcome when it succeeded.
struct Outcome {
    int number = 0;
    QString text;
};

class FilesWrittenInPlace : public ::testing::Test {
protected:
    void SetUp() override
    {
        source = sources.filePath(QStringLiteral("SONDRU.mdb"));
        writeFile(source, QByteArray(100'000, 's'));
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Writes the file as a print of a sheet or as a copy of the source; whileWritten runs on the
    // print while its sheet is being written.
    Outcome write(Writer writer, const QString& file, const std::function<void()>& whileWritten = {})
    {
        try {
            if (writer == Writer::Copy) {
                fs::CopyFile(source, file);
            } else {
                QPrinter printer;
                printToPdf(printer, file);
                PrinterSurface paper(printer);
                drawSheet(paper);
                if (whileWritten)
                    whileWritten();
                paper.EndDoc();
            }
        } catch (const RuntimeError& e) {
            return {e.number(), e.text()};
        }
        return {};
    }

    // What a whole write leaves in the file.
    void expectWritten(Writer writer, const QString& file) const
    {
        if (writer == Writer::Copy) {
            EXPECT_EQ(contentsOf(file), contentsOf(source));
        } else
            EXPECT_TRUE(contentsOf(file).startsWith("%PDF") && contentsOf(file).trimmed().endsWith("%%EOF"));
    }

    QTemporaryDir dir;
    QTemporaryDir sources;
    QString source;
};

// Whether a folder here can be kept from taking new files while its files can be written.
bool foldersCanRefuseNewFiles()
{
    QTemporaryDir probe;
    const FolderTakingNoNewFile folder(probe.path());
    return folder.refuses();
}

// Each case once with each writer, named after both.
template <class Case>
std::vector<Case> withEachWriter(const std::vector<Case>& cases)
{
    std::vector<Case> all;
    for (const Writer writer : {Writer::Print, Writer::Copy})
        for (Case c : cases) {
            c.name = std::string(nameOf(writer)) + ", " + c.name;
            c.writer = writer;
            all.push_back(c);
        }
    return all;
}

// The cases of a table, each written by the print and by the copy.
template <class Case>
class FilesWrittenInPlaceBy : public FilesWrittenInPlace, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        FilesWrittenInPlace::SetUp();
        if (!this->GetParam().folderTakesNewFiles && !foldersCanRefuseNewFiles())
            GTEST_SKIP() << "no folder here can refuse new files while its files can be written";
    }
};

struct FullDiskCase {
    std::string name;
    bool oldFile;
    bool folderTakesNewFiles;
    Writer writer = Writer::Print;
};

void PrintTo(const FullDiskCase& c, std::ostream* out) { *out << c.name; }

using FullDiskWhileAFileIsWritten = FilesWrittenInPlaceBy<FullDiskCase>;

TEST_P(FullDiskWhileAFileIsWritten, LeavesTheOldFileAndNothingBesideIt)
{
    const FullDiskCase& c = GetParam();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("bericht.pdf"));
    if (c.oldFile)
        writeFile(file, usersFile);
    const QStringList before = filesIn(folder.path());
    std::optional<FolderTakingNoNewFile> noNewFile;
    if (!c.folderTakesNewFiles)
        noNewFile.emplace(folder.path());
    Outcome outcome;
    {
        const FileSizeLimit full(4096);
        outcome = write(c.writer, file);
    }
    EXPECT_EQ(outcome.number, c.writer == Writer::Print ? err::PrinterError : err::DiskFull);
    EXPECT_TRUE(outcome.text.contains(errorText(err::DiskFull))) << outcome.text.toStdString();
    EXPECT_TRUE(outcome.text.endsWith(file)) << outcome.text.toStdString();
    EXPECT_EQ(filesIn(folder.path()), before);
    EXPECT_EQ(contentsOf(file), c.oldFile ? usersFile : QByteArray());
}

INSTANTIATE_TEST_SUITE_P(Writers, FullDiskWhileAFileIsWritten,
                         ::testing::ValuesIn(withEachWriter<FullDiskCase>({
                             {"no file before", false, true},
                             {"a file before", true, true},
                             {"a file before in a folder that takes no new file", true, false},
                         })),
                         CaseName());

struct LinkOrLockedFolderCase {
    std::string name;
    bool throughLink;
    bool folderTakesNewFiles;
    Writer writer = Writer::Print;
};

void PrintTo(const LinkOrLockedFolderCase& c, std::ostream* out) { *out << c.name; }

using FileBehindALinkOrInAFolderTakingNoNewFile = FilesWrittenInPlaceBy<LinkOrLockedFolderCase>;

// The file a link leads to is written and the link stays, also where that file's folder takes
// no new file and the sheet goes into the file itself; so does a file in such a folder.
TEST_P(FileBehindALinkOrInAFolderTakingNoNewFile, IsWrittenAndTheLinkStays)
{
    const LinkOrLockedFolderCase& c = GetParam();
    QTemporaryDir filed;
    const QString file = filed.filePath(QStringLiteral("bericht.pdf"));
    writeFile(file, usersFile);
    const QString link = path(QStringLiteral("bericht.pdf"));
    if (c.throughLink) {
        ASSERT_TRUE(QFile::link(file, link));
    }
    {
        std::optional<FolderTakingNoNewFile> noNewFile;
        if (!c.folderTakesNewFiles)
            noNewFile.emplace(filed.path());
        EXPECT_EQ(write(c.writer, c.throughLink ? link : file).number, 0);
    }
    expectWritten(c.writer, file);
    EXPECT_EQ(filesIn(filed.path()), QStringList{QStringLiteral("bericht.pdf")});
    if (c.throughLink) {
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), file);
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, FileBehindALinkOrInAFolderTakingNoNewFile,
                         ::testing::ValuesIn(withEachWriter<LinkOrLockedFolderCase>({
                             {"a link", true, true},
                             {"a link into a folder that takes no new file", true, false},
                             {"a file in a folder that takes no new file", false, false},
                         })),
                         CaseName());

// While the sheet is written nothing beside a private file can be read by others, and the file
// stays private after.
TEST_F(FilesWrittenInPlace, PrivateFileStaysPrivateWhileItsSheetIsWritten)
{
    const QString file = path(QStringLiteral("bericht.pdf"));
    writeFile(file, usersFile);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0600), 0);
    bool looked = false;
    EXPECT_EQ(write(Writer::Print, file,
                    [&] {
                        for (const QString& other : filesIn(dir.path())) {
                            looked = true;
                            EXPECT_EQ(modeOf(path(other)) & 0077, 0u) << other.toStdString();
                        }
                    })
                  .number,
              0);
    EXPECT_TRUE(looked);
    EXPECT_EQ(modeOf(file), 0600u);
    expectWritten(Writer::Print, file);

    fs::ReplacementFile copy(file);
    copy.begin();
    copy.write("half");
    for (const QString& other : filesIn(dir.path()))
        EXPECT_EQ(modeOf(path(other)) & 0077, 0u) << other.toStdString();
    copy.commit();
    EXPECT_EQ(contentsOf(file), QByteArray("half"));
    EXPECT_EQ(modeOf(file), 0600u);
}

struct stat statusOf(const QString& path)
{
    struct stat file { };
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &file), 0) << path.toStdString();
    return file;
}

// A new file would cut the file's other hard links: the sheet goes into the file itself.
TEST_F(FilesWrittenInPlace, FileKeepsItsHardLinks)
{
    for (const Writer writer : {Writer::Print, Writer::Copy}) {
        SCOPED_TRACE(nameOf(writer));
        const QString file = path(QStringLiteral("bericht.pdf"));
        const QString other = path(QStringLiteral("ablage.pdf"));
        writeFile(file, usersFile);
        ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()), 0);
        EXPECT_EQ(write(writer, file).number, 0);
        expectWritten(writer, other);
        EXPECT_EQ(contentsOf(other), contentsOf(file));
        QFile::remove(file);
        QFile::remove(other);
    }
}

// The administrator's new file takes the owner of the file it replaces.
TEST_F(FilesWrittenInPlace, FileOfAnotherOwnerKeepsItsOwnerWhenTheAdministratorWritesIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the administrator may give a file to another user";
    constexpr uid_t anotherUser = 54321;
    constexpr gid_t anotherGroup = 54322;
    for (const Writer writer : {Writer::Print, Writer::Copy}) {
        SCOPED_TRACE(nameOf(writer));
        const QString file = path(QStringLiteral("bericht.pdf"));
        writeFile(file, usersFile);
        ASSERT_EQ(::chown(QFile::encodeName(file).constData(), anotherUser, anotherGroup), 0);
        EXPECT_EQ(write(writer, file).number, 0);
        expectWritten(writer, file);
        const struct stat written = statusOf(file);
        EXPECT_EQ(written.st_uid, anotherUser);
        EXPECT_EQ(written.st_gid, anotherGroup);
        EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("bericht.pdf")});
        QFile::remove(file);
    }
}

// A member of the team may write a colleague's file through the group's rights but cannot give
// a new file to the colleague: the sheet goes into the file itself, which stays the colleague's.
TEST_F(FilesWrittenInPlace, ColleaguesFileStaysTheColleaguesWhenATeamMemberWritesIt)
{
    if (const char* why = whyNoTeamHere())
        GTEST_SKIP() << why;
    // Others pass through the test's folders and read the copy's source, as in a shared place.
    for (const QTemporaryDir* open : {&dir, &sources})
        ASSERT_EQ(::chmod(QFile::encodeName(open->path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), 0644), 0);
    const QString team = path(QStringLiteral("team"));
    ASSERT_TRUE(QDir().mkdir(team));
    ASSERT_TRUE(giveTo(team, colleague, 02775));
    for (const Writer writer : {Writer::Print, Writer::Copy}) {
        SCOPED_TRACE(nameOf(writer));
        const QString file = team + QStringLiteral("/bericht.pdf");
        writeFile(file, usersFile);
        ASSERT_TRUE(giveTo(file, colleague, 0664));
        const struct stat before = statusOf(file);

        const ChildEnd end = runInChild(
            [&] {
                const Outcome outcome = write(writer, file);
                return outcome.number == 0 ? std::string()
                                           : std::to_string(outcome.number) + ": " + outcome.text.toStdString();
            },
            teamMember);
        EXPECT_TRUE(end.returned);
        EXPECT_EQ(end.report, "");
        expectWritten(writer, file);
        const struct stat after = statusOf(file);
        EXPECT_EQ(after.st_uid, colleague.user);
        EXPECT_EQ(after.st_gid, colleague.group);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the file itself is written";
        EXPECT_EQ(filesIn(team), QStringList{QStringLiteral("bericht.pdf")});
        QFile::remove(file);
    }
}

// A name as long as the file system takes: the new file beside it gets a shorter name, and a
// killed writer's leftover of that shorter name goes at the next write.
TEST_F(FilesWrittenInPlace, LongNameIsWritten)
{
    const QString file = path(QString(250, u'b') + QStringLiteral(".pdf"));
    const QString leftover = fs::temporaryCopyName(file, fs::machineName(), idOfAnEndedProcess(), 1);
    EXPECT_LE(QFile::encodeName(QFileInfo(leftover).fileName()).size(), 255);
    for (const Writer writer : {Writer::Print, Writer::Copy}) {
        SCOPED_TRACE(nameOf(writer));
        writeFile(file, usersFile);
        writeFile(leftover, "left by a killed print");
        EXPECT_EQ(write(writer, file).number, 0);
        expectWritten(writer, file);
        EXPECT_EQ(filesIn(dir.path()), QStringList{QFileInfo(file).fileName()});
    }
}

// A pipe is refused at once and stays a pipe. A reader holds it open, so that a writer that
// opened it would not wait but leave its mark.
TEST_F(FilesWrittenInPlace, PipeIsRefusedAtOnce)
{
    const QString pipe = path(QStringLiteral("bericht.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    for (const Writer writer : {Writer::Print, Writer::Copy}) {
        SCOPED_TRACE(nameOf(writer));
        const Outcome outcome = write(writer, pipe);
        EXPECT_EQ(outcome.number, writer == Writer::Print ? err::PrinterError : err::PathFileAccess);
        EXPECT_TRUE(outcome.text.contains(notAFileText() + QStringLiteral(": ") + pipe)) << outcome.text.toStdString();
        EXPECT_TRUE(isPipe(pipe));
        char byte = 0;
        EXPECT_LE(::read(reader, &byte, 1), 0);
        EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("bericht.pdf")});
    }
    ::close(reader);
}

// A killed writer's leftover beside the file goes at the next write into that file; one whose
// writer still holds it stays.
TEST_F(FilesWrittenInPlace, KilledWritersLeftoverGoesAtTheNextWrite)
{
    const QString file = path(QStringLiteral("bericht.pdf"));
    for (const Writer writer : {Writer::Print, Writer::Copy}) {
        for (const bool writerRuns : {false, true}) {
            SCOPED_TRACE(std::string(nameOf(writer)) + (writerRuns ? ", writer runs" : ", writer killed"));
            writeFile(file, usersFile);
            const QString leftover =
                fs::temporaryCopyName(file, fs::machineName(), writerRuns ? ::getppid() : idOfAnEndedProcess(), 1);
            writeFile(leftover, "half a sheet");
            std::optional<WriteLock> held;
            if (writerRuns)
                held.emplace(leftover);
            EXPECT_EQ(write(writer, file).number, 0);
            EXPECT_EQ(QFile::exists(leftover), writerRuns);
            held.reset();
            QFile::remove(leftover);
        }
    }
}

// A print that an error unwinds through, or that is abandoned, never takes the file's place.
TEST_F(FilesWrittenInPlace, PrintLeftByAnErrorLeavesTheOldFile)
{
    const QString file = path(QStringLiteral("bericht.pdf"));
    writeFile(file, usersFile);
    QPrinter printer;
    printToPdf(printer, file);
    try {
        PrinterSurface paper(printer);
        drawSheet(paper);
        throw std::runtime_error("a figure failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(contentsOf(file), usersFile);
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("bericht.pdf")});
}

} // namespace

// A file that is written into itself (it has a second hard link, or its folder takes no new
// file) and whose write fails midway keeps its old bytes, whether the new content is shorter,
// as long or longer. A limit on file sizes below the old file fails the write at that offset,
// where no room made beforehand helps.
#include "platform/ErrorTexts.h"
#include "platform/RuntimeError.h"
#include "platform/files/FileSystem.h"
#include "support/CaseName.h"
#include "support/FileContents.h"
#include "support/FileSizeLimit.h"
#include "support/FolderTakingNoNewFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

using namespace platform;

namespace {

enum class Road { SecondHardLink, FolderTakingNoNewFile };

struct FailedWriteCase {
    std::string name;
    Road road;
    qsizetype newBytes;
};

void PrintTo(const FailedWriteCase& c, std::ostream* out) { *out << c.name; }

constexpr qsizetype oldBytes = 8 * 1024;
constexpr rlim_t limit = 4 * 1024;

// Bytes that differ at every place from those of another seed, so that a mix of both shows.
QByteArray patterned(qsizetype size, char seed)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(seed + i % 7);
    return bytes;
}

class FailedWriteIntoTheFile : public ::testing::TestWithParam<FailedWriteCase> { };

TEST_P(FailedWriteIntoTheFile, LeavesTheOldBytes)
{
    const FailedWriteCase& c = GetParam();
    QTemporaryDir folder;
    QTemporaryDir sources;
    const QString file = folder.filePath(QStringLiteral("bericht.pdf"));
    const QByteArray old = patterned(oldBytes, 'a');
    writeFile(file, old);
    const QString source = sources.filePath(QStringLiteral("neu.pdf"));
    writeFile(source, patterned(c.newBytes, 'n'));
    std::optional<FolderTakingNoNewFile> noNewFile;
    if (c.road == Road::SecondHardLink) {
        ASSERT_EQ(
            ::link(QFile::encodeName(file).constData(), QFile::encodeName(folder.filePath("ablage.pdf")).constData()),
            0);
    } else {
        noNewFile.emplace(folder.path());
        if (!noNewFile->refuses())
            GTEST_SKIP() << "no folder here can refuse new files while its files can be written";
    }
    const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    int number = 0;
    QString text;
    {
        const FileSizeLimit full(limit);
        try {
            fs::CopyFile(source, file);
        } catch (const RuntimeError& e) {
            number = e.number();
            text = e.text();
        }
    }
    EXPECT_EQ(number, err::DiskFull);
    EXPECT_TRUE(text.endsWith(file)) << text.toStdString();
    const QByteArray after = contentsOf(file);
    EXPECT_EQ(after.size(), old.size());
    EXPECT_TRUE(after == old) << "the old bytes are not all there";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), before);
}

INSTANTIATE_TEST_SUITE_P(Roads, FailedWriteIntoTheFile,
                         ::testing::ValuesIn(std::vector<FailedWriteCase>{
                             {"shorter, second hard link", Road::SecondHardLink, 6 * 1024},
                             {"as long, second hard link", Road::SecondHardLink, oldBytes},
                             {"longer, second hard link", Road::SecondHardLink, 12 * 1024},
                             {"shorter, folder taking no new file", Road::FolderTakingNoNewFile, 6 * 1024},
                             {"longer, folder taking no new file", Road::FolderTakingNoNewFile, 12 * 1024},
                         }),
                         CaseName());

} // namespace

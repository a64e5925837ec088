// Every write of the program goes through one loop, which ends however the file answers: a
// write that takes no byte fails instead of being asked again for ever. A played file answers
// each call from a script, as no real file can be made to take no byte.
#include "platform/files/FileWrites.h"
#include "support/CaseName.h"

#include <QByteArray>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One answer of the played file: it takes up to `bytes` of what it is given, or fails with
// `error`.
struct Answer {
    qint64 bytes = 0;
    int error = 0;
};

Answer takes(qint64 bytes) { return {bytes, 0}; }
Answer fails(int error) { return {-1, error}; }

// The file the loop writes into: its script of answers and the bytes it took. A call past the
// end of the script fails with an error no case expects, so that a loop that asks again where
// it should stop fails the case instead of running on.
struct PlayedFile {
    std::vector<Answer> script;
    std::size_t calls = 0;
    QByteArray taken;
};

PlayedFile played;
constexpr int pastTheScript = ENOTRECOVERABLE;

ssize_t playedWrite(int, const void* data, size_t size)
{
    if (played.calls == played.script.size()) {
        errno = pastTheScript;
        return -1;
    }
    const Answer answer = played.script.at(played.calls++);
    if (answer.error != 0) {
        errno = answer.error;
        return -1;
    }
    const qint64 bytes = std::min<qint64>(answer.bytes, static_cast<qint64>(size));
    played.taken.append(static_cast<const char*>(data), bytes);
    return bytes;
}

struct WholeWriteCase {
    std::string name;
    std::vector<Answer> script;
    qint64 taken;
    int error;
};

void PrintTo(const WholeWriteCase& c, std::ostream* out) { *out << c.name; }

class WholeWrite : public ::testing::TestWithParam<WholeWriteCase> { };

TEST_P(WholeWrite, EndsWithWhatTheFileTook)
{
    const WholeWriteCase& c = GetParam();
    played = PlayedFile{c.script, 0, {}};
    const QByteArray data("Laststufe 1: Setzung 0,37 mm");
    const platform::fs::WholeWrite done = platform::fs::writeWhole(3, data, playedWrite);
    EXPECT_EQ(done.error, c.error) << std::strerror(done.error);
    EXPECT_EQ(done.taken, c.taken);
    EXPECT_EQ(played.taken, data.left(c.taken));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, WholeWrite,
    ::testing::ValuesIn(std::vector<WholeWriteCase>{
        {"taken at once", {takes(100)}, 28, 0},
        {"taken in parts", {takes(5), takes(1), takes(100)}, 28, 0},
        {"interrupted before and between parts", {fails(EINTR), takes(5), fails(EINTR), takes(100)}, 28, 0},
        {"no byte taken at first", {takes(0)}, 0, EIO},
        {"no byte taken after a part", {takes(9), takes(0)}, 9, EIO},
        {"refused after a part", {takes(9), fails(ENOSPC)}, 9, ENOSPC},
    }),
    CaseName());

} // namespace

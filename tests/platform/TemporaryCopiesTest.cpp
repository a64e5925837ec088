// Copies go through a temporary file beside the target. It is written where the file system
// keeps no locks too.
#include "platform/FileSystem.h"
#include "support/ErrorNumber.h"
#include "support/RefusedLocks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

QByteArray contentsOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(contents), contents.size());
}

} // namespace

TEST(TemporaryCopies, CopyIsMadeWhereTheFileSystemRefusesLocks)
{
    for (const bool replacing : {false, true}) {
        SCOPED_TRACE(replacing ? "replacing a file" : "a new file");
        QTemporaryDir dir;
        const RefusedLocks refused(dir.path());
        const QString source = dir.path() + QStringLiteral("/source.mdb");
        const QString target = dir.path() + QStringLiteral("/target.mdb");
        writeFile(source, QByteArray(100'000, 's'));
        if (replacing)
            writeFile(target, QByteArray(10, 't'));
        EXPECT_EQ(errorNumberOf([&] { fs::CopyFile(source, target); }), 0);
        EXPECT_EQ(contentsOf(target), contentsOf(source));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral("source.mdb"), QStringLiteral("target.mdb")}));
    }
}

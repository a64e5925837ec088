// Two writers of one file, in one process or in two, never share the new file beside it: each
// puts exactly its own content in place, and nothing of either is left beside the file.
#include "platform/files/ReplacementFile.h"
#include "platform/files/TemporaryCopies.h"
#include "support/FileContents.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace platform;

TEST(NewFileBeside, TwoWritersOfOneFileInOneProcessEachPutTheirOwnContentInPlace)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bericht.pdf"));
    writeFile(file, "old");
    fs::ReplacementFile first(file);
    fs::ReplacementFile second(file);
    first.begin();
    first.write("first, whole");
    second.begin();
    second.write("sec");
    first.commit();
    EXPECT_EQ(contentsOf(file), QByteArray("first, whole"));
    second.write("ond, whole");
    second.commit();
    EXPECT_EQ(contentsOf(file), QByteArray("second, whole"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("bericht.pdf")});
}

TEST(NewFileBeside, NamedCopiesOfOneFileNeverShareAName)
{
    QTemporaryDir dir;
    const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("SONDRU.mdb")));
    const fs::TemporaryCopy first(file, 0600);
    const fs::TemporaryCopy second(file, 0600);
    ASSERT_TRUE(first.made());
    ASSERT_TRUE(second.made());
    EXPECT_NE(first.name(), second.name());
    // A leftover of an earlier process of the same id under the next name is never written into.
    const QString current = fs::nextTemporaryCopyName(QFile::decodeName(file));
    const quint64 serial = current.section(u'-', -1).toULongLong();
    const QString taken = fs::temporaryCopyName(QFile::decodeName(file), fs::machineName(), ::getpid(), serial + 1);
    writeFile(taken, "a writer's leftover");
    const fs::TemporaryCopy third(file, 0600);
    ASSERT_TRUE(third.made());
    EXPECT_NE(QFile::decodeName(third.name()), taken);
    EXPECT_EQ(contentsOf(taken), QByteArray("a writer's leftover"));
}

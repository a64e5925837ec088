// A kept working copy is judged on a copy in the system's temporary folder: when that copy cannot
// be written, the failure names the temporary folder, which the user can mend, never the copy
// that went with the scratch folder.
#include "platform/ErrorTexts.h"
#include "platform/RuntimeError.h"
#include "schema/DatabaseSchema.h"
#include "shell/DatabaseFiles.h"
#include "support/FileSizeLimit.h"
#include "support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

TEST(ScratchCopy, CopyThatTheTemporaryFolderCannotTakeNamesTheFolder)
{
    QTemporaryDir workspace;
    const QString database = workspace.filePath(QStringLiteral("SONDRU.mdb"));
    schema::createDatabase(database, schema::Database::Project);
    const QString temporary = workspace.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkdir(temporary));
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary));
    int number = 0;
    QString text;
    {
        // Smaller than the database: the copy cannot be written whole.
        const FileSizeLimit full(4096);
        try {
            shell::isSoundAsLeft(database, {});
        } catch (const RuntimeError& e) {
            number = e.number();
            text = e.text();
        }
    }
    if (previous.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previous);
    EXPECT_EQ(number, err::DiskFull);
    EXPECT_EQ(text, errorText(err::DiskFull) + QStringLiteral(": ") + temporary);
    EXPECT_TRUE(QDir(temporary).isEmpty());
}

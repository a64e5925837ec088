// A file that cannot grow is a full disk (error 61), whether the program copies it or the
// database engine writes it, never a refused statement or a denied permission.
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/ErrorTexts.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "schema/DatabaseSchema.h"
#include "support/ErrorNumber.h"

#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

using namespace platform;

TEST(DiskFull, SystemErrorsOfAWriteKeepTheirMeaning)
{
    const struct {
        int code;
        int number;
    } cases[] = {
        {ENOSPC, err::DiskFull},         {EDQUOT, err::DiskFull},          {EFBIG, err::DiskFull},
        {EACCES, err::PermissionDenied}, {EROFS, err::PermissionDenied},   {ENOENT, err::PathNotFound},
        {ENOTDIR, err::PathNotFound},    {ENAMETOOLONG, err::BadFileName}, {ELOOP, err::PathNotFound},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fs::errorNumberOfSystemError(c.code), c.number) << c.code;
    EXPECT_EQ(errorText(err::DiskFull), QStringLiteral("Datenträger voll"));
}

TEST(DiskFull, DatabaseThatCannotGrowIsADiskFull)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/SONDRU.mdb");
    schema::createDatabase(path, schema::Database::Project);
    Connection db;
    db.Open(path);
    // The engine refuses to let the file grow beyond its current pages, as a full disk would.
    Recordset pages(QStringLiteral("PRAGMA page_count"), db);
    db.Execute(QStringLiteral("PRAGMA max_page_count=") + QString::number(toDouble(pages.Fields(0).value())));

    EXPECT_EQ(errorNumberOf([&] { db.Execute(QStringLiteral("CREATE TABLE [GROWN] ([X] TEXT)")); }), err::DiskFull);
    Recordset rows(QStringLiteral("SELECT [IDM],[KOM] FROM [M1]"), db);
    EXPECT_EQ(errorNumberOf([&] {
                  for (int i = 0; i < 1000; ++i) {
                      rows.AddNew();
                      rows.Fields(QStringLiteral("IDM")) = Value::fromInt32(i);
                      rows.Fields(QStringLiteral("KOM")) = Value::fromText(QString(50, u'x'));
                      rows.Update();
                  }
              }),
              err::DiskFull);
    // A statement the engine cannot run stays what it was.
    EXPECT_EQ(errorNumberOf([&] { db.Execute(QStringLiteral("INSERT INTO [NOWHERE] VALUES (1)")); }), err::SqlRejected);
}

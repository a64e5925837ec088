#pragma once

#include "support/TeamUsers.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

// Another program in a transaction on a database file (tests/support/DatabaseWriter.cpp, whose
// path the test target defines as DATABASE_WRITER): it runs the statements, the first of which
// begins the transaction, and holds the transaction until commit() or its own end, when it rolls
// back. The statements of a write leave its rollback journal beside the file. The program runs as
// the user given, otherwise as the test's; another user runs a copy he may reach
// (ProgramForOthers.h).
class ForeignTransaction {
public:
    ForeignTransaction(const QString& database, const QStringList& statements,
                       const std::optional<TeamUser>& as = std::nullopt,
                       const QString& program = QStringLiteral(DATABASE_WRITER))
    {
        if (as)
            as->starts(process_);
        process_.start(program, QStringList{database} + statements);
        EXPECT_TRUE(process_.waitForStarted());
        answer_ = nextLine();
    }
    ~ForeignTransaction()
    {
        process_.closeWriteChannel();
        process_.waitForFinished();
    }
    ForeignTransaction(const ForeignTransaction&) = delete;
    ForeignTransaction& operator=(const ForeignTransaction&) = delete;

    // "begun" while the transaction runs, otherwise the engine's refusal.
    const QString& answer() const { return answer_; }
    // "committed", or the engine's refusal.
    QString commit()
    {
        process_.write("commit\n");
        return nextLine();
    }
    // The program is killed inside its transaction: what it wrote stays in the file, and its
    // journal beside it, for the next program to roll back.
    void kill()
    {
        process_.kill();
        process_.waitForFinished();
    }

private:
    QString nextLine()
    {
        // The wait bounds a broken helper; the tests' own timeout judges a slow program.
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(60000))
                return QStringLiteral("no answer");
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

    QProcess process_;
    QString answer_;
};

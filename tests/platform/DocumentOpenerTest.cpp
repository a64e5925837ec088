// The desktop's opener, played by a stand-in first on the search path.
#include "platform/Environment.h"
#include "support/CaseName.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Ends as the document asks: its first line is the exit status, "killed" ends it by a signal,
// and "wait" has it wait for "<document>.release" (after marking "<document>.started"), whose
// first line is then the status. A stand-in that waits in vain ends after a minute with 9.
const char* const standIn = R"(#!/bin/sh
status=$(head -n 1 "$1")
if [ "$status" = wait ]; then
    touch "$1.started"
    n=0
    while [ ! -e "$1.release" ]; do
        n=$((n + 1))
        [ $n -gt 1200 ] && exit 9
        sleep 0.05
    done
    status=$(head -n 1 "$1.release")
fi
[ "$status" = killed ] && kill -9 $$
exit "$status"
)";

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text + '\n');
}

// Lets a waiting stand-in end with the status; the whole answer appears at once.
void release(const QString& document, const QByteArray& status)
{
    const QString answer = document + QStringLiteral(".release");
    writeText(answer + QStringLiteral(".part"), status);
    ASSERT_TRUE(QFile::rename(answer + QStringLiteral(".part"), answer));
}

// Lets events run until the condition holds; false when it did not within the minutes given.
bool waitFor(const std::function<bool()>& condition, int minutes = 2)
{
    const QDeadlineTimer deadline(minutes * 60000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop turn;
        QTimer::singleShot(20, &turn, &QEventLoop::quit);
        turn.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Openers still running: each is a process of the application's until it has ended and told.
int openersRunning() { return static_cast<int>(qApp->findChildren<QProcess*>(Qt::FindDirectChildrenOnly).size()); }

// Waits for every opener to end, and for what their ends posted.
bool allOpenersEnded()
{
    const bool ended = waitFor([] { return openersRunning() == 0; });
    QCoreApplication::processEvents();
    return ended;
}

class DesktopOpener : public ::testing::Test {
protected:
    DesktopOpener() : searchPath_(qgetenv("PATH"))
    {
        const QString opener = bin_.path() + QStringLiteral("/xdg-open");
        writeText(opener, standIn);
        QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", bin_.path().toLocal8Bit() + ':' + searchPath_);
    }
    ~DesktopOpener() override { qputenv("PATH", searchPath_); }

    // A document that asks the stand-in for this ending.
    QString document(const QByteArray& ending)
    {
        const QString path = documents_.path() + QStringLiteral("/Bericht %1.odt").arg(++count_);
        writeText(path, ending);
        return path;
    }

    // Hands the document over; the count of times the caller was told it stayed unopened.
    void open(const QString& path, const QObject* receiver = nullptr)
    {
        platform::environment().openDocument(path, receiver ? receiver : &receiver_, [this] { ++told; });
    }

    void hideTheOpener() { qputenv("PATH", documents_.path().toLocal8Bit()); }

    int told = 0;

private:
    QByteArray searchPath_;
    QTemporaryDir bin_;
    QTemporaryDir documents_;
    QObject receiver_;
    int count_ = 0;
};

struct EndingCase {
    const char* name;
    const char* ending;
    bool told;
};

class OpenerEnding : public DesktopOpener, public ::testing::WithParamInterface<EndingCase> { };

TEST_P(OpenerEnding, TellsTheCallerOnlyOfAFailure)
{
    open(document(GetParam().ending));
    EXPECT_EQ(told, 0) << "told from the event loop, not while handing over";
    ASSERT_TRUE(allOpenersEnded());
    EXPECT_EQ(told, GetParam().told ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Endings, OpenerEnding,
                         ::testing::Values(EndingCase{"opened", "0", false}, EndingCase{"no program", "3", true},
                                           EndingCase{"failed", "4", true}, EndingCase{"other failure", "1", true},
                                           EndingCase{"killed", "killed", true}),
                         CaseName());

TEST_F(DesktopOpener, ThatCannotStartIsToldFromTheEventLoop)
{
    hideTheOpener();
    open(document("0"));
    EXPECT_EQ(told, 0);
    ASSERT_TRUE(allOpenersEnded());
    EXPECT_EQ(told, 1);
}

// The opener may wait for as long as the document stays open; the program goes on meanwhile.
TEST_F(DesktopOpener, StillRunningKeepsNothingWaitingAndIsHeardWhenItEnds)
{
    for (const QByteArray ending : {"0", "3"}) {
        SCOPED_TRACE(ending.constData());
        told = 0;
        const QString path = document("wait");
        open(path);
        ASSERT_TRUE(waitFor([&] { return QFile::exists(path + QStringLiteral(".started")); }));
        bool eventsRan = false;
        QTimer::singleShot(0, [&] { eventsRan = true; });
        QCoreApplication::processEvents();
        EXPECT_TRUE(eventsRan);
        EXPECT_EQ(openersRunning(), 1);
        EXPECT_EQ(told, 0);
        release(path, ending);
        ASSERT_TRUE(allOpenersEnded());
        EXPECT_EQ(told, ending == "3" ? 1 : 0);
    }
}

TEST_F(DesktopOpener, WhoseCallerHasGoneTellsNobody)
{
    const QString path = document("wait");
    auto receiver = std::make_unique<QObject>();
    open(path, receiver.get());
    ASSERT_TRUE(waitFor([&] { return QFile::exists(path + QStringLiteral(".started")); }));
    receiver.reset();
    release(path, "3");
    ASSERT_TRUE(allOpenersEnded());
    EXPECT_EQ(told, 0);
}

} // namespace

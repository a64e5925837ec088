// Process start to the first paint: SONDRU on a fresh workspace beside a yardstick, a main window
// with the program's menus and status-bar panels but no database and no start page. Each program
// is started with its measurement switch and reports its first paint on standard output. The two
// start in turn, so a busy machine slows both alike; the goal is a ratio of at most 1.5.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <stdexcept>

namespace {

QString binFolder() { return QCoreApplication::applicationDirPath(); }

QProcessEnvironment offscreen(const QString& configFolder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    return env;
}

void runToEnd(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        throw std::runtime_error("failed: " + program.toStdString());
}

// A workspace as the frame program leaves it, in a folder of its own.
void prepareWorkspace(const QTemporaryDir& dir)
{
    const QString root = dir.path();
    QDir().mkpath(root + QStringLiteral("/prog"));
    for (const char* file : {"SONDRU", "SONDRU.mdb"})
        QFile::copy(binFolder() + u'/' + QString::fromLatin1(file),
                    root + QStringLiteral("/prog/") + QString::fromLatin1(file));
    QFile::copy(binFolder() + QStringLiteral("/TERRAVIO"), root + QStringLiteral("/TERRAVIO"));
    QFile::setPermissions(root + QStringLiteral("/prog/SONDRU"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    runToEnd(root + QStringLiteral("/TERRAVIO"), {QStringLiteral("--demo")},
             offscreen(root + QStringLiteral("/config")));
}

// From the start of the process to the line it writes after its first paint; the time the
// process then takes to end is not counted.
double secondsToFirstPaint(const QString& program, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    const auto begin = std::chrono::steady_clock::now();
    process.start(program, {QStringLiteral("--quit-after-first-paint")});
    while (!process.canReadLine())
        if (!process.waitForReadyRead(60000))
            throw std::runtime_error("no first paint: " + program.toStdString());
    const auto end = std::chrono::steady_clock::now();
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        throw std::runtime_error("failed: " + program.toStdString());
    return std::chrono::duration<double>(end - begin).count();
}

// Times the program; the yardstick's time and the ratio of the two are counters beside it.
void BM_SondruAgainstYardstick(benchmark::State& state)
{
    double yardstick = 0;
    double program = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        prepareWorkspace(dir);
        const QProcessEnvironment env = offscreen(dir.path() + QStringLiteral("/config"));
        yardstick += secondsToFirstPaint(binFolder() + QStringLiteral("/bench_yardstick_window"), env);
        const double seconds = secondsToFirstPaint(dir.path() + QStringLiteral("/prog/SONDRU"), env);
        program += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["yardstick_ms"] = 1000 * yardstick / static_cast<double>(state.iterations());
    state.counters["ratio"] = program / yardstick;
}

} // namespace

BENCHMARK(BM_SondruAgainstYardstick)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

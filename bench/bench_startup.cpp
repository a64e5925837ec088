// Process start to the first paint: SONDRU on a fresh workspace beside a bare Qt main window.
// Each program is started with its measurement switch and reports its first paint on standard output.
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
        QFile::copy(binFolder() + u'/' + QString::fromLatin1(file), root + QStringLiteral("/prog/") + QString::fromLatin1(file));
    QFile::copy(binFolder() + QStringLiteral("/TERRAVIO"), root + QStringLiteral("/TERRAVIO"));
    QFile::setPermissions(root + QStringLiteral("/prog/SONDRU"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    runToEnd(root + QStringLiteral("/TERRAVIO"), {QStringLiteral("--demo")}, offscreen(root + QStringLiteral("/config")));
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

void timeStart(benchmark::State& state, bool program)
{
    for (auto _ : state) {
        QTemporaryDir dir;
        prepareWorkspace(dir);
        const QProcessEnvironment env = offscreen(dir.path() + QStringLiteral("/config"));
        const QString executable = program ? dir.path() + QStringLiteral("/prog/SONDRU") : binFolder() + QStringLiteral("/bench_bare_window");
        state.SetIterationTime(secondsToFirstPaint(executable, env));
    }
}

void BM_BareQtMainWindow(benchmark::State& state) { timeStart(state, false); }
void BM_SondruStartPage(benchmark::State& state) { timeStart(state, true); }

} // namespace

BENCHMARK(BM_BareQtMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SondruStartPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

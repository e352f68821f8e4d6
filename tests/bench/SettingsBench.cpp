// Speed of the settings file at start-up: Quarrix.ini read into the settings record and
// written back, as every start does.
//
//   cmake --build build --target quarrix_bench && ./build/quarrix_bench --benchmark_filter=settings_startup
//
// settings_startup/full: ReadSettings plus WriteSettings of a full Quarrix.ini (every owned
//        key, ten [Recent] keys, [Positions] and the VarEdit geometry), against one
//        QFile::readAll of the file plus one QSaveFile commit of the same bytes. The
//        baseline runs in the same loop, each timed on its own; "ratio" is ours / baseline.
//        Goal: ratio <= 3.
// settings_startup/vars/N: ReadSettings of a file whose [VarEdit] holds N "Var" keys
//        (VarCount N). For N = 2000 the loop also reads the 200-key file and reports
//        "growth", the time of 2,000 over the time of 200. Goal: growth <= 12.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <chrono>

#include "platform/IniFile.h"
#include "settings/SettingsFile.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// A settings file as a long-used installation has it.
void WriteFullSettings(const QString& path, int varTypes) {
    qx::SettingsRecord s = qx::DefaultSettings();
    s.varTypes.clear();
    for (int i = 0; i < varTypes; ++i)
        s.varTypes << QStringLiteral("type") + QString::number(i);
    qx::WriteSettings(path, s);
    QList<qx::IniWrite> other;
    for (int i = 0; i < 10; ++i) {
        const QString file = QStringLiteral("C:\\Projects\\Проект%1\\main%1.qxb").arg(i);
        other.append({QStringLiteral("Recent"), file, i == 0 ? QString() : file});
    }
    const char* positions[] = {"CodeEditWidth", "CodeEditHeight", "ObjInspWidth", "ObjInspHeight",
                               "MainTop",       "MainLeft",       "CodeEditTop",  "CodeEditLeft",
                               "ObjInspTop",    "ObjInspLeft"};
    for (const char* key : positions)
        other.append({QStringLiteral("Positions"), QLatin1String(key), QStringLiteral("240")});
    for (const char* key : {"Left", "Top", "Width", "Height", "TypeW", "NameW", "ValueW", "LineW"})
        other.append({QStringLiteral("VarEdit"), QLatin1String(key), QStringLiteral("100")});
    qx::IniFile(path).WriteBatch(other);
}

void BM_SettingsStartup(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quarrix.ini"));
    const QString baselinePath = dir.filePath(QStringLiteral("baseline.ini"));
    WriteFullSettings(path, 3);
    QByteArray bytes;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the settings file cannot be opened");
            return;
        }
        bytes = file.readAll();
    }
    const qx::SettingsRecord holders;
    if (qx::ReadSettings(path, holders).varTypes.size() != 3) {
        state.SkipWithError("the variable types did not read back");
        return;
    }
    double ours = 0, baseline = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const qx::SettingsRecord s = qx::ReadSettings(path, holders);
        qx::WriteSettings(path, s);
        const auto t1 = Clock::now();

        const auto t2 = Clock::now();
        QFile in(path);
        const bool read = in.open(QIODevice::ReadOnly);
        const QByteArray got = in.readAll();
        in.close();
        QSaveFile out(baselinePath);
        const bool saved = out.open(QIODevice::WriteOnly) && out.write(got) == got.size() && out.commit();
        const auto t3 = Clock::now();
        if (!read || !saved || got != bytes) {
            state.SkipWithError("the baseline failed, or the write changed the file");
            break;
        }
        state.SetIterationTime(Seconds(t0, t1));
        ours += Seconds(t0, t1);
        baseline += Seconds(t2, t3);
    }
    state.counters["baseline_us"] = benchmark::Counter(baseline * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = baseline > 0 ? ours / baseline : 0.0;
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_SettingsVars(benchmark::State& state) {
    const int n = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quarrix.ini"));
    const QString smallPath = dir.filePath(QStringLiteral("small.ini"));
    WriteFullSettings(path, n);
    WriteFullSettings(smallPath, 200);
    const qx::SettingsRecord holders;
    if (qx::ReadSettings(path, holders).varTypes.size() != n) {
        state.SkipWithError("the variable types did not read back");
        return;
    }
    double ours = 0, small = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const qx::SettingsRecord s = qx::ReadSettings(path, holders);
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(s.varTypes.constData());
        state.SetIterationTime(Seconds(t0, t1));
        ours += Seconds(t0, t1);
        if (n != 200) {
            const auto t2 = Clock::now();
            const qx::SettingsRecord r = qx::ReadSettings(smallPath, holders);
            const auto t3 = Clock::now();
            benchmark::DoNotOptimize(r.varTypes.constData());
            small += Seconds(t2, t3);
        }
    }
    if (n != 200)
        state.counters["growth"] = small > 0 ? ours / small : 0.0;
}

}  // namespace

BENCHMARK(BM_SettingsStartup)->Name("settings_startup/full")
    ->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SettingsVars)->Name("settings_startup/vars")->Arg(200)->Arg(2000)
    ->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

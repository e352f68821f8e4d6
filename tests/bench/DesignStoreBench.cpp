// Speed of qx::IniFile as the working design store: stores of 10, 100 and 1,000 form
// controls ("button1".."buttonN", eight keys each), each written to a file once.
//
//   cmake --build build --target quarrix_bench && ./build/quarrix_bench --benchmark_filter=bm_design_store
//
// read:  ReadString of "Width" in the last section, against reading the file with QFile
//        and splitting it into lines (QByteArray::split).
// write: WriteString of "Caption" in the middle section, against one QSaveFile write of
//        the same bytes to a file beside it.
// The baseline runs in the same loop as our call, each timed on its own; the time column
// is our call, "baseline_us" the baseline per iteration and "ratio" ours / baseline.
// Goals: ratio <= 3 for both; 1,000 sections within about 10x the time of 100.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <chrono>
#include <map>
#include <memory>

#include "platform/Cp1251.h"
#include "platform/IniFile.h"

namespace {

// The controls of a form as the designer keeps them: one section per control.
QStringList StoreLines(int sections) {
    QStringList lines;
    lines.reserve(sections * 9);
    for (int i = 1; i <= sections; ++i) {
        const QString n = QString::number(i);
        lines << QStringLiteral("[button") + n + u']';
        lines << QStringLiteral("ID=") + QString::number(1000 + i);
        lines << (i % 3 == 0 ? QStringLiteral("Caption=Кнопка ") : QStringLiteral("Caption=Button")) + n;
        lines << QStringLiteral("Height=25");
        lines << QStringLiteral("Left=") + QString::number(8 + (i % 10) * 80);
        lines << QStringLiteral("Top=") + QString::number(8 + (i / 10) * 32);
        lines << QStringLiteral("Visible=1");
        lines << QStringLiteral("Width=75");
        lines << QStringLiteral("Font=MS Sans Serif,8,0,0");
    }
    return lines;
}

struct Store {
    QTemporaryDir dir;
    QString readFile;      // never written by the benchmarks
    QString writeFile;     // the one WriteString rewrites
    QString baselineFile;  // the one the QSaveFile baseline rewrites
    int sections = 0;

    explicit Store(int n) : sections(n) {
        readFile = dir.filePath(QStringLiteral("read.ini"));
        writeFile = dir.filePath(QStringLiteral("write.ini"));
        baselineFile = dir.filePath(QStringLiteral("baseline.ini"));
        const QStringList lines = StoreLines(n);
        qx::WriteTextFileLines(readFile, lines);
        qx::WriteTextFileLines(writeFile, lines);
    }
};

const Store& StoreOf(int sections) {
    static std::map<int, std::unique_ptr<Store>> stores;
    auto& s = stores[sections];
    if (!s)
        s = std::make_unique<Store>(sections);
    return *s;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

void ReportBaseline(benchmark::State& state, double ours, double baseline) {
    state.counters["baseline_us"] = benchmark::Counter(baseline * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = baseline > 0 ? ours / baseline : 0.0;
}

void BM_DesignStoreRead(benchmark::State& state) {
    const Store& store = StoreOf(int(state.range(0)));
    const qx::IniFile ini(store.readFile);
    const QString section = QStringLiteral("button") + QString::number(store.sections);
    const QString key = QStringLiteral("Width");
    const QString def = QStringLiteral("x");
    if (ini.ReadString(section, key, def) != QLatin1String("75")) {
        state.SkipWithError("the last section's Width did not read back");
        return;
    }
    double ours = 0, baseline = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const QString value = ini.ReadString(section, key, def);
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(value.constData());

        const auto t2 = Clock::now();
        QFile file(store.readFile);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the store cannot be opened");
            break;
        }
        const QList<QByteArray> lines = file.readAll().split('\n');
        const auto t3 = Clock::now();
        benchmark::DoNotOptimize(lines.constData());

        state.SetIterationTime(Seconds(t0, t1));
        ours += Seconds(t0, t1);
        baseline += Seconds(t2, t3);
    }
    ReportBaseline(state, ours, baseline);
}

void BM_DesignStoreWrite(benchmark::State& state) {
    const Store& store = StoreOf(int(state.range(0)));
    qx::IniFile ini(store.writeFile);
    const QString section = QStringLiteral("button") + QString::number(store.sections / 2 + 1);
    const QString key = QStringLiteral("Caption");
    const QString value = QStringLiteral("new value");
    ini.WriteString(section, key, value);
    if (ini.ReadString(section, key, QString()) != value) {
        state.SkipWithError("the written Caption did not read back");
        return;
    }
    QByteArray bytes;  // what every later write leaves in the file
    {
        QFile file(store.writeFile);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the store cannot be opened");
            return;
        }
        bytes = file.readAll();
    }
    double ours = 0, baseline = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ini.WriteString(section, key, value);
        const auto t1 = Clock::now();

        const auto t2 = Clock::now();
        QSaveFile file(store.baselineFile);
        const bool saved = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
        const auto t3 = Clock::now();
        if (!saved) {
            state.SkipWithError("the baseline file cannot be written");
            break;
        }

        state.SetIterationTime(Seconds(t0, t1));
        ours += Seconds(t0, t1);
        baseline += Seconds(t2, t3);
    }
    ReportBaseline(state, ours, baseline);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

}  // namespace

BENCHMARK(BM_DesignStoreRead)->Name("bm_design_store/read")->Arg(10)->Arg(100)->Arg(1000)
    ->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DesignStoreWrite)->Name("bm_design_store/write")->Arg(10)->Arg(100)->Arg(1000)
    ->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Speed of exporting the editor's text, highlighted with the shipped MASM scheme, to
// RTF, HTML and LaTeX: a generated 5,000-line and 50,000-line source each.
//
//   cmake --build build --target quarrix_bench && ./build/quarrix_bench --benchmark_filter=Export
//   (add --benchmark_repetitions=9 for the median and the fastest run of each)
//
// Goal: the output grows linearly, 50,000 lines within 12x the time of 5,000 lines;
// the items_per_second column (lines per second) stays about the same for both sizes.
#include <benchmark/benchmark.h>

#include <QStringList>

#include <algorithm>
#include <vector>

#include "platform/SynExporterHTML.h"
#include "platform/SynExporterRTF.h"
#include "platform/SynExporterTeX.h"
#include "platform/SynUniSyn.h"

namespace {

// A MASM program of the given length: data with strings and Russian text, procedures
// with instructions, invokes, TAB-aligned operands and comments (some Russian).
QStringList ExportSource(int lineCount) {
    QStringList out;
    out.reserve(lineCount);
    out << ".386" << ".model flat, stdcall" << "option casemap :none" << ""
        << "include \\masm32\\include\\windows.inc" << "includelib \\masm32\\lib\\user32.lib"
        << "" << ".data";
    for (int i = 0; i < 40; ++i) {
        out << QStringLiteral("    szText%1\tdb \"Строка %1 {в скобках} & <угловых>\", 0").arg(i);
        out << QStringLiteral("    dwCount%1\tdd %2h\t; счётчик_%1 ~ 100%").arg(i).arg(0x1000 + i, 0, 16);
    }
    out << "" << ".code";
    for (int proc = 0; out.size() < lineCount; ++proc) {
        const QString p = QString::number(proc);
        const QStringList body = {
            "",
            "; Процедура " + p + ": разбор строки $buffer$ и вывод #результата",
            "Parse" + p + " proc uses ebx esi hWin:DWORD, lpText:DWORD",
            "    LOCAL buffer[260]:BYTE",
            "\tmov\tesi, lpText\t\t; источник",
            "\txor\tecx, ecx",
            "@@next" + p + ":",
            "\tmov\tal, byte ptr [esi+ecx]\t; очередной символ",
            "\tcmp\tal, '\\'",
            "\tje\t@@done" + p,
            "\tadd\tdword ptr [ebx+4*ecx+8], 0FFh",
            "\tinc\tecx",
            "\tjmp\t@@next" + p,
            "@@done" + p + ":",
            "    invoke MessageBox, hWin, addr szText" + QString::number(proc % 40) +
                ", CTEXT(\"Готово: 100% ^_^\"), MB_OK",
            "    xor eax, eax",
            "    ret",
            "Parse" + p + " endp",
        };
        for (const QString& line : body) {
            if (out.size() == lineCount)
                break;
            out << line;
        }
    }
    return out;
}

struct ExportSources {
    QStringList small = ExportSource(5000);
    QStringList big = ExportSource(50000);
    qx::SynUniSyn masm;
    ExportSources() { masm.LoadFromFile(QStringLiteral(QX_DATA_DIR "/masm.hgl")); }
};

const ExportSources& Sources() {
    static const ExportSources sources;  // built on first use, after the application
    return sources;
}

template <class Exporter>
void BM_Export(benchmark::State& state) {
    const ExportSources& s = Sources();
    const QStringList& lines = state.range(0) == s.small.size() ? s.small : s.big;
    if (lines.size() != state.range(0)) {
        state.SkipWithError("no source of that length");
        return;
    }
    Exporter e;
    e.SetTitle(QStringLiteral("bench.asm"));
    e.SetUseBackground(true);
    for (auto _ : state) {
        e.ExportAll(lines, &s.masm);
        benchmark::DoNotOptimize(e.Output().constData());
    }
    state.SetItemsProcessed(state.iterations() * lines.size());
    state.SetBytesProcessed(state.iterations() * e.Output().size());
}

// With repetitions the report adds the fastest one, the figure least disturbed by a
// busy machine.
double Fastest(const std::vector<double>& v) {
    return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
}

}  // namespace

BENCHMARK_TEMPLATE(BM_Export, qx::SynExporterRTF)
    ->Name("BM_ExportRTF")->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK_TEMPLATE(BM_Export, qx::SynExporterHTML)
    ->Name("BM_ExportHTML")->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK_TEMPLATE(BM_Export, qx::SynExporterTeX)
    ->Name("BM_ExportTeX")->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);

// Replace-all in the code editor and the variable editor's refresh on 50,000-line texts.
//
// replace_all: "eax" by "ecx" over lines "\tmov\t\teax,[ebx+N]" (match case, from the
// start) in the editor widget, against QString::replace on the same text; the results
// must be equal. Goal: within 3x.
// varedit_refresh: a source with a db, dd or equ declaration on every fifth line, the
// grid's model filled from it, against one linear scan collecting every whole-word,
// case-insensitive hit of the three types as (type, name, value, line). Goal: under 2x.
//
// Each benchmark times both sides in the same iterations; the counter "ratio" is the
// editor's (or the grid's) time over the baseline's.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "platform/SynEdit.h"
#include "platform/SynEditSearch.h"
#include "workspace/TfrmVarEdit.h"
#include "workspace/VarScan.h"

namespace {

constexpr int kLines = 50000;

QStringList MovLines() {
    QStringList lines;
    lines.reserve(kLines);
    for (int i = 0; i < kLines; ++i)
        lines.append(QStringLiteral("\tmov\t\teax,[ebx+%1]").arg(i));
    return lines;
}

void BM_ReplaceAll(benchmark::State& state) {
    const QStringList lines = MovLines();
    const QString text = lines.join(u'\n');
    qx::SynEdit editor;
    editor.resize(1000, 700);
    double editorMs = 0, baselineMs = 0;
    for (auto _ : state) {
        editor.Lines().LoadLines(lines);
        editor.SetCaretXY(1, 1);
        QElapsedTimer t;
        t.start();
        const int n = qx::SearchReplace(&editor, QStringLiteral("eax"), QStringLiteral("ecx"),
                                        qx::ssoReplaceAll | qx::ssoEntireScope | qx::ssoMatchCase);
        const double e = double(t.nsecsElapsed()) / 1e6;

        QString plain = text;
        t.restart();
        plain.replace(QStringLiteral("eax"), QStringLiteral("ecx"));
        const double b = double(t.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(plain);
        if (n != kLines || editor.Lines().ToStringList().join(u'\n') != plain) {
            state.SkipWithError("the editor's result differs from QString::replace");
            return;
        }
        editorMs += e;
        baselineMs += b;
        state.SetIterationTime(e / 1000);
    }
    state.counters["editor_ms"] = editorMs / double(state.iterations());
    state.counters["qstring_ms"] = baselineMs / double(state.iterations());
    state.counters["ratio"] = baselineMs > 0 ? editorMs / baselineMs : 0;
}
BENCHMARK(BM_ReplaceAll)->Name("replace_all")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Replace-all over a plain list of lines, as code without an editor runs it (the
// editor itself replaces in its whole text at once).
void BM_ReplaceAllLines(benchmark::State& state) {
    const QStringList lines = MovLines();
    const QString text = lines.join(u'\n');
    double listMs = 0, baselineMs = 0;
    for (auto _ : state) {
        QStringList list = lines;
        QElapsedTimer t;
        t.start();
        const int n = qx::ReplaceAllInLines(list, QStringLiteral("eax"), QStringLiteral("ecx"), qx::ssoMatchCase);
        const double e = double(t.nsecsElapsed()) / 1e6;
        QString plain = text;
        t.restart();
        plain.replace(QStringLiteral("eax"), QStringLiteral("ecx"));
        const double b = double(t.nsecsElapsed()) / 1e6;
        if (n != kLines || list.join(u'\n') != plain) {
            state.SkipWithError("the lines differ from QString::replace");
            return;
        }
        listMs += e;
        baselineMs += b;
        state.SetIterationTime(e / 1000);
    }
    state.counters["lines_ms"] = listMs / double(state.iterations());
    state.counters["qstring_ms"] = baselineMs / double(state.iterations());
    state.counters["ratio"] = baselineMs > 0 ? listMs / baselineMs : 0;
}
BENCHMARK(BM_ReplaceAllLines)->Name("replace_all/lines")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

QStringList DeclarationLines() {
    QStringList lines;
    lines.reserve(kLines);
    const char* const types[] = {"db", "dd", "equ"};
    for (int i = 0; i < kLines; ++i) {
        if (i % 5 == 0)
            lines.append(QStringLiteral("var%1\t\t%2 %3").arg(i).arg(QLatin1String(types[(i / 5) % 3])).arg(i));
        else
            lines.append(QStringLiteral("\tmov\t\teax,[ebx+%1]\t; plain code").arg(i));
    }
    return lines;
}

struct Hit {
    QString type, name, value, line;
};

// The baseline: one walk over the lines looking for each type in each line.
QList<Hit> LinearScan(const QStringList& lines, const QStringList& types) {
    QList<Hit> hits;
    for (qsizetype y = 0; y < lines.size(); ++y) {
        const QString& line = lines[y];
        for (const QString& t : types)
            for (int at = qx::FindInLine(line, t, 0, qx::ssoWholeWord); at >= 0;
                 at = qx::FindInLine(line, t, at + int(t.size()), qx::ssoWholeWord))
                hits.append({t, qx::DeclarationName(line), line.mid(at + t.size() + 1), QString::number(y + 1)});
    }
    return hits;
}

void BM_VarEditRefresh(benchmark::State& state) {
    const QStringList lines = DeclarationLines();
    const QStringList types = {QStringLiteral("db"), QStringLiteral("dd"), QStringLiteral("equ")};
    qx::VarGridModel model;
    double gridMs = 0, scanMs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        model.SetRows(qx::ScanVariables(lines, types));
        const double g = double(t.nsecsElapsed()) / 1e6;
        t.restart();
        const QList<Hit> hits = LinearScan(lines, types);
        const double s = double(t.nsecsElapsed()) / 1e6;
        if (hits.size() != model.Rows().size() || model.rowCount() != kLines / 5) {
            state.SkipWithError("the grid and the scan disagree");
            return;
        }
        gridMs += g;
        scanMs += s;
        state.SetIterationTime(g / 1000);
    }
    state.counters["grid_ms"] = gridMs / double(state.iterations());
    state.counters["scan_ms"] = scanMs / double(state.iterations());
    state.counters["ratio"] = scanMs > 0 ? gridMs / scanMs : 0;
}
BENCHMARK(BM_VarEditRefresh)->Name("varedit_refresh")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

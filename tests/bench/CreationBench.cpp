// Creating and deleting a button's source lines in an editor whose text is padded to
// 1,000, 10,000 and 100,000 lines: the work should grow at most linearly with the text.
#include <benchmark/benchmark.h>

#include "creation/CreationLines.h"
#include "creation/DeletionLines.h"
#include "platform/SynEdit.h"
#include "workspace/SourceSkeleton.h"

namespace {

// The skeleton with ordinary code lines added to the end of the window procedure's file.
QStringList PaddedSource(int lines) {
    QStringList text = qx::SourceSkeleton();
    const int end = int(text.size()) - 1;  // above "end start"
    QStringList padding;
    for (int i = int(text.size()); i < lines; ++i)
        padding.append(QStringLiteral("\tmov\t\teax,%1\t; padding line").arg(i));
    for (int i = 0; i < padding.size(); ++i)
        text.insert(end + i, padding[i]);
    return text;
}

void BM_CreateAndDeleteButton(benchmark::State& state) {
    qx::SynEdit editor;
    editor.resize(1000, 700);
    editor.Lines().LoadLines(PaddedSource(int(state.range(0))));
    qx::StringLines resources;
    int n = 0;
    for (auto _ : state) {
        ++n;
        const qx::WindowedControl button = qx::NewWindowedControl(qx::ControlKind::Button, n, n);
        qx::InsertWindowedControlLines(editor.Lines(), button, false);
        qx::DeleteControlLines(editor.Lines(), resources, qx::ControlKind::Button, button.name, n);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CreateAndDeleteButton)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

// Filling the image dialog's icon view from program files of 50, 200 and 800 icon
// groups (one parse per fill: the time per group should stay flat), and a regeneration
// run over 50, 200 and 800 images, shapes and bevels (the lines found in one sweep: the
// time per control should stay flat too).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "creation/CreationLines.h"
#include "designer/TfrmLoadImage.h"
#include "generator/Regeneration.h"
#include "platform/FileDialog.h"
#include "support/IconFiles.h"
#include "workspace/SourceSkeleton.h"

namespace {

// The dialog and its file are made once, outside the timing, and each iteration repeats the click
// that fills the view.
void BM_IconViewFill(benchmark::State& state) {
    const int groups = int(state.range(0));
    QList<QRgb> colours;
    // The colours repeat after 256 groups, since all three parts wrap there; number 100 is (100,
    // 188, 20). The check below therefore counts entries, not distinct colours.
    for (int i = 0; i < groups; ++i)
        colours.append(qRgb(i % 256, (i * 7) % 256, (i * 13) % 256));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("icons.dll"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(qx::test::iconfile::PeFileWithIcons(colours));
    // Closing flushes the buffered bytes, so the dialog finds the whole file on disk.
    f.close();

    qx::FileDialog::InstallHook();
    qx::TfrmLoadImage dialog;
    for (auto _ : state) {
        // One answer is queued for each click, so the file dialog needs no user.
        qx::FileDialog::QueueAnswer({true, path});
        dialog.btnDllClick();
        benchmark::DoNotOptimize(dialog.ListView->count());
    }
    qx::FileDialog::UninstallHook();
    // The same dialog was filled many times, so an exact match also shows that a fill replaces the
    // earlier entries instead of adding to them.
    if (dialog.ListView->count() != groups)
        state.SkipWithError("the view lacks icons");
    // The inverted rate gives time per group: 200 groups filled in 10 ms show as 50 microseconds.
    state.counters["per_group"] =
        benchmark::Counter(groups, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_IconViewFill)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

void BM_RegeneratePictures(benchmark::State& state) {
    const int n = int(state.range(0));
    qx::StringLines source(qx::SourceSkeleton()), resources;
    qx::DesignSnapshot design;
    for (int i = 1; i <= n; ++i) {
        // The ID and names here must match those given to design.controls below, as they tie each
        // control to its lines; the first image has 8192 in both.
        qx::InsertImageLines(source, resources, 8191 + i);
        qx::InsertShapeLines(source, QStringLiteral("shape%1").arg(i));
        qx::InsertBevelLines(source, QStringLiteral("bevel%1").arg(i));
        design.controls.append({qx::ControlKind::Image, QStringLiteral("image%1").arg(i), 8191 + i, 1, 2, 3, 4});
        design.controls.append({qx::ControlKind::Shape, QStringLiteral("shape%1").arg(i), 0, 1, 2, 3, 4});
        design.controls.append({qx::ControlKind::Bevel, QStringLiteral("bevel%1").arg(i), 0, 1, 2, 3, 4});
    }
    design.counters.imageCount = design.counters.shapeCount = design.counters.bevelCount = n;
    const QStringList lines = source.List(), res = resources.List();
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::Regenerate(lines, res, design));
    // Each i adds three controls, so n = 50 divides the time by 150.
    state.counters["per_control"] =
        benchmark::Counter(3 * n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RegeneratePictures)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace

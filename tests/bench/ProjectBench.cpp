// Speed of the project file:
//
// BM_ProjectFileModel/N: composing the project file of N buttons from a design state,
//   its bytes, and parsing them back (the model alone). Goal: 5,000 within 12 x 500.
// BM_LoadProject/200: TfrmMain::LoadProject of a project of 200 buttons on the running
//   application (offscreen), timed against its floor in the same loop: creating the same
//   200 widgets with their bounds directly plus the same store writes (each section
//   erased, its Visible key, the designed window's keys), one by one through IniFile.
//   Goal: ratio <= 2.
// BM_DesignChanged/200: the design-changed check at 200 controls, timed against
//   composing the project file once. Goal: ratio <= 1.5.
//
//   cmake --build build --target quarrix_bench &&
//   ./build/quarrix_bench --benchmark_filter='BM_ProjectFileModel|BM_LoadProject|BM_DesignChanged'
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

#include "app/MainUnit.h"
#include "app/Startup.h"
#include "designer/TfrmFormEdit.h"
#include "platform/Application.h"
#include "platform/Cp1251.h"
#include "platform/FileDialog.h"
#include "platform/Form.h"
#include "platform/MessageBox.h"
#include "project/ProjectDesign.h"
#include "workspace/TfrmMain.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

qx::DesignState Buttons(int n) {
    qx::DesignState d;
    d.counters[int(qx::ControlKind::Button)] = n;
    d.nextControlID = n;
    d.fileName = QStringLiteral("demo.asm");
    d.caption = QStringLiteral("Form");
    for (int i = 1; i <= n; ++i) {
        qx::DesignedControlState c;
        c.kind = qx::ControlKind::Button;
        c.name = QStringLiteral("button%1").arg(i);
        c.tag = i;
        c.left = i % 300;
        c.top = i % 200;
        c.width = 75;
        c.height = 25;
        c.text = QStringLiteral("Button%1").arg(i);
        d.controls.append(c);
    }
    return d;
}

void BM_ProjectFileModel(benchmark::State& state) {
    const qx::DesignState design = Buttons(int(state.range(0)));
    const qx::StoreLookup empty = [](const QString&, const QString&, const QString& def) { return def; };
    for (auto _ : state) {
        const QByteArray bytes = qx::BuildProjectFile(design, empty).ToBytes();
        const qx::ProjectFileModel back = qx::ProjectFileModel::Parse(bytes);
        benchmark::DoNotOptimize(back.sections.size());
    }
}
BENCHMARK(BM_ProjectFileModel)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// ---------------------------------------------------------------- the running application

struct Session {
    QTemporaryDir appDir;
    QTemporaryDir workDir;
    QByteArray oldWinePrefix;

    Session() {
        const QDir data(QStringLiteral(QX_DATA_DIR));
        for (const QString& name : data.entryList(QDir::Files))
            QFile::copy(data.filePath(name), appDir.filePath(name));
        oldWinePrefix = qgetenv("WINEPREFIX");
        QDir(workDir.path()).mkpath(QStringLiteral("wine/drive_c/masm32"));
        qputenv("WINEPREFIX", workDir.filePath(QStringLiteral("wine")).toLocal8Bit());
        qx::MessageBoxHook::Install();
        qx::FileDialog::InstallHook();
        qx::TForm::SetModalHook(true);
        qx::StartApplication(appDir.path(), {});
        qx::ShowMainWindowOnStart();
        QCoreApplication::processEvents();
    }
    ~Session() {
        qx::RunReported([] { qx::ShutdownApplication(); });
        qx::MessageBoxHook::Uninstall();
        qx::FileDialog::UninstallHook();
        qx::TForm::SetModalHook(false);
        if (oldWinePrefix.isNull())
            qunsetenv("WINEPREFIX");
        else
            qputenv("WINEPREFIX", oldWinePrefix);
    }
    // A project of n buttons beside its source.
    QString WriteProject(int n) const {
        QStringList lines = {QStringLiteral("[main]"), QStringLiteral("filename=demo.asm"),
                             QStringLiteral("button_h=%1").arg(n), QStringLiteral("equ=%1").arg(n),
                             QStringLiteral("equ_res=8191"), QStringLiteral("version=1.2")};
        for (int i = 1; i <= n; ++i)
            lines << QStringLiteral("[button%1]").arg(i) << QStringLiteral("Name=button%1").arg(i)
                  << QStringLiteral("ID=%1").arg(i) << QStringLiteral("Caption=B%1").arg(i) << QStringLiteral("Height=25")
                  << QStringLiteral("Left=%1").arg(i % 300) << QStringLiteral("Top=%1").arg(i % 200)
                  << QStringLiteral("Visible=True") << QStringLiteral("Width=75");
        qx::WriteTextFileLines(workDir.filePath(QStringLiteral("demo.qxb")), lines);
        qx::WriteTextFileLines(workDir.filePath(QStringLiteral("demo.asm")),
                               qx::ReadTextFileLines(appDir.filePath(QStringLiteral("new.asm"))));
        return workDir.filePath(QStringLiteral("demo.qxb"));
    }
};

void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_LoadProject(benchmark::State& state) {
    const int n = int(state.range(0));
    Session session;
    const QString project = session.WriteProject(n);
    const QString floorStore = session.workDir.filePath(QStringLiteral("floor.ini"));
    double floorTotal = 0;
    for (auto _ : state) {
        qx::frmFormEdit->ClearDesignedControls();
        Settle();
        QFile::remove(floorStore);
        QFile::copy(qx::ProjectIni->FileName(), floorStore);
        const auto t0 = Clock::now();
        qx::frmMain->LoadProject(project);
        const auto t1 = Clock::now();

        // The floor: the same widgets with their bounds and the same store writes, one by
        // one, on the store as the load found it: each control's section erased (from
        // the second load on the sections of the first are there) and its Visible key.
        qx::IniFile store(floorStore);
        std::vector<std::unique_ptr<qx::TMyButton>> widgets;
        const auto f0 = Clock::now();
        for (int i = 1; i <= n; ++i) {
            auto b = std::make_unique<qx::TMyButton>(qx::frmFormEdit);
            b->setGeometry(i % 300, i % 200, 75, 25);
            b->show();
            store.EraseSection(QStringLiteral("button%1").arg(i));
            store.WriteString(QStringLiteral("button%1").arg(i), QStringLiteral("Visible"), QStringLiteral("True"));
            widgets.push_back(std::move(b));
        }
        for (const char* key : {"BorderStyle", "BorderIcons", "Caption", "Color", "Cursor", "Enabled", "Font",
                                "FormStyle", "Icon", "Position", "Visible"})
            store.WriteString(QStringLiteral("Form"), QString::fromLatin1(key), QStringLiteral("x"));
        const auto f1 = Clock::now();
        widgets.clear();
        floorTotal += Seconds(f0, f1);
        state.SetIterationTime(Seconds(t0, t1));
    }
    state.counters["floor_ms"] = benchmark::Counter(floorTotal * 1000, benchmark::Counter::kAvgIterations);
    qx::frmFormEdit->ClearDesignedControls();
    Settle();
}
BENCHMARK(BM_LoadProject)->Arg(200)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_DesignChanged(benchmark::State& state) {
    const int n = int(state.range(0));
    Session session;
    qx::frmMain->LoadProject(session.WriteProject(n));
    double composeTotal = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(qx::frmMain->DesignChanged());
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(qx::frmMain->ComposeProjectFile(QString()).size());
        const auto t2 = Clock::now();
        composeTotal += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t0, t1));
    }
    state.counters["compose_ms"] = benchmark::Counter(composeTotal * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DesignChanged)->Arg(200)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

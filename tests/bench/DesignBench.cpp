// Speed of the running application on three commands (F8 on two designs):
//
// bm_apply_sheet: the inspector's apply of a designed push button's sheet
//   (TfrmMain::nApplyPropClick) and the filling of a designed memo's sheet
//   (TfrmFormEdit::ShowControlProperties) on a design store of 100 and 1,000 sections of
//   eight keys. Each is compared with the store accesses it makes, timed alone in the
//   same loop on the same store: the button's apply writes seven keys through ProjectIni
//   (ID, Caption, Height, Left, Top, Visible, Width), the memo's sheet reads one key
//   (Visible) through ProjectIniReader.
// bm_open_source: opening a 50,000-line source through the File menu's open command
//   (TfrmMain::nOpenClick, the dialog answering the file) until the code editor is ready
//   to paint, compared with QPlainTextEdit::setPlainText of the same text on a bare,
//   shown QPlainTextEdit of the code editor's size.
// bench_regenerate: F8 (TfrmMain::nMASMClick) on the skeleton with 100 and 400 push
//   buttons made by the creation command, every button moved by one pixel before each
//   run, so every creation call changes. Goal: 400 buttons take at most 4.5 times as
//   long as 100 (the work grows linearly with the controls).
// bench_regenerate_mixed: F8 on the skeleton with 100 and 400 controls made by the
//   creation commands, equal shares of buttons, static texts, edits, two-line memos,
//   check boxes and combo boxes, and after every 20 controls an open dialog bound in turn
//   to WM_CREATE and to a button; the window font "Tahoma|10|Bold|". Every control moves
//   by one pixel before each run. Goal: 400 take at most 4.5 times as long as 100.
//
//   cmake --build build --target quarrix_bench &&
//   ./build/quarrix_bench --benchmark_filter='bm_apply_sheet|bm_open_source|bench_regenerate'
//   (bench_regenerate also selects bench_regenerate_mixed)
//
// The time column is our command; "store_us" / "baseline_ms" is what it is compared
// with, per iteration, and "ratio" ours / that. Goals: every ratio <= 2, and the apply
// and the sheet growing from 100 to 1,000 sections no more than their store accesses
// (within 5% for the noise of the disk).
// The application is started once for each family, not for each run; the summary
// printed at the end gives the medians of the repetitions, the ratios and whether each
// goal holds.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/MainUnit.h"
#include "app/Startup.h"
#include "designer/DesignedControls.h"
#include "designer/DesignerState.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/Application.h"
#include "platform/Cp1251.h"
#include "platform/DesignStore.h"
#include "platform/Exceptions.h"
#include "platform/FileDialog.h"
#include "platform/Form.h"
#include "platform/MessageBox.h"
#include "platform/SynEdit.h"
#include "platform/ValueListEditor.h"
#include "workspace/SourceSkeleton.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace {

constexpr int kRepetitions = 7;
constexpr int kApplyIterations = 40;
constexpr int kSheetIterations = 200;
constexpr int kOpenIterations = 3;
constexpr int kSourceLines = 50000;
// How far two medians of the same work measured on different runs lie apart.
constexpr double kNoise = 0.05;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// What the event loop does between two commands: the queued events, and the deletion of
// the objects left for it (the inspector's old cell editors), which processEvents()
// called from outside any event loop does not do.
void RunQueued() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The same for a while, so that the code editor's short timers fire.
void Settle(int ms = 20) {
    QElapsedTimer t;
    t.start();
    do
        RunQueued();
    while (t.elapsed() < ms);
}

// ---------------------------------------------------------------- the running application

// The application on a temporary program folder holding copies of the data files, with
// message boxes, file dialogs and modal windows answered without blocking.
struct Session {
    std::string family;
    QTemporaryDir appDir;
    QTemporaryDir workDir;
    QByteArray oldWinePrefix;
    QStringList startStore;  // project.ini as start-up left it
    std::unique_ptr<QPlainTextEdit> bare;

    QString AppPath(const QString& name) const { return appDir.filePath(name); }
};
// Left alone at exit when a run was cut short: its windows cannot outlive the
// application object.
Session* g_session = nullptr;

void StopSession() {
    if (!g_session)
        return;
    g_session->bare.reset();
    qx::RunReported([] { qx::ShutdownApplication(); });
    qx::MessageBoxHook::Uninstall();
    qx::FileDialog::UninstallHook();
    qx::TForm::SetModalHook(false);
    if (g_session->oldWinePrefix.isNull())
        qunsetenv("WINEPREFIX");
    else
        qputenv("WINEPREFIX", g_session->oldWinePrefix);
    delete g_session;
    g_session = nullptr;
}

// Starts the application for this family unless it is already running for it.
Session& SessionFor(const std::string& family) {
    if (g_session && g_session->family == family)
        return *g_session;
    StopSession();
    auto s = std::make_unique<Session>();
    s->family = family;
    const QDir data(QStringLiteral(QX_DATA_DIR));
    for (const QString& name : data.entryList(QDir::Files))
        QFile::copy(data.filePath(name), s->AppPath(name));
    s->oldWinePrefix = qgetenv("WINEPREFIX");
    QDir(s->workDir.path()).mkpath(QStringLiteral("wine/drive_c"));
    qputenv("WINEPREFIX", s->workDir.filePath(QStringLiteral("wine")).toLocal8Bit());
    qx::MessageBoxHook::Install();
    qx::FileDialog::InstallHook();
    qx::TForm::SetModalHook(true);
    g_session = s.release();
    qx::StartApplication(g_session->appDir.path(), {});
    qx::ShowMainWindowOnStart();
    Settle(50);
    g_session->startStore = qx::ReadTextFileLines(g_session->AppPath(QStringLiteral("project.ini")));
    return *g_session;
}

// The instance names the library gives our runs, for the filter.
std::string InstanceName(const std::string& function, int arg, int iterations) {
    std::string name = function;
    if (arg >= 0)
        name += '/' + std::to_string(arg);
    return name + "/iterations:" + std::to_string(iterations) + "/repeats:" + std::to_string(kRepetitions) +
           "/manual_time";
}

// Whether --benchmark_filter selects that instance (a regular expression searched in
// the name; a leading "-" selects what does not match).
bool Selected(const std::string& name) {
    std::string pattern = benchmark::GetBenchmarkFilter();
    bool negative = false;
    if (pattern.empty() || pattern == "all") {
        pattern = ".";
    } else if (pattern[0] == '-') {
        negative = true;
        pattern.erase(0, 1);
    }
    try {
        return std::regex_search(name, std::regex(pattern, std::regex::extended)) != negative;
    } catch (const std::regex_error&) {
        return false;
    }
}

// A family's instances in the order they run; the application is shut down after the
// last repetition of the last one the filter selects. A wrong guess only costs one more
// start: the next run starts the application again.
struct Family {
    std::string name;
    std::vector<std::string> instances;
    std::map<std::string, int> repetitionsDone;

    void EndRepetition(const std::string& instance) {
        if (++repetitionsDone[instance] % kRepetitions != 0)
            return;
        const auto at = std::find(instances.begin(), instances.end(), instance);
        if (at != instances.end())
            for (auto later = at + 1; later != instances.end(); ++later)
                if (Selected(*later))
                    return;
        if (g_session && g_session->family == name)
            StopSession();
    }
};

Family g_applyFamily{"bm_apply_sheet",
                     {InstanceName("bm_apply_sheet/button", 100, kApplyIterations),
                      InstanceName("bm_apply_sheet/button", 1000, kApplyIterations),
                      InstanceName("bm_apply_sheet/memo", 100, kSheetIterations),
                      InstanceName("bm_apply_sheet/memo", 1000, kSheetIterations)},
                     {}};
Family g_openFamily{"bm_open_source", {InstanceName("bm_open_source", -1, kOpenIterations)}, {}};
constexpr int kRegenerateIterations = 10;
Family g_regenerateFamily{"bench_regenerate",
                          {InstanceName("bench_regenerate", 100, kRegenerateIterations),
                           InstanceName("bench_regenerate", 400, kRegenerateIterations)},
                          {}};
Family g_mixedFamily{"bench_regenerate_mixed",
                     {InstanceName("bench_regenerate_mixed", 100, kRegenerateIterations),
                      InstanceName("bench_regenerate_mixed", 400, kRegenerateIterations)},
                     {}};

// ---------------------------------------------------------------- the summary

// Per repetition: our mean time per iteration and that of what it is compared with.
struct Sample {
    double ours;
    double reference;
};
struct Summary {
    std::map<std::string, std::vector<Sample>> samples;

    enum class Of { Ours, Reference, Ratio };
    double Median(const std::string& key, Of of) const {
        const auto it = samples.find(key);
        if (it == samples.end() || it->second.empty())
            return -1;
        std::vector<double> v;
        for (const Sample& s : it->second)
            v.push_back(of == Of::Ours ? s.ours : of == Of::Reference ? s.reference : s.ours / s.reference);
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

    // The ratios are the medians of each repetition's ratio (ours and the store in the
    // same loop), which the machine's ups and downs touch least. The growth goal compares
    // them: growing no more than the store means the ratio at 1,000 sections is no higher
    // than at 100, give or take kNoise (the spread of a repetition's ratio, mostly the
    // disk's flushes of the rewritten file).
    void PrintApply(const char* what, const char* accesses, const std::string& kind) const {
        double ratio[2] = {-1, -1}, ours[2] = {-1, -1}, store[2] = {-1, -1};
        const int sizes[2] = {100, 1000};
        for (int i = 0; i < 2; ++i) {
            const std::string key = kind + '/' + std::to_string(sizes[i]);
            ours[i] = Median(key, Of::Ours);
            store[i] = Median(key, Of::Reference);
            ratio[i] = Median(key, Of::Ratio);
            if (ours[i] <= 0 || store[i] <= 0)
                continue;
            printf("  %s, %d sections: %.1f us; %s alone %.1f us; ratio %.2f (goal <= 2.00): %s\n", what, sizes[i],
                   ours[i] * 1e6, accesses, store[i] * 1e6, ratio[i], ratio[i] <= 2 ? "holds" : "MISSED");
        }
        if (ours[0] > 0 && ours[1] > 0 && store[0] > 0 && store[1] > 0)
            printf("  %s, 1,000 / 100 sections: x%.2f; its store accesses x%.2f; ratio at 1,000 / ratio at 100 "
                   "%.2f (goal <= 1.00 +%.0f%% noise): %s\n",
                   what, ours[1] / ours[0], store[1] / store[0], ratio[1] / ratio[0], kNoise * 100,
                   ratio[1] <= ratio[0] * (1 + kNoise) ? "holds" : "MISSED");
    }

    ~Summary() {
        if (samples.empty())
            return;
        printf("\nDesigner and open medians of %d repetitions\n", kRepetitions);
        PrintApply("apply of button1's sheet", "7 ProjectIni writes", "button");
        PrintApply("memo1's sheet", "1 ProjectIniReader read", "memo");
        const double r100 = Median("regenerate/100", Of::Ours), r400 = Median("regenerate/400", Of::Ours);
        if (r100 > 0 && r400 > 0)
            printf("  F8 with every button moved: 100 buttons %.2f ms, 400 buttons %.2f ms; 400 / 100 x%.2f "
                   "(goal <= 4.50): %s\n",
                   r100 * 1e3, r400 * 1e3, r400 / r100, r400 / r100 <= 4.5 ? "holds" : "MISSED");
        const double m100 = Median("mixed/100", Of::Ours), m400 = Median("mixed/400", Of::Ours);
        if (m100 > 0 && m400 > 0)
            printf("  F8 with every control of six kinds and the dialogs moved, window font set: 100 controls "
                   "%.2f ms, 400 controls %.2f ms; 400 / 100 x%.2f (goal <= 4.50): %s\n",
                   m100 * 1e3, m400 * 1e3, m400 / m100, m400 / m100 <= 4.5 ? "holds" : "MISSED");
        const double open = Median("open", Of::Ours), bare = Median("open", Of::Reference);
        const double ratio = Median("open", Of::Ratio);
        if (open > 0 && bare > 0)
            printf("  open of 50,000 lines until ready to paint: %.2f ms; bare QPlainTextEdit::setPlainText %.2f ms; "
                   "ratio %.2f (goal <= 2.00): %s\n",
                   open * 1e3, bare * 1e3, ratio, ratio <= 2 ? "holds" : "MISSED");
        fflush(stdout);
    }
};
Summary g_summary;

void Report(benchmark::State& state, const std::string& key, double ours, double reference, const char* counter,
            double unit) {
    const auto n = double(state.iterations());
    if (n <= 0)
        return;
    state.counters[counter] = benchmark::Counter(reference * unit, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = reference > 0 ? ours / reference : 0.0;
    g_summary.samples[key].push_back({ours / n, reference / n});
}

bool BoxShown(benchmark::State& state) {
    if (qx::MessageBoxHook::Shown().isEmpty())
        return false;
    state.SkipWithError(("a message box was shown: " + qx::MessageBoxHook::Shown()[0].text.toStdString()).c_str());
    return true;
}

// ---------------------------------------------------------------- the design store

const QString kButton = QStringLiteral("button1");
const QString kMemo = QStringLiteral("memo1");
const QStringList kButtonSheet = {"Name=button1", "ID=1",     "Caption=OK", "Height=25",
                                  "Left=16",      "Top=24",   "Visible=True", "Width=75"};

// One control's section with eight keys.
void AddSection(QStringList& lines, const QString& name, const QStringList& keys) {
    lines << QString() << u'[' + name + u']';
    lines << keys;
}

// project.ini as start-up left it (the form's section) followed by `sections` control
// sections of eight keys; the two benchmarked controls' sections are the last ones.
QStringList StoreLines(const QStringList& start, int sections) {
    QStringList lines = start;
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    const char* kinds[] = {"button", "label", "edit", "check"};
    for (int i = 0; i < sections - 2; ++i) {
        const QString n = QString::number(i / 4 + 2);
        const QString kind = QString::fromLatin1(kinds[i % 4]);
        AddSection(lines, kind + n,
                   {QStringLiteral("ID=%1").arg(1000 + i),
                    (i % 3 == 0 ? QStringLiteral("Caption=Кнопка ") : QStringLiteral("Caption=") + kind) + n,
                    QStringLiteral("Height=25"), QStringLiteral("Left=%1").arg(8 + (i % 10) * 80),
                    QStringLiteral("Top=%1").arg(8 + (i / 10) * 32), QStringLiteral("Visible=True"),
                    QStringLiteral("Width=75"), QStringLiteral("Font=MS Sans Serif|8|")});
    }
    AddSection(lines, kMemo,
               {"ID=2", "Height=89", "Left=8", "Text=Memo1\\r\\nСтрока 2", "Top=80", "Visible=True", "Width=185",
                "Font=MS Sans Serif|8|"});
    AddSection(lines, kButton,
               {"ID=1", "Caption=OK", "Height=25", "Left=16", "Top=24", "Visible=True", "Width=75",
                "Font=MS Sans Serif|8|"});
    return lines;
}

// The store of that size and the two designed controls, on the running application.
void PrepareDesign(int sections) {
    Session& s = SessionFor(g_applyFamily.name);
    qx::WriteTextFileLines(s.AppPath(QStringLiteral("project.ini")), StoreLines(s.startStore, sections));
    if (!qx::frmFormEdit->FindDesignedControl(kButton)) {
        auto* b = new qx::TMyButton(qx::frmFormEdit);
        b->setObjectName(kButton);
        b->setText(QStringLiteral("OK"));
        b->setGeometry(16, 24, 75, 25);
        qx::SetControlTag(b, 1);
        b->show();
        qx::frmFormEdit->RegisterDesignedControl(b, qx::ControlKind::Button);
        qx::frmObjInspector->ListBox->addItem(kButton);
    }
    if (!qx::frmFormEdit->FindDesignedControl(kMemo)) {
        auto* m = new qx::TMemo(qx::frmFormEdit);
        m->setObjectName(kMemo);
        m->setPlainText(QStringLiteral("Memo1\nСтрока 2"));
        m->setGeometry(8, 80, 185, 89);
        qx::SetControlTag(m, 2);
        m->show();
        qx::frmFormEdit->RegisterDesignedControl(m, qx::ControlKind::Memo);
        qx::frmObjInspector->ListBox->addItem(kMemo);
    }
    Settle();
    qx::MessageBoxHook::Clear();
}

void DesignSetup(const benchmark::State& state) { PrepareDesign(int(state.range(0))); }
void ButtonTeardown(const benchmark::State& state) {
    g_applyFamily.EndRepetition(InstanceName("bm_apply_sheet/button", int(state.range(0)), kApplyIterations));
}
void MemoTeardown(const benchmark::State& state) {
    g_applyFamily.EndRepetition(InstanceName("bm_apply_sheet/memo", int(state.range(0)), kSheetIterations));
}

// The seven writes the apply of a push button's sheet makes, in its order.
void ButtonStoreWrites() {
    qx::DesignStore& store = *qx::ProjectIni;
    store.WriteInteger(kButton, QStringLiteral("ID"), 1);
    store.WriteString(kButton, QStringLiteral("Caption"), QStringLiteral("OK"));
    store.WriteInteger(kButton, QStringLiteral("Height"), 25);
    store.WriteInteger(kButton, QStringLiteral("Left"), 16);
    store.WriteInteger(kButton, QStringLiteral("Top"), 24);
    store.WriteString(kButton, QStringLiteral("Visible"), QStringLiteral("True"));
    store.WriteInteger(kButton, QStringLiteral("Width"), 75);
}

void BM_ApplyButtonSheet(benchmark::State& state) {
    qx::TValueListEditor* vle = qx::frmObjInspector->vle;
    double ours = 0, alone = 0;
    bool aloneFirst = false;  // taking turns, so neither always finds the other's file freshly written
    for (auto _ : state) {
        vle->SetStrings(kButtonSheet);
        try {
            if (aloneFirst) {
                const auto t0 = Clock::now();
                ButtonStoreWrites();
                alone += Seconds(t0, Clock::now());
            }
            const auto t0 = Clock::now();
            qx::frmMain->nApplyPropClick(qx::frmMain);
            const auto t1 = Clock::now();
            state.SetIterationTime(Seconds(t0, t1));
            ours += Seconds(t0, t1);
            if (!aloneFirst) {
                ButtonStoreWrites();
                alone += Seconds(t1, Clock::now());
            }
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        aloneFirst = !aloneFirst;
        RunQueued();
    }
    if (BoxShown(state))
        return;
    if (qx::ProjectIni->ReadString(kButton, QStringLiteral("Caption"), QString()) != QLatin1String("OK") ||
        qx::frmFormEdit->FindDesignedControl(kButton)->geometry() != QRect(16, 24, 75, 25)) {
        state.SkipWithError("the sheet did not reach the button and the store");
        return;
    }
    Report(state, "button/" + std::to_string(state.range(0)), ours, alone, "store_us", 1e6);
}

void BM_MemoSheet(benchmark::State& state) {
    qx::TValueListEditor* vle = qx::frmObjInspector->vle;
    const QString visible = QStringLiteral("Visible"), def = QStringLiteral("True");
    double ours = 0, alone = 0;
    bool aloneFirst = false;
    for (auto _ : state) {
        if (aloneFirst) {
            const auto t0 = Clock::now();
            const QString value = qx::ProjectIniReader->ReadString(kMemo, visible, def);
            alone += Seconds(t0, Clock::now());
            benchmark::DoNotOptimize(value.constData());
        }
        const auto t0 = Clock::now();
        qx::frmFormEdit->ShowControlProperties(kMemo);
        const auto t1 = Clock::now();
        state.SetIterationTime(Seconds(t0, t1));
        ours += Seconds(t0, t1);
        if (!aloneFirst) {
            const QString value = qx::ProjectIniReader->ReadString(kMemo, visible, def);
            alone += Seconds(t1, Clock::now());
            benchmark::DoNotOptimize(value.constData());
        }
        aloneFirst = !aloneFirst;
        RunQueued();
    }
    if (BoxShown(state))
        return;
    if (vle->RowCount() != 8 || vle->Value(0) != kMemo || vle->Value(4) != QStringLiteral("Memo1\r\nСтрока 2")) {
        state.SkipWithError("the memo's sheet was not filled");
        return;
    }
    Report(state, "memo/" + std::to_string(state.range(0)), ours, alone, "store_us", 1e6);
}

// ---------------------------------------------------------------- opening a source

// A MASM program for a window of its own: the includes, initialised and uninitialised
// data, WinMain with its message loop and window procedures with .if chains, invokes,
// loops over buffers and comments, some in Russian.
QStringList GenerateSource(int lineCount) {
    QStringList out = {
        "; Программа с окном, собранная для проверки открытия больших исходников",
        ".386",
        ".model flat, stdcall",
        "option casemap :none",
        "",
        "include \\masm32\\include\\windows.inc",
        "include \\masm32\\include\\user32.inc",
        "include \\masm32\\include\\kernel32.inc",
        "include \\masm32\\include\\gdi32.inc",
        "includelib \\masm32\\lib\\user32.lib",
        "includelib \\masm32\\lib\\kernel32.lib",
        "includelib \\masm32\\lib\\gdi32.lib",
        "",
        "WinMain PROTO :DWORD,:DWORD,:DWORD,:DWORD",
        "WndProc PROTO :DWORD,:DWORD,:DWORD,:DWORD",
        "",
        ".const",
        "    IDC_BUTTON1     equ 1001",
        "    IDC_EDIT1       equ 1002",
        "",
        ".data",
        "    ClassName   db \"MainWinClass\", 0",
        "    AppName     db \"Окно программы\", 0",
    };
    for (int i = 0; i < 120; ++i) {
        out << QStringLiteral("    szText%1     db \"Строка сообщения %1\", 0Dh, 0Ah, 0").arg(i);
        out << QStringLiteral("    dwTable%1    dd %2h, %3h, 0    ; таблица %1")
                   .arg(i)
                   .arg(0x400000 + i * 32, 0, 16)
                   .arg(0x10 + i, 0, 16);
    }
    out << "" << ".data?"
        << "    hInstance   HINSTANCE ?"
        << "    CommandLine LPSTR ?"
        << "    hwndEdit    HWND ?"
        << "" << ".code"
        << "start:"
        << "    invoke GetModuleHandle, NULL"
        << "    mov    hInstance, eax"
        << "    invoke GetCommandLine"
        << "    mov    CommandLine, eax"
        << "    invoke WinMain, hInstance, NULL, CommandLine, SW_SHOWDEFAULT"
        << "    invoke ExitProcess, eax";
    for (int proc = 0; out.size() < lineCount - 1; ++proc) {
        const QString p = QString::number(proc);
        const QString t = QString::number(proc % 120);
        const QStringList body = {
            "",
            ";-----------------------------------------------------------------------------",
            "; Обработчик " + p + ": сообщения окна и кнопок",
            ";-----------------------------------------------------------------------------",
            "WndProc" + p + " proc uses ebx esi edi hWnd:HWND, uMsg:UINT, wParam:WPARAM, lParam:LPARAM",
            "    LOCAL ps:PAINTSTRUCT",
            "    LOCAL hdc:HDC",
            "    LOCAL buffer[256]:BYTE",
            "",
            "    .if uMsg == WM_CREATE",
            "        invoke CreateWindowEx, WS_EX_CLIENTEDGE, addr ClassName, NULL, \\",
            "               WS_CHILD or WS_VISIBLE or ES_AUTOHSCROLL, 10, 10, 200, 24, \\",
            "               hWnd, IDC_EDIT1, hInstance, NULL",
            "        mov hwndEdit, eax",
            "    .elseif uMsg == WM_COMMAND",
            "        mov eax, wParam",
            "        .if ax == IDC_BUTTON1",
            "            invoke GetWindowText, hwndEdit, addr buffer, sizeof buffer",
            "            invoke MessageBox, hWnd, addr buffer, addr szText" + t + ", MB_OK",
            "        .endif",
            "    .elseif uMsg == WM_PAINT",
            "        invoke BeginPaint, hWnd, addr ps",
            "        mov hdc, eax",
            "        invoke TextOut, hdc, 8, 40, addr szText" + t + ", 12",
            "        invoke EndPaint, hWnd, addr ps",
            "    .elseif uMsg == WM_DESTROY",
            "        invoke PostQuitMessage, NULL",
            "    .else",
            "        invoke DefWindowProc, hWnd, uMsg, wParam, lParam",
            "        ret",
            "    .endif",
            "    lea esi, dwTable" + t + "              ; пройти по таблице",
            "    xor ecx, ecx",
            "@@next" + p + ":",
            "    mov eax, dword ptr [esi+ecx*4]",
            "    add eax, 0FFh",
            "    mov dword ptr [esi+ecx*4], eax",
            "    inc ecx",
            "    cmp ecx, 3",
            "    jb  @@next" + p,
            "    xor eax, eax",
            "    ret",
            "WndProc" + p + " endp",
        };
        for (const QString& line : body) {
            if (out.size() == lineCount - 1)
                break;
            out << line;
        }
    }
    out << "end start";
    return out;
}

// The generated source, its file, and the text the bare editor takes.
struct Source {
    QTemporaryDir dir;
    QString file;
    QString text;

    Source() {
        const QStringList lines = GenerateSource(kSourceLines);
        QDir(dir.path()).mkpath(QStringLiteral("prog"));
        file = dir.filePath(QStringLiteral("prog/window.asm"));
        qx::WriteTextFileLines(file, lines);
        text = lines.join(u'\n');
    }
};
const Source& TheSource() {
    static const Source source;
    return source;
}

void Open(const QString& file) {
    qx::FileDialog::QueueAnswer({true, file, 0});
    qx::frmMain->nOpenClick(qx::frmMain);
}

void OpenSetup(const benchmark::State&) {
    Session& s = SessionFor(g_openFamily.name);
    if (s.bare)
        return;
    // The first open maximises the code editor; the bare editor takes the size it ends with.
    Open(TheSource().file);
    qx::frmCodeEdit->MainEdit->PrepareVisibleLines();
    Settle(100);
    s.bare = std::make_unique<QPlainTextEdit>();
    s.bare->resize(qx::frmCodeEdit->MainEdit->size());
    s.bare->show();
    Settle();
    qx::MessageBoxHook::Clear();
}
void OpenTeardown(const benchmark::State&) {
    g_openFamily.EndRepetition(InstanceName("bm_open_source", -1, kOpenIterations));
}

void BM_OpenSource(benchmark::State& state) {
    const Source& source = TheSource();
    QPlainTextEdit* bare = g_session->bare.get();
    qx::SynEdit* main = qx::frmCodeEdit->MainEdit;
    double ours = 0, baseline = 0;
    for (auto _ : state) {
        try {
            qx::FileDialog::QueueAnswer({true, source.file, 0});
            const auto t0 = Clock::now();
            qx::frmMain->nOpenClick(qx::frmMain);
            main->PrepareVisibleLines();
            const auto t1 = Clock::now();
            state.SetIterationTime(Seconds(t0, t1));
            ours += Seconds(t0, t1);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        if (main->LineCount() != kSourceLines) {
            state.SkipWithError("the source did not open whole");
            break;
        }
        Settle();

        const auto t2 = Clock::now();
        bare->setPlainText(source.text);
        const auto t3 = Clock::now();
        baseline += Seconds(t2, t3);
        if (bare->blockCount() != kSourceLines) {
            state.SkipWithError("the bare editor did not take the whole text");
            break;
        }
        Settle();
    }
    if (BoxShown(state))
        return;
    if (bare->size() != main->size()) {
        state.SkipWithError("the bare editor is not the size of the code editor");
        return;
    }
    Report(state, "open", ours, baseline, "baseline_ms", 1e3);
}

}  // namespace

// ---------------------------------------------------------------- regenerating the source

// The skeleton with `buttons` push buttons made as the user makes them, regenerated once.
void RegenerateSetup(const benchmark::State& state) {
    SessionFor(g_regenerateFamily.name);
    if (qx::ButtonCount == 0) {
        qx::frmCodeEdit->MainEdit->Lines().LoadLines(qx::SourceSkeleton());
        qx::ProjectIni->WriteString(QStringLiteral("Form"), QStringLiteral("Font"), QStringLiteral("[Default]"));
    }
    while (qx::ButtonCount < state.range(0))
        qx::frmMain->nCrButtonClick(qx::frmMain);
    qx::frmObjInspector->vle->SetStrings({});  // no sheet to apply first
    qx::frmMain->nMASMClick(qx::frmMain);
    Settle();
    qx::MessageBoxHook::Clear();
}
void RegenerateTeardown(const benchmark::State& state) {
    g_regenerateFamily.EndRepetition(InstanceName("bench_regenerate", int(state.range(0)), kRegenerateIterations));
}

// Every designed control moves by one pixel before each F8, so every creation call
// changes and is committed; returns the mean time of one F8, or a negative time when a
// box was shown or the last control's new place is not in the source.
// `height` is the height the last control's creation call carries (none: its own).
double TimeMovedRegenerations(benchmark::State& state, const QString& last, const QString& height = {}) {
    const QList<QWidget*> controls = qx::frmFormEdit->DesignedControls();
    int step = 1;
    double ours = 0;
    for (auto _ : state) {
        for (QWidget* c : controls)
            c->move(c->x() + step, c->y());
        step = -step;
        const auto t0 = Clock::now();
        qx::frmMain->nMASMClick(qx::frmMain);
        const auto t1 = Clock::now();
        state.SetIterationTime(Seconds(t0, t1));
        ours += Seconds(t0, t1);
        RunQueued();
    }
    if (BoxShown(state))
        return -1;
    const QWidget* moved = qx::frmFormEdit->FindDesignedControl(last);
    const QString call = QStringLiteral(",%1,%2,%3,%4,hWnd,%5ID,")
                             .arg(moved->x())
                             .arg(moved->y())
                             .arg(moved->width())
                             .arg(height.isEmpty() ? QString::number(moved->height()) : height, last);
    bool found = false;
    for (const QString& line : qx::frmCodeEdit->MainEdit->Lines().ToStringList())
        found = found || line.contains(call);
    if (!found) {
        state.SkipWithError("the moved controls did not reach the source");
        return -1;
    }
    return ours / double(state.iterations());
}

void BM_Regenerate(benchmark::State& state) {
    const double per = TimeMovedRegenerations(state, QStringLiteral("button%1").arg(state.range(0)));
    if (per > 0)
        g_summary.samples["regenerate/" + std::to_string(state.range(0))].push_back({per, per});
}

// The skeleton with `controls` windowed controls of six kinds made as the user makes them,
// an open dialog after every 20, and the window font set; regenerated once.
int MixedMade() {
    return qx::ButtonCount + qx::LabelCount + qx::EditCount + qx::MemoCount + qx::CheckBoxCount + qx::ComboBoxCount;
}
void MixedSetup(const benchmark::State& state) {
    SessionFor(g_mixedFamily.name);
    if (MixedMade() == 0) {
        qx::frmCodeEdit->MainEdit->Lines().LoadLines(qx::SourceSkeleton());
        qx::ProjectIni->WriteString(QStringLiteral("Form"), QStringLiteral("Font"), QStringLiteral("Tahoma|10|Bold|"));
    }
    using Create = void (qx::TfrmMain::*)(QObject*);
    const Create kinds[] = {&qx::TfrmMain::nCrButtonClick, &qx::TfrmMain::nCrLabelClick,
                            &qx::TfrmMain::nCrEditClick,   &qx::TfrmMain::nCrMemoClick,
                            &qx::TfrmMain::nCrCheckBoxClick, &qx::TfrmMain::nCrComboBoxClick};
    for (int made = MixedMade(); made < state.range(0); made = MixedMade()) {
        (qx::frmMain->*kinds[made % 6])(qx::frmMain);
        if (made % 6 == 3) {
            const QString memo = QStringLiteral("memo%1").arg(qx::MemoCount);
            if (auto* m = qobject_cast<QPlainTextEdit*>(qx::frmFormEdit->FindDesignedControl(memo)))
                m->setPlainText(QStringLiteral("First line\nSecond line"));
        }
        if ((made + 1) % 20 == 0) {
            qx::frmMain->nCrOpenDialogClick(qx::frmMain);
            const int n = qx::OpenDialogCount;
            qx::ProjectIni->WriteString(QStringLiteral("opendlg%1").arg(n), QStringLiteral("Assotiate"),
                                        n % 2 ? QStringLiteral("WM_CREATE") : QStringLiteral("button1"));
        }
    }
    qx::frmObjInspector->vle->SetStrings({});
    qx::frmMain->nMASMClick(qx::frmMain);
    Settle();
    qx::MessageBoxHook::Clear();
}
void MixedTeardown(const benchmark::State& state) {
    g_mixedFamily.EndRepetition(InstanceName("bench_regenerate_mixed", int(state.range(0)), kRegenerateIterations));
}

void BM_RegenerateMixed(benchmark::State& state) {
    const double per = TimeMovedRegenerations(state, QStringLiteral("combobox%1").arg(qx::ComboBoxCount),
                                              QStringLiteral("64"));
    if (per > 0)
        g_summary.samples["mixed/" + std::to_string(state.range(0))].push_back({per, per});
}

BENCHMARK(BM_ApplyButtonSheet)->Name("bm_apply_sheet/button")->Arg(100)->Arg(1000)
    ->Setup(DesignSetup)->Teardown(ButtonTeardown)->Iterations(kApplyIterations)->Repetitions(kRepetitions)
    ->UseManualTime()->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);
BENCHMARK(BM_MemoSheet)->Name("bm_apply_sheet/memo")->Arg(100)->Arg(1000)
    ->Setup(DesignSetup)->Teardown(MemoTeardown)->Iterations(kSheetIterations)->Repetitions(kRepetitions)
    ->UseManualTime()->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);
BENCHMARK(BM_Regenerate)->Name("bench_regenerate")->Arg(100)->Arg(400)
    ->Setup(RegenerateSetup)->Teardown(RegenerateTeardown)->Iterations(kRegenerateIterations)
    ->Repetitions(kRepetitions)->UseManualTime()->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);
BENCHMARK(BM_RegenerateMixed)->Name("bench_regenerate_mixed")->Arg(100)->Arg(400)
    ->Setup(MixedSetup)->Teardown(MixedTeardown)->Iterations(kRegenerateIterations)
    ->Repetitions(kRepetitions)->UseManualTime()->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenSource)->Name("bm_open_source")
    ->Setup(OpenSetup)->Teardown(OpenTeardown)->Iterations(kOpenIterations)->Repetitions(kRepetitions)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);

// Speed of the code editor on big sources: loading a 50,000-line file until it is ready
// to paint (against a bare QPlainTextEdit taking the same text), and one keystroke in
// the middle of 5,000 and 50,000 lines with highlighting and the status panels.
//
//   cmake --build build --target quarrix_bench && ./build/quarrix_bench
//
// Goals: the load within 2x the bare widget; a keystroke under 16.7 ms (one frame at
// 60 Hz) and at 50,000 lines within 1.5x of 5,000 lines; a regeneration's commit of a
// span of 50,000 lines around the caret, which places the caret by a line diff, under
// 100 ms. The summary after the table gives the medians, the ratios and whether each
// goal holds.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

#include "platform/Application.h"
#include "platform/Colors.h"
#include "platform/Cp1251.h"
#include "platform/StatusBar.h"
#include "platform/SynEdit.h"
#include "platform/SynUniSyn.h"

namespace {

using qx::SynEdit;

// Both line counts must stay at 407 or more, the least for which GenerateAsm gives exactly that
// many lines with a closing "end start".
constexpr int kBigLines = 50000;
constexpr int kSmallLines = 5000;
constexpr int kWidth = 1000;
constexpr int kHeight = 700;

// ---------------------------------------------------------------- the source

// A MASM program of the given length: a header, a data section with strings, then
// procedures with labels, instructions, invokes, .if blocks and comments (some Russian,
// so the file exercises the code page).
QStringList GenerateAsm(int lineCount) {
    // The fixed parts come to 406 lines: 13 of header, 129 rounds of three data lines up to 400,
    // then six more up to ".code". Procedures of 41 lines follow, and the last one is cut wherever
    // the length runs out. For 5,000 lines that is 112 whole procedures (4,998 lines), one blank
    // line of the next and "end start".
    QStringList out;
    out.reserve(lineCount);
    const QStringList header = {
        ".386",
        ".model flat, stdcall",
        "option casemap :none   ; case sensitive",
        "",
        "include \\masm32\\include\\windows.inc",
        "include \\masm32\\include\\user32.inc",
        "include \\masm32\\include\\kernel32.inc",
        "includelib \\masm32\\lib\\user32.lib",
        "includelib \\masm32\\lib\\kernel32.lib",
        "",
        "WndProc PROTO :DWORD,:DWORD,:DWORD,:DWORD",
        "",
        ".data",
    };
    out << header;
    // Rounds 0 to 128 run, so szMsg0 to szMsg128 and their szCap partners exist; the procedures
    // refer to numbers 0 to 99 and so always name a defined string.
    for (int i = 0; out.size() < std::min(lineCount, 400); ++i) {
        out << QStringLiteral("    szMsg%1      db \"Сообщение номер %1: всё в порядке\", 0").arg(i);
        out << QStringLiteral("    szCap%1      db 'Caption %1', 0Dh, 0Ah, 0").arg(i);
        // The first arg(i) fills both %1 places, the second fills %2 in base 16: i = 2 gives
        // "dwValue2    dd 1020h    ; счётчик 2".
        out << QStringLiteral("    dwValue%1    dd %2h    ; счётчик %1").arg(i).arg(0x1000 + i * 16, 0, 16);
    }
    out << "" << ".data?" << "    hInstance   dd ?" << "    hWnd        HWND ?" << "" << ".code";
    int proc = 0;
    while (out.size() < lineCount) {
        // proc is already one ahead of p when the body is built, so Proc0 shows szMsg1 and Proc99
        // shows szMsg0.
        const QString p = QString::number(proc++);
        const QStringList body = {
            "",
            "; ---------------------------------------------------------------------------",
            "; Процедура " + p + ": обработка сообщений окна",
            "; ---------------------------------------------------------------------------",
            "Proc" + p + " proc uses ebx esi edi hWin:DWORD, uMsg:UINT, wParam:WPARAM, lParam:LPARAM",
            "    LOCAL rect:RECT",
            "    LOCAL buffer[260]:BYTE",
            "",
            "    mov eax, uMsg",
            "    .if eax == WM_CREATE",
            "        invoke GetModuleHandle, NULL",
            "        mov hInstance, eax",
            "        invoke MessageBox, hWin, addr szMsg" + QString::number(proc % 100) +
                ", addr szCap" + QString::number(proc % 100) + ", MB_OK or MB_ICONINFORMATION",
            "    .elseif eax == WM_DESTROY",
            "        invoke PostQuitMessage, 0",
            "    .else",
            "        invoke DefWindowProc, hWin, uMsg, wParam, lParam",
            "        ret",
            "    .endif",
            "    xor ecx, ecx                    ; обнулить счётчик",
            "    lea esi, buffer",
            "@@loop" + p + ":",
            "    mov al, byte ptr [esi+ecx]",
            "    cmp al, 0FFh",
            "    je @F",
            "    add dword ptr [ebx+4*ecx+8], 10",
            "    inc ecx",
            "    cmp ecx, 260",
            "    jb @@loop" + p,
            "@@:",
            "    push dword ptr [ebp+12]",
            "    call dword ptr [DispatchTable+4*eax]",
            "    shl eax, 2",
            "    test eax, eax",
            "    jnz @@done" + p,
            "    mov edx, offset szCap0",
            "    invoke lstrcpy, addr buffer, edx",
            "@@done" + p + ":",
            "    xor eax, eax",
            "    ret",
            "Proc" + p + " endp",
        };
        for (const QString& line : body) {
            // Stops one line short to keep room for "end start". Adding that line brings the size
            // to lineCount, which also ends the outer loop.
            if (out.size() == lineCount - 1)
                break;
            out << line;
        }
        if (out.size() == lineCount - 1)
            out << "end start";
    }
    return out;
}

// What every benchmark shares: the generated sources and their files.
struct Sources {
    // Declared first and so destroyed last; the directory and big.asm in it are removed only when
    // the other members are gone.
    QTemporaryDir dir;
    QStringList big = GenerateAsm(kBigLines);
    QStringList small = GenerateAsm(kSmallLines);
    QString bigFile;
    qx::SynUniSyn masm;

    // The member initialisers have generated both sources by the time this body runs, so big is
    // complete when it is written to the file.
    Sources() {
        bigFile = dir.filePath("big.asm");
        qx::WriteTextFileLines(bigFile, big);
        masm.LoadFromFile(QStringLiteral(QX_DATA_DIR "/masm.hgl"));
    }
};
// Points at the Sources object in main and is null until main sets it. The benchmarks and
// EditorWindow use it without a check, so none of them may run earlier.
Sources* g_sources = nullptr;

// ---------------------------------------------------------------- the editor window

QFont CourierNew13() {
    QFont f(QStringLiteral("Courier New"));
    f.setPixelSize(13);
    f.setStyleHint(QFont::Monospace);
    return f;
}

// The main editor as the code editor window sets it up, with the window's status bar
// and its change and status handlers.
struct EditorWindow {
    // Held by value, and the parent of the editor and the status bar: its destructor deletes both,
    // so the two raw pointers below must not be deleted by hand.
    QWidget window;
    SynEdit* editor;
    qx::TStatusBar* status;

    // Builds, shows and settles the window, so that the first layout and paint are over before a
    // benchmark starts its clock. The handlers are in place before any text is loaded, which makes
    // their cost part of the timed work.
    EditorWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        editor = new SynEdit(&window, QStringLiteral("MainEdit"));
        status = new qx::TStatusBar({100, 120, 55, 80, 60, 100, 50}, &window);
        // Stretch 1 gives the editor all the height the status bar leaves.
        layout->addWidget(editor, 1);
        layout->addWidget(status);

        // The highlighter is shared by all windows and belongs to Sources, which outlives them
        // because each window is local to a benchmark function.
        editor->SetHighlighter(&g_sources->masm);
        editor->SetEditorFont(CourierNew13());
        editor->SetTabWidth(4);
        editor->SetRightEdge(120);
        editor->SetWantTabs(true);
        qx::SynGutter g;
        g.color = qx::ColorFromValue(6974058);
        g.borderColor = qx::ColorFromValue(6974058);
        g.font = CourierNew13();
        g.leftOffset = 2;
        g.rightOffset = 4;
        g.showLineNumbers = true;
        g.width = 10;
        g.gradient = true;
        g.gradientStartColor = qx::ColorFromValue(11842740);
        g.gradientEndColor = qx::ColorFromValue(6974058);
        g.gradientSteps = 64;
        editor->SetGutter(g);
        editor->SetOptions(qx::eoAutoIndent | qx::eoDragDropEditing | qx::eoEnhanceEndKey | qx::eoGroupUndo |
                           qx::eoHideShowScrollbars | qx::eoScrollPastEol | qx::eoSmartTabDelete);

        // The handlers capture this, so an EditorWindow has to stay where it was built; the
        // QWidget member already rules out copying it.
        editor->OnStatusChange = [this](SynEdit* s) {
            WriteCaretPanels(s);
            status->SetText(2, s->InsertMode() ? QStringLiteral("Insert") : QStringLiteral("Replace"));
        };
        editor->OnClick = [this](SynEdit* s) { WriteCaretPanels(s); };
        editor->OnChange = [this](SynEdit*) {
            // Only the first change after the flag was cleared writes the panel and sets the flag;
            // further keystrokes leave here.
            if (editor->Modified())
                return;
            status->SetText(4, QStringLiteral("Изменен"));
            editor->SetModified(true);
        };

        window.resize(kWidth, kHeight);
        window.show();
        editor->setFocus();
        Settle();
    }

    void WriteCaretPanels(SynEdit* s) {
        status->SetText(0, QStringLiteral("Строка %1:%2").arg(s->CaretY()).arg(s->LineCount()));
        status->SetText(1, QStringLiteral("Символ %1:%2").arg(s->CaretX()).arg(s->TextLength()));
    }

    // Runs what the event loop has queued: layout, paints.
    static void Settle() {
        // Several passes, because handling one batch of events can queue another, as when a layout
        // asks for a repaint. Static, so that the plain widget's benchmark can settle without an
        // EditorWindow.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

// sendEvent delivers at once and does not take ownership, so the events can live on the stack and
// the widget has handled the key on return. The repaints it asks for stay queued until the caller
// runs the event loop.
void Key(QWidget* w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &release);
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// ---------------------------------------------------------------- loading

void BM_LoadSynEdit(benchmark::State& state) {
    // One window serves all iterations of a run, so from the second on a load also replaces the
    // 50,000 lines of the one before.
    EditorWindow w;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        w.editor->Lines().LoadFromFile(g_sources->bigFile);
        // Setting the text alone is not the goal: this call puts the preparation of the visible
        // lines inside the timed part as well.
        w.editor->PrepareVisibleLines();
        state.SetIterationTime(Seconds(t0));
        if (w.editor->LineCount() != kBigLines)
            state.SkipWithError("wrong line count after the load");
        // Runs the paints of this load untimed, so they do not spill into the next iteration's
        // measurement.
        EditorWindow::Settle();
    }
}

void BM_LoadPlainTextEdit(benchmark::State& state) {
    QPlainTextEdit edit;
    edit.resize(kWidth, kHeight);
    edit.show();
    EditorWindow::Settle();
    // Joined before the clock starts, so the baseline pays neither for reading a file nor for
    // building the string. No newline follows the last line; one there would make an extra block
    // and fail the count below.
    const QString text = g_sources->big.join(u'\n');
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        edit.setPlainText(text);
        state.SetIterationTime(Seconds(t0));
        if (edit.blockCount() != kBigLines)
            state.SkipWithError("wrong block count after the load");
        EditorWindow::Settle();
    }
}

// ---------------------------------------------------------------- typing

// One character typed in the middle line, with the colouring of the visible lines,
// the status panels and the repaint; the character is taken back untimed.
void TypeInTheMiddle(benchmark::State& state, const QStringList& lines) {
    EditorWindow w;
    w.editor->Lines().LoadLines(lines);
    const int middle = int(lines.size()) / 2;
    w.editor->SetCaretXY(5, middle);
    // Brings the caret line into view, so the timed repaint covers the line being typed in.
    w.editor->centerCursor();
    EditorWindow::Settle();
    const QString before = w.editor->Lines().Strings(middle - 1);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        Key(w.editor, Qt::Key_X, QStringLiteral("x"));
        w.editor->PrepareVisibleLines();
        QCoreApplication::processEvents();  // the paints and layouts the keystroke queued
        state.SetIterationTime(Seconds(t0));
        // Undoes the x after the time is taken, so every iteration starts from the same text.
        // Settle then drains the events this key queued, which the next timed processEvents would
        // otherwise pay for.
        Key(w.editor, Qt::Key_Backspace, QString());
        EditorWindow::Settle();
    }
    // Each x has been taken back by now, so the line must read as it did before the loop and the
    // caret must still be on it.
    if (w.editor->Lines().Strings(middle - 1) != before || w.editor->CaretY() != middle)
        state.SkipWithError("the typing did not go to the middle line");
    if (!w.status->Text(0).startsWith(QStringLiteral("Строка %1:").arg(middle)))
        state.SkipWithError("the status panels were not written");
}

void BM_Type5k(benchmark::State& state) { TypeInTheMiddle(state, g_sources->small); }
void BM_Type50k(benchmark::State& state) { TypeInTheMiddle(state, g_sources->big); }

// ---------------------------------------------------------------- a regeneration's commit

// The whole text rewritten as one span around the caret, with every step-th line changed
// (the first and the last among them), as a regeneration commits it: the caret's place is
// found by a line diff over the span. Untimed, the text is put back.
void ReplaceAroundTheCaret(benchmark::State& state, int step) {
    EditorWindow w;
    const QStringList& lines = g_sources->big;
    QStringList changed = lines;
    for (int i = 0; i < changed.size(); i += step)
        changed[i] += QStringLiteral(" ;changed");
    changed.last() += QStringLiteral(" ;changed");
    const int middle = int(lines.size()) / 2 + 1;
    for (auto _ : state) {
        w.editor->Lines().LoadLines(lines);
        w.editor->SetCaretXY(3, middle);
        EditorWindow::Settle();
        const auto t0 = std::chrono::steady_clock::now();
        w.editor->Lines().Replace(changed);
        state.SetIterationTime(Seconds(t0));
        if (w.editor->CaretY() != middle)
            state.SkipWithError("the caret left its line");
    }
}

void BM_ReplaceAroundTheCaret500(benchmark::State& state) { ReplaceAroundTheCaret(state, 100); }
void BM_ReplaceAroundTheCaret5000(benchmark::State& state) { ReplaceAroundTheCaret(state, 10); }

// ---------------------------------------------------------------- report

// The console table, plus the median of each benchmark for the summary.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Picks the medians out of the aggregate runs and passes everything on, without which no table
    // would be printed. function_name has no suffixes for repetitions or manual time, so the key
    // is plain "BM_Type5k". Microseconds are scaled to milliseconds, 250 becoming 0.25; the
    // benchmarks in the summary already use milliseconds.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians[r.run_name.function_name] = r.GetAdjustedRealTime() *
                                                    (r.time_unit == benchmark::kMicrosecond ? 1e-3 : 1.0);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;  // milliseconds
};

// Drops the two platform notices whatever their type, and all debug output. The rest goes to
// stderr, apart from the result table on stdout.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (msg.contains(QLatin1String("propagateSizeHints")) || msg.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(msg));
}

}  // namespace

BENCHMARK(BM_LoadPlainTextEdit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadSynEdit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Type5k)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Type50k)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ReplaceAroundTheCaret500)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ReplaceAroundTheCaret5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietHandler);
    qx::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Sources sources;
    g_sources = &sources;

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto median = [&](const char* name) {
        const auto it = reporter.medians.find(name);
        return it == reporter.medians.end() ? -1.0 : it->second;
    };
    const double bare = median("BM_LoadPlainTextEdit"), load = median("BM_LoadSynEdit");
    const double t5k = median("BM_Type5k"), t50k = median("BM_Type50k");
    printf("\nMedians (ms)\n");
    if (bare > 0 && load > 0)
        printf("  load 50k lines: SynEdit %.2f, bare QPlainTextEdit %.2f, ratio %.2f (goal <= 2.00): %s\n", load, bare,
               load / bare, load <= 2 * bare ? "holds" : "MISSED");
    if (t50k > 0)
        printf("  keystroke at line 25,000 of 50,000: %.3f (goal < 16.7): %s\n", t50k, t50k < 16.7 ? "holds" : "MISSED");
    if (t5k > 0 && t50k > 0)
        printf("  keystroke at 5,000 lines: %.3f; 50k / 5k ratio %.2f (goal <= 1.50): %s\n", t5k, t50k / t5k,
               t50k <= 1.5 * t5k ? "holds" : "MISSED");
    for (const char* name : {"BM_ReplaceAroundTheCaret500", "BM_ReplaceAroundTheCaret5000"}) {
        const double t = median(name);
        if (t > 0)
            printf("  %s: %.2f (goal < 100): %s\n", name, t, t < 100 ? "holds" : "MISSED");
    }
    return 0;
}

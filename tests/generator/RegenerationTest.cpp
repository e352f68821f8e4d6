// Refreshing the generated lines of designed push buttons in a copy of the source: every
// button's six lines are rewritten from the design, nothing else moves, and a second run
// on the same design changes nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/GeneratorDesigns.h"
#include "support/QtPrinters.h"

#include "creation/CreationLines.h"
#include "creation/DeletionLines.h"
#include "generator/Regeneration.h"
#include "workspace/SourceSkeleton.h"

namespace qx::test {
namespace {

const QString Arial = QStringLiteral("Arial,10,[],0,clWindowText");

class Regeneration : public ::testing::Test {
protected:
    QStringList source = SourceSkeleton();
    DesignSnapshot design = SkeletonWindowDesign();
    QStringList missing;

    // Creates button n as the creation command does (its first lines) and designs it.
    WindowedControlDesign& Create(int n, int tag) {
        StringLines lines(source);
        InsertWindowedControlLines(lines, NewWindowedControl(ControlKind::Button, n, tag), false);
        source = lines.List();
        design.counters.buttonCount = std::max(design.counters.buttonCount, n);
        design.controls.append({ControlKind::Button, QStringLiteral("button%1").arg(n), tag, 8, 8, 75, 25,
                                QStringLiteral("Button%1").arg(n)});
        return design.controls.last();
    }
    void Run() { source = RegenerateSource(source, design, &missing); }

    int At(const QString& line) const { return int(source.indexOf(line)); }
    int MarkerAt(const QString& marker) const { return MarkerIndex(StringLines(source), marker); }
    // The count lines directly under the marker.
    QStringList Under(const QString& marker, int count) const {
        return source.mid(MarkerAt(marker) + 1, count);
    }
    void Remove(const QString& line) { source.removeAt(source.indexOf(line)); }
};

TEST_F(Regeneration, ButtonLinesCarryTheDesign) {
    Create(1, 1);
    WindowedControlDesign& b = Create(2, 2);
    b.left = 16;
    b.top = 40;
    b.width = 120;
    b.height = 33;
    b.caption = QStringLiteral("Пуск");
    const qsizetype count = source.size();
    Run();

    EXPECT_EQ(source.size(), count);
    EXPECT_EQ(Under(Marker::Const, 2), QStringList({"button2ID\t\tequ 2", "button1ID\t\tequ 1"}));
    EXPECT_EQ(Under(Marker::DataUninit, 2), QStringList({"hwndbutton2\t\tHWND ?", "hwndbutton1\t\tHWND ?"}));
    EXPECT_EQ(Under(Marker::Data, 2),
              QStringList({"Textbutton2\t\tdb \"Пуск\",0", "Textbutton1\t\tdb \"Button1\",0"}));
    EXPECT_EQ(Under(Marker::WmCreate, 5),
              QStringList({"invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textbutton2,WS_CHILD or BS_DEFPUSHBUTTON"
                           " or WS_VISIBLE,16,40,120,33,hWnd,button2ID,hInstance,0",
                           "\t\tmov\t\thwndbutton2,eax",
                           "invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textbutton1,WS_CHILD or BS_DEFPUSHBUTTON"
                           " or WS_VISIBLE,8,8,75,25,hWnd,button1ID,hInstance,0",
                           "\t\tmov\t\thwndbutton1,eax",
                           "\t.ELSEIF uMsg == WM_COMMAND"}));
    EXPECT_TRUE(missing.isEmpty());
}

// The caption line and the creation line follow caption, Visible value and style text.
struct LineCase {
    const char* caption;
    const char* visible;
    const char* style;
    const char* captionLine;
    const char* createTail;  // after "ADDR Textbutton1,"
};

TEST_F(Regeneration, CaptionVisibleAndStyle) {
    const LineCase cases[] = {
        {"", "True", "WS_CHILD or BS_DEFPUSHBUTTON", "Textbutton1\t\tdb 0,0",
         "WS_CHILD or BS_DEFPUSHBUTTON or WS_VISIBLE,8,8,75,25,"},
        {"Да, нет", "False", "WS_CHILD or BS_DEFPUSHBUTTON", "Textbutton1\t\tdb \"Да, нет\",0",
         "WS_CHILD or BS_DEFPUSHBUTTON,8,8,75,25,"},
        {"x", "true", "WS_CHILD", "Textbutton1\t\tdb \"x\",0", "WS_CHILD,8,8,75,25,"},
        {"x", "", "WS_CHILD or BS_PUSHBUTTON or WS_TABSTOP", "Textbutton1\t\tdb \"x\",0",
         "WS_CHILD or BS_PUSHBUTTON or WS_TABSTOP,8,8,75,25,"},
    };
    Create(1, 1);
    for (const LineCase& c : cases) {
        design.controls[0].caption = QString::fromUtf8(c.caption);
        design.controls[0].visible = QString::fromUtf8(c.visible);
        design.styles.button = QString::fromUtf8(c.style);
        Run();
        SCOPED_TRACE(c.captionLine);
        EXPECT_EQ(Under(Marker::Data, 1), QStringList{QString::fromUtf8(c.captionLine)});
        EXPECT_EQ(Under(Marker::WmCreate, 1),
                  QStringList{"invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textbutton1," +
                              QString::fromUtf8(c.createTail) + "hWnd,button1ID,hInstance,0"});
        EXPECT_EQ(source.count(QString::fromUtf8(c.captionLine)), 1);
    }
}

TEST_F(Regeneration, FontLineComesAndGoesWithTheFormFont) {
    Create(1, 1);
    Create(2, 2);
    const QString font1 = "\t\tinvoke\tSendMessage,hwndbutton1,WM_SETFONT,hFontN,1";
    const QString font2 = "\t\tinvoke\tSendMessage,hwndbutton2,WM_SETFONT,hFontN,1";

    design.formFont = Arial;
    Run();
    // Each under its own handle store.
    EXPECT_EQ(At(font2), At("\t\tmov\t\thwndbutton2,eax") + 1);
    EXPECT_EQ(At(font1), At("\t\tmov\t\thwndbutton1,eax") + 1);
    const QStringList withFont = source;
    Run();
    EXPECT_EQ(source, withFont);

    design.formFont = QStringLiteral("[default]");  // only the exact text means no font
    Run();
    EXPECT_EQ(source, withFont);

    design.formFont = QStringLiteral("[Default]");
    Run();
    EXPECT_EQ(At(font1), -1);
    EXPECT_EQ(At(font2), -1);
    EXPECT_EQ(source.size(), withFont.size() - 2);
}

TEST_F(Regeneration, DeletedNumbersAndOtherKindsAreSkipped) {
    Create(1, 1);
    Create(2, 2);
    Create(3, 3);
    design.controls.removeAt(1);  // button2 deleted, its lines (here) left behind
    design.controls.append({ControlKind::Label, "button4", 9, 1, 2, 3, 4, "L"});
    design.counters.buttonCount = 4;
    // Hand-edited: would be rewritten if button2 were refreshed.
    source.replace(source.indexOf("button2ID\t\tequ 2"), "button2ID\t\tequ 77");
    source.append("Textbutton4\t\tdb \"old\",0");
    const QStringList before = source;
    Run();

    // Apart from the lines of button1 and button3, the source reads as it did.
    static const char* const Refreshed[] = {"button1ID", "hwndbutton1", "Textbutton1",
                                            "button3ID", "hwndbutton3", "Textbutton3"};
    auto others = [](const QStringList& lines) {
        QStringList kept;
        for (const QString& line : lines)
            if (std::none_of(std::begin(Refreshed), std::end(Refreshed),
                             [&](const char* word) { return ContainsWholeWord(word, line); }))
                kept.append(line);
        return kept;
    };
    EXPECT_EQ(others(source), others(before));
    EXPECT_EQ(source.size(), before.size());
    EXPECT_EQ(Under(Marker::WmCreate, 1).value(0),
              "invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textbutton3,WS_CHILD or BS_DEFPUSHBUTTON"
              " or WS_VISIBLE,8,8,75,25,hWnd,button3ID,hInstance,0");
    EXPECT_NE(At("invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textbutton1,WS_CHILD or BS_DEFPUSHBUTTON"
                 " or WS_VISIBLE,8,8,75,25,hWnd,button1ID,hInstance,0"),
              -1);
}

TEST_F(Regeneration, Button1AndButton10KeepTheirOwnLines) {
    for (int n = 1; n <= 10; ++n)
        Create(n, n);
    design.controls.erase(design.controls.begin() + 1, design.controls.begin() + 9);  // only 1 and 10 left
    design.formFont = Arial;
    Run();
    Run();
    const QStringList six = {"button%1ID\t\tequ %1", "hwndbutton%1\t\tHWND ?", "Textbutton%1\t\tdb \"Button%1\",0",
                             "\t\tinvoke\tSendMessage,hwndbutton%1,WM_SETFONT,hFontN,1", "\t\tmov\t\thwndbutton%1,eax",
                             "invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textbutton%1,WS_CHILD or BS_DEFPUSHBUTTON"
                             " or WS_VISIBLE,8,8,75,25,hWnd,button%1ID,hInstance,0"};
    for (const QString& form : six) {
        EXPECT_EQ(source.count(form.arg(1)), 1) << form.arg(1).toStdString();
        EXPECT_EQ(source.count(form.arg(10)), 1) << form.arg(10).toStdString();
        EXPECT_LT(At(form.arg(10)), At(form.arg(1))) << form.toStdString();
    }
    EXPECT_EQ(Under(Marker::Const, 1), QStringList{"button10ID\t\tequ 10"});
}

TEST_F(Regeneration, OldLinesAreFoundWhereverTheyStand) {
    Create(1, 1);
    Create(2, 2);
    // Moved by hand to the end, and a copy of a user's that only differs in letter case.
    Remove("hwndbutton1\t\tHWND ?");
    source.append("hwndbutton1\t\tHWND ?");
    source.append("Button1ID\t\tequ 1");
    source.append("hwndbutton1x\t\tHWND ?");
    Run();

    EXPECT_EQ(source.count("hwndbutton1\t\tHWND ?"), 1);
    EXPECT_EQ(Under(Marker::DataUninit, 2), QStringList({"hwndbutton2\t\tHWND ?", "hwndbutton1\t\tHWND ?"}));
    EXPECT_EQ(source.mid(source.size() - 2), QStringList({"Button1ID\t\tequ 1", "hwndbutton1x\t\tHWND ?"}));
}

TEST_F(Regeneration, ASecondRunChangesNothing) {
    Create(1, 1);
    Create(2, 2).caption.clear();
    Create(3, 3).visible = "False";
    design.formFont = Arial;
    Run();
    const QStringList once = source;
    Run();
    EXPECT_EQ(source, once);
}

TEST_F(Regeneration, WithoutItsMarkerAStepWritesAtTheTopAndTheMarkerIsListed) {
    struct Case {
        QString marker;
        QStringList top;  // the steps' lines, as they would stand under the marker
    };
    const Case cases[] = {
        {Marker::Const, {"button1ID\t\tequ 5"}},
        {Marker::DataUninit, {"hwndbutton1\t\tHWND ?"}},
        {Marker::WmCreate,
         {"invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textbutton1,WS_CHILD or BS_DEFPUSHBUTTON or WS_VISIBLE"
          ",8,8,75,25,hWnd,button1ID,hInstance,0",
          "\t\tmov\t\thwndbutton1,eax"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker.toStdString());
        source = SourceSkeleton();
        design = SkeletonWindowDesign();
        missing.clear();
        Create(1, 1).tag = 5;
        Remove(c.marker);
        const int lines = int(source.size());
        Run();
        const QStringList once = source;
        Run();

        EXPECT_EQ(source, once);  // the lines at the top are found again and rewritten
        EXPECT_EQ(source.mid(0, c.top.size()), c.top);
        for (const QString& line : c.top)
            EXPECT_EQ(source.count(line), 1) << line.toStdString();
        EXPECT_EQ(source.size(), lines);  // every old line went
        EXPECT_EQ(missing, QStringList{c.marker});
    }
    EXPECT_EQ(MissingMarkersWarning({Marker::WmCreate, Marker::DefWindowProc, Marker::Data}),
              "Не найдены строки-маркеры, часть кода не обновлена:\n"
              ".ELSEIF uMsg == WM_CREATE\n"
              "invoke DefWindowProc,hWnd,uMsg,wParam,lParam\n"
              ".data");
    EXPECT_EQ(MissingMarkersWarning({}), "");
}

TEST_F(Regeneration, EmptySourceStaysEmpty) {
    Create(1, 1);
    source.clear();
    Run();
    EXPECT_TRUE(source.isEmpty());
    EXPECT_TRUE(missing.isEmpty());
}

// The passes taken literally: for each step, every line that begins with its prefix and
// holds it as a whole word goes, then the new line goes directly under the marker.
QStringList LiteralPasses(QStringList lines, const QList<LineRefresh>& steps) {
    for (const LineRefresh& step : steps) {
        if (MarkerIndex(StringLines(lines), step.marker) < 0)
            continue;
        for (qsizetype j = lines.size() - 1; j >= 0; --j)
            if (lines[j].startsWith(step.prefix) && ContainsWholeWord(step.prefix, lines[j]))
                lines.removeAt(j);
        if (step.line)
            lines.insert(MarkerIndex(StringLines(lines), step.marker) + 1, *step.line);
    }
    return lines;
}

TEST_F(Regeneration, OneSweepEqualsThePassesTakenLiterally) {
    for (int n = 1; n <= 12; ++n)
        Create(n, n + 100);
    design.controls.removeAt(4);
    design.controls[9].caption = "Textbutton1";  // button11's caption holds button1's prefix
    design.formFont = Arial;
    // Lines that several steps take, lines in odd places, a marker typed in capitals.
    source.append("button10ID equ 5 ; button1ID");
    source.append("hwndbutton1\t\tHWND ?");
    source.prepend("Textbutton12 textBUTTON1");
    source.replace(source.indexOf(".data?"), ".DATA?");
    source.insert(3, "\t\tmov\t\thwndbutton1,eax");

    const QList<LineRefresh> steps = ButtonRefreshes(design);
    EXPECT_EQ(steps.size(), 11 * 6);
    const QStringList once = LiteralPasses(source, steps);
    Run();
    EXPECT_EQ(source, once);
    // Now button11's caption line holds "Textbutton1" as a word, so button1 takes it too.
    const QStringList twice = LiteralPasses(once, steps);
    Run();
    EXPECT_EQ(source, twice);
}

}  // namespace
}  // namespace qx::test

// The blocks after the push buttons' lines, over copies of the source: the other nine
// windowed kinds with the rich edits' library line, the buttons' click branches, the open
// and save dialogs and the window font. Each is checked against its passes taken one by
// one, as the user would trace them, on sources where the order of the passes matters.
#include <gtest/gtest.h>

#include "support/GeneratorDesigns.h"
#include "support/QtPrinters.h"

#include "creation/CreationLines.h"
#include "creation/DeletionLines.h"
#include "generator/BlockLines.h"
#include "generator/Blocks.h"
#include "generator/Regeneration.h"
#include "workspace/SourceSkeleton.h"

namespace qx::test {
namespace {

// Stands without leading tabs, and lines are compared whole, so an indented copy of it does not
// count as the library line.
const QString LibraryLine = QStringLiteral("invoke LoadLibrary,ADDR RichEditLib");

// Finds the first line equal to the given one as a whole, ignoring case. An absent line gives -1,
// so a caller that inserts at the result plus one without a check writes at the top of the source.
int IndexOf(const QStringList& lines, const QString& line) {
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].compare(line, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// ---- the passes one by one -------------------------------------------------------------

// One pass: the old lines go, then the new line goes directly under the marker.
void Pass(QStringList& lines, const LineRefresh& step) {
    // Without the marker the old lines stay too: removing them with no place for the new line
    // would lose it.
    if (lines.isEmpty() || IndexOf(lines, step.marker) < 0)
        return;
    QStringList kept;
    // The prefix is compared with case, unlike the marker. With wholeWord set, a line that merely
    // begins with the prefix is kept: Titleopendlg1 also begins opendlg10's title line, which
    // belongs to another dialog.
    for (const QString& line : lines)
        if (step.prefix.isEmpty() || !line.startsWith(step.prefix) ||
            (step.wholeWord && !ContainsWholeWord(step.prefix, line)))
            kept.append(line);
    lines = kept;
    // The marker is searched again because the removal may have moved it. A step without a line
    // only removes.
    if (step.line)
        lines.insert(IndexOf(lines, step.marker) + 1, *step.line);
}

// The nine kinds' passes, with the library line moved after every rich edit.
QStringList WindowedPassesOneByOne(QStringList lines, const DesignSnapshot& design) {
    // Each step works on the lines the step before it left, and each new line goes directly under
    // its marker. What a later step writes therefore stands above what an earlier one wrote, and
    // the buttons end up lowest.
    for (const LineRefresh& step : ButtonRefreshes(design) + OtherWindowedRefreshes(design)) {
        Pass(lines, step);
        // Only the steps for the rich edits' creation calls have this prefix, so the library line
        // is moved once per rich edit and not for the other kinds. Without the WM_CREATE marker it
        // is left where it is.
        if (step.prefix.startsWith(QStringLiteral("invoke CreateWindowEx,0,ADDR ReditClName,")) &&
            IndexOf(lines, Marker::WmCreate) >= 0) {
            // The first library line of the whole source is taken, not the one nearest the marker.
            // A copy in the .data section is therefore used up before the one under WM_CREATE, and
            // which copies remain depends on the number of rich edits.
            const int old = IndexOf(lines, LibraryLine);
            if (old >= 0)
                lines.removeAt(old);
            // The position is computed after the removal: taking away a line above the marker
            // moves the marker up by one.
            lines.insert(IndexOf(lines, Marker::WmCreate) + 1, LibraryLine);
        }
    }
    return lines;
}

// Holds one source and one design that a test changes before calling Run. Run writes its result
// back into source, so a second Run works on generated lines and shows whether they are replaced
// or pile up. Create keeps the source, the counters and the list of controls in step.
class Blocks : public ::testing::Test {
protected:
    QStringList source = SourceSkeleton();
    DesignSnapshot design;
    QStringList missing;

    Blocks() { design.window = SkeletonCreationWindow(); }
    // CounterOf gives a pointer to a member of the counters. The result is a reference, so Create
    // can raise the counter through it.
    int& Counter(ControlKind kind) { return design.counters.*CounterOf(kind); }
    // Creates control n of the kind as its creation command does and designs it.
    WindowedControlDesign& Create(ControlKind kind, int n, int tag) {
        // The creation commands' functions edit this wrapper. The fixture's source takes over the
        // result from List() only after all insertions are done.
        StringLines lines(source);
        const QString name = KindPrefix(kind) + QString::number(n);
        if (kind == ControlKind::OpenDialog || kind == ControlKind::SaveDialog) {
            InsertFileDialogLines(lines, kind, name);
        } else {
            const WindowedControl c = NewWindowedControl(kind, n, tag);
            InsertWindowedControlLines(lines, c, false);
        }
        source = lines.List();
        // The counter holds the highest number created so far, not the number of controls.
        // Creating a lower number later does not lower it, and it stays when a test removes
        // controls from the design.
        Counter(kind) = std::max(Counter(kind), n);
        WindowedControlDesign d;
        d.kind = kind;
        d.name = name;
        d.tag = tag;
        // Control 1 stands at 8 and control 2 at 16. The calls expected for control 1 therefore
        // read 8,16,100,20 for left, top, width and height.
        d.left = 8 * n;
        d.top = 16;
        d.width = 100;
        d.height = 20;
        d.caption = QStringLiteral("Caption %1").arg(n);
        design.controls.append(d);
        // The reference points into the list, so it may be used only until the next Create:
        // appending can move the elements.
        return design.controls.last();
    }
    void Run() { source = RegenerateSource(source, design, &missing); }
    // Exact and case-sensitive, unlike IndexOf. Tests that look for a line in another case need
    // IndexOf.
    int At(const QString& line) const { return int(source.indexOf(line)); }
    // Fewer lines come back when the source ends early. If the marker is absent, IndexOf gives -1
    // and the lines are taken from the top of the source.
    QStringList Under(const QString& marker, int count) const {
        return source.mid(IndexOf(source, marker) + 1, count);
    }
};

// ---- the nine kinds ---------------------------------------------------------------------

TEST_F(Blocks, EachKindHasItsOwnTabsHeadAndSuffix) {
    // The create text ends before the coordinates, which the check below adds. Two kinds stand
    // out: the list box's text line is db 0,0 although its design has a caption, and the group box
    // has its BS_ style after WS_VISIBLE.
    const struct {
        ControlKind kind;
        const char* id;
        const char* handle;
        const char* text;
        const char* create;  // with the default style of the kind, visible
    } cases[] = {
        {ControlKind::Label, "label1ID\t\tequ 7", "hwndlabel1\t\tHWND ?", "Textlabel1\t\tdb \"Caption 1\",0",
         "invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,ADDR Textlabel1,WS_CHILD or SS_LEFT or SS_NOTIFY or WS_VISIBLE,"},
        {ControlKind::Edit, "edit1ID\t\t\tequ 7", "hwndedit1\t\tHWND ?", "Textedit1\t\tdb \"Caption 1\",0",
         "invoke CreateWindowEx,WS_EX_CLIENTEDGE,ADDR EditClName,ADDR Textedit1,WS_CHILD or ES_LEFT or ES_AUTOHSCROLL or "
         "WS_VISIBLE,"},
        {ControlKind::Memo, "memo1ID\t\t\tequ 7", "hwndmemo1\t\tHWND ?", "Textmemo1\t\tdb \"Caption 1\",0",
         "invoke CreateWindowEx,WS_EX_CLIENTEDGE,ADDR EditClName,ADDR Textmemo1,WS_CHILD or ES_LEFT or ES_AUTOHSCROLL or "
         "ES_AUTOVSCROLL or ES_MULTILINE or WS_VISIBLE,"},
        {ControlKind::RichEdit, "richedit1ID\t\tequ 7", "hwndrichedit1\tHWND ?", "Textrichedit1\tdb \"Caption 1\",0",
         "invoke CreateWindowEx,0,ADDR ReditClName,ADDR Textrichedit1,WS_CHILDWINDOW or ES_AUTOHSCROLL or ES_AUTOVSCROLL "
         "or ES_NOHIDESEL or ES_SUNKEN or ES_MULTILINE or WS_VSCROLL or WS_HSCROLL or WS_VISIBLE,"},
        {ControlKind::CheckBox, "checkbox1ID\t\tequ 7", "hwndcheckbox1\tHWND ?", "Textcheckbox1\tdb \"Caption 1\",0",
         "invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textcheckbox1,WS_CHILD or BS_AUTOCHECKBOX or WS_VISIBLE,"},
        {ControlKind::RadioButton, "radiobtn1ID\t\tequ 7", "hwndradiobtn1\tHWND ?", "Textradiobtn1\tdb \"Caption 1\",0",
         "invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textradiobtn1,WS_CHILD or BS_AUTORADIOBUTTON or WS_VISIBLE,"},
        {ControlKind::ComboBox, "combobox1ID\t\tequ 7", "hwndcombobox1\tHWND ?", "Textcombobox1\tdb \"Caption 1\",0",
         "invoke CreateWindowEx,WS_EX_CLIENTEDGE,ADDR CboxClName,ADDR Textcombobox1,WS_CHILD or WS_BORDER or "
         "CBS_HASSTRINGS or CBS_DROPDOWNLIST or WS_VSCROLL or WS_VISIBLE,"},
        {ControlKind::ListBox, "listbox1ID\t\tequ 7", "hwndlistbox1\tHWND ?", "Textlistbox1\tdb 0,0",
         "invoke CreateWindowEx,WS_EX_CLIENTEDGE,ADDR LboxClName,ADDR Textlistbox1,WS_CHILD or CBS_HASSTRINGS or "
         "LBS_NOINTEGRALHEIGHT or WS_VISIBLE,"},
        {ControlKind::GroupBox, "groupbox1ID\t\tequ 7", "hwndgroupbox1\tHWND ?", "Textgroupbox1\tdb \"Caption 1\",0",
         "invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textgroupbox1,WS_CHILD or WS_VISIBLE or BS_GROUPBOX,"},
    };
    // The cases share one fixture, so source, controls and counters are all reset. A leftover
    // counter would make the next case treat the previous kind's control as deleted.
    for (const auto& c : cases) {
        SCOPED_TRACE(KindPrefix(c.kind).toStdString());
        source = SourceSkeleton();
        design.controls.clear();
        design.counters = {};
        Create(c.kind, 1, 7);
        Run();
        // The second run meets the first run's lines as old ones, so the lines checked below have
        // been removed and written again once.
        Run();
        EXPECT_EQ(Under(Marker::Const, 1), QStringList{c.id});
        EXPECT_EQ(Under(Marker::DataUninit, 1), QStringList{c.handle});
        EXPECT_EQ(Under(Marker::Data, 1), QStringList{c.text});
        // The combo box's call takes its height from storeHeight, which Create leaves at its
        // default. The 20 set as height appears in the calls of the other kinds.
        const QString height = c.kind == ControlKind::ComboBox ? "64" : "20";
        // For a rich edit the library line comes first under the marker, so its call is the second
        // line: three lines are read and the first is dropped. For the other kinds two lines are
        // read and both are kept.
        const int create = c.kind == ControlKind::RichEdit ? 2 : 1;
        EXPECT_EQ(Under(Marker::WmCreate, create + 1).mid(create - 1),
                  (QStringList{QString::fromUtf8(c.create) + "8,16,100," + height + ",hWnd," + KindPrefix(c.kind) +
                                   "1ID,hInstance,0",
                               "\t\tmov\t\thwnd" + KindPrefix(c.kind) + "1,eax"}));
        EXPECT_TRUE(missing.isEmpty());
    }
}

// A hidden control's call carries the style from the design without WS_VISIBLE. The check box,
// radio button and group box still get their BS_ style appended, even when the style was replaced.
TEST_F(Blocks, HiddenControlsAndTheComboBoxHeightFromTheStore) {
    const struct {
        ControlKind kind;
        const char* tail;  // after the style
    } cases[] = {
        {ControlKind::Label, ",8,16,100,20,"},
        {ControlKind::CheckBox, " or BS_AUTOCHECKBOX,8,16,100,20,"},
        {ControlKind::RadioButton, " or BS_AUTORADIOBUTTON,8,16,100,20,"},
        {ControlKind::GroupBox, " or BS_GROUPBOX,8,16,100,20,"},
        {ControlKind::ComboBox, ",8,16,100,x12,"},
        {ControlKind::ListBox, ",8,16,100,20,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(KindPrefix(c.kind).toStdString());
        source = SourceSkeleton();
        design.controls.clear();
        design.counters = {};
        WindowedControlDesign& d = Create(c.kind, 1, 3);
        d.visible = "true";  // only the exact "True" means visible
        // The stored height is text and reaches the call unchanged, even when it is no number.
        // Only the combo box uses it, the others keep 20.
        d.storeHeight = "x12";
        // One short style for the six kinds makes whatever the generator adds to it visible in the
        // call.
        design.styles.label = design.styles.checkBox = design.styles.radioButton = design.styles.groupBox =
            design.styles.comboBox = design.styles.listBox = "S";
        Run();
        const QString call = Under(Marker::WmCreate, 1).value(0);
        // The comma before S pins the start of the style argument, so anything put in front of the
        // style or between it and the coordinates fails the check.
        EXPECT_TRUE(call.endsWith(",S" + QString::fromUtf8(c.tail) + "hWnd," + d.name + "ID,hInstance,0"))
            << call.toStdString();
    }
}

TEST_F(Blocks, MemoTextsBecomeOneDataLine) {
    const struct {
        const char* text;
        const char* data;
    } cases[] = {
        {"", "db 0,0"},
        {"one", "db \"one\",0"},
        {"Line one\r\nLine two", "db \"Line one\",13,10,\"Line two\",0"},
        {"a\nb\nc", "db \"a\",13,10,\"b\",13,10,\"c\",0"},
        // An empty line is its line break alone: MASM takes no "" item.
        {"A\n\nB", "db \"A\",13,10,13,10,\"B\",0"},
        {"\nB", "db 13,10,\"B\",0"},
        {"A\n\n", "db \"A\",13,10,0"},
        {"A\n", "db \"A\",0"},  // a closing line break starts no line
        {"say \"hi\"", "db \"say \"hi\"\",0"},
    };
    Create(ControlKind::Memo, 1, 1);
    // This reference comes from the last Create and stays usable. The memo is reached by its index
    // instead, since this call may have moved the list's elements.
    WindowedControlDesign& rich = Create(ControlKind::RichEdit, 1, 2);
    for (const auto& c : cases) {
        design.controls[0].caption = rich.caption = QString::fromUtf8(c.text);
        // The source is not reset between the texts, so every run after the first starts from the
        // data lines of the text before it.
        Run();
        EXPECT_GE(At("Textmemo1\t\t" + QString::fromUtf8(c.data)), 0) << c.text;
        EXPECT_GE(At("Textrichedit1\t" + QString::fromUtf8(c.data)), 0) << c.text;
    }
}

// Passes insert directly under the marker, so the kind handled last stands on top. Buttons come
// first in the passes and end lowest, group boxes come last and end highest. Within a kind the
// same holds for the numbers: 2 stands above 1.
TEST_F(Blocks, KindsStandInTheirOrderUnderEveryMarker) {
    // This creation order differs from the expected one below, so the result can't follow from the
    // order of the controls in the design.
    const ControlKind kinds[] = {ControlKind::GroupBox, ControlKind::Label, ControlKind::ComboBox,
                                 ControlKind::Edit, ControlKind::CheckBox, ControlKind::RichEdit,
                                 ControlKind::ListBox, ControlKind::Memo, ControlKind::RadioButton, ControlKind::Button};
    int tag = 0;
    for (const ControlKind kind : kinds)
        for (int n = 1; n <= 2; ++n)
            Create(kind, n, ++tag);
    design.formFont = "Tahoma|8|";
    Run();
    const char* order[] = {"groupbox2", "groupbox1", "listbox2", "listbox1", "combobox2", "combobox1",
                           "radiobtn2", "radiobtn1", "checkbox2", "checkbox1", "richedit2", "richedit1",
                           "memo2",     "memo1",     "edit2",     "edit1",     "label2",    "label1",
                           "button2",   "button1"};
    QStringList ids;
    for (const char* name : order)
        ids.append(QString::fromLatin1(name) + "ID");
    QStringList underConst;
    // A line such as label1ID, two tabs and its equ is cut at the first tab, which leaves label1ID
    // to compare.
    for (const QString& line : Under(Marker::Const, 20))
        underConst.append(line.left(line.indexOf(u'\t')));
    EXPECT_EQ(underConst, ids);
    // The library line directly above the rich edits' lines.
    const int lib = At(LibraryLine);
    // The check boxes' passes run after the rich edits', so their lines lie above. The last line
    // of checkbox1 is therefore the direct neighbour of the library line.
    EXPECT_EQ(source.value(lib - 1), "\t\tinvoke\tSendMessage,hwndcheckbox1,WM_SETFONT,hFontN,1");
    EXPECT_TRUE(source.value(lib + 1).startsWith("invoke CreateWindowEx,0,ADDR ReditClName,ADDR Textrichedit2,"));
    EXPECT_EQ(source.count(LibraryLine), 1);
    const QStringList once = source;
    // A repeated run on an unchanged design must give back the same lines. If any pass failed to
    // recognise its own output, the source would grow with every run.
    Run();
    EXPECT_EQ(source, once);
}

TEST_F(Blocks, TheLibraryLineMovesAsItDoesAfterEveryRichEdit) {
    // Library lines above the marker are used up one by one, an indented one is none.
    struct Case {
        int richEdits;
        QStringList above;  // library lines put into the .data section
        bool belowTwice;    // a second library line further down the procedure
    };
    // The upper-case copy counts as a library line and the indented one does not. The cases vary
    // whether the copies above run out before the rich edits do, because from then on the line
    // under the marker itself is moved.
    const Case cases[] = {
        {1, {}, false}, {3, {}, true}, {2, {LibraryLine}, false}, {3, {LibraryLine}, true},
        {2, {LibraryLine, LibraryLine.toUpper()}, false}, {3, {LibraryLine, LibraryLine, LibraryLine}, false},
        {4, {LibraryLine, LibraryLine}, true}, {2, {"\t" + LibraryLine}, false},
    };
    for (const Case& c : cases) {
        // The number is rich edits times ten plus copies above, so 31 means three rich edits and
        // one copy. Two cases show as 21, the plain copy and the indented one.
        SCOPED_TRACE(c.richEdits * 10 + int(c.above.size()));
        source = SourceSkeleton();
        design.controls.clear();
        design.counters = {};
        for (int n = 1; n <= c.richEdits; ++n)
            Create(ControlKind::RichEdit, n, n);
        // The check box's passes follow the rich edits' and push the library line further down, so
        // its final place is not simply the first line under the marker.
        Create(ControlKind::CheckBox, 1, 9);
        for (const QString& line : c.above)
            source.insert(IndexOf(source, Marker::Data) + 1, line);
        // This copy stands after the WM_CREATE marker. Since the search takes the first match, it
        // is not reached while another copy stands above it.
        if (c.belowTwice)
            source.insert(IndexOf(source, Marker::DefWindowProc), LibraryLine);
        // Must be computed before Run, which overwrites source. The function takes the lines by
        // value, so the source itself is untouched.
        const QStringList expected = WindowedPassesOneByOne(source, design);
        Run();
        EXPECT_EQ(source, expected);
    }
}

// The library line moves only when the design has a rich edit and the marker exists. Each half of
// the test takes away one of these conditions and expects both copies to stay.
TEST_F(Blocks, WithoutRichEditsOrTheMarkerTheLibraryLineStays) {
    Create(ControlKind::RichEdit, 1, 1);
    // The counter stays at 1, which is how the run knows of a control that existed and is gone
    // from the design.
    design.controls.clear();  // deleted
    // One copy comes from Create and this is the second. It stands first in the source, so any
    // move would take this one from index 10.
    source.insert(10, LibraryLine);
    const QStringList before = source;
    Run();
    EXPECT_EQ(source.count(LibraryLine), 2);
    EXPECT_EQ(IndexOf(source, LibraryLine), 10);

    source = before;
    Create(ControlKind::RichEdit, 2, 2);
    // Removed after Create, which has by then written the control's lines. Run then finds no place
    // for the creation code and reports the marker.
    source.removeAt(IndexOf(source, Marker::WmCreate));
    Run();
    EXPECT_EQ(source.count(LibraryLine), 2);
    EXPECT_EQ(missing, QStringList{Marker::WmCreate});
}

// ---- command branches -------------------------------------------------------------------

// The sub-branch steps as the user would trace them: each button in turn, then the closing
// line moved once after the loop.
QStringList BranchesOneByOne(QStringList lines, const QStringList& buttons) {
    // The lines must contain the DefWindowProc line whenever there are buttons, since all insert
    // positions are counted from it.
    const QString def = Marker::DefWindowProc;
    for (const QString& b : buttons) {
        // The head line alone decides, compared without case. What the user wrote inside the
        // branch is neither read nor changed.
        if (IndexOf(lines, "\t\t\t.IF ax == " + b + "ID") >= 0)
            continue;
        QStringList block;
        // Only the first added branch opens the WM_COMMAND block. Its lines are in the source by
        // the next button's turn, so the check then finds them.
        if (IndexOf(lines, "\t\t.IF lParam != 0") < 0)
            block << "\t.ELSEIF uMsg == WM_COMMAND" << "\t\tmov\t\teax,wParam" << "\t\t.IF lParam != 0";
        block << "\t\t\t.IF ax == " + b + "ID" << "\t\t\t\tshr eax,16" << "\t\t\t\t.IF ax == BN_CLICKED"
              << "\t\t\t\t\tinvoke\tMessageBox,hWnd,addr Text" + b + ",0,MB_ICONINFORMATION" << "\t\t\t\t.ENDIF"
              << "\t\t\t.ENDIF";
        // Insertion is above the line that precedes DefWindowProc. With DefWindowProc at 40 the
        // block starts at 39, and the line that was at 39 stays directly in front of
        // DefWindowProc.
        const int at = IndexOf(lines, def) - 1;
        // Inserting from the last line to the first at one fixed index leaves the block in reading
        // order.
        for (int i = int(block.size()) - 1; i >= 0; --i)
            lines.insert(at, block[i]);
    }
    if (!buttons.isEmpty()) {
        // The semicolon tells this closing line from the ordinary .ENDIF lines. Newly added
        // branches land below the old closing line, so it has to move down behind them.
        const int old = IndexOf(lines, "\t\t.ENDIF;");
        if (old >= 0)
            lines.removeAt(old);
        lines.insert(IndexOf(lines, def) - 1, "\t\t.ENDIF;");
    }
    return lines;
}

TEST_F(Blocks, MissingSubBranchesAreAddedAndExistingOnesKept) {
    for (int n = 1; n <= 4; ++n)
        Create(ControlKind::Button, n, n);
    // button2's branch the user changed, button3's head gone, button4's in capitals.
    source.replace(source.indexOf("\t\t\t\t\tinvoke\tMessageBox,hWnd,addr Textbutton2,0,MB_ICONINFORMATION"),
                   "\t\t\t\t\tcall\tMine");
    // Without its head line the branch counts as missing even though its other lines are still
    // there, so a whole new branch is added and the leftover lines stay.
    source.removeAt(source.indexOf("\t\t\t.IF ax == button3ID"));
    // Heads are compared without case, so this one is found and button4 gets no second branch.
    source.replace(source.indexOf("\t\t\t.IF ax == button4ID"), "\t\t\t.IF AX == BUTTON4ID");
    // The deleted buttons are known only through the counter. Branches are written for the buttons
    // in the design, so the expected list ends at button4.
    design.counters.buttonCount = 6;  // buttons 5 and 6 deleted
    QStringList buttonsOnly = source;
    // Run refreshes the buttons' lines before the branches, so the expected source has to pass
    // through that step first.
    buttonsOnly = RefreshLines(buttonsOnly, ButtonRefreshes(design), nullptr);
    const QStringList expected = BranchesOneByOne(buttonsOnly, {"button1", "button2", "button3", "button4"});
    Run();
    EXPECT_EQ(source, expected);
    EXPECT_GE(At("\t\t\t\t\tcall\tMine"), 0);
    EXPECT_EQ(source.count("\t\t\t.IF ax == button3ID"), 1);
    // The closing line goes in one above the line before DefWindowProc: inserted at 39, it pushes
    // DefWindowProc from 40 to 41, and 41 - 2 is 39.
    EXPECT_EQ(source.value(IndexOf(source, Marker::DefWindowProc) - 2), "\t\t.ENDIF;");
    const QStringList once = source;
    Run();
    EXPECT_EQ(source, once);
}

TEST_F(Blocks, WithoutTheDefWindowProcLineNoBranchIsWritten) {
    Create(ControlKind::Button, 1, 1);
    // With the head gone the run has a branch to write. Otherwise the missing DefWindowProc line
    // would have no effect to test.
    source.removeAt(source.indexOf("\t\t\t.IF ax == button1ID"));
    source.removeAt(IndexOf(source, Marker::DefWindowProc));
    Run();
    EXPECT_EQ(IndexOf(source, "\t\t\t.IF ax == button1ID"), -1);
    // The old closing line must survive: it is not removed when there is no line to place it
    // against.
    EXPECT_EQ(source.count("\t\t.ENDIF;"), 1);
    EXPECT_EQ(missing, QStringList{Marker::DefWindowProc});
}

// ---- dialogs ------------------------------------------------------------------------------

// The body of sources written before the caption test: the caption is set whatever the
// dialog returned.
QStringList OldBody(const QString& name, const QString& indent, const QString& show) {
    const QString r = name + "STR";
    return {indent + "mov\t\t" + r + ".lStructSize,SIZEOF " + r,
            indent + "push\thWnd",
            indent + "pop\t\t" + r + ".hWndOwner",
            indent + "push\thInstance",
            indent + "pop\t\t" + r + ".hInstance",
            indent + "mov\t\t" + r + ".lpstrFilter,offset Filter" + name,
            indent + "mov\t\t" + r + ".lpstrFile,offset buffer",
            indent + "mov\t\t" + r + ".nMaxFile,260",
            indent + "mov\t\t" + r + ".Flags,OFN_FILEMUSTEXIST or OFN_LONGNAMES or OFN_EXPLORER or OFN_HIDEREADONLY",
            indent + "mov\t\t" + r + ".lpstrTitle,offset Title" + name,
            indent + "invoke\t" + show + ",ADDR " + r,
            indent + "invoke\tSetWindowText,hWnd," + r + ".lpstrFile",
            indent + "invoke\tRtlZeroMemory,offset buffer,512"};
}

// The body as it is written now: the caption is set only when the dialog returned a file.
QStringList Body(const QString& name, const QString& indent, const QString& show) {
    QStringList body = OldBody(name, indent, show);
    const QString caption = body.takeAt(11);
    // The function's result is in eax and is zero when the user cancels. The caption line moves
    // into the test with one more tab, so the body grows from 13 lines to 15 and the line clearing
    // the buffer still runs in both cases.
    body.insert(11, indent + ".IF eax != 0");
    body.insert(12, "\t" + caption);
    body.insert(13, indent + ".ENDIF");
    return body;
}

QString Show(const WindowedControlDesign& d) {
    return d.kind == ControlKind::OpenDialog ? "GetOpenFileName" : "GetSaveFileName";
}

// A dialog's turn as the user would trace it: the buffer, record and title passes, the
// filter pass with its continuation lines, then the old bodies and the new one.
void DialogTurnOneByOne(QStringList& lines, const WindowedControlDesign& d, QStringList* missing) {
    const QString& name = d.name;
    const QString buffer = "buffer\t\t\tdb 512 dup(?)";
    // The buffer is shared by all dialogs. Each turn removes the line and writes it again, so one
    // remains however many dialogs there are.
    Pass(lines, {buffer, true, ".data?", buffer});
    Pass(lines, {name + "STR\t\tOPENFILENAME <>", true, ".data", name + "STR\t\tOPENFILENAME <>"});
    Pass(lines, {"Title" + name, true, ".data", "Title" + name + "\tdb \"" + d.title + "\",0"});
    if (!lines.isEmpty() && IndexOf(lines, ".data") >= 0) {
        // The loop walks over an unchanged copy while lines shrinks, so the indexes of the copy
        // must be corrected by the number of lines already removed.
        const QStringList copy = lines;
        int removed = 0;
        for (int j = 0; j < copy.size(); ++j) {
            // A plain prefix here, without the whole-word test: the turn of opendlg1 also takes
            // the filter lines of opendlg10, and the later turn of opendlg10 writes them anew. The
            // order of the turns therefore shows in the result.
            if (!copy[j].startsWith("Filter" + name))
                continue;
            // If the filter at 5 had two continuation lines, three lines are gone, and a filter at
            // 9 in the copy is now found at 6.
            int at = j - removed;
            lines.removeAt(at);
            ++removed;
            // Continuation lines carry no dialog name, so they are known only by standing directly
            // below the filter line. Another line in between ends the search.
            while (at < lines.size() && lines[at].startsWith("\t\t\t\tdb \"")) {
                lines.removeAt(at);
                ++removed;
            }
        }
        const QStringList filter = BuildDialogFilterData(name, d.filter);
        // Adding k keeps the filter's lines in order, with the named first line directly under
        // .data and its continuations below it.
        for (int k = 0; k < filter.size(); ++k)
            lines.insert(IndexOf(lines, ".data") + 1 + k, filter[k]);
    }
    bool edited = false;
    const QString otherShow = Show(d) == "GetOpenFileName" ? "GetSaveFileName" : "GetOpenFileName";
    // A body has two tabs under WM_CREATE and five inside a button's branch. Both are searched,
    // since the dialog may have been attached elsewhere before.
    for (const QString& indent : {QStringLiteral("\t\t"), QStringLiteral("\t\t\t\t\t")}) {
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].compare(Body(name, indent, Show(d))[0], Qt::CaseInsensitive) != 0)
                continue;
            // Either form, the dialog shown by either function.
            qsizetype length = 0;
            // The 13-line and the 15-line form are tried, and each line may match the text for
            // either show function. A body that deviates in any line leaves length at 0.
            for (const bool current : {true, false}) {
                const QStringList body = current ? Body(name, indent, Show(d)) : OldBody(name, indent, Show(d));
                const QStringList other = current ? Body(name, indent, otherShow) : OldBody(name, indent, otherShow);
                bool same = i + body.size() <= lines.size();
                for (int k = 0; same && k < body.size(); ++k)
                    same = lines[i + k].compare(body[k], Qt::CaseInsensitive) == 0 ||
                           lines[i + k].compare(other[k], Qt::CaseInsensitive) == 0;
                if (same)
                    length = qMax(length, body.size());
            }
            // Stepping back by one makes the loop look next at the line that moved into this
            // place. Otherwise a body directly following the removed one would have its head
            // skipped.
            if (length > 0)
                lines.remove(i--, length);
            else
                edited = true;
        }
    }
    // A body that starts as expected but differs further on belongs to the user. It stays and no
    // new one is added beside it, though unchanged copies found in the search are already gone.
    if (edited)
        return;
    // Compared with case. Any other value, even wm_create, is taken as the name of a button.
    if (d.associate == "WM_CREATE") {
        // With the marker absent this is -1 and the body starts at index 0, which is what an empty
        // source relies on.
        const int marker = IndexOf(lines, Marker::WmCreate);
        const QStringList body = Body(name, "\t\t", Show(d));
        for (int k = 0; k < body.size(); ++k)
            lines.insert(marker + 1 + k, body[k]);
        return;
    }
    const int head = IndexOf(lines, "\t\t\t.IF ax == " + d.associate + "ID");
    if (head < 0) {
        missing->append("\t\t\t.IF ax == " + d.associate + "ID");
        return;
    }
    // In an unchanged branch the message box is the fourth line: head, shr, BN_CLICKED test,
    // message. It is removed only at exactly that place, so a branch the user rearranged keeps it.
    if (IndexOf(lines, "\t\t\t\t\tinvoke\tMessageBox,hWnd,addr Text" + d.associate + ",0,MB_ICONINFORMATION") == head + 3)
        lines.removeAt(head + 3);
    // Position head + 3 lies inside the BN_CLICKED test. A second dialog on the same button lands
    // above the first one's body.
    const QStringList body = Body(name, "\t\t\t\t\t", Show(d));
    for (int k = 0; k < body.size(); ++k)
        lines.insert(head + 3 + k, body[k]);
}

// Adds the expected result for dialogs. Expected follows the run's order of button lines,
// branches, dialogs and main window, and must be called before Run because it starts from the
// current source.
class Dialogs : public Blocks {
protected:
    // The dialogs' part of a run, traced one by one on the lines the earlier blocks leave.
    QStringList Expected() {
        // Only the button passes are needed here, as these tests create no other windowed kind.
        QStringList lines = RefreshLines(source, ButtonRefreshes(design), nullptr);
        lines = BranchesOneByOne(lines, ButtonNames());
        QStringList ignored;
        // All open dialogs take their turn before the save dialogs, whatever their order in the
        // design. Within a kind the order of the design holds.
        for (const ControlKind kind : {ControlKind::OpenDialog, ControlKind::SaveDialog})
            for (const WindowedControlDesign& d : design.controls)
                if (d.kind == kind)
                    DialogTurnOneByOne(lines, d, &ignored);
        RefreshMainWindow(lines, design.window, nullptr);
        return lines;
    }
    QStringList ButtonNames() const {
        QStringList names;
        for (const WindowedControlDesign& d : design.controls)
            if (d.kind == ControlKind::Button)
                names.append(d.name);
        return names;
    }
};

TEST_F(Dialogs, DataLinesAndBodiesOfSeveralDialogs) {
    Create(ControlKind::Button, 1, 1);
    Create(ControlKind::Button, 2, 2);
    for (int n = 1; n <= 10; ++n)
        Create(ControlKind::OpenDialog, n, 2 + n);
    // Index 2 is opendlg1, so indexes 3 to 9 are opendlg2 to opendlg8. Afterwards opendlg1, 9 and
    // 10 stand at 2, 3 and 4. The counter stays at 10.
    design.controls.erase(design.controls.begin() + 3, design.controls.begin() + 10);  // opendlg2 .. 8 deleted
    Create(ControlKind::SaveDialog, 1, 20).associate = "button2";
    // The piece without an equals sign gives no data, so two filter entries remain.
    design.controls[2].filter = "Text=*.txt|All=*.*|Odd|";  // opendlg1
    design.controls[2].associate = "button2";
    design.controls[3].title = "Ninth";  // opendlg9
    design.controls[4].filter = "";      // opendlg10
    design.controls[4].associate = "button1";
    // A title line between a filter line and its continuation, an old body of opendlg9
    // calling GetSaveFileName, the buffer line twice.
    const int data = IndexOf(source, ".data");
    // The title of opendlg1 separates this filter line from its continuation. That dialog's
    // earlier turn removes the title, so the two lines are neighbours when opendlg9's turn comes
    // and both go.
    source.insert(data + 1, "Filteropendlg9\tdb \"x\",0,\"y\",0");
    source.insert(data + 2, "Titleopendlg1\tdb \"old\",0");
    source.insert(data + 3, "\t\t\t\tdb \"z\",0,\"w\",0,0");
    source.insert(IndexOf(source, ".data?") + 1, "buffer\t\t\tdb 512 dup(?)");
    const QStringList old9 = OldBody("opendlg9", "\t\t", "GetSaveFileName");
    // The old body is put below the DefWindowProc line, far from where a new one goes: old bodies
    // are looked for in the whole source.
    for (int k = 0; k < old9.size(); ++k)
        source.insert(IndexOf(source, Marker::DefWindowProc) + 2 + k, old9[k]);
    const QStringList expected = Expected();
    Run();
    EXPECT_EQ(source, expected);
    EXPECT_EQ(source.count("buffer\t\t\tdb 512 dup(?)"), 1);
    EXPECT_EQ(source.count("\t\tmov\t\topendlg9STR.lStructSize,SIZEOF opendlg9STR"), 1);
    // The bodies of opendlg1 and savedlg1 have taken the place of button2's message box.
    EXPECT_EQ(At("\t\t\t\t\tinvoke\tMessageBox,hWnd,addr Textbutton2,0,MB_ICONINFORMATION"), -1);
    EXPECT_TRUE(missing.isEmpty()) << missing.join('|').toStdString();
    const QStringList once = source;
    Run();
    EXPECT_EQ(source, once);
}

TEST_F(Dialogs, WithoutTheDataMarkersTheDataLinesGoToTheTop) {
    Create(ControlKind::OpenDialog, 1, 1);
    Run();
    const QStringList once = source;
    source.removeAt(At(Marker::DataUninit));
    source.removeAt(At(Marker::Data));
    Run();
    // Two runs, because lines written to the top have to be found and replaced there as well. The
    // size check below would show any that piled up.
    Run();
    EXPECT_EQ(source.size(), once.size() - 2);
    // The passes ran buffer (.data?), record, title and filter (.data): the latest on top.
    ASSERT_GE(source.size(), 4);
    EXPECT_TRUE(source[0].startsWith("Filteropendlg1")) << source[0].toStdString();
    EXPECT_TRUE(source.contains("opendlg1STR\t\tOPENFILENAME <>"));
    EXPECT_LT(At("opendlg1STR\t\tOPENFILENAME <>"), 8);
    // Several passes and both runs miss these markers, yet each is listed once, in the order the
    // passes first need them.
    EXPECT_EQ(missing, (QStringList{Marker::DataUninit, Marker::Data}));
}

TEST_F(Dialogs, EditedBodiesStayAndNoSecondOneIsWritten) {
    Create(ControlKind::Button, 1, 1);
    Create(ControlKind::OpenDialog, 1, 2);
    Create(ControlKind::SaveDialog, 1, 3);
    Run();
    // The user adds a line inside the open dialog's body and shortens the save dialog's.
    const int show = At("\t\tinvoke\tGetOpenFileName,ADDR opendlg1STR");
    // The added line shifts the rest of the body, so neither form matches although the head line
    // does.
    source.insert(show + 1, "\t\ttest\teax,eax");
    // The caption line has three tabs here because it stands inside the test of eax.
    source.removeAt(At("\t\t\tinvoke\tSetWindowText,hWnd,savedlg1STR.lpstrFile"));
    const QStringList expected = Expected();
    Run();
    EXPECT_EQ(source, expected);
    EXPECT_EQ(source.count("\t\tmov\t\topendlg1STR.lStructSize,SIZEOF opendlg1STR"), 1);
    EXPECT_EQ(source.count("\t\tmov\t\tsavedlg1STR.lStructSize,SIZEOF savedlg1STR"), 1);
    EXPECT_GE(At("\t\ttest\teax,eax"), 0);
    // One buffer-clearing line per dialog: a second body would raise this count even if its head
    // line had been changed.
    EXPECT_EQ(source.count("\t\tinvoke\tRtlZeroMemory,offset buffer,512"), 2);
}

TEST_F(Dialogs, ABranchThatIsNotThereGetsNoBody) {
    Create(ControlKind::Button, 1, 1);
    // In small letters this is not the WM_CREATE choice, so a branch for a button called wm_create
    // is looked for and reported. Both indents are checked above to show that no body went in
    // anywhere.
    Create(ControlKind::OpenDialog, 1, 2).associate = "wm_create";
    Create(ControlKind::SaveDialog, 1, 3).associate = "button7";
    Run();
    EXPECT_EQ(At("\t\tmov\t\topendlg1STR.lStructSize,SIZEOF opendlg1STR"), -1);
    EXPECT_EQ(At("\t\t\t\t\tmov\t\topendlg1STR.lStructSize,SIZEOF opendlg1STR"), -1);
    EXPECT_EQ(missing, (QStringList{"\t\t\t.IF ax == wm_createID", "\t\t\t.IF ax == button7ID"}));
    // The warning shows each line without its leading tabs.
    EXPECT_EQ(MissingMarkersWarning(missing),
              "Не найдены строки-маркеры, часть кода не обновлена:\n.IF ax == wm_createID\n.IF ax == button7ID");
}

TEST_F(Dialogs, AnEmptySourceGetsOnlyTheBody) {
    Create(ControlKind::OpenDialog, 1, 1);
    Create(ControlKind::SaveDialog, 1, 2).associate = "button1";
    source.clear();
    Run();
    // No data lines are added to an empty source, but the body for WM_CREATE still goes in at
    // index 0. The save dialog needs a branch that isn't there, and this is not reported for an
    // empty source.
    EXPECT_EQ(source, Body("opendlg1", "\t\t", "GetOpenFileName"));
    EXPECT_TRUE(missing.isEmpty()) << missing.join('|').toStdString();
}

// A piece counts only when a "|" closes it and there is text on both sides of its first "=". The
// last line ends in a second zero, which closes the list for Windows. In "A=*.a|Odd|B=*.b|x" both
// Odd and x drop out, so B is last and gets that zero.
TEST(DialogFilterData, PiecesBecomeLines) {
    const struct {
        const char* filter;
        QStringList lines;
    } cases[] = {
        {"All Files=*.*|", {"Filterd1\tdb \"All Files\",0,\"*.*\",0,0"}},
        {"A=*.a|B=*.b|C=*.c|",
         {"Filterd1\tdb \"A\",0,\"*.a\",0", "\t\t\t\tdb \"B\",0,\"*.b\",0", "\t\t\t\tdb \"C\",0,\"*.c\",0,0"}},
        {"", {"Filterd1\tdb 0,0"}},
        {"All Files=*.*", {"Filterd1\tdb 0,0"}},  // no closing "|": no piece
        {"Odd|", {"Filterd1\tdb 0,0"}},
        {"||", {"Filterd1\tdb 0,0"}},
        {"=*.txt|", {"Filterd1\tdb 0,0"}},
        {"Text=|", {"Filterd1\tdb 0,0"}},
        {"a=b=c|", {"Filterd1\tdb \"a\",0,\"b=c\",0,0"}},
        {"Images=*.bmp;*.jpg|Odd|", {"Filterd1\tdb \"Images\",0,\"*.bmp;*.jpg\",0,0"}},
        {"A=*.a|Odd|B=*.b|x", {"Filterd1\tdb \"A\",0,\"*.a\",0", "\t\t\t\tdb \"B\",0,\"*.b\",0,0"}},
        {"Say \"x\"=*.x|", {"Filterd1\tdb \"Say \"x\"\",0,\"*.x\",0,0"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildDialogFilterData("d1", QString::fromUtf8(c.filter)), c.lines) << c.filter;
}

// ---- window font ------------------------------------------------------------------------

TEST_F(Blocks, FontCodeFollowsTheFontValue) {
    // The heights fit size * 96 / 72, rounded and negated: 8 gives 10.67 and so -11, while 10
    // gives 13.33 and so -13. Negative means character height in LOGFONT. The style lines keep one
    // fixed order, and the weight line is always written, 500 without Bold and 700 with it.
    const struct {
        const char* font;
        QStringList code;  // between the lstrcpy line and CreateFontIndirect
    } cases[] = {
        {"Tahoma|8|", {"\t\tmov\t\tlf.lfHeight,-11", "\t\tmov\t\tlf.lfWeight,500"}},
        {"Tahoma|10|Bold|", {"\t\tmov\t\tlf.lfHeight,-13", "\t\tmov\t\tlf.lfWeight,700"}},
        {"Tahoma|14|Bold|Underline|",
         {"\t\tmov\t\tlf.lfHeight,-19", "\t\tmov\t\tlf.lfUnderline,TRUE", "\t\tmov\t\tlf.lfWeight,700"}},
        {"Arial|12|Bold|Italic|Underline|StrikeOut|",
         {"\t\tmov\t\tlf.lfHeight,-16", "\t\tmov\t\tlf.lfUnderline,TRUE", "\t\tmov\t\tlf.lfStrikeOut,TRUE",
          "\t\tmov\t\tlf.lfItalic,TRUE", "\t\tmov\t\tlf.lfWeight,700"}},
        // Style words count only as items of their own after the size.
        {"Bold Script|9|", {"\t\tmov\t\tlf.lfHeight,-12", "\t\tmov\t\tlf.lfWeight,500"}},
        {"Arial|9|Bold Italic|", {"\t\tmov\t\tlf.lfHeight,-12", "\t\tmov\t\tlf.lfWeight,500"}},
    };
    // The source is carried from font to font, so every run after the first also has to remove the
    // code of the one before.
    for (const auto& c : cases) {
        design.formFont = QString::fromUtf8(c.font);
        Run();
        QStringList expected = {"\t\tinvoke\tlstrcpy,addr lf.lfFaceName,addr FontName"};
        expected << c.code << "\t\tinvoke\tCreateFontIndirect,addr lf" << "\t\tmov\t\thFontN,eax";
        EXPECT_EQ(Under(Marker::WmCreate, int(expected.size())), expected) << c.font;
        const QString face = QString::fromUtf8(c.font).section(u'|', 0, 0);
        EXPECT_EQ(Under(".data", 2), (QStringList{"FontName\t\tdb \"" + face + "\",0", "lf\t\t\t\tLOGFONT <>"}));
        EXPECT_EQ(Under(".data?", 1), QStringList{"hFontN\t\t\tHWND ?"});
        // The 3 are the two lines under .data and the one under .data?. Anything left over from
        // the previous font would make the source longer.
        EXPECT_EQ(source.size(), SourceSkeleton().size() + expected.size() + 3);
    }
    design.formFont = "[Default]";
    Run();
    Run();
    // The default font writes no lines of its own, so what remains is the skeleton after the main
    // window's refresh.
    QStringList skeletonRun = SourceSkeleton();
    RefreshMainWindow(skeletonRun, design.window, nullptr);
    EXPECT_EQ(source, skeletonRun);
}

TEST_F(Blocks, UserLinesNamedLikeTheFontLinesStay) {
    const int data = IndexOf(source, ".data");
    source.insert(data + 1, "FontNameBuffer\tdb 64 dup(0)");
    source.insert(data + 1, "lfx\t\t\tLOGFONT <>");
    source.insert(IndexOf(source, ".data?") + 1, "hFontNew\tdd ?");
    source.insert(IndexOf(source, ".data?") + 1, "hFontN2\t\tdd ?");
    // Here hFontN stands as a whole word, so the line counts as the generator's own and is
    // replaced. In hFontN2 and hFontNew it is only the beginning of a longer name, and those lines
    // stay.
    source.insert(IndexOf(source, ".data?") + 1, "hFontN ; old");
    design.formFont = "Tahoma|8|";
    Run();
    for (const char* kept : {"FontNameBuffer\tdb 64 dup(0)", "lfx\t\t\tLOGFONT <>", "hFontNew\tdd ?", "hFontN2\t\tdd ?"})
        EXPECT_EQ(source.count(kept), 1) << kept;
    EXPECT_EQ(At("hFontN ; old"), -1);
    EXPECT_EQ(source.count("hFontN\t\t\tHWND ?"), 1);
}

// The full font code has eight lines: the face name, height, three styles, weight,
// CreateFontIndirect and the handle. One added line makes nine, which are still replaced. Two make
// ten, and then the code and its data lines stay together, since the code needs the data.
TEST_F(Blocks, OldFontCodeOfTenLinesStaysWithItsData) {
    design.formFont = "Arial|12|Bold|Italic|Underline|StrikeOut|";
    Run();
    // Still valid after the later runs, because each font writes the same three data lines above
    // the marker.
    const int marker = IndexOf(source, Marker::WmCreate);
    source.insert(marker + 2, "\t\t; one");
    design.formFont = "Tahoma|8|";
    Run();  // nine lines still go
    EXPECT_EQ(At("\t\t; one"), -1);
    EXPECT_EQ(Under(Marker::WmCreate, 2).value(1), "\t\tmov\t\tlf.lfHeight,-11");

    design.formFont = "Arial|12|Bold|Italic|Underline|StrikeOut|";
    Run();
    source.insert(marker + 2, "\t\t; one");
    source.insert(marker + 4, "\t\t; two");
    const QStringList before = source;
    design.formFont = "[Default]";
    // Calls Regenerate directly, since its result also carries the fontCodeKept flag that the test
    // needs.
    const RegenerationResult r = Regenerate(source, {}, design);
    EXPECT_TRUE(r.fontCodeKept);
    // Nothing at all may change: removing only the data lines would leave the kept code using
    // undeclared names.
    EXPECT_EQ(r.source, before);
}

// The values fail for a missing size, an empty size, a size that is no number and an empty value
// with just a separator. The rejected value is handed back in badFont.
TEST_F(Blocks, AFontValueThatIsNoFontChangesNoFontLine) {
    for (const char* bad : {"Arial", "Arial|", "Arial|x|", "|"}) {
        design.formFont = QString::fromUtf8(bad);
        const RegenerationResult r = Regenerate(source, {}, design);
        EXPECT_EQ(r.badFont, std::optional<QString>(design.formFont)) << bad;
        EXPECT_EQ(r.source.indexOf("\t\tmov\t\thFontN,eax"), -1);
    }
    design.formFont = "Arial|10|";
    EXPECT_FALSE(Regenerate(source, {}, design).badFont);
}

TEST_F(Blocks, FontCodeWithoutTheMarkerGoesToTheTop) {
    // Without the marker the font code starts at index 0, in front of everything else, and the
    // marker is reported once.
    source.removeAt(IndexOf(source, Marker::WmCreate));
    design.formFont = "Tahoma|8|";
    Run();
    EXPECT_EQ(source.value(0), "\t\tinvoke\tlstrcpy,addr lf.lfFaceName,addr FontName");
    EXPECT_EQ(missing, QStringList{Marker::WmCreate});
}

}  // namespace
}  // namespace qx::test

// The first source lines of new controls, written into the built-in skeleton.
#include <gtest/gtest.h>

#include <functional>

#include "support/QtPrinters.h"

#include "creation/CreationLines.h"
#include "workspace/SourceSkeleton.h"

namespace qx::test {
namespace {

// Several tests look these lines up by their exact text. The TABs count as part of it: MovHdc has
// two TABs after mov, and a line with one would be a different line.
const QString WmPaint = QStringLiteral("\t.ELSEIF uMsg == WM_PAINT");
const QString MovHdc = QStringLiteral("\t\tmov\t\thdc,eax");
const QString LoadRichEditLib = QStringLiteral("invoke LoadLibrary,ADDR RichEditLib");

// Every test starts from a fresh skeleton of 95 lines, because googletest builds a new fixture
// object per test. The creations insert into source in place, so an expected index is the
// skeleton's index plus the lines already put above it. In the untouched skeleton .const stands at
// index 28, .data? at 29, .data at 32, the window procedure's head at 83, the WM_CREATE branch at
// 86 and the DefWindowProc call at 88.
class CreationLines : public ::testing::Test {
protected:
    StringLines source{SourceSkeleton()};
    StringLines resource;

    // Builds the control from its kind, number and ID, so Button, 1, 2 becomes button1 with the
    // equate value 2, and writes its lines into the shared source. With fontLine off a control
    // adds five lines of its own: equate, handle, text, creation call and handle store.
    void AddWindowed(ControlKind kind, int n, int id, bool fontLine = false) {
        InsertWindowedControlLines(source, NewWindowedControl(kind, n, id), fontLine);
    }
    // The lines from index first on equal expected.
    void ExpectLinesAt(int first, const QStringList& expected) {
        // Leaves the helper before the loop could read past the end of source. An ASSERT returns
        // from this function alone, so the calling test goes on.
        ASSERT_LE(first + expected.size(), source.Count());
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_EQ(source.Strings(first + int(i)), expected[i]) << "line " << first + i;
    }
    // QStringList::count compares letter case exactly, while StringLines::IndexOf ignores it. A
    // line in another case is therefore found by IndexOf but not counted here.
    int CountOf(const QString& line) const { return int(source.List().count(line)); }
    // Takes out the first match. The tests pass markers that the skeleton holds, so the index is a
    // real one.
    void RemoveLine(const QString& line) { source.Delete(source.IndexOf(line)); }
};

// Seven creations run on one source, so each step's indexes rest on all the steps before it. The
// line count goes 95, 110, 121, 126, 131, 138, 142, 167, and a wrong count shows at which step the
// text began to differ.
TEST_F(CreationLines, AcceptanceSequence) {
    // button1, ID 1
    AddWindowed(ControlKind::Button, 1, 1);
    // Each declaration goes straight under its section marker. The equate lands under .const at 29
    // and pushes .data? to 30, so the handle is at 31; both push .data to 34, so the text is at
    // 35.
    EXPECT_EQ(source.Strings(29), "button1ID\t\tequ 1");
    EXPECT_EQ(source.Strings(31), "hwndbutton1\t\tHWND ?");
    EXPECT_EQ(source.Strings(35), "Textbutton1\t\tdb \"Button1\",0");
    // Three declarations have moved the WM_CREATE marker from 86 to 89, which puts the creation
    // call at 90. The WM_COMMAND branch must end above .ELSE, since a message branch has to come
    // before the default case.
    ExpectLinesAt(90, {
        "invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textbutton1,WS_CHILD or WS_VISIBLE or BS_DEFPUSHBUTTON,"
        "0,0,75,25,hWnd,button1ID,hInstance,0",
        "\t\tmov\t\thwndbutton1,eax",
        "\t.ELSEIF uMsg == WM_COMMAND",
        "\t\tmov\teax,wParam",
        "\t\t.IF lParam != 0",
        "\t\t\t.IF ax == button1ID",
        "\t\t\t\tshr eax,16",
        "\t\t\t\t.IF ax == BN_CLICKED",
        "\t\t\t\t\tinvoke\tMessageBox,hWnd,addr Textbutton1,0,MB_ICONINFORMATION",
        "\t\t\t\t.ENDIF",
        "\t\t\t.ENDIF",
        "\t\t.ENDIF;",
        "\t.ELSE",
    });
    // 95 skeleton lines, five for the control, three that open the WM_COMMAND branch, six for the
    // click block and one closing .ENDIF; line.
    EXPECT_EQ(source.Count(), 110);

    // button2, ID 2: its lines above button1's, its block below button1's
    AddWindowed(ControlKind::Button, 2, 2);
    EXPECT_EQ(source.Strings(29), "button2ID\t\tequ 2");
    EXPECT_EQ(source.Strings(32), "hwndbutton2\t\tHWND ?");
    EXPECT_EQ(source.Strings(37), "Textbutton2\t\tdb \"Button2\",0");
    // Six declarations now stand above the marker, so it is at 92. The new pair of lines goes
    // directly under it and pushes button1's pair down to 95.
    ExpectLinesAt(93, {
        "invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textbutton2,WS_CHILD or WS_VISIBLE or BS_DEFPUSHBUTTON,"
        "0,0,75,25,hWnd,button2ID,hInstance,0",
        "\t\tmov\t\thwndbutton2,eax",
        "invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textbutton1,WS_CHILD or WS_VISIBLE or BS_DEFPUSHBUTTON,"
        "0,0,75,25,hWnd,button1ID,hInstance,0",
    });
    EXPECT_EQ(source.Strings(100), "\t\t\t.IF ax == button1ID");
    // Button1's block fills 100 to 105, and the new one follows before the shared closing line.
    // Both blocks thus stay inside the one lParam test.
    ExpectLinesAt(106, {
        "\t\t\t.IF ax == button2ID",
        "\t\t\t\tshr eax,16",
        "\t\t\t\t.IF ax == BN_CLICKED",
        "\t\t\t\t\tinvoke\tMessageBox,hWnd,addr Textbutton2,0,MB_ICONINFORMATION",
        "\t\t\t\t.ENDIF",
        "\t\t\t.ENDIF",
        "\t\t.ENDIF;",
        "\t.ELSE",
    });
    // The semicolon begins an empty assembler comment and sets this line apart from the other
    // .ENDIF lines, so a text search can find the end of the lParam block. It has to move below a
    // new block; a second copy would close a block that was not opened.
    EXPECT_EQ(CountOf("\t\t.ENDIF;"), 1);
    EXPECT_EQ(CountOf("\t.ELSEIF uMsg == WM_COMMAND"), 1);
    // The second button adds five lines of its own and a block of six; the branch's opening lines
    // and its end are shared.
    EXPECT_EQ(source.Count(), 121);

    // label1, ID 3: the static writes its own style, not the settings' one
    AddWindowed(ControlKind::Label, 1, 3);
    EXPECT_EQ(source.Strings(29), "label1ID\t\tequ 3");
    EXPECT_EQ(source.Strings(33), "hwndlabel1\t\tHWND ?");
    EXPECT_EQ(source.Strings(39), "Textlabel1\t\tdb \"Label1\",0");
    EXPECT_EQ(source.Strings(96), "invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,ADDR Textlabel1,"
                                  "WS_CHILD or WS_VISIBLE or SS_LEFT,0,0,75,25,hWnd,label1ID,hInstance,0");
    EXPECT_EQ(source.Strings(97), "\t\tmov\t\thwndlabel1,eax");
    EXPECT_EQ(source.Count(), 126);

    // edit1, ID 4: a short Name gets three TABs in its equate
    AddWindowed(ControlKind::Edit, 1, 4);
    EXPECT_EQ(source.Strings(29), "edit1ID\t\t\tequ 4");
    EXPECT_EQ(source.Strings(34), "hwndedit1\t\tHWND ?");
    EXPECT_EQ(source.Strings(41), "Textedit1\t\tdb \"Edit1\",0");
    EXPECT_EQ(source.Strings(99), "invoke CreateWindowEx,WS_EX_CLIENTEDGE,ADDR EditClName,ADDR Textedit1,"
                                  "WS_CHILD or WS_VISIBLE or ES_LEFT or ES_AUTOHSCROLL,0,0,121,24,hWnd,edit1ID,"
                                  "hInstance,0");
    EXPECT_EQ(source.Strings(100), "\t\tmov\t\thwndedit1,eax");
    EXPECT_EQ(source.Count(), 131);

    // image 8192
    InsertImageLines(source, resource, 8192);
    // An image is named after its resource ID, not after a counter, and it gets no equate.
    EXPECT_EQ(source.Strings(34), "hwndimage8192\tHWND ?");
    // The assembler accepts LOCAL lines only directly after the procedure's head. Twelve
    // declarations of four controls and the image's handle line have moved that head from 83 to
    // 96.
    EXPECT_EQ(source.Strings(97), "LOCAL hGraphic\t:DWORD");
    ExpectLinesAt(101, {
        "invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,WS_CHILD or WS_VISIBLE or SS_BITMAP,0,0,22,22,hWnd,"
        "8192,hInstance,0",
        "\t\tmov\t\thwndimage8192,eax",
        "\t\tinvoke\tLoadBitmap,hInstance,8192",
        "\t\tmov\t\thGraphic,eax",
        "\t\tinvoke\tSendMessage,hwndimage8192,STM_SETIMAGE,IMAGE_BITMAP,hGraphic",
    });
    EXPECT_EQ(source.Count(), 138);
    EXPECT_EQ(resource.List(), QStringList{"8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE bitmap.bmp"});

    // opendlg1, ID 5
    InsertFileDialogLines(source, ControlKind::OpenDialog, QStringLiteral("opendlg1"));
    // The buffer holds no initial value and goes under .data?, while the dialog's other three
    // lines go under .data, which is at 42 by now.
    EXPECT_EQ(source.Strings(34), "buffer\t\t\tdb 512 dup(?)");
    ExpectLinesAt(43, {
        "Filteropendlg1\tdb \"All Files\",0,\"*.*\",0,0",
        "Titleopendlg1\tdb \"Open File Dialog\",0",
        "opendlg1STR\t\tOPENFILENAME <>",
    });
    EXPECT_EQ(source.Count(), 142);

    // tray icon, ID 6
    InsertTrayIconLines(source, 6);
    EXPECT_EQ(source.Strings(29), "IDI_TRAY\t\tequ 6");
    EXPECT_EQ(source.Strings(30), "WM_SHELLNOTIFY\tequ WM_USER+5");
    EXPECT_EQ(source.Strings(45), "trayiconhint\tdb \"TrayIconHint\",0");
    EXPECT_EQ(source.Strings(46), "notify\t\t\tNOTIFYICONDATA <>");
    // These 21 lines are message branches of their own, so they go above the WM_CREATE marker and
    // not under it. The marker moves from 108 to 129 and keeps the controls' creation lines
    // beneath it.
    ExpectLinesAt(108, {
        "\t.ELSEIF uMsg == WM_SHELLNOTIFY",
        "\t\t.IF wParam == IDI_TRAY",
        "\t\t\t.IF lParam == WM_LBUTTONUP",
        "\t\t\t\tinvoke\tShell_NotifyIcon,NIM_DELETE,addr notify",
        "\t\t\t\tinvoke\tShowWindow,hWnd,SW_RESTORE",
        "\t\t\t.ENDIF",
        "\t\t.ENDIF",
        "\t.ELSEIF uMsg == WM_SIZE",
        "\t\t.IF wParam == SIZE_MINIMIZED",
        "\t\t\tmov\t\tnotify.cbSize,sizeof NOTIFYICONDATA",
        "\t\t\tpush\thWnd",
        "\t\t\tpop\t\tnotify.hwnd",
        "\t\t\tmov\t\tnotify.uID,IDI_TRAY",
        "\t\t\tmov\t\tnotify.uFlags,NIF_ICON+NIF_MESSAGE+NIF_TIP",
        "\t\t\tmov\t\tnotify.uCallbackMessage,WM_SHELLNOTIFY",
        "\t\t\tinvoke\tLoadIcon,NULL,IDI_WINLOGO",
        "\t\t\tmov\t\tnotify.hIcon,eax",
        "\t\t\tinvoke\tlstrcpyn,addr notify.szTip,addr trayiconhint,64",
        "\t\t\tinvoke\tShowWindow,hWnd,SW_HIDE",
        "\t\t\tinvoke\tShell_NotifyIcon,NIM_ADD,addr notify",
        "\t\t.ENDIF",
        "\t.ELSEIF uMsg == WM_CREATE",
    });
    EXPECT_EQ(source.Count(), 167);
}

TEST_F(CreationLines, KindsWriteTheirOwnLines) {
    // Each case is created as number 1 with ID 7, so the rows differ just by what the kind
    // decides: the TAB counts, the text, the styles and the size.
    const struct {
        ControlKind kind;
        const char* equate;
        const char* handle;
        const char* text;
        const char* create;
    } cases[] = {
        {ControlKind::Memo, "memo1ID\t\t\tequ 7", "hwndmemo1\t\tHWND ?", "Textmemo1\t\tdb \"Memo1\",0",
         "invoke CreateWindowEx,WS_EX_CLIENTEDGE,ADDR EditClName,ADDR Textmemo1,WS_CHILD or WS_VISIBLE or ES_LEFT or "
         "ES_AUTOHSCROLL or ES_AUTOVSCROLL or ES_MULTILINE,0,0,185,89,hWnd,memo1ID,hInstance,0"},
        {ControlKind::RichEdit, "richedit1ID\t\tequ 7", "hwndrichedit1\tHWND ?", "Textrichedit1\tdb \"RichEdit1\",0",
         "invoke CreateWindowEx,0,ADDR ReditClName,ADDR Textrichedit1,ES_AUTOHSCROLL or ES_AUTOVSCROLL or "
         "ES_NOHIDESEL or WS_VISIBLE or WS_CHILDWINDOW or ES_SUNKEN or ES_MULTILINE or WS_VSCROLL or WS_HSCROLL,"
         "0,0,185,89,hWnd,richedit1ID,hInstance,0"},
        {ControlKind::CheckBox, "checkbox1ID\t\tequ 7", "hwndcheckbox1\tHWND ?", "Textcheckbox1\tdb \"Checkbox1\",0",
         "invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textcheckbox1,WS_CHILD or WS_VISIBLE or BS_AUTOCHECKBOX,"
         "0,0,100,17,hWnd,checkbox1ID,hInstance,0"},
        {ControlKind::RadioButton, "radiobtn1ID\t\tequ 7", "hwndradiobtn1\tHWND ?",
         "Textradiobtn1\tdb \"Radiobutton1\",0",
         "invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textradiobtn1,WS_CHILD or WS_VISIBLE or BS_AUTORADIOBUTTON,"
         "0,0,100,17,hWnd,radiobtn1ID,hInstance,0"},
        {ControlKind::ComboBox, "combobox1ID\t\tequ 7", "hwndcombobox1\tHWND ?", "Textcombobox1\tdb 0,0",
         "invoke CreateWindowEx,WS_EX_CLIENTEDGE,ADDR CboxClName,ADDR Textcombobox1,WS_CHILD or WS_BORDER or "
         "WS_VISIBLE or CBS_HASSTRINGS or CBS_DROPDOWNLIST or WS_VSCROLL,0,0,145,22,hWnd,combobox1ID,hInstance,0"},
        {ControlKind::ListBox, "listbox1ID\t\tequ 7", "hwndlistbox1\tHWND ?", "Textlistbox1\tdb 0,0",
         "invoke CreateWindowEx,WS_EX_CLIENTEDGE,ADDR LboxClName,ADDR Textlistbox1,WS_VSCROLL or WS_VISIBLE or "
         "WS_BORDER or WS_CHILD or LBS_HASSTRINGS or LBS_NOINTEGRALHEIGHT or LBS_DISABLENOSCROLL,"
         "0,0,121,97,hWnd,listbox1ID,hInstance,0"},
        {ControlKind::GroupBox, "groupbox1ID\t\tequ 7", "hwndgroupbox1\tHWND ?", "Textgroupbox1\tdb \"GroupBox1\",0",
         "invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textgroupbox1,WS_CHILD or WS_VISIBLE or BS_GROUPBOX,"
         "0,0,185,105,hWnd,groupbox1ID,hInstance,0"},
    };
    for (const auto& c : cases) {
        // A new skeleton per case keeps the fixed indexes 29, 31 and 35 valid.
        StringLines lines(SourceSkeleton());
        const WindowedControl control = NewWindowedControl(c.kind, 1, 7);
        SCOPED_TRACE(control.name.toStdString());
        InsertWindowedControlLines(lines, control, false);
        EXPECT_EQ(lines.Strings(29), c.equate);
        EXPECT_EQ(lines.Strings(31), c.handle);
        EXPECT_EQ(lines.Strings(35), c.text);
        // The marker is looked up after the creation, when the three declarations have already
        // moved it to 89. A rich edit has its LoadLibrary line at 90, so its creation call is at
        // 91 instead of 90.
        const int create = MarkerIndex(lines, Marker::WmCreate) + (c.kind == ControlKind::RichEdit ? 2 : 1);
        EXPECT_EQ(lines.Strings(create), c.create);
        EXPECT_EQ(lines.Strings(create + 1), "\t\tmov\t\thwnd" + control.name + ",eax");
        EXPECT_EQ(lines.Strings(create + 2), "\t.ELSE") << "no click branch but for buttons";
        EXPECT_EQ(lines.Count(), 95 + 5 + (c.kind == ControlKind::RichEdit ? 1 : 0));
    }
}

TEST_F(CreationLines, TabCountsAreFixedPerKindWhateverTheNumber) {
    // The TAB runs are part of the lines the other operations find again, so a longer
    // Name keeps the same number of TABs.
    AddWindowed(ControlKind::Button, 10, 12);
    EXPECT_EQ(source.Strings(29), "button10ID\t\tequ 12");
    EXPECT_EQ(source.Strings(31), "hwndbutton10\t\tHWND ?");
    EXPECT_EQ(source.Strings(35), "Textbutton10\t\tdb \"Button10\",0");
    AddWindowed(ControlKind::ListBox, 3, 13);
    // The handle line of a list box has one TAB where button10 has two, although the names are
    // about equally long: the kind sets the count. It sits at 32 because two equates are above
    // .data? now.
    EXPECT_EQ(source.Strings(29), "listbox3ID\t\tequ 13");
    EXPECT_EQ(source.Strings(32), "hwndlistbox3\tHWND ?");
}

TEST_F(CreationLines, FontLineOnlyForAFormFontOfItsOwn) {
    // The comparison is exact in letter case. "[Default]" alone means no font line, while
    // "[default]" counts as a font of its own.
    const struct {
        const char* formFont;
        bool wanted;
    } fonts[] = {{"[Default]", false}, {"[default]", true}, {"[DEFAULT]", true}, {"Arial", true}, {"", true}};
    for (const auto& f : fonts)
        EXPECT_EQ(WantsFontLine(f.formFont), f.wanted) << f.formFont;

    AddWindowed(ControlKind::Edit, 1, 1, true);
    // The font line has to follow the handle store, because it sends WM_SETFONT to the handle
    // saved there.
    ExpectLinesAt(90, {
        "invoke CreateWindowEx,WS_EX_CLIENTEDGE,ADDR EditClName,ADDR Textedit1,WS_CHILD or WS_VISIBLE or "
        "ES_LEFT or ES_AUTOHSCROLL,0,0,121,24,hWnd,edit1ID,hInstance,0",
        "\t\tmov\t\thwndedit1,eax",
        "\t\tinvoke\tSendMessage,hwndedit1,WM_SETFONT,hFontN,1",
        "\t.ELSE",
    });
    // A button's click branch is unaffected by its font line.
    AddWindowed(ControlKind::Button, 1, 2, true);
    // The button's three declarations move the marker to 92, so its creation call is at 93 and its
    // font line at 95. Index 96 must then be the edit's creation call, which the check on
    // Textedit1 confirms.
    ExpectLinesAt(94, {"\t\tmov\t\thwndbutton1,eax", "\t\tinvoke\tSendMessage,hwndbutton1,WM_SETFONT,hFontN,1",
                       source.Strings(96)});
    EXPECT_TRUE(source.Strings(96).contains("ADDR Textedit1,"));
    ExpectLinesAt(99, {"\t.ELSEIF uMsg == WM_COMMAND", "\t\tmov\teax,wParam", "\t\t.IF lParam != 0",
                       "\t\t\t.IF ax == button1ID"});
    // Six lines for each control with its font line, and ten for the first button's WM_COMMAND
    // branch: 117 in all.
    EXPECT_EQ(source.Count(), 95 + 6 + 6 + 10);
}

TEST_F(CreationLines, RichEditLoadsItsLibraryOnce) {
    AddWindowed(ControlKind::RichEdit, 1, 1, true);
    // The library line has to come before the creation call, since loading the library registers
    // the rich edit window class that the call uses.
    ExpectLinesAt(90, {LoadRichEditLib, "invoke CreateWindowEx,0,ADDR ReditClName,ADDR Textrichedit1,"
                                        "ES_AUTOHSCROLL or ES_AUTOVSCROLL or ES_NOHIDESEL or WS_VISIBLE or "
                                        "WS_CHILDWINDOW or ES_SUNKEN or ES_MULTILINE or WS_VSCROLL or WS_HSCROLL,"
                                        "0,0,185,89,hWnd,richedit1ID,hInstance,0",
                       "\t\tmov\t\thwndrichedit1,eax", "\t\tinvoke\tSendMessage,hwndrichedit1,WM_SETFONT,hFontN,1",
                       "\t.ELSE"});

    // A control of another kind goes under the marker, above the library line.
    AddWindowed(ControlKind::Edit, 1, 2);
    AddWindowed(ControlKind::RichEdit, 2, 3);
    EXPECT_EQ(CountOf(LoadRichEditLib), 1);
    // The order under the marker is now edit1's pair, the library line, richedit2's pair,
    // richedit1's lines. A rich edit takes the library line as its anchor, so it cannot end up
    // above it.
    const int lib = source.IndexOf(LoadRichEditLib);
    EXPECT_EQ(source.Strings(lib - 1), "\t\tmov\t\thwndedit1,eax");
    EXPECT_TRUE(source.Strings(lib + 1).contains("ADDR Textrichedit2,"));
    EXPECT_EQ(source.Strings(lib + 2), "\t\tmov\t\thwndrichedit2,eax");
    EXPECT_TRUE(source.Strings(lib + 3).contains("ADDR Textrichedit1,"));

    // The library line is found wherever it stands, in any case.
    StringLines moved(SourceSkeleton());
    // Index 88 is the DefWindowProc call, so the library line stands outside the WM_CREATE branch
    // here. Three declarations move it to 91 and the control still follows it at 92. The total of
    // 96 + 5 shows that no second library line was written.
    moved.Insert(88, "INVOKE LOADLIBRARY,ADDR RICHEDITLIB");
    InsertWindowedControlLines(moved, NewWindowedControl(ControlKind::RichEdit, 1, 1), false);
    EXPECT_EQ(moved.IndexOf(LoadRichEditLib), 91);
    EXPECT_TRUE(moved.Strings(92).contains("ADDR Textrichedit1,"));
    EXPECT_EQ(moved.Count(), 96 + 5);
}

TEST_F(CreationLines, ButtonBranchUsesWhatIsThere) {
    // A scaffold another operation wrote serves: only the block is added, below it.
    StringLines stub(SourceSkeleton());
    // The mov line has two TABs before eax, where the creation itself writes one. The branch must
    // be accepted all the same, without a second mov line.
    const QStringList scaffold = {"\t.ELSEIF uMsg == WM_COMMAND", "\t\tmov\t\teax,wParam", "\t\t.IF lParam != 0",
                                  "\t\t.ENDIF;"};
    for (int i = 0; i < scaffold.size(); ++i)
        stub.Insert(87 + int(i), scaffold[i]);
    InsertWindowedControlLines(stub, NewWindowedControl(ControlKind::Button, 1, 1), false);
    // The block runs from head to head + 5, so the closing line belongs at head + 6.
    const int head = stub.IndexOf("\t\t\t.IF ax == button1ID");
    EXPECT_EQ(stub.Strings(head - 1), "\t\t.IF lParam != 0");
    EXPECT_EQ(stub.Strings(head + 6), "\t\t.ENDIF;");
    EXPECT_EQ(stub.Strings(head + 7), "\t.ELSE");
    // 99 is the skeleton with the four scaffold lines. The closing line is moved, not added, so it
    // does not count.
    EXPECT_EQ(stub.Count(), 99 + 5 + 6);

    // A block already there for the Name: no second block, the closing line still moves.
    StringLines again(SourceSkeleton());
    InsertWindowedControlLines(again, NewWindowedControl(ControlKind::Button, 1, 1), false);
    const int end = again.IndexOf("\t\t.ENDIF;");
    again.Delete(end);
    // Puts the closing line above the block it should enclose. It was at 101 with the block at 95
    // to 100; after the delete it goes in at 95 and the block slides to 96 to 101. The next
    // creation must bring it back below.
    again.Insert(end - 6, "\t\t.ENDIF;");
    InsertWindowedControlLines(again, NewWindowedControl(ControlKind::Button, 1, 1), false);
    EXPECT_EQ(int(again.List().count("\t\t\t.IF ax == button1ID")), 1);
    EXPECT_EQ(int(again.List().count("\t\t.ENDIF;")), 1);
    // One line above DefWindowProc is .ELSE, and two above is the end of the lParam block.
    EXPECT_EQ(again.Strings(again.IndexOf(Marker::DefWindowProc) - 2), "\t\t.ENDIF;");
}

TEST_F(CreationLines, ImagesShareOneGraphicLocal) {
    InsertImageLines(source, resource, 8192);
    InsertImageLines(source, resource, 8193);
    EXPECT_EQ(CountOf("LOCAL hGraphic\t:DWORD"), 1);
    EXPECT_EQ(source.Strings(MarkerIndex(source, Marker::WndProcProc) + 1), "LOCAL hGraphic\t:DWORD");
    EXPECT_EQ(resource.List(), (QStringList{"8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE bitmap.bmp",
                                            "8193 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE bitmap.bmp"}));
    // The later image is on top: its five lines take g + 1 to g + 5, and the earlier image's begin
    // at g + 6. The resource lines keep the order of creation instead, as they are appended.
    const int g = MarkerIndex(source, Marker::WmCreate);
    EXPECT_EQ(source.Strings(g + 2), "\t\tmov\t\thwndimage8193,eax");
    EXPECT_EQ(source.Strings(g + 7), "\t\tmov\t\thwndimage8192,eax");
    EXPECT_EQ(source.Count(), 95 + 1 + 2 * 6);
}

TEST_F(CreationLines, DialogsShareOneBuffer) {
    InsertFileDialogLines(source, ControlKind::OpenDialog, "opendlg1");
    InsertFileDialogLines(source, ControlKind::SaveDialog, "savedlg1");
    EXPECT_EQ(CountOf("buffer\t\t\tdb 512 dup(?)"), 1);
    EXPECT_EQ(source.Strings(30), "buffer\t\t\tdb 512 dup(?)");
    // The second dialog's three lines go above the first one's. The separator line at the end
    // shows that nothing else was put into the section.
    ExpectLinesAt(34, {
        "Filtersavedlg1\tdb \"All Files\",0,\"*.*\",0,0",
        "Titlesavedlg1\tdb \"Save File Dialog\",0",
        "savedlg1STR\t\tOPENFILENAME <>",
        "Filteropendlg1\tdb \"All Files\",0,\"*.*\",0,0",
        "Titleopendlg1\tdb \"Open File Dialog\",0",
        "opendlg1STR\t\tOPENFILENAME <>",
        ";_______________",
    });
    EXPECT_EQ(source.Count(), 95 + 1 + 6);
}

TEST_F(CreationLines, ShapeAndBevelPaintInOneScaffold) {
    // This index stays valid through the test, because painting code is inserted below the
    // procedure's head.
    const int wndProc = MarkerIndex(source, Marker::WndProcProc);
    InsertShapeLines(source, "shape1");
    ExpectLinesAt(wndProc, {Marker::WndProcProc, "LOCAL hdc:\t\tHDC", "LOCAL ps:\t\tPAINTSTRUCT",
                            "\t.IF uMsg == WM_DESTROY"});
    // SelectObject returns the object it replaces. Selecting the stock pen therefore leaves the
    // block's own pen in eax for DeleteObject, and the brush goes the same way. An object has to
    // be out of the device context before it is deleted.
    ExpectLinesAt(88, {
        WmPaint,
        "\t\tinvoke\tBeginPaint,hWnd,ADDR ps",
        MovHdc,
        "\t\tinvoke\tCreatePen,PS_SOLID,1,00000000h\t;shape1",
        "\t\tinvoke\tSelectObject,hdc,eax\t\t\t;shape1",
        "\t\tinvoke\tCreateSolidBrush,00FFFFFFh\t\t;shape1",
        "\t\tinvoke\tSelectObject,hdc,eax\t\t\t;shape1",
        "\t\tinvoke\tRectangle,hdc,0,0,65,65",
        // The pen and brush the block made are deleted again after drawing.
        "\t\tinvoke\tGetStockObject,BLACK_PEN\t\t;shape1",
        "\t\tinvoke\tSelectObject,hdc,eax\t\t\t;shape1",
        "\t\tinvoke\tDeleteObject,eax\t\t\t;shape1",
        "\t\tinvoke\tGetStockObject,WHITE_BRUSH\t\t;shape1",
        "\t\tinvoke\tSelectObject,hdc,eax\t\t\t;shape1",
        "\t\tinvoke\tDeleteObject,eax\t\t\t;shape1",
        "\t\tinvoke\tEndPaint,hWnd,ADDR ps",
        Marker::WmCreate,
    });
    // Two locals, four lines of the paint branch and eleven of the shape's block: 112.
    EXPECT_EQ(source.Count(), 95 + 2 + 4 + 11);

    // The bevel adds only its own local and its block, above the shape's.
    InsertBevelLines(source, "bevel1");
    ExpectLinesAt(wndProc + 1, {"LOCAL rectwp:\tRECT", "LOCAL hdc:\t\tHDC", "LOCAL ps:\t\tPAINTSTRUCT"});
    // A new block goes directly under the line that fills hdc, so it draws before the older ones,
    // and hdc is set before any block uses it.
    ExpectLinesAt(MarkerIndex(source, MovHdc) + 1, {
        "\t\tmov\t\trectwp.left,0\t\t;bevel1",
        "\t\tmov\t\trectwp.right,32\t\t;bevel1",
        "\t\tmov\t\trectwp.top,0\t\t;bevel1",
        "\t\tmov\t\trectwp.bottom,32\t;bevel1",
        "\t\tinvoke\tDrawEdge,hdc,addr rectwp,BDR_SUNKENINNER,BF_RECT",
        "\t\tinvoke\tCreatePen,PS_SOLID,1,00000000h\t;shape1",
    });
    EXPECT_EQ(source.Count(), 95 + 2 + 4 + 11 + 1 + 5);

    InsertShapeLines(source, "shape2");
    InsertBevelLines(source, "bevel2");
    const QString once[] = {WmPaint, MovHdc, "LOCAL rectwp:\tRECT", "LOCAL ps:\t\tPAINTSTRUCT"};
    for (const QString& line : once)
        EXPECT_EQ(CountOf(line), 1) << line.toStdString();
    // Each shape costs eleven lines and each bevel five. The locals and the paint branch are paid
    // for once, which gives 134.
    EXPECT_EQ(source.Count(), 95 + 2 + 4 + 2 * 11 + 2 * 5 + 1);
}

TEST_F(CreationLines, BevelFirstBringsAllThreeLocals) {
    InsertBevelLines(source, "bevel1");
    ExpectLinesAt(84, {"LOCAL rectwp:\tRECT", "LOCAL hdc:\t\tHDC", "LOCAL ps:\t\tPAINTSTRUCT"});
    // A new paint branch is put in front of WM_CREATE, so its EndPaint line is the last one before
    // the marker.
    EXPECT_EQ(source.Strings(MarkerIndex(source, Marker::WmCreate) - 1), "\t\tinvoke\tEndPaint,hWnd,ADDR ps");
    EXPECT_EQ(source.Count(), 95 + 3 + 4 + 5);
}

TEST_F(CreationLines, PaintingNeedsOnlyOneOfItsPlaces) {
    // Without the WM_CREATE marker an existing WM_PAINT branch still takes the block.
    RemoveLine(Marker::WmCreate);
    // The paint branch takes the removed marker's index 86, and the shape's two locals then move
    // it to 88.
    source.Insert(86, WmPaint);
    InsertShapeLines(source, "shape1");
    ExpectLinesAt(88, {WmPaint, "\t\tinvoke\tBeginPaint,hWnd,ADDR ps", MovHdc,
                       "\t\tinvoke\tCreatePen,PS_SOLID,1,00000000h\t;shape1"});
    EXPECT_EQ(source.Strings(102), "\t\tinvoke\tEndPaint,hWnd,ADDR ps");
    EXPECT_EQ(source.Strings(103), "\t.ELSE");
}

TEST_F(CreationLines, MissingInsertPlaceStopsBeforeAnyChange) {
    const QString defWindowProc = "invoke DefWindowProc,hWnd,uMsg,wParam,lParam";
    const QString wmCreate = ".ELSEIF uMsg == WM_CREATE";
    const struct {
        const char* what;
        std::function<void(StringLines&)> prepare;
        std::function<void(StringLines&, StringLines&)> create;
        // The marker as the message shows it: without its leading TAB, and with a blank where the
        // source line may have one.
        QString shownMarker;
    } cases[] = {
        {"button without DefWindowProc",
         [](StringLines& s) { s.Delete(s.IndexOf(Marker::DefWindowProc)); },
         [](StringLines& s, StringLines&) {
             InsertWindowedControlLines(s, NewWindowedControl(ControlKind::Button, 1, 1), false);
         },
         defWindowProc},
        {"button with DefWindowProc as line 0",
         [](StringLines& s) {
             s.Delete(s.IndexOf(Marker::DefWindowProc));
             s.Insert(0, "\t\tINVOKE\tDefWindowProc,hWnd,uMsg,wParam,lParam");
         },
         [](StringLines& s, StringLines&) {
             InsertWindowedControlLines(s, NewWindowedControl(ControlKind::Button, 1, 1), true);
         },
         defWindowProc},
        {"tray icon without WM_CREATE",
         [](StringLines& s) { s.Delete(s.IndexOf(Marker::WmCreate)); },
         [](StringLines& s, StringLines&) { InsertTrayIconLines(s, 1); }, wmCreate},
        {"shape without WM_PAINT and WM_CREATE",
         [](StringLines& s) { s.Delete(s.IndexOf(Marker::WmCreate)); },
         [](StringLines& s, StringLines&) { InsertShapeLines(s, "shape1"); }, wmCreate},
        {"bevel with a WM_CREATE marker that has a trailing blank",
         [](StringLines& s) { s.Set(s.IndexOf(Marker::WmCreate), "\t.ELSEIF uMsg == WM_CREATE "); },
         [](StringLines& s, StringLines&) { InsertBevelLines(s, "bevel1"); }, wmCreate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StringLines lines(SourceSkeleton());
        StringLines rc;
        c.prepare(lines);
        // A copy taken after prepare, so that the comparison at the end covers just what the
        // creation did.
        const QStringList before = lines.List();
        try {
            c.create(lines, rc);
            // Reached when the creation returns normally. An exception of another type is not
            // caught here and fails the test through googletest.
            ADD_FAILURE() << "no error";
        } catch (const EInsertPlaceMissing& e) {
            EXPECT_EQ(e.Message(), "Не найдено место вставки в исходном коде перед строкой '" + c.shownMarker +
                                       "'.\nКонтрол не создан.");
        }
        // The place has to be checked before the first insert. Otherwise the equate, handle and
        // text lines would remain for a control that does not exist.
        EXPECT_EQ(lines.List(), before);
    }
}

TEST_F(CreationLines, MarkersUnderWhichLinesGoToTheTopWhenMissing) {
    // Other kinds than the button need no place above a line: their lines go to the top.
    RemoveLine(Marker::Const);
    RemoveLine(Marker::WmCreate);
    // Without a marker its lines go in at 0. The equate is written first, and the creation call
    // and handle store then push it to index 2.
    AddWindowed(ControlKind::Label, 1, 1);
    ExpectLinesAt(0, {
        "invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,ADDR Textlabel1,WS_CHILD or WS_VISIBLE or SS_LEFT,"
        "0,0,75,25,hWnd,label1ID,hInstance,0",
        "\t\tmov\t\thwndlabel1,eax",
        "label1ID\t\tequ 1",
        "\t.386\t\t",
    });
    InsertImageLines(source, resource, 8192);
    EXPECT_EQ(source.Strings(0), "invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,WS_CHILD or WS_VISIBLE or "
                                 "SS_BITMAP,0,0,22,22,hWnd,8192,hInstance,0");
    EXPECT_EQ(source.Strings(4), "\t\tinvoke\tSendMessage,hwndimage8192,STM_SETIMAGE,IMAGE_BITMAP,hGraphic");
    EXPECT_EQ(source.Strings(5), "invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,ADDR Textlabel1,WS_CHILD or "
                                 "WS_VISIBLE or SS_LEFT,0,0,75,25,hWnd,label1ID,hInstance,0");
    // Two markers were removed from 95 lines; the label adds five lines, the image seven with its
    // shared local.
    EXPECT_EQ(source.Count(), 93 + 5 + 7);
}

TEST_F(CreationLines, MarkersMatchIgnoringCase) {
    // The index is found before the line is replaced, so the new text takes the marker's place.
    source.Set(MarkerIndex(source, Marker::Const), ".CONST");
    source.Set(MarkerIndex(source, Marker::WmCreate), "\t.elseif UMSG == wm_create");
    AddWindowed(ControlKind::Button, 1, 1);
    EXPECT_EQ(source.Strings(29), "button1ID\t\tequ 1");
    EXPECT_TRUE(source.Strings(90).startsWith("invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textbutton1,"));
    InsertTrayIconLines(source, 2);
    // The tray icon's 21 branch lines end just above the marker, so the first is 21 lines up.
    EXPECT_EQ(source.Strings(MarkerIndex(source, Marker::WmCreate) - 21), "\t.ELSEIF uMsg == WM_SHELLNOTIFY");
}

}  // namespace
}  // namespace qx::test

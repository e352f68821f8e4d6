// Deleting a designed control's source lines: exactly its own lines go, whatever else
// stands around them.
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "creation/DeletionLines.h"
#include "workspace/SourceSkeleton.h"

namespace qx::test {
namespace {

const QString Q = QStringLiteral("\"");

QString Tabs(int n) { return QString(n, u'\t'); }

// ---- the lines the creations write ------------------------------------------------
// Written here from the creations' line forms, so that these tests do not depend on
// the creation code.

struct WindowedForm {
    ControlKind kind;
    int idTabs;       // between Name "ID" and "equ "
    int symbolTabs;   // after the Name in the "hwnd" and "Text" lines
    // The caption without its number; the creation's counter is appended, so "Edit" gives "Edit1".
    const char* text; // nullptr: "db 0,0"
    const char* exStyle;
    // The assembler symbol that holds the window class name. Several kinds share one: buttons,
    // check boxes, radio buttons and group boxes are all created from BtnClName.
    const char* classSymbol;
    const char* style;
    int width, height;
};

const WindowedForm WindowedForms[] = {
    {ControlKind::Button, 2, 2, "Button", "0", "BtnClName", "WS_CHILD or WS_VISIBLE or BS_DEFPUSHBUTTON", 75, 25},
    {ControlKind::Label, 2, 2, "Label", "WS_EX_LEFT", "StatClName", "WS_CHILD or WS_VISIBLE or SS_LEFT", 75, 25},
    {ControlKind::Edit, 3, 2, "Edit", "WS_EX_CLIENTEDGE", "EditClName",
     "WS_CHILD or WS_VISIBLE or ES_LEFT or ES_AUTOHSCROLL", 121, 24},
    {ControlKind::Memo, 3, 2, "Memo", "WS_EX_CLIENTEDGE", "EditClName",
     "WS_CHILD or WS_VISIBLE or ES_LEFT or ES_AUTOHSCROLL or ES_AUTOVSCROLL or ES_MULTILINE", 185, 89},
    {ControlKind::RichEdit, 2, 1, "RichEdit", "0", "ReditClName",
     "ES_AUTOHSCROLL or ES_AUTOVSCROLL or ES_NOHIDESEL or WS_VISIBLE or WS_CHILDWINDOW or ES_SUNKEN or "
     "ES_MULTILINE or WS_VSCROLL or WS_HSCROLL",
     185, 89},
    {ControlKind::CheckBox, 2, 1, "Checkbox", "0", "BtnClName", "WS_CHILD or WS_VISIBLE or BS_AUTOCHECKBOX", 100, 17},
    {ControlKind::RadioButton, 2, 1, "Radiobutton", "0", "BtnClName", "WS_CHILD or WS_VISIBLE or BS_AUTORADIOBUTTON",
     100, 17},
    {ControlKind::ComboBox, 2, 1, nullptr, "WS_EX_CLIENTEDGE", "CboxClName",
     "WS_CHILD or WS_BORDER or WS_VISIBLE or CBS_HASSTRINGS or CBS_DROPDOWNLIST or WS_VSCROLL", 145, 22},
    {ControlKind::ListBox, 2, 1, nullptr, "WS_EX_CLIENTEDGE", "LboxClName",
     "WS_VSCROLL or WS_VISIBLE or WS_BORDER or WS_CHILD or LBS_HASSTRINGS or LBS_NOINTEGRALHEIGHT or "
     "LBS_DISABLENOSCROLL",
     121, 97},
    {ControlKind::GroupBox, 2, 1, "GroupBox", "0", "BtnClName", "WS_CHILD or WS_VISIBLE or BS_GROUPBOX", 185, 105},
};

// Gives nullptr for a kind outside the table. Design::Create dereferences the result unchecked, so
// each kind that is not windowed needs its own case there.
const WindowedForm* FormOf(ControlKind kind) {
    for (const WindowedForm& f : WindowedForms)
        if (f.kind == kind)
            return &f;
    return nullptr;
}

// One creation: the kind, its counter value n and its control ID (an image's resource ID).
struct Creation {
    ControlKind kind;
    int n;
    int id;

    // The tray icon has one fixed name and no number. An image's name is built from n although its
    // source lines carry the resource ID, which is why a deletion is given both the name and the
    // ID.
    QString Name() const { return kind == ControlKind::TrayIcon ? QStringLiteral("trayicon") : KindPrefix(kind) + QString::number(n); }
};

// Writes the text that the deletion tests start from. Create picks a writer by kind, and the
// writers edit source and resource in place, one control after another. They search for the lines
// that controls share and write them when they are absent, so the order of the creations decides
// where those lines stand. An index taken from a marker holds just until something is inserted
// above it, so the writers look markers up after their declarations.
class Design {
public:
    StringLines source{SourceSkeleton()};
    StringLines resource;
    // Adds the WM_SETFONT line to windowed controls. It is read at each creation, so it has to be
    // set before the first one.
    bool fontLines = false;

    void Create(const Creation& c) {
        switch (c.kind) {
        case ControlKind::Image: Image(c.id); break;
        case ControlKind::OpenDialog:
        case ControlKind::SaveDialog: Dialog(c.kind, c.Name()); break;
        case ControlKind::TrayIcon: TrayIcon(c.id); break;
        case ControlKind::Shape:
        case ControlKind::Bevel: Painting(c.kind, c.Name()); break;
        default: Windowed(*FormOf(c.kind), c.Name(), c.n, c.id); break;
        }
    }

private:
    // Offset 1 means directly under the marker. Of two calls with the same marker the later line
    // stands on top, so a group is written from its last line to its first.
    void Under(const QString& marker, const QString& line) { InsertAtMarker(source, marker, 1, line); }
    // For lines that several controls use. A line that is already somewhere in the source stays
    // where it is.
    void UnderOnce(const QString& marker, const QString& line) {
        if (source.IndexOf(line) < 0)
            Under(marker, line);
    }

    void Windowed(const WindowedForm& f, const QString& name, int n, int id) {
        Under(Marker::Const, name + "ID" + Tabs(f.idTabs) + "equ " + QString::number(id));
        Under(Marker::DataUninit, "hwnd" + name + Tabs(f.symbolTabs) + "HWND ?");
        // A kind without a caption gets two zeros in place of the quoted text. With Edit and n = 4
        // the other form ends in db "Edit4",0.
        Under(Marker::Data, f.text ? "Text" + name + Tabs(f.symbolTabs) + "db " + Q + f.text + QString::number(n) + Q + ",0"
                                   : "Text" + name + "\tdb 0,0");
        // Looked up after the three declarations, which stand above the marker and have moved it
        // down by three.
        int at = MarkerIndex(source, Marker::WmCreate);
        if (f.kind == ControlKind::RichEdit) {
            const QString library = QStringLiteral("invoke LoadLibrary,ADDR RichEditLib");
            if (const int l = source.IndexOf(library); l >= 0) {
                // From here on the library line is the anchor, so the creation call goes below it
                // and not directly under the WM_CREATE marker.
                at = l;
            } else {
                source.Insert(at + 1, library);
                // Moves the anchor from the marker to the library line just written, so that both
                // paths continue alike.
                ++at;
            }
        }
        source.Insert(at + 1, QStringLiteral("invoke CreateWindowEx,") + f.exStyle + ",ADDR " + f.classSymbol +
                                  ",ADDR Text" + name + "," + f.style + ",0,0," + QString::number(f.width) + "," +
                                  QString::number(f.height) + ",hWnd," + name + "ID,hInstance,0");
        // The store must follow the call at once, because the new window's handle is in eax.
        source.Insert(at + 2, "\t\tmov\t\thwnd" + name + ",eax");
        if (fontLines)
            source.Insert(at + 3, "\t\tinvoke\tSendMessage,hwnd" + name + ",WM_SETFONT,hFontN,1");
        if (f.kind == ControlKind::Button)
            ButtonBlock(name);
    }

    void ButtonBlock(const QString& name) {
        // The .IF line with the button's equate identifies a block. When it is there, no second
        // block is written and just the closing line is put in place again.
        if (source.IndexOf("\t\t\t.IF ax == " + name + "ID") < 0) {
            QStringList block;
            // The lParam test stands for the whole WM_COMMAND branch. The first button writes the
            // three opening lines, and later ones add their six-line block alone.
            if (source.IndexOf(QStringLiteral("\t\t.IF lParam != 0")) < 0)
                block << "\t.ELSEIF uMsg == WM_COMMAND" << "\t\tmov\teax,wParam" << "\t\t.IF lParam != 0";
            block << "\t\t\t.IF ax == " + name + "ID" << "\t\t\t\tshr eax,16" << "\t\t\t\t.IF ax == BN_CLICKED"
                  << "\t\t\t\t\tinvoke\tMessageBox,hWnd,addr Text" + name + ",0,MB_ICONINFORMATION"
                  << "\t\t\t\t.ENDIF" << "\t\t\t.ENDIF";
            // This is the .ELSE line above the DefWindowProc call. Inserting there keeps the block
            // in front of the default case.
            const int j = MarkerIndex(source, Marker::DefWindowProc) - 1;
            // Going backwards with a fixed index keeps the block's order, as each insert pushes
            // the earlier ones down.
            for (int k = int(block.size()) - 1; k >= 0; --k)
                source.Insert(j, block[k]);
        }
        // A second button's block has just been written below the old closing line, outside the
        // lParam test. Taking that line out and writing it again above .ELSE encloses all blocks.
        if (const int e = source.IndexOf(QStringLiteral("\t\t.ENDIF;")); e >= 0)
            source.Delete(e);
        // The marker is looked up again, because the delete above may have moved it up by one.
        source.Insert(MarkerIndex(source, Marker::DefWindowProc) - 1, QStringLiteral("\t\t.ENDIF;"));
    }

    void Image(int id) {
        const QString t = QString::number(id);
        Under(Marker::DataUninit, "hwndimage" + t + "\tHWND ?");
        UnderOnce(Marker::WndProcProc, QStringLiteral("LOCAL hGraphic\t:DWORD"));
        resource.Add(t + " BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE bitmap.bmp");
        // Taken after the handle line and the local, which both stand above the marker.
        const int g = MarkerIndex(source, Marker::WmCreate);
        const QStringList group = {
            "invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,WS_CHILD or WS_VISIBLE or SS_BITMAP,0,0,22,22,hWnd," + t +
                ",hInstance,0",
            "\t\tmov\t\thwndimage" + t + ",eax",
            "\t\tinvoke\tLoadBitmap,hInstance," + t,
            "\t\tmov\t\thGraphic,eax",
            "\t\tinvoke\tSendMessage,hwndimage" + t + ",STM_SETIMAGE,IMAGE_BITMAP,hGraphic",
        };
        // Here the index grows with k, so the group goes in from top to bottom and stays together
        // under the marker.
        for (int k = 0; k < group.size(); ++k)
            source.Insert(g + 1 + k, group[k]);
    }

    void Dialog(ControlKind kind, const QString& name) {
        UnderOnce(Marker::DataUninit, QStringLiteral("buffer\t\t\tdb 512 dup(?)"));
        const QString title = kind == ControlKind::OpenDialog ? "Open File Dialog" : "Save File Dialog";
        // Written last line first: the structure, then the title, then the filter. In the source
        // they read filter, title, structure.
        Under(Marker::Data, name + "STR\t\tOPENFILENAME <>");
        Under(Marker::Data, "Title" + name + "\tdb " + Q + title + Q + ",0");
        Under(Marker::Data, "Filter" + name + "\tdb " + Q + "All Files" + Q + ",0," + Q + "*.*" + Q + ",0,0");
    }

    void TrayIcon(int id) {
        // The two equates and the two data lines are also written in reverse, so IDI_TRAY ends up
        // above WM_SHELLNOTIFY and the hint above notify.
        Under(Marker::Const, QStringLiteral("WM_SHELLNOTIFY\tequ WM_USER+5"));
        Under(Marker::Const, "IDI_TRAY\t\tequ " + QString::number(id));
        Under(Marker::Data, QStringLiteral("notify\t\t\tNOTIFYICONDATA <>"));
        Under(Marker::Data, "trayiconhint\tdb " + Q + "TrayIconHint" + Q + ",0");
        const QStringList block = TrayBranches();
        const int b = MarkerIndex(source, Marker::WmCreate);
        // Inserting at the marker's own index puts the 21 lines in front of it, as branches
        // separate from WM_CREATE.
        for (int k = int(block.size()) - 1; k >= 0; --k)
            source.Insert(b, block[k]);
    }

    void Painting(ControlKind kind, const QString& name) {
        const bool bevel = kind == ControlKind::Bevel;
        // Stays right for the loop below, since the locals go in under the procedure's head.
        const int w = MarkerIndex(source, Marker::WndProcProc);
        QStringList locals = {"LOCAL ps:\t\tPAINTSTRUCT", "LOCAL hdc:\t\tHDC"};
        if (bevel)
            locals << "LOCAL rectwp:\tRECT";
        // Each local that is missing goes directly under the head, so the last in the list is on
        // top: rectwp, hdc, ps. A bevel made after a shape adds rectwp alone.
        for (const QString& local : locals)
            if (source.IndexOf(local) < 0)
                source.Insert(w + 1, local);
        const QString paint = QStringLiteral("\t.ELSEIF uMsg == WM_PAINT");
        // The branch goes in front of WM_CREATE. The marker is looked up at this point because the
        // locals may have moved it.
        if (source.IndexOf(paint) < 0)
            source.Insert(MarkerIndex(source, Marker::WmCreate), paint);
        const int p = source.IndexOf(paint);
        // Inserted in reverse at one place, so the branch reads BeginPaint, the store to hdc,
        // EndPaint. BeginPaint returns the device context in eax, hence the store right after it.
        for (const char* line : {"\t\tinvoke\tEndPaint,hWnd,ADDR ps", "\t\tmov\t\thdc,eax", "\t\tinvoke\tBeginPaint,hWnd,ADDR ps"})
            if (source.IndexOf(line) < 0)
                source.Insert(p + 1, line);
        // The comment at the end of a line says which control it belongs to. The DrawEdge and
        // Rectangle lines carry no such tag, so a deletion has to recognise them by their place
        // after the tagged ones.
        const QString tag = ";" + name;
        const QStringList block = bevel ? QStringList{
            "\t\tmov\t\trectwp.left,0\t\t" + tag,
            "\t\tmov\t\trectwp.right,32\t\t" + tag,
            "\t\tmov\t\trectwp.top,0\t\t" + tag,
            "\t\tmov\t\trectwp.bottom,32\t" + tag,
            "\t\tinvoke\tDrawEdge,hdc,addr rectwp,BDR_SUNKENINNER,BF_RECT",
        } : QStringList{
            "\t\tinvoke\tCreatePen,PS_SOLID,1,00000000h\t" + tag,
            "\t\tinvoke\tSelectObject,hdc,eax\t\t\t" + tag,
            "\t\tinvoke\tCreateSolidBrush,00FFFFFFh\t\t" + tag,
            "\t\tinvoke\tSelectObject,hdc,eax\t\t\t" + tag,
            "\t\tinvoke\tRectangle,hdc,0,0,65,65",
        };
        // Blocks go between the store to hdc and EndPaint, the newest first.
        const int h = source.IndexOf(QStringLiteral("\t\tmov\t\thdc,eax"));
        for (int k = int(block.size()) - 1; k >= 0; --k)
            source.Insert(h + 1, block[k]);
    }

public:
    static QStringList TrayBranches() {
        return {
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
        };
    }
};

// The dialog's code as the generator writes it, indented by `indent` TABs.
QStringList DialogBody(const QString& name, int indent) {
    // The code stands at two depths in the tests: five TABs inside a button's click block, two
    // TABs directly under WM_CREATE.
    const QString i = Tabs(indent);
    const QString r = name + "STR";
    return {
        i + "mov\t\t" + r + ".lStructSize,SIZEOF " + r,
        i + "push\thWnd",
        i + "pop\t\t" + r + ".hWndOwner",
        i + "push\thInstance",
        i + "pop\t\t" + r + ".hInstance",
        i + "mov\t\t" + r + ".lpstrFilter,offset Filter" + name,
        i + "mov\t\t" + r + ".lpstrFile,offset buffer",
        i + "mov\t\t" + r + ".nMaxFile,260",
        i + "mov\t\t" + r + ".Flags,OFN_FILEMUSTEXIST or OFN_LONGNAMES or OFN_EXPLORER or OFN_HIDEREADONLY",
        i + "mov\t\t" + r + ".lpstrTitle,offset Title" + name,
        i + "invoke\tGetSaveFileName,ADDR " + r,
        i + "invoke\tSetWindowText,hWnd," + r + ".lpstrFile",
        i + "invoke\tRtlZeroMemory,offset buffer,512",
    };
}

// The same code as it is written now: the caption is set only when the dialog returned a
// file.
QStringList CaptionTestedDialogBody(const QString& name, int indent) {
    QStringList body = DialogBody(name, indent);
    body[11] = u'\t' + body[11];
    body.insert(11, Tabs(indent) + ".IF eax != 0");
    body.insert(13, Tabs(indent) + ".ENDIF");
    return body;
}

// Passes the name and the number together. The ID matters for an image, whose lines hold its
// resource ID instead of its name.
void Delete(Design& d, const Creation& c) { DeleteControlLines(d.source, d.resource, c.kind, c.Name(), c.id); }

// ---- the acceptance sequence ---------------------------------------------------------

TEST(DeletionLines, DeletingTheFirstOfTwoButtonsAfterAMixedDesign) {
    const struct {
        Creation creation;
        // The same counts as in the creation tests' acceptance sequence. They show that the lines
        // written here keep in step with that design before anything is deleted.
        int linesAfter;
    } steps[] = {
        {{ControlKind::Button, 1, 1}, 110}, {{ControlKind::Button, 2, 2}, 121},
        {{ControlKind::Label, 1, 3}, 126},  {{ControlKind::Edit, 1, 4}, 131},
        {{ControlKind::Image, 1, 8192}, 138}, {{ControlKind::OpenDialog, 1, 5}, 142},
        {{ControlKind::TrayIcon, 0, 6}, 167},
    };
    Design d;
    for (const auto& s : steps) {
        d.Create(s.creation);
        ASSERT_EQ(d.source.Count(), s.linesAfter) << s.creation.Name().toStdString();
    }

    Delete(d, steps[0].creation);

    const QStringList& lines = d.source.List();
    // 167 less eleven: three declarations, the creation call, the handle store and six lines of
    // the click block. The branch's opening lines and its end remain, because button2 needs them.
    ASSERT_EQ(lines.size(), 156);
    // A plain substring search is enough here, since the design has no button10 whose name would
    // also match.
    for (const QString& l : lines)
        EXPECT_FALSE(l.contains(QStringLiteral("button1"))) << l.toStdString();
    const QStringList constants = {"IDI_TRAY\t\tequ 6", "WM_SHELLNOTIFY\tequ WM_USER+5", "edit1ID\t\t\tequ 4",
                                   "label1ID\t\tequ 3", "button2ID\t\tequ 2", ".data?"};
    // The block ends with .data?, which shows that one equate went and the others closed up in
    // their order.
    EXPECT_EQ(lines.mid(29, 6), constants);
    // The marker was at 129, and the three deleted declarations stood above it. The image's five
    // lines follow, then two each for edit1, label1 and button2.
    EXPECT_EQ(lines[126], Marker::WmCreate);
    EXPECT_TRUE(lines[127].startsWith("invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,"));
    EXPECT_EQ(lines[131], "\t\tinvoke\tSendMessage,hwndimage8192,STM_SETIMAGE,IMAGE_BITMAP,hGraphic");
    EXPECT_EQ(lines[133], "\t\tmov\t\thwndedit1,eax");
    EXPECT_EQ(lines[135], "\t\tmov\t\thwndlabel1,eax");
    EXPECT_EQ(lines[137], "\t\tmov\t\thwndbutton2,eax");
    const QStringList commandBranch = {
        "\t.ELSEIF uMsg == WM_COMMAND",
        "\t\tmov\teax,wParam",
        "\t\t.IF lParam != 0",
        "\t\t\t.IF ax == button2ID",
        "\t\t\t\tshr eax,16",
        "\t\t\t\t.IF ax == BN_CLICKED",
        "\t\t\t\t\tinvoke\tMessageBox,hWnd,addr Textbutton2,0,MB_ICONINFORMATION",
        "\t\t\t\t.ENDIF",
        "\t\t\t.ENDIF",
        "\t\t.ENDIF;",
        "\t.ELSE",
    };
    // Button2's block has moved up directly under the lParam test, where button1's was before.
    EXPECT_EQ(lines.mid(138, 11), commandBranch);
    EXPECT_EQ(d.resource.List(), QStringList{"8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE bitmap.bmp"});
}

// ---- every kind ------------------------------------------------------------------------

// A design with three of every kind: number 2 first (it writes the lines the kind
// shares), then 10 and 1 in either order, so that each deletion of 1 or 10 has the other
// beside it, above or below.
std::vector<Creation> MixedDesign(bool tenBeforeOne) {
    const ControlKind kinds[] = {
        ControlKind::Button,   ControlKind::Label,      ControlKind::Edit,       ControlKind::Memo,
        ControlKind::RichEdit, ControlKind::CheckBox,   ControlKind::RadioButton, ControlKind::ComboBox,
        ControlKind::ListBox,  ControlKind::GroupBox,   ControlKind::Image,      ControlKind::OpenDialog,
        ControlKind::SaveDialog, ControlKind::Shape,    ControlKind::Bevel,
    };
    std::vector<Creation> design;
    int nextId = 0;
    int nextImageId = 8191;
    // Numbers the controls from 1 and the images from 8192, in two separate counts. The IDs are
    // fixed in the list, so leaving a control out later does not renumber the others.
    auto add = [&](ControlKind kind, int n) {
        design.push_back({kind, n, kind == ControlKind::Image ? ++nextImageId : ++nextId});
    };
    for (ControlKind k : kinds)
        add(k, 2);
    add(ControlKind::TrayIcon, 0);
    // New lines mostly go above older ones, so the two orders put number 1 once above and once
    // below number 10. A search for button1 that also accepts button10 would then hit the wrong
    // line first in one of them.
    for (int n : tenBeforeOne ? std::vector{10, 1} : std::vector{1, 10})
        for (ControlKind k : kinds)
            add(k, n);
    return design;
}

// Replays the list on a new skeleton. With skip at -1 nothing is left out; otherwise the entry at
// that index is not created.
Design Build(const std::vector<Creation>& design, bool fontLines, int skip = -1) {
    Design d;
    d.fontLines = fontLines;
    for (int i = 0; i < int(design.size()); ++i)
        if (i != skip)
            d.Create(design[i]);
    return d;
}

// Deleting a control must give exactly the text of the same design made without it.
TEST(DeletionLines, DeletingAControlLeavesTheDesignAsIfItHadNeverBeenMade) {
    for (bool tenBeforeOne : {true, false}) {
        for (bool fontLines : {false, true}) {
            const std::vector<Creation> design = MixedDesign(tenBeforeOne);
            for (int i = 0; i < int(design.size()); ++i) {
                const Creation& c = design[i];
                // Number 2 is first and writes the shared lines. Without it another control would
                // write them at another place, so the two texts could not be equal although the
                // deletion was right. The tray icon has number 0 and is tested.
                if (c.n == 2)
                    continue;
                Design d = Build(design, fontLines);
                Delete(d, c);
                // The same list without entry i. Comparing whole texts finds a line left behind as
                // well as a neighbour's line taken or moved.
                const Design without = Build(design, fontLines, i);
                EXPECT_EQ(d.source.List(), without.source.List())
                    << c.Name().toStdString() << (tenBeforeOne ? ", 10 before 1" : ", 1 before 10")
                    << (fontLines ? ", with font lines" : "");
                EXPECT_EQ(d.resource.List(), without.resource.List()) << c.Name().toStdString();
            }
        }
    }
}

TEST(DeletionLines, SharedLinesStayWhenEveryControlIsDeleted) {
    const std::vector<Creation> design = MixedDesign(true);
    Design d = Build(design, true);
    for (const Creation& c : design)
        Delete(d, c);

    // Besides the skeleton, in source order.
    const QStringList shared = {
        "buffer\t\t\tdb 512 dup(?)",
        "LOCAL rectwp:\tRECT",
        "LOCAL hdc:\t\tHDC",
        "LOCAL ps:\t\tPAINTSTRUCT",
        "LOCAL hGraphic\t:DWORD",
        "\t.ELSEIF uMsg == WM_PAINT",
        "\t\tinvoke\tBeginPaint,hWnd,ADDR ps",
        "\t\tmov\t\thdc,eax",
        "\t\tinvoke\tEndPaint,hWnd,ADDR ps",
        "invoke LoadLibrary,ADDR RichEditLib",
        "\t.ELSEIF uMsg == WM_COMMAND",
        "\t\tmov\teax,wParam",
        "\t\t.IF lParam != 0",
        "\t\t.ENDIF;",
    };
    QStringList rest = d.source.List();
    // Takes one copy out for each skeleton line. An extra copy of such a line would remain in rest
    // and fail the comparison, and so would a skeleton line's text written by a control.
    for (const QString& l : SourceSkeleton())
        rest.removeOne(l);
    EXPECT_EQ(rest, shared);
    EXPECT_TRUE(d.resource.List().isEmpty());
}

TEST(DeletionLines, NothingIsDeletedWithoutAKindOrWithoutAName) {
    Design d = Build(MixedDesign(true), true);
    const QStringList before = d.source.List();
    // The name and ID belong to a control that is in the design, so the missing kind alone has to
    // stop the deletion.
    DeleteControlLines(d.source, d.resource, ControlKind::None, QStringLiteral("button1"), 1);
    DeleteControlLines(d.source, d.resource, ControlKind::Button, QString(), 1);
    // Painting lines are found by a semicolon and the name. Without a name a bare semicolon would
    // be left to search for.
    DeleteControlLines(d.source, d.resource, ControlKind::Shape, QString(), 0);
    EXPECT_EQ(d.source.List(), before);
}

// ---- blocks whose shape differs from the one created -----------------------------------

TEST(DeletionLines, BlocksEndWhereTheirOwnLinesEnd) {
    const QString head1 = "\t\t\t.IF ax == button1ID";
    const QString head10 = "\t\t\t.IF ax == button10ID";
    const QStringList buttonBlockTail = {"\t\t\t\tshr eax,16", "\t\t\t\t.IF ax == BN_CLICKED",
                                         "\t\t\t\t\tinvoke\tMessageBox,hWnd,addr Textbutton1,0,MB_ICONINFORMATION",
                                         "\t\t\t\t.ENDIF", "\t\t\t.ENDIF"};
    const QStringList block10 = QStringList{head10} + QStringList{"\t\t\t\tshr eax,16", "\t\t\t\t.IF ax == BN_CLICKED",
                                                                  "\t\t\t\t\tnop", "\t\t\t\t.ENDIF", "\t\t\t.ENDIF"};
    const QStringList body5 = DialogBody("opendlg1", 5);
    const QStringList body2 = DialogBody("opendlg1", 2);
    QStringList editedBody = body2;
    editedBody[6] = "\t\tmov\t\topendlg1STR.lpstrFile,offset mybuffer";

    const struct {
        const char* what;
        ControlKind kind;
        QString name;
        int tag;
        QStringList before, after;
    } cases[] = {
        {"a click block whose message box a dialog's code replaced goes to its own .ENDIF",
         ControlKind::Button, "button1", 1,
         QStringList{"\t\t.IF lParam != 0", head1, "\t\t\t\tshr eax,16", "\t\t\t\t.IF ax == BN_CLICKED"} + body5 +
             QStringList{"\t\t\t\t.ENDIF", "\t\t\t.ENDIF"} + block10 + QStringList{"\t\t.ENDIF;"},
         QStringList{"\t\t.IF lParam != 0"} + block10 + QStringList{"\t\t.ENDIF;"}},
        {"a click block without its .ENDIF before the next block stays whole", ControlKind::Button, "button1", 1,
         QStringList{head1, "\t\t\t\tshr eax,16", "\t\t\t\t.IF ax == BN_CLICKED", "\t\t\t\t.ENDIF"} + block10,
         QStringList{head1, "\t\t\t\tshr eax,16", "\t\t\t\t.IF ax == BN_CLICKED", "\t\t\t\t.ENDIF"} + block10},
        {"a click block without its .ENDIF before the lParam block's end stays whole", ControlKind::Button, "button1", 1,
         QStringList{head1, "\t\t\t\tshr eax,16", "\t\t.ENDIF;", "\t\t\t.ENDIF"},
         QStringList{head1, "\t\t\t\tshr eax,16", "\t\t.ENDIF;", "\t\t\t.ENDIF"}},
        {"a click block without its .ENDIF before the next message branch stays whole", ControlKind::Button,
         "button1", 1, QStringList{head1, "\t\t\t\tshr eax,16", "\t.ELSE", "\t\t\t.ENDIF"},
         QStringList{head1, "\t\t\t\tshr eax,16", "\t.ELSE", "\t\t\t.ENDIF"}},
        {"a static text's click stub stays", ControlKind::Label, "label1", 3,
         QStringList{"label1ID\t\tequ 3", "\t\t\t.IF ax == label1ID", "\t\t\t.ENDIF"},
         QStringList{"\t\t\t.IF ax == label1ID", "\t\t\t.ENDIF"}},
        {"the line under a CreateWindowEx line goes only when it is the handle store", ControlKind::Edit, "edit1", 4,
         QStringList{"invoke CreateWindowEx,WS_EX_CLIENTEDGE,ADDR EditClName,ADDR Textedit1,0,0,0,1,1,hWnd,edit1ID,"
                     "hInstance,0",
                     "\t\tinvoke\tSetFocus,eax", "next"},
         QStringList{"\t\tinvoke\tSetFocus,eax", "next"}},
        {"an extracted icon's four lines", ControlKind::Image, "image1", 8192,
         QStringList{"invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,WS_CHILD or WS_VISIBLE or SS_ICON,0,0,32,32,"
                     "hWnd,8192,hInstance,0",
                     "\t\tmov\t\thwndimage8192,eax", "\t\tinvoke\tExtractIconEx,addr szshell32,3,addr hGraphic,0,1",
                     "\t\tinvoke\tSendMessage,hwndimage8192,STM_SETICON,hGraphic,0", "\t\tmov\t\thGraphic,eax"},
         QStringList{"\t\tmov\t\thGraphic,eax"}},
        {"an image of an unknown type has three lines", ControlKind::Image, "image1", 8192,
         QStringList{"invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,WS_CHILD or WS_VISIBLE or UNKNOWN,0,0,32,"
                     "32,hWnd,8192,hInstance,0",
                     "\t\tmov\t\thwndimage8192,eax", "\t\tmov\t\thGraphic,eax", body2[0]},
         QStringList{body2[0]}},
        {"an icon image's five lines; the line above that is no creation call stays", ControlKind::Image, "image1",
         8192,
         QStringList{"invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,SS_ICON,0,0,32,32,hWnd,8193,hInstance,0",
                     "\t\tmov\t\thwndimage8192,eax", "\t\tinvoke\tLoadIcon,hInstance,8192", "\t\tmov\t\thGraphic,eax",
                     "\t\tinvoke\tSendMessage,hwndimage8192,STM_SETIMAGE,IMAGE_ICON,hGraphic",
                     "\t\tinvoke\tSendMessage,hwndimage8193,STM_SETIMAGE,IMAGE_ICON,hGraphic"},
         QStringList{"invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,SS_ICON,0,0,32,32,hWnd,8193,hInstance,0",
                     "\t\tinvoke\tSendMessage,hwndimage8193,STM_SETIMAGE,IMAGE_ICON,hGraphic"}},
        {"a shape without a drawing line has four lines", ControlKind::Shape, "shape1", 7,
         QStringList{"\t\tmov\t\thdc,eax", "\t\tinvoke\tCreatePen,PS_SOLID,1,00000000h\t;shape1",
                     "\t\tinvoke\tSelectObject,hdc,eax\t\t\t;shape1", "\t\tinvoke\tCreateSolidBrush,00FFFFFFh\t\t;shape1",
                     "\t\tinvoke\tSelectObject,hdc,eax\t\t\t;shape1", "\t\tinvoke\tCreatePen,PS_SOLID,1,00000000h\t;shape2"},
         QStringList{"\t\tmov\t\thdc,eax", "\t\tinvoke\tCreatePen,PS_SOLID,1,00000000h\t;shape2"}},
        {"an ellipse shape's drawing line goes with it", ControlKind::Shape, "shape1", 7,
         QStringList{"\t\tinvoke\tCreatePen,PS_DASH,2,000000FFh\t;shape1", "\t\tinvoke\tSelectObject,hdc,eax\t\t\t;shape1",
                     "\t\tinvoke\tCreateSolidBrush,00FFFFFFh\t\t;shape1", "\t\tinvoke\tSelectObject,hdc,eax\t\t\t;shape1",
                     "\t\tinvoke\tEllipse,hdc,10,20,110,70", "\t\tinvoke\tEndPaint,hWnd,ADDR ps"},
         QStringList{"\t\tinvoke\tEndPaint,hWnd,ADDR ps"}},
        {"a bevel's DrawEdge line goes with it; another line there stays", ControlKind::Bevel, "bevel1", 8,
         QStringList{"\t\tmov\t\trectwp.left,0\t\t;bevel1", "\t\tmov\t\trectwp.right,150\t;bevel1",
                     "\t\tmov\t\trectwp.top,0\t\t;bevel1", "\t\tmov\t\trectwp.bottom,32\t;bevel1",
                     "\t\tinvoke\tDrawEdge,hdc,addr rectwp,BDR_SUNKENINNER or BDR_RAISEDOUTER,BF_RECT",
                     "\t\tmov\t\trectwp.left,0\t\t;bevel2", "\t\tmov\t\trectwp.right,32\t\t;bevel2",
                     "\t\tmov\t\trectwp.top,0\t\t;bevel2", "\t\tmov\t\trectwp.bottom,32\t;bevel2",
                     "\t\tinvoke\tEndPaint,hWnd,ADDR ps"},
         QStringList{"\t\tmov\t\trectwp.left,0\t\t;bevel2", "\t\tmov\t\trectwp.right,32\t\t;bevel2",
                     "\t\tmov\t\trectwp.top,0\t\t;bevel2", "\t\tmov\t\trectwp.bottom,32\t;bevel2",
                     "\t\tinvoke\tEndPaint,hWnd,ADDR ps"}},
        {"a dialog's code under WM_CREATE", ControlKind::OpenDialog, "opendlg1", 5,
         QStringList{Marker::WmCreate} + body2 + QStringList{"\t\tinvoke\tLoadBitmap,hInstance,8192"},
         QStringList{Marker::WmCreate, "\t\tinvoke\tLoadBitmap,hInstance,8192"}},
        {"a dialog's code in a button's click block", ControlKind::SaveDialog, "savedlg1", 5,
         QStringList{head1, "\t\t\t\tshr eax,16", "\t\t\t\t.IF ax == BN_CLICKED"} + DialogBody("savedlg1", 5) +
             QStringList{"\t\t\t\t.ENDIF", "\t\t\t.ENDIF"},
         QStringList{head1, "\t\t\t\tshr eax,16", "\t\t\t\t.IF ax == BN_CLICKED", "\t\t\t\t.ENDIF", "\t\t\t.ENDIF"}},
        {"a dialog's code loses its lines only up to the first edited one", ControlKind::OpenDialog, "opendlg1", 5,
         editedBody, editedBody.mid(6)},
        {"another dialog's code stays", ControlKind::OpenDialog, "opendlg1", 5, DialogBody("opendlg10", 2),
         DialogBody("opendlg10", 2)},
        {"a dialog's code that tests what the dialog returned, under WM_CREATE", ControlKind::OpenDialog, "opendlg1",
         5, QStringList{Marker::WmCreate} + CaptionTestedDialogBody("opendlg1", 2) + QStringList{"\t\t.ENDIF"},
         QStringList{Marker::WmCreate, "\t\t.ENDIF"}},
        {"a dialog's code that tests what the dialog returned, in a click block", ControlKind::SaveDialog,
         "savedlg1", 5,
         QStringList{head1, "\t\t\t\tshr eax,16", "\t\t\t\t.IF ax == BN_CLICKED"} + CaptionTestedDialogBody("savedlg1", 5) +
             QStringList{"\t\t\t\t.ENDIF", "\t\t\t.ENDIF"},
         QStringList{head1, "\t\t\t\tshr eax,16", "\t\t\t\t.IF ax == BN_CLICKED", "\t\t\t\t.ENDIF", "\t\t\t.ENDIF"}},
        {"a tested caption line edited by hand ends the code there", ControlKind::OpenDialog, "opendlg1", 5,
         [] {
             QStringList l = CaptionTestedDialogBody("opendlg1", 2);
             l[12] = "\t\t\tinvoke\tSetWindowText,hWnd,addr MyCaption";
             return l;
         }(),
         CaptionTestedDialogBody("opendlg1", 2).mid(12).replaceInStrings("opendlg1STR.lpstrFile", "addr MyCaption")},
        {"a WM_SIZE branch that is not the tray icon's stays", ControlKind::TrayIcon, "trayicon", 6,
         QStringList{"\t.ELSEIF uMsg == WM_SIZE", "\t\tinvoke\tInvalidateRect,hWnd,0,1", "\t\t.ENDIF"},
         QStringList{"\t.ELSEIF uMsg == WM_SIZE", "\t\tinvoke\tInvalidateRect,hWnd,0,1", "\t\t.ENDIF"}},
        {"a tray branch whose .ENDIF comes after the next branch stays whole", ControlKind::TrayIcon, "trayicon", 6,
         QStringList{"\t.ELSEIF uMsg == WM_SHELLNOTIFY", "\t\t.IF wParam == IDI_TRAY", "\t.ELSEIF uMsg == WM_CREATE",
                     "\t\t.ENDIF"},
         QStringList{"\t.ELSEIF uMsg == WM_SHELLNOTIFY", "\t\t.IF wParam == IDI_TRAY", "\t.ELSEIF uMsg == WM_CREATE",
                     "\t\t.ENDIF"}},
        {"the tray branches with a changed restore message and icon", ControlKind::TrayIcon, "trayicon", 6,
         [] {
             QStringList l = Design::TrayBranches();
             l[2] = "\t\t\t.IF lParam == WM_RBUTTONUP";
             l[15] = "\t\t\tinvoke\tLoadIcon,NULL,IDI_ASTERISK";
             return l + QStringList{Marker::WmCreate};
         }(),
         QStringList{Marker::WmCreate}},
    };
    for (const auto& c : cases) {
        StringLines lines(c.before);
        StringLines resource;
        DeleteControlLines(lines, resource, c.kind, c.name, c.tag);
        EXPECT_EQ(lines.List(), c.after) << c.what;
    }
}

TEST(DeletionLines, FilterContinuationLinesGoWithTheirDialog) {
    const QStringList before = {
        ".data",
        "Filteropendlg10\tdb \"Text\",0,\"*.txt\",0",
        "\t\t\t\tdb \"All\",0,\"*.*\",0,0",
        "Titleopendlg10\tdb \"Open\",0",
        "opendlg10STR\t\tOPENFILENAME <>",
        "Filteropendlg1\tdb \"Sources\",0,\"*.asm\",0",
        "\t\t\t\tdb \"Includes\",0,\"*.inc\",0",
        "\t\t\t\tdb \"All\",0,\"*.*\",0,0",
        "Titleopendlg1\tdb \"Open File Dialog\",0",
        "opendlg1STR\t\tOPENFILENAME <>",
        "ClassName\t\tdb \"Quarrix\",0",
    };
    StringLines lines(before);
    StringLines resource;
    DeleteControlLines(lines, resource, ControlKind::OpenDialog, QStringLiteral("opendlg1"), 5);
    // Indexes 5 to 9 go: the filter line, its two continuation lines, the title and the structure.
    // Continuation lines hold no name and belong to the filter line above them, so the one under
    // Filteropendlg10 has to stay.
    EXPECT_EQ(lines.List(), before.mid(0, 5) + before.mid(10));
}

TEST(DeletionLines, TheResourceLineIsTheFirstBeginningWithTheIdAndABlank) {
    const struct {
        int id;
        // One line goes at most. With ID 8192 the line for 81920 is passed over because no blank
        // follows the digits, the ICON line goes as the first match, and the later BITMAP line
        // with the same ID stays.
        QStringList before, after;
    } cases[] = {
        {8192, {"81920 BITMAP a.bmp", "8192 ICON b.ico", "8192 BITMAP c.bmp"}, {"81920 BITMAP a.bmp", "8192 BITMAP c.bmp"}},
        {10000, {"100000 BITMAP a.bmp", "10000 BITMAP b.bmp"}, {"100000 BITMAP a.bmp"}},
        {8193, {"MAINICON ICON main.ico", "8192 BITMAP a.bmp"}, {"MAINICON ICON main.ico", "8192 BITMAP a.bmp"}},
    };
    for (const auto& c : cases) {
        StringLines lines;
        StringLines resource(c.before);
        DeleteControlLines(lines, resource, ControlKind::Image, QStringLiteral("image1"), c.id);
        EXPECT_EQ(resource.List(), c.after) << c.id;
    }
}

// ---- whole words and the find command --------------------------------------------------

TEST(DeletionLines, ContainsWholeWord) {
    const struct {
        const char* word;
        const char* text;
        // A match counts when neither side continues with a letter, digit or underscore, and
        // letter case is ignored. In "button10,button1" the first hit runs on into 0, so the
        // search has to go on to the second.
        bool whole;
    } cases[] = {
        {"button1", "hwndbutton1", false},
        {"hwndbutton1", "hwndbutton1\t\tHWND ?", true},
        {"hwndbutton1", "hwndbutton10\t\tHWND ?", false},
        {"hwndbutton1", "hwndbutton1_x", false},
        {"HWNDBUTTON1", "mov hwndbutton1,eax", true},
        {"button1", "button10,button1", true},
        {";shape1", "\t\tinvoke\tSelectObject,hdc,eax\t\t\t;shape1", true},
        {";shape1", "\t\tinvoke\tSelectObject,hdc,eax\t\t\t;shape10", false},
        {"8192", "hwndimage8192", false},
        {"8192", "LoadBitmap,hInstance,8192", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContainsWholeWord(QString::fromUtf8(c.word), QString::fromUtf8(c.text)), c.whole)
            << c.word << " in " << c.text;
}

TEST(DeletionLines, FindControlLineTakesOnlyTheWholeName) {
    // The two calls differ by the digit 0 after the name, in the text symbol and in the equate. A
    // search without a check of what follows would take line10 for button1.
    const QString line1 = "invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textbutton1,WS_CHILD,0,0,75,25,hWnd,button1ID,hInstance,0";
    const QString line10 =
        "invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textbutton10,WS_CHILD,0,0,75,25,hWnd,button10ID,hInstance,0";
    const QString combo = "invoke CreateWindowEx,WS_EX_CLIENTEDGE,ADDR CboxClName,ADDR Textcombobox1,WS_CHILD,0,0,145,22,"
                          "hWnd,combobox1ID,hInstance,0";
    const struct {
        const char* name;
        QStringList lines;
        // The index of the control's creation call, or -1. Letter case counts here, so Button1
        // does not find button1. For combobox1 the text declaration comes first and also holds the
        // name, yet the CreateWindowEx line at 1 is the answer.
        int index;
    } cases[] = {
        {"button1", {Marker::WmCreate, line10, "\t\tmov\t\thwndbutton10,eax", line1}, 3},
        {"button10", {Marker::WmCreate, line1, line10}, 2},
        {"button1", {Marker::WmCreate, line10}, -1},
        {"Button1", {line1}, -1},
        {"combobox1", {"Textcombobox1\tdb 0,0", combo}, 1},
        {"shape1", SourceSkeleton(), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindControlLine(StringLines(c.lines), QString::fromUtf8(c.name)), c.index) << c.name;
}

}  // namespace
}  // namespace qx::test

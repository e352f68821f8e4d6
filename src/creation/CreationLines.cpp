/*
 * Writes the assembly source lines that belong to a newly designed control. Places are found by
 * searching for marker lines: equates and data go to their sections, window creation below the
 * WmCreate marker, painting into a WM_PAINT branch and button clicks into a WM_COMMAND branch.
 * Inserted lines move the rest down, so an index is looked up only after the insertions above it.
 * Lines that several controls share, such as the paint scaffold or the dialog buffer, are searched
 * for first and written once. Existing lines are recognised by their text, so its exact form
 * matters.
 */
#include "creation/CreationLines.h"

#include <QRegularExpression>

#include "workspace/SourceSkeleton.h"

namespace qx {

namespace {

const QString Tab = QStringLiteral("\t");
const QString Quote = QStringLiteral("\"");

// These lines serve twice, as text to insert and as the text HasLine searches for. After a change
// here, the lines in existing sources would no longer be recognised and would be written a second
// time.
const QString WmPaint = QStringLiteral("\t.ELSEIF uMsg == WM_PAINT");
const QString BeginPaintLine = QStringLiteral("\t\tinvoke\tBeginPaint,hWnd,ADDR ps");
const QString MovHdc = QStringLiteral("\t\tmov\t\thdc,eax");
const QString EndPaintLine = QStringLiteral("\t\tinvoke\tEndPaint,hWnd,ADDR ps");
const QString LocalPs = QStringLiteral("LOCAL ps:\t\tPAINTSTRUCT");
const QString LocalHdc = QStringLiteral("LOCAL hdc:\t\tHDC");
const QString LocalRect = QStringLiteral("LOCAL rectwp:\tRECT");
const QString LocalGraphic = QStringLiteral("LOCAL hGraphic\t:DWORD");
const QString LoadRichEditLib = QStringLiteral("invoke LoadLibrary,ADDR RichEditLib");
const QString DialogBuffer = QStringLiteral("buffer\t\t\tdb 512 dup(?)");
const QString CommandScaffold = QStringLiteral("\t\t.IF lParam != 0");
// The semicolon starts an empty assembler comment; it sets this closing line apart from other
// .ENDIF lines, so that InsertButtonBlock can find and move it.
const QString CommandEnd = QStringLiteral("\t\t.ENDIF;");

QString Quoted(const QString& text) { return Quote + text + Quote; }

// A data or equate line: the symbol, the TABs to the data column, the rest.
QString DataLine(const QString& symbol, int tabs, const QString& rest) { return symbol + QString(tabs, u'\t') + rest; }

// TABs between "ID" and "equ " and after the Name in the "hwnd" and "Text" lines, per kind.
int EquateTabs(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::Memo ? 3 : 2;
}
int DataTabs(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button: case ControlKind::Label: case ControlKind::Edit: case ControlKind::Memo: return 2;
        default: return 1;
    }
}

// Leading TABs are dropped and each inner run becomes one space, so the line in MovHdc would be
// shown as mov hdc,eax. The message says that no control was created, so this has to be called
// before the first insertion.
[[noreturn]] void RaisePlaceMissing(const QString& marker) {
    static const QRegularExpression leadingTabs(QStringLiteral("^\\t+"));
    static const QRegularExpression tabRuns(QStringLiteral("\\t+"));
    QString shown = marker;
    shown.remove(leadingTabs).replace(tabRuns, QStringLiteral(" "));
    throw EInsertPlaceMissing(QStringLiteral("Не найдено место вставки в исходном коде перед строкой '") + shown +
                              QStringLiteral("'.\nКонтрол не создан."));
}

bool HasLine(const TextLines& source, const QString& line) { return MarkerIndex(source, line) >= 0; }

// The button's branch in WM_COMMAND: its block goes above the line over DefWindowProc,
// after the blocks of earlier buttons, and the branch's closing line follows the last block.
void InsertButtonBlock(TextLines& source, const QString& name) {
    // With the DefWindowProc marker at index 40 and no WM_COMMAND branch yet, nine lines go in at
    // 39 to 47, and the line that stood at 39 moves to 48, still directly above the marker. A
    // second button adds only its own six lines. A block that is already there is not written
    // again.
    const QString blockHead = QStringLiteral("\t\t\t.IF ax == ") + name + QStringLiteral("ID");
    if (!HasLine(source, blockHead)) {
        QStringList block;
        if (!HasLine(source, CommandScaffold))
            block << QStringLiteral("\t.ELSEIF uMsg == WM_COMMAND") << QStringLiteral("\t\tmov\teax,wParam")
                  << CommandScaffold;
        // wParam holds the control ID in its low word and the notification code in its high word,
        // so ax is compared with the ID first and the code is shifted down into it afterwards.
        block << blockHead << QStringLiteral("\t\t\t\tshr eax,16") << QStringLiteral("\t\t\t\t.IF ax == BN_CLICKED")
              << QStringLiteral("\t\t\t\t\tinvoke\tMessageBox,hWnd,addr Text") + name +
                     QStringLiteral(",0,MB_ICONINFORMATION")
              << QStringLiteral("\t\t\t\t.ENDIF") << QStringLiteral("\t\t\t.ENDIF");
        const int at = MarkerIndex(source, Marker::DefWindowProc) - 1;
        for (int i = 0; i < block.size(); ++i)
            source.Insert(at + i, block[i]);
    }
    // The closing line moves below the new block: the old one is deleted and a new one inserted.
    // The marker is searched for again because the deletion shifts it.
    const int oldEnd = MarkerIndex(source, CommandEnd);
    if (oldEnd >= 0)
        source.Delete(oldEnd);
    source.Insert(MarkerIndex(source, Marker::DefWindowProc) - 1, CommandEnd);
}

// Adds what is missing of the lines that painted controls share. Each LOCAL goes directly below
// the procedure line, where the assembler requires it, and w stays valid because it lies above
// them. A first bevel ends up with rectwp, hdc and ps in that order.
void InsertPaintScaffold(TextLines& source, bool bevel) {
    const int w = MarkerIndex(source, Marker::WndProcProc);
    if (!HasLine(source, LocalPs))
        source.Insert(w + 1, LocalPs);
    if (!HasLine(source, LocalHdc))
        source.Insert(w + 1, LocalHdc);
    if (bevel && !HasLine(source, LocalRect))
        source.Insert(w + 1, LocalRect);

    if (!HasLine(source, WmPaint))
        source.Insert(MarkerIndex(source, Marker::WmCreate), WmPaint);
    const int p = MarkerIndex(source, WmPaint);
    // Inserted in reverse at one fixed place, so the branch reads BeginPaint, mov, EndPaint.
    // BeginPaint returns the device context in eax, so the mov has to follow it directly.
    for (const QString& line : {EndPaintLine, MovHdc, BeginPaintLine})
        if (!HasLine(source, line))
            source.Insert(p + 1, line);
}

// Needs either a WM_PAINT branch or the WmCreate marker to put one above; the test precedes the
// first insertion, so a refusal leaves the source unchanged.
void InsertPaintingBlock(TextLines& source, bool bevel, const QStringList& block) {
    if (!HasLine(source, WmPaint) && !HasLine(source, Marker::WmCreate))
        RaisePlaceMissing(Marker::WmCreate);
    InsertPaintScaffold(source, bevel);
    // The block goes straight after hdc is stored and so runs between BeginPaint and EndPaint.
    // Walking it backwards with a fixed index keeps its line order; a later control's block lands
    // above the earlier ones and is drawn first.
    const int h = MarkerIndex(source, MovHdc);
    for (int i = int(block.size()) - 1; i >= 0; --i)
        source.Insert(h + 1, block[i]);
}

}  // namespace

bool WantsFontLine(const QString& formFont) { return formFont != QStringLiteral("[Default]"); }

// Builds the record from which the source lines are made, without touching the source. A label
// with n = 3 gets the text Label3, the size 75 by 25 and the class symbol StatClName; the combo
// box and list box keep an empty text. A kind without a row throws.
WindowedControl NewWindowedControl(ControlKind kind, int n, int id) {
    struct Row {
        const char* text;
        const char* exStyle;
        const char* classSymbol;
        const char* style;
        int width, height;
    };
    // Check box, radio button and group box share the button's class symbol, and the memo shares
    // the edit's; as usual in Windows, the style tells them apart.
    auto row = [kind]() -> Row {
        switch (kind) {
            case ControlKind::Button:
                return {"Button", "0", "BtnClName", "WS_CHILD or WS_VISIBLE or BS_DEFPUSHBUTTON", 75, 25};
            case ControlKind::Label:
                return {"Label", "WS_EX_LEFT", "StatClName", "WS_CHILD or WS_VISIBLE or SS_LEFT", 75, 25};
            case ControlKind::Edit:
                return {"Edit", "WS_EX_CLIENTEDGE", "EditClName",
                        "WS_CHILD or WS_VISIBLE or ES_LEFT or ES_AUTOHSCROLL", 121, 24};
            case ControlKind::Memo:
                return {"Memo", "WS_EX_CLIENTEDGE", "EditClName",
                        "WS_CHILD or WS_VISIBLE or ES_LEFT or ES_AUTOHSCROLL or ES_AUTOVSCROLL or ES_MULTILINE",
                        185, 89};
            case ControlKind::RichEdit:
                return {"RichEdit", "0", "ReditClName",
                        "ES_AUTOHSCROLL or ES_AUTOVSCROLL or ES_NOHIDESEL or WS_VISIBLE or WS_CHILDWINDOW"
                        " or ES_SUNKEN or ES_MULTILINE or WS_VSCROLL or WS_HSCROLL",
                        185, 89};
            case ControlKind::CheckBox:
                return {"Checkbox", "0", "BtnClName", "WS_CHILD or WS_VISIBLE or BS_AUTOCHECKBOX", 100, 17};
            case ControlKind::RadioButton:
                return {"Radiobutton", "0", "BtnClName", "WS_CHILD or WS_VISIBLE or BS_AUTORADIOBUTTON", 100, 17};
            case ControlKind::ComboBox:
                return {"", "WS_EX_CLIENTEDGE", "CboxClName",
                        "WS_CHILD or WS_BORDER or WS_VISIBLE or CBS_HASSTRINGS or CBS_DROPDOWNLIST or WS_VSCROLL",
                        145, 22};
            case ControlKind::ListBox:
                return {"", "WS_EX_CLIENTEDGE", "LboxClName",
                        "WS_VSCROLL or WS_VISIBLE or WS_BORDER or WS_CHILD or LBS_HASSTRINGS"
                        " or LBS_NOINTEGRALHEIGHT or LBS_DISABLENOSCROLL",
                        121, 97};
            case ControlKind::GroupBox:
                return {"GroupBox", "0", "BtnClName", "WS_CHILD or WS_VISIBLE or BS_GROUPBOX", 185, 105};
            default:
                throw Exception(QStringLiteral("No windowed control kind: ") + KindPrefix(kind));
        }
    }();
    const QString number = QString::number(n);
    WindowedControl c;
    c.kind = kind;
    c.name = KindPrefix(kind) + number;
    c.id = id;
    if (*row.text)
        c.text = QString::fromLatin1(row.text) + number;
    c.exStyle = QString::fromLatin1(row.exStyle);
    c.classSymbol = QString::fromLatin1(row.classSymbol);
    c.style = QString::fromLatin1(row.style);
    c.width = row.width;
    c.height = row.height;
    return c;
}

void InsertWindowedControlLines(TextLines& source, const WindowedControl& c, bool fontLine) {
    const bool button = c.kind == ControlKind::Button;
    if (button && MarkerIndex(source, Marker::DefWindowProc) < 1)
        RaisePlaceMissing(Marker::DefWindowProc);

    const QString& name = c.name;
    InsertAtMarker(source, Marker::Const, 1, DataLine(name + "ID", EquateTabs(c.kind), "equ " + QString::number(c.id)));
    InsertAtMarker(source, Marker::DataUninit, 1, DataLine("hwnd" + name, DataTabs(c.kind), QStringLiteral("HWND ?")));
    const bool noText = c.kind == ControlKind::ComboBox || c.kind == ControlKind::ListBox;
    // Controls without text still get a Text symbol, made of two zero bytes, because the
    // CreateWindowEx line refers to it for every kind.
    InsertAtMarker(source, Marker::Data, 1,
                   noText ? DataLine("Text" + name, 1, QStringLiteral("db 0,0"))
                          : DataLine("Text" + name, DataTabs(c.kind), "db " + Quoted(c.text) + ",0"));

    QStringList code;
    // CreateWindowEx returns the handle in eax and the next call would overwrite it, so the mov
    // comes directly after it and the font message last.
    code << QStringLiteral("invoke CreateWindowEx,") + c.exStyle + QStringLiteral(",ADDR ") + c.classSymbol +
                QStringLiteral(",ADDR Text") + name + u',' + c.style + QStringLiteral(",0,0,") +
                QString::number(c.width) + u',' + QString::number(c.height) + QStringLiteral(",hWnd,") + name +
                QStringLiteral("ID,hInstance,0")
         << QStringLiteral("\t\tmov\t\thwnd") + name + QStringLiteral(",eax");
    if (fontLine)
        code << QStringLiteral("\t\tinvoke\tSendMessage,hwnd") + name + QStringLiteral(",WM_SETFONT,hFontN,1");

    // Rich edits go directly below the one library line, which the first of them writes.
    int anchor = MarkerIndex(source, Marker::WmCreate);
    // The window class of a rich edit exists only once its library is loaded, so the LoadLibrary
    // line must stay above the rich edits' creation lines. The first one brings the line along;
    // later ones use it as their anchor.
    if (c.kind == ControlKind::RichEdit) {
        const int lib = MarkerIndex(source, LoadRichEditLib);
        if (lib >= 0)
            anchor = lib;
        else
            code.prepend(LoadRichEditLib);
    }
    for (int i = 0; i < code.size(); ++i)
        source.Insert(anchor + 1 + i, code[i]);

    if (button)
        InsertButtonBlock(source, name);
}

// The id does three jobs: symbol suffix, child window ID and number of the bitmap resource. ID
// 8192 gives hwndimage8192 and a resource line starting with 8192, the number LoadBitmap asks for.
// One hGraphic local serves all images, as it is needed only between loading and sending the
// bitmap.
void InsertImageLines(TextLines& source, TextLines& resource, int id) {
    const QString number = QString::number(id);
    InsertAtMarker(source, Marker::DataUninit, 1, DataLine("hwndimage" + number, 1, QStringLiteral("HWND ?")));
    if (!HasLine(source, LocalGraphic))
        InsertAtMarker(source, Marker::WndProcProc, 1, LocalGraphic);
    resource.Add(number + QStringLiteral(" BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE bitmap.bmp"));

    const QString lines[] = {
        QStringLiteral("invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,WS_CHILD or WS_VISIBLE or SS_BITMAP,"
                       "0,0,22,22,hWnd,") + number + QStringLiteral(",hInstance,0"),
        QStringLiteral("\t\tmov\t\thwndimage") + number + QStringLiteral(",eax"),
        QStringLiteral("\t\tinvoke\tLoadBitmap,hInstance,") + number,
        QStringLiteral("\t\tmov\t\thGraphic,eax"),
        "\t\tinvoke\tSendMessage,hwndimage" + number + ",STM_SETIMAGE,IMAGE_BITMAP,hGraphic",
    };
    const int g = MarkerIndex(source, Marker::WmCreate);
    for (int i = 0; i < 5; ++i)
        source.Insert(g + 1 + i, lines[i]);
}

void InsertFileDialogLines(TextLines& source, ControlKind kind, const QString& name) {
    const QString title = kind == ControlKind::SaveDialog ? QStringLiteral("Save File Dialog")
                                                          : QStringLiteral("Open File Dialog");
    // One buffer serves all file dialogs, so it is declared with the first and skipped afterwards.
    if (!HasLine(source, DialogBuffer))
        InsertAtMarker(source, Marker::DataUninit, 1, DialogBuffer);
    InsertAtMarker(source, Marker::Data, 1, DataLine(name + "STR", 2, QStringLiteral("OPENFILENAME <>")));
    InsertAtMarker(source, Marker::Data, 1, DataLine("Title" + name, 1, "db " + Quoted(title) + ",0"));
    // The filter is a description and a pattern, each ended by a zero, with one more zero closing
    // the list.
    InsertAtMarker(source, Marker::Data, 1, DataLine("Filter" + name, 1, QStringLiteral("db \"All Files\",0,\"*.*\",0,0")));
}

// Gives two forms of a dialog's code, without indentation: eleven common lines, then four with a
// test of eax or two without it. The call returns zero in eax when the user cancels, so the first
// form sets the caption only after a choice.
QList<QStringList> FileDialogBodyForms(ControlKind kind, const QString& name) {
    const QString r = name + QStringLiteral("STR");
    const QString show = kind == ControlKind::OpenDialog ? QStringLiteral("GetOpenFileName") : QStringLiteral("GetSaveFileName");
    const QStringList head = {
        QStringLiteral("mov\t\t") + r + QStringLiteral(".lStructSize,SIZEOF ") + r,
        QStringLiteral("push\thWnd"),
        QStringLiteral("pop\t\t") + r + QStringLiteral(".hWndOwner"),
        QStringLiteral("push\thInstance"),
        QStringLiteral("pop\t\t") + r + QStringLiteral(".hInstance"),
        QStringLiteral("mov\t\t") + r + QStringLiteral(".lpstrFilter,offset Filter") + name,
        QStringLiteral("mov\t\t") + r + QStringLiteral(".lpstrFile,offset buffer"),
        QStringLiteral("mov\t\t") + r + QStringLiteral(".nMaxFile,260"),
        QStringLiteral("mov\t\t") + r +
            QStringLiteral(".Flags,OFN_FILEMUSTEXIST or OFN_LONGNAMES or OFN_EXPLORER or OFN_HIDEREADONLY"),
        QStringLiteral("mov\t\t") + r + QStringLiteral(".lpstrTitle,offset Title") + name,
        QStringLiteral("invoke\t") + show + QStringLiteral(",ADDR ") + r,
    };
    const QString caption = QStringLiteral("invoke\tSetWindowText,hWnd,") + r + QStringLiteral(".lpstrFile");
    // The dialogs share the buffer, and what is left in it would appear as the file name in the
    // next one.
    const QString clear = QStringLiteral("invoke\tRtlZeroMemory,offset buffer,512");
    return {head + QStringList{QStringLiteral(".IF eax != 0"), u'\t' + caption, QStringLiteral(".ENDIF"), clear},
            head + QStringList{caption, clear}};
}

// Tells whether text is line k of the form. An index out of range gives false, and the indent must
// match exactly even when caseAside relaxes the rest. The show line also passes with the other
// call: a form with GetOpenFileName accepts the same line with GetSaveFileName.
bool IsFileDialogBodyLine(const QStringList& form, int k, const QString& indent, const QString& text, bool caseAside) {
    if (k < 0 || k >= form.size() || !text.startsWith(indent))
        return false;
    const QStringView line = QStringView(text).mid(indent.size());
    const Qt::CaseSensitivity cs = caseAside ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (line.compare(form[k], cs) == 0)
        return true;
    if (k != FileDialogShowLine)
        return false;
    QString other = form[k];
    if (other.contains(QLatin1String("GetOpenFileName")))
        other.replace(QLatin1String("GetOpenFileName"), QLatin1String("GetSaveFileName"));
    else
        other.replace(QLatin1String("GetSaveFileName"), QLatin1String("GetOpenFileName"));
    return line.compare(other, cs) == 0;
}

// The shell passes the mouse message in lParam, so restoreOn is a message name such as
// WM_LBUTTONUP.
QStringList TrayRestoreBody(const QString& restoreOn) {
    return {
        QStringLiteral("\t\t\t.IF lParam == ") + restoreOn,
        QStringLiteral("\t\t\t\tinvoke\tShell_NotifyIcon,NIM_DELETE,addr notify"),
        QStringLiteral("\t\t\t\tinvoke\tShowWindow,hWnd,SW_RESTORE"),
        QStringLiteral("\t\t\t.ENDIF"),
    };
}

// Fills notify, hides the window and adds the icon. uID must be the IDI_TRAY that the
// WM_SHELLNOTIFY branch compares with wParam, and LoadIcon's result has to be taken from eax at
// once.
QStringList TrayMinimizeBody(const QString& icon) {
    return {
        QStringLiteral("\t\t\tmov\t\tnotify.cbSize,sizeof NOTIFYICONDATA"),
        QStringLiteral("\t\t\tpush\thWnd"),
        QStringLiteral("\t\t\tpop\t\tnotify.hwnd"),
        QStringLiteral("\t\t\tmov\t\tnotify.uID,IDI_TRAY"),
        QStringLiteral("\t\t\tmov\t\tnotify.uFlags,NIF_ICON+NIF_MESSAGE+NIF_TIP"),
        QStringLiteral("\t\t\tmov\t\tnotify.uCallbackMessage,WM_SHELLNOTIFY"),
        QStringLiteral("\t\t\tinvoke\tLoadIcon,") + TrayIconLoad(icon),
        QStringLiteral("\t\t\tmov\t\tnotify.hIcon,eax"),
        // szTip holds 64 bytes with its terminating zero; a longer tip is cut.
        QStringLiteral("\t\t\tinvoke\tlstrcpyn,addr notify.szTip,addr trayiconhint,64"),
        QStringLiteral("\t\t\tinvoke\tShowWindow,hWnd,SW_HIDE"),
        QStringLiteral("\t\t\tinvoke\tShell_NotifyIcon,NIM_ADD,addr notify"),
    };
}

bool IsStockTrayIcon(const QString& icon) { return icon.isEmpty() || icon.startsWith(QLatin1String("IDI_")); }

// IDI_WINLOGO gives NULL,IDI_WINLOGO, a system icon; a file name gives hInstance and the number
// TrayIconResource, without the name itself.
QString TrayIconLoad(const QString& icon) {
    return IsStockTrayIcon(icon) ? QStringLiteral("NULL,") + icon
                                 : QStringLiteral("hInstance,") + QString::number(TrayIconResource);
}

QString TrayIconResourceLine() {
    return QString::number(TrayIconResource) + QStringLiteral(" ICON MOVEABLE PURE LOADONCALL ");
}

// Only the start is compared, so the line is recognised whatever file it names; blanks before the
// number make it fail.
bool IsTrayIconResourceLine(const QString& line) {
    return line.startsWith(QString::number(TrayIconResource) + QStringLiteral(" ICON"));
}

void InsertTrayIconLines(TextLines& source, int id) {
    if (!HasLine(source, Marker::WmCreate))
        RaisePlaceMissing(Marker::WmCreate);

    InsertAtMarker(source, Marker::Const, 1, QStringLiteral("WM_SHELLNOTIFY\tequ WM_USER+5"));
    InsertAtMarker(source, Marker::Const, 1, QStringLiteral("IDI_TRAY\t\tequ ") + QString::number(id));
    InsertAtMarker(source, Marker::Data, 1, QStringLiteral("notify\t\t\tNOTIFYICONDATA <>"));
    InsertAtMarker(source, Marker::Data, 1, QStringLiteral("trayiconhint\tdb \"TrayIconHint\",0"));

    QStringList block = {QStringLiteral("\t.ELSEIF uMsg == WM_SHELLNOTIFY"), QStringLiteral("\t\t.IF wParam == IDI_TRAY")};
    block += TrayRestoreBody(QStringLiteral("WM_LBUTTONUP"));
    block << QStringLiteral("\t\t.ENDIF") << QStringLiteral("\t.ELSEIF uMsg == WM_SIZE")
          << QStringLiteral("\t\t.IF wParam == SIZE_MINIMIZED");
    block += TrayMinimizeBody(QStringLiteral("IDI_WINLOGO"));
    block << QStringLiteral("\t\t.ENDIF");
    // Looked up only now, after the equates and data have moved the lines. The 21 lines go in at
    // the marker's own index, so both branches stand above it: from index 50 they take 50 to 70
    // and the marker moves to 71.
    const int b = MarkerIndex(source, Marker::WmCreate);
    for (int i = 0; i < block.size(); ++i)
        source.Insert(b + i, block[i]);
}

// The order matters: selecting the stock pen returns the shape's own pen in eax, which may be
// deleted only once it is no longer selected; the brush goes the same way. The comment with the
// name ties each line to its shape.
QStringList ShapeCleanupLines(const QString& name) {
    const QString tag = u';' + name;
    return {
        QStringLiteral("\t\tinvoke\tGetStockObject,BLACK_PEN\t\t") + tag,
        QStringLiteral("\t\tinvoke\tSelectObject,hdc,eax\t\t\t") + tag,
        QStringLiteral("\t\tinvoke\tDeleteObject,eax\t\t\t") + tag,
        QStringLiteral("\t\tinvoke\tGetStockObject,WHITE_BRUSH\t\t") + tag,
        QStringLiteral("\t\tinvoke\tSelectObject,hdc,eax\t\t\t") + tag,
        QStringLiteral("\t\tinvoke\tDeleteObject,eax\t\t\t") + tag,
    };
}

// Pen and brush are created and selected before Rectangle uses them, and the cleanup lines follow
// it. Colours and size match the first sheet.
void InsertShapeLines(TextLines& source, const QString& name) {
    const QString tag = QStringLiteral(";") + name;
    InsertPaintingBlock(source, false,
                        QStringList{
                            QStringLiteral("\t\tinvoke\tCreatePen,PS_SOLID,1,00000000h\t") + tag,
                            QStringLiteral("\t\tinvoke\tSelectObject,hdc,eax\t\t\t") + tag,
                            QStringLiteral("\t\tinvoke\tCreateSolidBrush,00FFFFFFh\t\t") + tag,
                            QStringLiteral("\t\tinvoke\tSelectObject,hdc,eax\t\t\t") + tag,
                            QStringLiteral("\t\tinvoke\tRectangle,hdc,0,0,65,65"),
                        } + ShapeCleanupLines(name));
}

// Passing true asks for LOCAL rectwp, which DrawEdge needs. No pen or brush is created, so unlike
// a shape a bevel has no cleanup lines.
void InsertBevelLines(TextLines& source, const QString& name) {
    const QString tag = QStringLiteral(";") + name;
    InsertPaintingBlock(source, true,
                        {
                            QStringLiteral("\t\tmov\t\trectwp.left,0\t\t") + tag,
                            QStringLiteral("\t\tmov\t\trectwp.right,32\t\t") + tag,
                            QStringLiteral("\t\tmov\t\trectwp.top,0\t\t") + tag,
                            QStringLiteral("\t\tmov\t\trectwp.bottom,32\t") + tag,
                            QStringLiteral("\t\tinvoke\tDrawEdge,hdc,addr rectwp,BDR_SUNKENINNER,BF_RECT"),
                        });
}

}  // namespace qx

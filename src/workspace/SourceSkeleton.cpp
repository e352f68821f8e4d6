/*
 * Holds the starting source of a new program and the searches that locate places in a source text.
 * Generated lines are placed by finding a marker line and adding an offset, so the marker strings
 * must stay equal to skeleton lines, TABs included. Line searches return 0-based indexes, with -1
 * for a miss, while word searches work within one string. The string form of ContainsWord makes a
 * matcher and passes it to the other overload, which holds the loop.
 */
#include "workspace/SourceSkeleton.h"

#include "platform/WordChars.h"

namespace qx {

// The WinMain proto has to come before the invoke that uses it, as the procedure itself stands
// further down. The RGB macro puts red in the low byte, then green, then blue: for 1, 2, 3 eax
// goes through 300h, 30000h and 30200h to 30201h. szText places its data among the code and
// therefore jumps over it.
const QStringList& SourceSkeleton() {
    // In WndProc a message left to DefWindowProc returns that call's result through the ret inside
    // .ELSE; a handled one falls through to xor eax,eax and returns 0.
    static const QStringList lines = {
    QStringLiteral("\t.386\t\t"),
    QStringLiteral("\t.model flat,stdcall"),
    QStringLiteral("\toption casemap:none"),
    QStringLiteral("\tinclude \\masm32\\include\\windows.inc"),
    QStringLiteral("\tinclude \\masm32\\include\\user32.inc"),
    QStringLiteral("\tinclude \\masm32\\include\\kernel32.inc"),
    QStringLiteral("\tinclude \\masm32\\include\\gdi32.inc"),
    QStringLiteral("\tinclude \\masm32\\include\\comdlg32.inc"),
    QStringLiteral("\tinclude \\masm32\\include\\shell32.inc"),
    QStringLiteral("\tincludelib \\masm32\\lib\\user32.lib"),
    QStringLiteral("\tincludelib \\masm32\\lib\\kernel32.lib"),
    QStringLiteral("\tincludelib \\masm32\\lib\\gdi32.lib"),
    QStringLiteral("\tincludelib \\masm32\\lib\\comdlg32.lib"),
    QStringLiteral("\tincludelib \\masm32\\lib\\shell32.lib"),
    QStringLiteral("WinMain proto :DWORD,:DWORD,:DWORD,:DWORD"),
    QStringLiteral("RGB macro red,green,blue"),
    QStringLiteral("\txor\t\teax,eax"),
    QStringLiteral("\tmov\t\tah,blue"),
    QStringLiteral("\tshl\t\teax,8"),
    QStringLiteral("\tmov\t\tah,green"),
    QStringLiteral("\tmov\t\tal,red"),
    QStringLiteral("endm"),
    QStringLiteral("szText MACRO Name,Text:VARARG"),
    QStringLiteral("\tLOCAL\tlbl"),
    QStringLiteral("\tjmp\t\tlbl"),
    QStringLiteral("\tName\tdb Text,0"),
    QStringLiteral("\tlbl:"),
    QStringLiteral("ENDM"),
    QStringLiteral(".const"),
    QStringLiteral(".data?"),
    QStringLiteral("hInstance\t\tHINSTANCE ?"),
    QStringLiteral("CommandLine\t\tLPSTR ?"),
    QStringLiteral(".data"),
    QStringLiteral(";_______________"),
    QStringLiteral("ClassName\t\tdb \"Quarrix\",0"),
    QStringLiteral("BtnClName\t\tdb \"button\",0"),
    QStringLiteral("StatClName\t\tdb \"static\",0"),
    QStringLiteral("EditClName\t\tdb \"edit\",0"),
    QStringLiteral("LboxClName\t\tdb \"listbox\",0"),
    QStringLiteral("CboxClName\t\tdb \"combobox\",0"),
    QStringLiteral("ReditClName\t\tdb \"richedit\",0"),
    QStringLiteral("RichEditLib\t\tdb \"riched32.dll\",0"),
    QStringLiteral("Caption\t\t\tdb \"Form\",0"),
    QStringLiteral(";_______________"),
    QStringLiteral(".code"),
    QStringLiteral("start:"),
    QStringLiteral("\tinvoke\tGetModuleHandle,NULL\t\t"),
    QStringLiteral("\tmov\t\thInstance,eax"),
    QStringLiteral("\tinvoke\tGetCommandLine"),
    QStringLiteral("\tinvoke\tWinMain,hInstance,NULL,CommandLine,SW_SHOWDEFAULT"),
    QStringLiteral("\tinvoke\tExitProcess,eax"),
    QStringLiteral("WinMain proc hInst:HINSTANCE,hPrevInst:HINSTANCE,CmdLine:LPSTR,CmdShow:DWORD"),
    QStringLiteral("LOCAL wc\t:WNDCLASSEX"),
    QStringLiteral("LOCAL msg \t:MSG"),
    QStringLiteral("LOCAL hwnd\t:HWND"),
    QStringLiteral("\tmov\t\twc.cbSize,SIZEOF WNDCLASSEX"),
    QStringLiteral("\tmov\t\twc.style,CS_BYTEALIGNCLIENT"),
    QStringLiteral("\tmov\t\twc.lpfnWndProc,offset WndProc"),
    QStringLiteral("\tmov\t\twc.cbClsExtra,NULL"),
    QStringLiteral("\tmov\t\twc.cbWndExtra,NULL"),
    QStringLiteral("\tpush\thInst"),
    QStringLiteral("\tpop\t\twc.hInstance"),
    QStringLiteral("\tmov\t\twc.hbrBackground,COLOR_BTNFACE+1"),
    QStringLiteral("\tmov\t\twc.lpszClassName,OFFSET ClassName"),
    QStringLiteral("\tinvoke\tLoadIcon,NULL,IDI_APPLICATION"),
    QStringLiteral("\tmov\t\twc.hIcon,eax"),
    QStringLiteral("\tmov\t\twc.hIconSm,eax"),
    QStringLiteral("\tinvoke\tLoadCursor,NULL,IDC_ARROW"),
    QStringLiteral("\tmov\t\twc.hCursor,eax"),
    QStringLiteral("\tinvoke\tRegisterClassEx,addr wc"),
    QStringLiteral("invoke CreateWindowEx,0,ADDR ClassName,ADDR Caption,WS_SYSMENU or WS_SIZEBOX,400,80,300,200,0,0,hInst,0"),
    QStringLiteral("\tmov\t\thwnd,eax"),
    QStringLiteral("\tINVOKE\tShowWindow,hwnd,SW_SHOWNORMAL"),
    QStringLiteral("\tINVOKE\tUpdateWindow,hwnd"),
    QStringLiteral("\t.WHILE TRUE"),
    QStringLiteral("\t\tinvoke\tGetMessage,ADDR msg,0,0,0"),
    QStringLiteral("\t\t.BREAK .IF (!eax)"),
    QStringLiteral("\t\tinvoke\tTranslateMessage,ADDR msg"),
    QStringLiteral("\t\tinvoke\tDispatchMessage,ADDR msg"),
    QStringLiteral("\t.ENDW"),
    QStringLiteral(" \tmov\teax,msg.wParam"),
    QStringLiteral("\tret"),
    QStringLiteral("WinMain endp"),
    QStringLiteral("WndProc proc hWnd:HWND,uMsg:UINT,wParam:WPARAM,lParam:LPARAM"),
    QStringLiteral("\t.IF uMsg == WM_DESTROY"),
    QStringLiteral("\t\tinvoke\tPostQuitMessage,NULL"),
    QStringLiteral("\t.ELSEIF uMsg == WM_CREATE"),
    QStringLiteral("\t.ELSE"),
    QStringLiteral("\t\tinvoke\tDefWindowProc,hWnd,uMsg,wParam,lParam"),
    QStringLiteral("\t\tret"),
    QStringLiteral("\t.ENDIF"),
    QStringLiteral("\txor\t\teax,eax"),
    QStringLiteral("\tret"),
    QStringLiteral("WndProc endp"),
    QStringLiteral("end start"),
    };
    return lines;
}

// The order is that of the lines in the skeleton, so moving a marker line there means moving its
// entry here.
const QStringList& SkeletonMarkers() {
    static const QStringList markers = {
        Marker::Const,       Marker::DataUninit,   Marker::Data,         Marker::Code,
        Marker::WinMainProc, Marker::HIcon,        Marker::HCursor,      Marker::RegisterClass,
        Marker::MovHwnd,     Marker::ShowWindow,   Marker::UpdateWindow, Marker::WndProcProc,
        Marker::WmCreate,    Marker::DefWindowProc,
    };
    return markers;
}

int MarkerIndex(const TextLines& lines, const QString& marker) { return lines.IndexOf(marker); }

// The marker is looked up anew on each call, so earlier insertions do not spoil the position. With
// d = 0 successive lines stand above the marker in call order; with d = 1 they stand below it in
// reverse, the last one nearest.
void InsertAtMarker(TextLines& lines, const QString& marker, int d, const QString& line) {
    lines.Insert(MarkerIndex(lines, marker) + d, line);
}

// Letter case counts here, unlike in MarkerIndex. To go on after a hit, pass its index + 1; a
// negative from is read as 0, and one past the end gives -1.
int FindLineStartingWith(const TextLines& lines, const QString& prefix, int from) {
    const int n = lines.Count();
    for (int i = std::max(0, from); i < n; ++i)
        if (lines.Strings(i).startsWith(prefix))
            return i;
    return -1;
}

// An empty word is turned away before a matcher is made, because an empty pattern matches at any
// position.
bool ContainsWord(const QString& text, const QString& word, Qt::CaseSensitivity cs) {
    return !word.isEmpty() && ContainsWord(text, QStringMatcher(word, cs));
}

bool ContainsWord(const QString& text, const QStringMatcher& word, qsizetype from) {
    const qsizetype size = word.pattern().size();
    // Steps on by one character after a rejected hit. For user32.inc in "myuser32.inc user32.inc"
    // the hit at 2 fails because of the y before it, and the one at 13 passes.
    for (qsizetype at = word.indexIn(text, from); at >= 0; at = word.indexIn(text, at + 1)) {
        const qsizetype end = at + size;
        // Looks at the character before the hit even when the hit is at from, so starting in
        // mid-word does not make a word's tail a whole word.
        const bool startOk = at == 0 || !IsWordChar(text.at(at - 1));
        const bool endOk = end >= text.size() || !IsWordChar(text.at(end));
        if (startOk && endOk)
            return true;
    }
    return false;
}

// Goes from the bottom up, so the first hit is the last such line. A search for "include" passes
// over the word "includelib", as the letters after it join the word.
int LastLineWithWord(const TextLines& lines, const QString& word) {
    for (int i = lines.Count() - 1; i >= 0; --i)
        if (ContainsWord(lines.Strings(i), word))
            return i;
    return -1;
}

}  // namespace qx

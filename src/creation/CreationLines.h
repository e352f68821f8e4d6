#pragma once
// The first source lines of a newly created control, written into the .asm text (and the
// resource text for images) at the skeleton's marker lines. The lines keep exactly the
// forms that control deletion and the source generator look for later.
//
// Every "under a marker" line lands at the marker's index + 1, so the newest control's
// line is the first one under it; a missing marker puts such lines at the top of the
// text. Places that have to be above an existing line are checked before anything is
// written: when one is missing the function raises EInsertPlaceMissing and leaves the
// text as it was.
#include <QString>
#include <QStringList>

#include "designer/DesignedControls.h"
#include "platform/Exceptions.h"
#include "platform/TextLines.h"

namespace qx {

// "Не найдено место вставки в исходном коде перед строкой '<marker>'.\nКонтрол не создан."
class EInsertPlaceMissing : public Exception {
public:
    using Exception::Exception;
};

// Whether the creation writes the WM_SETFONT line: the [Form] Font value of the design
// store is anything but exactly "[Default]" (a missing key reads as "[Default]").
bool WantsFontLine(const QString& formFont);

// What the lines of one windowed control are made of.
struct WindowedControl {
    ControlKind kind = ControlKind::None;
    QString name;         // "button1"
    int id = 0;           // the control ID
    QString text;         // the text of its "Text" line (not written for combo and list boxes)
    QString exStyle;      // "0", "WS_EX_LEFT", "WS_EX_CLIENTEDGE"
    QString classSymbol;  // the skeleton's class-name symbol: "BtnClName", ...
    QString style;        // the style of the CreateWindowEx line, WS_VISIBLE included
    int width = 0;
    int height = 0;
};

// The kind's lines as a new control gets them: Name prefix + n, the source text
// ("Button1", "Label1", ... "Checkbox1", "Radiobutton1"), the kind's styles and the
// first size of its creation line. Kind must be one of the ten windowed kinds.
WindowedControl NewWindowedControl(ControlKind kind, int n, int id);

// Windowed controls (button ... group box):
//   under ".const"   Name "ID" TABs "equ " ID
//   under ".data?"   "hwnd" Name TABs "HWND ?"
//   under ".data"    "Text" Name TABs "db " Q text Q ",0"  (combo, list box: "db 0,0")
//   under the WM_CREATE marker: the CreateWindowEx line, "\t\tmov\t\thwnd" Name ",eax"
//   and, when fontLine, "\t\tinvoke\tSendMessage,hwnd" Name ",WM_SETFONT,hFontN,1".
// A rich edit writes "invoke LoadLibrary,ADDR RichEditLib" under the marker once and
// puts its own lines directly below that line.
// A button also gets its click block in the WM_COMMAND branch (with the branch's
// scaffold when no "\t\t.IF lParam != 0" line exists; no block when its
// "\t\t\t.IF ax == " Name "ID" line exists), and "\t\t.ENDIF;" is moved below the
// blocks, directly above the line over DefWindowProc. Raises EInsertPlaceMissing when
// the DefWindowProc line is missing or is line 0.
void InsertWindowedControlLines(TextLines& source, const WindowedControl& control, bool fontLine);

// An image with the bitmap resource ID id: its handle line under ".data?",
// "LOCAL hGraphic\t:DWORD" under the WndProc line once, the five lines under the
// WM_CREATE marker, and "<id> BITMAP ... bitmap.bmp" appended to the resource lines.
void InsertImageLines(TextLines& source, TextLines& resource, int id);

// An open or save dialog (kind OpenDialog or SaveDialog): "buffer\t\t\tdb 512 dup(?)"
// under ".data?" once, and under ".data" the Filter, Title and STR lines (reading in
// that order). No code line: the generator writes the dialog's code.
void InsertFileDialogLines(TextLines& source, ControlKind kind, const QString& name);

// The code an open or save dialog named name runs, without its indent (two TABs under the
// WM_CREATE marker, five in a button's click branch): it fills the record, shows the
// dialog (GetOpenFileName for an open dialog, GetSaveFileName for a save dialog), puts the
// chosen file into the window's caption only when the dialog returned one, and clears the
// shared file-name buffer. Form 0 is that code, 15 lines, the caption line one TAB deeper
// between ".IF eax != 0" and ".ENDIF"; form 1 is the 13 lines of sources written before
// the test, which set the caption whatever the dialog returned. Line FileDialogShowLine
// shows the dialog in both forms; the other function's name there reads as the same line.
QList<QStringList> FileDialogBodyForms(ControlKind kind, const QString& name);
inline constexpr int FileDialogShowLine = 10;
// True when line is indent followed by line k of the form (letter case aside with
// caseAside).
bool IsFileDialogBodyLine(const QStringList& form, int k, const QString& indent, const QString& line, bool caseAside);

// The tray icon with the control ID id: IDI_TRAY and WM_SHELLNOTIFY under ".const",
// trayiconhint and notify under ".data", and its 21 message-branch lines directly above
// the WM_CREATE marker. Raises EInsertPlaceMissing when that marker is missing.
// Writing it only once per design is the caller's business.
void InsertTrayIconLines(TextLines& source, int id);
// The tray icon's branch bodies: the 4 lines under "\t\t.IF wParam == IDI_TRAY" that
// restore the window on the message restoreOn, and the 11 lines under
// "\t\t.IF wParam == SIZE_MINIMIZED" that hide it and show the icon (TrayIconLoad).
QStringList TrayRestoreBody(const QString& restoreOn);
QStringList TrayMinimizeBody(const QString& icon);

// The tray icon's picture. A stock icon (a name beginning "IDI_") is loaded from no
// module; any other value is an icon file, which rsrc.rc binds to the resource ID
// TrayIconResource and the program loads from its own resources (the window procedure
// reaches the module through hInstance). The resource line begins with
// TrayIconResourceLine.
inline constexpr int TrayIconResource = 8189;
bool IsStockTrayIcon(const QString& icon);
// The LoadIcon call's arguments: "NULL," icon, or "hInstance," TrayIconResource.
QString TrayIconLoad(const QString& icon);
QString TrayIconResourceLine();  // "8189 ICON MOVEABLE PURE LOADONCALL "
// Whether an rsrc.rc line is the tray icon's: it begins with TrayIconResource and " ICON".
bool IsTrayIconResourceLine(const QString& line);

// A shape or a bevel named name: the painting locals under the WndProc line and the
// WM_PAINT scaffold above the WM_CREATE marker, each line only when missing, then the
// five painting lines, tagged ";" name, under "\t\tmov\t\thdc,eax" (newest first).
// Raise EInsertPlaceMissing when neither a WM_PAINT line nor the WM_CREATE marker exists.
void InsertShapeLines(TextLines& source, const QString& name);
// The six lines, tagged ";" name, that end a shape's painting block after its drawing
// call: the stock pen and brush are selected again and the shape's own pen and brush,
// which SelectObject gives back, are deleted.
QStringList ShapeCleanupLines(const QString& name);
void InsertBevelLines(TextLines& source, const QString& name);

}  // namespace qx

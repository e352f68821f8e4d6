#pragma once
// The built-in source skeleton of a new program and the marker lines in it.
// The operations that write generated lines never parse the source: they find a fixed
// marker line by a whole-line comparison that ignores letter case and insert at a fixed
// offset from it, so the skeleton, the templates and those operations must agree.
#include <QString>
#include <QStringMatcher>
#include <QStringList>

#include "platform/TextLines.h"

namespace qx {

// The 95 lines MainEdit holds when the program starts without a template.
const QStringList& SourceSkeleton();

namespace Marker {
inline const QString Const = QStringLiteral(".const");
inline const QString DataUninit = QStringLiteral(".data?");
inline const QString Data = QStringLiteral(".data");
inline const QString Code = QStringLiteral(".code");
inline const QString WinMainProc =
    QStringLiteral("WinMain proc hInst:HINSTANCE,hPrevInst:HINSTANCE,CmdLine:LPSTR,CmdShow:DWORD");
inline const QString HIcon = QStringLiteral("\tmov\t\twc.hIcon,eax");
inline const QString HCursor = QStringLiteral("\tmov\t\twc.hCursor,eax");
inline const QString RegisterClass = QStringLiteral("\tinvoke\tRegisterClassEx,addr wc");
inline const QString MovHwnd = QStringLiteral("\tmov\t\thwnd,eax");
inline const QString ShowWindow = QStringLiteral("\tINVOKE\tShowWindow,hwnd,SW_SHOWNORMAL");
inline const QString UpdateWindow = QStringLiteral("\tINVOKE\tUpdateWindow,hwnd");
inline const QString WndProcProc =
    QStringLiteral("WndProc proc hWnd:HWND,uMsg:UINT,wParam:WPARAM,lParam:LPARAM");
inline const QString WmCreate = QStringLiteral("\t.ELSEIF uMsg == WM_CREATE");
inline const QString DefWindowProc = QStringLiteral("\t\tinvoke\tDefWindowProc,hWnd,uMsg,wParam,lParam");
}  // namespace Marker

// The markers every template must hold, once each and in this order.
const QStringList& SkeletonMarkers();

// Index of the first line equal to the marker as a whole line, letter case aside
// (TABs and blanks count); -1 when missing.
int MarkerIndex(const TextLines& lines, const QString& marker);
// Inserts the line so that it becomes line MarkerIndex + d. A missing marker counts as
// -1, so positive offsets go to the top; an index outside 0..Count raises EListError
// and leaves the text unchanged.
void InsertAtMarker(TextLines& lines, const QString& marker, int d, const QString& line);
// Index of the first line from `from` on whose leading characters equal prefix exactly; -1.
int FindLineStartingWith(const TextLines& lines, const QString& prefix, int from = 0);
// True when word occurs in text as a whole word (letters, digits and "_" join words),
// compared without regard to case.
bool ContainsWord(const QString& text, const QString& word, Qt::CaseSensitivity cs = Qt::CaseInsensitive);
// The same for a word already made into a matcher, looking at the matches that start at
// `from` or later.
bool ContainsWord(const QString& text, const QStringMatcher& word, qsizetype from = 0);
// Index of the last line holding word as a whole word; -1.
int LastLineWithWord(const TextLines& lines, const QString& word);

}  // namespace qx

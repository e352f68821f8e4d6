#pragma once
// The source lines that go when a designed control is deleted. Deletion never parses the
// source: it recognises a control's lines by the text they begin with, and the blocks
// its creation (or the generator) wrote by their head line, taking the lines below the
// head only while each still has the form that was written there. So a block that was
// edited by hand loses only what is still recognisably its own, and the line after it
// always stays.
//
// Where the leading text ends with the control's Name or ID, the character after it must
// not be a letter, digit or "_": deleting button1 never touches button10's lines.
//
// Lines shared by several controls stay: the WM_COMMAND frame of the buttons, the rich
// edits' LoadLibrary line, the dialogs' buffer line, the LOCAL lines of images, shapes
// and bevels, and the WM_PAINT scaffold. So do click branches written by double-clicking
// a static text, image or radio button.
#include <QString>

#include "designer/DesignedControls.h"
#include "platform/TextLines.h"

namespace qx {

// True when word occurs in text as a whole word, letter case aside: neither the
// character before the match nor the one after it is a letter, a digit or "_".
bool ContainsWholeWord(const QString& word, const QString& text);

// Index of the first line holding "ADDR Text" followed by name where the name ends at a
// word boundary (case counts): a control's CreateWindowEx line. -1 when there is none.
// Images, dialogs, the tray icon, shapes and bevels have no such line.
int FindControlLine(const TextLines& lines, const QString& name);

// Deletes the lines of the designed control of the given kind from the .asm lines
// (mainLines) and, for an image, its line of rsrc.rc (resourceLines). name is the
// control's Name, tag its control ID (an image's resource ID, the tray icon's IDI_TRAY
// value). Lines that are not there are simply not deleted; ControlKind::None deletes
// nothing.
//
//  windowed kinds  the lines beginning with Name "ID", "hwnd" Name, "Text" Name; its
//                  WM_SETFONT line; the CreateWindowEx line (FindControlLine) and the
//                  handle store under it. A button also loses every click block, from
//                  "\t\t\t.IF ax == " Name "ID" to the first following "\t\t\t.ENDIF".
//  image           the line beginning with "hwndimage" ID; the group around
//                  "\t\tmov\t\thwndimage" ID ",eax" (creation call, load line, picture
//                  store, picture message, each only in its own form); the first rsrc.rc
//                  line beginning with ID and a blank.
//  dialogs         the Filter line with the continuation lines below it, the Title and
//                  the STR line; the code body (WM_CREATE or button form, with or
//                  without the caption test).
//  shape, bevel    the painting block tagged ";" Name, with its untagged drawing line.
//  tray icon       IDI_TRAY, WM_SHELLNOTIFY, notify, trayiconhint and the WM_SHELLNOTIFY
//                  and WM_SIZE message branches; the rsrc.rc line of its icon file.
void DeleteControlLines(TextLines& mainLines, TextLines& resourceLines, ControlKind kind,
                        const QString& name, int tag);

}  // namespace qx

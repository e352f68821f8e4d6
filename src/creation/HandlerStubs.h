#pragma once
// The click branches that double-clicking a designed control leads to. A push button gets
// its branch when it is created, so its double-click only jumps there; a static text, an
// image or a radio button finds its branch in the WM_COMMAND part of the window
// procedure or has a stub written for it. Every function returns the 1-based caret line
// of the branch's body (the line the user replaces with real code).
#include <QString>

#include <optional>

#include "designer/DesignedControls.h"
#include "platform/Exceptions.h"
#include "platform/TextLines.h"

namespace qx {

// "Не найдено место вставки в исходном коде перед строкой '<line>'.\nОбработчик не создан."
class EStubPlaceMissing : public Exception {
public:
    using Exception::Exception;
};

// The two tests of a click branch: "\t\t\t.IF ax == " idText, and two lines below it
// "\t\t\t\t" notification.
struct ClickBranch {
    QString idText;        // "label1ID", "radiobtn2ID"; an image's resource ID "8192"
    QString notification;  // ".IF ax == STN_CLICKED" or ".IF ax == BN_CLICKED"
};

// The branch of a static text (Name "ID", STN_CLICKED), an image (its tag, STN_CLICKED)
// or a radio button (Name "ID", BN_CLICKED); nothing for the other kinds.
std::optional<ClickBranch> ClickBranchOf(ControlKind kind, const QString& name, int tag);

// The body line of the first branch whose ID test holds ".IF ax == " idText as a whole
// word (letter case aside) and whose line two below holds the notification test exactly.
// 0 when there is none.
int FindClickBranchBody(const TextLines& lines, const ClickBranch& branch);

// Writes a stub whose body shows a message box, and returns its body line:
//  - with "\t.ELSEIF uMsg == WM_COMMAND" and "\t\t.IF lParam != 0": the six lines of the
//    ID test go directly below the lParam test;
//  - with the WM_COMMAND line only: nine lines from "\t\tmov\t eax,wParam" to
//    "\t\t.ENDIF;" go directly below it (the ID test must not read a stale eax);
//  - without it: the whole ten-line branch goes above the line before the DefWindowProc
//    call. When that call is missing or is the first line, raises EStubPlaceMissing and
//    leaves the lines as they were.
int WriteClickBranchStub(TextLines& lines, const ClickBranch& branch);

// The double-click of a static text, image or radio button: the existing branch's body,
// else a new stub's.
int FindOrWriteClickBranch(TextLines& lines, const ClickBranch& branch);

// The double-click of a push button: the third line below the first line holding
// ".IF ax == " name "ID" (case counts), kept within the text; 0 when no line holds it.
int ButtonClickBodyLine(const TextLines& lines, const QString& name);

// The double-click of any designed control: the button's jump, the find-or-write of a
// static text, image or radio button; 0 for kinds that have no click branch.
int ClickBranchLine(TextLines& lines, ControlKind kind, const QString& name, int tag);

}  // namespace qx

/*
 * Locates or writes the assembler branch that handles a click on a designed control and says where
 * the caret goes. ClickBranchLine is the way in: a button is only looked up, while other kinds get
 * their two tests from ClickBranchOf, are searched for, and on a miss have a slice of one fixed
 * ten-line block inserted. How much is inserted depends on which enclosing tests the text already
 * holds. Positions are 0-based indexes inside the functions and become 1-based line numbers on
 * return, so 0 is free to mean no branch.
 */
#include "creation/HandlerStubs.h"

#include "workspace/SourceSkeleton.h"

namespace qx {

namespace {

// The same constants are written into stubs and searched for later, so changing one text, even its
// tabs, would leave branches already in a source unrecognised.
const QString WmCommandLine = QStringLiteral("\t.ELSEIF uMsg == WM_COMMAND");
const QString LParamTest = QStringLiteral("\t\t.IF lParam != 0");

// Index in the stub block of the body line, where the caret goes.
constexpr int BodyLine = 6;

// WriteClickBranchStub slices this list by index: 3 to 8 is the ID test down to its .ENDIF, 1 to 9
// adds the wParam load and the lParam test, 0 to 9 adds the message test. Adding or moving a line
// means changing those numbers and BodyLine too.
QStringList StubBlock(const ClickBranch& branch) {
    return {
        WmCommandLine,
        QStringLiteral("\t\tmov\t eax,wParam"),
        LParamTest,
        QStringLiteral("\t\t\t.IF ax == ") + branch.idText,
        QStringLiteral("\t\t\t\tshr eax,16"),
        QStringLiteral("\t\t\t\t") + branch.notification,
        QStringLiteral("\t\t\t\t\tinvoke\tMessageBox,hWnd,addr Caption,0,MB_ICONINFORMATION"),
        QStringLiteral("\t\t\t\t.ENDIF"),
        QStringLiteral("\t\t\t.ENDIF"),
        QStringLiteral("\t\t.ENDIF;"),
    };
}

// The line as the user reads it in a message: no leading TABs, one blank for each run of
// TABs inside.
QString ShownLine(const QString& line) {
    QString shown;
    bool inTabs = false;
    for (QChar c : line) {
        if (c == u'\t') {
            inTabs = true;
            continue;
        }
        if (inTabs && !shown.isEmpty())
            shown += u' ';
        inTabs = false;
        shown += c;
    }
    return shown;
}

// Inserts block lines first..last (indexes into the block) so that they stand from `at`
// down, and returns the body line's 1-based number.
int InsertStubLines(TextLines& lines, const QStringList& block, int first, int last, int at) {
    // Inserting from last to first at one fixed position leaves the block in its own order. With
    // first 3 and at 20, block[3] ends at index 20 and the body at 23, so 24 is returned.
    for (int k = last; k >= first; --k)
        lines.Insert(at, block[k]);
    return at + (BodyLine - first) + 1;
}

}  // namespace

std::optional<ClickBranch> ClickBranchOf(ControlKind kind, const QString& name, int tag) {
    static const QString stnClicked = QStringLiteral(".IF ax == STN_CLICKED");
    switch (kind) {
    case ControlKind::Label:
        return ClickBranch{name + QStringLiteral("ID"), stnClicked};
    case ControlKind::Image:
        return ClickBranch{QString::number(tag), stnClicked};
    case ControlKind::RadioButton:
        return ClickBranch{name + QStringLiteral("ID"), QStringLiteral(".IF ax == BN_CLICKED")};
    default:
        return std::nullopt;
    }
}

int FindClickBranchBody(const TextLines& lines, const ClickBranch& branch) {
    const QString idTest = QStringLiteral(".IF ax == ") + branch.idText;
    for (int i = 0; i + 2 < lines.Count(); ++i)
        if (ContainsWord(lines.Strings(i), idTest) && lines.Strings(i + 2).contains(branch.notification))
            return i + 3 + 1;
    return 0;
}

int WriteClickBranchStub(TextLines& lines, const ClickBranch& branch) {
    const QStringList block = StubBlock(branch);
    const int command = lines.IndexOf(WmCommandLine);
    if (command >= 0) {
        const int lParam = lines.IndexOf(LParamTest);
        if (lParam >= 0)
            return InsertStubLines(lines, block, 3, 8, lParam + 1);
        return InsertStubLines(lines, block, 1, 9, command + 1);
    }
    const int defWindowProc = lines.IndexOf(Marker::DefWindowProc);
    // An index of at least 1 is needed because the stub goes in at defWindowProc - 1. With the
    // call at index 40 the block starts at 39, and the line that stood above the call stays
    // directly above it.
    if (defWindowProc < 1)
        throw EStubPlaceMissing(QStringLiteral("Не найдено место вставки в исходном коде перед строкой '") +
                                ShownLine(Marker::DefWindowProc) +
                                QStringLiteral("'.\nОбработчик не создан."));
    return InsertStubLines(lines, block, 0, 9, defWindowProc - 1);
}

int FindOrWriteClickBranch(TextLines& lines, const ClickBranch& branch) {
    const int body = FindClickBranchBody(lines, branch);
    return body > 0 ? body : WriteClickBranchStub(lines, branch);
}

int ButtonClickBodyLine(const TextLines& lines, const QString& name) {
    const QString idTest = QStringLiteral(".IF ax == ") + name + QStringLiteral("ID");
    // A match at index 8 of 10 lines gives min(11, 9) + 1 = 10, the last line.
    for (int i = 0; i < lines.Count(); ++i)
        if (lines.Strings(i).contains(idTest))
            return std::min(i + 3, lines.Count() - 1) + 1;
    return 0;
}

int ClickBranchLine(TextLines& lines, ControlKind kind, const QString& name, int tag) {
    if (kind == ControlKind::Button)
        return ButtonClickBodyLine(lines, name);
    const std::optional<ClickBranch> branch = ClickBranchOf(kind, name, tag);
    return branch ? FindOrWriteClickBranch(lines, *branch) : 0;
}

}  // namespace qx

// The push buttons' WM_COMMAND branches: the scaffold and a sub-branch per button are
// written only where missing, above the line before the DefWindowProc line; the user's
// code in an existing sub-branch is never touched. The scaffold's closing line is then
// put back below the last sub-branch.
#include "generator/Blocks.h"

#include <QSet>

#include "generator/BlockLines.h"
#include "workspace/SourceSkeleton.h"

namespace qx {

namespace {

const QString ScaffoldLine = QStringLiteral("\t\t.IF lParam != 0");
const QString ClosingLine = QStringLiteral("\t\t.ENDIF;");

}  // namespace

QString CommandBranchHead(const QString& button) { return QStringLiteral("\t\t\t.IF ax == ") + button + QStringLiteral("ID"); }

QString CommandPlaceholder(const QString& button) {
    return QStringLiteral("\t\t\t\t\tinvoke\tMessageBox,hWnd,addr Text") + button + QStringLiteral(",0,MB_ICONINFORMATION");
}

void RefreshCommandBranches(QStringList& source, const DesignSnapshot& design, QStringList* missingMarkers) {
    const QList<const WindowedControlDesign*> buttons = FoundControls(design, ControlKind::Button);
    if (source.isEmpty() || buttons.isEmpty())
        return;

    // What the sub-branches test for, gathered in one sweep: which of their heads and the
    // scaffold line exist, and where the DefWindowProc line stands.
    QSet<qsizetype> lengths = {ScaffoldLine.size()};
    for (const WindowedControlDesign* button : buttons)
        lengths.insert(CommandBranchHead(button->name).size());
    QSet<QString> present;
    int defWindowProc = -1;
    for (int i = 0; i < source.size(); ++i) {
        const QString& line = source[i];
        if (lengths.contains(line.size()))
            present.insert(line.toCaseFolded());
        if (defWindowProc < 0 && line.size() == Marker::DefWindowProc.size() && SameLine(line, Marker::DefWindowProc))
            defWindowProc = i;
    }
    // The branches go above the line before DefWindowProc, so that line must exist.
    if (defWindowProc < 1) {
        RecordMissing(missingMarkers, Marker::DefWindowProc);
        return;
    }

    QStringList added;
    bool scaffold = present.contains(ScaffoldLine.toCaseFolded());
    for (const WindowedControlDesign* button : buttons) {
        const QString head = CommandBranchHead(button->name);
        if (present.contains(head.toCaseFolded()))
            continue;
        if (!scaffold) {
            added << QStringLiteral("\t.ELSEIF uMsg == WM_COMMAND") << QStringLiteral("\t\tmov\t\teax,wParam")
                  << ScaffoldLine;
            scaffold = true;
        }
        added << head << QStringLiteral("\t\t\t\tshr eax,16") << QStringLiteral("\t\t\t\t.IF ax == BN_CLICKED")
              << CommandPlaceholder(button->name) << QStringLiteral("\t\t\t\t.ENDIF") << QStringLiteral("\t\t\t.ENDIF");
    }
    const int at = defWindowProc - 1;
    source = source.mid(0, at) + added + source.mid(at);
    defWindowProc += int(added.size());

    // The closing line: its first occurrence goes, and it comes back directly above the
    // line before DefWindowProc, below every sub-branch.
    const int closing = IndexOfLine(source, ClosingLine);
    if (closing >= 0) {
        source.removeAt(closing);
        if (closing < defWindowProc)
            --defWindowProc;
    }
    if (defWindowProc < 1) {
        RecordMissing(missingMarkers, Marker::DefWindowProc);
        return;
    }
    source.insert(defWindowProc - 1, ClosingLine);
}

}  // namespace qx

// The tray icon's lines: its two constants, the notification record and the tip text as
// single lines under their markers, the bodies of the minimise and tray-message branches
// that its creation laid down above the WM_CREATE branch, and the line of rsrc.rc that
// binds an icon file to the program's resources.
#include "generator/Blocks.h"
#include "generator/BlockLines.h"

#include <functional>

#include "creation/CreationLines.h"
#include "workspace/SourceSkeleton.h"

namespace qx {

namespace {

const QString BranchEnd = QStringLiteral("\t\t.ENDIF");



// A line of the window procedure's own level ("\t.ELSEIF ...", "\t.ENDIF", ...): the
// branch above it has ended.
bool IsOuterBranchLine(const QString& line) {
    int tabs = 0;
    while (tabs < line.size() && line[tabs] == u'\t')
        ++tabs;
    return tabs <= 1 && tabs < line.size() && line[tabs] == u'.';
}

struct SingleLine {
    std::function<bool(const QString&)> old;
    QString marker;
    QString line;
};

// Single-line refreshes in order: every old line of a step goes, then each step's line
// goes directly under its marker, or to the top of the source when the marker is missing
// (which is recorded).
void RefreshSingleLines(QStringList& source, const QList<SingleLine>& steps, QStringList* missing) {
    if (source.isEmpty())
        return;
    for (const SingleLine& step : steps)
        if (IndexOfLine(source, step.marker) < 0)
            RecordMissing(missing, step.marker);
    QStringList kept;
    kept.reserve(source.size());
    for (const QString& line : std::as_const(source)) {
        bool old = false;
        for (int s = 0; s < steps.size() && !old; ++s)
            old = steps[s].old(line);
        if (!old)
            kept.append(line);
    }
    source = kept;
    for (const SingleLine& step : steps)
        source.insert(IndexOfLine(source, step.marker) + 1, step.line);
}

// The body between a branch's header, its test line right below it and the branch's
// "\t\t.ENDIF" becomes body. Only a complete branch is touched: without one the source
// stays as it is and the header is recorded as missing.
void RefreshBranchBody(QStringList& source, const QString& header, const QString& test, const QStringList& body,
                       QStringList* missing) {
    bool written = false;
    for (int j = 0; j + 1 < source.size(); ++j) {
        if (!source[j].startsWith(header) || source[j + 1] != test)
            continue;
        int end = -1;
        for (int k = j + 2; k < source.size(); ++k) {
            if (source[k] == BranchEnd) {
                end = k;
                break;
            }
            if (IsOuterBranchLine(source[k]))
                break;
        }
        if (end < 0)
            continue;
        // The first complete branch gets the body; a second copy of it loses its own.
        source.remove(j + 2, end - j - 2);
        if (!written) {
            for (int i = 0; i < body.size(); ++i)
                source.insert(j + 2 + i, body[i]);
            written = true;
        }
    }
    if (!written)
        RecordMissing(missing, header);
}

}  // namespace

void RefreshTrayIcon(QStringList& source, QStringList& resources, const DesignSnapshot& design,
                     QStringList* missingMarkers) {
    const DesignStoreSnapshot& store = design.store;
    const QString section = QStringLiteral("trayicon");
    const QString icon = store.ReadString(section, QStringLiteral("icon"), QStringLiteral("IDI_WINLOGO"));

    // An icon file has its own resource line at the top of rsrc.rc; a stock icon none.
    resources.removeIf(IsTrayIconResourceLine);
    if (!IsStockTrayIcon(icon))
        resources.prepend(TrayIconResourceLine() + ResourceFileText(icon));

    if (source.isEmpty())
        return;
    const QString hint = store.ReadString(section, QStringLiteral("Hint"), design.trayIcon.hint);
    const QString restoreOn = store.ReadString(section, QStringLiteral("RestoreOn"), QStringLiteral("WM_LBUTTONUP"));

    const QString message = QStringLiteral("WM_SHELLNOTIFY\tequ WM_USER+5");
    const QString iconId = QStringLiteral("IDI_TRAY\t\tequ ");
    const QString record = QStringLiteral("notify\t\t\tNOTIFYICONDATA <>");
    const QString tip = QStringLiteral("trayiconhint\tdb ");
    RefreshSingleLines(
        source,
        {
            {[&](const QString& l) { return l == message; }, Marker::Const, message},
            {[&](const QString& l) { return l.startsWith(iconId); }, Marker::Const,
             iconId + QString::number(design.trayIcon.tag)},
            {[&](const QString& l) { return l.startsWith(record); }, Marker::Data, record},
            {[&](const QString& l) { return l.startsWith(tip); }, Marker::Data,
             tip + (hint.isEmpty() ? QStringLiteral("0,0") : u'"' + hint + QStringLiteral("\",0"))},
        },
        missingMarkers);

    RefreshBranchBody(source, QStringLiteral("\t.ELSEIF uMsg == WM_SIZE"),
                      QStringLiteral("\t\t.IF wParam == SIZE_MINIMIZED"), TrayMinimizeBody(icon), missingMarkers);
    RefreshBranchBody(source, QStringLiteral("\t.ELSEIF uMsg == WM_SHELLNOTIFY"),
                      QStringLiteral("\t\t.IF wParam == IDI_TRAY"), TrayRestoreBody(restoreOn), missingMarkers);
}

}  // namespace qx

#pragma once
// The line work of a source regeneration run, over plain copies of the editor's lines:
// the run copies MainEdit's lines once, refreshes every generated line in the copy and
// hands the result back for the caller to commit in one go.
//
// Every generated line is refreshed by the same method: its old lines are recognised by
// the identity prefix they begin with (case counts) which they must also hold as a whole
// word (case aside, see ContainsWholeWord), so button1's lines never catch button10's;
// every such line goes wherever it stands, and the new line goes directly under its
// marker line (the first line equal to it, case aside). The steps run in a fixed order, so
// under a marker the newest step's line stands first and a second run on an unchanged
// design changes nothing.
//
// Taken literally that is one scan of the source per step; RefreshLines gets the same
// result from one sweep that files every line under the steps whose prefix it carries.
//
// A step whose marker line is missing still takes its old lines and puts its new line at
// the top of the source (the missing marker's index -1, plus one), and the marker is
// recorded so that the caller can tell the user.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "generator/DesignSnapshot.h"

namespace qx {

// One refresh of one kind of line for one owner.
struct LineRefresh {
    QString prefix;               // the identity prefix, compared exactly at the line start
    bool wholeWord = true;        // an old line must also hold the prefix as a whole word
    QString marker;               // the new line goes directly under this line
    std::optional<QString> line;  // the new line; none: the step only deletes
};

// Applies the refreshes in order, with the result of running them one after another.
// Each missing marker is appended to missingMarkers (when given) once, in the order the
// steps first needed it. An empty source stays empty and records nothing.
QStringList RefreshLines(const QStringList& source, const QList<LineRefresh>& steps,
                         QStringList* missingMarkers);

// The six refreshes of every designed push button "button" N, N = 1 .. ButtonCount:
// ID constant, handle variable, caption text, font message, handle store, creation call.
// Numbers without a push button of that Name are skipped.
QList<LineRefresh> ButtonRefreshes(const DesignSnapshot& design);

// The main window's lines of the source, rewritten in place: caption string, class
// background, icon and cursor loads, the creation call with its position code, and the
// ShowWindow and EnableWindow lines. Lines it cannot place change nothing and their
// anchor line is recorded in missingMarkers (when given). An empty source stays empty.
void RefreshMainWindow(QStringList& source, const MainWindowDesign& window, QStringList* missingMarkers);

// The window's icon (8190) and cursor (8191) lines of rsrc.rc, kept as its first lines
// (the cursor's above the icon's); a system icon or cursor has none.
void RefreshWindowResources(QStringList& resources, const MainWindowDesign& window);

// Everything up to and including the last "\", "/" or ":" of a path; empty without one.
QString FolderPart(const QString& path);

// What one run makes of the two editors' lines.
struct RegenerationResult {
    QStringList source;          // the .asm lines
    QStringList resources;       // the rsrc.rc lines
    QStringList missingMarkers;  // the marker lines steps needed and did not find, in order
    // The designed window's Font value when it is no font ("Arial|x|"): the run is void
    // and nothing of it may be committed.
    std::optional<QString> badFont;
    // The old font code was too long to be removed safely: it was kept and no new font
    // code was written; the user is to be told.
    bool fontCodeKept = false;
};

// The whole run over copies of the source and resource lines, its blocks in their fixed
// order: tray icon, the windowed kinds (buttons with their command branches, then the
// other nine kinds), open and save dialogs, images, shapes, bevels, the main window and
// the window font.
RegenerationResult Regenerate(const QStringList& source, const QStringList& resources,
                              const DesignSnapshot& design);

// The source share of Regenerate.
QStringList RegenerateSource(const QStringList& source, const DesignSnapshot& design,
                             QStringList* missingMarkers);
// The resource share of Regenerate.
QStringList RegenerateResources(const QStringList& resources, const DesignSnapshot& design);

// "Не найдены строки-маркеры, часть кода не обновлена:" and one line per missing marker,
// trimmed, each run of TABs shown as one blank. Empty when nothing is missing.
QString MissingMarkersWarning(const QStringList& missingMarkers);

}  // namespace qx

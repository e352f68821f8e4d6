#pragma once
// The blocks of a regeneration run besides the push buttons' lines and the main window,
// each over the run's working copy of the lines. Regenerate calls them in the run's fixed
// order; a block records every marker line a step of it needed and did not find in
// missingMarkers (which may be null), once each.
#include <QList>
#include <QStringList>

#include "generator/DesignSnapshot.h"
#include "generator/Regeneration.h"

namespace qx {

// Block 1, only while the tray icon is designed: its constants, record, tip and the
// minimise and tray-message bodies, and the resource line of an icon file.
void RefreshTrayIcon(QStringList& source, QStringList& resources, const DesignSnapshot& design,
                     QStringList* missingMarkers);

// The refreshes of the nine kinds after the push buttons, in the run's order.
QList<LineRefresh> OtherWindowedRefreshes(const DesignSnapshot& design);
// Blocks 2-11 on the source, in the run's order: the push buttons' refreshes, then those of
// the static texts, edits, memos, rich edits, check boxes, radio buttons, combo boxes,
// list boxes and group boxes, with the rich edits' "invoke LoadLibrary,ADDR RichEditLib"
// moved after each rich edit so that it ends directly under the WM_CREATE marker, above
// the rich edits' lines.
void RefreshWindowedControls(QStringList& source, const DesignSnapshot& design, QStringList* missingMarkers);
// A memo's or rich edit's text as its line list: "\r\n", "\n" or "\r" end a line, and a
// line break at the very end starts no further line.
QStringList TextLineList(const QString& text);

// The push buttons' WM_COMMAND branches, written only where missing.
void RefreshCommandBranches(QStringList& source, const DesignSnapshot& design, QStringList* missingMarkers);
// A button's sub-branch head "\t\t\t.IF ax == " Name "ID", and the placeholder line a new
// sub-branch carries three lines below it.
QString CommandBranchHead(const QString& button);
QString CommandPlaceholder(const QString& button);

// Blocks 12-13: the open and save dialogs.
void RefreshFileDialogs(QStringList& source, const DesignSnapshot& design, QStringList* missingMarkers);
// The data lines of a dialog's file filter, from its "Filter" value of description "="
// mask "|" pieces: "Filter" Name TAB "db " the first pair, TAB TAB TAB TAB "db " each
// further one, the last ending ",0,0" and the others ",0"; a piece splits at its first
// "=", and one without a description or mask gives no line. A value that gives no line
// gives "Filter" Name TAB "db 0,0".
QStringList BuildDialogFilterData(const QString& name, const QString& filter);

// Block 14: the images, with their resource lines.
void RefreshImages(QStringList& source, QStringList& resources, const DesignSnapshot& design,
                   QStringList* missingMarkers);

// Blocks 15-16: the shapes' and bevels' painting code.
void RefreshShapesAndBevels(QStringList& source, const DesignSnapshot& design, QStringList* missingMarkers);

// Block 18: the window font's code and data.
struct WindowFontOutcome {
    bool badValue = false;  // the Font value is no font: nothing was changed
    bool codeKept = false;  // the old font code was too long to remove: it was left as it was
};
WindowFontOutcome RefreshWindowFont(QStringList& source, const DesignSnapshot& design, QStringList* missingMarkers);

}  // namespace qx

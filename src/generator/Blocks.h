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
// minimise and tray-message bodies.
void RefreshTrayIcon(QStringList& source, const DesignSnapshot& design, QStringList* missingMarkers);

// Blocks 2-11 as line refreshes, in the run's order: the push buttons, then the static
// texts, edits, memos, rich edits, check boxes, radio buttons, combo boxes, list boxes
// and group boxes.
QList<LineRefresh> WindowedRefreshes(const DesignSnapshot& design);
// The nine kinds after the push buttons.
QList<LineRefresh> OtherWindowedRefreshes(const DesignSnapshot& design);

// The push buttons' WM_COMMAND branches, written only where missing.
void RefreshCommandBranches(QStringList& source, const DesignSnapshot& design, QStringList* missingMarkers);

// Blocks 12-13: the open and save dialogs.
void RefreshFileDialogs(QStringList& source, const DesignSnapshot& design, QStringList* missingMarkers);

// Block 14: the images, with their resource lines.
void RefreshImages(QStringList& source, QStringList& resources, const DesignSnapshot& design,
                   QStringList* missingMarkers);

// Blocks 15-16: the shapes' and bevels' painting code.
void RefreshShapesAndBevels(QStringList& source, const DesignSnapshot& design, QStringList* missingMarkers);

// Block 18: the window font's code and data.
void RefreshWindowFont(QStringList& source, const DesignSnapshot& design, QStringList* missingMarkers);

}  // namespace qx

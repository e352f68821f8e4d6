#pragma once
// The design surface module's own state: the selection name, the designer's pick lists,
// its read-only access to the working design store and the height of the surface's
// frame.
#include <QString>
#include <QStringList>

#include <memory>

#include "platform/DesignStore.h"

namespace qx {

// Name of the designed control that moving, resizing and the Delete key act on.
extern QString SelectedCtrlName;

extern QStringList BorderStylePickList;
extern QStringList FormStylePickList;
extern QStringList PositionPickList;
extern QStringList BorderIconsPickList;
extern QStringList DesignBoolPickList;
extern QStringList DesignRestoreOnPickList;
extern QStringList DesignShapeTypePickList;
extern QStringList DesignPenStylePickList;
extern QStringList DesignBrushStylePickList;
extern QStringList DesignInnerBorderPickList;
extern QStringList DesignOuterBorderPickList;
extern QStringList DesignBorderTypePickList;

// A second access object on AppDir\project.ini; the sheets read through it, nothing writes.
extern std::unique_ptr<DesignStore> ProjectIniReader;

// The surface's outer height less its client height less 4.
extern int FrameHeight;

// The entries both the designer's and the main window's pick lists offer.
const QStringList& BorderTypeEntries();
const QStringList& PenStyleEntries();
const QStringList& BrushStyleEntries();
const QStringList& RestoreOnEntries();

// The module's initialisation: empty lists and selection, the reader on the program
// folder's project.ini.
void InitDesignerState(const QString& appDir);
// Fills the twelve pick lists (the surface's creation does this).
void FillDesignerPickLists();

}  // namespace qx

/*
 * Holds the designer's shared globals and the fixed texts its pick lists offer. InitDesignerState
 * resets them and opens the reader on project.ini; FillDesignerPickLists then fills the lists.
 * Four lists come from the Entries functions, whose constant lists stay apart from the globals
 * that receive copies.
 */
#include "designer/DesignerState.h"

namespace qx {

QString SelectedCtrlName;
QStringList BorderStylePickList;
QStringList FormStylePickList;
QStringList PositionPickList;
QStringList BorderIconsPickList;
QStringList DesignBoolPickList;
QStringList DesignRestoreOnPickList;
QStringList DesignShapeTypePickList;
QStringList DesignPenStylePickList;
QStringList DesignBrushStylePickList;
QStringList DesignInnerBorderPickList;
QStringList DesignOuterBorderPickList;
QStringList DesignBorderTypePickList;
// Null until InitDesignerState runs, so the sheets must not read through it earlier.
std::unique_ptr<DesignStore> ProjectIniReader;
int FrameHeight = 30;

// The static list is built on the first call and lives until the program ends, so callers may keep
// the reference.
const QStringList& BorderTypeEntries() {
    static const QStringList entries = {
        "BF_ADJUST",  "BF_BOTTOM", "BF_BOTTOMLEFT", "BF_BOTTOMRIGHT", "BF_DIAGONAL", "BF_DIAGONAL_ENDBOTTOMLEFT",
        "BF_DIAGONAL_ENDBOTTOMRIGHT", "BF_DIAGONAL_ENDTOPLEFT", "BF_DIAGONAL_ENDTOPRIGHT", "BF_FLAT", "BF_LEFT",
        "BF_MIDDLE",  "BF_MONO",   "BF_RECT",       "BF_RIGHT",       "BF_SOFT",     "BF_TOP",
        "BF_TOPLEFT", "BF_TOPRIGHT"};
    return entries;
}

const QStringList& PenStyleEntries() {
    static const QStringList entries = {"PS_SOLID", "PS_DASH", "PS_DOT", "PS_DASHDOT", "PS_DASHDOTDOT", "PS_NULL",
                                        "PS_INSIDEFRAME"};
    return entries;
}

const QStringList& BrushStyleEntries() {
    static const QStringList entries = {"BS_DIBPATTERN", "BS_DIBPATTERNPT", "BS_HATCHED", "BS_NULL", "BS_PATTERN",
                                        "BS_SOLID"};
    return entries;
}

const QStringList& RestoreOnEntries() {
    static const QStringList entries = {"WM_LBUTTONUP", "WM_LBUTTONDBLCLK", "WM_LBUTTONDOWN",
                                        "WM_RBUTTONDBLCLK", "WM_RBUTTONDOWN", "WM_RBUTTONUP"};
    return entries;
}

void InitDesignerState(const QString& appDir) {
    SelectedCtrlName.clear();
    // A pick list added to the globals belongs in this loop and in FillDesignerPickLists, or old
    // entries survive a second initialisation.
    for (QStringList* list : {&BorderStylePickList, &FormStylePickList, &PositionPickList, &BorderIconsPickList,
                              &DesignBoolPickList, &DesignRestoreOnPickList, &DesignShapeTypePickList,
                              &DesignPenStylePickList, &DesignBrushStylePickList, &DesignInnerBorderPickList,
                              &DesignOuterBorderPickList, &DesignBorderTypePickList})
        list->clear();
    // A second call destroys the earlier store, so a raw pointer taken from ProjectIniReader does
    // not outlive it.
    ProjectIniReader = std::make_unique<DesignStore>(appDir + QStringLiteral("\\project.ini"));
    // Repeats the initial value of the definition; the two have to be changed together.
    FrameHeight = 30;
}

// Every list is assigned whole, not appended to, so filling twice gives no duplicates.
void FillDesignerPickLists() {
    BorderStylePickList = {"WS_POPUP", "Single", "WS_SIZEBOX", "WS_EX_TOOLWINDOW", "SizeToolWindow"};
    FormStylePickList = {"0", "WS_EX_TOPMOST"};
    PositionPickList = {"Designed", "DesktopCenter", "LeftBottom", "RightBottom", "CenterBottom"};
    // Each entry is a complete value for the row. The built-in form scheme's BorderIcons value is
    // the second one, spelled the same way.
    BorderIconsPickList = {"WS_SYSMENU", "WS_SYSMENU or WS_MINIMIZEBOX", "WS_SYSMENU or WS_MAXIMIZEBOX",
                           "WS_SYSMENU or WS_MINIMIZEBOX or WS_MAXIMIZEBOX", "0"};
    DesignBoolPickList = {"True", "False"};
    DesignRestoreOnPickList = RestoreOnEntries();
    DesignShapeTypePickList = {"Ellipse", "Rectangle"};
    DesignPenStylePickList = PenStyleEntries();
    DesignBrushStylePickList = BrushStyleEntries();
    DesignInnerBorderPickList = {"BDR_RAISEDINNER", "BDR_SUNKENINNER"};
    DesignOuterBorderPickList = {"BDR_RAISEDOUTER", "BDR_SUNKENOUTER"};
    DesignBorderTypePickList = BorderTypeEntries();
}

}  // namespace qx

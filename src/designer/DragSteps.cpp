/*
 * Advances a band by at most one 8-pixel step per call, with the counters kept by the caller.
 */
#include "designer/DragSteps.h"

namespace qx {

bool MoveStep(int cell, int& gridCell, int& rectPos) {
    if (cell >= gridCell + 1) {
        ++gridCell;
        rectPos += 8;
        return true;
    }
    if (gridCell - 1 >= cell) {
        --gridCell;
        rectPos -= 8;
        return true;
    }
    return false;
}

bool ResizeStep(int cell, int& gridCells, int& rectSize, int& rectPos, bool nearEdge) {
    if (cell >= gridCells + 1) {
        ++gridCells;
        if (nearEdge) {
            // Size and position change by opposite amounts, so the far edge stays put: position
            // 40, size 80 become 48 and 72, still ending at 120.
            rectSize -= 8;
            rectPos += 8;
        } else {
            rectSize += 8;
        }
        return true;
    }
    if (gridCells - 1 >= cell) {
        --gridCells;
        if (nearEdge) {
            rectSize += 8;
            rectPos -= 8;
        } else {
            rectSize -= 8;
        }
        return true;
    }
    return false;
}

}  // namespace qx

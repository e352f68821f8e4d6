#pragma once
// The 8-pixel stepping of moves and resizes on the design surface. One mouse event moves
// a band edge at most one step per axis, so a mouse that jumped far is caught up by the
// following events; positions are never snapped, a control keeps its offset from the grid.

namespace qx {

// The 8-pixel cell of a parent coordinate, truncating toward zero (-7 to 7 are cell 0).
inline int GridCell(int coordinate) { return coordinate / 8; }

// One move step: cell is the mouse's cell now, gridCell the cell of the last step and
// rectPos the band's position on that axis. Returns true when the band moved.
bool MoveStep(int cell, int& gridCell, int& rectPos);

// One resize step for an edge: cell is (mouse + size) / 8, gridCells the step counter,
// rectSize the band's size on that axis and rectPos its position. A far edge (right,
// bottom) grows as the mouse goes out; a near edge (left, top) moves with the mouse and
// the size changes the other way. Returns true when the band changed.
bool ResizeStep(int cell, int& gridCells, int& rectSize, int& rectPos, bool nearEdge);

}  // namespace qx

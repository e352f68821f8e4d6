#pragma once
// A design for generator tests whose designed window gives the skeleton's own creation
// call, so the main window's lines stay as the skeleton has them.
#include "generator/DesignSnapshot.h"

namespace qx::test {

inline DesignSnapshot SkeletonWindowDesign() {
    DesignSnapshot design;
    design.window.borderStyle = "WS_SIZEBOX";
    design.window.position = "Designed";
    design.window.left = 400;
    design.window.top = 80;
    design.window.width = 300;
    design.window.height = 200;
    return design;
}

}  // namespace qx::test

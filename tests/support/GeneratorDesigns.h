#pragma once
// Designs for the source generator's tests.
#include "generator/DesignSnapshot.h"

namespace qx::test {

// A designed window whose creation call is the built-in skeleton's own, so that the main
// window's lines stay as the skeleton has them while a test looks at other blocks.
inline MainWindowDesign SkeletonCreationWindow() {
    MainWindowDesign w;
    w.borderStyle = "WS_SIZEBOX";
    w.position = "Designed";
    w.left = 400;
    w.top = 80;
    w.width = 300;
    w.height = 200;
    return w;
}

// A design with only that window.
inline DesignSnapshot SkeletonWindowDesign() {
    DesignSnapshot design;
    design.window = SkeletonCreationWindow();
    return design;
}

}  // namespace qx::test

#pragma once
// The pictures of the control palette and of the design surface's placeholders, drawn
// by the program itself.
#include <QList>
#include <QPixmap>

namespace qx {

// 22 x 22 palette pictures, indexes 0 to 15 in the palette's order of kinds:
// button, label, edit, memo, rich edit, check box, radio button, combo box, list box,
// group box, image, tray icon, open dialog, save dialog, shape, bevel.
QList<QPixmap> PalettePictures();
// 28 x 28 placeholders: 0 open dialog, 1 save dialog, 2 image, 3 tray icon.
QList<QPixmap> PlaceholderPictures();

}  // namespace qx

#pragma once
// Pictures of files as the image dialog and designed images show them, chosen by the
// file's extension (case aside):
//   .bmp          a Windows bitmap (its header and pixel data checked first)
//   .ico, .cur    an icon or cursor file: its image that best fits 32 x 32
//   .ani          an animated cursor: its first frame
//   .jpg, .jpeg   a JPEG picture
//   .wmf, .emf    a metafile: its header is checked and a placeholder of the size it
//                 gives is shown, as metafiles are not drawn here
// Any other extension, a missing or damaged file, or one whose contents are not of the
// kind its extension names gives no picture. Sizes are capped, so a header that claims
// a huge picture is a damaged one.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace qx {

// Pictures larger than this on a side are refused.
inline constexpr int kMaxPictureSide = 16384;

// The picture of the file at path (a Windows path, resolved through NativePath); null
// when it cannot be loaded.
QImage LoadPictureFile(const QString& path);

// The same for the contents of a file whose extension is ext (".bmp", ...).
QImage DecodePicture(const QByteArray& data, const QString& ext);

// "Неудается загрузить картинку из файла '" path "'".
QString PictureLoadError(const QString& path);

}  // namespace qx

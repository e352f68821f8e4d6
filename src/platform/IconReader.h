#pragma once
// Icons kept in icon files (.ico) and in Windows programs and libraries (.exe, .dll,
// .icl), read without the system's help: the directory of an .ico or .cur file (or of
// an animated cursor's first frame), or the icon groups and icon images in the resources
// of a PE file or of a 16-bit NE file. The file's contents
// decide its kind, not its extension. Damaged files give fewer icons or none, never
// more than the file holds.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

namespace qx {

// Sizes of the system's large and small icons.
inline constexpr int kLargeIconSize = 32;
inline constexpr int kSmallIconSize = 16;

// The colour depths of device-independent bitmaps.
constexpr bool IsDibDepth(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// One image of an icon: a PNG stream or a DIB (header, colour table, colour bits and
// mask), with the size and colour depth read from the image itself.
struct IconImageData {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    bool png = false;
    QByteArray data;
};

// What a file of icons is, by its first bytes.
enum class IconFileKind { Icon, Cursor, Animated, Program, Other };

// The icons of one file, read once.
class IconFile {
public:
    // Reads a file (a Windows path, resolved through NativePath). False when it cannot
    // be read or is no sound icon, cursor or program file; there are then no icons. A
    // sound program may hold no icon: true with a count of 0.
    bool Load(const QString& file);
    // The same for a file's contents: an .ico file, a PE file or a 16-bit (NE) file such
    // as an .icl library; with cursors also a .cur file and an animated cursor (its
    // first frame), each as one icon.
    bool LoadData(const QByteArray& data, bool cursors = false);
    static IconFileKind KindOf(const QByteArray& data);

    // The number of icons, counted as the system's icon extraction counts them: 1 for an
    // .ico file (one icon in several sizes), the number of icon groups (RT_GROUP_ICON)
    // for a PE file, in the order of its resource directory.
    int Count() const { return int(m_icons.size()); }
    // The readable images of icon index (none for an index out of range, or for a group
    // whose images are missing).
    QList<IconImageData> Images(int index) const;
    // The image of icon index that best fits size x size, decoded and scaled to fit that
    // size; null when the icon has no readable image.
    QImage Image(int index, int size) const;

private:
    bool LoadBytes(const uchar* data, qint64 size, bool cursors);

    QList<QList<IconImageData>> m_icons;
};

// The number of icons in file (ExtractIcon's count for index -1); 0 when the file
// cannot be read or holds no icons.
int IconCount(const QString& file);
// Icon index of file at 32 x 32 (large) or 16 x 16; null when there is no such icon.
QPixmap ExtractIconPixmap(const QString& file, int index, bool large);

}  // namespace qx

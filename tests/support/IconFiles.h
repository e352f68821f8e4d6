#pragma once
// Icon files for the tests, written byte by byte: PNG and classic DIB icon images, .ico
// files, and PE files whose resource section holds icons and icon groups.
#include <QByteArray>
#include <QList>
#include <QRgb>

#include <utility>
#include <vector>

namespace qx::test::iconfile {

inline const QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kBlue = qRgb(0, 0, 255),
                  kYellow = qRgb(255, 255, 0);

// One image of an icon as it is stored: PNG or DIB bytes with the directory's size/depth.
struct Stored {
    int size;
    int bitCount;
    QByteArray data;
};

// A picture of one colour in an image format of Qt's ("PNG", "BMP", "JPG").
QByteArray Picture(int width, int height, QRgb colour, const char* format);
// A square PNG image of one colour.
Stored Png(int size, QRgb colour);
// A classic icon DIB: BITMAPINFOHEADER with the doubled height, a colour table for
// palette depths (entry 0 black, entry 1 colour), the colour bits (every pixel colour),
// then the AND mask (1 = transparent). Rows are bottom-up and padded to 4 bytes; the
// top-left pixel is transparent (mask bit, and alpha 0 at 32 bits).
Stored Dib(int size, int bitCount, QRgb colour);
// ICONDIR (reserved, type 1, count), 16-byte entries, then the images.
QByteArray Ico(const std::vector<Stored>& images);

struct Resource {
    int type;  // 3 RT_ICON, 14 RT_GROUP_ICON
    int id;
    QByteArray data;
};
// GRPICONDIR: reserved, type 1, count, then 14-byte entries ending in the RT_ICON ID.
QByteArray GroupIcon(const std::vector<std::pair<Stored, int>>& members);

// Where the PE builder puts its parts, for the damage tests.
constexpr int kPeOffset = 0x40;                      // e_lfanew
constexpr int kCoff = kPeOffset + 4;                 // after "PE\0\0"
constexpr int kOptional = kCoff + 20;                // the optional header
constexpr int kRsrcRva = 0x2000, kRsrcFile = 0x400;  // the resource section
constexpr int kSections(bool pe64) { return kOptional + (pe64 ? 240 : 224); }

// A DLL with two sections: ".text" (RVA 0x1000, file 0x200, 0x200 bytes) and ".rsrc"
// (RVA 0x2000, file 0x400) holding the resources, so that an RVA taken for a file
// offset, or the wrong section, shows. The resource tree has ID entries only, ascending.
QByteArray PeFile(const std::vector<Resource>& resources, bool pe64 = false);
// A DLL with one icon group per colour, in order: a 32 x 32 PNG and a 16 x 16 DIB each.
QByteArray PeFileWithIcons(const QList<QRgb>& colours);

// An .ico file of type 2 (a cursor).
QByteArray Cursor(const std::vector<Stored>& images);
// A RIFF chunk: the four-letter ID, the length, the data padded to an even length.
QByteArray Chunk(const char* id, const QByteArray& data);
// RIFF "ACON" with an "anih" chunk and the frames as "icon" chunks of LIST "fram".
QByteArray Animated(const QList<QByteArray>& frames);
// A 16-bit library: MZ stub, NE header at 0x40 whose resource table (at NE + 0x40) has
// an alignment shift of 4, one icon group of one 32 x 32 PNG per colour, then the icons;
// each resource 16-byte aligned.
QByteArray NeFile(const QList<QRgb>& colours);
// A placeable Windows metafile of those bounds, in units of 1/inch of an inch.
QByteArray PlaceableWmf(int left, int top, int right, int bottom, int inch);
// The header record of an enhanced metafile of those bounds in pixels.
QByteArray Emf(int left, int top, int right, int bottom);

// Little-endian stores into existing bytes.
void SetU16(QByteArray& b, int at, int v);
void SetU32(QByteArray& b, int at, quint32 v);

}  // namespace qx::test::iconfile

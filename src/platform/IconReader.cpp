// Reading icons out of .ico files and PE files. Every offset, count and size read from
// the file is checked against the bytes really there before it is used; a check that
// fails drops the part it guards (an image, a group, the whole file) and nothing else.
#include "platform/IconReader.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cstdlib>

#include "platform/WinPath.h"

namespace qx {

namespace {

// An icon has at most this many images; a directory listing more is damaged, and its
// entries may all name one large image.
constexpr int kMaxIconImages = 64;

// Icons larger than this are not real icons; their headers are not trusted.
constexpr int kMaxIconSide = 1024;

// Little-endian reads from a block of bytes. A read outside the block gives 0.
class Bytes {
public:
    Bytes(const uchar* data, qint64 size) : m_data(data), m_size(size) {}

    qint64 Size() const { return m_size; }
    bool Has(qint64 offset, qint64 length) const {
        return offset >= 0 && length >= 0 && offset <= m_size && length <= m_size - offset;
    }
    quint8 U8(qint64 at) const { return Has(at, 1) ? m_data[at] : 0; }
    quint16 U16(qint64 at) const { return Has(at, 2) ? quint16(m_data[at] | (m_data[at + 1] << 8)) : 0; }
    quint32 U32(qint64 at) const {
        if (!Has(at, 4))
            return 0;
        return quint32(m_data[at]) | (quint32(m_data[at + 1]) << 8) | (quint32(m_data[at + 2]) << 16) |
               (quint32(m_data[at + 3]) << 24);
    }
    qint32 I32(qint64 at) const { return qint32(U32(at)); }
    quint32 U32BigEndian(qint64 at) const {
        if (!Has(at, 4))
            return 0;
        return (quint32(m_data[at]) << 24) | (quint32(m_data[at + 1]) << 16) | (quint32(m_data[at + 2]) << 8) |
               quint32(m_data[at + 3]);
    }
    // A copy of the bytes; empty when they are not all there.
    QByteArray Slice(qint64 offset, qint64 length) const {
        if (!Has(offset, length))
            return {};
        return QByteArray(reinterpret_cast<const char*>(m_data + offset), length);
    }

private:
    const uchar* m_data;
    qint64 m_size;
};

void PutU16(QByteArray& out, quint16 v) {
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}
void PutU32(QByteArray& out, quint32 v) {
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

// ---------------------------------------------------------------- single images

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

// Fills the image's size and depth from a PNG stream's header; false for no PNG.
bool ReadPngHeader(IconImageData& image) {
    const Bytes b(reinterpret_cast<const uchar*>(image.data.constData()), image.data.size());
    if (!image.data.startsWith(kPngSignature) || b.Size() < 33)
        return false;
    // The first chunk is IHDR: length, "IHDR", width, height (big-endian), depth, type.
    if (image.data.mid(12, 4) != "IHDR")
        return false;
    const quint32 w = b.U32BigEndian(16), h = b.U32BigEndian(20);
    if (w == 0 || h == 0 || w > quint32(kMaxIconSide) || h > quint32(kMaxIconSide))
        return false;
    image.width = int(w);
    image.height = int(h);
    image.bitCount = 32;
    image.png = true;
    return true;
}

// The layout of a classic icon DIB: BITMAPINFOHEADER (height counts the colour bits
// and the mask), colour table, colour bits, then the 1-bit AND mask, rows bottom-up
// and padded to 4 bytes.
struct DibLayout {
    qint64 headerSize = 0;
    int width = 0;
    int height = 0;  // of the picture, half the header's height
    int bitCount = 0;
    int colors = 0;
    qint64 colorBytes = 0;  // header, colour table and colour bits
    qint64 maskBytes = 0;
};

bool ReadDibLayout(const QByteArray& data, DibLayout& dib) {
    const Bytes b(reinterpret_cast<const uchar*>(data.constData()), data.size());
    const quint32 headerSize = b.U32(0);
    if (headerSize < 40 || !b.Has(0, headerSize))
        return false;
    const qint32 width = b.I32(4), doubleHeight = b.I32(8);
    const quint16 bitCount = b.U16(14);
    const quint32 compression = b.U32(16), colorsUsed = b.U32(32);
    if (width <= 0 || width > kMaxIconSide || doubleHeight < 2 || doubleHeight > 2 * kMaxIconSide)
        return false;
    if (compression != 0)  // BI_RGB only
        return false;
    if (!IsDibDepth(bitCount))
        return false;
    if (colorsUsed > 256 || (bitCount <= 8 && colorsUsed > (1u << bitCount)))
        return false;
    dib.headerSize = headerSize;
    dib.width = width;
    dib.height = doubleHeight / 2;
    dib.bitCount = bitCount;
    dib.colors = colorsUsed != 0 ? int(colorsUsed) : (bitCount <= 8 ? 1 << bitCount : 0);
    const qint64 colorStride = ((qint64(width) * bitCount + 31) / 32) * 4;
    const qint64 maskStride = ((qint64(width) + 31) / 32) * 4;
    dib.colorBytes = headerSize + qint64(dib.colors) * 4 + colorStride * dib.height;
    dib.maskBytes = maskStride * dib.height;
    return data.size() >= dib.colorBytes;
}

// Reads an image's size and depth; false when it is neither a sound PNG nor a sound DIB.
bool ReadImageHeader(IconImageData& image) {
    if (image.data.startsWith(kPngSignature))
        return ReadPngHeader(image);
    DibLayout dib;
    if (!ReadDibLayout(image.data, dib))
        return false;
    image.width = dib.width;
    image.height = dib.height;
    image.bitCount = dib.bitCount;
    image.png = false;
    return true;
}

// The AND mask decides what is transparent unless the image has an alpha channel of its
// own (32 bits with any alpha that is not 0). bits has the plain 40-byte header.
void ApplyMask(QImage& image, const QByteArray& bits, const DibLayout& dib) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (dib.bitCount == 32) {
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(line[x]) != 0)
                    return;
            }
        }
    }
    const qint64 colorStride = ((qint64(dib.width) * dib.bitCount + 31) / 32) * 4;
    const qint64 maskStride = ((qint64(dib.width) + 31) / 32) * 4;
    const qint64 mask = 40 + qint64(dib.colors) * 4 + colorStride * dib.height;
    const Bytes b(reinterpret_cast<const uchar*>(bits.constData()), bits.size());
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const qint64 row = mask + qint64(image.height() - 1 - y) * maskStride;  // bottom-up
        for (int x = 0; x < image.width(); ++x) {
            const bool clear = b.U8(row + x / 8) & (0x80 >> (x % 8));
            line[x] = clear ? 0 : (line[x] | 0xFF000000u);
        }
    }
}

// Decodes one image: a PNG as it is, a DIB wrapped into a one-image .ico file for the
// image reader, then masked.
QImage DecodeImage(const IconImageData& image) {
    QImage out;
    if (image.png) {
        out.loadFromData(image.data, "PNG");
        return out;
    }
    DibLayout dib;
    if (!ReadDibLayout(image.data, dib))
        return out;
    QByteArray bits = image.data.left(dib.colorBytes + dib.maskBytes);
    if (bits.size() < dib.colorBytes + dib.maskBytes)
        bits.append(QByteArray(dib.colorBytes + dib.maskBytes - bits.size(), '\0'));  // no mask: all opaque
    // Only the plain 40-byte header is understood everywhere; later header versions
    // keep their first 40 bytes, which mean the same.
    if (dib.headerSize > 40) {
        bits.remove(40, dib.headerSize - 40);
        bits[0] = 40;
        bits[1] = bits[2] = bits[3] = 0;
    }
    // The header's colour count must match the table that follows.
    bits[32] = char(dib.colors & 0xFF);
    bits[33] = char((dib.colors >> 8) & 0xFF);
    bits[34] = bits[35] = 0;

    QByteArray ico;
    PutU16(ico, 0);  // reserved
    PutU16(ico, 1);  // icon
    PutU16(ico, 1);  // one image
    ico.append(char(dib.width >= 256 ? 0 : dib.width));
    ico.append(char(dib.height >= 256 ? 0 : dib.height));
    ico.append(char(dib.bitCount <= 8 && dib.colors < 256 ? dib.colors : 0));
    ico.append('\0');
    PutU16(ico, 1);  // planes
    PutU16(ico, quint16(dib.bitCount));
    PutU32(ico, quint32(bits.size()));
    PutU32(ico, 6 + 16);  // the image follows the one entry
    ico.append(bits);
    if (!out.loadFromData(ico, "ICO") || out.width() != dib.width || out.height() != dib.height)
        return {};
    ApplyMask(out, bits, dib);
    return out;
}

// The images of an icon ordered from the best fit for size x size: the nearest size
// first (on a tie the larger one, which scales down better), then the deeper colours.
QList<IconImageData> ByFit(QList<IconImageData> images, int size) {
    std::stable_sort(images.begin(), images.end(), [size](const IconImageData& a, const IconImageData& b) {
        const int sa = std::max(a.width, a.height), sb = std::max(b.width, b.height);
        const int da = std::abs(sa - size), db = std::abs(sb - size);
        if (da != db)
            return da < db;
        if ((sa < size) != (sb < size))
            return sa > size;
        return a.bitCount > b.bitCount;
    });
    return images;
}

// ---------------------------------------------------------------- .ico files

// ICONDIR: reserved 0, type 1, count; then 16-byte entries: width, height, colours,
// reserved, planes, bit count, byte count, offset of the image in the file.
bool ReadIcoFile(const Bytes& b, QList<QList<IconImageData>>& icons, bool cursors) {
    // Type 1 is an icon, 2 a cursor (whose entries hold the hot spot where an icon's
    // hold planes and depth; the image headers tell the rest).
    if (b.U16(0) != 0 || (b.U16(2) != 1 && !(cursors && b.U16(2) == 2)) || !b.Has(0, 6))
        return false;
    const int count = std::min<int>(b.U16(4), kMaxIconImages);
    QList<IconImageData> images;
    for (int i = 0; i < count; ++i) {
        const qint64 entry = 6 + qint64(i) * 16;
        if (!b.Has(entry, 16))
            break;
        IconImageData image;
        image.data = b.Slice(b.U32(entry + 12), b.U32(entry + 8));
        if (!image.data.isEmpty() && ReadImageHeader(image))
            images.append(image);
    }
    if (images.isEmpty())
        return false;
    icons.append(images);
    return true;
}

// ---------------------------------------------------------------- PE files

// More icon groups than this are not read: a file claiming more is damaged, and the
// view could not hold their pictures anyway.
constexpr int kMaxIconGroups = 8192;

constexpr quint32 kRtIcon = 3;
constexpr quint32 kRtGroupIcon = 14;
constexpr quint32 kHighBit = 0x80000000u;

class PeImage {
public:
    explicit PeImage(const Bytes& b) : m_b(b) {}

    // DOS header ("MZ", e_lfanew at 0x3C), "PE\0\0", the COFF header, the optional
    // header with its data directories (entry 2: resources), the section table.
    bool ReadHeaders() {
        if (m_b.U16(0) != 0x5A4D)
            return false;
        const qint64 pe = m_b.U32(0x3C);
        if (!m_b.Has(pe, 24) || m_b.U32(pe) != 0x00004550)
            return false;
        const qint64 coff = pe + 4;
        const int sectionCount = m_b.U16(coff + 2);
        const qint64 optionalSize = m_b.U16(coff + 16);
        const qint64 optional = coff + 20;
        if (!m_b.Has(optional, optionalSize))
            return false;
        qint64 countAt = 0;
        switch (m_b.U16(optional)) {
        case 0x10B: countAt = 92; break;   // PE32
        case 0x20B: countAt = 108; break;  // PE32+
        default: return false;
        }
        const qint64 directories = optional + countAt + 4;
        const qint64 resourceEntry = directories + 2 * 8;
        if (m_b.U32(optional + countAt) <= 2 || resourceEntry + 8 > optional + optionalSize)
            return false;
        m_resourceRva = m_b.U32(resourceEntry);  // 0: a program without resources
        const qint64 table = optional + optionalSize;
        for (int i = 0; i < sectionCount; ++i) {
            const qint64 s = table + qint64(i) * 40;
            if (!m_b.Has(s, 40))
                break;
            Section sec;
            sec.rva = m_b.U32(s + 12);
            const quint32 virtualSize = m_b.U32(s + 8), rawSize = m_b.U32(s + 16);
            // Only the part of a section that is both in the file and in memory holds data.
            sec.size = virtualSize != 0 ? std::min(virtualSize, rawSize) : rawSize;
            sec.offset = m_b.U32(s + 20);
            m_sections.append(sec);
        }
        return !m_sections.isEmpty();
    }

    // The file offset of the length bytes at rva, all in one section and in the file; -1.
    qint64 Offset(qint64 rva, qint64 length) const {
        for (const Section& s : m_sections) {
            const qint64 into = rva - s.rva;
            if (into < 0 || into >= s.size || length > s.size - into)
                continue;
            const qint64 offset = s.offset + into;
            if (m_b.Has(offset, length))
                return offset;
        }
        return -1;
    }

    struct Entry {
        quint32 name;    // an ID, or with the high bit a name
        quint32 target;  // with the high bit a subdirectory, else a data entry
    };
    // The entries of the resource directory at offset (from the resource section's start).
    QList<Entry> Directory(quint32 offset) const {
        QList<Entry> out;
        const qint64 rva = qint64(m_resourceRva) + offset;
        const qint64 head = Offset(rva, 16);
        if (head < 0)
            return out;
        const int count = m_b.U16(head + 12) + m_b.U16(head + 14);
        const qint64 at = Offset(rva, 16 + qint64(count) * 8);
        if (at < 0)
            return out;
        for (int i = 0; i < count; ++i)
            out.append({m_b.U32(at + 16 + i * 8), m_b.U32(at + 20 + i * 8)});
        return out;
    }

    // The bytes of a resource: its data entry, or the first data entry of its language
    // directory. Empty when they cannot be found.
    QByteArray Data(const Entry& e) const {
        quint32 target = e.target;
        if (target & kHighBit) {
            const QList<Entry> languages = Directory(target & ~kHighBit);
            const auto data = std::find_if(languages.begin(), languages.end(),
                                           [](const Entry& l) { return !(l.target & kHighBit); });
            if (data == languages.end())
                return {};
            target = data->target;
        }
        const qint64 entry = Offset(qint64(m_resourceRva) + target, 16);
        if (entry < 0)
            return {};
        const quint32 rva = m_b.U32(entry), size = m_b.U32(entry + 4);
        const qint64 offset = Offset(rva, size);
        return offset < 0 ? QByteArray() : m_b.Slice(offset, size);
    }

    // The resources of one type, in directory order (names first, then IDs ascending).
    QList<Entry> OfType(quint32 type) const {
        if (m_resourceRva == 0)
            return {};
        for (const Entry& e : Directory(0)) {
            if (!(e.name & kHighBit) && (e.name & 0xFFFF) == type && (e.target & kHighBit))
                return Directory(e.target & ~kHighBit);
        }
        return {};
    }

private:
    struct Section {
        qint64 rva = 0;
        qint64 size = 0;
        qint64 offset = 0;
    };
    const Bytes& m_b;
    quint32 m_resourceRva = 0;
    QList<Section> m_sections;
};

// GRPICONDIR: reserved, type 1, count; then 14-byte entries whose last word is the ID
// of the RT_ICON resource holding the image.
bool ReadPeFile(const Bytes& b, QList<QList<IconImageData>>& icons) {
    PeImage pe(b);
    if (!pe.ReadHeaders())
        return false;
    const QList<PeImage::Entry> groups = pe.OfType(kRtGroupIcon);
    if (groups.isEmpty())
        return true;  // a sound program without icons
    QHash<quint32, PeImage::Entry> iconById;
    for (const PeImage::Entry& e : pe.OfType(kRtIcon)) {
        if (!(e.name & kHighBit) && !iconById.contains(e.name))
            iconById.insert(e.name, e);
    }
    for (const PeImage::Entry& group : groups.mid(0, kMaxIconGroups)) {
        const QByteArray dir = pe.Data(group);
        if (dir.isEmpty())
            continue;
        const Bytes g(reinterpret_cast<const uchar*>(dir.constData()), dir.size());
        QList<IconImageData> images;
        if (g.Has(0, 6) && g.U16(2) == 1) {
            const int count = std::min<int>(g.U16(4), kMaxIconImages);
            for (int i = 0; i < count && g.Has(6 + qint64(i) * 14, 14); ++i) {
                const auto icon = iconById.constFind(g.U16(6 + qint64(i) * 14 + 12));
                if (icon == iconById.constEnd())
                    continue;
                IconImageData image;
                image.data = pe.Data(*icon);
                if (!image.data.isEmpty() && ReadImageHeader(image))
                    images.append(image);
            }
        }
        icons.append(images);  // a group keeps its place even when its images are lost
    }
    return true;
}


// ---------------------------------------------------------------- .ani files

// RIFF "ACON": chunks of a four-letter ID, a length and the data, padded to even
// lengths; the frames are the "icon" chunks of the "LIST" chunk of type "fram", each a
// whole .ico or .cur file. The first frame is the picture.
bool ReadAniFile(const Bytes& b, QList<QList<IconImageData>>& icons) {
    auto id = [&b](qint64 at, const char* four) {
        return b.Has(at, 4) && b.U8(at) == quint8(four[0]) && b.U8(at + 1) == quint8(four[1]) &&
               b.U8(at + 2) == quint8(four[2]) && b.U8(at + 3) == quint8(four[3]);
    };
    if (!id(0, "RIFF") || !id(8, "ACON"))
        return false;
    const qint64 end = std::min<qint64>(b.Size(), 8 + qint64(b.U32(4)));
    // Every chunk takes at least 8 bytes, so the walks end.
    for (qint64 at = 12; at + 8 <= end;) {
        const qint64 length = b.U32(at + 4);
        if (!b.Has(at + 8, length) || at + 8 + length > end)
            return false;
        if (id(at, "LIST") && id(at + 8, "fram")) {
            for (qint64 frame = at + 12; frame + 8 <= at + 8 + length;) {
                const qint64 size = b.U32(frame + 4);
                if (!b.Has(frame + 8, size) || frame + 8 + size > at + 8 + length)
                    return false;
                if (id(frame, "icon")) {
                    const QByteArray ico = b.Slice(frame + 8, size);
                    const Bytes inner(reinterpret_cast<const uchar*>(ico.constData()), ico.size());
                    return ReadIcoFile(inner, icons, true);
                }
                frame += 8 + size + (size & 1);
            }
            return false;
        }
        at += 8 + length + (length & 1);
    }
    return false;
}

// ---------------------------------------------------------------- NE files (.icl)

// The resource table of a 16-bit executable: an alignment shift, then per type its ID
// (0 ends the table; with the high bit an integer type), a count, 4 reserved bytes and
// count 12-byte entries: offset and length in alignment units, flags, ID (with the high
// bit an integer ID), handle, usage.
constexpr int kMaxNeResources = 65536;

bool ReadNeFile(const Bytes& b, qint64 ne, QList<QList<IconImageData>>& icons) {
    if (!b.Has(ne, 64))
        return false;
    const qint64 table = ne + b.U16(ne + 0x24);
    if (!b.Has(table, 2))
        return false;
    const int shift = b.U16(table);
    if (shift > 24)
        return false;
    struct Resource {
        quint16 id;
        qint64 offset;
        qint64 length;
    };
    QList<Resource> groups;
    QHash<quint16, Resource> iconById;
    int seen = 0;
    for (qint64 at = table + 2; b.Has(at, 2) && b.U16(at) != 0;) {
        const quint16 type = b.U16(at);
        const int count = b.U16(at + 2);
        if (!b.Has(at + 8, qint64(count) * 12) || (seen += count) > kMaxNeResources)
            return false;
        for (int i = 0; i < count; ++i) {
            const qint64 e = at + 8 + qint64(i) * 12;
            const Resource r{quint16(b.U16(e + 6) & 0x7FFF), qint64(b.U16(e)) << shift, qint64(b.U16(e + 2)) << shift};
            if (type == (0x8000 | kRtGroupIcon))
                groups.append(r);
            else if (type == (0x8000 | kRtIcon) && !iconById.contains(r.id))
                iconById.insert(r.id, r);
        }
        at += 8 + qint64(count) * 12;
    }
    for (const Resource& group : groups.mid(0, kMaxIconGroups)) {
        const QByteArray dir = b.Slice(group.offset, group.length);
        const Bytes g(reinterpret_cast<const uchar*>(dir.constData()), dir.size());
        QList<IconImageData> images;
        if (g.Has(0, 6) && g.U16(2) == 1) {
            const int count = std::min<int>(g.U16(4), kMaxIconImages);
            for (int i = 0; i < count && g.Has(6 + qint64(i) * 14, 14); ++i) {
                const auto icon = iconById.constFind(quint16(g.U16(6 + qint64(i) * 14 + 12) & 0x7FFF));
                if (icon == iconById.constEnd())
                    continue;
                IconImageData image;
                image.data = b.Slice(icon->offset, icon->length);
                if (!image.data.isEmpty() && ReadImageHeader(image))
                    images.append(image);
            }
        }
        icons.append(images);
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------- IconFile

bool IconFile::Load(const QString& file) {
    m_icons.clear();
    QFile f(NativePath(file));
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = f.size();
    if (const uchar* data = size > 0 ? f.map(0, size) : nullptr)
        return LoadBytes(data, size, false);
    const QByteArray contents = f.readAll();
    return LoadData(contents);
}

bool IconFile::LoadData(const QByteArray& data, bool cursors) {
    return LoadBytes(reinterpret_cast<const uchar*>(data.constData()), data.size(), cursors);
}

bool IconFile::LoadBytes(const uchar* data, qint64 size, bool cursors) {
    m_icons.clear();
    const Bytes b(data, size);
    QList<QList<IconImageData>> icons;
    bool ok = false;
    if (b.U16(0) == 0x5A4D) {
        const qint64 header = b.U32(0x3C);
        ok = b.U16(header) == 0x454E ? ReadNeFile(b, header, icons) : ReadPeFile(b, icons);
    } else if (b.U32(0) == 0x46464952) {  // "RIFF"
        ok = cursors && ReadAniFile(b, icons);
    } else {
        ok = ReadIcoFile(b, icons, cursors);
    }
    if (ok)
        m_icons = icons;
    return ok;
}

IconFileKind IconFile::KindOf(const QByteArray& data) {
    const Bytes b(reinterpret_cast<const uchar*>(data.constData()), data.size());
    if (b.U16(0) == 0x5A4D)
        return IconFileKind::Program;
    if (b.U32(0) == 0x46464952)
        return IconFileKind::Animated;
    if (b.U16(0) == 0 && b.U16(2) == 2)
        return IconFileKind::Cursor;
    if (b.U16(0) == 0 && b.U16(2) == 1)
        return IconFileKind::Icon;
    return IconFileKind::Other;
}

QList<IconImageData> IconFile::Images(int index) const {
    return index >= 0 && index < m_icons.size() ? m_icons[index] : QList<IconImageData>();
}

QImage IconFile::Image(int index, int size) const {
    if (size <= 0)
        return {};
    for (const IconImageData& image : ByFit(Images(index), size)) {
        QImage decoded = DecodeImage(image);
        if (decoded.isNull())
            continue;
        if (decoded.width() != size || decoded.height() != size)
            decoded = decoded.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return decoded;
    }
    return {};
}

int IconCount(const QString& file) {
    IconFile icons;
    icons.Load(file);
    return icons.Count();
}

QPixmap ExtractIconPixmap(const QString& file, int index, bool large) {
    IconFile icons;
    if (!icons.Load(file))
        return {};
    return QPixmap::fromImage(icons.Image(index, large ? kLargeIconSize : kSmallIconSize));
}

}  // namespace qx

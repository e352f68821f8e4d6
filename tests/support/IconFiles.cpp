/*
 * Builds icons, cursors, libraries and metafiles in memory, field by field in little-endian order.
 * Png and Dib make single images, Ico and GroupIcon wrap them in directories, and PeFile and
 * NeFile place those as resources. Offsets are mostly worked out from counts and sizes before the
 * bytes they point to are written, so a change to a layout must change both the arithmetic and the
 * writing order.
 */
#include "support/IconFiles.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <map>

namespace qx::test::iconfile {

namespace {

void U8(QByteArray& b, int v) { b.append(char(v & 0xFF)); }
// U8 keeps just the low byte, so the shifted value needs no mask: 0x1234 is written as 34 12.
void U16(QByteArray& b, int v) {
    U8(b, v);
    U8(b, v >> 8);
}
void U32(QByteArray& b, quint32 v) {
    U16(b, int(v & 0xFFFF));
    U16(b, int(v >> 16));
}
// Only ever grows the buffer. It serves both to align data and to skip to a fixed offset, leaving
// the fields in between zero.
void PadTo(QByteArray& b, int size) {
    if (b.size() < size)
        b.append(QByteArray(size - b.size(), '\0'));
}

// The resource section at rva: the root directory of types, one directory of IDs per
// type, one language directory per resource, the data entries, then the data. All
// entries are IDs, ascending, as a resource compiler writes them.
QByteArray ResourceSection(const std::vector<Resource>& resources, quint32 rva) {
    // The map yields the types in ascending order and the sort below does the same for the IDs, as
    // lookups in a resource directory expect. The pointers refer to the caller's vector, which
    // must stay unchanged meanwhile.
    std::map<int, std::vector<const Resource*>> byType;
    for (const Resource& r : resources)
        byType[r.type].push_back(&r);
    for (auto& [type, list] : byType)
        std::sort(list.begin(), list.end(), [](const Resource* a, const Resource* b) { return a->id < b->id; });
    const int n = int(resources.size());
    // A directory takes 16 bytes plus 8 per entry. With two icons and one group the root takes 32
    // bytes, the type directories start at 32 and 64, the language directories at 88, the data
    // entries at 160 and the data at 208.
    int at = 16 + 8 * int(byType.size());
    std::map<int, int> typeDir;
    for (const auto& [type, list] : byType) {
        typeDir[type] = at;
        at += 16 + 8 * int(list.size());
    }
    const int langDirs = at, dataEntries = langDirs + 24 * n, data = dataEntries + 16 * n;
    auto dirHeader = [](QByteArray& b, int ids) {
        U32(b, 0);
        U32(b, 0);
        U16(b, 0);
        U16(b, 0);
        U16(b, 0);  // named entries
        U16(b, ids);
    };
    QByteArray b;
    dirHeader(b, int(byType.size()));
    for (const auto& [type, list] : byType) {
        U32(b, quint32(type));
        // The high bit marks an offset to a further directory rather than to a data entry. These
        // offsets count from the start of the section.
        U32(b, 0x80000000u | quint32(typeDir[type]));
    }
    int k = 0;
    for (const auto& [type, list] : byType) {
        dirHeader(b, int(list.size()));
        for (const Resource* r : list) {
            U32(b, quint32(r->id));
            // k runs on across the types, so this loop and the ones below must visit the resources
            // in the same order. Each language directory is 24 bytes: a header and one entry.
            U32(b, 0x80000000u | quint32(langDirs + 24 * k++));
        }
    }
    k = 0;
    for (const auto& [type, list] : byType) {
        for (size_t i = 0; i < list.size(); ++i, ++k) {
            dirHeader(b, 1);
            U32(b, 0x409);  // the language
            U32(b, quint32(dataEntries + 16 * k));
        }
    }
    int dataAt = data;
    for (const auto& [type, list] : byType) {
        for (const Resource* r : list) {
            U32(b, rva + quint32(dataAt));  // data entries hold RVAs
            U32(b, quint32(r->data.size()));
            U32(b, 0);
            U32(b, 0);
            // Rounds up to 4 bytes exactly as the padding after each resource does below, so 5
            // bytes of data move the next resource by 8. The two must stay in step, or the RVAs
            // miss their data.
            dataAt += (int(r->data.size()) + 3) / 4 * 4;
        }
    }
    for (const auto& [type, list] : byType) {
        for (const Resource* r : list) {
            b.append(r->data);
            PadTo(b, (int(b.size()) + 3) / 4 * 4);
        }
    }
    return b;
}

}  // namespace

void SetU16(QByteArray& b, int at, int v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}
void SetU32(QByteArray& b, int at, quint32 v) {
    SetU16(b, at, int(v & 0xFFFF));
    SetU16(b, at + 2, int(v >> 16));
}

QByteArray Picture(int width, int height, QRgb colour, const char* format) {
    // PNG gets an alpha channel, other formats do not. The comparison is case-sensitive.
    QImage image(width, height, qstrcmp(format, "PNG") == 0 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
}

Stored Png(int size, QRgb colour) { return {size, 32, Picture(size, size, colour, "PNG")}; }

Stored Dib(int size, int bitCount, QRgb colour) {
    QByteArray b;
    U32(b, 40);
    U32(b, quint32(size));
    U32(b, quint32(2 * size));
    U16(b, 1);
    U16(b, bitCount);
    for (int i = 0; i < 6; ++i)
        U32(b, 0);  // compression, image size, resolutions, colours used and important
    if (bitCount <= 8) {
        const int colours = 1 << bitCount;
        // Palette entries are stored as blue, green, red and a zero byte. Entries other than 1 are
        // black.
        for (int i = 0; i < colours; ++i) {
            const QRgb c = i == 1 ? colour : qRgb(0, 0, 0);
            U8(b, qBlue(c));
            U8(b, qGreen(c));
            U8(b, qRed(c));
            U8(b, 0);
        }
    }
    // Rows are rounded up to whole 32-bit units: 16 pixels at 24 bits make 48 bytes, at 1 bit 4
    // bytes.
    const int stride = (size * bitCount + 31) / 32 * 4;
    for (int y = 0; y < size; ++y) {
        const bool top = y == size - 1;  // rows are stored bottom-up
        QByteArray row;
        for (int x = 0; x < size; ++x) {
            if (bitCount == 24 || bitCount == 32) {
                U8(row, qBlue(colour));
                U8(row, qGreen(colour));
                U8(row, qRed(colour));
                if (bitCount == 32)
                    U8(row, top && x == 0 ? 0 : 255);
            }
        }
        // Each pattern sets every pixel to palette index 1: eight pixels to a byte at 1 bit, two
        // at 4 bits, one at 8 bits. The row built above is empty at these depths.
        if (bitCount == 1)
            row = QByteArray((size + 7) / 8, char(0xFF));
        else if (bitCount == 4)
            row = QByteArray((size + 1) / 2, char(0x11));
        else if (bitCount == 8)
            row = QByteArray(size, char(0x01));
        PadTo(row, stride);
        b.append(row);
    }
    const int maskStride = (size + 31) / 32 * 4;
    for (int y = 0; y < size; ++y) {
        QByteArray row(maskStride, '\0');
        // The last row written is the top one, and the highest bit of its first byte is the
        // leftmost pixel.
        if (y == size - 1)
            row[0] = char(0x80);
        b.append(row);
    }
    return {size, bitCount, b};
}

QByteArray Ico(const std::vector<Stored>& images) {
    QByteArray b;
    U16(b, 0);
    U16(b, 1);
    U16(b, int(images.size()));
    // Image data follows a 6-byte header and 16 bytes per entry, so with two images the first one
    // starts at 38.
    int offset = 6 + 16 * int(images.size());
    for (const Stored& s : images) {
        // The size field is one byte, in which 0 stands for 256.
        U8(b, s.size >= 256 ? 0 : s.size);
        U8(b, s.size >= 256 ? 0 : s.size);
        U8(b, 0);
        U8(b, 0);
        U16(b, 1);
        U16(b, s.bitCount);
        U32(b, quint32(s.data.size()));
        U32(b, quint32(offset));
        offset += int(s.data.size());
    }
    for (const Stored& s : images)
        b.append(s.data);
    return b;
}

QByteArray GroupIcon(const std::vector<std::pair<Stored, int>>& members) {
    QByteArray b;
    U16(b, 0);
    U16(b, 1);
    U16(b, int(members.size()));
    for (const auto& [s, id] : members) {
        // A size of 256 becomes 0 here through U8's mask.
        U8(b, s.size);
        U8(b, s.size);
        U8(b, 0);
        U8(b, 0);
        U16(b, 1);
        U16(b, s.bitCount);
        U32(b, quint32(s.data.size()));
        U16(b, id);
    }
    return b;
}

QByteArray PeFile(const std::vector<Resource>& resources, bool pe64) {
    // Built first, because the headers written before it need its size.
    const QByteArray rsrc = ResourceSection(resources, kRsrcRva);
    QByteArray b;
    U16(b, 0x5A4D);  // "MZ"
    PadTo(b, 0x3C);
    U32(b, kPeOffset);
    PadTo(b, kPeOffset);
    b.append("PE\0\0", 4);
    U16(b, pe64 ? 0x8664 : 0x14C);  // machine
    U16(b, 2);                      // sections
    U32(b, 0);
    U32(b, 0);
    U32(b, 0);
    U16(b, pe64 ? 240 : 224);  // size of the optional header: fixed part and 16 directories
    U16(b, 0x2102);            // an executable DLL
    U16(b, pe64 ? 0x20B : 0x10B);
    // The directory count sits at 92 in a 32-bit optional header and at 108 in a 64-bit one. With
    // the count and 16 directories of 8 bytes that gives the 224 and 240 stated above.
    PadTo(b, kOptional + (pe64 ? 108 : 92));
    U32(b, 16);  // number of data directories
    for (int i = 0; i < 16; ++i) {
        // Directory 2 is the resource directory; the others stay empty.
        U32(b, i == 2 ? kRsrcRva : 0);
        U32(b, i == 2 ? quint32(rsrc.size()) : 0);
    }
    auto section = [&b](const char* name, int rva, int size, int file) {
        QByteArray n(name);
        PadTo(n, 8);
        b.append(n);
        U32(b, quint32(size));  // virtual size
        U32(b, quint32(rva));
        // The raw size is rounded up to the 0x200 file alignment, so 0x250 bytes take 0x400, while
        // the virtual size stays exact. The padding at the end of the file must match.
        U32(b, quint32((size + 0x1FF) / 0x200 * 0x200));  // raw size
        U32(b, quint32(file));
        for (int i = 0; i < 4; ++i)
            U32(b, 0);
    };
    section(".text", 0x1000, 0x200, 0x200);
    section(".rsrc", kRsrcRva, int(rsrc.size()), kRsrcFile);
    // The headers fill the first 0x200 bytes and the code the next, which puts the resources at
    // kRsrcFile.
    PadTo(b, 0x200);
    b.append(QByteArray(0x200, char(0xCC)));  // code
    b.append(rsrc);
    PadTo(b, kRsrcFile + (int(rsrc.size()) + 0x1FF) / 0x200 * 0x200);
    return b;
}

QByteArray PeFileWithIcons(const QList<QRgb>& colours) {
    std::vector<Resource> resources;
    for (int i = 0; i < colours.size(); ++i) {
        // Icon IDs go in pairs and groups count from 100: the first colour has icons 1 and 2 in
        // group 100, the second 3 and 4 in group 101.
        const Stored large = Png(32, colours[i]), small = Dib(16, 32, colours[i]);
        resources.push_back({3, 2 * i + 1, large.data});
        resources.push_back({3, 2 * i + 2, small.data});
        resources.push_back({14, 100 + i, GroupIcon({{large, 2 * i + 1}, {small, 2 * i + 2}})});
    }
    return PeFile(resources);
}

namespace {
QByteArray PutU16(int v) { return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF); }
QByteArray PutU32(quint32 v) { return PutU16(int(v & 0xFFFF)) + PutU16(int(v >> 16)); }

}  // namespace

QByteArray Cursor(const std::vector<Stored>& images) {
    QByteArray b = Ico(images);
    // Only the type word at offset 2 differs from an icon file. In a cursor the planes and depth
    // words of an entry are read as the hot spot.
    SetU16(b, 2, 2);
    return b;
}

QByteArray Chunk(const char* id, const QByteArray& data) {
    // The length leaves out the padding byte: 5 bytes of data give a length of 5 and a chunk of 14
    // bytes.
    QByteArray c = QByteArray(id, 4) + PutU32(quint32(data.size())) + data;
    if (data.size() & 1)
        c.append('\0');
    return c;
}

// RIFF "ACON" with an "anih" chunk and the frames as "icon" chunks of LIST "fram".
QByteArray Animated(const QList<QByteArray>& frames) {
    QByteArray list = "fram";
    for (const QByteArray& f : frames)
        list += Chunk("icon", f);
    // The list's length counts its "fram" tag, and the outer length counts "ACON", since both are
    // part of the data.
    const QByteArray body = "ACON" + Chunk("anih", QByteArray(36, '\0')) + Chunk("LIST", list);
    return "RIFF" + PutU32(quint32(body.size())) + body;
}

// A 16-bit library: MZ stub, NE header at 0x40 whose resource table (at NE + 0x40) has
// an alignment shift of 4, the icon groups and the icons; each resource 16-byte aligned.
QByteArray NeFile(const QList<QRgb>& colours) {
    QList<QByteArray> icons, groups;
    for (int i = 0; i < colours.size(); ++i) {
        const Stored png = Png(32, colours[i]);
        icons << png.data;
        groups << GroupIcon({{png, i + 1}});
    }
    // Covers the stub and the NE header, so the table appended later starts at 0x80, where the
    // offset set below points.
    QByteArray b(0x80, '\0');
    b[0] = 'M';
    b[1] = 'Z';
    SetU32(b, 0x3C, 0x40);
    b[0x40] = 'N';
    b[0x41] = 'E';
    SetU16(b, 0x40 + 0x24, 0x40);
    // The shift word, two 8-byte type headers, 12 bytes per resource and the closing zero word.
    // One colour gives 44 bytes, so the data starts at 176.
    const int tableSize = 2 + 2 * 8 + 12 * int(groups.size() + icons.size()) + 2;
    const int dataStart = ((0x80 + tableSize + 15) / 16) * 16;
    QByteArray table = PutU16(4);
    QByteArray data;
    auto entries = [&](int type, const QList<QByteArray>& items) {
        table += PutU16(0x8000 | type) + PutU16(int(items.size())) + PutU32(0);
        for (int i = 0; i < items.size(); ++i) {
            const int at = dataStart + int(data.size());
            // Offset and length are stored in 16-byte units, so offset 176 is written as 11. The
            // padding below keeps each start a multiple of 16, as the shift would drop the low
            // bits. 0x8000 marks a numeric ID.
            table += PutU16(at >> 4) + PutU16(int((items[i].size() + 15) >> 4)) + PutU16(0x30) + PutU16(0x8000 | (i + 1)) +
                     PutU16(0) + PutU16(0);
            data += items[i];
            data += QByteArray((16 - data.size() % 16) % 16, '\0');
        }
    };
    // The order of these calls sets the order in both the table and the data.
    entries(14, groups);
    entries(3, icons);
    table += PutU16(0);
    b += table;
    b += QByteArray(dataStart - b.size(), '\0');
    return b + data;
}

QByteArray PlaceableWmf(int left, int top, int right, int bottom, int inch) {
    // A 22-byte placeable header comes before the ordinary 18-byte metafile header and a closing
    // record. PutU16 masks its value, so a negative bound is stored in two's complement.
    QByteArray b = PutU32(0x9AC6CDD7u) + PutU16(0) + PutU16(left) + PutU16(top) + PutU16(right) + PutU16(bottom) + PutU16(inch) +
                   PutU32(0) + PutU16(0);
    return b + PutU16(1) + PutU16(9) + PutU16(0x300) + PutU32(30) + PutU16(0) + PutU32(3) + PutU16(0) + PutU16(3) + PutU16(0) + PutU16(0);
}

QByteArray Emf(int left, int top, int right, int bottom) {
    // The first 44 bytes hold the record type, its size, the bounds, an all-zero frame and the
    // signature; zeros fill the rest of the 88 bytes.
    QByteArray b = PutU32(1) + PutU32(88) + PutU32(quint32(left)) + PutU32(quint32(top)) + PutU32(quint32(right)) +
                   PutU32(quint32(bottom)) + QByteArray(16, '\0') + PutU32(0x464D4520u);
    return b + QByteArray(88 - b.size(), '\0');
}

}  // namespace qx::test::iconfile

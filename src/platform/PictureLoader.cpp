// Loading pictures by extension. Every size and offset a header gives is checked
// against the bytes there before the picture is decoded.
#include "platform/PictureLoader.h"

#include <QFile>
#include <QPainter>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "platform/IconReader.h"
#include "platform/WinPath.h"

namespace qx {

namespace {

// Files larger than this are no pictures of this program's kind.
constexpr qint64 kMaxPictureFile = 256LL * 1024 * 1024;
// Nor are pictures of more pixels than this.
constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;

quint16 U16(const QByteArray& d, qint64 at) {
    if (at < 0 || at + 2 > d.size())
        return 0;
    return quint16(uchar(d[at]) | (uchar(d[at + 1]) << 8));
}
quint32 U32(const QByteArray& d, qint64 at) {
    if (at < 0 || at + 4 > d.size())
        return 0;
    return quint32(uchar(d[at])) | (quint32(uchar(d[at + 1])) << 8) | (quint32(uchar(d[at + 2])) << 16) |
           (quint32(uchar(d[at + 3])) << 24);
}
qint32 I32(const QByteArray& d, qint64 at) { return qint32(U32(d, at)); }

bool SizeOk(qint64 w, qint64 h) { return w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide && w * h <= kMaxPixels; }

// A Windows bitmap: "BM", the pixel data's offset, an info header whose size and depth
// are sound, and, for uncompressed rows, all of the rows in the file.
QImage DecodeBmp(const QByteArray& d) {
    if (d.size() < 26 || d[0] != 'B' || d[1] != 'M')
        return {};
    const qint64 offBits = U32(d, 10);
    const qint64 headerSize = U32(d, 14);
    qint64 width = 0, height = 0;
    int bitCount = 0;
    quint32 compression = 0;
    if (headerSize == 12) {  // OS/2 core header
        width = U16(d, 18);
        height = U16(d, 20);
        bitCount = U16(d, 24);
    } else if (headerSize >= 40 && headerSize <= 124) {
        width = I32(d, 18);
        height = qAbs(qint64(I32(d, 22)));
        bitCount = U16(d, 28);
        compression = U32(d, 30);
    } else {
        return {};
    }
    if (14 + headerSize > d.size() || !SizeOk(width, height) || offBits < 14 + headerSize || offBits >= d.size())
        return {};
    if (!IsDibDepth(bitCount))
        return {};
    if (compression == 0 || compression == 3) {  // BI_RGB, BI_BITFIELDS: whole rows
        const qint64 stride = ((width * bitCount + 31) / 32) * 4;
        if (offBits + stride * height > d.size())
            return {};
    } else if (compression != 1 && compression != 2) {  // RLE8, RLE4
        return {};
    }
    QImage image;
    if (!image.loadFromData(d, "BMP") || image.width() != width || image.height() != height)
        return {};
    return image;
}

// ---------------------------------------------------------------- JPEG

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

[[noreturn]] void JpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
void JpegQuiet(j_common_ptr) {}

// Decodes into out; false on any error the library reports. No C++ object lives
// between the setjmp and a jump back but those the caller owns.
bool DecodeJpegInto(jpeg_decompress_struct* info, JpegError* err, const QByteArray& d, QImage* out,
                    QByteArray* row) {
    if (setjmp(err->jump))
        return false;
    jpeg_create_decompress(info);
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(d.constData()), (unsigned long)d.size());
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK)
        return false;
    if (!SizeOk(info->image_width, info->image_height))
        return false;
    const bool cmyk = info->jpeg_color_space == JCS_CMYK || info->jpeg_color_space == JCS_YCCK;
    info->out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(info);
    const int components = info->output_components;
    if ((cmyk && components != 4) || (!cmyk && components != 3))
        return false;
    *out = QImage(int(info->output_width), int(info->output_height), QImage::Format_RGB32);
    if (out->isNull())
        return false;
    row->resize(qsizetype(info->output_width) * components);
    while (info->output_scanline < info->output_height) {
        JSAMPROW rows[1] = {reinterpret_cast<JSAMPROW>(row->data())};
        const int y = int(info->output_scanline);
        if (jpeg_read_scanlines(info, rows, 1) != 1)
            return false;
        QRgb* line = reinterpret_cast<QRgb*>(out->scanLine(y));
        const uchar* p = reinterpret_cast<const uchar*>(row->constData());
        for (JDIMENSION x = 0; x < info->output_width; ++x, p += components) {
            if (cmyk) {  // Adobe writes CMYK inverted
                const int k = p[3];
                line[x] = qRgb(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
            } else {
                line[x] = qRgb(p[0], p[1], p[2]);
            }
        }
    }
    jpeg_finish_decompress(info);
    // A warning means data the library had to make up: a file cut short or damaged.
    return err->mgr.num_warnings == 0;
}

QImage DecodeJpeg(const QByteArray& d) {
    if (d.size() < 4 || uchar(d[0]) != 0xFF || uchar(d[1]) != 0xD8)
        return {};
    jpeg_decompress_struct info{};
    JpegError err{};
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegFail;
    err.mgr.output_message = JpegQuiet;
    QImage image;
    QByteArray row;
    const bool ok = DecodeJpegInto(&info, &err, d, &image, &row);
    jpeg_destroy_decompress(&info);
    return ok ? image : QImage();
}

// ---------------------------------------------------------------- metafiles

// A picture standing for a metafile of the given size: a framed light field.
QImage MetafilePlaceholder(qint64 width, qint64 height) {
    if (!SizeOk(width, height))
        return {};
    QImage image(int(width), int(height), QImage::Format_RGB32);
    image.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter g(&image);
    g.setPen(QColor(0x80, 0x80, 0x80));
    g.drawRect(0, 0, int(width) - 1, int(height) - 1);
    g.drawLine(0, 0, int(width) - 1, int(height) - 1);
    g.drawLine(0, int(height) - 1, int(width) - 1, 0);
    return image;
}

// A Windows metafile: the placeable header (its bounds in units of 1/inch of an inch,
// shown at 96 dots per inch) or a plain header of 9 words, which gives no size.
QImage DecodeWmf(const QByteArray& d) {
    qint64 width = 32, height = 32;
    qint64 header = 0;
    if (U32(d, 0) == 0x9AC6CDD7u) {
        const qint64 inch = U16(d, 14);
        const qint64 w = qint64(qint16(U16(d, 10))) - qint16(U16(d, 6));
        const qint64 h = qint64(qint16(U16(d, 12))) - qint16(U16(d, 8));
        if (inch == 0 || w <= 0 || h <= 0)
            return {};
        width = (w * 96 + inch - 1) / inch;
        height = (h * 96 + inch - 1) / inch;
        header = 22;
    }
    const quint16 type = U16(d, header);
    if (d.size() < header + 18 || (type != 1 && type != 2) || U16(d, header + 2) != 9)
        return {};
    return MetafilePlaceholder(width, height);
}

// An enhanced metafile: record type 1, its " EMF" signature, its bounds in pixels.
QImage DecodeEmf(const QByteArray& d) {
    if (d.size() < 88 || U32(d, 0) != 1 || U32(d, 40) != 0x464D4520u || U32(d, 4) < 88 || U32(d, 4) > d.size())
        return {};
    const qint64 width = qint64(I32(d, 16)) - I32(d, 8) + 1;
    const qint64 height = qint64(I32(d, 20)) - I32(d, 12) + 1;
    return MetafilePlaceholder(width, height);
}

QImage DecodeIcon(const QByteArray& d, IconFileKind kind) {
    if (IconFile::KindOf(d) != kind)
        return {};
    IconFile icons;
    if (!icons.LoadData(d, true) || icons.Count() < 1)
        return {};
    return icons.Image(0, kLargeIconSize);
}

}  // namespace

QImage DecodePicture(const QByteArray& data, const QString& ext) {
    const QString e = ext.toLower();
    if (e == QLatin1String(".bmp"))
        return DecodeBmp(data);
    if (e == QLatin1String(".ico"))
        return DecodeIcon(data, IconFileKind::Icon);
    if (e == QLatin1String(".cur"))
        return DecodeIcon(data, IconFileKind::Cursor);
    if (e == QLatin1String(".ani"))
        return DecodeIcon(data, IconFileKind::Animated);
    if (e == QLatin1String(".jpg") || e == QLatin1String(".jpeg"))
        return DecodeJpeg(data);
    if (e == QLatin1String(".wmf"))
        return DecodeWmf(data);
    if (e == QLatin1String(".emf"))
        return DecodeEmf(data);
    return {};
}

QImage LoadPictureFile(const QString& path) {
    if (path.isEmpty())
        return {};
    QFile f(NativePath(path));
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxPictureFile)
        return {};
    return DecodePicture(f.readAll(), ExtractFileExt(path));
}

QString PictureLoadError(const QString& path) {
    return QStringLiteral("Неудается загрузить картинку из файла '") + path + u'\'';
}

}  // namespace qx

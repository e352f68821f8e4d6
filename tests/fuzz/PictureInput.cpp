/*
 * Feeds byte strings to the picture loader and the icon reader and supplies the samples to start
 * from. DecodeFuzzInput turns a raw input into a sample, its first byte choosing the extension,
 * and FuzzInputOf packs a sample the other way. ReplayMutations needs no fuzzer: it damages each
 * of the Seeds in fixed ways and hands the results to DecodeSample. No decoded content is
 * compared; a failure shows as a crash or an abort.
 */
#include "fuzz/PictureInput.h"

#include <algorithm>
#include <random>

#include <QBuffer>
#include <QImage>

#include "platform/IconReader.h"
#include "platform/PictureLoader.h"
#include "support/IconFiles.h"

namespace qx::fuzz {

namespace {

// The order is part of the input format, because inputs store an index into this table. Moving or
// adding entries changes what saved inputs mean.
const char* const kExtensions[] = {".bmp", ".ico", ".cur", ".ani", ".jpg", ".wmf", ".emf", ".dll"};

}  // namespace

void DecodeSample(const Sample& sample) {
    const QImage picture = DecodePicture(sample.bytes, sample.ext);
    if (!picture.isNull() && (picture.width() > kMaxPictureSide || picture.height() > kMaxPictureSide))
        std::abort();  // a size the loader promised never to give
    // The same bytes are read as icons and as cursors whatever the extension. At most eight images
    // are drawn from each, so a huge count in a damaged header cannot stall the run.
    for (const bool cursors : {false, true}) {
        IconFile icons;
        icons.LoadData(sample.bytes, cursors);
        for (int i = 0; i < std::min(icons.Count(), 8); ++i) {
            icons.Image(i, kSmallIconSize);
            icons.Image(i, kLargeIconSize);
        }
    }
}

void DecodeFuzzInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return;
    const int kinds = int(sizeof(kExtensions) / sizeof(kExtensions[0]));
    // A first byte of 10 gives 10 % 8 = 2, thus ".cur". An input of one byte is valid and makes an
    // empty sample.
    DecodeSample({QString::fromLatin1(kExtensions[data[0] % kinds]),
                  QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1))});
}

QByteArray FuzzInputOf(const Sample& sample) {
    const int kinds = int(sizeof(kExtensions) / sizeof(kExtensions[0]));
    // An extension outside the table, such as the ".icl" seed, falls back to the last entry,
    // ".dll".
    int kind = kinds - 1;
    for (int i = 0; i < kinds; ++i)
        if (sample.ext == QLatin1String(kExtensions[i]))
            kind = i;
    return char(kind) + sample.bytes;
}

QList<Sample> Seeds() {
    using namespace test::iconfile;
    return {
        {".bmp", Picture(21, 7, kRed, "BMP")},
        {".bmp", [] {
             QImage image(9, 9, QImage::Format_Indexed8);
             image.setColorTable({kRed, kBlue});
             image.fill(1);
             QByteArray bytes;
             QBuffer buffer(&bytes);
             buffer.open(QIODevice::WriteOnly);
             image.save(&buffer, "BMP");
             return bytes;
         }()},
        {".ico", Ico({Png(16, kGreen), Dib(32, 1, kRed), Dib(32, 8, kBlue), Dib(16, 24, kYellow), Dib(32, 32, kRed)})},
        {".cur", Cursor({Dib(32, 4, kBlue)})},
        {".ani", Animated({Cursor({Dib(32, 4, kBlue)}), Cursor({Png(16, kRed)})})},
        {".dll", PeFileWithIcons({kRed, kGreen})},
        {".dll", PeFile({{3, 1, Dib(32, 4, kRed).data}, {14, 1, GroupIcon({{Dib(32, 4, kRed), 1}})}}, true)},
        {".icl", NeFile({kGreen, kRed})},
        {".jpg", Picture(24, 16, kBlue, "JPG")},
        {".wmf", PlaceableWmf(0, 0, 720, 360, 1440)},
        {".emf", Emf(0, 0, 99, 49)},
    };
}

int ReplayMutations(int flipsPerSeed) {
    // The image plugins warn of every damaged stream; thousands of them say nothing here.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Puts the former message handler back however the function is left.
    struct Restore {
        QtMessageHandler handler;
        ~Restore() { qInstallMessageHandler(handler); }
    } restore{previous};
    // The fixed seed makes the flips the same in each run, so a failure can be repeated.
    std::mt19937 random(20261226);
    int decoded = 0;
    auto run = [&](const Sample& s) {
        DecodeSample(s);
        ++decoded;
    };
    for (const Sample& seed : Seeds()) {
        const QByteArray& b = seed.bytes;
        run(seed);
        // Cut short: every length for the first bytes, then in steps.
        for (qsizetype cut = 0; cut < b.size(); cut += cut < 128 ? 1 : std::max<qsizetype>(1, b.size() / 64))
            run({seed.ext, b.left(cut)});
        // Single bits flipped.
        for (int i = 0; i < flipsPerSeed && !b.isEmpty(); ++i) {
            QByteArray m = b;
            const qsizetype at = qsizetype(random() % quint32(b.size()));
            m[at] = char(m[at] ^ (1 << (random() % 8)));
            run({seed.ext, m});
        }
        // Huge sizes and offsets: every aligned word of the headers.
        for (qsizetype at = 0; at + 4 <= std::min<qsizetype>(b.size(), 1024); at += 2)
            for (const quint32 v : {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0x00010000u}) {
                QByteArray m = b;
                // The loop's bound, at + 4 <= size, keeps this four-byte write inside the copy.
                test::iconfile::SetU32(m, int(at), v);
                run({seed.ext, m});
            }
        // Links pointing back: every word set to the offset it stands at, or to 0.
        for (qsizetype at = 0; at + 4 <= std::min<qsizetype>(b.size(), 2048); at += 2)
            for (const quint32 v : {quint32(at), 0u, 0x80000000u}) {
                QByteArray m = b;
                test::iconfile::SetU32(m, int(at), v);
                run({seed.ext, m});
            }
    }
    return decoded;
}

}  // namespace qx::fuzz

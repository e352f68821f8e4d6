// Pictures by extension, icons of cursors, animated cursors and 16-bit icon libraries,
// and what damaged, cut or mislabelled files give.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "fuzz/PictureInput.h"
#include "platform/IconReader.h"
#include "platform/PictureLoader.h"
#include "support/IconFiles.h"

namespace qx::test {
namespace {

using namespace iconfile;

// Sets alpha to full, so just the colour is compared and the result matches the opaque constants
// even when the image has transparency.
QRgb Middle(const QImage& image) { return image.pixel(image.width() / 2, image.height() / 2) | 0xFF000000u; }

TEST(PictureLoader, EachKindByItsExtension) {
    // The metafile sizes are computed. 1440 x 720 units at 1440 per inch are 1 x 0.5 inch, which
    // is 96 x 48 pixels at 96 per inch. The bounds of an enhanced metafile include both edges: 10
    // to 59 is 50 pixels and 10 to 29 is 20.
    const struct {
        const char* ext;
        QByteArray bytes;
        QSize size;
        QRgb middle;  // 0: not looked at
    } cases[] = {
        {".bmp", Picture(20, 10, kRed, "BMP"), {20, 10}, kRed},
        {".BMP", Picture(3, 3, kBlue, "BMP"), {3, 3}, kBlue},
        {".ico", Ico({Png(16, kGreen), Png(32, kBlue)}), {32, 32}, kBlue},
        {".ico", Ico({Dib(32, 24, kYellow)}), {32, 32}, kYellow},
        {".cur", Cursor({Dib(32, 8, kRed)}), {32, 32}, kRed},
        {".ani", Animated({Cursor({Png(32, kGreen)}), Cursor({Png(32, kRed)})}), {32, 32}, kGreen},
        {".jpg", Picture(17, 9, kBlue, "JPG"), {17, 9}, 0},
        {".JPEG", Picture(8, 8, kRed, "JPG"), {8, 8}, 0},
        {".wmf", PlaceableWmf(0, 0, 1440, 720, 1440), {96, 48}, 0},
        {".emf", Emf(10, 10, 59, 29), {50, 20}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ext);
        // An icon with several sizes gives its 32 x 32 image here, and an animated cursor its
        // first frame, green and not red.
        const QImage image = DecodePicture(c.bytes, c.ext);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), c.size);
        if (c.middle)
            EXPECT_EQ(Middle(image), c.middle);
    }
    // JPEG is lossy, so the colour is held to bounds instead of being compared exactly.
    const QImage jpeg = DecodePicture(Picture(16, 16, kBlue, "JPG"), ".jpg");
    EXPECT_LT(qRed(jpeg.pixel(8, 8)), 40);
    EXPECT_GT(qBlue(jpeg.pixel(8, 8)), 200);
}

TEST(PictureLoader, DamagedCutAndMislabelledFilesGiveNoPicture) {
    const QByteArray bmp = Picture(32, 32, kRed, "BMP");
    QByteArray hugeBmp = bmp;
    // Offset 18 is the width, 4 bytes into the header that follows the 14-byte file header.
    SetU32(hugeBmp, 18, 100000);
    QByteArray negativeOffset = bmp;
    // Offset 10 says where the pixels start. This value lies far beyond the end, and is -16 when
    // taken as signed.
    SetU32(negativeOffset, 10, 0xFFFFFFF0u);
    const QByteArray jpeg = Picture(64, 64, kGreen, "JPG");
    QByteArray jpegBits = jpeg;
    // Damages every seventh byte of the second half, where 0xFF introduces a marker. The last two
    // bytes are spared so that the end marker stays and the data alone is at fault.
    for (int i = int(jpeg.size()) / 2; i < jpeg.size() - 2; i += 7)
        jpegBits[i] = char(0xFF);
    QByteArray badEmf = Emf(0, 0, 9, 9);
    // The signature " EMF" stands at offset 40, so this spoils its second character.
    badEmf[41] = 'X';
    // The extension decides how the bytes are read, with no fallback to what they look like: a PNG
    // named .bmp gives nothing. One missing byte is enough to refuse a bitmap. The placeable
    // metafile of no size has left and right both at 5.
    const struct {
        const char* what;
        const char* ext;
        QByteArray bytes;
    } cases[] = {
        {"bitmap cut after 30 bytes", ".bmp", bmp.left(30)},
        {"bitmap without its last row", ".bmp", bmp.left(bmp.size() - 1)},
        {"bitmap of a huge width", ".bmp", hugeBmp},
        {"bitmap with its bits outside the file", ".bmp", negativeOffset},
        {"PNG named .bmp", ".bmp", Picture(8, 8, kRed, "PNG")},
        {"bitmap named .jpg", ".jpg", bmp},
        {"JPEG cut in half", ".jpg", jpeg.left(jpeg.size() / 2)},
        {"JPEG with damaged data", ".jpeg", jpegBits},
        {"cursor named .ico", ".ico", Cursor({Png(32, kRed)})},
        {"icon named .cur", ".cur", Ico({Png(32, kRed)})},
        {"icon directory cut", ".ico", Ico({Png(32, kRed)}).left(10)},
        {"program named .ico", ".ico", PeFileWithIcons({kRed})},
        {"animated cursor without frames", ".ani", Animated({})},
        {"animated cursor cut", ".ani", Animated({Cursor({Png(32, kRed)})}).left(40)},
        {"metafile without its header", ".wmf", QByteArray(10, '\0')},
        {"placeable metafile of no size", ".wmf", PlaceableWmf(5, 5, 5, 9, 1440)},
        {"placeable metafile of a huge size", ".wmf", PlaceableWmf(-32000, -32000, 32000, 32000, 1)},
        {"enhanced metafile with a wrong signature", ".emf", badEmf},
        {"enhanced metafile of a huge size", ".emf", Emf(0, 0, 2000000, 10)},
        {"a text file", ".gif", "GIF89a"},
        {"no extension", "", bmp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(DecodePicture(c.bytes, c.ext).isNull());
    }
}

TEST(PictureLoader, FilesAndTheMessage) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Pic.Bmp");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Picture(5, 6, kRed, "BMP"));
    // Closed before loading, or the bytes might still sit in the buffer of f while the loader
    // opens the path.
    f.close();
    EXPECT_EQ(LoadPictureFile(path).size(), QSize(5, 6));
    EXPECT_TRUE(LoadPictureFile(dir.filePath("none.bmp")).isNull());
    EXPECT_TRUE(LoadPictureFile(QString()).isNull());
    EXPECT_EQ(PictureLoadError("c:\\a b.bmp"), QStringLiteral("Неудается загрузить картинку из файла 'c:\\a b.bmp'"));
}

TEST(IconLibraries, SixteenBitIconGroupsInOrder) {
    // One colour per group, so an index that is off by one shows as a wrong colour.
    const QByteArray ne = NeFile({kRed, kGreen, kBlue});
    IconFile icons;
    ASSERT_TRUE(icons.LoadData(ne));
    ASSERT_EQ(icons.Count(), 3);
    EXPECT_EQ(Middle(icons.Image(0, 32)), kRed);
    EXPECT_EQ(Middle(icons.Image(2, 16)), kBlue);
    EXPECT_EQ(icons.Image(1, 16).size(), QSize(16, 16));

    // Damage never gives more icons than there are, nor reads outside the bytes.
    for (int cut = 0; cut < ne.size(); cut += 13) {
        IconFile part;
        part.LoadData(ne.left(cut));
        EXPECT_LE(part.Count(), 3);
        for (int i = 0; i < part.Count(); ++i)
            part.Image(i, 32);
    }
    QByteArray shifted = ne;
    // Offsets in the resource table are shifted left by this number: with 30, an offset of 2
    // becomes 2^31, more than a signed 32-bit number can hold.
    SetU16(shifted, 0x80, 30);  // an alignment shift that would overflow
    IconFile bad;
    EXPECT_FALSE(bad.LoadData(shifted));
}

TEST(IconLibraries, CursorsCountOnlyWhenAsked) {
    const QByteArray cur = Cursor({Png(32, kRed)});
    IconFile icons;
    EXPECT_FALSE(icons.LoadData(cur));
    // The same object is loaded again after a refusal, so a failed load must not spoil the next
    // one. The second argument admits cursors.
    EXPECT_TRUE(icons.LoadData(cur, true));
    EXPECT_EQ(icons.Count(), 1);
    EXPECT_FALSE(icons.LoadData(Animated({cur})));
    EXPECT_TRUE(icons.LoadData(Animated({cur}), true));
    EXPECT_EQ(IconFile::KindOf(cur), IconFileKind::Cursor);
    EXPECT_EQ(IconFile::KindOf(Animated({cur})), IconFileKind::Animated);
    EXPECT_EQ(IconFile::KindOf(NeFile({kRed})), IconFileKind::Program);
    EXPECT_EQ(IconFile::KindOf("BM"), IconFileKind::Other);
}

TEST(IconLibraries, ImagesPerIconAreCapped) {
    // 70 sound images exceed the cap of 64; the surplus is dropped and the load still succeeds.
    std::vector<Stored> many(70, Png(16, kRed));
    IconFile icons;
    ASSERT_TRUE(icons.LoadData(Ico(many)));
    EXPECT_EQ(icons.Images(0).size(), 64);
}

TEST(IconLibraries, ProgramWithoutIconsIsSoundAndEmpty) {
    IconFile icons;
    // True means that the file could be read, not that it has icons; callers have to look at Count
    // as well. A cut program or plain text gives false.
    EXPECT_TRUE(icons.LoadData(PeFile({{6, 1, "strings"}})));
    EXPECT_EQ(icons.Count(), 0);
    EXPECT_FALSE(icons.LoadData(PeFileWithIcons({kRed, kGreen}).left(300)));
    EXPECT_FALSE(icons.LoadData("Just text"));
}

TEST(PictureLoader, MutatedSeedsStayInBounds) {
    // Every seed is a sound file of its kind; the mutations only must not go wrong.
    for (const fuzz::Sample& seed : fuzz::Seeds()) {
        SCOPED_TRACE(seed.ext.toStdString());
        // Icon libraries are no pictures, so these seeds are checked through IconFile and must
        // hold at least one icon.
        if (seed.ext == ".dll" || seed.ext == ".icl") {
            IconFile icons;
            EXPECT_TRUE(icons.LoadData(seed.bytes));
            EXPECT_GE(icons.Count(), 1);
        } else {
            EXPECT_FALSE(DecodePicture(seed.bytes, seed.ext).isNull());
        }
    }
    // The lower bound guards against a replay that does nothing: without it, an empty set of seeds
    // would pass.
    EXPECT_GT(fuzz::ReplayMutations(50), 1000);
}

}  // namespace
}  // namespace qx::test

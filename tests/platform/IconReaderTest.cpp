// Reading icons from .ico files and from the resource section of PE files, built byte
// by byte: good files, every kind of classic image, the choice of the image that
// fits a size, and damaged files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <vector>

#include "platform/IconReader.h"
#include "support/IconFiles.h"
#include "support/QtPrinters.h"

namespace qx::test {
namespace {

using namespace iconfile;

// Two icon groups: group 1 holds a 16 x 16 red and a 32 x 32 green image, group 2 only
// a 32 x 32 blue one. Icon 7 belongs to no group.
std::vector<Resource> TwoGroups() {
    // A Stored keeps an image's size beside its bytes, so one object feeds both the type 3
    // resource and the group entry that describes it. The three differ in storage too: 32-bit, PNG
    // and 24-bit.
    const Stored red16 = Dib(16, 32, kRed), green32 = Png(32, kGreen), blue32 = Dib(32, 24, kBlue);
    // A Resource here is type, id, data; type 3 is a single icon image and type 14 an icon group.
    // The number paired with an image in GroupIcon must equal the id of its type 3 resource, or
    // the group points at nothing. Counting type 3 entries would give 4, counting groups gives 2.
    return {{3, 1, red16.data},
            {3, 2, green32.data},
            {3, 3, blue32.data},
            {3, 7, Png(32, kYellow).data},
            {14, 1, GroupIcon({{red16, 1}, {green32, 2}})},
            {14, 2, GroupIcon({{blue32, 3}})}};
}

// ---------------------------------------------------------------- fixture

// Damaged PNG streams make the PNG reader warn; that is expected here.
QtMessageHandler g_previousHandler = nullptr;
// Qt takes a plain function pointer here, with no room for a fixture object, so the handler to
// forward to has to live in a global.
void DropPngComplaints(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("libpng")))
        return;
    // Other messages still reach the earlier handler, so real warnings from a test stay visible.
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty directory and
// files written by one cannot be found by another.
class IconReaderTest : public ::testing::Test {
protected:
    void SetUp() override { g_previousHandler = qInstallMessageHandler(DropPngComplaints); }
    // Puts back what SetUp replaced, so the filter does not stay active for tests of other
    // fixtures in the same program.
    void TearDown() override { qInstallMessageHandler(g_previousHandler); }

    // WriteOnly truncates, so loops may reuse one name and a shorter file leaves no tail of the
    // longer one before it. The file is closed when f goes out of scope, which flushes the bytes
    // before the caller hands the path to the reader.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // The colour in the middle of the icon.
    static QRgb Middle(const QImage& image) { return image.pixel(image.width() / 2, image.height() / 2); }

    // Its destructor removes the directory with the files in it, so no test needs to clean up.
    QTemporaryDir m_dir;
};

// ---------------------------------------------------------------- .ico files

TEST_F(IconReaderTest, IcoFileIsOneIconInEverySize) {
    const QString path = Write("two.ico", Ico({Dib(16, 32, kRed), Png(32, kBlue)}));
    EXPECT_EQ(IconCount(path), 1);  // as the system counts an .ico file
    // The last argument picks the size: false asks for 16 x 16, true for 32 x 32. Different
    // colours at the two sizes show which stored image was used.
    const QPixmap small = ExtractIconPixmap(path, 0, false), large = ExtractIconPixmap(path, 0, true);
    ASSERT_EQ(small.size(), QSize(16, 16));
    ASSERT_EQ(large.size(), QSize(32, 32));
    EXPECT_EQ(Middle(small.toImage()), kRed);
    EXPECT_EQ(Middle(large.toImage()), kBlue);
    // With a count of 1 the sole valid index is 0; one past the end and a negative index both have
    // to give a null pixmap.
    EXPECT_TRUE(ExtractIconPixmap(path, 1, true).isNull());
    EXPECT_TRUE(ExtractIconPixmap(path, -1, true).isNull());
}

TEST_F(IconReaderTest, ClassicImagesOfEveryDepthWithTheirMask) {
    // Depths 1, 4 and 8 go through a palette, 24 and 32 hold the colour in the pixel itself, so
    // both ways of decoding are covered.
    for (int bitCount : {1, 4, 8, 24, 32}) {
        SCOPED_TRACE(bitCount);
        const QString path = Write("depth.ico", Ico({Dib(32, bitCount, kGreen)}));
        IconFile icons;
        ASSERT_TRUE(icons.Load(path));
        ASSERT_EQ(icons.Images(0).size(), 1);
        EXPECT_EQ(icons.Images(0)[0].bitCount, bitCount);
        // Asked for at its stored size, so no scaling can blend the transparent corner pixel with
        // its neighbours.
        const QImage image = icons.Image(0, 32);
        ASSERT_EQ(image.size(), QSize(32, 32));
        EXPECT_EQ(Middle(image), kGreen);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the top-left pixel is masked";
        EXPECT_EQ(qAlpha(image.pixel(31, 31)), 255);
    }
}

TEST_F(IconReaderTest, TheImageNearestInSizeIsTakenAndScaled) {
    // Two cases are ties, with the larger image at opposite places: 48 and 16 are both 16 away
    // from 32, and 48 comes first; 24 and 40 are both 8 away, and 40 comes second. So the order in
    // the file cannot decide. In the depth case the 32-bit image stands in the middle for the same
    // reason.
    const struct {
        const char* what;
        // The cut PNG keeps 40 bytes: the 8-byte signature, the 25-byte header chunk and 7 bytes
        // more. Its size can still be read but its pixels cannot, so an exact match on size must
        // yield to the 48 pixel image.
        std::vector<Stored> images;
        int size;
        QRgb expected;
    } cases[] = {
        {"exact size among others", {Png(48, kRed), Png(32, kGreen), Png(16, kBlue)}, 32, kGreen},
        {"exact small size", {Png(48, kRed), Png(32, kGreen), Png(16, kBlue)}, 16, kBlue},
        {"nearest, scaled down", {Png(48, kRed), Png(16, kBlue)}, 32, kRed},
        {"a tie goes to the larger", {Png(24, kBlue), Png(40, kRed)}, 32, kRed},
        {"deeper colours on the same size", {Dib(32, 4, kBlue), Dib(32, 32, kGreen), Dib(32, 8, kRed)}, 32, kGreen},
        {"a PNG cut after its header gives way to the next",
         {Stored{32, 32, Png(32, kGreen).data.left(40)}, Png(48, kRed)}, 32, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IconFile icons;
        ASSERT_TRUE(icons.Load(Write("fit.ico", Ico(c.images))));
        const QImage image = icons.Image(0, c.size);
        // The result has the size asked for even when the chosen image had another, as with 48
        // scaled to 32.
        ASSERT_EQ(image.size(), QSize(c.size, c.size));
        EXPECT_EQ(Middle(image), c.expected);
    }
}

TEST_F(IconReaderTest, FilesAreFoundWithoutRegardToCase) {
    // On a case-sensitive file system neither name used below exists as written, so the reader has
    // to find the file by comparing names without case.
    Write("Mixed.ICO", Ico({Png(32, kBlue)}));
    EXPECT_EQ(IconCount(m_dir.filePath("mixed.ico")), 1);
    EXPECT_FALSE(ExtractIconPixmap(m_dir.filePath("MIXED.ico"), 0, true).isNull());
}

// ---------------------------------------------------------------- PE files

TEST_F(IconReaderTest, PeFileGivesOneIconPerGroup) {
    // The optional header of PE32+ is longer, which moves the data directories, so finding the
    // resources takes a different offset in each format.
    for (bool pe64 : {false, true}) {
        SCOPED_TRACE(pe64 ? "PE32+" : "PE32");
        const QString path = Write("icons.dll", PeFile(TwoGroups(), pe64));
        ASSERT_EQ(IconCount(path), 2);
        // Group 2 stores just a 32 x 32 image, so its small icon is the blue one scaled down to 16
        // x 16.
        const struct {
            int index;
            bool large;
            QRgb expected;
        } cases[] = {{0, false, kRed}, {0, true, kGreen}, {1, true, kBlue}, {1, false, kBlue}};
        for (const auto& c : cases) {
            // Gives the four cases distinct numbers, 0 to 3: index 1 with large set is 1 * 2 + 1 =
            // 3.
            SCOPED_TRACE(c.index * 2 + c.large);
            const QPixmap p = ExtractIconPixmap(path, c.index, c.large);
            ASSERT_EQ(p.size(), c.large ? QSize(32, 32) : QSize(16, 16));
            EXPECT_EQ(Middle(p.toImage()), c.expected);
        }
        EXPECT_TRUE(ExtractIconPixmap(path, 2, true).isNull());
    }
}

TEST_F(IconReaderTest, FilesWithoutIconsCountNone) {
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"an empty file", {}},
        {"a text file", "Just some text\r\n"},
        {"a program without icon groups", PeFile({{3, 1, Png(32, kRed).data}})},
        {"a program with other resources only", PeFile({{6, 1, "strings"}})},
        {"an .ico directory without images", Ico({})},
        {"a cursor file", [] {
             QByteArray b = Ico({Png(32, kRed)});
             // The word at offset 2 tells icons (1) from cursors (2). Nothing else changes, so the
             // type alone must make the reader refuse the file.
             SetU16(b, 2, 2);
             return b;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = Write("none.bin", c.bytes);
        EXPECT_EQ(IconCount(path), 0);
        EXPECT_TRUE(ExtractIconPixmap(path, 0, true).isNull());
    }
    // No file of this name was written; a missing file and an empty path count as 0 instead of
    // raising an error.
    EXPECT_EQ(IconCount(m_dir.filePath("missing.dll")), 0);
    EXPECT_EQ(IconCount(QString()), 0);
}

// ---------------------------------------------------------------- damaged files

TEST_F(IconReaderTest, DamagedPeHeadersAndDirectories) {
    const QByteArray good = PeFile(TwoGroups());
    const int sections = kSections(false);
    // A section header takes 40 bytes, so this is the second one, which describes the resource
    // section.
    const int rsrcSection = sections + 40;
    const struct {
        const char* what;
        // In the resource cases, 16 + 8 + 4 skips the 16-byte directory header and the first
        // 8-byte entry, for type 3, and lands on the offset field of the entry for type 14. The
        // top bit of that field marks a subdirectory: 0x80000000 is a subdirectory at offset 0,
        // the root itself, and 0x10 without the bit is no directory.
        int at;
        int width;  // of the field: 2 or 4 bytes
        quint32 value;
        // A section count of 0xFFFF still expects 2: the sound headers at the front are used
        // although the count is too large. Two data directories expect 0, since the resource
        // directory is the third.
        int expectedCount;
    } cases[] = {
        {"e_lfanew beyond the end", 0x3C, 4, 0x7FFFFFF0u, 0},
        {"e_lfanew negative as a signed number", 0x3C, 4, 0xFFFFFFF0u, 0},
        {"no PE signature", kPeOffset, 4, 0x00004551u, 0},
        {"unknown optional header", kOptional, 2, 0x0107, 0},
        {"optional header larger than the file", kCoff + 16, 2, 0xFFFF, 0},
        {"no resource directory", kOptional + 96 + 16, 4, 0, 0},
        {"only two data directories", kOptional + 92, 4, 2, 0},
        {"no sections", kCoff + 2, 2, 0, 0},
        {"more sections than the file holds", kCoff + 2, 2, 0xFFFF, 2},
        {"resource RVA in no section", kOptional + 96 + 16, 4, 0x9000, 0},
        {"resource section's data beyond the end", rsrcSection + 20, 4, 0x7FFFFF00u, 0},
        {"resource section's raw size cut to nothing", rsrcSection + 16, 4, 0, 0},
        {"root directory with a huge count", kRsrcFile + 14, 2, 0xFFFF, 0},
        {"group type entry pointing at the root again", kRsrcFile + 16 + 8 + 4, 4, 0x80000000u, 0},
        {"group type entry that is no directory", kRsrcFile + 16 + 8 + 4, 4, 0x10, 0},
        {"group type entry beyond the section", kRsrcFile + 16 + 8 + 4, 4, 0xFFFFFFF0u, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = good;
        // A two-byte field is patched with two bytes, or the neighbouring field would change as
        // well and the case would test something else.
        if (c.width == 2)
            SetU16(bytes, c.at, int(c.value));
        else
            SetU32(bytes, c.at, c.value);
        const QString path = Write("damaged.dll", bytes);
        EXPECT_EQ(IconCount(path), c.expectedCount);
        // The results are ignored: the calls must merely return, for indices inside the count as
        // well as beyond it.
        for (int i = 0; i < 3; ++i)
            ExtractIconPixmap(path, i, true);
    }
}

TEST_F(IconReaderTest, DamagedGroupsKeepTheirPlace) {
    // A group whose icon is missing still counts, so the later groups keep their numbers.
    const Stored blue = Png(32, kBlue);
    // Group 1 refers to icon 9, which is not in the file, and group 3 is a bare header. The
    // explicit length of 6 is needed because the bytes contain zeros.
    const QString path = Write("gap.dll", PeFile({{3, 3, blue.data},
                                                  {14, 1, GroupIcon({{Png(32, kRed), 9}})},
                                                  {14, 2, GroupIcon({{blue, 3}})},
                                                  {14, 3, QByteArray("\0\0\1\0\xFF\xFF", 6)}}));  // 65535 entries in 6 bytes
    ASSERT_EQ(IconCount(path), 3);
    EXPECT_TRUE(ExtractIconPixmap(path, 0, true).isNull());
    // Blue at index 1 proves that the broken group before it was not skipped in the numbering.
    EXPECT_EQ(Middle(ExtractIconPixmap(path, 1, true).toImage()), kBlue);
    EXPECT_TRUE(ExtractIconPixmap(path, 2, true).isNull());
}

TEST_F(IconReaderTest, DamagedIcoEntries) {
    const QByteArray good = Ico({Png(16, kRed), Png(32, kBlue)});
    // The 6-byte header and one 16-byte entry come first, so the entry of the blue image starts at
    // 22. Within an entry, offset 8 holds the length of the image and 12 its place in the file.
    const int second = 6 + 16;
    const struct {
        const char* what;
        int at;
        quint32 value;
        // False means that the blue image is lost and the 16 x 16 red one is scaled up in its
        // place.
        bool largeReadable;
    } cases[] = {
        {"a count larger than the entries", 4, 0xFFFF, true},
        {"an image beyond the end", second + 12, 0x7FFFFFF0u, false},
        {"an image longer than the file", second + 8, 0x7FFFFFF0u, false},
        {"an image overlapping the directory", second + 12, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = good;
        // The count is 16 bits wide. Writing 32 bits at offset 4 would also overwrite the width
        // and height of the first entry, at 6 and 7.
        if (c.at == 4)
            SetU16(bytes, c.at, int(c.value));
        else
            SetU32(bytes, c.at, c.value);
        const QString path = Write("damaged.ico", bytes);
        EXPECT_EQ(IconCount(path), 1);  // the red image is sound
        const QImage large = ExtractIconPixmap(path, 0, true).toImage();
        ASSERT_EQ(large.size(), QSize(32, 32));
        EXPECT_EQ(Middle(large), c.largeReadable ? kBlue : kRed);
    }
}

TEST_F(IconReaderTest, ImpossibleImageHeadersAreDropped) {
    const struct {
        const char* what;
        int at;  // in the DIB header
        quint32 value;
    } dibCases[] = {
        {"width beyond any icon", 4, 100000},
        {"negative width", 4, 0xFFFFFFF0u},
        {"no height", 8, 0},
        {"compressed bits", 16, 1},
        {"a bit count of 3", 14, 3},
        {"more palette colours than the depth allows", 32, 17},
        {"header longer than the image", 0, 4000},
    };
    for (const auto& c : dibCases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, since the patch changes it in place. At 4 bits a palette holds
        // at most 16 colours, so the 17 in the table is the first count too many.
        Stored dib = Dib(32, 4, kRed);
        if (c.at == 14)
            SetU16(dib.data, c.at, int(c.value));
        else
            SetU32(dib.data, c.at, c.value);
        // The damaged image is the only one in the file, so dropping it leaves no icon to count.
        EXPECT_EQ(IconCount(Write("bad.ico", Ico({dib}))), 0);
    }
    Stored png = Png(32, kRed);
    // The width occupies bytes 16 to 19. For 32 the upper two are zero already, so these two bytes
    // make it 0x7530, which is 30000.
    png.data[18] = char(0x75);  // IHDR width 30000, big-endian
    png.data[19] = char(0x30);
    EXPECT_EQ(IconCount(Write("huge.ico", Ico({png}))), 0);
    // The colour bits cut short: the header promises more than there is.
    Stored cut = Dib(32, 24, kRed);
    // A row of 32 pixels at 3 bytes each is 96 bytes, with no padding needed. Of 32 * 96 = 3072
    // bytes this keeps 1536 after the 40-byte header: half the rows and no mask.
    cut.data.truncate(40 + 32 * 96 / 2);
    EXPECT_EQ(IconCount(Write("cut.ico", Ico({cut}))), 0);
}

TEST_F(IconReaderTest, TruncatedAndScrambledFilesAreReadSafely) {
    const struct {
        const char* name;
        QByteArray bytes;
        int count;
    } files[] = {{"icons.dll", PeFile(TwoGroups()), 2}, {"icons.ico", Ico({Dib(16, 8, kRed), Png(32, kBlue)}), 1}};
    // The fixed seed makes every run damage the same bytes, so a failure can be repeated. Both
    // files draw from this one generator, so changing the first file or its rounds also changes
    // the damage done to the second.
    QRandomGenerator random(20240601);
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        // A cut file keeps at most what it had.
        for (qsizetype size = 0; size < f.bytes.size(); size += 13) {
            IconFile icons;
            // The return value is not checked, for either answer may be right for a cut file; the
            // count must stay within the bound in both cases.
            icons.Load(Write(f.name, f.bytes.left(size)));
            ASSERT_LE(icons.Count(), f.count) << size;
            for (int i = 0; i < icons.Count(); ++i)
                icons.Image(i, 32);
        }
        // Scrambled bytes may make up entries, but every image read fits its size.
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes = f.bytes;
            // Positions may repeat and a new value may equal the old one, so a round changes at
            // most eight bytes.
            for (int k = 0; k < 8; ++k)
                bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
            IconFile icons;
            icons.Load(Write(f.name, bytes));
            // An entry of a resource directory takes 8 bytes, which ties the count to the file
            // size even when a scrambled field claims 65535 entries.
            ASSERT_LE(icons.Count(), bytes.size() / 8);
            for (int i = 0; i < icons.Count(); ++i) {
                const QImage image = icons.Image(i, 16);
                EXPECT_TRUE(image.isNull() || (image.width() <= 16 && image.height() <= 16));
            }
        }
    }
}

}  // namespace
}  // namespace qx::test

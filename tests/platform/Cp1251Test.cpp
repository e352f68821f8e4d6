// The Windows-1251 codec and the text-file helpers.
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>
#include <ostream>

#include "platform/Cp1251.h"
#include "platform/Exceptions.h"


namespace {

// Builds the values 0 to 255 in order, so each byte's index equals its value. The file round trip
// depends on this when it removes bytes by index.
QByteArray AllBytes() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(static_cast<char>(b));
    return bytes;
}

// Opened without text mode, so CR LF pairs reach the comparison unchanged. The check is EXPECT
// because ASSERT cannot be used in a function that returns a value; after a failed open the result
// is empty.
QByteArray ReadRaw(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// A failed ASSERT leaves this helper but not the calling test. The file is closed when f goes out
// of scope, so the bytes are flushed before the test reads them back.
void WriteRaw(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

TEST(Cp1251Codec, EveryByteIsOneCharacterAndRoundTrips) {
    const QByteArray bytes = AllBytes();
    const QString text = qx::DecodeCp1251(bytes);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(qx::EncodeCp1251(text), bytes);
}

// From 0xC0 up, the letters run parallel to Unicode: 0xC0 + 0x350 = 0x0410 and 0xFF + 0x350 =
// 0x044F. Ё and ё, at 0xA8 and 0xB8, lie outside that run. 0x98 has no character in the code page
// and becomes U+0098, so it can be written back.
TEST(Cp1251Codec, DecodesTheCodePage) {
    struct Case {
        unsigned char byte;
        char16_t ch;
    };
    const Case cases[] = {
        {0x41, u'A'},    {0x7F, 0x007F},  {0x80, 0x0402}, {0x88, 0x20AC},  // Ђ €
        {0x98, 0x0098},  {0x99, 0x2122},  {0xA0, 0x00A0}, {0xA8, 0x0401},  // (none) ™ nbsp Ё
        {0xB9, 0x2116},  {0xB8, 0x0451},  {0xC0, 0x0410}, {0xDF, 0x042F},  // № ё А Я
        {0xE0, 0x0430},  {0xFF, 0x044F},  {0xA5, 0x0490}, {0xB4, 0x0491},  // а я Ґ ґ
    };
    for (const Case& c : cases) {
        const QString text = qx::DecodeCp1251(QByteArray(1, static_cast<char>(c.byte)));
        ASSERT_EQ(text.size(), 1);
        EXPECT_EQ(text[0].unicode(), c.ch) << "byte 0x" << std::hex << int(c.byte);
    }
}

// The byte count can be smaller than the string's length: x, a surrogate pair and y are four
// UTF-16 units but encode to three bytes.
TEST(Cp1251Codec, Encodes) {
    struct Case {
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {QStringLiteral("Строка"), QByteArray("\xD1\xF2\xF0\xEE\xEA\xE0")},
        {QStringLiteral("ab\u4E2Dc"), QByteArray("ab?c")},      // outside the code page
        {QString::fromUtf8("x\xF0\x9F\x98\x80y"), QByteArray("x?y")},  // one '?' for a pair
        {QString(QChar(0x0081)), QByteArray("?")},  // a C1 control other than U+0098
        {QStringLiteral("€№Ёё"), QByteArray("\x88\xB9\xA8\xB8")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qx::EncodeCp1251(c.text).toHex(), c.bytes.toHex()) << c.text.toStdString();
}

TEST(Cp1251Codec, AppendingPiecesGivesTheBytesOfTheWhole) {
    // A pair inside a piece is one '?'; a lone surrogate at a piece's edge is one too.
    const QString pieces[] = {QStringLiteral("[Окно"), QString::fromUtf8("\xF0\x9F\x98\x80]"), QString(QChar(0xD83D)),
                              QStringLiteral("="),     QString(QChar(0xDE00)),                    QString(),
                              QStringLiteral("\u4E2Dz\r\n")};
    // Starting with "head:" shows that the function appends and does not replace what the buffer
    // holds.
    QByteArray out("head:");
    QString whole;
    for (const QString& piece : pieces) {
        qx::AppendCp1251(out, piece);
        whole += piece;
    }
    EXPECT_EQ(out.toHex(), QByteArray("head:[\xCE\xEA\xED\xEE?]?=??z\r\n").toHex());
    // The two comparisons agree because "=" stands between the lone halves 0xD83D and 0xDE00. If
    // they were neighbours, joining the pieces would form a pair, giving one '?' for the whole
    // text against two for the pieces.
    EXPECT_EQ(out.toHex(), ("head:" + qx::EncodeCp1251(whole)).toHex());
}

// A break ends a line and does not start another, so "a\r\n" is one line and "\r\n" is one empty
// line. Empty text has no lines.
TEST(Cp1251Lines, SplitsAtEveryKindOfLineBreak) {
    struct Case {
        const char* text;
        QStringList lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"a\r\r\n", {"a", ""}},   // CR then CR LF: two breaks
        {"a\n\rb", {"a", "", "b"}},  // LF CR is two breaks, not one
    };
    for (const Case& c : cases)
        EXPECT_EQ(qx::SplitTextLines(QString::fromLatin1(c.text)), c.lines)
            << QByteArray(c.text).toHex().toStdString();
}

// GoogleTest builds a new fixture for each test, so each gets its own empty folder, removed with
// m_dir. If the folder could not be made, the failed ASSERT in SetUp skips the test body.
class Cp1251File : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(Cp1251File, AllBytesRoundTripThroughAFile) {
    QByteArray bytes = AllBytes();
    // CR and LF would split the text into more lines, so they are taken out. The higher index goes
    // first: removing 0x0A first would move CR from index 13 to 12.
    bytes.remove(0x0D, 1);
    bytes.remove(0x0A, 1);
    const QString text = qx::DecodeCp1251(bytes);
    const QString path = Path("all.txt");

    qx::WriteTextFileLines(path, {text, QString(), text});
    // Each line is followed by CR LF, the last one too, and the empty middle line adds just its
    // own break.
    EXPECT_EQ(ReadRaw(path), bytes + "\r\n\r\n" + bytes + "\r\n");
    EXPECT_EQ(qx::ReadTextFileLines(path), QStringList({text, QString(), text}));
}

TEST_F(Cp1251File, ReadsMixedLineEndings) {
    const QString path = Path("mixed.txt");
    WriteRaw(path, "\xCF\xF0\xE8\r\nb\nc\rd");
    EXPECT_EQ(qx::ReadTextFileLines(path), QStringList({"При", "b", "c", "d"}));
}

// The name on disk differs in case from the one asked for, so on a case-sensitive file system a
// plain open would fail.
TEST_F(Cp1251File, ReadsThroughCaseMatching) {
    WriteRaw(Path("Source.ASM"), "x\r\n");
    EXPECT_EQ(qx::ReadTextFileLines(Path("source.asm")), QStringList({"x"}));
}

TEST_F(Cp1251File, UnreadableFilesThrowNamingThePath) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    for (const QString& path : {Path("missing.txt"), Path("folder")}) {
        try {
            qx::ReadTextFileLines(path);
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const qx::EFileError& e) {
            // Just the start of the message is compared, leaving out the reason text that follows
            // it.
            EXPECT_TRUE(e.Message().startsWith("Cannot open file \"" + path + "\". "))
                << e.Message().toStdString();
        }
    }
}

TEST_F(Cp1251File, WriteReplacesTheWholeFile) {
    const QString path = Path("a.txt");
    WriteRaw(path, "a much longer old content\r\nsecond\r\n");
    qx::WriteTextFileLines(path, {"new"});
    EXPECT_EQ(ReadRaw(path), QByteArray("new\r\n"));
    // The explicit length is needed because a literal taken as a C string would end at its zero
    // byte.
    qx::WriteFileAtomic(path, QByteArray("\x00\xFF", 2));
    EXPECT_EQ(ReadRaw(path), QByteArray("\x00\xFF", 2));
}

TEST_F(Cp1251File, FailedWriteThrows) {
    WriteRaw(Path("file"), "x");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    // Under a regular file and over a folder: both fail for any user.
    for (const QString& path : {Path("file/sub.txt"), Path("folder")}) {
        EXPECT_THROW(qx::WriteTextFileLines(path, {"x"}), qx::EFileError) << path.toStdString();
        EXPECT_THROW(qx::WriteFileAtomic(path, "x"), qx::EFileError) << path.toStdString();
    }
    EXPECT_EQ(ReadRaw(Path("file")), QByteArray("x"));
}

TEST_F(Cp1251File, FailedWriteKeepsTheOldFile) {
    const QString path = Path("a.txt");
    WriteRaw(path, "old\r\n");
    // A file size limit makes the write itself fail halfway, whoever runs the test.
    struct FileSizeLimit {
        rlimit old{};
        void (*oldHandler)(int) = nullptr;
        FileSizeLimit() {
            getrlimit(RLIMIT_FSIZE, &old);
            rlimit small = old;
            small.rlim_cur = 4096;
            oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &small);
        }
        ~FileSizeLimit() {
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldHandler);
        }
    };
    // 10000 lines of 11 characters plus CR LF make 130000 bytes, far above the 4096 limit.
    const QStringList lines(10000, QStringLiteral("new content"));
    {
        FileSizeLimit limit;
        EXPECT_THROW(qx::WriteTextFileLines(path, lines), qx::EFileError);
    }
    EXPECT_EQ(ReadRaw(path), QByteArray("old\r\n"));
    // No partly written temporary file may stay behind next to the old one.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList({"a.txt"}));
}

}  // namespace

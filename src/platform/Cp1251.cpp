// Windows-1251 codec and the text-file helpers built on it.
#include "platform/Cp1251.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <atomic>

#include "platform/Exceptions.h"
#include "platform/WinPath.h"

namespace qx {

namespace {

// Characters of the bytes 0x80..0xFF. 0x98 has no letter in the code page and stands
// for itself so that every byte survives a decode/encode round trip.
constexpr std::array<char16_t, 128> kHighHalf = {
    // 0x80
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    // 0x90
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    // 0xA0
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    // 0xB0
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    // 0xC0..0xFF: А..я
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// One pair of the encoding table: a character and the byte that stands for it.
struct ReverseEntry {
    char16_t ch;
    unsigned char byte;
};

// The high half sorted by character, for encoding by binary search.
constexpr std::array<ReverseEntry, 128> MakeReverse() {
    std::array<ReverseEntry, 128> r{};
    // The index plus 0x80 is the byte: entry 0x40 holds U+0410, so that character is paired with
    // 0xC0.
    for (int i = 0; i < 128; ++i)
        r[i] = {kHighHalf[i], static_cast<unsigned char>(0x80 + i)};
    // The binary search in EncodeChar relies on this order; the code page itself is not sorted by
    // character, as U+0402 at 0x80 comes before U+00A0 at 0xA0.
    std::sort(r.begin(), r.end(),
              [](const ReverseEntry& a, const ReverseEntry& b) { return a.ch < b.ch; });
    return r;
}

constexpr std::array<ReverseEntry, 128> kReverse = MakeReverse();

// Gives the byte of one UTF-16 unit: U+20AC is found in the table and becomes 0x88, while U+0085
// is not there and becomes '?'. A lone surrogate also ends as '?'.
char EncodeChar(char16_t c) {
    if (c < 0x80)
        return static_cast<char>(c);
    auto it = std::lower_bound(kReverse.begin(), kReverse.end(), c,
                               [](const ReverseEntry& e, char16_t v) { return e.ch < v; });
    if (it != kReverse.end() && it->ch == c)
        return static_cast<char>(it->byte);
    return '?';
}

// Atomic, so the hook can be set in one thread while another is writing a file.
std::atomic<AtomicWriteFault> g_writeFault{nullptr};

[[noreturn]] void ThrowCannotOpen(const QString& path, const QString& reason) {
    throw EFileError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason));
}

}  // namespace

QString DecodeCp1251(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    DecodeCp1251Into(bytes, text);
    return text;
}

void DecodeCp1251Into(QByteArrayView bytes, QString& text) {
    const qsizetype n = bytes.size();
    // Each byte gives exactly one character, so the length is known beforehand. The data pointer
    // is taken after the resize because that may move the storage.
    text.resize(n);
    QChar* out = text.data();
    const char* in = bytes.data();
    for (qsizetype i = 0; i < n; ++i) {
        // char may be signed; without the cast a byte such as 0xC0 would be negative and index
        // outside the table.
        const auto b = static_cast<unsigned char>(in[i]);
        out[i] = QChar(b < 0x80 ? char16_t(b) : kHighHalf[b - 0x80]);
    }
}

QByteArray EncodeCp1251(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    AppendCp1251(bytes, text);
    return bytes;
}

// Grows out for the worst case, writes through a raw pointer and cuts off the surplus. For "A", a
// surrogate pair and U+0411 it adds room for four bytes, writes 0x41, 0x3F and 0xC1, and trims
// one. A pair cut between two calls would give two '?' instead of one.
void AppendCp1251(QByteArray& out, QStringView text) {
    const qsizetype n = text.size();
    if (n == 0)
        return;
    const qsizetype at = out.size();
    out.resize(at + n);  // one byte a character at most
    char* const begin = out.data();
    char* p = begin + at;
    const char16_t* in = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            *p++ = static_cast<char>(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) {
            *p++ = '?';  // a surrogate pair is one character outside the code page: one '?'
            ++i;
        } else {
            *p++ = EncodeChar(c);
        }
    }
    out.resize(p - begin);
}

// Walks the text once with start at the beginning of the current line. In "a\r\n\rb" the CR LF at
// 1 ends "a" and moves start to 3, the lone CR at 3 ends an empty line, and "b" remains for the
// end: three lines.
QStringList SplitTextLines(const QString& text) {
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // After a final line break start equals n, as it does for empty text, so no empty line is
    // added.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QStringList ReadTextFileLines(const QString& path) {
    const QString native = NativePath(path);
    if (QFileInfo(native).isDir())
        ThrowCannotOpen(path, QStringLiteral("It is a folder."));
    QFile file(native);
    if (!file.open(QIODevice::ReadOnly))
        ThrowCannotOpen(path, file.errorString());
    const QByteArray bytes = file.readAll();
    // readAll has no failure result of its own; the error state tells a broken read from a short
    // or empty file.
    if (file.error() != QFileDevice::NoError)
        ThrowCannotOpen(path, file.errorString());
    return SplitTextLines(DecodeCp1251(bytes));
}

// The lines "ab" and "" give six bytes, "ab\r\n\r\n", and an empty list gives an empty file.
// SplitTextLines returns the same list as long as no line holds a CR or LF itself.
QByteArray TextFileBytes(const QStringList& lines) {
    QString text;
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return EncodeCp1251(text);
}

void WriteTextFileLines(const QString& path, const QStringList& lines) { WriteFileAtomic(path, TextFileBytes(lines)); }

void WriteFileAtomic(const QString& path, const QByteArray& bytes) {
    const QString native = NativePath(path);
    QSaveFile file(native);
    if (!file.open(QIODevice::WriteOnly))
        throw EFileError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString()));
    // Cancelling discards the temporary file, so the target keeps its old content. The callers
    // build the reason from errorString before the cancel can change it.
    const auto fail = [&](const QString& reason) {
        file.cancelWriting();
        throw EFileError(QStringLiteral("Cannot write file \"%1\". %2").arg(path, reason));
    };
    // The pointer is loaded once, so the one tested is the one called even if SetAtomicWriteFault
    // changes it during the write.
    if (const AtomicWriteFault fault = g_writeFault.load()) {
        const qsizetype half = bytes.size() / 2;
        // Five bytes are split into two and three. The flush moves the first part out of the
        // buffer and into the temporary file before the hook is asked.
        if (file.write(bytes.constData(), half) != half || !file.flush())
            fail(file.errorString());
        if (fault(path))
            fail(QStringLiteral("No space left on device."));
        if (file.write(bytes.constData() + half, bytes.size() - half) != bytes.size() - half)
            fail(file.errorString());
    } else if (file.write(bytes) != bytes.size()) {
        fail(file.errorString());
    }
    // The target is replaced here and not earlier; when commit fails it still holds its old
    // content.
    if (!file.commit())
        throw EFileError(QStringLiteral("Cannot write file \"%1\". %2").arg(path, file.errorString()));
}

void SetAtomicWriteFault(AtomicWriteFault fault) {
    g_writeFault.store(fault);
}

}  // namespace qx

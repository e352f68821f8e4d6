// The walk over the lines and tokens shared by the exporters.
#include "platform/SynExporter.h"

#include <QVector>

#include <algorithm>

#include "platform/Cp1251.h"
#include "platform/SynUniSyn.h"

namespace qx {

// Turns lines of text into one byte buffer in the format of a subclass. ExportAll resolves the
// highlighter's attributes to run styles, cuts each line into runs and hands these to the virtual
// writers, then joins header, body and footer in m_output, which SaveToFile writes out. ColorIndex
// collects colours while runs are opened, so its table has to be reset before the first run and is
// complete for the header. The static helpers at the end format numbers, colours and text for the
// subclasses.
SynExporter::SynExporter() {
    m_font = QFont(QStringLiteral("Courier New"));
    m_font.setPixelSize(13);
}

SynExporter::~SynExporter() = default;

void SynExporter::ExportAll(const QStringList& lines, const SynUniSyn* highlighter) {
    const bool highlight = highlighter && highlighter->Enabled();

    // One resolved look per attribute; without highlighting only Default (index 0).
    QColor plainForeground(Qt::black);
    if (highlight && !highlighter->Attributes().isEmpty() &&
        highlighter->Attributes().first().foreground.isValid())
        plainForeground = highlighter->Attributes().first().foreground;
    // Set before any run is opened, because subclasses compare each run with PlainStyle() to
    // decide what markup it needs.
    m_plain = RunStyle{plainForeground, QColor(), false, false, false};
    QVector<RunStyle> styles;
    if (highlight) {
        for (const SynAttribute& a : highlighter->Attributes()) {
            RunStyle s;
            s.foreground = a.foreground.isValid() ? a.foreground : plainForeground;
            if (m_useBackground && a.background.isValid())
                s.background = a.background;
            s.bold = a.bold;
            s.italic = a.italic;
            s.underline = a.underline;
            styles.append(s);
        }
    }
    // Keeps index 0 valid: gaps between tokens and unknown attribute numbers fall back to it.
    if (styles.isEmpty())
        styles.append(m_plain);
    // The bytes that open and close a run of each attribute, made on its first run.
    QVector<QByteArray> opens(styles.size()), closes(styles.size());
    QVector<bool> made(styles.size(), false);

    // Must come before the first BeginRun, since the cached opening bytes may hold colour indices
    // of this export.
    m_colors.clear();
    m_colorIndex.clear();

    qsizetype chars = 0;
    for (const QString& line : lines)
        chars += line.size();
    QByteArray body;
    body.reserve(chars * 2 + lines.size() * 16 + 64);

    QVector<SynToken> tokens;
    // The state returned for one line is the input for the next, so lines have to be highlighted
    // in order. Without highlighting, tokens stays empty and each line becomes a single run of
    // attribute 0.
    int state = 0;
    for (const QString& line : lines) {
        if (highlight)
            state = highlighter->HighlightLine(line, state, tokens);
        const int size = int(line.size());

        // Adjacent tokens and gaps of one attribute make one run.
        int runStart = 0;
        int runEnd = 0;
        int runAttribute = 0;
        auto flush = [&] {
            if (runEnd <= runStart)
                return;
            if (!made[runAttribute]) {
                BeginRun(opens[runAttribute], styles[runAttribute]);
                EndRun(closes[runAttribute], styles[runAttribute]);
                made[runAttribute] = true;
            }
            body.append(opens[runAttribute]);
            AppendText(body, QStringView(line).mid(runStart, runEnd - runStart));
            body.append(closes[runAttribute]);
        };
        // Extends the pending run when the new piece touches it and has the same attribute,
        // otherwise writes it out and starts another. Pieces 0..3 and 3..5 of attribute 0 thus
        // become one run 0..5.
        auto add = [&](int start, int end, int attribute) {
            if (end <= start)
                return;
            if (attribute == runAttribute && start == runEnd) {
                runEnd = end;
                return;
            }
            flush();
            runStart = start;
            runEnd = end;
            runAttribute = attribute;
        };

        int pos = 0;
        for (const SynToken& t : std::as_const(tokens)) {
            // Clamping keeps the pieces in order and inside the line, so no character is written
            // twice. With pos 4 and size 10, a token at 2 of length 5 yields only 4..7.
            const int start = std::clamp(t.start, pos, size);
            const int end = std::clamp(t.start + t.length, start, size);
            const int attribute =
                t.attribute >= 0 && t.attribute < styles.size() ? t.attribute : 0;
            add(pos, start, 0);
            add(start, end, attribute);
            pos = end;
        }
        add(pos, size, 0);
        flush();
        WriteLineBreak(body);
    }

    m_output.clear();
    WriteHeader(m_output);
    m_output.reserve(m_output.size() + body.size() + 256);
    m_output.append(body);
    WriteFooter(m_output);
}

void SynExporter::SaveToFile(const QString& path) const {
    WriteFileAtomic(path, m_output);
}

// The key ignores alpha, so colours differing only in that share an entry. Indices follow first
// use: red, blue, red gives 0, 1, 0.
int SynExporter::ColorIndex(const QColor& color) {
    const QRgb key = color.rgb();
    const auto it = m_colorIndex.constFind(key);
    if (it != m_colorIndex.constEnd())
        return it.value();
    const int index = int(m_colors.size());
    m_colors.append(QColor::fromRgb(key));
    m_colorIndex.insert(key, index);
    return index;
}

double SynExporter::FontPoints() const {
    if (m_font.pixelSize() > 0)
        return m_font.pixelSize() * 72.0 / 96.0;
    if (m_font.pointSizeF() > 0)
        return m_font.pointSizeF();
    return 10.0;
}

void SynExporter::AppendNumber(QByteArray& out, qint64 n) {
    char digits[24];
    out.append(digits, WriteNumber(digits, n) - digits);
}

char* SynExporter::WriteNumber(char* p, qint64 n) {
    // Negating as unsigned also works for the smallest qint64, whose positive value does not fit
    // the signed type.
    quint64 u = n < 0 ? 0 - quint64(n) : quint64(n);
    if (n < 0)
        *p++ = '-';
    char digits[20];
    int count = 0;
    // Digits come out lowest first, 42 as '2' then '4', and are copied back in reverse. The loop
    // runs at least once, so 0 gives "0".
    do {
        digits[count++] = char('0' + u % 10);
        u /= 10;
    } while (u > 0);
    while (count > 0)
        *p++ = digits[--count];
    return p;
}

void SynExporter::AppendHexColor(QByteArray& out, const QColor& color) {
    static const char kHex[] = "0123456789abcdef";
    for (const int c : {color.red(), color.green(), color.blue()}) {
        out.append(kHex[c >> 4]);
        out.append(kHex[c & 15]);
    }
}

// The pointer is good only until out is resized again, and the new bytes are uninitialised until
// written.
char* SynExporter::Extend(QByteArray& out, qsizetype most) {
    const qsizetype size = out.size();
    out.resize(size + most);  // grows the capacity geometrically, so appending stays linear
    return out.data() + size;
}

bool SynExporter::IsAscii(QStringView text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

}  // namespace qx

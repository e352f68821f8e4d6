/*
 * Loads the input as a highlighting scheme over a small reference scheme that is known to load. If
 * it is refused, the reference must still colour its line exactly as before. If it is accepted,
 * sample lines and the scheme's own lines are coloured, the state each line ends in passing to the
 * next, and CheckLine tests the tokens and format ranges of each. Fail prints the line or text
 * concerned and aborts.
 */
#include "fuzz/SchemeCheck.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>

#include "platform/Cp1251.h"
#include "platform/Exceptions.h"
#include "platform/SynUniSyn.h"

namespace qx::fuzz {

namespace {

// The refusal check expects this name and three attributes, though only two are listed here; an
// attribute added here changes that count.
const char kReference[] =
    "[Scheme]\nName=Reference\nWordChars=_.\n[Attributes]\nK=#000080,,bold\nC=green\n"
    "[Keywords:K]\nmov .if\n[Rules]\nLineComment=; C\nRange=/* */ C\nNumbers=K\n";
// Holds a keyword, a number and a comment with a range opener inside, so a change to any of those
// rules is likely to show in the tokens.
const char kReferenceLine[] = "mov eax, 10h ; a comment /* not a range";

// Lines of the kinds a source holds, with what the seeds' rules look for.
const char* const kSamples[] = {
    "start:",
    "\tinvoke MessageBox, NULL, addr szText, addr szCaption, MB_OK ; comment \"quoted\"",
    "\tmov eax, 0FFh\t; 12 12d 0x1F 101b 17o 1.5e3 1.5e+3 1. 0x 9h 1e",
    "szText db \"Hello, \"\"world\"\"\", 0, 'it''s', 13, 10",
    "/* a range */ opened /* and not closed",
    "closed */ after { braces } ''' triple '''",
    "IDI_ICON1 ICON DISCARDABLE \"res\\\\icon.ico\" // rc comment",
    ".if eax == 1 && ebx != 2 .elseif .endif @@: @F @B ?? $ \\",
    "Пуск Привет мир ёЁ «» №",
    "",
    "\t \t",
    "\"",
    ";",
    "a\xe2\x80\xa8" "b",
};

[[noreturn]] void Fail(const char* what, const QString& line) {
    std::fprintf(stderr, "%s\n--- line\n%s\n", what, line.toUtf8().constData());
    std::abort();
}

// next must not be null; it gets the state the following line starts in.
QVector<SynToken> Tokens(const SynUniSyn& h, const QString& line, int state, int* next) {
    QVector<SynToken> tokens;
    *next = h.HighlightLine(line, state, tokens);
    return tokens;
}

bool SameTokens(const QVector<SynToken>& a, const QVector<SynToken>& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].start != b[i].start || a[i].length != b[i].length || a[i].attribute != b[i].attribute)
            return false;
    return true;
}

// Colours the line both ways from the state; gives the state the next line starts in.
int CheckLine(const SynUniSyn& h, const QString& line, int state) {
    int next = 0;
    const QVector<SynToken> tokens = Tokens(h, line, state, &next);
    int pos = 0;
    for (const SynToken& t : tokens) {
        // Gaps between tokens are allowed, overlaps are not: after a token of start 0 and length 3
        // the next may start at 4 but not at 2. pos is the end of the token before.
        if (t.start < pos || t.length <= 0 || t.start + t.length > line.size())
            Fail("tokens overlap, are out of order or leave the line", line);
        if (t.attribute < 0 || t.attribute >= h.Attributes().size())
            Fail("a token of an unknown attribute", line);
        pos = t.start + t.length;
    }
    if (next < 0)
        Fail("a negative line state", line);
    QVector<QTextLayout::FormatRange> formats;
    // The two overloads must agree on the state, but not on the number of pieces, so the ranges
    // are only tested for order and bounds.
    if (h.HighlightLine(line, state, formats) != next)
        Fail("the formats' line state differs from the tokens'", line);
    pos = 0;
    for (const QTextLayout::FormatRange& f : formats) {
        if (f.start < pos || f.length <= 0 || f.start + f.length > line.size())
            Fail("format ranges overlap, are out of order or leave the line", line);
        pos = f.start + f.length;
    }
    return next;
}

}  // namespace

void CheckSchemeBytes(const QByteArray& bytes) {
    const QString text = DecodeCp1251(bytes);
    SynUniSyn h;
    h.LoadFromText(QString::fromLatin1(kReference), QStringLiteral("reference.hgl"));
    int referenceState = 0;
    const QString referenceLine = QString::fromLatin1(kReferenceLine);
    // Taken before the input is loaded, as it is the only record of how the reference colours its
    // line.
    const QVector<SynToken> reference = Tokens(h, referenceLine, 0, &referenceState);
    try {
        h.LoadFromText(text, QStringLiteral("fuzz.hgl"));
    } catch (const Exception& e) {
        if (!e.Message().startsWith(QLatin1String("fuzz.hgl(")))
            Fail("a refusal that does not name the file", e.Message());
        int state = 0;
        // The operands run from left to right, so Tokens has set state before it is compared.
        if (h.SchemeName() != QLatin1String("Reference") || h.Attributes().size() != 3 ||
            !SameTokens(Tokens(h, referenceLine, 0, &state), reference) || state != referenceState)
            Fail("a refused scheme changed the one loaded before", text);
        return;
    }
    // The samples, then the scheme's own lines (which hold its tokens), each from the
    // state the line before ends in, and from the first range states too.
    QStringList lines;
    for (const char* s : kSamples)
        lines.append(QString::fromUtf8(s));
    const QStringList own = SplitTextLines(text);
    // 64 lines, and below 4096 characters of each, keep the time for one input bounded.
    lines += own.mid(0, 64);
    int state = 0;
    for (const QString& line : std::as_const(lines)) {
        const QString piece = line.left(4096);
        state = CheckLine(h, piece, state);
        // The scheme may have fewer ranges than these states; the highlighter must cope with that.
        // The results are dropped so that the chain of states goes on from the line itself.
        for (const int start : {1, 2, 3})
            CheckLine(h, piece, start);
    }
}

}  // namespace qx::fuzz

/*
 * Runs the text tools as pure string operations that hold no editor state. Case conversion looks
 * characters up in tables built once from code page 1251. Line tools are functions from one line
 * to its new text; CharsRule picks one by mode word and wraps it in a LineRule.
 * RewriteSelectedLines and RewriteAllLines then apply such a rule line by line and join the
 * results with CR LF.
 */
#include "workspace/TextTools.h"

#include <QHash>

#include "platform/Cp1251.h"

namespace qx {

namespace {

// The case partners of code page 1251: for each character of the code page whose
// Unicode partner is in the code page too.
struct CaseTables {
    // Only characters that change are stored; MapChars treats a missing key as "stays as it is".
    QHash<char16_t, char16_t> lower, upper, invert;
    CaseTables() {
        QByteArray all(256, 0);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        // All 256 byte values are decoded in one go, so position b in chars is the character of
        // byte b.
        const QString chars = DecodeCp1251(all);
        auto inPage = [&](QChar c) { return chars.contains(c); };
        for (int b = 0; b < 256; ++b) {
            const QChar c = chars.at(b);
            const QChar l = c.toLower(), u = c.toUpper();
            // A partner outside the code page is skipped: the micro sign's capital is a Greek
            // letter with no code in 1251, so it stays.
            if (l != c && inPage(l))
                lower.insert(c.unicode(), l.unicode());
            if (u != c && inPage(u))
                upper.insert(c.unicode(), u.unicode());
            const bool upperRange = (b >= 65 && b <= 90) || (b >= 192 && b <= 223);
            const bool lowerRange = (b >= 97 && b <= 122) || (b >= 224 && b <= 255);
            // Partners lie 32 apart: 65 (A) maps to 97 (a), and 224 (а) to 192 (А).
            if (upperRange || lowerRange)
                invert.insert(c.unicode(), chars.at(upperRange ? b + 32 : b - 32).unicode());
        }
    }
};

const CaseTables& Tables() {
    // Built on the first call and only read after that.
    static const CaseTables tables;
    return tables;
}

QString MapChars(const QString& text, const QHash<char16_t, char16_t>& map) {
    QString out = text;
    for (QChar& c : out)
        c = QChar(map.value(c.unicode(), c.unicode()));
    return out;
}

QChar Upper(QChar c) { return QChar(Tables().upper.value(c.unicode(), c.unicode())); }

bool IsBlankOrTab(QChar c) { return c == u' ' || c == u'\t'; }

}  // namespace

QString LowerCase1251(const QString& text) { return MapChars(text, Tables().lower); }
QString UpperCase1251(const QString& text) { return MapChars(text, Tables().upper); }
QString InvertCase1251(const QString& text) { return MapChars(text, Tables().invert); }

QString CapitaliseWords(const QString& text) {
    QString out = text;
    if (out.isEmpty())
        return out;
    out[0] = Upper(out[0]);
    for (qsizetype i = 1; i < out.size(); ++i) {
        // A blank that ends the text has nothing after it to raise. Otherwise both characters are
        // passed over, so "a  b" with two blanks gives "A  b".
        if (IsBlankOrTab(out[i]) && i + 1 < out.size()) {
            out[i + 1] = Upper(out[i + 1]);
            ++i;
        }
    }
    return out;
}

QString DeleteBlanksLeft(const QString& line) {
    qsizetype i = 0;
    while (i < line.size() && line[i].unicode() <= 32)
        ++i;
    return line.mid(i);
}

QString DeleteBlanksRight(const QString& line) {
    qsizetype n = line.size();
    while (n > 0 && line[n - 1].unicode() <= 32)
        --n;
    return line.left(n);
}

QString CommentLine(const QString& line) { return u';' + line; }

QString UncommentLine(const QString& line) {
    qsizetype i = 0;
    while (i < line.size() && IsBlankOrTab(line[i]))
        ++i;
    // The indent and what follows the mark are kept: "  ;mov" becomes "  mov".
    if (i < line.size() && line[i] == u';')
        return line.left(i) + line.mid(i + 1);
    return line;
}

// A negative n counts as 0.
QString DeleteCharsLeft(const QString& line, int n) { return n >= line.size() ? QString() : line.mid(std::max(0, n)); }

QString DeleteCharsRight(const QString& line, int n) {
    return n >= line.size() ? QString() : line.left(line.size() - std::max(0, n));
}

// The lambdas hold copies of text and count, so the rule outlives the arguments. For an unknown
// mode, rule is left untouched.
bool CharsRule(const QString& mode, const QString& text, int count, LineRule& rule) {
    if (mode == QLatin1String("AddCharLeft"))
        rule = [text](const QString& l) { return text + l; };
    else if (mode == QLatin1String("AddCharRight"))
        rule = [text](const QString& l) { return l + text; };
    else if (mode == QLatin1String("DelCharLeft"))
        rule = [count](const QString& l) { return DeleteCharsLeft(l, count); };
    else if (mode == QLatin1String("DelCharRight"))
        rule = [count](const QString& l) { return DeleteCharsRight(l, count); };
    else
        return false;
    return true;
}

bool IsDeleteMode(const QString& mode) {
    return mode == QLatin1String("DelCharLeft") || mode == QLatin1String("DelCharRight");
}

QString RewriteSelectedLines(const QString& selected, const LineRule& rule) {
    // Splitting loses the final break, so it is noted first: "a\r\nb\r\n" becomes two lines, and
    // the closing CR LF is put back after joining.
    const bool endsWithBreak = selected.endsWith(u'\n') || selected.endsWith(u'\r');
    QString out = RewriteAllLines(SplitTextLines(selected), rule);
    if (endsWithBreak)
        out += QStringLiteral("\r\n");
    return out;
}

QString RewriteAllLines(const QStringList& lines, const LineRule& rule) {
    QStringList out;
    out.reserve(lines.size());
    for (const QString& l : lines)
        out.append(rule(l));
    return out.join(QStringLiteral("\r\n"));
}

}  // namespace qx

// The rule-driven highlighter and its scheme format.
//
// A scheme (.hgl) is Windows-1251 text in sections, one setting a line:
//
//   // Lines whose first non-blank characters are "//" are comments; blank lines are
//   // ignored. ";" and "#" are not comment markers, so rules can use them as tokens.
//   [Scheme]
//   Name=MASM                   the scheme's display name
//   Background=#FFFFFF          editor background (empty = the editor's own)
//   WordChars=_.@?$             characters that belong to words besides letters and
//                               digits (without this line: "_")
//   [Attributes]
//   Keyword=#000080,,bold       Name=foreground,background,styles; a colour is #RRGGBB,
//                               #RGB or a colour name, empty for none; styles are any of
//                               "bold", "italic", "underline" separated by blanks.
//                               "Default" is always attribute 0 and may be restyled here.
//   [Keywords:Keyword]          words of the attribute "Keyword", separated by blanks,
//   mov push pop                on as many lines as wanted; they match whole words,
//                               regardless of case; a word listed twice takes the
//                               attribute of its last list
//   [Rules]
//   LineComment=; Comment       from the token to the end of the line
//   String=" String             from the quote to the next quote or the end of the line
//   Range=/* */ Comment         from the opening to the closing token, across lines
//   Numbers=Number              numeric literals: 12, 12d, 0FFh, 0x1F, 101b, 17o, 1.5e3
//
// Section, key, attribute and style names match regardless of case; so do rule tokens.
// A token that begins (ends) with a word character matches only where a word begins
// (ends), so "LineComment=rem Comment" leaves "remove" alone. Where several tokens
// match at one place, the longest wins, then the first in the file. Attributes may be
// used before their [Attributes] line. Any error stops the load with
// "<file>(<line>): <what is wrong>" and the previous scheme stays.
//
// A line's state is 0 in plain text and 1 + n inside the n-th Range (0-based, file order).
#include "platform/SynUniSyn.h"

#include <QBrush>
#include <QFont>
#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/Cp1251.h"
#include "platform/Exceptions.h"

namespace qx {

namespace {

// Simple case folding of one UTF-16 unit; ASCII without a table look-up.
inline char16_t Fold(char16_t c) {
    if (c < 128)
        return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    if (QChar::isSurrogate(c))
        return c;
    const char32_t f = QChar::toCaseFolded(char32_t(c));
    return f <= 0xFFFF ? char16_t(f) : c;
}

QString FoldString(QStringView s) {
    QString out(s.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < s.size(); ++i)
        d[i] = QChar(Fold(s[i].unicode()));
    return out;
}

inline bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
inline bool IsHexDigit(char16_t c) {
    return IsAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
inline bool IsAsciiAlnum(char16_t c) {
    return IsAsciiDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Whether the whole text is a numeric literal (it starts with a digit).
bool IsNumberLiteral(QStringView t) {
    const qsizetype n = t.size();
    auto lower = [&](qsizetype i) { return Fold(t[i].unicode()); };
    auto allOf = [&](qsizetype from, qsizetype to, bool (*pred)(char16_t)) {
        for (qsizetype i = from; i < to; ++i)
            if (!pred(t[i].unicode()))
                return false;
        return true;
    };
    auto cSuffix = [&](qsizetype from) {  // C integer suffixes: 10L, 0x10UL
        for (qsizetype i = from; i < n; ++i)
            if (lower(i) != u'u' && lower(i) != u'l')
                return false;
        return true;
    };
    if (n == 0 || !IsAsciiDigit(t[0].unicode()))
        return false;
    if (n > 2 && t[0] == u'0' && lower(1) == u'x') {
        qsizetype i = 2;
        while (i < n && IsHexDigit(t[i].unicode()))
            ++i;
        return i > 2 && cSuffix(i);
    }
    qsizetype digits = 0;
    while (digits < n && IsAsciiDigit(t[digits].unicode()))
        ++digits;
    if (digits == n)
        return true;
    if (t[digits] == u'.') {  // 1.  1.5  1.5e10  1.5e-3
        qsizetype i = digits + 1;
        while (i < n && IsAsciiDigit(t[i].unicode()))
            ++i;
        if (i == n)
            return true;
        if (lower(i) != u'e')
            return false;
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        return i < n && allOf(i, n, IsAsciiDigit);
    }
    const char16_t suffix = lower(n - 1);
    const auto body = n - 1;
    if (suffix == u'h')
        return allOf(0, body, IsHexDigit);
    if (suffix == u'b' || suffix == u'y')
        return allOf(0, body, [](char16_t c) { return c == u'0' || c == u'1'; });
    if (suffix == u'o' || suffix == u'q')
        return allOf(0, body, [](char16_t c) { return c >= u'0' && c <= u'7'; });
    if (suffix == u'd' || suffix == u't')
        return allOf(0, body, IsAsciiDigit);
    return cSuffix(digits);
}

}  // namespace

struct SynUniSyn::Impl {
    struct Token {
        QString text;  // case-folded
        bool wordStart = false;
        bool wordEnd = false;
    };
    enum class Kind { LineComment, String, Range };
    struct Opener {
        Token open;
        Token close;  // String and Range
        Kind kind = Kind::LineComment;
        int attribute = 0;
        int range = -1;  // index into ranges for Kind::Range
    };
    struct Range {
        Token close;
        int attribute = 0;
    };

    std::array<bool, 128> wordAscii{};
    QString wordExtra;  // non-ASCII word characters besides letters and digits
    std::array<bool, 128> opensAscii{};  // folded first characters of the openers
    bool opensNonAscii = false;
    QVector<Opener> openers;  // longest token first
    QVector<Range> ranges;
    int numberAttribute = -1;
    QVector<QTextCharFormat> formats;
    QString name;

    // Keywords in an open-addressing table keyed on the case-folded word, so a word is
    // looked up straight from the line without building a string.
    struct Keyword {
        QString word;
        int attribute;
    };
    QVector<Keyword> keywords;
    QVector<int> table;  // -1 = empty, else index into keywords
    size_t slotMask = 0;
    qsizetype maxKeywordLength = 0;

    Impl() {
        for (char16_t c = 0; c < 128; ++c)
            wordAscii[c] = IsAsciiAlnum(c) || c == u'_';
        formats.append(QTextCharFormat());
    }

    bool IsWordChar(char16_t c) const {
        if (c < 128)
            return wordAscii[c];
        return QChar::isLetterOrNumber(char32_t(c)) || wordExtra.contains(QChar(c));
    }

    void BuildKeywordTable(const QHash<QString, int>& words) {
        keywords.clear();
        keywords.reserve(words.size());
        for (auto it = words.cbegin(); it != words.cend(); ++it) {
            keywords.append({it.key(), it.value()});
            maxKeywordLength = std::max(maxKeywordLength, it.key().size());
        }
        size_t size = 16;
        while (size < size_t(keywords.size()) * 2)
            size *= 2;
        table.fill(-1, qsizetype(size));
        slotMask = size - 1;
        for (int i = 0; i < keywords.size(); ++i) {
            size_t h = qHash(QStringView(keywords[i].word)) & slotMask;
            while (table[qsizetype(h)] != -1)
                h = (h + 1) & slotMask;
            table[qsizetype(h)] = i;
        }
    }

    // The attribute of the keyword [s, s + n), or -1.
    int FindKeyword(const QChar* s, qsizetype n) const {
        if (n > maxKeywordLength || keywords.isEmpty())
            return -1;
        QVarLengthArray<char16_t, 64> folded(n);
        for (qsizetype i = 0; i < n; ++i)
            folded[i] = Fold(s[i].unicode());
        const QStringView word(folded.constData(), n);
        size_t h = qHash(word) & slotMask;
        for (int slot; (slot = table[qsizetype(h)]) != -1; h = (h + 1) & slotMask)
            if (keywords[slot].word == word)
                return keywords[slot].attribute;
        return -1;
    }

    bool Matches(const QChar* s, qsizetype n, qsizetype p, const Token& t) const {
        const qsizetype len = t.text.size();
        if (p + len > n)
            return false;
        const QChar* tt = t.text.constData();
        for (qsizetype k = 0; k < len; ++k)
            if (Fold(s[p + k].unicode()) != tt[k].unicode())
                return false;
        if (t.wordStart && p > 0 && IsWordChar(s[p - 1].unicode()))
            return false;
        if (t.wordEnd && p + len < n && IsWordChar(s[p + len].unicode()))
            return false;
        return true;
    }

    // The end of the first match of the token at or after from, or -1.
    qsizetype FindEnd(const QChar* s, qsizetype n, qsizetype from, const Token& t) const {
        const char16_t first = t.text[0].unicode();
        for (qsizetype p = from; p + t.text.size() <= n; ++p)
            if (Fold(s[p].unicode()) == first && Matches(s, n, p, t))
                return p + t.text.size();
        return -1;
    }

    const Opener* OpenerAt(const QChar* s, qsizetype n, qsizetype p) const {
        const char16_t c = Fold(s[p].unicode());
        if (c < 128 ? !opensAscii[c] : !opensNonAscii)
            return nullptr;
        for (const Opener& o : openers)
            if (Matches(s, n, p, o.open))
                return &o;
        return nullptr;
    }

    // The end of the numeric literal starting at p, or -1 when there is none.
    qsizetype NumberEnd(const QChar* s, qsizetype n, qsizetype p) const {
        qsizetype e = p;
        bool dot = false;
        while (e < n) {
            const char16_t c = s[e].unicode();
            if (IsAsciiAlnum(c) || c == u'_' || c == u'.') {
                dot = dot || c == u'.';
                ++e;
            } else if ((c == u'+' || c == u'-') && dot && Fold(s[e - 1].unicode()) == u'e' &&
                       e + 1 < n && IsAsciiDigit(s[e + 1].unicode())) {
                e += 2;
            } else {
                break;
            }
        }
        if (e < n && IsWordChar(s[e].unicode()))
            return -1;
        return IsNumberLiteral(QStringView(s + p, e - p)) ? e : -1;
    }

    int Highlight(const QString& line, int state, QVector<SynToken>& tokens) const {
        const QChar* s = line.constData();
        const qsizetype n = line.size();
        auto add = [&](qsizetype start, qsizetype end, int attribute) {
            if (end > start)
                tokens.append({int(start), int(end - start), attribute});
        };
        qsizetype i = 0;
        if (state > 0 && state <= ranges.size()) {
            const Range& r = ranges[state - 1];
            const qsizetype end = r.close.text.isEmpty() ? -1 : FindEnd(s, n, 0, r.close);
            if (end < 0) {
                add(0, n, r.attribute);
                return state;
            }
            add(0, end, r.attribute);
            i = end;
        }
        while (i < n) {
            if (const Opener* o = OpenerAt(s, n, i)) {
                const qsizetype from = i + o->open.text.size();
                if (o->kind == Kind::LineComment) {
                    add(i, n, o->attribute);
                    return 0;
                }
                const qsizetype end = FindEnd(s, n, from, o->close);
                if (end < 0) {
                    add(i, n, o->attribute);
                    return o->kind == Kind::Range ? 1 + o->range : 0;
                }
                add(i, end, o->attribute);
                i = end;
                continue;
            }
            const char16_t c = s[i].unicode();
            if (!IsWordChar(c)) {
                ++i;
                continue;
            }
            if (numberAttribute >= 0 && IsAsciiDigit(c)) {
                const qsizetype end = NumberEnd(s, n, i);
                if (end > 0) {
                    add(i, end, numberAttribute);
                    i = end;
                    continue;
                }
            }
            qsizetype end = i + 1;
            while (end < n && IsWordChar(s[end].unicode()))
                ++end;
            const int attribute = FindKeyword(s + i, end - i);
            if (attribute >= 0)
                add(i, end, attribute);
            i = end;
        }
        return 0;
    }
};

// Reads one scheme into a fresh Impl; nothing of the highlighter changes until it is done.
class SynUniSyn::Parser {
public:
    Parser(const QStringList& lines, const QString& fileName)
        : m_lines(lines), m_fileName(fileName) {}

    std::shared_ptr<Impl> impl = std::make_shared<Impl>();
    QList<SynAttribute> attributes;
    QColor background;

    void Parse() {
        attributes.append(SynAttribute{QStringLiteral("Default"), {}, {}, false, false, false});
        m_attributeIndex.insert(QStringLiteral("default"), 0);
        bool defaultStyled = false;

        enum class Section { None, Scheme, Attributes, Keywords, Rules };
        Section section = Section::None;
        for (int index = 0; index < m_lines.size(); ++index) {
            m_line = index + 1;
            const QString text = m_lines[index].trimmed();
            if (text.isEmpty() || text.startsWith(QLatin1String("//")))
                continue;
            if (text.startsWith(u'[')) {
                if (!text.endsWith(u']'))
                    Fail(QStringLiteral("']' expected"));
                const QString name = text.mid(1, text.size() - 2).trimmed();
                const QString lower = name.toLower();
                if (lower == QLatin1String("scheme")) {
                    section = Section::Scheme;
                } else if (lower == QLatin1String("attributes")) {
                    section = Section::Attributes;
                } else if (lower == QLatin1String("rules")) {
                    section = Section::Rules;
                } else if (lower.startsWith(QLatin1String("keywords:"))) {
                    section = Section::Keywords;
                    const QString keywordAttribute = name.mid(name.indexOf(u':') + 1).trimmed();
                    if (keywordAttribute.isEmpty())
                        Fail(QStringLiteral("attribute name expected after '[Keywords:'"));
                    m_later.append({m_line, QString(), keywordAttribute, true});
                } else if (lower == QLatin1String("keywords")) {
                    Fail(QStringLiteral("a keyword list names its attribute: [Keywords:Name]"));
                } else {
                    Fail(QStringLiteral("unknown section '%1'").arg(text));
                }
                continue;
            }
            switch (section) {
            case Section::None:
                Fail(QStringLiteral("line outside a section"));
            case Section::Scheme:
                SchemeSetting(text);
                break;
            case Section::Attributes:
                defaultStyled = Attribute(text, defaultStyled);
                break;
            case Section::Keywords:
                m_later.append({m_line, text, QString(), true});
                break;
            case Section::Rules:
                m_later.append({m_line, text, QString(), false});
                break;
            }
        }

        // Keyword lists and rules after all attributes are known.
        QHash<QString, int> words;
        int listAttribute = 0;
        for (const Later& item : std::as_const(m_later)) {
            m_line = item.line;
            if (item.keywords && item.text.isEmpty()) {  // a [Keywords:Name] header
                listAttribute = AttributeIndex(item.attribute);
                continue;
            }
            if (item.keywords) {
                for (const QString& word : Fields(item.text)) {
                    for (QChar c : word)
                        if (!impl->IsWordChar(c.unicode()))
                            Fail(QStringLiteral("'%1' is no word: '%2' is not a word character")
                                     .arg(word, c));
                    words.insert(FoldString(word), listAttribute);
                }
            } else {
                Rule(item.text);
            }
        }
        impl->BuildKeywordTable(words);

        std::stable_sort(impl->openers.begin(), impl->openers.end(),
                         [](const Impl::Opener& a, const Impl::Opener& b) {
                             return a.open.text.size() > b.open.text.size();
                         });
        for (const auto& o : std::as_const(impl->openers)) {
            const char16_t c = o.open.text[0].unicode();
            if (c < 128)
                impl->opensAscii[c] = true;
            else
                impl->opensNonAscii = true;
        }

        impl->formats.clear();
        for (const SynAttribute& a : std::as_const(attributes)) {
            QTextCharFormat f;
            if (a.foreground.isValid())
                f.setForeground(QBrush(a.foreground));
            if (a.background.isValid())
                f.setBackground(QBrush(a.background));
            if (a.bold)
                f.setFontWeight(QFont::Bold);
            if (a.italic)
                f.setFontItalic(true);
            if (a.underline)
                f.setFontUnderline(true);
            impl->formats.append(f);
        }
    }

private:
    struct Later {
        int line;
        QString text;       // empty for a [Keywords:Name] header
        QString attribute;  // the header's attribute name
        bool keywords;      // a keyword line or header, else a rule
    };

    [[noreturn]] void Fail(const QString& what) const {
        throw Exception(QStringLiteral("%1(%2): %3").arg(m_fileName).arg(m_line).arg(what));
    }

    static QStringList Fields(const QString& text) {
        QStringList out;
        qsizetype i = 0;
        const qsizetype n = text.size();
        while (i < n) {
            while (i < n && text[i].isSpace())
                ++i;
            qsizetype e = i;
            while (e < n && !text[e].isSpace())
                ++e;
            if (e > i)
                out.append(text.mid(i, e - i));
            i = e;
        }
        return out;
    }

    std::pair<QString, QString> KeyValue(const QString& text) const {
        const qsizetype eq = text.indexOf(u'=');
        if (eq <= 0)
            Fail(QStringLiteral("'Name=Value' expected"));
        return {text.left(eq).trimmed(), text.mid(eq + 1).trimmed()};
    }

    QColor Colour(const QString& text) const {
        if (text.isEmpty())
            return QColor();
        if (!QColor::isValidColor(text))
            Fail(QStringLiteral("invalid colour '%1'").arg(text));
        return QColor(text);
    }

    int AttributeIndex(const QString& name) const {
        const auto it = m_attributeIndex.constFind(name.toLower());
        if (it == m_attributeIndex.cend())
            Fail(QStringLiteral("unknown attribute '%1'").arg(name));
        return it.value();
    }

    void SchemeSetting(const QString& text) {
        const auto [key, value] = KeyValue(text);
        const QString lower = key.toLower();
        if (lower == QLatin1String("name")) {
            impl->name = value;
        } else if (lower == QLatin1String("background")) {
            background = Colour(value);
        } else if (lower == QLatin1String("wordchars")) {
            impl->wordAscii[u'_'] = false;
            impl->wordExtra.clear();
            for (QChar c : value) {
                if (c.isSpace())
                    continue;
                if (c.unicode() < 128)
                    impl->wordAscii[c.unicode()] = true;
                else
                    impl->wordExtra.append(c);
            }
        } else {
            Fail(QStringLiteral("unknown setting '%1' in [Scheme]").arg(key));
        }
    }

    // Returns whether Default has been styled by now.
    bool Attribute(const QString& text, bool defaultStyled) {
        const auto [name, value] = KeyValue(text);
        for (QChar c : name)
            if (c.isSpace() || c == u',' || c == u':' || c == u'[' || c == u']')
                Fail(QStringLiteral("invalid attribute name '%1'").arg(name));
        const QStringList parts = value.split(u',');
        if (parts.size() > 3)
            Fail(QStringLiteral("'foreground,background,styles' expected for '%1'").arg(name));
        SynAttribute a;
        a.name = name;
        a.foreground = Colour(parts.value(0).trimmed());
        a.background = Colour(parts.value(1).trimmed());
        for (const QString& style : Fields(parts.value(2))) {
            const QString s = style.toLower();
            if (s == QLatin1String("bold"))
                a.bold = true;
            else if (s == QLatin1String("italic"))
                a.italic = true;
            else if (s == QLatin1String("underline"))
                a.underline = true;
            else
                Fail(QStringLiteral("unknown style '%1'").arg(style));
        }
        const QString key = name.toLower();
        if (key == QLatin1String("default")) {
            if (defaultStyled)
                Fail(QStringLiteral("attribute 'Default' defined twice"));
            a.name = attributes[0].name;
            attributes[0] = a;
            return true;
        }
        if (m_attributeIndex.contains(key))
            Fail(QStringLiteral("attribute '%1' defined twice").arg(name));
        m_attributeIndex.insert(key, int(attributes.size()));
        attributes.append(a);
        return defaultStyled;
    }

    Impl::Token MakeToken(const QString& text) const {
        Impl::Token t;
        t.text = FoldString(text);
        t.wordStart = impl->IsWordChar(text.front().unicode());
        t.wordEnd = impl->IsWordChar(text.back().unicode());
        return t;
    }

    void Rule(const QString& text) {
        const auto [key, value] = KeyValue(text);
        const QStringList f = Fields(value);
        const QString lower = key.toLower();
        Impl::Opener o;
        if (lower == QLatin1String("linecomment")) {
            if (f.size() != 2)
                Fail(QStringLiteral("LineComment=<token> <attribute> expected"));
            o.kind = Impl::Kind::LineComment;
            o.open = MakeToken(f[0]);
            o.attribute = AttributeIndex(f[1]);
        } else if (lower == QLatin1String("string")) {
            if (f.size() != 2)
                Fail(QStringLiteral("String=<quote> <attribute> expected"));
            o.kind = Impl::Kind::String;
            o.open = o.close = MakeToken(f[0]);
            o.attribute = AttributeIndex(f[1]);
        } else if (lower == QLatin1String("range")) {
            if (f.size() != 3)
                Fail(QStringLiteral("Range=<opening token> <closing token> <attribute> expected"));
            o.kind = Impl::Kind::Range;
            o.open = MakeToken(f[0]);
            o.close = MakeToken(f[1]);
            o.attribute = AttributeIndex(f[2]);
            o.range = int(impl->ranges.size());
            impl->ranges.append({o.close, o.attribute});
        } else if (lower == QLatin1String("numbers")) {
            if (f.size() != 1)
                Fail(QStringLiteral("Numbers=<attribute> expected"));
            impl->numberAttribute = AttributeIndex(f[0]);
            return;
        } else {
            Fail(QStringLiteral("unknown rule '%1'").arg(key));
        }
        impl->openers.append(o);
    }

    const QStringList& m_lines;
    const QString& m_fileName;
    int m_line = 0;
    QHash<QString, int> m_attributeIndex;  // lower-case name -> index
    QVector<Later> m_later;
};

SynUniSyn::SynUniSyn(QObject* parent) : QObject(parent), m_impl(std::make_shared<Impl>()) {
    m_attributes.append(SynAttribute{QStringLiteral("Default"), {}, {}, false, false, false});
}

void SynUniSyn::LoadFromFile(const QString& fileName) {
    const QStringList lines = ReadTextFileLines(fileName);
    Load(lines, fileName);
}

void SynUniSyn::LoadFromText(const QString& text, const QString& fileNameForMessages) {
    Load(SplitTextLines(text), fileNameForMessages);
}

void SynUniSyn::Load(const QStringList& lines, const QString& fileName) {
    Parser parser(lines, fileName);
    parser.Parse();
    m_attributes = std::move(parser.attributes);
    m_background = parser.background;
    m_impl = std::move(parser.impl);
    emit SchemeChanged();
}

QString SynUniSyn::SchemeName() const { return m_impl->name; }

int SynUniSyn::HighlightLine(const QString& line, int startState,
                             QVector<SynToken>& tokens) const {
    tokens.clear();
    if (!m_enabled)
        return 0;
    return m_impl->Highlight(line, startState, tokens);
}

int SynUniSyn::HighlightLine(const QString& line, int startState,
                             QVector<QTextLayout::FormatRange>& formats) const {
    thread_local QVector<SynToken> tokens;
    const int end = HighlightLine(line, startState, tokens);
    formats.clear();
    const QTextCharFormat& plain = m_impl->formats[0];
    const bool fillGaps = m_enabled && !plain.isEmpty();
    int pos = 0;
    auto add = [&](int start, int length, const QTextCharFormat& format) {
        if (length > 0 && !format.isEmpty())
            formats.append({start, length, format});
    };
    for (const SynToken& t : std::as_const(tokens)) {
        if (fillGaps)
            add(pos, t.start - pos, plain);
        add(t.start, t.length, m_impl->formats.value(t.attribute));
        pos = t.start + t.length;
    }
    if (fillGaps)
        add(pos, int(line.size()) - pos, plain);
    return end;
}

QTextCharFormat SynUniSyn::Format(int attribute) const {
    return m_impl->formats.value(attribute);
}

}  // namespace qx

// LaTeX export. Each line is a paragraph (no indent) so an empty one needs \mbox{} to
// show; blanks are ties "~", which keep their width in typewriter type and never break.
// The font size is \fontsize in points (pixels at 96 per inch), the family \ttfamily.
// Colours are named qxa, qxb, ... after their index in UsedColors().
#include "platform/SynExporterTeX.h"

#include <algorithm>
#include <cmath>

#include "platform/Cp1251.h"

namespace qx {

namespace {

// Characters that make ligatures in T1/T2A fonts ("--", "<<", ",,", "``", "!`" ...):
// "{}" between two of them keeps them apart.
bool LigatureFirst(char c) {
    switch (c) {
    case '-': case '<': case '>': case ',': case '\'': case '`': case '!': case '?':
        return true;
    default:
        return false;
    }
}

bool LigatureSecond(char c) {
    return c != '!' && c != '?' && LigatureFirst(c);
}

void AppendDecimal(QByteArray& out, double value, int decimals) {
    out.append(QByteArray::number(value, 'f', decimals));
}

}  // namespace

void SynExporterTeX::AppendColorName(QByteArray& out, const QColor& color) {
    int index = ColorIndex(color);
    char letters[8];
    int count = 0;
    do {
        letters[count++] = char('a' + index % 26);
        index /= 26;
    } while (index > 0 && count < 8);
    out.append("qx");
    while (count > 0)
        out.append(letters[--count]);
}

void SynExporterTeX::WriteHeader(QByteArray& out) {
    // The colours of the document itself, named before the list is written.
    QByteArray plain;
    AppendColorName(plain, PlainStyle().foreground);
    QByteArray page;
    if (UseBackground())
        AppendColorName(page, Color());

    out.append("% ");
    out.append(EncodeCp1251(Title()));
    out.append("\r\n\\documentclass{article}\r\n"
               "\\usepackage[T2A]{fontenc}\r\n"
               "\\usepackage[cp1251]{inputenc}\r\n"
               "\\usepackage{color}\r\n");
    for (const QColor& c : UsedColors()) {
        out.append("\\definecolor{");
        AppendColorName(out, c);
        out.append("}{rgb}{");
        AppendDecimal(out, c.red() / 255.0, 3);
        out.append(',');
        AppendDecimal(out, c.green() / 255.0, 3);
        out.append(',');
        AppendDecimal(out, c.blue() / 255.0, 3);
        out.append("}\r\n");
    }
    out.append("\\title{");
    AppendEscaped(out, Title(), false);
    out.append("}\r\n\\author{}\r\n\\date{}\r\n\\begin{document}\r\n");
    if (!page.isEmpty()) {
        out.append("\\pagecolor{");
        out.append(page);
        out.append("}\r\n");
    }
    out.append("\\maketitle\r\n");
    const double points = FontPoints();
    out.append("{\\ttfamily\\fontsize{");
    AppendDecimal(out, points, 2);
    out.append("}{");
    AppendDecimal(out, points * 1.2, 2);
    out.append("}\\selectfont\\color{");
    out.append(plain);
    out.append("}\\setlength{\\parindent}{0pt}\\setlength{\\parskip}{0pt}"
               "\\setlength{\\fboxsep}{0pt}\\raggedright\r\n");
}

void SynExporterTeX::WriteFooter(QByteArray& out) {
    out.append("}\r\n\\end{document}\r\n");
}

void SynExporterTeX::BeginRun(QByteArray& out, const RunStyle& style) {
    if (style.background.isValid()) {
        out.append("\\colorbox{");
        AppendColorName(out, style.background);
        out.append("}{");
    }
    if (style.foreground != PlainStyle().foreground) {
        out.append("\\textcolor{");
        AppendColorName(out, style.foreground);
        out.append("}{");
    }
    if (style.bold)
        out.append("\\textbf{");
    if (style.italic)
        out.append("\\textit{");
    if (style.underline)
        out.append("\\underline{");
}

void SynExporterTeX::EndRun(QByteArray& out, const RunStyle& style) {
    const int groups = int(style.background.isValid()) +
                       int(style.foreground != PlainStyle().foreground) + int(style.bold) +
                       int(style.italic) + int(style.underline);
    for (int i = 0; i < groups; ++i)
        out.append('}');
}

void SynExporterTeX::WriteLineBreak(QByteArray& out) {
    out.append(m_lineHasText ? "\\par\r\n" : "\\mbox{}\\par\r\n");
    m_lineHasText = false;
    m_column = 0;
}

void SynExporterTeX::AppendText(QByteArray& out, QStringView text) {
    m_lineHasText = true;  // a run is never empty
    AppendEscaped(out, text, true);
}

void SynExporterTeX::AppendEscaped(QByteArray& out, QStringView text, bool keepBlanks) {
    // ASCII text is its own bytes; other text is encoded once, '?' for characters the
    // code page lacks.
    const bool ascii = IsAscii(text);
    const QByteArray bytes = ascii ? QByteArray() : EncodeCp1251(text.toString());
    const qsizetype n = ascii ? text.size() : bytes.size();
    auto at = [&](qsizetype i) { return ascii ? char(text[i].unicode()) : bytes[i]; };
    // The longest form of a character: \textasciicircum{}, or a TAB's blanks.
    char* p = Extend(out, n * std::max(18, m_tabWidth));
    for (qsizetype i = 0; i < n; ++i) {
        const char c = at(i);
        if (keepBlanks)
            ++m_column;
        switch (c) {
        case '\\':
            p = Put(p, "\\textbackslash{}");
            break;
        case '{': case '}': case '$': case '&': case '#': case '%': case '_':
            *p++ = '\\';
            *p++ = c;
            break;
        case '^':
            p = Put(p, "\\textasciicircum{}");
            break;
        case '~':
            p = Put(p, "\\textasciitilde{}");
            break;
        case ' ':
            *p++ = keepBlanks ? '~' : ' ';
            break;
        case '\t':
            if (!keepBlanks) {
                *p++ = ' ';
                break;
            }
            *p++ = '~';
            while (m_column % m_tabWidth != 0) {
                *p++ = '~';
                ++m_column;
            }
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                *p++ = '?';
                break;
            }
            *p++ = c;
            if (LigatureFirst(c) && i + 1 < n && LigatureSecond(at(i + 1)))
                p = Put(p, "{}");
        }
    }
    Trim(out, p);
}

}  // namespace qx

// RTF export. The colour table's entry 0 is the reader's automatic colour, so the
// colour UsedColors()[i] is \cf(i+1). A run's background is \highlightN: its own, or
// the window colour when backgrounds are on, so the text keeps the editor's look.
// Font size: \fsN counts half-points; pixels count at 96 per inch (13 px = 9.75 pt,
// rounded to \fs20).
#include "platform/SynExporterRTF.h"

#include <cmath>

#include "platform/Cp1251.h"

namespace qx {

namespace {

char* WriteHexByte(char* p, unsigned char b) {
    static const char kHex[] = "0123456789abcdef";
    *p++ = '\\';
    *p++ = '\'';
    *p++ = kHex[b >> 4];
    *p++ = kHex[b & 15];
    return p;
}

}  // namespace

void SynExporterRTF::WriteHeader(QByteArray& out) {
    out.append("{\\rtf1\\ansi\\ansicpg1251\\deff0\\uc1\r\n");
    out.append("{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset204 ");
    AppendText(out, Font().family());
    out.append(";}}\r\n");
    out.append("{\\colortbl ;");
    for (const QColor& c : UsedColors()) {
        out.append("\\red");
        AppendNumber(out, c.red());
        out.append("\\green");
        AppendNumber(out, c.green());
        out.append("\\blue");
        AppendNumber(out, c.blue());
        out.append(';');
    }
    out.append("}\r\n");
    out.append("{\\info{\\title ");
    AppendText(out, Title());
    out.append("}}\r\n");
    out.append("\\viewkind4\\pard\\plain\\f0\\fs");
    AppendNumber(out, std::lround(FontPoints() * 2));
    out.append("\r\n");
}

void SynExporterRTF::WriteFooter(QByteArray& out) {
    out.append("}\r\n");
}

void SynExporterRTF::BeginRun(QByteArray& out, const RunStyle& style) {
    out.append("{\\cf");
    AppendNumber(out, ColorIndex(style.foreground) + 1);
    const QColor background =
        style.background.isValid() ? style.background : (UseBackground() ? Color() : QColor());
    if (background.isValid()) {
        out.append("\\highlight");
        AppendNumber(out, ColorIndex(background) + 1);
    }
    if (style.bold)
        out.append("\\b");
    if (style.italic)
        out.append("\\i");
    if (style.underline)
        out.append("\\ul");
    out.append(' ');  // ends the last control word; RTF drops it
}

void SynExporterRTF::EndRun(QByteArray& out, const RunStyle&) {
    out.append('}');
}

void SynExporterRTF::WriteLineBreak(QByteArray& out) {
    out.append("\\par\r\n");
}

void SynExporterRTF::AppendText(QByteArray& out, QStringView text) {
    // Windows-1251 bytes of the whole text at once, only when it has non-ASCII
    // characters; the encoder turns each character (a surrogate pair: the pair) into one
    // byte, '?' when the code page lacks it.
    const QByteArray bytes = IsAscii(text) ? QByteArray() : EncodeCp1251(text.toString());
    const qsizetype n = text.size();
    char* p = Extend(out, n * 9);  // the longest form of a character: \u-12345?
    qsizetype b = 0;
    for (qsizetype i = 0; i < n; ++i, ++b) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            switch (c) {
            case u'\\':
            case u'{':
            case u'}':
                *p++ = '\\';
                *p++ = char(c);
                break;
            case u'\t':
                p = Put(p, "\\tab ");
                break;
            default:
                if (c < 0x20 || c == 0x7f)
                    p = WriteHexByte(p, static_cast<unsigned char>(c));
                else
                    *p++ = char(c);
            }
            continue;
        }
        const char byte = b < bytes.size() ? bytes[b] : '?';
        if (byte != '?') {
            p = WriteHexByte(p, static_cast<unsigned char>(byte));
            continue;
        }
        // Outside the code page: the UTF-16 unit(s) as signed 16-bit \u with '?' for
        // readers without Unicode.
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate();
        for (int k = 0; k < (pair ? 2 : 1); ++k) {
            *p++ = '\\';
            *p++ = 'u';
            p = WriteNumber(p, qint16(text[i + k].unicode()));
            *p++ = '?';
        }
        if (pair)
            ++i;
    }
    Trim(out, p);
}

}  // namespace qx

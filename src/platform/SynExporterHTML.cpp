// HTML fragment export. The title goes into a comment before the <pre>; a fragment
// has no <head> to hold it.
#include "platform/SynExporterHTML.h"


namespace qx {

// Writes the runs it is given as styled spans inside one <pre> element. WriteHeader puts the plain
// foreground, the font and, if wanted, the window colour on the <pre>, so BeginRun needs to state
// only what differs from that look. BeginRun and EndRun must agree on which runs get a span.
// AppendText does the escaping for the line text as well as for the title and font family.
void SynExporterHTML::WriteHeader(QByteArray& out) {
    out.append("<!-- ");
    AppendText(out, Title());  // '<' and '>' escaped: nothing can end the comment early
    out.append(" -->\r\n<pre style=\"font-family:'");
    AppendText(out, Font().family());
    out.append("',monospace;font-size:");
    if (Font().pixelSize() > 0) {
        AppendNumber(out, Font().pixelSize());
        out.append("px");
    } else {
        // Four significant digits at most, without trailing zeros: 10.5 stays "10.5" and 10 is
        // "10".
        out.append(QByteArray::number(FontPoints(), 'g', 4));
        out.append("pt");
    }
    out.append(";color:#");
    AppendHexColor(out, PlainStyle().foreground);
    if (UseBackground()) {
        out.append(";background-color:#");
        AppendHexColor(out, Color());
    }
    // A line break right after <pre> is not part of the text.
    out.append("\">\r\n");
}

void SynExporterHTML::WriteFooter(QByteArray& out) {
    out.append("</pre>\r\n");
}

void SynExporterHTML::BeginRun(QByteArray& out, const RunStyle& style) {
    if (style == PlainStyle())
        return;
    out.append("<span style=\"");
    // Marks where the property list begins, so that a semicolon is put before every property but
    // the first: "color:#ff0000;font-weight:bold".
    const qsizetype start = out.size();
    auto property = [&](const char* text) {
        if (out.size() > start)
            out.append(';');
        out.append(text);
    };
    if (style.foreground != PlainStyle().foreground) {
        property("color:#");
        AppendHexColor(out, style.foreground);
    }
    if (style.background.isValid()) {
        property("background-color:#");
        AppendHexColor(out, style.background);
    }
    if (style.bold)
        property("font-weight:bold");
    if (style.italic)
        property("font-style:italic");
    if (style.underline)
        property("text-decoration:underline");
    out.append("\">");
}

// Uses the same test as BeginRun, so a closing tag is written exactly when a span was opened.
void SynExporterHTML::EndRun(QByteArray& out, const RunStyle& style) {
    if (style != PlainStyle())
        out.append("</span>");
}

void SynExporterHTML::WriteLineBreak(QByteArray& out) {
    out.append("\r\n");
}

void SynExporterHTML::AppendText(QByteArray& out, QStringView text) {
    const qsizetype n = text.size();
    // A surrogate pair reserves twice 10 bytes but writes one reference, so the room always
    // suffices.
    char* p = Extend(out, n * 10);  // the longest form of a character: &#1114111;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
        case u'<':
            p = Put(p, "&lt;");
            continue;
        case u'>':
            p = Put(p, "&gt;");
            continue;
        case u'&':
            p = Put(p, "&amp;");
            continue;
        case u'"':
            p = Put(p, "&quot;");
            continue;
        // Handled before the range test below, which would turn a tab into a numeric reference.
        case u'\t':
            *p++ = '\t';
            continue;
        default:
            break;
        }
        if (c >= 0x20 && c < 0x7f) {
            *p++ = char(c);
            continue;
        }
        char32_t code = c;
        // A pair becomes one reference and its second half is skipped: D83D DE00 gives 128512,
        // written as "&#128512;". The check on i + 1 keeps a high half at the end of the text from
        // reading past it.
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(c)) {
            code = 0xFFFD;  // half a pair is no character
        }
        p = Put(p, "&#");
        p = WriteNumber(p, code);
        *p++ = ';';
    }
    Trim(out, p);
}

}  // namespace qx

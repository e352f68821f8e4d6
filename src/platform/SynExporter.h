#pragma once
// Exporters of the code editor's text: the lines as a document of another format with
// the highlighter's colours and styles. The base walks the lines and the highlighter's
// tokens; a subclass only writes the parts of its format (document start and end,
// the start and end of a styled run, escaped text, the line break).
//
// The output is built in memory; the body is written first so that the document start
// can list exactly the colours the body uses (colour tables of RTF and LaTeX).
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <cstddef>

namespace qx {

class SynUniSyn;

class SynExporter {
public:
    SynExporter();
    virtual ~SynExporter();
    SynExporter(const SynExporter&) = delete;
    SynExporter& operator=(const SynExporter&) = delete;

    // The document's title (for formats that have one).
    QString Title() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }
    // The font of the text: family and size (pixel size, or point size when it has none).
    QFont Font() const { return m_font; }
    void SetFont(const QFont& font) { m_font = font; }
    // Whether background colours are written at all: the window's (Color) and those of
    // highlighted runs. Off: the document has the reader's own background.
    bool UseBackground() const { return m_useBackground; }
    void SetUseBackground(bool on) { m_useBackground = on; }
    // The window (background) colour of the text.
    QColor Color() const { return m_color; }
    void SetColor(const QColor& color) { m_color = color; }

    // The file extension of the format, without the dot ("rtf", "html", "tex").
    virtual QString DefaultExtension() const = 0;

    // Exports the lines, highlighted by the highlighter (null or disabled: plain text in
    // the Default look), replacing any earlier output.
    void ExportAll(const QStringList& lines, const SynUniSyn* highlighter);
    QByteArray Output() const { return m_output; }
    // Writes the output atomically; throws qx::EFileError (the old file stays whole).
    void SaveToFile(const QString& path) const;

protected:
    // The look of a run, resolved: foreground always valid; background invalid when the
    // run has none of its own or backgrounds are off.
    struct RunStyle {
        QColor foreground;
        QColor background;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool operator==(const RunStyle&) const = default;
    };

    // The document start; called after the body, so UsedColors() is complete (a subclass
    // may still add colours of its own here). The footer follows the body.
    virtual void WriteHeader(QByteArray& out) = 0;
    virtual void WriteFooter(QByteArray& out) = 0;
    // A run of one line's text in one look: BeginRun, AppendText, EndRun. What BeginRun
    // and EndRun write depends on the style and the settings only: the base asks for it
    // once per attribute and export (colours thus count as used from the first run of
    // their attribute) and repeats the bytes for every run.
    virtual void BeginRun(QByteArray& out, const RunStyle& style) = 0;
    virtual void AppendText(QByteArray& out, QStringView text) = 0;
    virtual void EndRun(QByteArray& out, const RunStyle& style) = 0;
    // After every line, the last one included.
    virtual void WriteLineBreak(QByteArray& out) = 0;

    // The look of Default text without a background: what the document as a whole has.
    const RunStyle& PlainStyle() const { return m_plain; }
    // The colour's index in UsedColors(), adding it on first use.
    int ColorIndex(const QColor& color);
    const QList<QColor>& UsedColors() const { return m_colors; }

    // The font size in points; a pixel size counts at 96 pixels per inch (13 px = 9.75 pt).
    double FontPoints() const;

    // Appends / writes a decimal number (at most 20 bytes); a colour as "rrggbb".
    static void AppendNumber(QByteArray& out, qint64 n);
    static char* WriteNumber(char* p, qint64 n);
    static void AppendHexColor(QByteArray& out, const QColor& color);
    // Whether every character is below 0x80 (then a character is its own byte).
    static bool IsAscii(QStringView text);
    // Room for at most `most` bytes at the end of out, to write straight into; Trim()
    // then cuts out back to the end of what was written.
    static char* Extend(QByteArray& out, qsizetype most);
    static void Trim(QByteArray& out, const char* end) { out.resize(end - out.constData()); }
    // Writes a string literal (without its terminating zero).
    template <std::size_t N>
    static char* Put(char* p, const char (&literal)[N]) {
        return std::copy_n(literal, N - 1, p);
    }

private:
    QString m_title = QStringLiteral("Untitled");
    QFont m_font;
    bool m_useBackground = false;
    QColor m_color = Qt::white;

    QByteArray m_output;
    RunStyle m_plain;
    QList<QColor> m_colors;
    QHash<QRgb, int> m_colorIndex;
};

}  // namespace qx

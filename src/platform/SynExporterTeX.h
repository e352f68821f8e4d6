#pragma once
// The editor's text as a LaTeX document in Windows-1251: typewriter type, one paragraph
// a line, blanks and TABs kept as fixed-width spaces, runs coloured with the colour
// package.
#include "platform/SynExporter.h"

namespace qx {

class SynExporterTeX : public SynExporter {
public:
    QString DefaultExtension() const override { return QStringLiteral("tex"); }

    // Columns between tab stops when TABs are expanded to blanks.
    int TabWidth() const { return m_tabWidth; }
    void SetTabWidth(int width) { m_tabWidth = width > 0 ? width : 1; }

protected:
    void WriteHeader(QByteArray& out) override;
    void WriteFooter(QByteArray& out) override;
    void BeginRun(QByteArray& out, const RunStyle& style) override;
    void AppendText(QByteArray& out, QStringView text) override;
    void EndRun(QByteArray& out, const RunStyle& style) override;
    void WriteLineBreak(QByteArray& out) override;

private:
    // Blanks as ties (kept, no line break) in the text, as blanks in the title.
    void AppendEscaped(QByteArray& out, QStringView text, bool keepBlanks);
    void AppendColorName(QByteArray& out, const QColor& color);

    int m_tabWidth = 8;
    int m_column = 0;          // of the line being written, TABs expanded
    bool m_lineHasText = false;
};

}  // namespace qx

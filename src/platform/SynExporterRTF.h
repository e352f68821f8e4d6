#pragma once
// The editor's text as an RTF document in the Windows-1251 code page: one font, a
// colour table of the colours used, each run in a group with its colour and styles.
#include "platform/SynExporter.h"

namespace qx {

class SynExporterRTF : public SynExporter {
public:
    QString DefaultExtension() const override { return QStringLiteral("rtf"); }

protected:
    void WriteHeader(QByteArray& out) override;
    void WriteFooter(QByteArray& out) override;
    void BeginRun(QByteArray& out, const RunStyle& style) override;
    void AppendText(QByteArray& out, QStringView text) override;
    void EndRun(QByteArray& out, const RunStyle& style) override;
    void WriteLineBreak(QByteArray& out) override;
};

}  // namespace qx

#pragma once
// The editor's text as an HTML fragment to paste into a page: one <pre> with the font
// and colours, a <span> for each run that differs from the plain text. Pure ASCII:
// every other character is a numeric character reference.
#include "platform/SynExporter.h"

namespace qx {

class SynExporterHTML : public SynExporter {
public:
    QString DefaultExtension() const override { return QStringLiteral("html"); }

protected:
    void WriteHeader(QByteArray& out) override;
    void WriteFooter(QByteArray& out) override;
    void BeginRun(QByteArray& out, const RunStyle& style) override;
    void AppendText(QByteArray& out, QStringView text) override;
    void EndRun(QByteArray& out, const RunStyle& style) override;
    void WriteLineBreak(QByteArray& out) override;
};

}  // namespace qx

#pragma once
// The rule-driven highlighter of the code editor. It loads a scheme (.hgl) and colours
// one line at a time from the state the line starts in (0 = plain text, others = inside
// a multi-line construct), returning the state the next line starts in. The editor keeps
// each line's start state, so an edit re-highlights only the lines whose state changed.
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QVector>

#include <memory>

namespace qx {

// One highlighted run of a line.
struct SynToken {
    int start = 0;
    int length = 0;
    int attribute = 0;  // index into SynUniSyn::Attributes()
};

// The look of a token kind.
struct SynAttribute {
    QString name;  // "Default", "Keyword", "Comment", ...
    QColor foreground;
    QColor background;  // invalid = none
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class SynUniSyn : public QObject {
    Q_OBJECT
public:
    explicit SynUniSyn(QObject* parent = nullptr);

    // Loads a scheme; throws qx::EFileError naming the file when it cannot be read and
    // qx::Exception naming file and line when it is malformed. On failure the previous
    // scheme stays.
    void LoadFromFile(const QString& fileName);
    void LoadFromText(const QString& text, const QString& fileNameForMessages);

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool on) { m_enabled = on; }

    // The Name= of the scheme's [Scheme] section (empty before the first load).
    QString SchemeName() const;

    const QList<SynAttribute>& Attributes() const { return m_attributes; }
    // Editor colours of the scheme (invalid when the scheme sets none).
    QColor EditorBackground() const { return m_background; }

    // Tokens of one line; gaps between tokens are attribute 0 (Default).
    // Returns the state the next line starts in. While disabled: no tokens, state 0.
    int HighlightLine(const QString& line, int startState, QVector<SynToken>& tokens) const;
    // The same as character formats for QTextLayout.
    int HighlightLine(const QString& line, int startState,
                      QVector<QTextLayout::FormatRange>& formats) const;
    QTextCharFormat Format(int attribute) const;

signals:
    void SchemeChanged();

private:
    struct Impl;
    class Parser;
    void Load(const QStringList& lines, const QString& fileName);

    bool m_enabled = true;
    QList<SynAttribute> m_attributes;
    QColor m_background;
    // rules live in the implementation
    std::shared_ptr<const Impl> m_impl;
};

}  // namespace qx

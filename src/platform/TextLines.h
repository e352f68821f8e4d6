#pragma once
// A list of text lines that the source operations edit: the code editor's lines or a
// plain string list. Indexes are 0-based; an index outside the list raises EListError.
#include <QString>
#include <QStringList>

namespace qx {

class TextLines {
public:
    virtual ~TextLines() = default;

    virtual int Count() const = 0;
    virtual QString Strings(int index) const = 0;
    // index may be Count() (append).
    virtual void Insert(int index, const QString& line) = 0;
    virtual void Delete(int index) = 0;
    virtual void Set(int index, const QString& line) = 0;

    void Add(const QString& line) { Insert(Count(), line); }
    // Index of the first line equal to text without regard to letter case, or -1.
    virtual int IndexOf(const QString& text) const;
    virtual QStringList ToStringList() const;
    // All lines joined by CR LF, no line break after the last.
    QString Text() const;

protected:
    [[noreturn]] static void RaiseIndexError(int index);
};

// Lines held in a string list: the form plain code and tests use.
class StringLines : public TextLines {
public:
    StringLines() = default;
    explicit StringLines(QStringList lines) : m_lines(std::move(lines)) {}

    int Count() const override { return int(m_lines.size()); }
    QString Strings(int index) const override;
    void Insert(int index, const QString& line) override;
    void Delete(int index) override;
    void Set(int index, const QString& line) override;

    const QStringList& List() const { return m_lines; }

private:
    QStringList m_lines;
};

}  // namespace qx

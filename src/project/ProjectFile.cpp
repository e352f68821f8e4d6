#include "project/ProjectFile.h"

#include "platform/Cp1251.h"
#include "platform/DesignStore.h"

namespace qx {

namespace {

const QString kEscaped = QStringLiteral("Escaped");

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool SectionEscaped(const ProjectSection& s) {
    const ProjectKey* k = s.Find(kEscaped);
    return k && k->value.trimmed() == QLatin1String("1");
}

bool NeedsEscape(const ProjectSection& s) {
    for (const ProjectKey& k : s.keys)
        if (k.value.contains(u'\r') || k.value.contains(u'\n'))
            return true;
    return false;
}

}  // namespace

const ProjectKey* ProjectSection::Find(const QString& key) const {
    for (const ProjectKey& k : keys)
        if (SameName(k.key, key))
            return &k;
    return nullptr;
}

const ProjectSection* ProjectFileModel::Find(const QString& section) const {
    if (m_indexed > sections.size()) {
        m_index.clear();
        m_indexed = 0;
    }
    for (; m_indexed < sections.size(); ++m_indexed) {
        const QString name = sections[m_indexed].name.toCaseFolded();
        if (!m_index.contains(name))
            m_index.insert(name, m_indexed);  // the first one counts
    }
    const auto it = m_index.constFind(section.toCaseFolded());
    return it == m_index.constEnd() ? nullptr : &sections[*it];
}

ProjectSection& ProjectFileModel::AddSection(const QString& name) {
    sections.append({name, {}});
    sections.last().keys.reserve(12);  // a control's keys, grown once
    return sections.last();
}

bool ProjectFileModel::ValueExists(const QString& section, const QString& key) const {
    const ProjectSection* s = Find(section);
    return s && s->Find(key);
}

QString ProjectFileModel::ReadString(const QString& section, const QString& key, const QString& def) const {
    const ProjectSection* s = Find(section);
    const ProjectKey* k = s ? s->Find(key) : nullptr;
    if (!k)
        return def;
    return SectionEscaped(*s) ? DesignStore::Unescape(k->value) : k->value;
}

bool ProjectFileModel::SectionPresent(const QString& section) const {
    const ProjectSection* s = Find(section);
    return s && !s->keys.isEmpty();
}

ProjectFileModel ProjectFileModel::Parse(const QByteArray& bytes) {
    ProjectFileModel model;
    // Grown once: a large list growing step by step makes the allocator tidy up each time.
    const qsizetype brackets = bytes.count('[');
    model.sections.reserve(brackets);
    model.m_index.reserve(brackets);
    const QString text = DecodeCp1251(bytes);
    ProjectSection* current = nullptr;
    QStringList keyNames;
    bool duplicate = false;  // the section is a second one of its name: its keys do not count
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        qsizetype end = i;
        while (end < n && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        const QStringView line = QStringView(text).mid(i, end - i);
        i = end < n ? end + 1 : end;
        if (end < n && text.at(end) == u'\r' && i < n && text.at(i) == u'\n')
            ++i;  // CR LF is one line end

        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.front() == u';')
            continue;
        if (trimmed.front() == u'[') {
            const qsizetype close = trimmed.indexOf(u']');
            if (close < 0)
                continue;
            const QString name = trimmed.mid(1, close - 1).trimmed().toString();
            duplicate = model.Find(name) != nullptr;
            if (!duplicate)
                current = &model.AddSection(name);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || !current || duplicate)
            continue;
        const QStringView keyView = line.left(eq).trimmed();
        if (keyView.isEmpty())
            continue;
        // The same few key names stand in every section: one copy of each serves all.
        qsizetype known = 0;
        while (known < keyNames.size() && keyNames[known] != keyView)
            ++known;
        if (known == keyNames.size())
            keyNames.append(keyView.toString());
        const QString key = keyNames[known];
        if (current->Find(key))
            continue;
        current->Add(key, line.mid(eq + 1).toString());
    }
    return model;
}

QByteArray ProjectFileModel::ToBytes() const {
    qsizetype size = 0;
    for (const ProjectSection& s : sections) {
        size += s.name.size() + 4;
        for (const ProjectKey& k : s.keys)
            size += k.key.size() + k.value.size() + 3;
    }
    QString out;
    out.reserve(size + 16);
    for (const ProjectSection& s : sections) {
        out += u'[';
        out += s.name;
        out += QStringLiteral("]\r\n");
        const bool escape = NeedsEscape(s);
        for (const ProjectKey& k : s.keys) {
            out += k.key;
            out += u'=';
            out += escape ? DesignStore::Escape(k.value) : k.value;
            out += QStringLiteral("\r\n");
        }
        if (escape)
            out += kEscaped + QStringLiteral("=1\r\n");
    }
    return EncodeCp1251(out);
}

}  // namespace qx

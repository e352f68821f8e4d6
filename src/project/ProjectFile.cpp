#include "project/ProjectFile.h"

#include <array>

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

ProjectSection& ProjectFileModel::AddSection(const QString& name, qsizetype keys) {
    sections.append({name, {}});
    sections.last().keys.reserve(keys);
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
    // A section's keys are gathered here and moved into it once it is complete, so each
    // section holds exactly its keys.
    QList<ProjectKey> keys;
    qsizetype current = -1;
    auto close = [&] {
        if (current < 0 || keys.isEmpty())
            return;
        QList<ProjectKey>& to = model.sections[current].keys;
        to.reserve(keys.size());
        for (ProjectKey& k : keys)
            to.append(std::move(k));
        keys.clear();
    };
    // The same few key names stand in every section: one copy of each serves all. Only
    // the first names are kept, so a file of ever new names is not searched through.
    QStringList keyNames;
    constexpr qsizetype kSharedNames = 64;
    // Short values (numbers, True) repeat from section to section, and a control's Name
    // is its section's name: such a text is kept once and shared.
    std::array<QString, 256> shortValues;
    auto valueOf = [&](QStringView v) -> QString {
        const QString& name = model.sections[current].name;
        if (!v.isEmpty() && v == name)
            return name;
        if (v.size() > 6)
            return v.toString();
        size_t h = size_t(v.size());
        for (QChar c : v)
            h = h * 31 + c.unicode();
        QString& shared = shortValues[h % shortValues.size()];
        if (shared.isNull() || shared != v)
            shared = v.toString();
        return shared;
    };
    QString text;  // the line being read, decoded; its storage serves every line
    bool duplicate = false;  // the section is a second one of its name: its keys do not count
    const char* const data = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        qsizetype end = i;
        while (end < n && data[end] != '\r' && data[end] != '\n')
            ++end;
        DecodeCp1251Into(QByteArrayView(data + i, end - i), text);
        const QStringView line(text);
        i = end < n ? end + 1 : end;
        if (end < n && data[end] == '\r' && i < n && data[i] == '\n')
            ++i;  // CR LF is one line end

        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.front() == u';')
            continue;
        if (trimmed.front() == u'[') {
            const qsizetype closing = trimmed.indexOf(u']');
            if (closing < 0)
                continue;
            const QString name = trimmed.mid(1, closing - 1).trimmed().toString();
            // Indexed as it is read: the first section of a name counts.
            const qsizetype indexed = model.m_index.size();
            qsizetype& first = model.m_index[name.toCaseFolded()];
            duplicate = model.m_index.size() == indexed;
            if (!duplicate) {
                close();
                first = model.sections.size();
                current = first;
                model.sections.append({name, {}});
            }
            model.m_indexed = model.sections.size();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || current < 0 || duplicate)
            continue;
        const QStringView keyView = line.left(eq).trimmed();
        if (keyView.isEmpty())
            continue;
        qsizetype known = 0;
        while (known < keyNames.size() && keyNames[known] != keyView)
            ++known;
        if (known == keyNames.size() && known < kSharedNames)
            keyNames.append(keyView.toString());
        const QString key = known < keyNames.size() ? keyNames[known] : keyView.toString();
        bool seen = false;
        for (const ProjectKey& k : keys)
            if ((seen = SameName(k.key, key)))
                break;
        if (seen)
            continue;
        keys.append({key, valueOf(line.mid(eq + 1))});
    }
    close();
    return model;
}

QByteArray ProjectFileModel::ToBytes() const {
    qsizetype size = 0;
    for (const ProjectSection& s : sections) {
        size += s.name.size() + 4;
        for (const ProjectKey& k : s.keys)
            size += k.key.size() + k.value.size() + 3;
    }
    // Encoded as it is composed: one byte a character, in one buffer.
    QByteArray out;
    out.reserve(size + 16);
    for (const ProjectSection& s : sections) {
        out += '[';
        AppendCp1251(out, s.name);
        out += "]\r\n";
        const bool escape = NeedsEscape(s);
        for (const ProjectKey& k : s.keys) {
            AppendCp1251(out, k.key);
            out += '=';
            AppendCp1251(out, escape ? DesignStore::Escape(k.value) : k.value);
            out += "\r\n";
        }
        if (escape)
            out += "Escaped=1\r\n";
    }
    return out;
}

}  // namespace qx

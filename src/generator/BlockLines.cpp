/*
 * Searches and edits the generated source as a list of lines, converts file names to and from
 * their quoted resource form, and looks up designed controls by number or name. Line edits rebuild
 * the list in one pass, so indexes found earlier are stale afterwards. Control look-ups return
 * pointers into the snapshot's own list, valid only while that snapshot lives and its controls
 * stay unchanged.
 */
#include "generator/BlockLines.h"

#include "platform/WinPath.h"

namespace qx {

// The length test spares most lines the slower case-blind comparison. Tabs and blanks count, so an
// indented copy of a marker is no match.
int IndexOfLine(const QStringList& lines, const QString& marker) {
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].size() == marker.size() && SameLine(lines[i], marker))
            return i;
    return -1;
}

QString ResourceFileValue(const QString& text) {
    // The size test keeps a lone quote, which both starts and ends with one, from passing as a
    // quoted name.
    if (text.size() < 2 || !text.startsWith(u'"') || !text.endsWith(u'"'))
        return text;
    const QString inner = text.mid(1, text.size() - 2);
    // Only a name whose every backslash is doubled was written in the escaped form; one
    // with a single backslash anywhere is of the earlier form and means what it says.
    QString path;
    path.reserve(inner.size());
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i] != u'\\') {
            path += inner[i];
        } else if (i + 1 < inner.size() && inner[i + 1] == u'\\') {
            path += u'\\';
            ++i;
        } else {
            // Drops what was collected and returns the text untouched. In "\\srv\a.ico" the first
            // pair looks escaped, but the single backslash after srv shows the earlier form, so
            // both leading ones must stay. A lone backslash at the end also lands here.
            return inner;
        }
    }
    return path;
}

QString ResourceFileText(const QString& value) {
    // Reading the value back first keeps a name that is already escaped from having its
    // backslashes doubled again.
    QString path = WindowsFileValue(ResourceFileValue(value));
    path.replace(u'\\', QStringLiteral("\\\\"));
    return u'"' + path + u'"';
}

void RecordMissing(QStringList* missing, const QString& marker) {
    if (missing && !missing->contains(marker, Qt::CaseInsensitive))
        missing->append(marker);
}

// The index must lie between 0 and the line count; the count itself appends. A -1 from IndexOfLine
// must be caught before the call, because mid would then give the whole list twice.
void InsertLines(QStringList& lines, int at, const QStringList& block) {
    if (block.isEmpty())
        return;
    QStringList joined;
    joined.reserve(lines.size() + block.size());
    joined += lines.mid(0, at);
    joined += block;
    joined += lines.mid(at);
    lines = joined;
}

void RemoveMarked(QStringList& lines, const QList<bool>& marks) {
    QStringList kept;
    kept.reserve(lines.size());
    // Marks refer to positions before any removal. A line beyond the end of marks reads as false
    // and is kept.
    for (int i = 0; i < lines.size(); ++i)
        if (!marks.value(i))
            kept.append(lines[i]);
    lines = kept;
}

// A kind without a case here yields null, and FoundControls then reports no controls for it.
int ControlCounters::*CounterOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button: return &ControlCounters::buttonCount;
        case ControlKind::Label: return &ControlCounters::labelCount;
        case ControlKind::Edit: return &ControlCounters::editCount;
        case ControlKind::Memo: return &ControlCounters::memoCount;
        case ControlKind::RichEdit: return &ControlCounters::richEditCount;
        case ControlKind::CheckBox: return &ControlCounters::checkBoxCount;
        case ControlKind::RadioButton: return &ControlCounters::radioButtonCount;
        case ControlKind::ComboBox: return &ControlCounters::comboBoxCount;
        case ControlKind::ListBox: return &ControlCounters::listBoxCount;
        case ControlKind::GroupBox: return &ControlCounters::groupBoxCount;
        case ControlKind::Image: return &ControlCounters::imageCount;
        case ControlKind::OpenDialog: return &ControlCounters::openDialogCount;
        case ControlKind::SaveDialog: return &ControlCounters::saveDialogCount;
        case ControlKind::Shape: return &ControlCounters::shapeCount;
        case ControlKind::Bevel: return &ControlCounters::bevelCount;
        default: return nullptr;
    }
}

QList<const WindowedControlDesign*> FoundControls(const DesignSnapshot& design, ControlKind kind) {
    const auto counter = CounterOf(kind);
    const int count = counter ? design.counters.*counter : 0;
    if (count <= 0)
        return {};
    // The control named prefix N is the one whose Name is the prefix (case aside) and N
    // written as N is written.
    QList<const WindowedControlDesign*> byNumber(count + 1, nullptr);
    const QString prefix = KindPrefix(kind);
    for (const WindowedControlDesign& c : design.controls) {
        if (c.kind != kind || !c.name.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        const QStringView digits = QStringView(c.name).mid(prefix.size());
        bool ok = false;
        const int n = digits.toInt(&ok);
        // Comparing with the number written back rejects spellings such as "button01". With a
        // counter of 3 and controls button3, button01 and button1, the result is button1, button3.
        // Should two names match one number, the first is kept.
        if (ok && n >= 1 && n <= count && digits == QString::number(n) && !byNumber[n])
            byNumber[n] = &c;
    }
    QList<const WindowedControlDesign*> found;
    for (const WindowedControlDesign* c : std::as_const(byNumber))
        if (c)
            found.append(c);
    return found;
}

// Look-ups must fold their key with toCaseFolded too. For a repeated name the later control would
// replace the earlier one.
QHash<QString, const WindowedControlDesign*> ControlsByName(const DesignSnapshot& design) {
    QHash<QString, const WindowedControlDesign*> byName;
    for (const WindowedControlDesign& control : design.controls)
        byName.insert(control.name.toCaseFolded(), &control);
    return byName;
}

}  // namespace qx

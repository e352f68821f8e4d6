#include "generator/BlockSupport.h"

#include <QHash>

namespace qx {

namespace {

int ControlCount(const ControlCounters& n, ControlKind kind) {
    switch (kind) {
        case ControlKind::Button: return n.buttonCount;
        case ControlKind::Label: return n.labelCount;
        case ControlKind::Edit: return n.editCount;
        case ControlKind::Memo: return n.memoCount;
        case ControlKind::RichEdit: return n.richEditCount;
        case ControlKind::CheckBox: return n.checkBoxCount;
        case ControlKind::RadioButton: return n.radioButtonCount;
        case ControlKind::ComboBox: return n.comboBoxCount;
        case ControlKind::ListBox: return n.listBoxCount;
        case ControlKind::GroupBox: return n.groupBoxCount;
        case ControlKind::Image: return n.imageCount;
        case ControlKind::OpenDialog: return n.openDialogCount;
        case ControlKind::SaveDialog: return n.saveDialogCount;
        case ControlKind::Shape: return n.shapeCount;
        case ControlKind::Bevel: return n.bevelCount;
        default: return 0;
    }
}

}  // namespace

QList<const WindowedControlDesign*> FoundControls(const DesignSnapshot& design, ControlKind kind) {
    QList<const WindowedControlDesign*> found;
    const int count = ControlCount(design.counters, kind);
    if (count <= 0)
        return found;
    QHash<QString, const WindowedControlDesign*> byName;
    for (const WindowedControlDesign& control : design.controls)
        byName.insert(control.name.toCaseFolded(), &control);
    const QString prefix = KindPrefix(kind);
    for (int n = 1; n <= count; ++n) {
        const WindowedControlDesign* c = byName.value((prefix + QString::number(n)).toCaseFolded());
        if (c && c->kind == kind)
            found.append(c);
    }
    return found;
}

bool SameLine(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

int IndexOfLine(const QStringList& lines, const QString& marker) {
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].size() == marker.size() && SameLine(lines[i], marker))
            return i;
    return -1;
}

void RecordMissing(QStringList* missing, const QString& marker) {
    if (!missing)
        return;
    for (const QString& m : std::as_const(*missing))
        if (SameLine(m, marker))
            return;
    missing->append(marker);
}

bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

}  // namespace qx

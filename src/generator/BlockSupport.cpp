/*
 * Shared look-ups for the generator: from a control kind to its designed controls, and from a
 * marker text to its line. FoundControls gets the kind's counter through CounterOf and uses it as
 * the upper bound for the numbers it accepts. IndexOfLine and RecordMissing both compare through
 * SameLine, so finding a marker and listing it as missing follow the same rule. Nothing here keeps
 * state between calls.
 */
#include "generator/BlockSupport.h"


namespace qx {

// A kind left out of this switch counts as 0 in FoundControls, so its controls are never found.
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

// The pointers returned point into design.controls, so they hold only while that list lives
// unchanged.
QList<const WindowedControlDesign*> FoundControls(const DesignSnapshot& design, ControlKind kind) {
    const auto counter = CounterOf(kind);
    const int count = counter ? design.counters.*counter : 0;
    // Slot n holds control n, which gives number order in one pass whatever the order of the
    // controls; slot 0 stays null.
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
        // Comparing with the number written back rejects "button01", which parses as 1 but is not
        // "1". The first control to claim a number keeps it.
        if (ok && n >= 1 && n <= count && digits == QString::number(n) && !byNumber[n])
            byNumber[n] = &c;
    }
    QList<const WindowedControlDesign*> found;
    // Deleted controls leave null slots: with a counter of 3 and no button2, the result is
    // button1, button3.
    for (const WindowedControlDesign* c : std::as_const(byNumber))
        if (c)
            found.append(c);
    return found;
}

bool SameLine(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

int IndexOfLine(const QStringList& lines, const QString& marker) {
    // The length test spares lines of another length the slower case-insensitive compare.
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].size() == marker.size() && SameLine(lines[i], marker))
            return i;
    return -1;
}

void RecordMissing(QStringList* missing, const QString& marker) {
    if (!missing)
        return;
    // The spelling recorded first stays.
    for (const QString& m : std::as_const(*missing))
        if (SameLine(m, marker))
            return;
    missing->append(marker);
}

// The test is Unicode-wide, so an accented letter counts too.
bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

}  // namespace qx

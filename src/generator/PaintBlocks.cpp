// The painting code of the designed shapes and bevels: the WM_PAINT scaffold they need,
// added where missing, and one group of lines per item directly below the paint anchor,
// the bevels' above the shapes', each kind in descending number.
//
// One sweep over the source finds the old groups of all items.
#include "generator/Blocks.h"
#include "generator/BlockLines.h"

#include <QHash>

#include <algorithm>

#include "creation/CreationLines.h"
#include "platform/Colors.h"
#include "workspace/SourceSkeleton.h"

namespace qx {

namespace {

const QString Tab = QStringLiteral("\t");
const QString LocalPs = QStringLiteral("LOCAL ps:\t\tPAINTSTRUCT");
const QString LocalHdc = QStringLiteral("LOCAL hdc:\t\tHDC");
const QString LocalRect = QStringLiteral("LOCAL rectwp:\tRECT");
const QString PaintHeader = QStringLiteral("\t.ELSEIF uMsg == WM_PAINT");
const QString EndPaint = QStringLiteral("\t\tinvoke\tEndPaint,hWnd,ADDR ps");
const QString PaintAnchor = QStringLiteral("\t\tmov\t\thdc,eax");
const QString BeginPaint = QStringLiteral("\t\tinvoke\tBeginPaint,hWnd,ADDR ps");
// This prefix and BevelHead both open a new group and let the sweep recognise an old one. If the
// written form changes, groups already in a source are no longer found and stay beside the new
// ones.
const QString ShapeHead = QStringLiteral("\t\tinvoke\tCreatePen,");
const QString BevelHead = QStringLiteral("\t\tmov\t\trectwp.left,");
const QString DrawEdge = QStringLiteral("\t\tinvoke\tDrawEdge,hdc,addr rectwp,");




// The Names tagged in line: every ";" followed by a whole word.
QStringList TagsOf(const QString& line) {
    QStringList tags;
    for (qsizetype at = line.indexOf(u';'); at >= 0; at = line.indexOf(u';', at + 1)) {
        // A ";" directly behind a word character opens no tag: "eax;Shape1" gives none, while
        // "eax" and a tab before ";Shape1" gives Shape1. A blank after the ";" gives none either.
        if (at > 0 && IsWordChar(line[at - 1]))
            continue;
        qsizetype end = at + 1;
        while (end < line.size() && IsWordChar(line[end]))
            ++end;
        if (end > at + 1)
            tags.append(line.mid(at + 1, end - at - 1));
    }
    return tags;
}

// The drawing line carries no tag, so the sweep can know it only by its form: one of the three
// calls ShapeGroup writes, with hdc as first argument.
bool IsShapeDrawing(const QString& line) {
    for (const char* call : {"Rectangle", "Ellipse", "RoundRect"})
        if (line.startsWith(QStringLiteral("\t\tinvoke\t") + QLatin1String(call) + QStringLiteral(",hdc,")))
            return true;
    return false;
}

// Only the low 24 bits count, so -1 is written as the colour FFFFFF.
QString Hex(int rgb) { return ColorToHexText(rgb & 0xFFFFFF, 1); }

QString Box(int l, int t, int r, int b) {
    return QStringLiteral("%1,%2,%3,%4").arg(l).arg(t).arg(r).arg(b);
}

// Builds pen, brush, drawing and clean-up lines in the order the sweep in RefreshShapesAndBevels
// expects: the CreatePen head, three tagged lines, one untagged drawing line, then the clean-up
// lines. A change of that order or number has to be made in both places.
QStringList ShapeGroup(const WindowedControlDesign& s, const DesignStoreSnapshot& store) {
    // No blank may stand between ";" and the Name, or TagsOf would not read it back.
    const QString tag = u';' + s.name;
    const QString penStyle = store.ReadString(s.name, QStringLiteral("PenStyle"), QStringLiteral("PS_SOLID"));
    const QString penWidth = store.ReadString(s.name, QStringLiteral("PenWidth"), QStringLiteral("1"));
    const QString type = store.ReadString(s.name, QStringLiteral("ShapeType"), QStringLiteral("Rectangle"));
    QStringList g = {
        ShapeHead + penStyle + u',' + penWidth + u',' + Hex(s.penColor) + Tab + tag,
        QStringLiteral("\t\tinvoke\tSelectObject,hdc,eax\t\t\t") + tag,
        QStringLiteral("\t\tinvoke\tCreateSolidBrush,") + Hex(s.brushColor) + Tab + Tab + tag,
        QStringLiteral("\t\tinvoke\tSelectObject,hdc,eax\t\t\t") + tag,
    };
    // The square ones draw in the largest square centred in the box.
    const int side = std::min(s.width, s.height);
    // A box at 10,20 of 100 by 60 has side 60, so the square runs from 30,20 to 90,80 and its
    // corner is 60 / 4 = 15. The halves are whole numbers: a width of 101 still gives the left
    // edge 30.
    const int sl = s.left + (s.width - side) / 2;
    const int st = s.top + (s.height - side) / 2;
    const QString box = Box(s.left, s.top, s.left + s.width, s.top + s.height);
    const QString square = Box(sl, st, sl + side, st + side);
    const QString corner = QString::number(side / 4);
    const QString draw = QStringLiteral("\t\tinvoke\t");
    // The stored type doubles as the name of the call here; the square types below map to a call
    // of another name. A type that matches no branch adds no drawing line.
    if (type == QStringLiteral("Rectangle") || type == QStringLiteral("Ellipse"))
        g << draw + type + QStringLiteral(",hdc,") + box;
    else if (type == QStringLiteral("Square"))
        g << draw + QStringLiteral("Rectangle,hdc,") + square;
    else if (type == QStringLiteral("Circle"))
        g << draw + QStringLiteral("Ellipse,hdc,") + square;
    else if (type == QStringLiteral("RoundRect"))
        g << draw + QStringLiteral("RoundRect,hdc,") + box + u',' + corner + u',' + corner;
    else if (type == QStringLiteral("RoundSquare"))
        g << draw + QStringLiteral("RoundRect,hdc,") + square + u',' + corner + u',' + corner;
    g += ShapeCleanupLines(s.name);
    return g;
}

// Writes the four rectangle sides, each tagged, and then the untagged DrawEdge call. The left side
// has to come first, because its line is the head the sweep looks for.
QStringList BevelGroup(const WindowedControlDesign& b, const DesignStoreSnapshot& store) {
    const QString tag = u';' + b.name;
    const QString borderType = store.ReadString(b.name, QStringLiteral("BorderType"), QStringLiteral("BF_RECT"));
    const QString inner = store.ReadString(b.name, QStringLiteral("InnerBorder"), QStringLiteral("BDR_SUNKENINNER"));
    const QString outer = store.ReadString(b.name, QStringLiteral("OuterBorder"), QString());
    // The two borders are joined with "or" only when both are set; an empty one drops out, and
    // with both empty the edge argument is 0.
    const QString edge = !inner.isEmpty() && !outer.isEmpty() ? inner + QStringLiteral(" or ") + outer
                         : !inner.isEmpty()                   ? inner
                         : !outer.isEmpty()                   ? outer
                                                              : QStringLiteral("0");
    const QString right = QString::number(b.left + b.width);
    return {
        BevelHead + QString::number(b.left) + Tab + Tab + tag,
        QStringLiteral("\t\tmov\t\trectwp.right,") + right + (right.size() == 3 ? Tab : Tab + Tab) + tag,
        QStringLiteral("\t\tmov\t\trectwp.top,") + QString::number(b.top) + Tab + Tab + tag,
        QStringLiteral("\t\tmov\t\trectwp.bottom,") + QString::number(b.top + b.height) + Tab + tag,
        DrawEdge + edge + u',' + borderType,
    };
}

// Adds the scaffold lines that no line equals yet: the locals below the window
// procedure's head, the WM_PAINT branch above the WM_CREATE marker.
void EnsureScaffold(QStringList& source, bool bevel, QStringList* missing) {
    // The locals go in before the paint header is looked up, since they shift the lines below the
    // window procedure's head.
    const int head = IndexOfLine(source, Marker::WndProcProc);
    if (head < 0) {
        RecordMissing(missing, Marker::WndProcProc);
    } else {
        // Each missing local goes directly below the head, so the last one inserted stands first.
        // The rectangle is declared for bevels only, as no shape line uses rectwp.
        for (const QString& local : {LocalPs, LocalHdc, bevel ? LocalRect : QString()})
            if (!local.isEmpty() && IndexOfLine(source, local) < 0)
                source.insert(head + 1, local);
    }
    int header = IndexOfLine(source, PaintHeader);
    if (header < 0) {
        const int create = IndexOfLine(source, Marker::WmCreate);
        if (create < 0) {
            RecordMissing(missing, Marker::WmCreate);
            return;
        }
        // The header takes the marker's place and pushes it down, so the marker's old index is now
        // the header's.
        source.insert(create, PaintHeader);
        header = create;
    }
    // Inserted bottom up at one place: the result reads BeginPaint, the hdc store, EndPaint.
    // Groups put below the store therefore draw between BeginPaint and EndPaint.
    for (const QString& line : {EndPaint, PaintAnchor, BeginPaint})
        if (IndexOfLine(source, line) < 0)
            source.insert(header + 1, line);
}

// The items of one kind that exist, in number order.
QList<const WindowedControlDesign*> Items(const QHash<QString, const WindowedControlDesign*>& byName,
                                          ControlKind kind, int count) {
    QList<const WindowedControlDesign*> items;
    for (int n = 1; n <= count; ++n) {
        // Numbers may have gaps; a missing control, or one of another kind under that name, is
        // passed over. The key is case folded for the lookup in byName.
        const WindowedControlDesign* c = byName.value((KindPrefix(kind) + QString::number(n)).toCaseFolded());
        if (c && c->kind == kind)
            items.append(c);
    }
    return items;
}

}  // namespace

void RefreshShapesAndBevels(QStringList& source, const DesignSnapshot& design, QStringList* missingMarkers) {
    if (source.isEmpty() || (design.counters.shapeCount <= 0 && design.counters.bevelCount <= 0))
        return;
    const QHash<QString, const WindowedControlDesign*> byName = ControlsByName(design);
    const QList<const WindowedControlDesign*> shapes = Items(byName, ControlKind::Shape, design.counters.shapeCount);
    const QList<const WindowedControlDesign*> bevels = Items(byName, ControlKind::Bevel, design.counters.bevelCount);
    if (shapes.isEmpty() && bevels.isEmpty())
        return;

    if (!shapes.isEmpty())
        EnsureScaffold(source, false, missingMarkers);
    // After a run for shapes this normally adds just the rectangle local, since lines already
    // present are not written again.
    if (!bevels.isEmpty())
        EnsureScaffold(source, true, missingMarkers);
    if (IndexOfLine(source, PaintAnchor) < 0) {
        // Without the anchor the groups have no place: they stay as they are.
        RecordMissing(missingMarkers, PaintAnchor);
        return;
    }

    // The old groups: a head line tagged with an item's Name and the tagged lines below
    // it, then its untagged drawing line, and for a shape the tagged clean-up lines.
    QHash<QString, bool> itemIsShape;  // Name (case counting) -> shape or bevel
    for (const WindowedControlDesign* s : shapes)
        itemIsShape.insert(s->name, true);
    for (const WindowedControlDesign* b : bevels)
        itemIsShape.insert(b->name, false);
    // Sized only now, because the scaffold may have added lines and the marks go by index.
    QList<bool> drop(source.size(), false);
    for (int i = 0; i < source.size(); ++i) {
        const QString& line = source[i];
        const bool shapeHead = line.startsWith(ShapeHead);
        if (!shapeHead && !line.startsWith(BevelHead))
            continue;
        QString name;
        for (const QString& t : TagsOf(line)) {
            const auto it = itemIsShape.constFind(t);
            // The tag must name an item of the head's own kind: a CreatePen line tagged with a
            // bevel's Name is no head. Lines tagged with names outside the design stay untouched.
            if (it != itemIsShape.constEnd() && *it == shapeHead) {
                name = t;
                break;
            }
        }
        if (name.isEmpty())
            continue;
        int next = i;
        drop[next++] = true;
        // Compares whole tags, so the group of Shape1 does not run on into lines tagged Shape10.
        auto taggedHere = [&](int k) { return k < source.size() && TagsOf(source[k]).contains(name); };
        // Both kinds write exactly three tagged lines after the head: two selections and the brush
        // for a shape, the right, top and bottom sides for a bevel. Fewer are taken if the tags
        // end sooner.
        for (int k = 0; k < 3 && taggedHere(next); ++k)
            drop[next++] = true;
        if (next < source.size() && (shapeHead ? IsShapeDrawing(source[next]) : source[next].startsWith(DrawEdge)))
            drop[next++] = true;
        if (shapeHead) {
            const QStringList cleanup = ShapeCleanupLines(name);
            // Clean-up lines are taken only while they equal the generated ones in order; the
            // first that differs ends the group and stays.
            for (int k = 0; k < cleanup.size() && next < source.size() && source[next] == cleanup[k]; ++k)
                drop[next++] = true;
        }
        // The loop's own step then lands on the first line after the group, which may be the head
        // of the next one.
        i = next - 1;
    }
    RemoveMarked(source, drop);

    // The new groups below the anchor: bevels first, each kind from the highest number.
    QStringList block;
    // Later calls paint over earlier ones, so shapes cover bevels, and within a kind the lower
    // number covers the higher.
    for (auto b = bevels.crbegin(); b != bevels.crend(); ++b)
        block += BevelGroup(**b, design.store);
    for (auto s = shapes.crbegin(); s != shapes.crend(); ++s)
        block += ShapeGroup(**s, design.store);
    // The anchor is looked up again because the removal may have taken lines above it.
    InsertLines(source, IndexOfLine(source, PaintAnchor) + 1, block);
}

}  // namespace qx

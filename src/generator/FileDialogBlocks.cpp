// The open and save dialogs: the shared file-name buffer, each dialog's record, title and
// filter data, and the lines (the body) that fill the record, show the dialog and put the
// chosen file into the caption, under the WM_CREATE marker or in a push button's click
// branch. A body of the form written before the caption test is renewed like the current
// one.
//
// Each dialog's turn refreshes its data lines with the line-refresh method and then
// renews its body. Data lines and bodies never touch each other's lines, so the data of
// all dialogs is refreshed first and the bodies after, each over a chain of the lines in
// which the turns' deletions and insertions cost the same wherever they fall.
#include "generator/Blocks.h"

#include <QHash>
#include <QSet>

#include <array>

#include "creation/CreationLines.h"
#include "creation/DeletionLines.h"
#include "generator/BlockLines.h"
#include "generator/LineChain.h"
#include "workspace/SourceSkeleton.h"

namespace qx {

namespace {

const QString Quote = QStringLiteral("\"");
const QString BufferLine = QStringLiteral("buffer\t\t\tdb 512 dup(?)");
const QString Continuation = QStringLiteral("\t\t\t\tdb \"");
const QString WmCreateIndent = QStringLiteral("\t\t");
const QString ButtonIndent = QStringLiteral("\t\t\t\t\t");

QList<const WindowedControlDesign*> Dialogs(const DesignSnapshot& design) {
    return FoundControls(design, ControlKind::OpenDialog) + FoundControls(design, ControlKind::SaveDialog);
}

// ---- data lines ----------------------------------------------------------------------

struct DataStep {
    QString prefix;
    bool wholeWord = true;
    bool continued = false;  // old lines take the continuation lines below them along
    QString marker;
    QStringList lines;       // inserted as they stand, directly under the marker
};

QList<DataStep> DataSteps(const QList<const WindowedControlDesign*>& dialogs) {
    QList<DataStep> steps;
    for (const WindowedControlDesign* d : dialogs) {
        const QString& name = d->name;
        steps.append({BufferLine, true, false, Marker::DataUninit, {BufferLine}});
        const QString record = name + QStringLiteral("STR\t\tOPENFILENAME <>");
        steps.append({record, true, false, Marker::Data, {record}});
        const QString title = QStringLiteral("Title") + name;
        steps.append({title, true, false, Marker::Data,
                      {title + QStringLiteral("\tdb ") + Quote + d->title + Quote + QStringLiteral(",0")}});
        steps.append({QStringLiteral("Filter") + name, false, true, Marker::Data, BuildDialogFilterData(name, d->filter)});
    }
    return steps;
}

// The passes of the steps in order, each deleting the old lines it recognises where they
// stand and inserting its lines under its marker, or at the top of the source when the
// marker is missing. Of the new lines only the buffer line is another step's old line.
QStringList RefreshDataLines(const QStringList& source, const QList<DataStep>& steps, QStringList* missing) {
    if (source.isEmpty())
        return source;
    LineChain chain(source);
    QHash<QString, int> markerAt;
    for (const DataStep& step : steps)
        markerAt.insert(step.marker.toCaseFolded(), LineChain::None);
    for (int i = 0; i < source.size(); ++i) {
        if (source[i].size() != Marker::Data.size() && source[i].size() != Marker::DataUninit.size())
            continue;
        const auto it = markerAt.find(source[i].toCaseFolded());
        if (it != markerAt.end() && *it == LineChain::None)
            *it = i;
    }

    // Each old line goes in the first pass that recognises it.
    QList<bool> active(steps.size(), false);
    QHash<QString, int> firstStep;  // prefix -> the first active step with it
    QList<qsizetype> lengths;
    for (int s = 0; s < steps.size(); ++s) {
        if (markerAt.value(steps[s].marker.toCaseFolded()) == LineChain::None)
            RecordMissing(missing, steps[s].marker);  // its lines go to the top
        active[s] = true;
        if (!firstStep.contains(steps[s].prefix)) {
            firstStep.insert(steps[s].prefix, s);
            if (!lengths.contains(steps[s].prefix.size()))
                lengths.append(steps[s].prefix.size());
        }
    }
    QSet<char16_t> leads;  // the prefixes' first characters: a first test of a line
    for (auto it = firstStep.cbegin(); it != firstStep.cend(); ++it)
        leads.insert(it.key().front().unicode());
    QList<QList<int>> oldLines(steps.size());
    for (int i = 0; i < source.size(); ++i) {
        if (source[i].isEmpty() || !leads.contains(source[i].front().unicode()))
            continue;
        int taker = -1;
        for (const qsizetype length : std::as_const(lengths)) {
            if (length > source[i].size())
                continue;
            const auto it = firstStep.constFind(QString::fromRawData(source[i].constData(), length));
            if (it == firstStep.constEnd() || (taker >= 0 && *it > taker))
                continue;
            if (!steps[*it].wholeWord || ContainsWholeWord(steps[*it].prefix, source[i]))
                taker = *it;
        }
        if (taker >= 0)
            oldLines[taker].append(i);
    }

    int buffer = LineChain::None;  // the buffer line the last pass wrote
    for (int s = 0; s < steps.size(); ++s) {
        if (!active[s])
            continue;
        const DataStep& step = steps[s];
        for (const int line : std::as_const(oldLines[s])) {
            if (!chain.Alive(line))
                continue;
            int next = chain.Next(line);
            chain.Remove(line);
            while (step.continued && next != LineChain::None && chain.Text(next).startsWith(Continuation)) {
                const int after = chain.Next(next);
                chain.Remove(next);
                next = after;
            }
        }
        const bool bufferStep = step.prefix == BufferLine;
        if (bufferStep && buffer != LineChain::None)
            chain.Remove(buffer);
        int at = markerAt.value(step.marker.toCaseFolded());
        for (const QString& line : step.lines)
            at = chain.InsertAfter(at, line);
        if (bufferStep)
            buffer = at;
    }
    return chain.Lines();
}

// ---- bodies ---------------------------------------------------------------------------

// A dialog's body at an indent: its forms (the current one first), each line indented.
struct BodyForms {
    QString indent;
    QList<QStringList> forms;
    QStringList Current() const {
        QStringList lines;
        for (const QString& line : forms[0])
            lines.append(indent + line);
        return lines;
    }
};

// The lines from first that read as one of the body's forms (case aside), the longest that
// matches; an empty list when none does.
QList<int> BodyAt(const LineChain& chain, int first, const BodyForms& body) {
    QList<int> best;
    for (const QStringList& form : body.forms) {
        QList<int> lines;
        int line = first;
        for (int k = 0; k < form.size(); ++k, line = chain.Next(line)) {
            if (line == LineChain::None || !IsFileDialogBodyLine(form, k, body.indent, chain.Text(line), true)) {
                lines.clear();
                break;
            }
            lines.append(line);
        }
        if (lines.size() > best.size())
            best = lines;
    }
    return best;
}

QStringList RefreshBodies(const QStringList& source, const QList<const WindowedControlDesign*>& dialogs,
                          QStringList* missing) {
    LineChain chain(source);
    const bool empty = source.isEmpty();

    // Line 1 of both forms of every body, the click branches' heads and placeholders the
    // dialogs name, and the WM_CREATE marker, each found in one sweep.
    QList<std::array<BodyForms, 2>> bodies;
    QHash<QString, QList<int>> occurrences;  // folded line -> lines equal to it, in order
    // A first test of a line: its length with its last character, case aside.
    auto shape = [](const QString& line) {
        return quint64(line.size()) << 32 | line.back().toCaseFolded().unicode();
    };
    QSet<quint64> shapes;
    auto want = [&](const QString& line) {
        occurrences.insert(line.toCaseFolded(), {});
        shapes.insert(shape(line));
    };
    for (const WindowedControlDesign* d : dialogs) {
        const QList<QStringList> forms = FileDialogBodyForms(d->kind, d->name);
        bodies.append({BodyForms{WmCreateIndent, forms}, BodyForms{ButtonIndent, forms}});
        want(WmCreateIndent + forms[0][0]);
        want(ButtonIndent + forms[0][0]);
        if (d->associate != QStringLiteral("WM_CREATE")) {
            want(CommandBranchHead(d->associate));
            want(CommandPlaceholder(d->associate));
        }
    }
    want(Marker::WmCreate);
    for (int i = 0; i < source.size(); ++i) {
        if (source[i].isEmpty() || !shapes.contains(shape(source[i])))
            continue;
        const auto it = occurrences.find(source[i].toCaseFolded());
        if (it != occurrences.end())
            it->append(i);
    }
    auto first = [&](const QString& line) {
        const QList<int>& at = occurrences[line.toCaseFolded()];
        return at.isEmpty() ? LineChain::None : at.first();
    };
    const int marker = first(Marker::WmCreate);

    for (int d = 0; d < dialogs.size(); ++d) {
        // The old bodies go, in both forms; one the user has edited stays, and is then the
        // dialog's only body.
        bool edited = false;
        for (const BodyForms& body : bodies[d]) {
            for (const int line : occurrences[(body.indent + body.forms[0][0]).toCaseFolded()]) {
                if (!chain.Alive(line))
                    continue;
                const QList<int> old = BodyAt(chain, line, body);
                edited = edited || old.isEmpty();
                for (const int l : old)
                    chain.Remove(l);
            }
        }
        if (edited)
            continue;

        const QString& associate = dialogs[d]->associate;
        int at = LineChain::None;
        if (associate == QStringLiteral("WM_CREATE")) {
            // Without the marker the body becomes the first lines of the text.
            if (marker == LineChain::None && !empty)
                RecordMissing(missing, Marker::WmCreate);
            at = marker;
        } else {
            const QString headLine = CommandBranchHead(associate);
            const int head = first(headLine);
            if (head == LineChain::None) {
                if (!empty)
                    RecordMissing(missing, headLine);
                continue;
            }
            // The placeholder goes when it is the first one and stands where the branch
            // has it; the body takes its place below the BN_CLICKED test.
            QList<int>& placeholders = occurrences[CommandPlaceholder(associate).toCaseFolded()];
            while (!placeholders.isEmpty() && !chain.Alive(placeholders.first()))
                placeholders.removeFirst();
            if (!placeholders.isEmpty() && chain.Skip(head, 3) == placeholders.first())
                chain.Remove(placeholders.takeFirst());
            at = chain.Skip(head, 2);
            if (at == LineChain::None) {
                RecordMissing(missing, headLine);
                continue;
            }
        }
        for (const QString& line : bodies[d][associate == QStringLiteral("WM_CREATE") ? 0 : 1].Current())
            at = chain.InsertAfter(at, line);
    }
    return chain.Lines();
}

}  // namespace

QStringList BuildDialogFilterData(const QString& name, const QString& filter) {
    struct Pair {
        QString description;
        QString mask;
    };
    QList<Pair> pairs;
    qsizetype start = 0;
    for (qsizetype bar = filter.indexOf(u'|'); bar >= 0; start = bar + 1, bar = filter.indexOf(u'|', start)) {
        const QString piece = filter.mid(start, bar - start);
        const qsizetype equals = piece.indexOf(u'=');
        // MASM takes no empty string, so a pair without a description or a mask is left out.
        if (equals > 0 && equals + 1 < piece.size())
            pairs.append({piece.left(equals), piece.mid(equals + 1)});
    }
    const QString label = QStringLiteral("Filter") + name + u'\t';
    if (pairs.isEmpty())
        return {label + QStringLiteral("db 0,0")};
    QStringList lines;
    for (qsizetype i = 0; i < pairs.size(); ++i)
        lines.append((i == 0 ? label : QStringLiteral("\t\t\t\t")) + QStringLiteral("db ") + Quote +
                     pairs[i].description + Quote + QStringLiteral(",0,") + Quote + pairs[i].mask + Quote +
                     (i + 1 == pairs.size() ? QStringLiteral(",0,0") : QStringLiteral(",0")));
    return lines;
}

void RefreshFileDialogs(QStringList& source, const DesignSnapshot& design, QStringList* missingMarkers) {
    const QList<const WindowedControlDesign*> dialogs = Dialogs(design);
    if (dialogs.isEmpty())
        return;
    if (!source.isEmpty())
        source = RefreshDataLines(source, DataSteps(dialogs), missingMarkers);
    source = RefreshBodies(source, dialogs, missingMarkers);
}

}  // namespace qx

#include "generator/Regeneration.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include "creation/DeletionLines.h"
#include "workspace/SourceSkeleton.h"

namespace qx {

namespace {

const QString Tab = QStringLiteral("\t");
const QString Quote = QStringLiteral("\"");

// Markers are found the way the line list's index-of finds them: whole line, case aside.
QString MarkerKey(const QString& line) { return line.toCaseFolded(); }

}  // namespace

QStringList RefreshLines(const QStringList& source, const QList<LineRefresh>& steps,
                         QStringList* missingMarkers) {
    if (source.isEmpty() || steps.isEmpty())
        return source;
    const int lineCount = int(source.size());

    // Where each marker stands: its first line, found in one sweep. No step inserts or
    // deletes a marker line, so the places hold for the whole run.
    QHash<QString, int> markerAt;
    QSet<qsizetype> markerLengths;
    for (const LineRefresh& step : steps) {
        markerAt.insert(MarkerKey(step.marker), -1);
        markerLengths.insert(step.marker.size());
    }
    for (int i = 0; i < lineCount; ++i) {
        if (!markerLengths.contains(source[i].size()))
            continue;
        const auto it = markerAt.find(MarkerKey(source[i]));
        if (it != markerAt.end() && *it < 0)
            *it = i;
    }

    // Steps without their marker change nothing; the others are filed by prefix.
    QList<int> anchor(steps.size(), -1);
    QHash<QString, QList<int>> stepsByPrefix;
    QList<qsizetype> prefixLengths;
    QSet<QString> recorded;
    if (missingMarkers)
        for (const QString& m : std::as_const(*missingMarkers))
            recorded.insert(MarkerKey(m));
    for (int s = 0; s < steps.size(); ++s) {
        const LineRefresh& step = steps[s];
        anchor[s] = markerAt.value(MarkerKey(step.marker), -1);
        if (anchor[s] < 0) {
            if (missingMarkers && !recorded.contains(MarkerKey(step.marker))) {
                recorded.insert(MarkerKey(step.marker));
                missingMarkers->append(step.marker);
            }
            continue;
        }
        if (step.prefix.isEmpty())
            continue;
        QList<int>& filed = stepsByPrefix[step.prefix];
        if (filed.isEmpty())
            prefixLengths.append(step.prefix.size());
        filed.append(s);
    }
    std::sort(prefixLengths.begin(), prefixLengths.end());
    prefixLengths.erase(std::unique(prefixLengths.begin(), prefixLengths.end()), prefixLengths.end());

    // True when a step after `after` takes line for one of its old lines.
    auto takenLater = [&](const QString& line, int after) {
        for (const qsizetype length : std::as_const(prefixLengths)) {
            if (length > line.size())
                break;
            const auto it = stepsByPrefix.constFind(line.left(length));
            if (it == stepsByPrefix.constEnd())
                continue;
            for (const int s : *it)
                if (s > after && (!steps[s].wholeWord || ContainsWholeWord(steps[s].prefix, line)))
                    return true;
        }
        return false;
    };

    // A source line goes when any step takes it. A new line stays unless a later step
    // takes it; the survivors stand under their marker, the latest first.
    QHash<int, QStringList> inserted;
    for (int s = 0; s < steps.size(); ++s)
        if (anchor[s] >= 0 && steps[s].line && !takenLater(*steps[s].line, s))
            inserted[anchor[s]].append(*steps[s].line);

    QStringList result;
    result.reserve(lineCount);
    for (int i = 0; i < lineCount; ++i) {
        if (!takenLater(source[i], -1))
            result.append(source[i]);
        const auto it = inserted.constFind(i);
        if (it != inserted.constEnd())
            for (auto line = it->crbegin(); line != it->crend(); ++line)
                result.append(*line);
    }
    return result;
}

QList<LineRefresh> ButtonRefreshes(const DesignSnapshot& design) {
    // Components are found by Name without regard to case.
    QHash<QString, const WindowedControlDesign*> byName;
    for (const WindowedControlDesign& control : design.controls)
        byName.insert(control.name.toCaseFolded(), &control);

    const bool fontLine = design.formFont != QStringLiteral("[Default]");
    QList<LineRefresh> steps;
    for (int n = 1; n <= design.counters.buttonCount; ++n) {
        const WindowedControlDesign* button = byName.value((KindPrefix(ControlKind::Button) + QString::number(n)).toCaseFolded());
        if (!button || button->kind != ControlKind::Button)
            continue;
        const QString& name = button->name;

        const QString id = name + QStringLiteral("ID");
        steps.append({id, true, Marker::Const, id + Tab + Tab + QStringLiteral("equ ") + QString::number(button->tag)});

        const QString handle = QStringLiteral("hwnd") + name;
        steps.append({handle, true, Marker::DataUninit, handle + Tab + Tab + QStringLiteral("HWND ?")});

        const QString text = QStringLiteral("Text") + name;
        steps.append({text, true, Marker::Data,
                      text + Tab + Tab +
                          (button->caption.isEmpty() ? QStringLiteral("db 0,0")
                                                     : QStringLiteral("db ") + Quote + button->caption + Quote + QStringLiteral(",0"))});

        const QString font = QStringLiteral("\t\tinvoke\tSendMessage,hwnd") + name + QStringLiteral(",WM_SETFONT,hFontN,1");
        steps.append({font, true, Marker::WmCreate, fontLine ? std::optional<QString>(font) : std::nullopt});

        const QString store = QStringLiteral("\t\tmov\t\thwnd") + name + QStringLiteral(",eax");
        steps.append({store, true, Marker::WmCreate, store});

        const QString create = QStringLiteral("invoke CreateWindowEx,0,ADDR BtnClName,ADDR Text") + name;
        const QString suffix = button->visible == QStringLiteral("True") ? QStringLiteral(" or WS_VISIBLE,") : QStringLiteral(",");
        steps.append({create, true, Marker::WmCreate,
                      create + u',' + design.styles.button + suffix + QString::number(button->left) + u',' +
                          QString::number(button->top) + u',' + QString::number(button->width) + u',' +
                          QString::number(button->height) + QStringLiteral(",hWnd,") + name +
                          QStringLiteral("ID,hInstance,0")});
    }
    return steps;
}

QStringList RegenerateSource(const QStringList& source, const DesignSnapshot& design,
                             QStringList* missingMarkers) {
    return RefreshLines(source, ButtonRefreshes(design), missingMarkers);
}

QString MissingMarkersWarning(const QStringList& missingMarkers) {
    if (missingMarkers.isEmpty())
        return {};
    static const QRegularExpression tabs(QStringLiteral("\t+"));
    QString text = QStringLiteral("Не найдены строки-маркеры, часть кода не обновлена:");
    for (const QString& marker : missingMarkers)
        text += u'\n' + QString(marker).replace(tabs, QStringLiteral(" ")).trimmed();
    return text;
}

}  // namespace qx

#include "generator/Regeneration.h"

#include "generator/Blocks.h"
#include "generator/BlockLines.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <memory>
#include <vector>

#include "creation/DeletionLines.h"
#include "platform/WinPath.h"
#include "workspace/SourceSkeleton.h"

namespace qx {

namespace {

const QString Tab = QStringLiteral("\t");
const QString Quote = QStringLiteral("\"");

// Markers are found the way the line list's index-of finds them: whole line, case aside.
QString MarkerKey(const QString& line) { return line.toCaseFolded(); }

// The length of a line's first `length` characters with the first and the last of them.
quint64 Shape(const QString& line, qsizetype length) {
    return quint64(length) << 32 | quint64(line.front().unicode()) << 16 | line.at(length - 1).unicode();
}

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
    QSet<QString> spelt;  // the markers as the steps spell them, each folded once
    for (const LineRefresh& step : steps) {
        if (spelt.contains(step.marker))
            continue;
        spelt.insert(step.marker);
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

    // Every step is filed by its prefix. A step without its marker inserts at the top of
    // the source (the missing marker's -1, plus one) and its marker is recorded.
    QList<int> anchor(steps.size(), -1);
    // The steps with a prefix: the last of them, and the last without the whole-word test.
    struct Filed {
        int last;
        int lastWithoutWordTest;
        int matcher = -1;  // in matchers, made when first needed
    };
    std::vector<std::unique_ptr<QStringMatcher>> matchers;
    QHash<QString, Filed> stepsByPrefix;
    // A cheap first test: the prefixes' lengths by their first character, and the length
    // with the first and last character of each prefix.
    QHash<char16_t, QList<qsizetype>> prefixLengths;
    QSet<quint64> shapes;
    QSet<QString> recorded;
    if (missingMarkers)
        for (const QString& m : std::as_const(*missingMarkers))
            recorded.insert(MarkerKey(m));
    QHash<QString, int> anchorOf;  // by the marker as the steps spell it
    for (int s = 0; s < steps.size(); ++s) {
        const LineRefresh& step = steps[s];
        auto known = anchorOf.constFind(step.marker);
        if (known == anchorOf.constEnd())
            known = anchorOf.insert(step.marker, markerAt.value(MarkerKey(step.marker), -1));
        anchor[s] = *known;
        if (anchor[s] < 0 && missingMarkers && !recorded.contains(MarkerKey(step.marker))) {
            recorded.insert(MarkerKey(step.marker));
            missingMarkers->append(step.marker);
        }
        if (step.prefix.isEmpty())
            continue;
        const auto filed = stepsByPrefix.find(step.prefix);
        if (filed == stepsByPrefix.end()) {
            prefixLengths[step.prefix.front().unicode()].append(step.prefix.size());
            shapes.insert(Shape(step.prefix, step.prefix.size()));
            stepsByPrefix.insert(step.prefix, {s, step.wholeWord ? -1 : s});
        } else {
            filed->last = s;
            if (!step.wholeWord)
                filed->lastWithoutWordTest = s;
        }
    }
    for (QList<qsizetype>& lengths : prefixLengths) {
        std::sort(lengths.begin(), lengths.end());
        lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    }

    // True when a step after `after` takes line for one of its old lines.
    auto takenLater = [&](const QString& line, int after) {
        if (line.isEmpty())
            return false;
        const auto lead = prefixLengths.constFind(line.front().unicode());
        if (lead == prefixLengths.constEnd())
            return false;
        for (const qsizetype length : *lead) {
            if (length > line.size())
                break;
            if (!shapes.contains(Shape(line, length)))
                continue;
            // The line's leading characters as a key, without a copy.
            const auto it = stepsByPrefix.find(QString::fromRawData(line.constData(), length));
            if (it == stepsByPrefix.end())
                continue;
            // The prefix stands at the line's start, so it is a whole word there when no
            // word character follows; else a later occurrence may be one.
            if (it->lastWithoutWordTest > after)
                return true;
            if (it->last <= after)
                continue;
            if (length == line.size() || !IsWordChar(line.at(length)))
                return true;
            // Not a whole word at the start: a later match of it, case aside, may be one.
            if (it->matcher < 0) {
                it->matcher = int(matchers.size());
                matchers.push_back(std::make_unique<QStringMatcher>(it.key(), Qt::CaseInsensitive));
            }
            if (ContainsWord(line, *matchers[it->matcher], 1))
                return true;
        }
        return false;
    };

    // A source line goes when any step takes it. A new line stays unless a later step
    // takes it; the survivors stand under their marker, the latest first.
    QHash<int, QStringList> inserted;  // under the line of that index; -1: at the top
    for (int s = 0; s < steps.size(); ++s)
        if (steps[s].line && !takenLater(*steps[s].line, s))
            inserted[anchor[s]].append(*steps[s].line);

    QStringList result;
    result.reserve(lineCount);
    const auto top = inserted.constFind(-1);
    if (top != inserted.constEnd())
        for (auto line = top->crbegin(); line != top->crend(); ++line)
            result.append(*line);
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
    const bool fontLine = design.formFont != QStringLiteral("[Default]");
    QList<LineRefresh> steps;
    for (const WindowedControlDesign* button : FoundControls(design, ControlKind::Button)) {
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

namespace {

const QString CaptionLabel = QStringLiteral("Caption");
const QString SystemBackground = QStringLiteral("\tmov\t\twc.hbrBackground,COLOR_");
const QString SkeletonBackground = QStringLiteral("\tmov\t\twc.hbrBackground,COLOR_BTNFACE+1");
const QString SolidBrush = QStringLiteral("\tinvoke\tCreateSolidBrush,eax");
const QString BrushBackground = QStringLiteral("\tmov\t\twc.hbrBackground,eax");
const QString CreateWindowCall = QStringLiteral("invoke CreateWindowEx,");
const QString WinMainEnd = QStringLiteral("WinMain endp");
const QString LocalRect = QStringLiteral("LOCAL rect\t:RECT");
const QString EnableWindowOff = QStringLiteral("\tINVOKE\tEnableWindow,hwnd,FALSE");

// Step 1: every caption data line, replaced where it stands. "Caption" must be the whole
// label, so CaptionText... and Caption2... are someone else's lines.
void RefreshCaption(QStringList& source, const MainWindowDesign& w) {
    const QString line = CaptionLabel + Tab + Tab + Tab +
                         (w.caption.isEmpty() ? QStringLiteral("db 0,0")
                                              : QStringLiteral("db ") + Quote + w.caption + Quote + QStringLiteral(",0"));
    for (QString& s : source)
        if (s.startsWith(CaptionLabel) && s.size() > CaptionLabel.size() && !IsWordChar(s.at(CaptionLabel.size())))
            s = line;
}

// Step 2: the system-colour line or the RGB group of a custom colour, at the place of the
// old one (or old group).
void RefreshBackground(QStringList& source, const MainWindowDesign& w, QStringList* missing) {
    int place = -1;
    for (int i = 0; i < source.size();) {
        if (source[i].startsWith(SolidBrush)) {
            int first = i;
            int last = i;
            if (i > 0 && source[i - 1].startsWith(QStringLiteral("\tRGB\t")))
                first = i - 1;
            if (i + 1 < source.size() && source[i + 1] == BrushBackground)
                last = i + 1;
            source.remove(first, last - first + 1);
            place = i = first;
        } else if (source[i].startsWith(SystemBackground)) {
            source.removeAt(i);
            place = i;
        } else {
            ++i;
        }
    }
    if (place < 0) {
        RecordMissing(missing, SkeletonBackground);
        return;
    }
    if (w.color.size() >= 2 && w.color[0] == u'C' && w.color[1] == u'O') {
        source.insert(place, SystemBackground.left(SystemBackground.size() - 6) + w.color + QStringLiteral("+1"));
        return;
    }
    const QString rgb = QStringLiteral("\tRGB\t\t%1,%2,%3").arg(w.rgb & 0xFF).arg((w.rgb >> 8) & 0xFF).arg((w.rgb >> 16) & 0xFF);
    source.insert(place, BrushBackground);
    source.insert(place, SolidBrush);
    source.insert(place, rgb);
}

// Steps 3 and 4: the load line directly above the wc line that stores the handle.
void RefreshLoad(QStringList& source, const QString& store, const QString& load, const QString& system,
                 const QString& value, const QString& resourceId, QStringList* missing) {
    const QString oldLoad = QStringLiteral("\tinvoke\t") + load + u',';
    for (int i = 1; i < source.size(); ++i)
        if (source[i].startsWith(store) && source[i - 1].startsWith(oldLoad))
            source.removeAt(--i);
    const int at = IndexOfLine(source, store);
    if (at < 0) {
        RecordMissing(missing, store);
        return;
    }
    source.insert(at, oldLoad + (value.startsWith(system) ? QStringLiteral("NULL,") + value
                                                          : QStringLiteral("hInst,") + resourceId));
}

// The creation call's pieces up to its style, by BorderStyle.
QString StylePieces(const MainWindowDesign& w) {
    const QString topmost = w.formStyle == QStringLiteral("WS_EX_TOPMOST") ? QStringLiteral("WS_EX_TOPMOST,") : QStringLiteral("0,");
    const bool noIcons = w.borderIcons == QStringLiteral("0");
    const QString& style = w.borderStyle;
    QString ex;
    QString ws;
    if (style == QStringLiteral("WS_EX_TOOLWINDOW")) {
        ex = QStringLiteral("WS_EX_TOOLWINDOW or ") + w.formStyle + u',';
        ws = noIcons ? QStringLiteral("0,") : w.borderIcons + QStringLiteral(" or WS_CAPTION,");
    } else if (style == QStringLiteral("SizeToolWindow")) {
        ex = w.formStyle == QStringLiteral("WS_EX_TOPMOST") ? QStringLiteral("WS_EX_TOOLWINDOW or WS_EX_TOPMOST,")
                                                            : QStringLiteral("WS_EX_TOOLWINDOW,");
        ws = noIcons ? QStringLiteral("WS_SIZEBOX,") : QStringLiteral("WS_SYSMENU or WS_SIZEBOX,");
    } else if (style == QStringLiteral("WS_POPUP")) {
        ex = topmost;
        ws = QStringLiteral("WS_POPUP,");
    } else if (style == QStringLiteral("WS_SIZEBOX")) {
        ex = topmost;
        ws = noIcons ? QStringLiteral("WS_SIZEBOX,") : w.borderIcons + QStringLiteral(" or WS_SIZEBOX,");
    } else if (style == QStringLiteral("Single")) {
        ex = topmost;
        ws = noIcons ? QStringLiteral("0,") : w.borderIcons + u',';
    } else {
        ex = topmost;
        ws = QStringLiteral("WS_OVERLAPPEDWINDOW,");
    }
    return ex + QStringLiteral("ADDR ClassName,ADDR Caption,") + ws;
}

// The lines that compute a position from the work area, and the X and Y they give.
struct PositionCode {
    QStringList lines;
    QString x;
    QString y;
};

std::optional<PositionCode> ComputedPosition(const MainWindowDesign& w) {
    const QString spi = QStringLiteral("\tinvoke\tSystemParametersInfo,SPI_GETWORKAREA,0,addr rect,0");
    auto op = [](const char* mnemonic, const QString& args) {
        return Tab + QLatin1String(mnemonic) + Tab + Tab + args;
    };
    const QString width = QString::number(w.width);
    const QString height = QString::number(w.height);
    const QString& p = w.position;
    if (p == QStringLiteral("DesktopCenter"))
        return PositionCode{{spi, op("mov", "edx,rect.bottom"), op("mov", "eax," + height), op("shr", "edx,1"),
                             op("shr", "eax,1"), op("sub", "edx,eax"), op("mov", "eax,rect.right"),
                             op("mov", "ecx," + width), op("shr", "eax,1"), op("shr", "ecx,1"), op("sub", "eax,ecx")},
                            "eax,", "edx,"};
    if (p == QStringLiteral("LeftBottom"))
        return PositionCode{{spi, op("mov", "edx,rect.bottom"), op("sub", "edx," + height)}, "0,", "edx,"};
    if (p == QStringLiteral("RightBottom"))
        return PositionCode{{spi, op("mov", "eax,rect.right"), op("sub", "eax," + width), op("mov", "edx,rect.bottom"),
                             op("sub", "edx," + height)},
                            "eax,", "edx,"};
    if (p == QStringLiteral("CenterBottom"))
        return PositionCode{{spi, op("mov", "eax,rect.right"), op("shr", "eax,1"), op("mov", "ebx," + width),
                             op("shr", "ebx,1"), op("sub", "eax,ebx"), op("mov", "edx,rect.bottom"),
                             op("sub", "edx," + height)},
                            "eax,", "edx,"};
    return std::nullopt;
}

// Step 6: removes the old rect variable and position code, writes the new ones, and
// gives the X and Y pieces of the creation call.
QString RefreshPosition(QStringList& source, const MainWindowDesign& w, QStringList* missing) {
    const int head = IndexOfLine(source, Marker::WinMainProc);
    if (head >= 0 && head + 1 < source.size() && source[head + 1] == LocalRect)
        source.removeAt(head + 1);

    // Whatever stands between the class registration and the creation call goes, but
    // only when the call follows within WinMain.
    for (int i = 0; i < source.size(); ++i) {
        if (!source[i].startsWith(Marker::RegisterClass))
            continue;
        int call = -1;
        for (int j = i + 1; j < source.size(); ++j) {
            if (source[j].startsWith(CreateWindowCall)) {
                call = j;
                break;
            }
            if (source[j].compare(WinMainEnd, Qt::CaseInsensitive) == 0)
                break;
        }
        if (call > i + 1)
            source.remove(i + 1, call - i - 1);
    }

    const QString useDefault = QStringLiteral("CW_USEDEFAULT,CW_USEDEFAULT,");
    const int registration = IndexOfLine(source, Marker::RegisterClass);
    if (registration < 0) {
        RecordMissing(missing, Marker::RegisterClass);
        return useDefault;
    }
    if (w.position == QStringLiteral("Designed"))
        return QString::number(w.left) + u',' + QString::number(w.top) + u',';
    const std::optional<PositionCode> code = ComputedPosition(w);
    if (!code)
        return useDefault;
    // With the head missing the rect line goes to the top, still above the registration.
    source.insert(head >= 0 ? head + 1 : 0, LocalRect);
    const int anchor = IndexOfLine(source, Marker::RegisterClass) + 1;
    for (int k = 0; k < code->lines.size(); ++k)
        source.insert(anchor + k, code->lines[k]);
    return code->x + code->y;
}

// Step 7: the creation call directly above the hwnd line, then ShowWindow and EnableWindow.
void RefreshCreation(QStringList& source, const MainWindowDesign& w, const QString& call, QStringList* missing) {
    const int hwnd = IndexOfLine(source, Marker::MovHwnd);
    if (hwnd <= 0) {
        RecordMissing(missing, Marker::MovHwnd);
    } else if (source[hwnd - 1].startsWith(CreateWindowCall)) {
        source[hwnd - 1] = call;
    } else {
        source.insert(hwnd, call);
    }

    const int show = IndexOfLine(source, Marker::ShowWindow);
    if (w.visible == QStringLiteral("True") && show < 0) {
        const int update = IndexOfLine(source, Marker::UpdateWindow);
        if (update < 0)
            RecordMissing(missing, Marker::UpdateWindow);
        else
            source.insert(update, Marker::ShowWindow);
    } else if (w.visible == QStringLiteral("False") && show >= 0) {
        source.removeAt(show);
    }

    const int disable = IndexOfLine(source, EnableWindowOff);
    if (w.enabled == QStringLiteral("True") && disable >= 0)
        source.removeAt(disable);
    else if (w.enabled == QStringLiteral("False") && disable < 0)
        source.insert(IndexOfLine(source, Marker::MovHwnd) + 1, EnableWindowOff);
}

// A file named in rsrc.rc: bare beside the source (both compared in their Windows form),
// quoted.
QString ResourceFile(const QString& value, const QString& sourceFolder) {
    const QString path = WindowsFileValue(ResourceFileValue(value));
    const QString folder = FolderPart(path);
    return ResourceFileText(folder == WindowsFileValue(sourceFolder) ? path.mid(folder.size()) : path);
}

void RefreshResource(QStringList& resources, const QString& id, const QString& value, const QString& system,
                     const QString& sourceFolder) {
    for (int i = int(resources.size()) - 1; i >= 0; --i)
        if (resources[i].startsWith(id))
            resources.removeAt(i);
    if (!value.startsWith(system))
        resources.insert(0, id + QStringLiteral(" MOVEABLE PURE LOADONCALL ") + ResourceFile(value, sourceFolder));
}

}  // namespace

QString FolderPart(const QString& path) {
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (path[i] == u'\\' || path[i] == u'/' || path[i] == u':')
            return path.left(i + 1);
    return {};
}

void RefreshMainWindow(QStringList& source, const MainWindowDesign& w, QStringList* missingMarkers) {
    if (source.isEmpty())
        return;
    RefreshCaption(source, w);
    RefreshBackground(source, w, missingMarkers);
    RefreshLoad(source, Marker::HIcon, QStringLiteral("LoadIcon"), QStringLiteral("IDI_"), w.icon,
                QStringLiteral("8190"), missingMarkers);
    RefreshLoad(source, Marker::HCursor, QStringLiteral("LoadCursor"), QStringLiteral("IDC_"), w.cursor,
                QStringLiteral("8191"), missingMarkers);
    const QString style = StylePieces(w);
    const QString position = RefreshPosition(source, w, missingMarkers);
    const QString call = CreateWindowCall + style + position + QString::number(w.width) + u',' +
                         QString::number(w.height) + QStringLiteral(",0,0,hInst,0");
    RefreshCreation(source, w, call, missingMarkers);
}

void RefreshWindowResources(QStringList& resources, const MainWindowDesign& w) {
    RefreshResource(resources, QStringLiteral("8190 ICON"), w.icon, QStringLiteral("IDI_"), w.sourceFolder);
    RefreshResource(resources, QStringLiteral("8191 CURSOR"), w.cursor, QStringLiteral("IDC_"), w.sourceFolder);
}

RegenerationResult Regenerate(const QStringList& source, const QStringList& resources,
                              const DesignSnapshot& design) {
    RegenerationResult r;
    r.source = source;
    r.resources = resources;
    QStringList* missing = &r.missingMarkers;
    if (design.trayIconCreated)
        RefreshTrayIcon(r.source, r.resources, design, missing);
    RefreshWindowedControls(r.source, design, missing);
    RefreshCommandBranches(r.source, design, missing);
    RefreshFileDialogs(r.source, design, missing);
    RefreshImages(r.source, r.resources, design, missing);
    RefreshShapesAndBevels(r.source, design, missing);
    RefreshMainWindow(r.source, design.window, missing);
    RefreshWindowResources(r.resources, design.window);
    const WindowFontOutcome font = RefreshWindowFont(r.source, design, missing);
    if (font.badValue)
        r.badFont = design.formFont;
    r.fontCodeKept = font.codeKept;
    // An empty source has no markers to miss (its only lines can be a dialog's body).
    if (source.isEmpty())
        r.missingMarkers.clear();
    return r;
}

QStringList RegenerateSource(const QStringList& source, const DesignSnapshot& design,
                             QStringList* missingMarkers) {
    RegenerationResult r = Regenerate(source, {}, design);
    if (missingMarkers)
        for (const QString& m : std::as_const(r.missingMarkers))
            if (!missingMarkers->contains(m, Qt::CaseInsensitive))
                missingMarkers->append(m);
    return r.source;
}

QStringList RegenerateResources(const QStringList& resources, const DesignSnapshot& design) {
    return Regenerate({}, resources, design).resources;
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

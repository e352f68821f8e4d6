// The designed images' lines: each image's group under the WM_CREATE marker (creation
// call, handle store, picture load and hand-over), the path lines of files whose icons
// images take, and each picture's line of rsrc.rc.
//
// One sweep over the source finds the old groups of all images, so the cost grows with
// the lines plus the images, not with their product.
#include "generator/Blocks.h"
#include "generator/BlockLines.h"

#include <QHash>
#include <QSet>

#include <optional>

#include "platform/WinPath.h"
#include "workspace/SourceSkeleton.h"

namespace qx {

namespace {

const QString Tab = QStringLiteral("\t");
const QString HandleStorePrefix = QStringLiteral("\t\tmov\t\thwndimage");
const QString PictureStore = QStringLiteral("\t\tmov\t\thGraphic,eax");
const QString Invoke = QStringLiteral("\t\tinvoke\t");
const QString PictureMessage = QStringLiteral("\t\tinvoke\tSendMessage,hwndimage");

// The helper that makes an enhanced metafile of a picture kept as a METAFILE resource
// (a Windows metafile, with or without its placeable header), written once above the
// window procedure. Its result, in eax, is the metafile's handle or 0.
const QString MetaHelperHead = QStringLiteral("LoadMetaPicture proc hInst:DWORD,resID:DWORD");
const QStringList MetaHelper = {
    QStringLiteral("szMetaFileType\tdb \"METAFILE\",0"),
    MetaHelperHead,
    QStringLiteral("LOCAL hRes\t:DWORD"),
    QStringLiteral("LOCAL cbRes\t:DWORD"),
    QStringLiteral("\tinvoke\tFindResource,hInst,resID,offset szMetaFileType"),
    QStringLiteral("\t.IF eax == 0"),
    QStringLiteral("\t\tret"),
    QStringLiteral("\t.ENDIF"),
    QStringLiteral("\tmov\t\thRes,eax"),
    QStringLiteral("\tinvoke\tSizeofResource,hInst,hRes"),
    QStringLiteral("\tmov\t\tcbRes,eax"),
    QStringLiteral("\tinvoke\tLoadResource,hInst,hRes"),
    QStringLiteral("\t.IF eax == 0"),
    QStringLiteral("\t\tret"),
    QStringLiteral("\t.ENDIF"),
    QStringLiteral("\tinvoke\tLockResource,eax"),
    QStringLiteral("\t.IF eax == 0"),
    QStringLiteral("\t\tret"),
    QStringLiteral("\t.ENDIF"),
    QStringLiteral("\t.IF cbRes > 22 && dword ptr [eax] == 9AC6CDD7h"),
    QStringLiteral("\t\tadd\t\teax,22"),
    QStringLiteral("\t\tsub\t\tcbRes,22"),
    QStringLiteral("\t.ENDIF"),
    QStringLiteral("\tinvoke\tSetWinMetaFileBits,cbRes,eax,NULL,NULL"),
    QStringLiteral("\tret"),
    QStringLiteral("LoadMetaPicture endp"),
};




// An extracted icon's Image value: a size letter, "|", the icon's number, "|" and the
// file. Anything else is no value of that kind.
struct ExtractedIcon {
    bool big = true;
    QString index;
    QString path;
};

std::optional<ExtractedIcon> ParseExtracted(const QString& value) {
    if (value.size() < 5 || !value[0].isLetter() || value[1] != u'|')
        return std::nullopt;
    const qsizetype bar = value.indexOf(u'|', 2);
    if (bar <= 2 || bar + 1 >= value.size())
        return std::nullopt;
    const QString index = value.mid(2, bar - 2);
    for (const QChar c : index)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    // The program opens the file itself, so a native path is given in its Windows form.
    return ExtractedIcon{value[0] == u'b', index, WindowsFileValue(value.mid(bar + 1))};
}

// The symbol a new path line gets: "sz" and the file name less its extension, every
// character a symbol cannot hold made "_".
QString PathSymbolBase(const QString& path) {
    QString name = path;
    for (qsizetype i = name.size() - 1; i >= 0; --i)
        if (name[i] == u'\\' || name[i] == u'/' || name[i] == u':') {
            name = name.mid(i + 1);
            break;
        }
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0)
        name.truncate(dot);
    for (QChar& c : name)
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'))
            c = u'_';
    return QStringLiteral("sz") + name;
}

// A string data line "symbol <blanks> db "path",0": its symbol and path; false for any
// other line.
bool ReadPathLine(const QString& line, QString& symbol, QString& path) {
    qsizetype i = 0;
    while (i < line.size() && IsWordChar(line[i]))
        ++i;
    if (i == 0 || i == line.size() || (line[i] != u'\t' && line[i] != u' '))
        return false;
    const qsizetype end = i;
    while (i < line.size() && (line[i] == u'\t' || line[i] == u' '))
        ++i;
    if (!QStringView(line).mid(i).startsWith(QLatin1String("db \"")) || !line.endsWith(QLatin1String("\",0")))
        return false;
    const qsizetype from = i + 4;
    const qsizetype to = line.size() - 3;
    if (to < from)
        return false;
    symbol = line.left(end);
    path = line.mid(from, to - from);
    return !path.contains(u'"');
}

// Every word of the lines, case folded.
QSet<QString> WordsOf(const QStringList& lines) {
    QSet<QString> words;
    for (const QString& line : lines) {
        qsizetype start = -1;
        for (qsizetype i = 0; i <= line.size(); ++i) {
            const bool word = i < line.size() && IsWordChar(line[i]);
            if (word && start < 0)
                start = i;
            else if (!word && start >= 0) {
                words.insert(line.mid(start, i - start).toCaseFolded());
                start = -1;
            }
        }
    }
    return words;
}

struct ImageGroup {
    QString tag;
    QStringList lines;        // the group, top to bottom; empty: none is written
    QString pathLine;         // the icon file's data line to write when new
    QString resourceLine;     // empty: none
};

}  // namespace

void RefreshImages(QStringList& source, QStringList& resources, const DesignSnapshot& design,
                   QStringList* missingMarkers) {
    if (design.counters.imageCount <= 0)
        return;
    const QHash<QString, const WindowedControlDesign*> byName = ControlsByName(design);
    QList<const WindowedControlDesign*> images;
    QHash<QString, int> imageByTag;
    for (int n = 1; n <= design.counters.imageCount; ++n) {
        const WindowedControlDesign* image = byName.value(QStringLiteral("image%1").arg(n));
        if (!image || image->kind != ControlKind::Image)
            continue;
        imageByTag.insert(QString::number(image->tag), int(images.size()));
        images.append(image);
    }
    if (images.isEmpty())
        return;

    // 1. The old groups: around every handle store of one of these images, the creation
    // call above it and, below it, the load line or picture store, then the picture
    // store or an icon's hand-over, then a picture's hand-over, each only in its form.
    if (!source.isEmpty()) {
        QList<bool> drop(source.size(), false);
        for (int i = 0; i < source.size(); ++i) {
            const QString& line = source[i];
            if (!line.startsWith(HandleStorePrefix))
                continue;
            qsizetype end = HandleStorePrefix.size();
            while (end < line.size() && IsWordChar(line[end]))
                ++end;
            const QString tag = line.mid(HandleStorePrefix.size(), end - HandleStorePrefix.size());
            if (tag.isEmpty() || !imageByTag.contains(tag))
                continue;
            drop[i] = true;
            if (i > 0 && source[i - 1].contains(QStringLiteral(",hWnd,") + tag + QStringLiteral(",hInstance,0")))
                drop[i - 1] = true;
            int next = i + 1;
            auto take = [&](bool matches) {
                if (matches && next < source.size()) {
                    drop[next] = true;
                    ++next;
                    return true;
                }
                return false;
            };
            const auto at = [&](int k) { return k < source.size() ? source[k] : QString(); };
            const QString l3 = at(next);
            const bool load = l3.startsWith(Invoke) && !l3.startsWith(PictureMessage) &&
                              (l3.startsWith(Invoke + QStringLiteral("ExtractIconEx,")) ||
                               ContainsWord(l3, tag, Qt::CaseSensitive));
            take(load || l3 == PictureStore);
            const QString l4 = at(next);
            take(l4 == PictureStore || l4.startsWith(PictureMessage + tag + u','));
            take(at(next).startsWith(PictureMessage + tag + QStringLiteral(",STM_SETIMAGE,")));
            i = next - 1;
        }
        RemoveMarked(source, drop);
    }

    // The lines of each image, in image order.
    const DesignStoreSnapshot& store = design.store;
    QHash<QString, QString> symbolByPath;  // case-folded path -> symbol of its data line
    QSet<QString> words;
    bool scanned = false;
    bool metaHelper = false;
    QList<ImageGroup> groups;
    for (const WindowedControlDesign* image : images) {
        ImageGroup g;
        g.tag = QString::number(image->tag);
        const QString type = store.ReadString(image->name, QStringLiteral("Type"), QStringLiteral("SS_BITMAP"));
        const bool visible = image->visible == QStringLiteral("True");
        const QString place = u',' + QString::number(image->left) + u',' + QString::number(image->top) + u',' +
                              QString::number(image->width) + u',' + QString::number(image->height) +
                              QStringLiteral(",hWnd,") + g.tag + QStringLiteral(",hInstance,0");
        const QString head = QStringLiteral("invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,");
        const QString handleStore = HandleStorePrefix + g.tag + QStringLiteral(",eax");
        const QString message = PictureMessage + g.tag;
        QString keyword;
        if (type == QStringLiteral("EXTRACTED")) {
            const std::optional<ExtractedIcon> icon = ParseExtracted(store.ReadString(image->name, QStringLiteral("Image"), QString()));
            if (icon) {
                if (!scanned) {
                    for (const QString& line : std::as_const(source)) {
                        QString symbol, path;
                        if (ReadPathLine(line, symbol, path) && !symbolByPath.contains(path.toCaseFolded()))
                            symbolByPath.insert(path.toCaseFolded(), symbol);
                    }
                    words = WordsOf(source);
                    scanned = true;
                }
                QString symbol = symbolByPath.value(icon->path.toCaseFolded());
                if (symbol.isEmpty()) {
                    const QString base = PathSymbolBase(icon->path);
                    symbol = base;
                    for (int k = 2; words.contains(symbol.toCaseFolded()); ++k)
                        symbol = base + u'_' + QString::number(k);
                    words.insert(symbol.toCaseFolded());
                    symbolByPath.insert(icon->path.toCaseFolded(), symbol);
                    g.pathLine = symbol + Tab + Tab + QStringLiteral("db \"") + icon->path + QStringLiteral("\",0");
                }
                g.lines = {head + (visible ? QStringLiteral("WS_CHILD or WS_VISIBLE or SS_ICON")
                                           : QStringLiteral("WS_CHILD or SS_ICON")) + place,
                           handleStore,
                           Invoke + QStringLiteral("ExtractIconEx,addr ") + symbol + u',' + icon->index +
                               (icon->big ? QStringLiteral(",addr hGraphic,0,1") : QStringLiteral(",0,addr hGraphic,1")),
                           message + QStringLiteral(",STM_SETICON,hGraphic,0")};
            }
        } else if (type == QStringLiteral("SS_BITMAP") || type == QStringLiteral("SS_ICON") ||
                   type == QStringLiteral("SS_META")) {
            QString load;
            QString kind;
            // The static style of the picture: Windows has no SS_META style, a metafile
            // control is SS_ENHMETAFILE.
            QString styleWord = type;
            if (type == QStringLiteral("SS_BITMAP")) {
                load = QStringLiteral("LoadBitmap,hInstance,");
                kind = QStringLiteral("IMAGE_BITMAP");
                keyword = QStringLiteral(" BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE ");
            } else if (type == QStringLiteral("SS_ICON")) {
                load = QStringLiteral("LoadIcon,hInstance,");
                kind = QStringLiteral("IMAGE_ICON");
                keyword = QStringLiteral(" ICON MOVEABLE PURE LOADONCALL DISCARDABLE ");
            } else {
                load = QStringLiteral("LoadMetaPicture,hInstance,");
                kind = QStringLiteral("IMAGE_ENHMETAFILE");
                keyword = QStringLiteral(" METAFILE MOVEABLE PURE LOADONCALL DISCARDABLE ");
                styleWord = QStringLiteral("SS_ENHMETAFILE");
                metaHelper = true;
            }
            g.lines = {head + design.styles.image + (visible ? QStringLiteral(" or WS_VISIBLE or ") : QStringLiteral(" or ")) +
                           styleWord + place,
                       handleStore, Invoke + load + g.tag, PictureStore,
                       message + QStringLiteral(",STM_SETIMAGE,") + kind + QStringLiteral(",hGraphic")};
        } else {
            // A picture of another kind: the static control alone, with the style edit's
            // styles (an unknown picture type is no style).
            const QString style = type == QStringLiteral("UNKNOWN")
                                      ? design.styles.image + (visible ? QStringLiteral(" or WS_VISIBLE") : QString())
                                      : design.styles.image +
                                            (visible ? QStringLiteral(" or WS_VISIBLE or ") : QStringLiteral(" or ")) + type;
            g.lines = {head + style + place, handleStore, PictureStore};
        }
        if (!keyword.isEmpty())
            g.resourceLine = g.tag + keyword +
                             ResourceFileText(store.ReadString(image->name, QStringLiteral("Image"), QStringLiteral("bitmap.bmp")));
        groups.append(g);
    }

    // 2-4. The path lines above ".code" and the groups under the WM_CREATE marker.
    if (!source.isEmpty()) {
        if (IndexOfLine(source, Marker::WmCreate) < 0) {
            RecordMissing(missingMarkers, Marker::WmCreate);
        } else {
            QStringList pathLines;
            for (const ImageGroup& g : std::as_const(groups))
                if (!g.pathLine.isEmpty() && !g.lines.isEmpty())
                    pathLines.append(g.pathLine);
            if (!pathLines.isEmpty()) {
                const int code = IndexOfLine(source, Marker::Code);
                if (code < 0)
                    RecordMissing(missingMarkers, Marker::Code);
                else
                    InsertLines(source, code, pathLines);
            }
            if (metaHelper && IndexOfLine(source, MetaHelperHead) < 0) {
                const int proc = IndexOfLine(source, Marker::WndProcProc);
                if (proc < 0)
                    RecordMissing(missingMarkers, Marker::WndProcProc);
                else
                    InsertLines(source, proc, MetaHelper);
            }
            QStringList block;
            for (auto g = groups.crbegin(); g != groups.crend(); ++g)
                block += g->lines;
            InsertLines(source, IndexOfLine(source, Marker::WmCreate) + 1, block);
        }
    }

    // 5. The resource lines: an image's old line goes, a picture's new one stands first.
    QStringList kept;
    kept.reserve(resources.size() + groups.size());
    for (auto g = groups.crbegin(); g != groups.crend(); ++g)
        if (!g->resourceLine.isEmpty())
            kept.append(g->resourceLine);
    for (const QString& line : std::as_const(resources)) {
        qsizetype end = 0;
        while (end < line.size() && IsWordChar(line[end]))
            ++end;
        if (end > 0 && imageByTag.contains(line.left(end)))
            continue;
        kept.append(line);
    }
    resources = kept;
}

}  // namespace qx

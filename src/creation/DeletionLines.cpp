#include "creation/DeletionLines.h"

#include <functional>

#include "creation/CreationLines.h"
#include "platform/WordChars.h"
#include "workspace/SourceSkeleton.h"

namespace qx {

namespace {


bool EndsAtWordBoundary(const QString& text, qsizetype end) {
    return end >= text.size() || !IsWordChar(text.at(end));
}

// The line begins with prefix (case counts) and the prefix is not the start of a longer
// word: "hwndbutton1" begins "hwndbutton10\t\tHWND ?" but does not end at a boundary there.
bool BeginsWithWord(const QString& line, const QString& prefix) {
    return line.startsWith(prefix) && EndsAtWordBoundary(line, prefix.size());
}

// Some occurrence of text in line (case counts) ends at a word boundary.
bool HoldsEndingAtBoundary(const QString& line, const QString& text) {
    for (qsizetype at = line.indexOf(text); at >= 0; at = line.indexOf(text, at + 1))
        if (EndsAtWordBoundary(line, at + text.size()))
            return true;
    return false;
}

int LeadingTabs(const QString& line) {
    int n = 0;
    while (n < line.size() && line.at(n) == u'\t')
        ++n;
    return n;
}

// A statement line such as "\t.ELSE" or "\t\t.ENDIF;" whose dot stands at most
// `maxTabs` TABs in: it opens or closes a branch at that level or further out.
bool IsDotLineWithin(const QString& line, int maxTabs) {
    const int tabs = LeadingTabs(line);
    return tabs <= maxTabs && tabs < line.size() && line.at(tabs) == u'.';
}

// One pass: every line that matches goes. The tests look at single lines only, so
// deleting while scanning finds the same lines as scanning a copy first.
// A pass looks at the lines as they stand when it begins and deletes those it matches.
void DeleteLinesWhere(TextLines& lines, const std::function<bool(const QString&)>& matches) {
    const QStringList snapshot = lines.ToStringList();
    int removed = 0;
    for (int i = 0; i < snapshot.size(); ++i)
        if (matches(snapshot[i])) {
            lines.Delete(i - removed);
            ++removed;
        }
}

void DeleteRange(TextLines& lines, int first, int last) {
    for (int i = last; i >= first; --i)
        lines.Delete(i);
}

// ---- windowed controls ----------------------------------------------------------

// Index of the "\t\t\t.ENDIF" that closes the click block headed at `head`, or -1 when the
// block has no end of its own: another control's head, the lParam block's "\t\t.ENDIF;"
// or a line of the window procedure's own branches comes first.
int ButtonBlockEnd(const TextLines& lines, int head) {
    static const QString blockEnd = QStringLiteral("\t\t\t.ENDIF");
    static const QString anyHead = QStringLiteral("\t\t\t.IF ax == ");
    for (int i = head + 1; i < lines.Count(); ++i) {
        const QString line = lines.Strings(i);
        if (line.compare(blockEnd, Qt::CaseInsensitive) == 0)
            return i;
        if (line.startsWith(anyHead) || IsDotLineWithin(line, 2))
            return -1;
    }
    return -1;
}

void DeleteButtonBlocks(TextLines& lines, const QString& name) {
    const QString head = QStringLiteral("\t\t\t.IF ax == ") + name + QStringLiteral("ID");
    for (int i = 0; i < lines.Count();) {
        const int end = BeginsWithWord(lines.Strings(i), head) ? ButtonBlockEnd(lines, i) : -1;
        if (end >= 0)
            DeleteRange(lines, i, end);
        else
            ++i;
    }
}

void DeleteWindowedControlLines(TextLines& lines, ControlKind kind, const QString& name) {
    const QString idSymbol = name + QStringLiteral("ID");
    const QString handle = QStringLiteral("hwnd") + name;
    const QString text = QStringLiteral("Text") + name;
    const QString fontLine =
        QStringLiteral("\t\tinvoke\tSendMessage,hwnd") + name + QStringLiteral(",WM_SETFONT,hFontN,1");

    DeleteLinesWhere(lines, [&](const QString& l) { return BeginsWithWord(l, idSymbol); });
    DeleteLinesWhere(lines, [&](const QString& l) { return BeginsWithWord(l, handle); });
    DeleteLinesWhere(lines, [&](const QString& l) { return BeginsWithWord(l, text); });
    DeleteLinesWhere(lines, [&](const QString& l) { return l.startsWith(fontLine); });
    if (kind == ControlKind::Button)
        DeleteButtonBlocks(lines, name);

    const int create = FindControlLine(lines, name);
    if (create < 0)
        return;
    lines.Delete(create);
    const QString handleStore = QStringLiteral("\t\tmov\t\thwnd") + name + QStringLiteral(",eax");
    if (create < lines.Count() && lines.Strings(create) == handleStore)
        lines.Delete(create);
}

// ---- images ---------------------------------------------------------------------

bool IsImageCreateLine(const QString& line, const QString& id) {
    return line.startsWith(QStringLiteral("invoke CreateWindowEx,")) &&
           line.endsWith(QStringLiteral(",hWnd,") + id + QStringLiteral(",hInstance,0"));
}

// The line that loads the picture: LoadBitmap or LoadIcon with the resource ID, an
// ExtractIconEx call, or another call that names the ID.
bool IsImageLoadLine(const QString& line, const QString& id) {
    static const QString invoke = QStringLiteral("\t\tinvoke\t");
    if (!line.startsWith(invoke) || line.startsWith(invoke + QStringLiteral("SendMessage,")))
        return false;
    return line.startsWith(invoke + QStringLiteral("ExtractIconEx,")) ||
           ContainsWord(line, id, Qt::CaseSensitive);
}

void DeleteImageLines(TextLines& lines, TextLines& resource, int tag) {
    const QString id = QString::number(tag);
    const QString handle = QStringLiteral("hwndimage") + id;
    DeleteLinesWhere(lines, [&](const QString& l) { return BeginsWithWord(l, handle); });

    // The group around the handle store has five lines as created and as generated for
    // a picture, four for an extracted icon, three for an unknown picture type.
    const QString store = QStringLiteral("mov\t\thwndimage") + id + QStringLiteral(",eax");
    int at = -1;
    for (int i = 0; i < lines.Count() && at < 0; ++i)
        if (lines.Strings(i).contains(store))
            at = i;
    if (at >= 0) {
        const int first = at > 0 && IsImageCreateLine(lines.Strings(at - 1), id) ? at - 1 : at;
        int last = at;
        auto nextIs = [&](const std::function<bool(const QString&)>& test) {
            if (last + 1 < lines.Count() && test(lines.Strings(last + 1)))
                ++last;
        };
        nextIs([&](const QString& l) { return IsImageLoadLine(l, id); });
        nextIs([](const QString& l) { return l == QStringLiteral("\t\tmov\t\thGraphic,eax"); });
        nextIs([&](const QString& l) {
            return l.startsWith(QStringLiteral("\t\tinvoke\tSendMessage,hwndimage") + id + u',');
        });
        DeleteRange(lines, first, last);
    }

    const QString resourcePrefix = id + u' ';
    for (int i = 0; i < resource.Count(); ++i) {
        if (resource.Strings(i).startsWith(resourcePrefix)) {
            resource.Delete(i);
            break;
        }
    }
}

// ---- open and save dialogs --------------------------------------------------------

void DeleteDialogLines(TextLines& lines, ControlKind kind, const QString& name) {
    const QString filter = QStringLiteral("Filter") + name;
    const QString title = QStringLiteral("Title") + name;
    const QString record = name + QStringLiteral("STR");
    // A filter of several pairs goes on in lines of their own below the Filter line.
    const QString continuation = QStringLiteral("\t\t\t\tdb \"");
    for (int i = 0; i < lines.Count();) {
        const QString line = lines.Strings(i);
        if (BeginsWithWord(line, filter)) {
            lines.Delete(i);
            while (i < lines.Count() && lines.Strings(i).startsWith(continuation))
                lines.Delete(i);
        } else if (BeginsWithWord(line, title) || BeginsWithWord(line, record)) {
            lines.Delete(i);
        } else {
            ++i;
        }
    }

    // The body in either of its forms, the dialog shown by either function; each line goes
    // only while it is still a line of a form that every line before it was of.
    const QList<QStringList> forms = FileDialogBodyForms(kind, name);
    for (int i = 0; i < lines.Count(); ++i) {
        const QString line = lines.Strings(i);
        const int tabs = LeadingTabs(line);
        const QString indent = line.left(tabs);
        if (!IsFileDialogBodyLine(forms[0], 0, indent, line, false))
            continue;
        QList<QStringList> open = forms;
        for (int k = 0; i < lines.Count(); ++k) {
            const QString at = lines.Strings(i);
            open.removeIf([&](const QStringList& form) { return !IsFileDialogBodyLine(form, k, indent, at, false); });
            if (open.isEmpty())
                break;
            lines.Delete(i);
        }
        return;
    }
}

// ---- shapes and bevels ------------------------------------------------------------

void DeletePaintingLines(TextLines& lines, ControlKind kind, const QString& name) {
    const bool shape = kind == ControlKind::Shape;
    const QString head = shape ? QStringLiteral("\t\tinvoke\tCreatePen,") : QStringLiteral("\t\tmov\t\trectwp.left,");
    const QString tag = u';' + name;
    auto isTagged = [&](const QString& l) { return HoldsEndingAtBoundary(l, tag); };
    // The untagged last line: the drawing call of a rectangle or ellipse shape (other
    // shape types have none), the DrawEdge call of a bevel.
    auto isDrawingLine = [&](const QString& l) {
        if (!shape)
            return l.startsWith(QStringLiteral("\t\tinvoke\tDrawEdge,hdc,addr rectwp,"));
        return l.startsWith(QStringLiteral("\t\tinvoke\tRectangle,hdc,")) ||
               l.startsWith(QStringLiteral("\t\tinvoke\tEllipse,hdc,")) ||
               l.startsWith(QStringLiteral("\t\tinvoke\tRoundRect,hdc,"));
    };

    for (int i = 0; i < lines.Count(); ++i) {
        const QString line = lines.Strings(i);
        if (!line.startsWith(head) || !isTagged(line))
            continue;
        lines.Delete(i);
        for (int k = 0; k < 3 && i < lines.Count() && isTagged(lines.Strings(i)); ++k)
            lines.Delete(i);
        if (i < lines.Count() && isDrawingLine(lines.Strings(i)))
            lines.Delete(i);
        if (shape) {
            // The lines that put the stock pen and brush back, each only in its form.
            for (const QString& cleanup : ShapeCleanupLines(name)) {
                if (i >= lines.Count() || lines.Strings(i) != cleanup)
                    break;
                lines.Delete(i);
            }
        }
        return;
    }
}

// ---- tray icon --------------------------------------------------------------------

// Deletes the tray icon's branch that begins with `header` followed by `test`, up to its
// "\t\t.ENDIF"; a branch whose end comes after the next branch of the window procedure
// stays whole.
void DeleteTrayBranch(TextLines& lines, const QString& header, const QString& test) {
    static const QString branchEnd = QStringLiteral("\t\t.ENDIF");
    for (int i = 0; i + 1 < lines.Count(); ++i) {
        if (!lines.Strings(i).startsWith(header) || lines.Strings(i + 1) != test)
            continue;
        for (int j = i + 2; j < lines.Count(); ++j) {
            const QString line = lines.Strings(j);
            if (line == branchEnd) {
                DeleteRange(lines, i, j);
                return;
            }
            if (IsDotLineWithin(line, 1))
                return;
        }
        return;
    }
}

void DeleteTrayIconLines(TextLines& lines, TextLines& resource) {
    DeleteLinesWhere(lines, [](const QString& l) {
        return l == QStringLiteral("WM_SHELLNOTIFY\tequ WM_USER+5") ||
               l.startsWith(QStringLiteral("IDI_TRAY\t\tequ ")) ||
               l.startsWith(QStringLiteral("notify\t\t\tNOTIFYICONDATA <>")) ||
               l.startsWith(QStringLiteral("trayiconhint\tdb "));
    });
    DeleteTrayBranch(lines, QStringLiteral("\t.ELSEIF uMsg == WM_SHELLNOTIFY"),
                     QStringLiteral("\t\t.IF wParam == IDI_TRAY"));
    DeleteTrayBranch(lines, QStringLiteral("\t.ELSEIF uMsg == WM_SIZE"),
                     QStringLiteral("\t\t.IF wParam == SIZE_MINIMIZED"));
    DeleteLinesWhere(resource, IsTrayIconResourceLine);
}

}  // namespace

bool ContainsWholeWord(const QString& word, const QString& text) { return ContainsWord(text, word); }

int FindControlLine(const TextLines& lines, const QString& name) {
    const QString text = QStringLiteral("ADDR Text") + name;
    for (int i = 0; i < lines.Count(); ++i)
        if (HoldsEndingAtBoundary(lines.Strings(i), text))
            return i;
    return -1;
}

void DeleteControlLines(TextLines& mainLines, TextLines& resourceLines, ControlKind kind,
                        const QString& name, int tag) {
    // Without a Name every leading text would be a bare "hwnd", "Text", ...
    if (name.isEmpty() && kind != ControlKind::Image && kind != ControlKind::TrayIcon)
        return;
    switch (kind) {
    case ControlKind::Button:
    case ControlKind::Label:
    case ControlKind::Edit:
    case ControlKind::Memo:
    case ControlKind::RichEdit:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::GroupBox:
        DeleteWindowedControlLines(mainLines, kind, name);
        break;
    case ControlKind::Image:
        DeleteImageLines(mainLines, resourceLines, tag);
        break;
    case ControlKind::OpenDialog:
    case ControlKind::SaveDialog:
        DeleteDialogLines(mainLines, kind, name);
        break;
    case ControlKind::Shape:
    case ControlKind::Bevel:
        DeletePaintingLines(mainLines, kind, name);
        break;
    case ControlKind::TrayIcon:
        DeleteTrayIconLines(mainLines, resourceLines);
        break;
    case ControlKind::None:
        break;
    }
}

}  // namespace qx

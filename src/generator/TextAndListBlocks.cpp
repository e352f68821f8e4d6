// The nine windowed kinds after the push buttons (static texts, edits, memos, rich edits,
// check boxes, radio buttons, combo boxes, list boxes, group boxes) and the rich edits'
// library line.
#include "generator/Blocks.h"

#include "generator/BlockLines.h"
#include "workspace/SourceSkeleton.h"

namespace qx {

namespace {

const QString Quote = QStringLiteral("\"");
const QString LibraryLine = QStringLiteral("invoke LoadLibrary,ADDR RichEditLib");

// How the lines of one kind differ from those of the others.
struct KindForm {
    ControlKind kind;
    QString StyleTexts::*style;
    const char* head;         // the creation call up to the Name
    int equateTabs;           // TABs between Name "ID" and "equ "
    int dataTabs;             // TABs after "hwnd" Name and "Text" Name
    const char* shown;        // the suffix after the style of a visible control
    const char* hidden;       // and of a hidden one
};

const KindForm Forms[] = {
    {ControlKind::Label, &StyleTexts::label, "invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,ADDR Text", 2, 2,
     " or WS_VISIBLE,", ","},
    {ControlKind::Edit, &StyleTexts::edit, "invoke CreateWindowEx,WS_EX_CLIENTEDGE,ADDR EditClName,ADDR Text", 3, 2,
     " or WS_VISIBLE,", ","},
    {ControlKind::Memo, &StyleTexts::memo, "invoke CreateWindowEx,WS_EX_CLIENTEDGE,ADDR EditClName,ADDR Text", 3, 2,
     " or WS_VISIBLE,", ","},
    {ControlKind::RichEdit, &StyleTexts::richEdit, "invoke CreateWindowEx,0,ADDR ReditClName,ADDR Text", 2, 1,
     " or WS_VISIBLE,", ","},
    {ControlKind::CheckBox, &StyleTexts::checkBox, "invoke CreateWindowEx,0,ADDR BtnClName,ADDR Text", 2, 1,
     " or BS_AUTOCHECKBOX or WS_VISIBLE,", " or BS_AUTOCHECKBOX,"},
    {ControlKind::RadioButton, &StyleTexts::radioButton, "invoke CreateWindowEx,0,ADDR BtnClName,ADDR Text", 2, 1,
     " or BS_AUTORADIOBUTTON or WS_VISIBLE,", " or BS_AUTORADIOBUTTON,"},
    {ControlKind::ComboBox, &StyleTexts::comboBox,
     "invoke CreateWindowEx,WS_EX_CLIENTEDGE,ADDR CboxClName,ADDR Text", 2, 1, " or WS_VISIBLE,", ","},
    {ControlKind::ListBox, &StyleTexts::listBox, "invoke CreateWindowEx,WS_EX_CLIENTEDGE,ADDR LboxClName,ADDR Text",
     2, 1, " or WS_VISIBLE,", ","},
    {ControlKind::GroupBox, &StyleTexts::groupBox, "invoke CreateWindowEx,0,ADDR BtnClName,ADDR Text", 2, 1,
     " or WS_VISIBLE or BS_GROUPBOX,", " or BS_GROUPBOX,"},
};

// The rest of the caption text line after "db ".
QString CaptionData(const WindowedControlDesign& c) {
    if (c.kind == ControlKind::ListBox || c.caption.isEmpty())
        return QStringLiteral("0,0");
    if (c.kind != ControlKind::Memo && c.kind != ControlKind::RichEdit)
        return Quote + c.caption + Quote + QStringLiteral(",0");
    const QStringList entries = TextLineList(c.caption);
    QStringList items;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // An empty entry is its line break alone: MASM takes no "" item.
        if (!entries[i].isEmpty())
            items.append(Quote + entries[i] + Quote);
        if (i + 1 < entries.size())
            items << QStringLiteral("13") << QStringLiteral("10");
    }
    items.append(QStringLiteral("0"));
    return items.join(u',');
}

// The pieces joined into one line, made in one go.
QString Join(std::initializer_list<QStringView> pieces) {
    qsizetype size = 0;
    for (const QStringView piece : pieces)
        size += piece.size();
    QString line;
    line.reserve(size);
    for (const QStringView piece : pieces)
        line.append(piece);
    return line;
}

void AppendControlSteps(QList<LineRefresh>& steps, const WindowedControlDesign& c, const KindForm& form,
                        const DesignSnapshot& design) {
    const QString& name = c.name;
    const QString tabs(form.dataTabs, u'\t');
    const QString id = name + QStringLiteral("ID");
    steps.append({id, true, Marker::Const,
                  Join({id, QString(form.equateTabs, u'\t'), u"equ ", QString::number(c.tag)})});

    const QString handle = QStringLiteral("hwnd") + name;
    steps.append({handle, true, Marker::DataUninit, Join({handle, tabs, u"HWND ?"})});

    const QString text = QStringLiteral("Text") + name;
    steps.append({text, true, Marker::Data, Join({text, tabs, u"db ", CaptionData(c)})});

    const QString font = Join({u"\t\tinvoke\tSendMessage,hwnd", name, u",WM_SETFONT,hFontN,1"});
    steps.append({font, true, Marker::WmCreate,
                  design.formFont != QStringLiteral("[Default]") ? std::optional<QString>(font) : std::nullopt});

    const QString store = Join({u"\t\tmov\t\thwnd", name, u",eax"});
    steps.append({store, true, Marker::WmCreate, store});

    const QString create = QString::fromLatin1(form.head) + name;
    const QString height = c.kind == ControlKind::ComboBox ? c.storeHeight : QString::number(c.height);
    const QString suffix = QString::fromLatin1(c.visible == QStringLiteral("True") ? form.shown : form.hidden);
    steps.append({create, true, Marker::WmCreate,
                  Join({create, u",", design.styles.*form.style, suffix, QString::number(c.left), u",",
                        QString::number(c.top), u",", QString::number(c.width), u",", height, u",hWnd,", name,
                        u"ID,hInstance,0"})});
}

// The nine kinds' steps; a library line is put under the WM_CREATE marker right after the
// creation call of every rich edit whose place (1 for the first one found) is listed.
QList<LineRefresh> KindSteps(const DesignSnapshot& design, const QList<int>& libraryAfter) {
    QList<LineRefresh> steps;
    for (const KindForm& form : Forms) {
        int place = 0;
        for (const WindowedControlDesign* c : FoundControls(design, form.kind)) {
            AppendControlSteps(steps, *c, form, design);
            if (form.kind == ControlKind::RichEdit && libraryAfter.contains(++place))
                steps.append({QString(), false, Marker::WmCreate, LibraryLine});
        }
    }
    return steps;
}

}  // namespace

QStringList TextLineList(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList entries = plain.split(u'\n');
    if (entries.size() > 1 && entries.last().isEmpty())
        entries.removeLast();  // a closing line break starts no line
    return entries;
}

QList<LineRefresh> OtherWindowedRefreshes(const DesignSnapshot& design) { return KindSteps(design, {}); }

void RefreshWindowedControls(QStringList& source, const DesignSnapshot& design, QStringList* missingMarkers) {
    // After each rich edit the library line moves: its first occurrence goes and a new one
    // goes directly under the WM_CREATE marker, above that rich edit's lines. Library
    // lines and the marker are no step's lines, so where the moves leave them follows from
    // the source as it is now: the moves use up the library lines that stand above the
    // marker one by one; once those are gone each move takes the line the previous move
    // wrote, so only the last one stays (or the first line below the marker goes, when
    // there was none above it).
    QList<int> libraryAfter;
    const int richEdits = int(FoundControls(design, ControlKind::RichEdit).size());
    const int marker = IndexOfLine(source, Marker::WmCreate);
    if (richEdits > 0 && marker >= 0) {
        QList<int> above;
        int firstBelow = -1;
        for (int i = 0; i < source.size(); ++i) {
            if (source[i].size() != LibraryLine.size() || !SameLine(source[i], LibraryLine))
                continue;
            if (i < marker)
                above.append(i);
            else if (firstBelow < 0)
                firstBelow = i;
        }
        QList<int> removed;
        if (above.isEmpty()) {
            if (firstBelow >= 0)
                removed.append(firstBelow);
        } else {
            removed = above.mid(0, std::min<qsizetype>(richEdits, above.size()));
        }
        for (int place = 1; place < std::min<int>(richEdits, int(above.size())); ++place)
            libraryAfter.append(place);
        libraryAfter.append(richEdits);
        for (auto it = removed.crbegin(); it != removed.crend(); ++it)
            source.removeAt(*it);
    }
    QList<LineRefresh> steps = ButtonRefreshes(design);
    steps += KindSteps(design, libraryAfter);
    source = RefreshLines(source, steps, missingMarkers);
}

}  // namespace qx

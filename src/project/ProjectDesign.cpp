/*
 * Turns a design into the sections of a project file and such a file back into a design, and
 * converts the source's path between its stored and its usable form. Both directions walk the
 * control kinds in one shared order and find each control by its kind's prefix and a number from 1
 * up to the kind's counter. The writer takes values from the design state and from a property
 * store, with a table of keys and defaults per kind. The reader checks the bytes first, then fills
 * a plain LoadedDesign; a bad value either falls back to a default or throws ProjectFileError.
 * Keys and defaults stand in both halves and have to be changed together.
 */
#include "project/ProjectDesign.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>

#include <climits>
#include <limits>
#include <optional>

#include "designer/FormScheme.h"
#include "platform/Convert.h"

namespace qx {

namespace {

const QString kMain = QStringLiteral("main");
const QString kForm = QStringLiteral("form");
// The reader's default for a dialog's Filter; KeysOf spells the same text out for the writer, so
// the two must stay equal.
const QString kAllFiles = QStringLiteral("All Files=*.*|");
// The writer stores this text and the reader compares it exactly, so a new value makes files with
// the old one raise the version warning.
const QString kVersion = QStringLiteral("1.2");

// Where a control key's value comes from when it is written.
enum class From { Name, Tag, Text, Left, Top, Width, Height, Store, BrushColor, PenColor, PenWidth };

struct KeyRule {
    const char* key;
    From from;
    // An empty string is a real default; nullptr means that the default depends on the control and
    // is chosen when the section is written.
    const char* def = "";  // the writer's default of a store key
};

// The order of each list is the order of the keys in the file. A key left out here is not written
// at all: dialogs, the tray icon, shapes and bevels have no Visible, for example. A kind without a
// case gives an empty list.
QList<KeyRule> KeysOf(ControlKind kind) {
    const KeyRule name{"Name", From::Name}, id{"ID", From::Tag}, caption{"Caption", From::Text},
        text{"Text", From::Text}, height{"Height", From::Height}, left{"Left", From::Left}, top{"Top", From::Top},
        width{"Width", From::Width}, visible{"Visible", From::Store, "True"};
    switch (kind) {
        case ControlKind::Button:
        case ControlKind::Label:
        case ControlKind::RadioButton:
        case ControlKind::GroupBox: return {name, id, caption, height, left, top, visible, width};
        case ControlKind::CheckBox:
            return {name, id, caption, {"Font", From::Store, "Default"}, height, left, top, visible, width};
        case ControlKind::Edit:
        case ControlKind::Memo:
        case ControlKind::RichEdit: return {name, id, height, left, text, top, visible, width};
        // A combo box's Height is its drop-down list's, as the store keeps it.
        case ControlKind::ComboBox: return {name, id, {"Height", From::Store, "64"}, left, top, visible, width};
        case ControlKind::ListBox:
            return {name, id, {"Cursor", From::Store, "Default"}, height, left, top, visible, width};
        case ControlKind::Image:
            return {name, id, {"Image", From::Store, ""}, {"Type", From::Store, "SS_BITMAP"}, height, left, top,
                    visible, width};
        case ControlKind::OpenDialog:
        case ControlKind::SaveDialog:
            return {name, id, {"Assotiate", From::Store, "WM_CREATE"}, {"Filter", From::Store, "All Files=*.*|"},
                    {"Title", From::Store, nullptr}, left, top};
        case ControlKind::TrayIcon:
            return {name, id, {"Hint", From::Store, nullptr}, {"Icon", From::Store, "IDI_WINLOGO"},
                    {"RestoreOn", From::Store, "WM_LBUTTONUP"}, left, top};
        case ControlKind::Shape:
            // Colours and pen width come from the control's state, the styles and the shape type
            // from the store.
            return {name,
                    id,
                    {"BrushColor", From::BrushColor},
                    {"BrushStyle", From::Store, "BS_SOLID"},
                    height,
                    {"PenColor", From::PenColor},
                    {"PenStyle", From::Store, "PS_SOLID"},
                    {"PenWidth", From::PenWidth},
                    {"ShapeType", From::Store, "Rectangle"},
                    left,
                    top,
                    width};
        case ControlKind::Bevel:
            return {name,   id,  {"BorderType", From::Store, "BF_RECT"}, height, {"InnerBorder", From::Store, "BDR_SUNKENINNER"},
                    left, {"OuterBorder", From::Store, ""}, top, width};
        default: return {};
    }
}

QString Num(int v) { return QString::number(v); }

}  // namespace

// The writer orders its sections by this list and the reader makes the controls in the same order.
// The reader also adds the tray icon right after the save dialogs, which matches its place here;
// moving it means changing both.
const QList<ControlKind>& ProjectKindOrder() {
    static const QList<ControlKind> order = {
        ControlKind::Button,   ControlKind::Label,      ControlKind::Edit,       ControlKind::Memo,
        ControlKind::RichEdit, ControlKind::CheckBox,   ControlKind::RadioButton, ControlKind::ComboBox,
        ControlKind::ListBox,  ControlKind::GroupBox,   ControlKind::Image,      ControlKind::OpenDialog,
        ControlKind::SaveDialog, ControlKind::TrayIcon, ControlKind::Shape,      ControlKind::Bevel};
    return order;
}

QString CounterKey(ControlKind kind) { return KindPrefix(kind) + QStringLiteral("_h"); }

// ---------------------------------------------------------------- writer

ProjectFileModel BuildProjectFile(const DesignState& design, const DesignStoreSnapshot& store) {
    // The lambda holds the snapshot by reference. That is enough, because the other overload
    // returns a finished model and has no more use for the lookup.
    return BuildProjectFile(design, [&store](const QString& section, const QString& key, const QString& def) {
        return store.ReadString(section, key, def);
    });
}

ProjectFileModel BuildProjectFile(const DesignState& design, const StoreLookup& readStore) {
    ProjectFileModel file;
    // Room for one section per control and for main, form and the tray icon. It keeps the list
    // from moving while sections are added and references to them are in use.
    file.sections.reserve(design.controls.size() + 3);
    ProjectSection& main = file.AddSection(kMain);
    main.Add(QStringLiteral("filename"), design.fileName);
    for (ControlKind kind : ProjectKindOrder()) {
        // The tray icon has no counter, so its key is a plain mark that it exists. Counters of
        // zero are left out, and the reader takes a missing one as 0.
        if (kind == ControlKind::TrayIcon) {
            if (design.trayIconCreated)
                main.Add(CounterKey(kind), QStringLiteral("1"));
        } else if (const int n = design.counters[int(kind)]; n != 0) {
            main.Add(CounterKey(kind), Num(n));
        }
    }
    main.Add(QStringLiteral("equ"), Num(design.nextControlID));
    main.Add(QStringLiteral("equ_res"), Num(design.nextImageID));
    main.Add(QStringLiteral("version"), kVersion);

    ProjectSection& form = file.AddSection(kForm);
    const QString storeForm = QStringLiteral("Form");
    // Copies one property of the designed window from the store's Form section to the same key of
    // the file, with def where the store has none. The properties without this helper come from
    // the design state.
    auto formStore = [&](const char* key, const char* def) {
        form.Add(QString::fromLatin1(key), readStore(storeForm, QString::fromLatin1(key), QString::fromLatin1(def)));
    };
    formStore("BorderStyle", "WS_SIZEBOX");
    formStore("BorderIcons", "WS_SYSMENU");
    form.Add(QStringLiteral("Caption"), design.caption);
    form.Add(QStringLiteral("Color"), ColorToString(design.color));
    formStore("Cursor", "IDC_ARROW");
    formStore("Enabled", "True");
    formStore("Font", "[Default]");
    formStore("FormStyle", "0");
    form.Add(QStringLiteral("Height"), Num(design.height));
    formStore("Icon", "IDI_APPLICATION");
    form.Add(QStringLiteral("Left"), Num(design.left));
    formStore("Position", "Default");
    form.Add(QStringLiteral("Top"), Num(design.top));
    formStore("Visible", "True");
    form.Add(QStringLiteral("Width"), Num(design.width));

    // Names are keyed in lower case so that letter case cannot hide a control. The pointers lead
    // into design.controls, which stays unchanged during the call. Of two controls with one name,
    // the later replaces the earlier.
    QHash<QString, const DesignedControlState*> byName;
    byName.reserve(design.controls.size());
    for (const DesignedControlState& c : design.controls)
        byName.insert(c.name.toLower(), &c);

    // Each kind's keys with their names and defaults, made once: every section shares them.
    struct Key {
        KeyRule rule;
        QString name;
        QString def;
    };
    QHash<int, QList<Key>> kindKeys;
    // The returned reference points into kindKeys, and inserting another kind may move the
    // entries. The write lambda therefore fetches it once per section and does not call keysOf
    // again while it uses it.
    auto keysOf = [&kindKeys](ControlKind kind) -> const QList<Key>& {
        auto it = kindKeys.find(int(kind));
        if (it == kindKeys.end()) {
            QList<Key> keys;
            for (const KeyRule& k : KeysOf(kind))
                keys.append({k, QString::fromLatin1(k.key), k.def ? QString::fromLatin1(k.def) : QString()});
            it = kindKeys.insert(int(kind), keys);
        }
        return *it;
    };
    // Positions and sizes repeat from control to control: each small number's text is
    // made once and shared.
    QList<QString> smallNumbers;
    // Numbers from 0 to 4095 are shared, others are formatted on the spot. A first Left of 120
    // grows the list to 121 entries and fills just the last one; the null entries before it mark
    // texts not made yet.
    auto number = [&smallNumbers](int v) {
        constexpr int kShared = 4096;
        if (v < 0 || v >= kShared)
            return Num(v);
        if (v >= smallNumbers.size())
            smallNumbers.resize(v + 1);
        QString& text = smallNumbers[v];
        if (text.isNull())
            text = Num(v);
        return text;
    };
    // Writes one section from the kind's key list. The tray icon goes through it too, as a
    // temporary control state, so both follow the same rules for keys and defaults.
    auto write = [&](const DesignedControlState& c, ControlKind kind) {
        const QList<Key>& keys = keysOf(kind);
        ProjectSection& s = file.AddSection(c.name, keys.size());
        for (const Key& k : keys) {
            QString v;
            switch (k.rule.from) {
                case From::Name: v = c.name; break;
                case From::Tag: v = Num(c.tag); break;
                case From::Text: v = c.text; break;
                case From::Left: v = number(c.left); break;
                case From::Top: v = number(c.top); break;
                case From::Width: v = number(c.width); break;
                case From::Height: v = number(c.height); break;
                case From::BrushColor: v = ColorToString(c.brushColor); break;
                case From::PenColor: v = ColorToString(c.penColor); break;
                case From::PenWidth: v = number(c.penWidth); break;
                case From::Store: {
                    // Title defaults to the Name, a tray icon's Hint to its picture's hint.
                    const QString& def = k.rule.def ? k.def : kind == ControlKind::TrayIcon ? design.trayHint : c.name;
                    // The lookup goes by the control's own name, so the store's section has to
                    // follow when a control is renamed.
                    v = readStore(c.name, k.name, def);
                    break;
                }
            }
            s.Add(k.name, v);
        }
    };

    // The walk goes by kind and number instead of the order of design.controls, which makes the
    // file's order independent of the order in which the controls are listed.
    for (ControlKind kind : ProjectKindOrder()) {
        if (kind == ControlKind::TrayIcon) {
            if (!design.trayIconCreated)
                continue;
            DesignedControlState tray;
            tray.kind = kind;
            tray.name = QStringLiteral("trayicon");
            tray.tag = design.trayTag;
            tray.left = design.trayLeft;
            tray.top = design.trayTop;
            write(tray, kind);
            continue;
        }
        const QString prefix = KindPrefix(kind);
        // The counter is the highest number to look for, not the number of controls. With the
        // second of three buttons deleted it has to stay 3, or the third would not be written; the
        // gap is skipped below.
        for (int n = 1; n <= design.counters[int(kind)]; ++n) {
            const DesignedControlState* c = byName.value((prefix + Num(n)).toLower());
            // A name can belong to a control of another kind; the check keeps it from being
            // written with the wrong keys.
            if (c && c->kind == kind)
                write(*c, kind);
        }
    }
    return file;
}

// ---------------------------------------------------------------- reader

namespace {

const QString kNotAProject = QStringLiteral("Файл не является проектом Quarrix.");

// Being noreturn lets ColorValue end in a call of it without returning a colour.
[[noreturn]] void BadValue(const QString& section, const QString& key, const QString& value) {
    throw ProjectFileError(QStringLiteral("Раздел [") + section + QStringLiteral("], ключ ") + key +
                           QStringLiteral(": недопустимое значение '") + value + QStringLiteral("'."));
}

// A whole number as the file writes it (decimal, or "$" / "0x" hexadecimal). A row of
// digits too long for an integer is still a number, one outside every range. None when
// the text is no number.
std::optional<qint64> ParseNumber(const QString& text) {
    int v = 0;
    // Numbers that fit an int, hexadecimal ones included, are settled here; the pattern below sees
    // just what this refuses.
    if (TryStrToInt(text, v))
        return v;
    static const QRegularExpression digits(QStringLiteral("^ *[-+]?[0-9]+$"));
    // The extreme values stand for "too long": 99999999999 becomes the largest qint64, which fails
    // each range check that the reader makes, whereas a text such as abc gives no number. Counter
    // treats the two differently. Leading spaces pass the pattern, so the text is trimmed before
    // its sign is looked at.
    if (digits.match(text).hasMatch())
        return text.trimmed().startsWith(u'-') ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return std::nullopt;
}

// Typed access to the parsed file, with two ways to treat a bad number: Int falls back to a
// default, Counter refuses the file. It holds the model by reference, so the model must outlive
// it.
class Reader {
public:
    explicit Reader(const ProjectFileModel& f) : m_file(f) {}

    QString Str(const QString& section, const QString& key, const QString& def) const {
        return m_file.ReadString(section, key, def);
    }
    // An integer in [lo, hi]; missing, no number or outside: the default.
    int Int(const QString& section, const QString& key, int def, qint64 lo, qint64 hi) const {
        if (!m_file.ValueExists(section, key))
            return def;
        const std::optional<qint64> v = ParseNumber(Str(section, key, QString()));
        // A number outside the range gives the default, not the nearest bound: a form's Left of
        // 40000 becomes 620, not 32767. The range is checked on the 64-bit value, before it is
        // narrowed to int.
        return v && *v >= lo && *v <= hi ? int(*v) : def;
    }
    // A counter or ID of main: a number outside 0..65535 cannot be taken.
    int Counter(const QString& key) const {
        if (!m_file.ValueExists(kMain, key))
            return 0;
        const QString text = Str(kMain, key, QString());
        const std::optional<qint64> v = ParseNumber(text);
        // Text that is no number counts as 0, like a missing key, but a real number out of range,
        // such as 70000, throws. The upper bound also limits how many section names
        // ReadProjectDesign tries for each kind.
        if (!v)
            return 0;
        if (*v < 0 || *v > 65535)
            BadValue(kMain, key, text);
        return int(*v);
    }
    bool Present(const QString& section) const { return m_file.SectionPresent(section); }

private:
    const ProjectFileModel& m_file;
};

// Colour text; the designed window's Color also takes the "COLOR_" names.
TColor ColorValue(const QString& section, const QString& key, const QString& text, bool windowColor = false) {
    // Empty text is refused here, so it does not depend on how the conversions treat it.
    if (text.isEmpty())
        BadValue(section, key, text);
    try {
        return windowColor ? ColorNameToColor(text) : StringToColor(text);
    } catch (const EConvertError&) {
        // The conversion's error is replaced by one that names the section, the key and the value.
        // Other exceptions pass through.
        BadValue(section, key, text);
    }
}

constexpr qint64 kMinPos = -32768, kMaxPos = 32767, kMaxSize = 32767;

}  // namespace

// Size and zero bytes are checked before parsing, so a large or binary file is turned away early.
// Exactly 64 MiB still passes. After parsing, main must have the key filename; its value may be
// empty, since just its presence counts.
ProjectFileModel ParseProjectBytes(const QByteArray& bytes) {
    if (bytes.size() > 64 * 1024 * 1024 || bytes.contains('\0'))
        throw ProjectFileError(kNotAProject);
    ProjectFileModel file = ProjectFileModel::Parse(bytes);
    if (!file.ValueExists(kMain, QStringLiteral("filename")))
        throw ProjectFileError(kNotAProject);
    return file;
}

// Collects everything in a local LoadedDesign and touches nothing else, so a ProjectFileError
// thrown midway leaves the caller without a half-read design. Counters come first because they
// bound the search for control sections; the tray icon's ID comes last because it depends on the
// IDs of the other controls.
LoadedDesign ReadProjectDesign(const ProjectFileModel& file) {
    const Reader r(file);
    LoadedDesign d;
    const QString version = r.Str(kMain, QStringLiteral("version"), QString());
    // Another version does not stop the load, it just sets the warning. A missing version reads as
    // empty, so it warns as well and is shown as 1.0.
    if (version != kVersion) {
        d.versionWarning = true;
        d.versionShown = r.Str(kMain, QStringLiteral("version"), QStringLiteral("1.0"));
    }
    d.fileName = r.Str(kMain, QStringLiteral("filename"), QStringLiteral("0"));
    for (ControlKind kind : ProjectKindOrder()) {
        // Any number but 0 that fits an int means that there is a tray icon. Unlike the counters,
        // a value out of range does not throw here but reads as 0.
        if (kind == ControlKind::TrayIcon)
            d.trayIconCreated = r.Int(kMain, CounterKey(kind), 0, INT_MIN, INT_MAX) != 0;
        else
            d.counters[int(kind)] = r.Counter(CounterKey(kind));
    }
    const int equ = r.Counter(QStringLiteral("equ"));
    const int equRes = r.Counter(QStringLiteral("equ_res"));

    // The designed window's values are checked before any control is made.
    const QString color = r.Str(kForm, QStringLiteral("Color"), QStringLiteral("COLOR_WINDOW"));
    d.color = ColorValue(kForm, QStringLiteral("Color"), color, /*windowColor=*/true);
    // These go to the store as text. Caption and Color are also kept as fields of the design;
    // position and size are kept as fields alone.
    const struct {
        const char* key;
        const char* def;
    } formKeys[] = {{"BorderStyle", "WS_SIZEBOX"}, {"BorderIcons", "WS_SYSMENU"}, {"Caption", "Form"},
                    {"Color", "COLOR_WINDOW"},     {"Cursor", "IDC_ARROW"},       {"Enabled", "True"},
                    {"Font", "[Default]"},         {"FormStyle", "0"},            {"Icon", "IDI_APPLICATION"},
                    {"Position", "Default"},       {"Visible", "True"}};
    for (const auto& k : formKeys)
        d.formStore.append({QString::fromLatin1(k.key),
                            r.Str(kForm, QString::fromLatin1(k.key), QString::fromLatin1(k.def))});
    // The designed window's sheet applies its font at the end of the load.
    const QString font = r.Str(kForm, QStringLiteral("Font"), QStringLiteral("[Default]"));
    // Checked at this point, a bad font refuses the file before any control is read.
    if (!IsUsableFontValue(font))
        BadValue(kForm, QStringLiteral("Font"), font);
    d.caption = r.Str(kForm, QStringLiteral("Caption"), QStringLiteral("Form"));
    d.height = r.Int(kForm, QStringLiteral("Height"), 147, 0, kMaxSize);
    d.left = r.Int(kForm, QStringLiteral("Left"), 620, kMinPos, kMaxPos);
    d.top = r.Int(kForm, QStringLiteral("Top"), 105, kMinPos, kMaxPos);
    d.width = r.Int(kForm, QStringLiteral("Width"), 300, 0, kMaxSize);

    // The stored values are the starting points and the controls' IDs can raise them, so an equ
    // that is too low does not lead to an ID being given twice.
    int highestId = equ;
    int highestImage = equRes;
    // Where the highest control ID stands, for a tray icon that finds no ID left.
    QString highestSection = kMain, highestKey = QStringLiteral("equ");
    for (ControlKind kind : ProjectKindOrder()) {
        if (kind == ControlKind::TrayIcon)
            continue;
        const QString prefix = KindPrefix(kind);
        for (int n = 1; n <= d.counters[int(kind)]; ++n) {
            const QString s = prefix + Num(n);
            if (!r.Present(s))
                continue;
            LoadedControl c;
            c.kind = kind;
            c.name = s;
            // A missing or unusable ID falls back to the control's number: the third button gets
            // 3.
            c.tag = r.Int(s, QStringLiteral("ID"), n, 0, 65535);
            // Both helpers work on the section and the control of this pass, which they hold by
            // reference, so they must not be kept beyond it.
            auto str = [&](const char* key, const QString& def) { return r.Str(s, QString::fromLatin1(key), def); };
            auto store = [&](const char* key, const QString& value) { c.store.append({QString::fromLatin1(key), value}); };
            const bool painted = kind == ControlKind::Shape || kind == ControlKind::Bevel;
            const bool dialog = kind == ControlKind::OpenDialog || kind == ControlKind::SaveDialog;
            const int defHeight = kind == ControlKind::Shape ? 65 : kind == ControlKind::Bevel ? 32
                                  : kind == ControlKind::Label                               ? 13
                                                                                             : 24;
            const int defWidth = kind == ControlKind::Shape ? 65 : kind == ControlKind::Bevel ? 32 : 85;
            c.left = r.Int(s, QStringLiteral("Left"), 0, kMinPos, kMaxPos);
            c.top = r.Int(s, QStringLiteral("Top"), 0, kMinPos, kMaxPos);
            // Dialogs have no size in the file, so their height and width stay as LoadedControl
            // sets them.
            if (!dialog) {
                c.height = r.Int(s, QStringLiteral("Height"), defHeight, 0, kMaxSize);
                c.width = r.Int(s, QStringLiteral("Width"), defWidth, 0, kMaxSize);
            }
            switch (kind) {
                case ControlKind::Button:
                case ControlKind::Label:
                case ControlKind::CheckBox:
                case ControlKind::RadioButton:
                // A missing caption shows the control's own name, as a missing text does below.
                case ControlKind::GroupBox: c.text = str("Caption", s); break;
                case ControlKind::Edit:
                case ControlKind::Memo:
                case ControlKind::RichEdit:
                case ControlKind::ComboBox: c.text = str("Text", s); break;
                default: break;
            }
            if (!painted && !dialog)
                store("Visible", str("Visible", QStringLiteral("True")));
            if (kind == ControlKind::ComboBox) {
                // The file's Height is the drop-down list's; the control shows its field.
                // One no taller than the field opens no list: it is the field's height that
                // earlier versions wrote, and the sheet's own default stands for it.
                store("Height", c.height > TComboBox::ShownHeight ? Num(c.height) : QStringLiteral("64"));
                // This has to follow the store call, which still needs the list height from the
                // file in c.height.
                c.height = TComboBox::ShownHeight;
            }
            if (kind == ControlKind::Image) {
                const QString image = str("Image", QString());
                const QString type = str("Type", QStringLiteral("SS_BITMAP"));
                store("Image", image);
                store("Type", type);
                // Without an image the type does not matter: the control shows the placeholder.
                if (image.isEmpty()) {
                    c.picture = PictureSource::Placeholder;
                } else if (type == QLatin1String("EXTRACTED")) {
                    // The value is made of two leading characters, the icon's index, a bar and the
                    // path. For b_12|lib.dll the bar is found at position 4, the two characters
                    // from position 2 give index 12, the front b asks for the large icon, and the
                    // rest after the bar is lib.dll. The search starts at 2, so a bar among the
                    // leading characters is not taken for the divider.
                    const qsizetype bar = image.indexOf(u'|', 2);
                    if (image.size() < 3 || bar < 0)
                        BadValue(s, QStringLiteral("Image"), image);
                    const std::optional<qint64> index = ParseNumber(image.mid(2, bar - 2));
                    if (!index || *index < 0 || *index > 65535)
                        BadValue(s, QStringLiteral("Image"), image);
                    c.picture = PictureSource::Extracted;
                    c.iconIndex = int(*index);
                    c.largeIcon = image.front() == u'b';
                    c.picturePath = image.mid(bar + 1);
                } else {
                    // For any type but EXTRACTED the whole value is the picture's path.
                    c.picture = PictureSource::File;
                    c.picturePath = image;
                }
            } else if (dialog) {
                store("Assotiate", str("Assotiate", QStringLiteral("WM_CREATE")));
                store("Filter", str("Filter", kAllFiles));
                // The title is kept twice, as the control's text and in the store. Its default is
                // the control's name, as in the writer.
                c.text = str("Title", s);
                store("Title", c.text);
            } else if (kind == ControlKind::Shape) {
                const QString brush = str("BrushColor", QStringLiteral("0"));
                // A colour that cannot be read refuses the whole file, while a bad PenWidth below
                // just becomes 1.
                c.brushColor = ColorValue(s, QStringLiteral("BrushColor"), brush);
                const QString pen = str("PenColor", QStringLiteral("0"));
                c.penColor = ColorValue(s, QStringLiteral("PenColor"), pen);
                c.penWidth = r.Int(s, QStringLiteral("PenWidth"), 1, 0, 1000);
                c.penStyle = str("PenStyle", QStringLiteral("PS_SOLID"));
                c.shapeType = str("ShapeType", QStringLiteral("Rectangle"));
                store("BrushStyle", str("BrushStyle", QStringLiteral("BS_SOLID")));
                store("PenStyle", c.penStyle);
                // The store gets the checked width, not the file's text: 5000 is outside 0..1000,
                // so 1 is stored.
                store("PenWidth", Num(c.penWidth));
                store("ShapeType", c.shapeType);
            } else if (kind == ControlKind::Bevel) {
                store("BorderType", str("BorderType", QStringLiteral("BF_RECT")));
                store("InnerBorder", str("InnerBorder", QStringLiteral("BDR_SUNKENINNER")));
                store("OuterBorder", str("OuterBorder", QString()));
            }
            // Images are numbered apart from the other controls, against equ_res. With equ at 5, a
            // button with ID 9 raises highestId to 9 and is remembered as its source, while an
            // image with that ID leaves highestId alone.
            if (kind == ControlKind::Image)
                highestImage = qMax(highestImage, c.tag);
            else if (c.tag > highestId) {
                highestId = c.tag;
                highestSection = s;
                highestKey = QStringLiteral("ID");
            }
            d.controls.append(c);
        }
        // This stands outside the loop over numbers, so the tray icon is added once, even when
        // there are no save dialogs.
        if (kind == ControlKind::SaveDialog && d.trayIconCreated) {
            LoadedControl t;
            t.kind = ControlKind::TrayIcon;
            t.name = QStringLiteral("trayicon");
            const QString s = QStringLiteral("TrayIcon");
            t.text = r.Str(s, QStringLiteral("Hint"), QStringLiteral("TrayIconHint"));
            t.store = {{QStringLiteral("Hint"), t.text},
                       {QStringLiteral("RestoreOn"), r.Str(s, QStringLiteral("RestoreOn"), QStringLiteral("WM_LBUTTONUP"))},
                       {QStringLiteral("Icon"), r.Str(s, QStringLiteral("Icon"), QStringLiteral("IDI_WINLOGO"))}};
            t.left = r.Int(s, QStringLiteral("Left"), 0, kMinPos, kMaxPos);
            t.top = r.Int(s, QStringLiteral("Top"), 0, kMinPos, kMaxPos);
            d.controls.append(t);  // its ID comes once every control is known
        }
    }
    d.nextImageID = highestImage;
    d.nextControlID = highestId;
    if (d.trayIconCreated) {
        // The tray icon takes the ID after the highest one, so at 65535 none is left. The error
        // then names the section and key where that highest ID was found: equ itself or a
        // control's ID.
        if (d.nextControlID >= 65535)
            BadValue(highestSection, highestKey, r.Str(highestSection, highestKey, QString()));
        // The ID that the writer stored for the tray icon is not read; a new one is given at each
        // load. With 9 as the highest it gets 10, and nextControlID becomes 10 too, so it still
        // holds the highest ID in use.
        d.nextControlID += 1;
        for (LoadedControl& c : d.controls)
            if (c.kind == ControlKind::TrayIcon)
                c.tag = d.nextControlID;
    }
    return d;
}

// ---------------------------------------------------------------- the source's path

namespace {

// A leading slash of either kind or a drive such as C: makes a path absolute.
bool IsAbsolute(const QString& path) {
    return path.startsWith(u'/') || path.startsWith(u'\\') || (path.size() >= 2 && path.at(1) == u':');
}

// The result has no trailing separator, and a path without any separator gives an empty string.
QString FolderOf(const QString& path) {
    const qsizetype cut = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return cut < 0 ? QString() : path.left(cut);
}

}  // namespace

QString SourceFileValue(const QString& projectPath, const QString& sourcePath) {
    // Both paths are brought to forward slashes and cleaned of dots and doubled separators first,
    // because the folders are compared as plain text.
    const QString projectFolder = QDir::cleanPath(QString(FolderOf(projectPath)).replace(u'\\', u'/'));
    const QString source = QDir::cleanPath(QString(sourcePath).replace(u'\\', u'/'));
    const QString sourceFolder = FolderOf(source);
    const QString name = source.mid(sourceFolder.size() + (sourceFolder.isEmpty() ? 0 : 1));
    // Windows folders (with a drive) match letter case aside, the native ones exactly.
    const bool drive = projectFolder.size() >= 2 && projectFolder.at(1) == u':';
    if (sourceFolder.compare(projectFolder, drive ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0)
        return name;
    // Paths on different drives have no relative form.
    const bool otherDrive = drive && (source.size() < 2 || source.at(1) != u':' ||
                                      source.at(0).toLower() != projectFolder.at(0).toLower());
    // The full path is also the answer when the project path has no folder to be relative to.
    if (otherDrive || projectFolder.isEmpty())
        return QString(sourcePath).replace(u'/', u'\\');
    QString rel = QDir(projectFolder).relativeFilePath(source);
    return rel.replace(u'/', u'\\');
}

// The way back from SourceFileValue: a relative value is joined to the project file's folder and
// cleaned. For /work/app/demo.prj and ..\lib\a.asm it gives /work/lib/a.asm.
QString SourcePathFromValue(const QString& projectPath, const QString& value) {
    QString v = value;
    // The result follows the project path's style: backslashes if that path has them and no
    // forward slash, forward slashes otherwise.
    const bool windows = projectPath.contains(u'\\') && !projectPath.contains(u'/');
    v.replace(u'\\', u'/');
    // The absolute test looks at the value as stored, and either kind of slash will do for it.
    QString path = IsAbsolute(value) ? v : FolderOf(QString(projectPath).replace(u'\\', u'/')) + u'/' + v;
    path = QDir::cleanPath(path);
    return windows ? path.replace(u'/', u'\\') : path;
}

}  // namespace qx

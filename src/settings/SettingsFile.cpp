// Quarrix.ini: the owned sections read from one snapshot of the file and written back in
// one replacement of it, so every key the options dialog does not own stays as it was.
#include "settings/SettingsFile.h"

#include <algorithm>
#include <climits>

#include "platform/Colors.h"
#include "platform/Convert.h"
#include "platform/Exceptions.h"
#include "platform/IniFile.h"

namespace qx {

namespace {

// Section and key names are the format of the file on disk. Renaming one makes the reader miss the
// values already stored and fall back to defaults.
const QString kProgram = QStringLiteral("Program");
const QString kMasm = QStringLiteral("MASM");
const QString kCProp = QStringLiteral("cProp");
const QString kVarEdit = QStringLiteral("VarEdit");
const QString kPositions = QStringLiteral("Positions");
const QString kVarPrefix = QStringLiteral("Var");

struct Profile {
    QString section;
    // A member pointer, so that reading, writing and the defaults run one loop over the same table
    // instead of repeating the code for each profile.
    EditorProfile SettingsRecord::*member;
};
const Profile kProfiles[] = {
    {QStringLiteral("MainCodeEdit"), &SettingsRecord::mainCodeEdit},
    {QStringLiteral("ResEdit"), &SettingsRecord::resEdit},
    {QStringLiteral("OtherEdit"), &SettingsRecord::otherEdit},
};

// The flags of a profile, in the order they are written.
struct ProfileFlag {
    // Wrapped in QLatin1String when used, so keys must stay within Latin-1.
    const char* key;
    bool EditorProfile::*member;
};
// ReadProfile and AddProfile both walk this table, so a new flag needs one row here to be read and
// written alike. A new row also raises the per-profile count in the reserve of WriteSettings.
const ProfileFlag kProfileFlags[] = {
    {"SmartTabs", &EditorProfile::smartTabs},       {"TabsToSpaces", &EditorProfile::tabsToSpaces},
    {"WordWrap", &EditorProfile::wordWrap},         {"ScrollHint", &EditorProfile::scrollHint},
    {"DragDrop", &EditorProfile::dragDrop},         {"ScrollBarsHide", &EditorProfile::scrollBarsHide},
    {"SpecialChars", &EditorProfile::specialChars}, {"GrVisible", &EditorProfile::grVisible},
    {"GrAutosize", &EditorProfile::grAutosize},     {"GrNumbers", &EditorProfile::grNumbers},
    {"GrZeroNumber", &EditorProfile::grZeroNumber}, {"GrZeroBegin", &EditorProfile::grZeroBegin},
    {"GrGradient", &EditorProfile::grGradient},
};

// The texts of [MASM], in the order they are written.
struct MasmText {
    const char* key;
    QString SettingsRecord::*member;
};
// Shared by ReadSettings and WriteSettings. The texts are stored as they are, with placeholders
// such as %1 unexpanded.
const MasmText kMasmTexts[] = {
    {"BinPath", &SettingsRecord::binPath}, {"HelpPath", &SettingsRecord::helpPath},
    {"cOptRc", &SettingsRecord::optRc},    {"cOptCvtRes", &SettingsRecord::optCvtRes},
    {"cOptMl", &SettingsRecord::optMl},    {"cOptLink", &SettingsRecord::optLink},
};

// The first entry is the fallback for an unknown style on both reading and writing, so "Normal"
// must stay in front.
const QStringList& FontStyles() {
    static const QStringList styles = {QStringLiteral("Normal"), QStringLiteral("Bold"),
                                       QStringLiteral("Italic"), QStringLiteral("Bold+Italic")};
    return styles;
}

// Reading: every value that cannot be read gives the key's default.
class Reader {
public:
    // Keeps only a reference, so the snapshot must outlive the reader.
    explicit Reader(const IniSnapshot& ini) : m_ini(ini) {}

    bool Flag(const QString& section, const QString& key, bool def) const {
        return m_ini.ReadBool(section, key, def);
    }
    // A number below `least` is as unreadable as no number.
    int Number(const QString& section, const QString& key, int def, int least) const {
        // Example: TabWidth=0 with least 1 and default 4 gives 4. The default itself is not
        // checked against the limit.
        const int value = m_ini.ReadInteger(section, key, def);
        return value < least ? def : value;
    }
    // Returns a number as normal decimal text, which the strict conversion in WriteSettings
    // accepts later. RightEdge=-5 with default "150" and least 0 gives "150". A default that is no
    // integer is returned without consulting the file.
    QString NumberText(const QString& section, const QString& key, const QString& def, int least) const {
        int fallback = 0;
        if (!TryStrToInt(def, fallback))
            return def;
        return QString::number(Number(section, key, fallback, least));
    }
    QString Text(const QString& section, const QString& key, const QString& def) const {
        return m_ini.ReadString(section, key, def);
    }
    int Color(const QString& section, const QString& key, int def) const {
        // Tested first, so that a missing key gives the default directly instead of sending an
        // empty text to StringToColor.
        if (!m_ini.ValueExists(section, key))
            return def;
        try {
            return StringToColor(m_ini.ReadString(section, key, QString()));
        } catch (const EConvertError&) {
            // One bad colour costs only its own key; without the catch the exception would end the
            // whole read.
            return def;
        }
    }
    // The default serves only a missing key. A stored word outside the list, such as "bold" in
    // lower case, gives "Normal" even when the default is another style.
    QString FontStyle(const QString& section, const QString& key, const QString& def) const {
        const QString style = m_ini.ReadString(section, key, def);
        return FontStyles().contains(style, Qt::CaseSensitive) ? style : FontStyles().first();
    }

private:
    const IniSnapshot& m_ini;
};

EditorProfile ReadProfile(const Reader& r, const QString& sec, const EditorProfile& def) {
    EditorProfile p = def;
    // Precedence makes p.*f.member mean p.*(f.member): the field the row points to, in this
    // profile.
    for (const ProfileFlag& f : kProfileFlags)
        p.*f.member = r.Flag(sec, QLatin1String(f.key), def.*f.member);
    p.grStColor = r.Color(sec, QStringLiteral("GrStColor"), def.grStColor);
    p.grEndColor = r.Color(sec, QStringLiteral("GrEndColor"), def.grEndColor);
    p.grBorderColor = r.Color(sec, QStringLiteral("GrBorderColor"), def.grBorderColor);
    // INT_MIN lets every integer pass the lower limit, because a number out of range must end as
    // -1 and not as the default. With default 1, a missing key gives 1, while GrBrType=7 gives -1.
    p.grBrType = r.Number(sec, QStringLiteral("GrBrType"), def.grBrType, INT_MIN);
    if (p.grBrType < 0 || p.grBrType > 2)
        p.grBrType = -1;  // no item of the combo box
    p.grFontName = r.Text(sec, QStringLiteral("GrFontName"), def.grFontName);
    // The limit of 1 keeps zero and negative sizes away from the font.
    p.grFontSize = r.Number(sec, QStringLiteral("GrFontSize"), def.grFontSize, 1);
    p.grFontColor = r.Color(sec, QStringLiteral("GrFontColor"), def.grFontColor);
    p.grFontStyle = r.FontStyle(sec, QStringLiteral("GrFontStyle"), def.grFontStyle);
    p.rightEdge = r.NumberText(sec, QStringLiteral("RightEdge"), def.rightEdge, 0);
    p.tabWidth = r.NumberText(sec, QStringLiteral("TabWidth"), def.tabWidth, 1);
    p.rightEdgeColor = r.Color(sec, QStringLiteral("RightEdgeColor"), def.rightEdgeColor);
    return p;
}

// The non-empty values of "Var0" .. "Var<count - 1>" in index order, found among the
// keys present, so a huge count costs no more than the keys the section holds.
QStringList ReadVarTypes(const IniSnapshot& ini, int count) {
    // Pairs of index and value, gathered in the order of the section's keys and sorted afterwards.
    QList<std::pair<int, QString>> found;
    for (const QString& key : ini.ReadSection(kVarEdit)) {
        // The size test drops a bare "Var", which has no index. "VarCount" passes here and falls
        // out at the digit test below.
        if (key.size() <= kVarPrefix.size() || !key.startsWith(kVarPrefix, Qt::CaseInsensitive))
            continue;
        // A view into key, valid only within this pass of the loop.
        const QStringView digits = QStringView(key).mid(kVarPrefix.size());
        // Only the spelling "Var" + the index in decimal names an index ("Var01" does not).
        if ((digits.size() > 1 && digits.front() == u'0') || digits.size() > 10)
            continue;
        // Compared with '0' to '9' directly, since QChar::isDigit would also accept the digits of
        // other scripts.
        bool allDigits = true;
        for (QChar c : digits)
            allDigits = allDigits && c >= u'0' && c <= u'9';
        if (!allDigits)
            continue;
        // Ten digits reach 9999999999, which overflows an int but fits qint64. The comparison with
        // count then leaves only values that the cast to int keeps unchanged.
        const qint64 index = digits.toLongLong();
        if (index >= count)
            continue;
        // Read under the key's own spelling, as the prefix was matched without regard to case.
        const QString value = ini.ReadString(kVarEdit, key, QString());
        if (!value.isEmpty())
            found.append({int(index), value});
    }
    // Sorting by number puts Var10 after Var2, which sorting by text would not. Var2=dd, Var0=db
    // and an empty Var1 with count 3 give "db", "dd": the gap closes and later entries move up.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList types;
    types.reserve(found.size());
    for (const auto& [index, value] : found)
        types.append(value);
    return types;
}

QString Flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// A number held as text, converted strictly: text that is no integer raises EConvertError.
QString Number(const QString& text) {
    // Converting to int and back stores the normal decimal form rather than the text as typed.
    return QString::number(StrToInt(text));
}

// Only fills the list. If Number throws halfway, the partial list is discarded with the caller's
// stack and the file has not been opened for writing.
void AddProfile(QList<IniWrite>& out, const QString& sec, const EditorProfile& p) {
    for (const ProfileFlag& f : kProfileFlags)
        out.append({sec, QLatin1String(f.key), Flag(p.*f.member)});
    out.append({sec, QStringLiteral("GrStColor"), QString::number(p.grStColor)});
    out.append({sec, QStringLiteral("GrEndColor"), QString::number(p.grEndColor)});
    out.append({sec, QStringLiteral("GrBorderColor"), QString::number(p.grBorderColor)});
    out.append({sec, QStringLiteral("GrBrType"), QString::number(p.grBrType)});
    out.append({sec, QStringLiteral("GrFontName"), p.grFontName});
    out.append({sec, QStringLiteral("GrFontSize"), QString::number(p.grFontSize)});
    out.append({sec, QStringLiteral("GrFontColor"), QString::number(p.grFontColor)});
    // The same check as in Reader::FontStyle, so an unknown word held in memory is not stored.
    out.append({sec, QStringLiteral("GrFontStyle"),
                FontStyles().contains(p.grFontStyle, Qt::CaseSensitive) ? p.grFontStyle
                                                                        : FontStyles().first()});
    out.append({sec, QStringLiteral("RightEdge"), Number(p.rightEdge)});
    out.append({sec, QStringLiteral("TabWidth"), Number(p.tabWidth)});
    // Written through ColorToString, unlike the plain numbers above; Reader::Color takes both
    // forms through StringToColor.
    out.append({sec, QStringLiteral("RightEdgeColor"), ColorToString(p.rightEdgeColor)});
}

}  // namespace

// Starts from the member defaults and replaces only what differs for a missing key. The gradient,
// for instance, runs from 11842740 to 6974058 here and the other way round in EditorProfile.
SettingsRecord DefaultSettings() {
    SettingsRecord s;
    s.openGroup = false;
    for (const Profile& profile : kProfiles) {
        // A reference, so the assignments reach the profile inside s.
        EditorProfile& p = s.*profile.member;
        p.grStColor = 11842740;
        p.grEndColor = 6974058;
        p.grBrType = 1;
        p.grFontSize = 9;
    }
    s.optLink = QStringLiteral("/SUBSYSTEM:WINDOWS %1.obj rsrc.obj");
    s.styles = DefaultStyles();
    return s;
}

// Reading goes on even when the file is unreadable, so the result alone does not tell that case
// from a missing file; the caller needs the flag for it.
SettingsRecord ReadSettings(const QString& path, const SettingsRecord& current, bool* unreadable) {
    const IniSnapshot ini(path);
    if (unreadable)
        *unreadable = ini.Unreadable();
    const Reader r(ini);
    const SettingsRecord def = DefaultSettings();
    // Every field except varTypes is overwritten below, so the variable types are all that can
    // survive from current.
    SettingsRecord s = current;

    s.runComp = r.Flag(kProgram, QStringLiteral("RunComp"), def.runComp);
    s.openGroup = r.Flag(kProgram, QStringLiteral("OpenGroup"), def.openGroup);
    s.exportBackground = r.Flag(kProgram, QStringLiteral("Export"), def.exportBackground);
    s.loadWinPos = r.Flag(kProgram, QStringLiteral("LoadWinPos"), def.loadWinPos);
    s.autoSave = r.Flag(kProgram, QStringLiteral("AutoSave"), def.autoSave);
    s.autoSaveTime = r.NumberText(kProgram, QStringLiteral("AutoSaveTime"), def.autoSaveTime, 0);
    s.recent = r.Flag(kProgram, QStringLiteral("Recent"), def.recent);
    s.recentCount = r.NumberText(kProgram, QStringLiteral("RecentCount"), def.recentCount, 0);

    for (const Profile& profile : kProfiles)
        s.*profile.member = ReadProfile(r, profile.section, def.*profile.member);

    for (const MasmText& t : kMasmTexts)
        s.*t.member = r.Text(kMasm, QLatin1String(t.key), def.*t.member);

    const QStringList& styleKeys = StyleKeys();
    // Cleared because the loop appends. Styles are matched to keys by position, so the list must
    // follow the order of StyleKeys().
    s.styles.clear();
    for (qsizetype i = 0; i < styleKeys.size(); ++i)
        s.styles.append(r.Text(kCProp, styleKeys[i], def.styles.value(i)));

    s.findVisible = r.Flag(kVarEdit, QStringLiteral("FindVisble"), def.findVisible);
    s.viewVisible = r.Flag(kVarEdit, QStringLiteral("ViewVisble"), def.viewVisible);
    s.onTop = r.Flag(kVarEdit, QStringLiteral("OnTop"), def.onTop);
    s.autoRefresh = r.NumberText(kVarEdit, QStringLiteral("AutoRefresh"), def.autoRefresh, 0);
    // A count of 0, missing, negative or no number leaves the list as it is.
    const int varCount = r.Number(kVarEdit, QStringLiteral("VarCount"), 0, 0);
    // A positive count replaces the list even if no usable "Var" key is found, which leaves it
    // empty.
    if (varCount > 0)
        s.varTypes = ReadVarTypes(ini, varCount);
    return s;
}

void WriteSettings(const QString& path, const SettingsRecord& s) {
    // Every number is converted before the file is touched: text that is no integer
    // raises EConvertError and nothing is written.
    QList<IniWrite> out;
    // Reserves room and has no effect on the content: 8 program keys, 24 for each of 3 profiles
    // (13 flags and 11 others), 2 counters, the types, 11 styles and 6 texts. Three types make
    // 102.
    out.reserve(8 + 3 * 24 + 2 + s.varTypes.size() + 11 + 6);
    out.append({kProgram, QStringLiteral("RunComp"), Flag(s.runComp)});
    out.append({kProgram, QStringLiteral("OpenGroup"), Flag(s.openGroup)});
    out.append({kProgram, QStringLiteral("Export"), Flag(s.exportBackground)});
    out.append({kProgram, QStringLiteral("LoadWinPos"), Flag(s.loadWinPos)});
    out.append({kProgram, QStringLiteral("AutoSave"), Flag(s.autoSave)});
    out.append({kProgram, QStringLiteral("AutoSaveTime"), Number(s.autoSaveTime)});
    out.append({kProgram, QStringLiteral("Recent"), Flag(s.recent)});
    out.append({kProgram, QStringLiteral("RecentCount"), Number(s.recentCount)});

    for (const Profile& profile : kProfiles)
        AddProfile(out, profile.section, s.*profile.member);

    out.append({kVarEdit, QStringLiteral("AutoRefresh"), Number(s.autoRefresh)});
    // The count also retires old keys: after a list shrinks from 5 to 3, Var3 and Var4 may remain
    // in the file, but ReadVarTypes skips indexes from 3 up.
    out.append({kVarEdit, QStringLiteral("VarCount"), QString::number(s.varTypes.size())});
    for (qsizetype i = 0; i < s.varTypes.size(); ++i)
        out.append({kVarEdit, kVarPrefix + QString::number(i), s.varTypes[i]});

    const QStringList& styleKeys = StyleKeys();
    // value(i) gives an empty text when the list is shorter than the keys, where indexing would
    // run past the end.
    for (qsizetype i = 0; i < styleKeys.size(); ++i)
        out.append({kCProp, styleKeys[i], s.styles.value(i)});

    for (const MasmText& t : kMasmTexts)
        out.append({kMasm, QLatin1String(t.key), s.*t.member});

    // The first access to the file in this function; everything that can fail to convert is done
    // by now.
    IniFile(path).WriteBatch(out);
}

WindowPositions ReadWindowPositions(const QString& path, const WindowPositions& current) {
    const IniSnapshot ini(path);
    // Captures by reference, so it must not outlive this call.
    const auto read = [&](const char* key, int def) {
        return ini.ReadInteger(kPositions, QLatin1String(key), def);
    };
    // The fields have no initial values, so each needs its own read below; one left out would be
    // returned indeterminate.
    WindowPositions p;
    p.codeEditWidth = read("CodeEditWidth", current.codeEditWidth);
    p.codeEditHeight = read("CodeEditHeight", current.codeEditHeight);
    p.objInspWidth = read("ObjInspWidth", current.objInspWidth);
    p.objInspHeight = read("ObjInspHeight", current.objInspHeight);
    p.mainTop = read("MainTop", current.mainTop);
    p.mainLeft = read("MainLeft", current.mainLeft);
    p.codeEditTop = read("CodeEditTop", current.codeEditTop);
    p.codeEditLeft = read("CodeEditLeft", current.codeEditLeft);
    p.objInspTop = read("ObjInspTop", current.objInspTop);
    p.objInspLeft = read("ObjInspLeft", current.objInspLeft);
    return p;
}

}  // namespace qx

/*
 * Loads the bytes, saves the loaded design, loads that save and saves it once more, then compares
 * the two saves. SaveLoaded plays the part of the running designer: it turns a LoadedDesign into a
 * DesignState plus a key lookup, which BuildProjectFile turns back into a file. The input itself
 * is not compared with the first save, since loading may bring it into another form. A refused
 * input ends the check quietly; a refused save or a difference prints both files and aborts.
 */
#include "fuzz/ProjectFileCheck.h"

#include <QHash>

#include <cstdio>
#include <cstdlib>

#include "project/ProjectDesign.h"

namespace qx::fuzz {

namespace {

// Lower case makes the lookup ignore case. The line feed keeps the two parts apart, so "ab" with
// "c" and "a" with "bc" give different keys.
QString StoreKey(const QString& section, const QString& key) { return section.toLower() + u'\n' + key.toLower(); }

// What a save right after the load writes, with the design surface and the store played
// by plain values: the store keeps what the load wrote, the controls what it set.
QByteArray SaveLoaded(const LoadedDesign& d) {
    QHash<QString, QString> store;
    // A later insert replaces an earlier one, so of two equal keys the last value is the one
    // saved.
    auto write = [&store](const QString& section, const QList<QPair<QString, QString>>& keys) {
        for (const auto& [key, value] : keys)
            store.insert(StoreKey(section, key), value);
    };
    DesignState s;
    s.counters = d.counters;
    s.trayIconCreated = d.trayIconCreated;
    s.nextControlID = d.nextControlID;
    s.nextImageID = d.nextImageID;
    s.fileName = d.fileName;
    write(QStringLiteral("Form"), d.formStore);
    s.caption = d.caption;
    s.color = d.color;
    s.left = d.left;
    s.top = d.top;
    s.width = d.width;
    s.height = d.height;
    for (const LoadedControl& c : d.controls) {
        write(c.name, c.store);
        // The tray icon is saved from fields of its own and must not enter the control list; its
        // stored keys were written just above.
        if (c.kind == ControlKind::TrayIcon) {
            s.trayTag = c.tag;
            s.trayLeft = c.left;
            s.trayTop = c.top;
            s.trayHint = c.text;
            continue;
        }
        DesignedControlState w;
        w.kind = c.kind;
        w.name = c.name;
        w.tag = c.tag;
        w.left = c.left;
        w.top = c.top;
        w.width = c.width;
        w.height = c.height;
        w.text = c.text;
        if (c.kind == ControlKind::Memo || c.kind == ControlKind::RichEdit) {
            // A text box keeps lines: any line end comes back as CR LF.
            w.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
            // All breaks are a plain LF by now, so none is doubled: "a\r\nb\rc" became "a\nb\nc"
            // and ends as "a\r\nb\r\nc".
            w.text.replace(u'\n', QStringLiteral("\r\n"));
        }
        w.brushColor = ColorToRGB(c.brushColor);
        w.penColor = ColorToRGB(c.penColor);
        w.penWidth = c.penWidth;
        s.controls.append(w);
    }
    return BuildProjectFile(s, [&store](const QString& section, const QString& key, const QString& def) {
               return store.value(StoreKey(section, key), def);
           })
        .ToBytes();
}

// The file with equ and the tray icon's ID blanked.
QByteArray WithoutMovingIDs(const QByteArray& bytes) {
    ProjectFileModel m = ProjectFileModel::Parse(bytes);
    for (ProjectSection& s : m.sections)
        for (ProjectKey& k : s.keys)
            if ((s.name == QLatin1String("main") && k.key == QLatin1String("equ")) ||
                (s.name == QLatin1String("trayicon") && k.key == QLatin1String("ID")))
                k.value.clear();
    return m.ToBytes();
}

// Aborting, rather than returning an error, makes libFuzzer keep the input and the replay stop at
// once.
[[noreturn]] void Fail(const char* what, const QByteArray& a, const QByteArray& b) {
    std::fprintf(stderr, "%s\n--- first\n%s\n--- second\n%s\n", what, a.constData(), b.constData());
    std::abort();
}

}  // namespace

void CheckProjectBytes(const QByteArray& bytes) {
    LoadedDesign loaded;
    try {
        loaded = ReadProjectDesign(ParseProjectBytes(bytes));
    } catch (const ProjectFileError&) {
        return;  // refused: nothing to save
    }
    const QByteArray first = SaveLoaded(loaded);
    LoadedDesign again;
    try {
        again = ReadProjectDesign(ParseProjectBytes(first));
    } catch (const ProjectFileError& e) {
        Fail(qPrintable(QStringLiteral("a saved file does not load: ") + e.Message()), bytes, first);
    }
    QByteArray second = SaveLoaded(again);
    // With a tray icon the two moving IDs are blanked on both sides; otherwise the saves must
    // agree byte for byte.
    if (loaded.trayIconCreated ? WithoutMovingIDs(first) != WithoutMovingIDs(second) : first != second)
        Fail("saving a loaded save gives another file", first, second);
}

}  // namespace qx::fuzz

/*
 * Supplies the form sheet's keys and default lines, and checks a scheme before it is used by
 * position. Keys, built-in lines and the row numbers in IsUsableScheme share one order, so a moved
 * row has to change in all three.
 */
#include "designer/FormScheme.h"

#include "platform/Colors.h"
#include "platform/Convert.h"

namespace qx {

const QStringList& FormSheetKeys() {
    static const QStringList keys = {"Name",   "BorderStyle", "BorderIcons", "Caption", "Color", "Cursor",
                                     "Enabled", "Font",       "FormStyle",   "Height",  "Icon",  "Left",
                                     "Position", "Top",       "Visible",     "Width"};
    return keys;
}

const QStringList& BuiltInScheme() {
    static const QStringList lines = {
        "Name=Form",        "BorderStyle=Single",  "BorderIcons=WS_SYSMENU or WS_MINIMIZEBOX",
        "Caption=Form",     "Color=COLOR_BTNFACE", "Cursor=IDC_ARROW",
        "Enabled=True",     "Font=MS Sans Serif|8|", "FormStyle=0",
        "Height=200",       "Icon=IDI_APPLICATION", "Left=350",
        "Position=Designed", "Top=80",             "Visible=True",
        "Width=315"};
    return lines;
}

bool IsUsableScheme(const QStringList& lines) {
    if (lines.size() != 16)
        return false;
    QStringList values;
    for (int i = 0; i < 16; ++i) {
        // The first "=" splits the line, so a value may contain more of them; a space before it
        // makes the key differ.
        const qsizetype eq = lines[i].indexOf(u'=');
        if (eq < 0 || lines[i].left(eq).compare(FormSheetKeys()[i], Qt::CaseInsensitive) != 0)
            return false;
        values.append(lines[i].mid(eq + 1));
    }
    int n = 0;
    // Rows 9, 11, 13 and 15 are Height, Left, Top and Width.
    for (int row : {9, 11, 13, 15})
        if (!TryStrToInt(values[row], n))
            return false;
    try {
        // Called for its exception alone: a throw means the colour does not convert.
        ColorNameToColor(values[4]);
    } catch (...) {
        return false;
    }
    return IsUsableFontValue(values[7]);
}

bool IsUsableFontValue(const QString& font) {
    if (font == QLatin1String("[Default]"))
        return true;
    const QStringList items = font.split(u'|');
    // Every "|" ends an item; text after the last one is no item.
    int n = 0;
    // Three pieces mean two ended items: "Tahoma|10|" passes, "Tahoma|10" gives two pieces and
    // fails.
    return items.size() >= 3 && TryStrToInt(items[1], n);
}

}  // namespace qx

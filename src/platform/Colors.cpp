/*
 * Turns colour numbers into names, hex text and screen colours, and back again. Two fixed tables
 * carry the work: one gives the RGB values of the system colours, the other pairs names with
 * values. Text goes through the name table first and is read as a number only when no name fits;
 * output likewise prefers a name. Whatever is to be shown passes through ColorToRGB, which
 * replaces system and special values by plain RGB. The tables do not change after they are built.
 */
#include "platform/Colors.h"

#include "platform/Convert.h"

#include <iterator>

namespace qx {

namespace {

// The classic Windows standard scheme, 0x00BBGGRR, indexed by system colour number.
// Index 25 has no colour and reads as black, like every index past the table.
constexpr TColor kSystemScheme[] = {
    0xC0C0C0,  //  0 ScrollBar              silver
    0x808000,  //  1 Background             teal desktop
    0x800000,  //  2 ActiveCaption          navy
    0x808080,  //  3 InactiveCaption        gray
    0xC0C0C0,  //  4 Menu                   silver
    0xFFFFFF,  //  5 Window                 white
    0x000000,  //  6 WindowFrame            black
    0x000000,  //  7 MenuText               black
    0x000000,  //  8 WindowText             black
    0xFFFFFF,  //  9 CaptionText            white
    0xC0C0C0,  // 10 ActiveBorder           silver
    0xC0C0C0,  // 11 InactiveBorder         silver
    0x808080,  // 12 AppWorkSpace           gray
    0x800000,  // 13 Highlight              navy
    0xFFFFFF,  // 14 HighlightText          white
    0xC0C0C0,  // 15 BtnFace                silver
    0x808080,  // 16 BtnShadow              gray
    0x808080,  // 17 GrayText               gray
    0x000000,  // 18 BtnText                black
    0xC0C0C0,  // 19 InactiveCaptionText    silver
    0xFFFFFF,  // 20 BtnHighlight           white
    0x000000,  // 21 3DDkShadow             black
    0xDFDFDF,  // 22 3DLight                light gray (223,223,223)
    0x000000,  // 23 InfoText               black
    0xE1FFFF,  // 24 InfoBk                 pale yellow (255,255,225)
    0x000000,  // 25 (none)
    0x800000,  // 26 HotLight               navy
    0xD08410,  // 27 GradientActiveCaption  (16,132,208)
    0xB5B5B5,  // 28 GradientInactiveCaption (181,181,181)
    0x800000,  // 29 MenuHighlight          navy, as Highlight
    0xC0C0C0,  // 30 MenuBar                silver, as Menu
};

// The cast to uint matters for system colours, which are negative as int: clBtnFace gives
// "8000000F" rather than a number with a minus sign.
QString Hex8(TColor value) { return QStringLiteral("%1").arg(uint(value), 8, 16, QChar(u'0')).toUpper(); }

}  // namespace

const QList<ColorIdent>& ColorIdents() {
    // Built on the first call and shared afterwards. System colour 25 has no entry, so its value
    // is written as "$80000019".
    static const QList<ColorIdent> table = {
        {QStringLiteral("clBlack"), clBlack},
        {QStringLiteral("clMaroon"), clMaroon},
        {QStringLiteral("clGreen"), clGreen},
        {QStringLiteral("clOlive"), clOlive},
        {QStringLiteral("clNavy"), clNavy},
        {QStringLiteral("clPurple"), clPurple},
        {QStringLiteral("clTeal"), clTeal},
        {QStringLiteral("clGray"), clGray},
        {QStringLiteral("clSilver"), clSilver},
        {QStringLiteral("clRed"), clRed},
        {QStringLiteral("clLime"), clLime},
        {QStringLiteral("clYellow"), clYellow},
        {QStringLiteral("clBlue"), clBlue},
        {QStringLiteral("clFuchsia"), clFuchsia},
        {QStringLiteral("clAqua"), clAqua},
        {QStringLiteral("clWhite"), clWhite},
        {QStringLiteral("clMoneyGreen"), clMoneyGreen},
        {QStringLiteral("clSkyBlue"), clSkyBlue},
        {QStringLiteral("clCream"), clCream},
        {QStringLiteral("clMedGray"), clMedGray},
        {QStringLiteral("clScrollBar"), clScrollBar},
        {QStringLiteral("clBackground"), clBackground},
        {QStringLiteral("clActiveCaption"), clActiveCaption},
        {QStringLiteral("clInactiveCaption"), clInactiveCaption},
        {QStringLiteral("clMenu"), clMenu},
        {QStringLiteral("clWindow"), clWindow},
        {QStringLiteral("clWindowFrame"), clWindowFrame},
        {QStringLiteral("clMenuText"), clMenuText},
        {QStringLiteral("clWindowText"), clWindowText},
        {QStringLiteral("clCaptionText"), clCaptionText},
        {QStringLiteral("clActiveBorder"), clActiveBorder},
        {QStringLiteral("clInactiveBorder"), clInactiveBorder},
        {QStringLiteral("clAppWorkSpace"), clAppWorkSpace},
        {QStringLiteral("clHighlight"), clHighlight},
        {QStringLiteral("clHighlightText"), clHighlightText},
        {QStringLiteral("clBtnFace"), clBtnFace},
        {QStringLiteral("clBtnShadow"), clBtnShadow},
        {QStringLiteral("clGrayText"), clGrayText},
        {QStringLiteral("clBtnText"), clBtnText},
        {QStringLiteral("clInactiveCaptionText"), clInactiveCaptionText},
        {QStringLiteral("clBtnHighlight"), clBtnHighlight},
        {QStringLiteral("cl3DDkShadow"), cl3DDkShadow},
        {QStringLiteral("cl3DLight"), cl3DLight},
        {QStringLiteral("clInfoText"), clInfoText},
        {QStringLiteral("clInfoBk"), clInfoBk},
        {QStringLiteral("clHotLight"), clHotLight},
        {QStringLiteral("clGradientActiveCaption"), clGradientActiveCaption},
        {QStringLiteral("clGradientInactiveCaption"), clGradientInactiveCaption},
        {QStringLiteral("clMenuHighlight"), clMenuHighlight},
        {QStringLiteral("clMenuBar"), clMenuBar},
        {QStringLiteral("clNone"), clNone},
        {QStringLiteral("clDefault"), clDefault},
    };
    return table;
}

// Compares the stored number, not the colour seen: clWindow and clWhite both show as white but
// keep their own names. ident is left untouched when nothing matches.
bool ColorToIdent(TColor color, QString& ident) {
    for (const ColorIdent& e : ColorIdents()) {
        if (e.value == color) {
            ident = e.name;
            return true;
        }
    }
    return false;
}

// color is written only on a match. ColorNameToColor needs the case-blind comparison, because it
// passes names such as "clBTNFACE".
bool IdentToColor(const QString& ident, TColor& color) {
    for (const ColorIdent& e : ColorIdents()) {
        if (e.name.compare(ident, Qt::CaseInsensitive) == 0) {
            color = e.value;
            return true;
        }
    }
    return false;
}

QString ColorToString(TColor color) {
    QString ident;
    if (ColorToIdent(color, ident))
        return ident;
    // Unnamed values get a form that StringToColor reads back to the same number, including those
    // with the high bit set.
    return QStringLiteral("$") + Hex8(color);
}

// Names come first; the rest is left to StrToInt, whose EConvertError passes on to the caller.
// "$8000000F" wraps to the negative int that is clBtnFace, so a system colour survives being given
// as a number.
TColor StringToColor(const QString& text) {
    TColor color = 0;
    if (IdentToColor(text, color))
        return color;
    return StrToInt(text);
}

TColor ColorToRGB(TColor color) {
    if (IsSystemColor(color)) {
        // The low byte is the index: clBtnFace is 0x8000000F, index 15, which gives silver
        // 0xC0C0C0. The mask also keeps the index from being negative.
        const int index = color & 0xFF;
        return index < int(std::size(kSystemScheme)) ? kSystemScheme[index] : clBlack;
    }
    // Has to come before the mask below: the low 24 bits of clNone (0x1FFFFFFF) are 0xFFFFFF and
    // would show as white.
    if (color == clNone || color == clDefault)
        return clBlack;
    return color & 0x00FFFFFF;
}

// The value is resolved first because ColorFromValue looks only at the low three bytes; clBtnFace
// taken directly would become a very dark red (15,0,0) instead of silver.
QColor ToQColor(TColor color) { return ColorFromValue(ColorToRGB(color)); }

// The text holds the resolved colour, so a system colour loses its identity here: clBtnFace with
// flag 1 gives "00C0C0C0h".
QString ColorToHexText(TColor color, int flag) {
    const QString digits = Hex8(ColorToRGB(color));
    return flag == 1 ? digits + u'h' : QStringLiteral("0x") + digits;
}

// "COLOR_BTNFACE" loses its first six characters and becomes "clBTNFACE", which the name table
// matches in any case. The "CO" test itself is case-sensitive. An unknown name fails with the
// rewritten text in the message: "COLOR_FOO" is reported as 'clFOO'.
TColor ColorNameToColor(const QString& text) {
    if (text.startsWith(QLatin1String("CO")))
        return StringToColor(QStringLiteral("cl") + text.mid(6));
    return StringToColor(text);
}

const QStringList& SystemColorConstNames() {
    // ColorToConstName looks its upper-case names up here by exact match, so entries must stay in
    // upper case. Of the 30 system colours in the name table, BtnHighlight, HotLight, MenuBar,
    // MenuHighlight and the two gradient captions are absent.
    static const QStringList names = {
        QStringLiteral("COLOR_3DDKSHADOW"),      QStringLiteral("COLOR_BTNFACE"),
        QStringLiteral("COLOR_3DLIGHT"),         QStringLiteral("COLOR_BTNSHADOW"),
        QStringLiteral("COLOR_ACTIVEBORDER"),    QStringLiteral("COLOR_ACTIVECAPTION"),
        QStringLiteral("COLOR_APPWORKSPACE"),    QStringLiteral("COLOR_BACKGROUND"),
        QStringLiteral("COLOR_BTNTEXT"),         QStringLiteral("COLOR_CAPTIONTEXT"),
        QStringLiteral("COLOR_GRAYTEXT"),        QStringLiteral("COLOR_HIGHLIGHT"),
        QStringLiteral("COLOR_HIGHLIGHTTEXT"),   QStringLiteral("COLOR_INACTIVEBORDER"),
        QStringLiteral("COLOR_INACTIVECAPTION"), QStringLiteral("COLOR_INACTIVECAPTIONTEXT"),
        QStringLiteral("COLOR_INFOBK"),          QStringLiteral("COLOR_INFOTEXT"),
        QStringLiteral("COLOR_MENU"),            QStringLiteral("COLOR_MENUTEXT"),
        QStringLiteral("COLOR_SCROLLBAR"),       QStringLiteral("COLOR_WINDOW"),
        QStringLiteral("COLOR_WINDOWFRAME"),     QStringLiteral("COLOR_WINDOWTEXT"),
    };
    return names;
}

// Works from the text of ColorToString: clBtnFace becomes "COLOR_BTNFACE", which is in the list,
// while clRed becomes "COLOR_RED", which is not, and so ends as "0x000000FF".
QString ColorToConstName(TColor color) {
    const QString s = ColorToString(color);
    // An unnamed value begins with "$" and is returned as it is.
    if (!s.startsWith(QLatin1String("cl")))
        return s;
    const QString constName = QStringLiteral("COLOR_") + s.mid(2).toUpper();
    if (SystemColorConstNames().contains(constName))
        return constName;
    // Read back, this gives the plain RGB value and not the name: clHotLight shows as
    // "0x00800000", which is the value of clNavy.
    return QStringLiteral("0x") + Hex8(ColorToRGB(color));
}

}  // namespace qx

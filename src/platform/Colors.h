#pragma once
// Colour values as the settings, the design store and the object inspector keep them:
// a 32-bit number 0x00BBGGRR with red in the low byte. Values with the high bit set
// (0x80000000 | index) stand for a system colour and are resolved through one fixed
// scheme; clNone and clDefault are the two special values.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace qx {

using TColor = int;

inline QColor ColorFromValue(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
inline int ValueFromColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// The value of system colour number index.
constexpr TColor SystemColor(int index) { return TColor(0x80000000u | unsigned(index)); }
constexpr bool IsSystemColor(TColor c) { return c < 0; }

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clMedGray = 0xA4A0A0;

inline constexpr TColor clScrollBar = SystemColor(0);
inline constexpr TColor clBackground = SystemColor(1);
inline constexpr TColor clActiveCaption = SystemColor(2);
inline constexpr TColor clInactiveCaption = SystemColor(3);
inline constexpr TColor clMenu = SystemColor(4);
inline constexpr TColor clWindow = SystemColor(5);
inline constexpr TColor clWindowFrame = SystemColor(6);
inline constexpr TColor clMenuText = SystemColor(7);
inline constexpr TColor clWindowText = SystemColor(8);
inline constexpr TColor clCaptionText = SystemColor(9);
inline constexpr TColor clActiveBorder = SystemColor(10);
inline constexpr TColor clInactiveBorder = SystemColor(11);
inline constexpr TColor clAppWorkSpace = SystemColor(12);
inline constexpr TColor clHighlight = SystemColor(13);
inline constexpr TColor clHighlightText = SystemColor(14);
inline constexpr TColor clBtnFace = SystemColor(15);
inline constexpr TColor clBtnShadow = SystemColor(16);
inline constexpr TColor clGrayText = SystemColor(17);
inline constexpr TColor clBtnText = SystemColor(18);
inline constexpr TColor clInactiveCaptionText = SystemColor(19);
inline constexpr TColor clBtnHighlight = SystemColor(20);
inline constexpr TColor cl3DDkShadow = SystemColor(21);
inline constexpr TColor cl3DLight = SystemColor(22);
inline constexpr TColor clInfoText = SystemColor(23);
inline constexpr TColor clInfoBk = SystemColor(24);
inline constexpr TColor clHotLight = SystemColor(26);
inline constexpr TColor clGradientActiveCaption = SystemColor(27);
inline constexpr TColor clGradientInactiveCaption = SystemColor(28);
inline constexpr TColor clMenuHighlight = SystemColor(29);
inline constexpr TColor clMenuBar = SystemColor(30);

inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// One entry of the colour-name table.
struct ColorIdent {
    QString name;
    TColor value;
};
// The 52 named colours in table order: 20 RGB colours, 30 system colours, clNone,
// clDefault.
const QList<ColorIdent>& ColorIdents();

// The table name of color (first entry with that value); false when it has none.
bool ColorToIdent(TColor color, QString& ident);
// The value of a table name, matched without regard to case.
bool IdentToColor(const QString& ident, TColor& color);

// The table name, or "$" and eight upper-case hex digits ("$00563412").
QString ColorToString(TColor color);
// A table name (any case) or an integer: decimal, "$" hex or "0x" hex. Anything else
// raises EConvertError "'<text>' is not a valid integer value".
TColor StringToColor(const QString& text);

// The 0x00BBGGRR value shown on screen. System colours come from the classic
// Windows standard scheme (see Colors.cpp; unassigned indices give black), clNone and
// clDefault give black, other values keep their low 24 bits.
TColor ColorToRGB(TColor color);
QColor ToQColor(TColor color);

// ColorToRGB as eight upper-case hex digits: "000000FFh" for flag 1, else "0x000000FF".
QString ColorToHexText(TColor color, int flag);

// A colour as the form's Color row keeps it: "COLOR_BTNFACE" style names become
// "cl" + the text from the seventh character on (only the leading "CO" is checked, so
// "COxxxxWINDOW" is clWindow); anything else goes through StringToColor.
TColor ColorNameToColor(const QString& text);

// The 24 system colour names the colour row offers, in list order.
const QStringList& SystemColorConstNames();
// The text the colour row shows for color: its COLOR_ name when it is one of
// SystemColorConstNames, "0x" and eight hex digits of its RGB value for other named
// colours, and ColorToString ("$00563412") for unnamed values.
QString ColorToConstName(TColor color);

}  // namespace qx

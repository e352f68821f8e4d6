// Colour values: names, parsing, the system scheme and the texts the inspector shows.
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QSet>

#include "platform/Colors.h"
#include "platform/Exceptions.h"

namespace {

using namespace qx;

// One expected row: a colour's name and its value as a plain unsigned number, so the tests cast
// results to unsigned before comparing. Three tests walk these rows: one checks them against
// ColorIdents() position by position, one sends each name through parsing and printing, and one
// resolves each value to RGB. Adding, dropping or moving a row here has to go with the same change
// in the table.
struct Named {
    const char* name;
    unsigned value;
};

// Written out by value, independent of the constants in the header.
constexpr Named kNamed[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clScrollBar", 0x80000000},
    {"clBackground", 0x80000001},
    {"clActiveCaption", 0x80000002},
    {"clInactiveCaption", 0x80000003},
    {"clMenu", 0x80000004},
    {"clWindow", 0x80000005},
    {"clWindowFrame", 0x80000006},
    {"clMenuText", 0x80000007},
    {"clWindowText", 0x80000008},
    {"clCaptionText", 0x80000009},
    {"clActiveBorder", 0x8000000A},
    {"clInactiveBorder", 0x8000000B},
    {"clAppWorkSpace", 0x8000000C},
    {"clHighlight", 0x8000000D},
    {"clHighlightText", 0x8000000E},
    {"clBtnFace", 0x8000000F},
    {"clBtnShadow", 0x80000010},
    {"clGrayText", 0x80000011},
    {"clBtnText", 0x80000012},
    {"clInactiveCaptionText", 0x80000013},
    {"clBtnHighlight", 0x80000014},
    {"cl3DDkShadow", 0x80000015},
    {"cl3DLight", 0x80000016},
    {"clInfoText", 0x80000017},
    {"clInfoBk", 0x80000018},
    {"clHotLight", 0x8000001A},
    {"clGradientActiveCaption", 0x8000001B},
    {"clGradientInactiveCaption", 0x8000001C},
    {"clMenuHighlight", 0x8000001D},
    {"clMenuBar", 0x8000001E},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
};

TEST(ColorNames, TableHoldsExactlyTheNamedColoursInOrder) {
    const QList<ColorIdent>& table = ColorIdents();
    // This must be a fatal check, because the loop runs to the table's length and indexes kNamed
    // with it; a longer table would read past the end of the array.
    ASSERT_EQ(table.size(), qsizetype(std::size(kNamed)));
    for (qsizetype i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].name, QLatin1String(kNamed[i].name)) << i;
        EXPECT_EQ(unsigned(table[i].value), kNamed[i].value) << kNamed[i].name;
    }
}

// The way back from value to name works because no two rows share a value. If two names had the
// same number, printing could return just one of them and the other would fail here.
TEST(ColorNames, EveryNameRoundTripsThroughItsValue) {
    for (const Named& n : kNamed) {
        const QString name = QLatin1String(n.name);
        SCOPED_TRACE(n.name);
        const TColor value = StringToColor(name);
        EXPECT_EQ(unsigned(value), n.value);
        EXPECT_EQ(ColorToString(value), name);
        // Parsing ignores case but printing does not echo it: CLBTNFACE and clbtnface both give
        // 0x8000000F, which prints as clBtnFace.
        EXPECT_EQ(StringToColor(name.toUpper()), value);
        EXPECT_EQ(StringToColor(name.toLower()), value);
        QString ident;
        EXPECT_TRUE(ColorToIdent(value, ident));
        EXPECT_EQ(ident, name);
    }
}

// A value without a name prints as "$" and eight upper-case digits padded with zeros, so 1 becomes
// $00000001. 0x80000019 falls in the gap between clInfoBk (0x80000018) and clHotLight
// (0x8000001A).
TEST(ColorNames, UnnamedValuesPrintAsEightHexDigits) {
    const struct {
        unsigned value;
        const char* text;
    } cases[] = {
        {0x00563412, "$00563412"},
        {0x00000001, "$00000001"},
        {0x00ABCDEF, "$00ABCDEF"},
        {0x80000019, "$80000019"},  // system index 25 has no name
        {0xFFFFFFFF, "$FFFFFFFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorToString(TColor(c.value)), QLatin1String(c.text));
        // The marker text shows that a failed lookup leaves the output argument as it was, not
        // cleared.
        QString ident = QStringLiteral("kept");
        EXPECT_FALSE(ColorToIdent(TColor(c.value), ident));
        EXPECT_EQ(ident, QStringLiteral("kept"));
    }
}

// Numbers may use the full 32 bits: "-1" wraps to 0xFFFFFFFF and "$80000005" keeps its top bit.
// Leading blanks, a sign and either case of the 0x prefix are accepted too.
TEST(ColorFromString, ReadsNamesAndNumbers) {
    const struct {
        const char* text;
        unsigned value;
    } cases[] = {
        {"255", 0xFF},
        {"-1", 0xFFFFFFFF},
        {"+16", 16},
        {"$FF", 0xFF},
        {"$00563412", 0x00563412},
        {"0xff00", 0xFF00},
        {"0X80000005", 0x80000005},
        {"  $0000FF", 0xFF},
        {"$80000005", 0x80000005},
        {"clred", 0xFF},
        {"CLBTNFACE", 0x8000000F},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unsigned(StringToColor(QLatin1String(c.text))), c.value) << c.text;
}

TEST(ColorFromString, RejectsOtherTextWithTheIntegerMessage) {
    // Empty text, a bare prefix, a stray character after digits and a blank inside a name all
    // fail. $1FFFFFFFF needs 33 bits and is refused, not cut down to 0xFFFFFFFF.
    for (const char* text : {"", "clRose", "red", "12a", "$", "0x", "cl Red", "$1FFFFFFFF"}) {
        // A try block replaces EXPECT_THROW because the message is checked as well. ADD_FAILURE is
        // not fatal, so the remaining texts are still tried after one is wrongly accepted.
        try {
            StringToColor(QLatin1String(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid integer value").arg(QLatin1String(text)));
        }
    }
    // IdentToColor reports an unknown name through its return value instead of throwing, and
    // leaves the 7 in place.
    TColor c = 7;
    EXPECT_FALSE(IdentToColor(QStringLiteral("clRose"), c));
    EXPECT_EQ(c, 7);
}

// Plain values are masked, system values are looked up in the scheme, and the special ones give
// black. clNone needs its own case: masking 0x1FFFFFFF would leave 0xFFFFFF, which is white.
// System indices without a colour, such as 25 in the gap and 200 past the end, give black as well.
TEST(ColorToRGB, ResolvesSystemColoursAndSpecialValues) {
    const struct {
        TColor color;
        unsigned rgb;
    } cases[] = {
        {clRed, 0x0000FF},
        {clMoneyGreen, 0xC0DCC0},
        {0x12345678, 0x345678},  // only the low 24 bits of a plain value count
        {clWindow, 0xFFFFFF},
        {clWindowText, 0x000000},
        {clHighlight, 0x800000},
        {clHighlightText, 0xFFFFFF},
        {clBtnFace, 0xC0C0C0},
        {clBtnShadow, 0x808080},
        {clInfoBk, 0xE1FFFF},
        {clNone, 0x000000},
        {clDefault, 0x000000},
        {SystemColor(25), 0x000000},
        {SystemColor(200), 0x000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unsigned(ColorToRGB(c.color)), c.rgb) << std::hex << unsigned(c.color);

    // No named colour may leave anything in the top byte. A system colour returned unresolved
    // would still carry 0x80000000 and fail here.
    for (const Named& n : kNamed) {
        const TColor rgb = ColorToRGB(TColor(n.value));
        EXPECT_EQ(rgb & ~0x00FFFFFF, 0) << n.name;
    }
}

// The lowest byte of a colour value is red and the third is blue, the reverse of the usual RRGGBB
// reading. So clSkyBlue, 0xF0CAA6, becomes red 0xA6, green 0xCA, blue 0xF0, and 0x800000 is a dark
// blue.
TEST(ColorToRGB, QColorShowsTheResolvedValue) {
    EXPECT_EQ(ToQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(clSkyBlue), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_EQ(ToQColor(clWindow), QColor(Qt::white));
    EXPECT_EQ(ToQColor(clHighlight), QColor(0, 0, 0x80));
    EXPECT_EQ(ToQColor(clNone), QColor(Qt::black));
}

// Flag 1 selects the "h" suffix, while 0 and 2 both give the "0x" prefix. The colour is resolved
// before printing, so clBtnFace shows as 00C0C0C0 and 0x7F123456 loses its top byte.
TEST(ColorToHexText, WritesTheRGBValueWithSuffixOrPrefix) {
    const struct {
        TColor color;
        int flag;
        const char* text;
    } cases[] = {
        {clRed, 1, "000000FFh"},
        {clRed, 0, "0x000000FF"},
        {clRed, 2, "0x000000FF"},
        {clBtnFace, 0, "0x00C0C0C0"},
        {clHighlight, 1, "00800000h"},
        {0x00ABCDEF, 0, "0x00ABCDEF"},
        {0x7F123456, 1, "00123456h"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorToHexText(c.color, c.flag), QLatin1String(c.text)) << c.text;
}

// The first six characters are replaced by "cl" and the result is parsed as a colour name:
// COLOR_BTNFACE becomes clBTNFACE, which matches clBtnFace because case is ignored. Text without
// the leading "CO" is read as an ordinary name or number.
TEST(ColorNameToColor, ReadsConstNamesFromTheSeventhCharacter) {
    const struct {
        const char* text;
        TColor color;
    } cases[] = {
        {"COLOR_BTNFACE", clBtnFace},
        {"COLOR_3DDKSHADOW", cl3DDkShadow},
        {"COxxxxWINDOW", clWindow},  // only the leading "CO" is checked
        {"$000000FF", clRed},
        {"clRed", clRed},
        {"0x00C0DCC0", clMoneyGreen},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorNameToColor(QLatin1String(c.text)), c.color) << c.text;
}

TEST(ColorNameToColor, RejectsUnknownText) {
    EXPECT_THROW(ColorNameToColor(QStringLiteral("COLOR_ROSE")), EConvertError);
    // "CO" passes the prefix check but has nothing from the seventh character on, so no name is
    // left to find.
    EXPECT_THROW(ColorNameToColor(QStringLiteral("CO")), EConvertError);
    EXPECT_THROW(ColorNameToColor(QStringLiteral("rose")), EConvertError);
    // Only an upper-case "CO" starts a const name.
    EXPECT_THROW(ColorNameToColor(QStringLiteral("color_window")), EConvertError);
    // The message quotes the rewritten name, not the text passed in. A missing exception would go
    // unnoticed in this block, but the first EXPECT_THROW uses the same input and covers that.
    try {
        ColorNameToColor(QStringLiteral("COLOR_ROSE"));
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'clROSE' is not a valid integer value"));
    }
}

// There are three outcomes. A system colour in the list gives its COLOR_ name; another named
// colour gives "0x" with its resolved RGB, so clNone prints as zero; an unnamed value gives "$"
// with the raw number, so 0x80000019 keeps its top bit.
TEST(ColorToConstName, NamesListColoursAndWritesOthersAsNumbers) {
    const struct {
        unsigned color;
        const char* text;
    } cases[] = {
        {0x8000000F, "COLOR_BTNFACE"},
        {0x80000015, "COLOR_3DDKSHADOW"},
        {0x000000FF, "0x000000FF"},
        {0x00000000, "0x00000000"},
        {0x00C0DCC0, "0x00C0DCC0"},
        {0x8000001E, "0x00C0C0C0"},  // clMenuBar is named but not in the list
        {0x1FFFFFFF, "0x00000000"},  // clNone
        {0x00563412, "$00563412"},
        {0x80000019, "$80000019"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorToConstName(TColor(c.color)), QLatin1String(c.text)) << c.text;
}

TEST(ColorToConstName, EveryListNameMapsBack) {
    const QStringList& names = SystemColorConstNames();
    // The list covers 24 of the 30 system colours in kNamed; clMenuBar is one of those left out.
    ASSERT_EQ(names.size(), 24);
    EXPECT_EQ(names.first(), QStringLiteral("COLOR_3DDKSHADOW"));
    EXPECT_EQ(names.last(), QStringLiteral("COLOR_WINDOWTEXT"));
    QSet<TColor> seen;
    for (const QString& name : names) {
        const TColor c = ColorNameToColor(name);
        EXPECT_TRUE(IsSystemColor(c)) << name.toStdString();
        EXPECT_EQ(ColorToConstName(c), name);
        seen.insert(c);
    }
    // The set drops repeats, so a size of 24 proves that no two list names lead to the same
    // colour.
    EXPECT_EQ(seen.size(), 24);
}

}  // namespace

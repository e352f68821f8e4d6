// The rule-driven highlighter: scheme loading and errors, and line colouring.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/Exceptions.h"
#include "platform/SynUniSyn.h"

namespace qx {
namespace {

// Attribute names are single letters so that a line's colouring reads as a mask:
// one letter per character, "." where the line is Default.
const char kScheme[] = R"(// A scheme for the tests.
[Scheme]
Name=Test
Background=#FFFFF0
WordChars=_.@?$

[Attributes]
K=#000080,,bold
R=#800000
C=#008000,,italic underline
S=#A00000
N=#800080
B=#808080,#FFFFE0

[Keywords:K]
mov .if invoke
Пуск
[Keywords:R]
eax al

[Rules]
LineComment=; C
LineComment=rem C
String=" S
String=' S
Range=/* */ B
Range={ } B
Range=''' ''' B
Numbers=N
)";

// Turns the tokens of a line into one letter per character, so "mov eax, al" reads "KKK.RRR..RR".
// On the way it checks what holds for any line: tokens are in order, do not overlap, are not
// empty, stay inside the line and name an existing attribute.
QString Mask(const SynUniSyn& h, const QString& line, int startState, int* endState) {
    QVector<SynToken> tokens;
    *endState = h.HighlightLine(line, startState, tokens);
    QString mask(line.size(), u'.');
    // The end of the previous token. The next one may start there or later, and a gap between them
    // keeps its dots.
    int pos = 0;
    for (const SynToken& t : tokens) {
        EXPECT_GE(t.start, pos) << "tokens overlap or are out of order in: " << line.toStdString();
        EXPECT_GT(t.length, 0);
        EXPECT_LE(t.start + t.length, line.size());
        EXPECT_TRUE(t.attribute >= 0 && t.attribute < h.Attributes().size());
        // Attribute 0 is Default, so a token that carries it reads the same as a stretch without
        // any token.
        if (t.attribute > 0)
            for (int k = t.start; k < t.start + t.length && k < line.size(); ++k)
                mask[k] = h.Attributes()[t.attribute].name[0];
        pos = t.start + t.length;
    }
    return mask;
}

struct LineCase {
    int startState;
    const char* line;  // UTF-8
    const char* mask;
    int endState;
};

const LineCase kLineCases[] = {
    // Keywords: whole words, any case, word characters of the scheme.
    {0, "mov eax, al", "KKK.RRR..RR", 0},
    {0, "MOV Eax,AL", "KKK.RRR.RR", 0},
    {0, "movx xmov mov_ mov.x mov@ eax1 mov$", "...................................", 0},
    {0, ".if .IF .ifx", "KKK.KKK.....", 0},
    {0, "invoke(mov)", "KKKKKK.KKK.", 0},
    {0, "пуск ПУСК пускать", "KKKK.KKKK........", 0},
    // Line comments run to the end and hide everything after them.
    {0, "mov ; mov \"x\" /* y", "KKK.CCCCCCCCCCCCCC", 0},
    {0, "rem mov", "CCCCCCC", 0},
    {0, "REM", "CCC", 0},
    {0, "x rem mov", "..CCCCCCC", 0},
    {0, "remove mov xrem", ".......KKK.....", 0},
    // Strings hide keywords, comments and block openers; they end at the line end.
    {0, "\"mov ; /* x\" mov", "SSSSSSSSSSSS.KKK", 0},
    {0, "'it''s' eax", "SSSSSSS.RRR", 0},
    {0, "'a\"b' \"c'd\"", "SSSSS.SSSSS", 0},
    {0, "\"open mov", "SSSSSSSSS", 0},
    // The longest token wins over one it begins with.
    {0, "'''a'b''' 'x'", "BBBBBBBBB.SSS", 0},
    {0, "''' mov", "BBBBBBB", 3},
    {3, "mov '''", "BBBBBBB", 0},
    // Numbers.
    {0, "12 0FFh 0x1F 101b 17o 3.5 1.0e+3 12d 10L", "NN.NNNN.NNNN.NNNN.NNN.NNN.NNNNNN.NNN.NNN", 0},
    {0, "12ab 0FFhx 0x 1.2.3 1$ mov1", "...........................", 0},
    {0, "[esi+4]-5", ".....N..N", 0},
    // Block ranges within a line and across lines.
    {0, "a /* x */ b", "..BBBBBBB..", 0},
    {0, "mov /* open", "KKK.BBBBBBB", 1},
    {0, "/*/", "BBB", 1},
    {1, "still */ mov", "BBBBBBBB.KKK", 0},
    {1, "no close mov", "BBBBBBBBBBBB", 1},
    {1, "", "", 1},
    {1, "\" */ mov", "BBBB.KKK", 0},
    {1, "*/ /*", "BB.BB", 1},
    {0, "/* a */ { b", "BBBBBBB.BBB", 2},
    {2, "x */ } mov", "BBBBBB.KKK", 0},
    {0, "\"/*\" mov", "SSSS.KKK", 0},
    {99, "mov */", "KKK...", 0},
};

class SynUniSynLines : public ::testing::Test {
protected:
    // The scheme holds a Cyrillic keyword, so it has to be decoded as UTF-8. The second argument
    // is only a name for messages; no such file is read.
    void SetUp() override { h.LoadFromText(QString::fromUtf8(kScheme), "test.hgl"); }
    SynUniSyn h;
};

TEST_F(SynUniSynLines, ColoursEachLineFromItsStartState) {
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.line);
        int end = -1;
        EXPECT_EQ(Mask(h, QString::fromUtf8(c.line), c.startState, &end).toStdString(), c.mask);
        EXPECT_EQ(end, c.endState);
    }
}

TEST_F(SynUniSynLines, StateCarriesAcrossLines) {
    const char* lines[] = {"mov eax, 1 /* first", "  mov second", "", "third */ mov ; x"};
    const char* masks[] = {"KKK.RRR..N.BBBBBBBB", "BBBBBBBBBBBB", "", "BBBBBBBB.KKK.CCC"};
    int state = 0;
    for (int i = 0; i < 4; ++i) {
        int end = -1;
        EXPECT_EQ(Mask(h, QString::fromUtf8(lines[i]), state, &end).toStdString(), masks[i]);
        state = end;
    }
    EXPECT_EQ(state, 0);
}

TEST_F(SynUniSynLines, FormatsFollowTheAttributes) {
    EXPECT_EQ(h.SchemeName(), "Test");
    EXPECT_EQ(h.EditorBackground(), QColor("#FFFFF0"));
    // Default comes first although kScheme does not define it, and the six attributes follow in
    // the order of the text: K is 1, R 2, C 3, S 4, N 5 and B 6. The format numbers below depend
    // on this order.
    ASSERT_EQ(h.Attributes().size(), 7);
    EXPECT_EQ(h.Attributes()[0].name, "Default");
    EXPECT_TRUE(h.Format(0).isEmpty());

    const QTextCharFormat k = h.Format(1);
    EXPECT_EQ(k.foreground().color(), QColor("#000080"));
    EXPECT_EQ(k.fontWeight(), QFont::Bold);
    // An attribute without a background must leave the property unset, not set it to some colour,
    // so that what lies behind the text keeps showing.
    EXPECT_FALSE(k.hasProperty(QTextFormat::BackgroundBrush));
    const QTextCharFormat c = h.Format(3);
    EXPECT_TRUE(c.fontItalic());
    EXPECT_TRUE(c.fontUnderline());
    EXPECT_NE(c.fontWeight(), QFont::Bold);
    EXPECT_EQ(h.Format(6).background().color(), QColor("#FFFFE0"));

    const QString line = "mov eax ; c";
    QVector<SynToken> tokens;
    QVector<QTextLayout::FormatRange> ranges;
    EXPECT_EQ(h.HighlightLine(line, 0, ranges), h.HighlightLine(line, 0, tokens));
    // Ranges and tokens pair up one to one only because Default has no look in this scheme. With a
    // styled Default the gaps get ranges as well, as the next test shows. The assertion also
    // protects the indexing in the loop.
    ASSERT_EQ(ranges.size(), tokens.size());
    for (int i = 0; i < tokens.size(); ++i) {
        EXPECT_EQ(ranges[i].start, tokens[i].start);
        EXPECT_EQ(ranges[i].length, tokens[i].length);
        EXPECT_EQ(ranges[i].format, h.Format(tokens[i].attribute));
    }
}

TEST(SynUniSynFormats, StyledDefaultFillsTheGaps) {
    SynUniSyn h;
    h.LoadFromText("[Attributes]\nDefault=#101010,#F0F0F0\nK=#000080\n[Keywords:K]\nmov\n",
                   "t.hgl");
    QVector<QTextLayout::FormatRange> ranges;
    h.HighlightLine("  mov x", 0, ranges);
    // The seven characters split into the blanks at 0 and 1, "mov" at 2 to 4 and " x" at 5 and 6.
    // The outer two are gaps between tokens that are filled with the look of Default.
    ASSERT_EQ(ranges.size(), 3);
    EXPECT_EQ(ranges[0].start, 0);
    EXPECT_EQ(ranges[0].length, 2);
    EXPECT_EQ(ranges[0].format.background().color(), QColor("#F0F0F0"));
    EXPECT_EQ(ranges[1].format, h.Format(1));
    EXPECT_EQ(ranges[2].start, 5);
    EXPECT_EQ(ranges[2].length, 2);
}

TEST(SynUniSynLoad, AttributesMayBeUsedBeforeTheyAreDefined) {
    SynUniSyn h;
    // The rule and the keyword list name attributes that are defined only further down, so names
    // can be resolved only once the whole text has been read. The mask letters are the initials of
    // Word and Note.
    h.LoadFromText("[Rules]\nLineComment=# Note\n[Keywords:Word]\nabc\n"
                   "[Attributes]\nNote=#008000\nWord=#000080\n",
                   "t.hgl");
    int end = -1;
    EXPECT_EQ(Mask(h, "abc # abc", 0, &end).toStdString(), "WWW.NNNNN");
}

struct BadScheme {
    const char* text;
    // Counted from 1, with blank and comment lines included, so that it matches what a text editor
    // shows.
    int line;
    const char* message;  // after "bad.hgl(<line>): "
};

const BadScheme kBadSchemes[] = {
    {"// note\n\nName=x\n", 3, "line outside a section"},
    {"[Scheme]\nName=x\n[Colors]\n", 3, "unknown section '[Colors]'"},
    {"[Scheme\n", 1, "']' expected"},
    {"[Scheme]\nColour=#FFF\n", 2, "unknown setting 'Colour' in [Scheme]"},
    {"[Scheme]\nBackground=#FFFFFG\n", 2, "invalid colour '#FFFFFG'"},
    {"[Attributes]\nK=#000080,nope\n", 2, "invalid colour 'nope'"},
    {"[Attributes]\nK=#000080,,heavy\n", 2, "unknown style 'heavy'"},
    {"[Attributes]\nK=#000080\nk=#000000\n", 3, "attribute 'k' defined twice"},
    {"[Attributes]\nK #000080\n", 2, "'Name=Value' expected"},
    {"[Attributes]\nKeyword=#000080\n[Keywords:Keywrd]\nmov\n", 3, "unknown attribute 'Keywrd'"},
    {"[Keywords]\nmov\n", 1, "a keyword list names its attribute: [Keywords:Name]"},
    {"[Attributes]\nK=#000080\n[Keywords:K]\nmov a+b\n", 4, "'a+b' is no word"},
    {"[Attributes]\nC=#008000\n[Rules]\n\nLineComment=; Coment\n", 5, "unknown attribute 'Coment'"},
    {"[Attributes]\nC=#008000\n[Rules]\nRange=/* C\n", 4, "Range=<opening token>"},
    {"[Attributes]\nS=#A00000\n[Rules]\nQuote=\" S\n", 4, "unknown rule 'Quote'"},
};

TEST(SynUniSynLoad, MalformedSchemeNamesFileAndLineAndKeepsTheOldOne) {
    SynUniSyn h;
    h.LoadFromText(QString::fromUtf8(kScheme), "test.hgl");
    int changes = 0;
    // Counts the signals over the whole test. Every failed load has to stay silent, as a listener
    // would otherwise recolour its text for a scheme that has not changed.
    QObject::connect(&h, &SynUniSyn::SchemeChanged, [&] { ++changes; });
    const int attributeCount = int(h.Attributes().size());
    int end = -1;
    // This line uses both a keyword and a range that stays open, so comparing it again after each
    // failure shows that the word lists and the rules survived, not just the name.
    const QString before = Mask(h, "mov /* x", 0, &end);

    for (const BadScheme& c : kBadSchemes) {
        SCOPED_TRACE(c.text);
        try {
            h.LoadFromText(c.text, "bad.hgl");
            ADD_FAILURE() << "no exception";
        } catch (const EFileError&) {
            // This handler stands first, so an EFileError is reported as the wrong type here and
            // does not get as far as the message check below.
            ADD_FAILURE() << "a malformed scheme is no file error";
        } catch (const Exception& e) {
            const QString prefix = QString("bad.hgl(%1): ").arg(c.line);
            // Only the beginning is compared, so a message may go on with further detail after the
            // expected words.
            EXPECT_TRUE(e.Message().startsWith(prefix + c.message)) << e.Message().toStdString();
        }
        EXPECT_EQ(h.SchemeName(), "Test");
        EXPECT_EQ(h.Attributes().size(), attributeCount);
        EXPECT_EQ(Mask(h, "mov /* x", 0, &end), before);
        EXPECT_EQ(end, 1);
    }
    EXPECT_EQ(changes, 0);
    h.LoadFromText("[Scheme]\nName=Other\n", "good.hgl");
    // The good load at the end proves that the signal is connected and fires once. Without it, the
    // zero above could also mean that the counter never works.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(h.SchemeName(), "Other");
}

TEST(SynUniSynLoad, FilesAreWindows1251AndErrorsNameThem) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath("good.hgl");
    const QString bad = dir.filePath("bad.hgl");
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // "Пуск" in Windows-1251.
        f.write("[Attributes]\r\nK=#000080\r\n[Keywords:K]\r\n\xCF\xF3\xF1\xEA\r\n");
    }
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The colour has five digits, one short of #RRGGBB, and stands on the second line. That
        // gives the "(2)" expected in the message.
        f.write("[Attributes]\r\nK=#00008\r\n");
    }
    SynUniSyn h;
    h.LoadFromFile(good);
    int end = -1;
    // The file spells the keyword with a capital in Windows-1251, so a match here needs both the
    // right decoding and a comparison that ignores the case of Cyrillic letters. The CRLF line
    // ends must not become part of the word either.
    EXPECT_EQ(Mask(h, QString::fromUtf8("пуск"), 0, &end).toStdString(), "KKKK");

    try {
        h.LoadFromFile(bad);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        // The message starts with the path exactly as it was passed in, followed by the line
        // number, in the same form as a scheme loaded from text.
        EXPECT_TRUE(e.Message().startsWith(bad + "(2): invalid colour")) << e.Message().toStdString();
    }
    const QString missing = dir.filePath("missing.hgl");
    try {
        h.LoadFromFile(missing);
        ADD_FAILURE() << "no exception";
    } catch (const EFileError& e) {
        EXPECT_TRUE(e.Message().contains(missing)) << e.Message().toStdString();
    }
    // Checked after both failures: neither the malformed file nor the missing one may have
    // replaced the scheme loaded first.
    EXPECT_EQ(Mask(h, QString::fromUtf8("ПУСК"), 0, &end).toStdString(), "KKKK");
}

// The shipped schemes: each loads and colours a typical line as its users expect.
struct ShippedCase {
    const char* file;
    int startState;
    const char* line;
    const char* needle;  // the first occurrence is checked
    const char* attribute;
    int endState;
};

// Each row checks one needle, so a line with several interesting words appears several times. The
// end state belongs to the whole line and is the same in all rows that share line and start state.
// Rows that start in state 1 stand for a line inside a comment opened earlier.
const ShippedCase kShippedCases[] = {
    {"masm.hgl", 0, ".386", ".386", "Directive", 0},
    {"masm.hgl", 0, ".MODEL flat, stdcall", ".MODEL", "Directive", 0},
    {"masm.hgl", 0, "includelib \\masm32\\lib\\kernel32.lib", "includelib", "Directive", 0},
    {"masm.hgl", 0, "  mov eax, dword ptr [esi+4]", "mov", "Instruction", 0},
    {"masm.hgl", 0, "  mov eax, dword ptr [esi+4]", "eax", "Register", 0},
    {"masm.hgl", 0, "  mov eax, dword ptr [esi+4]", "dword", "DataType", 0},
    {"masm.hgl", 0, "  XOR AL, AH", "XOR", "Instruction", 0},
    {"masm.hgl", 0, "  .if eax == 0FFh", ".if", "Directive", 0},
    {"masm.hgl", 0, "  .if eax == 0FFh", "0FFh", "Number", 0},
    {"masm.hgl", 0, "  invoke MessageBox, NULL, addr szText, 0, MB_OK ; show it", "; show it", "Comment", 0},
    {"masm.hgl", 0, "szText db \"mov eax\", 0", "\"mov eax\"", "String", 0},
    {"masm.hgl", 0, "WndProc proc hWnd:HWND", "proc", "Directive", 0},
    {"masm_rsrc.hgl", 0, "#include \"resource.h\"", "#include", "Preprocessor", 0},
    {"masm_rsrc.hgl", 0, "#include \"resource.h\"", "\"resource.h\"", "String", 0},
    {"masm_rsrc.hgl", 0, "500 ICON MOVEABLE PURE LOADONCALL DISCARDABLE \"main.ico\"", "ICON", "Resource", 0},
    {"masm_rsrc.hgl", 0, "500 ICON MOVEABLE PURE LOADONCALL DISCARDABLE \"main.ico\"", "500", "Number", 0},
    {"masm_rsrc.hgl", 0, "  PUSHBUTTON \"OK\", IDOK, 10, 20 // button", "// button", "Comment", 0},
    {"masm_rsrc.hgl", 0, "  PUSHBUTTON \"OK\", IDOK, 10, 20 // button", "PUSHBUTTON", "Control", 0},
    {"masm_rsrc.hgl", 0, "STRINGTABLE /* the texts", "/* the texts", "Comment", 1},
    {"masm_rsrc.hgl", 1, "   of the program */ BEGIN", "of the program */", "Comment", 0},
    {"masm_rsrc.hgl", 1, "   of the program */ BEGIN", "BEGIN", "Resource", 0},
    {"masm_edit.hgl", 0, "@echo off", "@echo", "Batch", 0},
    {"masm_edit.hgl", 0, "rem build the program", "rem build the program", "Comment", 0},
    {"masm_edit.hgl", 0, "  push ebx ; save", "push", "Instruction", 0},
    {"masm_edit.hgl", 0, "  push ebx ; save", "; save", "Comment", 0},
    {"masm_edit.hgl", 0, "Pos dd 'abc'", "'abc'", "String", 0},
};

TEST(SynUniSynShipped, SchemesLoadAndColourTypicalLines) {
    for (const ShippedCase& c : kShippedCases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.line);
        SynUniSyn h;
        // A fatal assertion, because nothing below makes sense without a scheme. It ends the whole
        // test, so the remaining rows are not tried.
        ASSERT_NO_THROW(h.LoadFromFile(QString(QX_DATA_DIR) + "/" + c.file));
        EXPECT_FALSE(h.SchemeName().isEmpty());
        const QString line = QString::fromUtf8(c.line);
        QVector<SynToken> tokens;
        EXPECT_EQ(h.HighlightLine(line, c.startState, tokens), c.endState);
        const int from = int(line.indexOf(QString::fromUtf8(c.needle)));
        // Catches a mistake in the table itself: a needle that does not occur in its line would
        // otherwise look like a fault of the scheme.
        ASSERT_GE(from, 0);
        // The position counts UTF-16 units while qstrlen counts bytes. The two agree for ASCII
        // only, so needles have to be ASCII.
        const int to = from + int(qstrlen(c.needle));
        bool covered = false;
        for (const SynToken& t : tokens)
            if (t.start <= from && t.start + t.length >= to) {
                covered = true;
                EXPECT_EQ(h.Attributes()[t.attribute].name.toStdString(), c.attribute);
            }
        EXPECT_TRUE(covered) << "no single token covers '" << c.needle << "'";
    }
}

}  // namespace
}  // namespace qx

// A keyword inside a path is part of the path: "\masm32\include\windows.inc" shows the
// leading include as a directive and nothing of the path as one.
TEST(SynUniSynShipped, KeywordsInsidePathsStayPlain) {
    using qx::SynToken;
    for (const char* file : {"masm.hgl", "masm_edit.hgl"}) {
        SCOPED_TRACE(file);
        qx::SynUniSyn h;
        ASSERT_NO_THROW(h.LoadFromFile(QString(QX_DATA_DIR) + "/" + file));
        const QString line = QStringLiteral("\tinclude \\masm32\\include\\windows.inc");
        QVector<SynToken> tokens;
        h.HighlightLine(line, 0, tokens);
        // Finds the backslash at index 16 and steps over it to the "i" of the include inside the
        // path, at 17. The leading include follows a tab, so the search does not stop there.
        const int inPath = int(line.indexOf(QStringLiteral("\\include"))) + 1;
        for (const SynToken& t : tokens) {
            // The tab is at index 0 and the leading include fills 1 to 7, so a token that covers
            // the whole word starts at 1 or before and ends at 8 or after.
            if (t.start <= 1 && t.start + t.length >= 8)
                EXPECT_EQ(h.Attributes()[t.attribute].name.toStdString(), "Directive");
            // Looks at the one token that contains the first letter of the inner include. It may
            // have another attribute, and having no token there is fine too, since the word is
            // then plain.
            if (t.start <= inPath && t.start + t.length > inPath)
                EXPECT_NE(h.Attributes()[t.attribute].name.toStdString(), "Directive");
        }
    }
}

// The exporters of the editor's text: RTF, HTML and LaTeX output, their escaping,
// colours and styles of highlighted runs, backgrounds, and saving.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

#include "platform/Cp1251.h"
#include "platform/Exceptions.h"
#include "platform/SynExporterHTML.h"
#include "platform/SynExporterRTF.h"
#include "platform/SynExporterTeX.h"
#include "platform/SynUniSyn.h"
#include "support/QtPrinters.h"

namespace qx {
namespace {

// An attribute reads as foreground, background and style, so the empty middle field of K and C
// leaves them without a background. B is the only one with a background and has no style, which
// lets the tests check styles and backgrounds apart.
const char kScheme[] = R"([Scheme]
Name=Export
[Attributes]
K=#000080,,bold
C=#008000,,italic underline
B=#808080,#FFFFE0
[Keywords:K]
mov
[Rules]
LineComment=; C
Range=/* */ B
)";

// These repeat the colours that K, C and B have in kScheme. The tests look them up in the output,
// so a change there has to be made here too.
const QColor kKeyword("#000080");
const QColor kComment("#008000");
const QColor kBlock("#808080");
const QColor kBlockBackground("#FFFFE0");
// No attribute of kScheme has this colour, so finding it in an output means it came from SetColor.
const QColor kWindow("#102030");
const QColor kBlack("#000000");

std::string Shown(const QByteArray& out) { return out.toStdString(); }

// Output is returned by value, so a test can keep the result of one export and compare it after
// the same exporter has run again. Without h the text is exported with no highlighter.
QByteArray Export(SynExporter& e, const QStringList& lines, const SynUniSyn* h = nullptr) {
    e.ExportAll(lines, h);
    return e.Output();
}

// Lets a test pass a temporary exporter. Inside, e has a name and is therefore an lvalue, so the
// call picks the overload above and does not come back here.
QByteArray Export(SynExporter&& e, const QStringList& lines) {
    return Export(e, lines);
}

// --- How each format refers to a colour: empty when the output does not declare it.

QString HtmlColor(const QByteArray& out, const QColor& c) {
    // QColor::name() gives "#" and six lower-case digits. The "#" is cut because the run templates
    // write their own, so #FFFFE0 is returned as "ffffe0", and the exporter has to write lower
    // case to match.
    const QString hex = c.name().mid(1);
    return out.contains("#" + hex.toLatin1()) ? hex : QString();
}

QString RtfColor(const QByteArray& out, const QColor& c) {
    // The searched text is 12 characters long and ends with the ";" of the table's empty first
    // entry. Skipping it makes entries[0] colour number 1, hence i + 1 below. For #000080 the
    // wanted entry is \red0\green0\blue128.
    const qsizetype start = out.indexOf("{\\colortbl ;");
    if (start < 0)
        return {};
    const qsizetype end = out.indexOf('}', start);
    const QList<QByteArray> entries = out.mid(start + 12, end - start - 12).split(';');
    const QByteArray wanted = QStringLiteral("\\red%1\\green%2\\blue%3")
                                  .arg(c.red()).arg(c.green()).arg(c.blue()).toLatin1();
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries[i] == wanted)
            return QString::number(i + 1);
    return {};
}

QString TexColor(const QByteArray& out, const QColor& c) {
    // Captures the declared name and the three components, which are decimal fractions. The name
    // is what \textcolor and \colorbox refer to, so that is what the function returns.
    static const QRegularExpression re(
        QStringLiteral(R"(\\definecolor\{(\w+)\}\{rgb\}\{([\d.]+),([\d.]+),([\d.]+)\})"));
    auto it = re.globalMatch(QString::fromLatin1(out));
    while (it.hasNext()) {
        const auto m = it.next();
        // Rounding makes the comparison independent of how many digits were written: 128 of 255
        // written as 0.501 gives 127.755, which rounds to 128 where cutting off would give 127.
        auto byte = [&](int k) { return int(std::lround(m.captured(k).toDouble() * 255)); };
        if (byte(2) == c.red() && byte(3) == c.green() && byte(4) == c.blue())
            return m.captured(1);
    }
    return {};
}

// --- The formats side by side. In the run templates %1 is the text, %2 the foreground
// and %3 the background as the format refers to them.
struct Format {
    const char* name;
    // A plain function pointer, which the capture-free lambdas in kFormats convert to. Each call
    // makes a new exporter, so no test inherits the font, colours or output of another.
    std::unique_ptr<SynExporter> (*make)();
    QString (*color)(const QByteArray& out, const QColor& c);
    const char* boldRun;
    const char* italicUnderlineRun;
    const char* colorRun;
    const char* backgroundRun;
    const char* windowColor;        // %3: the window colour
    // BackgroundsOnlyWhenWanted searches for both entries, so a format with a single word, such as
    // HTML, repeats it instead of leaving a null pointer.
    const char* backgroundWords[2];  // written only with backgrounds
};

const Format kFormats[] = {
    {"RTF", [] { return std::unique_ptr<SynExporter>(new SynExporterRTF); }, RtfColor,
     "{\\cf%2\\b %1}", "{\\cf%2\\i\\ul %1}", "{\\cf%2 %1}", "{\\cf%2\\highlight%3 %1}",
     "{\\cf%2\\highlight%3 x}", {"\\highlight", "\\cb"}},
    {"HTML", [] { return std::unique_ptr<SynExporter>(new SynExporterHTML); }, HtmlColor,
     "<span style=\"color:#%2;font-weight:bold\">%1</span>",
     "<span style=\"color:#%2;font-style:italic;text-decoration:underline\">%1</span>",
     "<span style=\"color:#%2\">%1</span>",
     "<span style=\"color:#%2;background-color:#%3\">%1</span>",
     ";background-color:#%3\">", {"background", "background"}},
    {"TeX", [] { return std::unique_ptr<SynExporter>(new SynExporterTeX); }, TexColor,
     "\\textcolor{%2}{\\textbf{%1}}", "\\textcolor{%2}{\\textit{\\underline{%1}}}",
     "\\textcolor{%2}{%1}", "\\colorbox{%3}{\\textcolor{%2}{%1}}", "\\pagecolor{%3}",
     {"\\colorbox", "\\pagecolor"}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Format. Failures then show the format's name instead of the bytes of the struct.
void PrintTo(const Format& f, std::ostream* os) { *os << f.name; }

// Runs each TEST_P below once per entry of kFormats, with a freshly loaded scheme and a new
// exporter every time. A new format needs only a row in that table.
class SynExporterFormats : public ::testing::TestWithParam<Format> {
protected:
    void SetUp() override {
        h.LoadFromText(QString::fromLatin1(kScheme), "export.hgl");
        e = GetParam().make();
    }
    QString Ref(const QByteArray& out, const QColor& c) const { return GetParam().color(out, c); }
    // Builds the exact bytes of one run: the RTF bold template with "mov" and colour 1 becomes
    // {\cf1\b mov}. The text goes in first and is searched again for %2 and %3, so it must not
    // contain them itself.
    QByteArray Run(const char* templ, const char* text, const QString& fg,
                   const QString& bg = {}) const {
        return QString::fromLatin1(templ)
            .replace("%1", QString::fromLatin1(text))
            .replace("%2", fg)
            .replace("%3", bg)
            .toLatin1();
    }

    SynUniSyn h;
    std::unique_ptr<SynExporter> e;
};

// The lambda makes the format name the suffix of each test name. GoogleTest accepts only letters,
// digits and underscores there, and the names have to differ.
INSTANTIATE_TEST_SUITE_P(SynExporter, SynExporterFormats, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SynExporterFormats, RunsHaveTheirAttributesColourAndStyle) {
    const QByteArray out = Export(*e, {"mov", ";note"}, &h);
    const QString keyword = Ref(out, kKeyword);
    const QString comment = Ref(out, kComment);
    // The references are asserted before use, because an empty one would make the templates below
    // search for a run that no format writes and hide the real cause.
    ASSERT_FALSE(keyword.isEmpty()) << Shown(out);
    ASSERT_FALSE(comment.isEmpty()) << Shown(out);
    EXPECT_TRUE(out.contains(Run(GetParam().boldRun, "mov", keyword))) << Shown(out);
    EXPECT_TRUE(out.contains(Run(GetParam().italicUnderlineRun, ";note", comment))) << Shown(out);
    // Only colours in use are declared.
    EXPECT_TRUE(Ref(out, kBlock).isEmpty()) << Shown(out);
}

TEST_P(SynExporterFormats, RealSchemeColoursKeywords) {
    SynUniSyn masm;
    masm.LoadFromFile(QX_DATA_DIR "/masm.hgl");
    const QByteArray out = Export(*e, {".code"}, &masm);
    QColor directive;  // bold in the scheme
    // The colour is taken from the loaded scheme and not written out here, so the palette of
    // masm.hgl may change without breaking the test. That the attribute is bold stays a
    // requirement, since the bold template is used below.
    for (const SynAttribute& a : masm.Attributes())
        if (a.name == "Directive")
            directive = a.foreground;
    // Fails when the scheme has no attribute named Directive or gives it no foreground, as
    // directive then keeps its invalid initial value.
    ASSERT_TRUE(directive.isValid());
    EXPECT_TRUE(out.contains(Run(GetParam().boldRun, ".code", Ref(out, directive)))) << Shown(out);
}

TEST_P(SynExporterFormats, BlockStateCarriesAcrossLines) {
    const QByteArray out = Export(*e, {"x/*open", "inside", "*/mov"}, &h);
    const QString block = Ref(out, kBlock);
    ASSERT_FALSE(block.isEmpty()) << Shown(out);
    EXPECT_TRUE(out.contains(Run(GetParam().colorRun, "inside", block))) << Shown(out);
    // After the range closes the keyword is a keyword again.
    EXPECT_TRUE(out.contains(Run(GetParam().boldRun, "mov", Ref(out, kKeyword)))) << Shown(out);
}

TEST_P(SynExporterFormats, BackgroundsOnlyWhenWanted) {
    // The window colour is set before both exports, so the first one also shows that SetColor
    // alone writes nothing while backgrounds are off.
    e->SetColor(kWindow);
    const QStringList lines = {"x/*open"};

    const QByteArray without = Export(*e, lines, &h);
    for (const char* word : GetParam().backgroundWords)
        EXPECT_FALSE(without.contains(word)) << word << "\n" << Shown(without);
    EXPECT_TRUE(Ref(without, kBlockBackground).isEmpty()) << Shown(without);
    EXPECT_TRUE(Ref(without, kWindow).isEmpty()) << Shown(without);

    e->SetUseBackground(true);
    const QByteArray with = Export(*e, lines, &h);
    const QString background = Ref(with, kBlockBackground);
    const QString window = Ref(with, kWindow);
    ASSERT_FALSE(background.isEmpty()) << Shown(with);
    ASSERT_FALSE(window.isEmpty()) << Shown(with);
    // The range has its own background, which has to win over the window colour within its run.
    // The plain "x" before it is where RTF shows the window colour.
    const QByteArray run = Run(GetParam().backgroundRun, "/*open", Ref(with, kBlock), background);
    EXPECT_TRUE(with.contains(run)) << Shown(with);
    EXPECT_TRUE(with.contains(Run(GetParam().windowColor, "", Ref(with, kBlack), window)))
        << Shown(with);
}

TEST_P(SynExporterFormats, AdjacentTokensOfOneLookMakeOneRun) {
    // The highlighter may report two ranges here, but they look the same. The template closes its
    // group only after the whole text, so two separate runs would not match.
    const QByteArray out = Export(*e, {"/*a*//*b*/"}, &h);
    EXPECT_TRUE(out.contains(Run(GetParam().colorRun, "/*a*//*b*/", Ref(out, kBlock))))
        << Shown(out);
}

TEST_P(SynExporterFormats, NoOrDisabledHighlighterGivesPlainText) {
    // A scheme whose Default has a look of its own, which a disabled scheme must not lend.
    QString scheme = QString::fromLatin1(kScheme);
    // Default is attribute 0, the look of text that no rule matches. Giving it a colour and bold
    // makes any use of a disabled scheme visible, where an unstyled Default would look like plain
    // text anyway.
    scheme.replace("[Attributes]\n", "[Attributes]\nDefault=#404040,,bold\n");
    h.LoadFromText(scheme, "export.hgl");
    const QStringList lines = {"mov ;note", "/*open"};
    const QByteArray plain = Export(*e, lines, nullptr);
    EXPECT_TRUE(Ref(plain, kKeyword).isEmpty()) << Shown(plain);
    EXPECT_TRUE(Ref(plain, QColor("#404040")).isEmpty()) << Shown(plain);
    h.SetEnabled(false);
    // The whole output is compared, headers and colour tables included, so a disabled scheme may
    // not even leave a declaration behind.
    EXPECT_EQ(Export(*e, lines, &h), plain);
}

TEST_P(SynExporterFormats, ExportReplacesTheEarlierOutput) {
    const QByteArray once = Export(*e, {"mov", "first"}, &h);
    Export(*e, {";other"}, &h);  // other colours: none of them may stay declared
    EXPECT_FALSE(e->Output().contains("first"));
    // Comparing every byte also catches leftovers in the header. In RTF, for example, a colour
    // kept from the export in between would lengthen the colour table or renumber the runs.
    EXPECT_EQ(Export(*e, {"mov", "first"}, &h), once);
}

// --- HTML

TEST(SynExporterHTML, IsAFragmentWithEscapedMarkup) {
    const QByteArray out = Export(SynExporterHTML(), {"a<b & c", "x=\"y\">"});
    EXPECT_TRUE(out.contains("a&lt;b &amp; c")) << Shown(out);
    EXPECT_TRUE(out.contains("x=&quot;y&quot;&gt;")) << Shown(out);
    for (const char* tag : {"<html", "<head", "<body"})
        EXPECT_FALSE(out.contains(tag)) << tag;
    EXPECT_TRUE(out.contains("<pre")) << Shown(out);
    EXPECT_TRUE(out.contains("font-family:'Courier New'")) << Shown(out);
    EXPECT_TRUE(out.contains("font-size:13px")) << Shown(out);
}

TEST(SynExporterHTML, NonAsciiBecomesNumericReferences) {
    // The last character lies outside the basic plane and is two UTF-16 units in a QString. It
    // must come out as the single reference 128512, not as one reference for each surrogate.
    const QByteArray out = Export(SynExporterHTML(), {QString::fromUtf8("; Привет € 😀")});
    EXPECT_TRUE(out.contains("; &#1055;&#1088;&#1080;&#1074;&#1077;&#1090; &#8364; &#128512;"))
        << Shown(out);
    for (const char c : out)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80) << Shown(out);
}

// --- RTF

TEST(SynExporterRTF, HeaderNamesTheCodePageFontAndSize) {
    SynExporterRTF e;
    const QByteArray out = Export(e, {"x"});
    EXPECT_TRUE(out.startsWith("{\\rtf1")) << Shown(out);
    EXPECT_TRUE(out.contains("\\ansicpg1251")) << Shown(out);
    EXPECT_TRUE(out.contains("{\\fonttbl{\\f0")) << Shown(out);
    EXPECT_TRUE(out.contains("Courier New;}")) << Shown(out);

    // \fs counts half-points; pixels count at 96 per inch.
    struct Size {
        int pixels;
        double points;
        const char* fs;
    };
    // A zero in pixels means the size is given in points. 13 pixels are 13 * 72 / 96 = 9.75 points
    // or 19.5 half-points, which rounds up to 20; 16 pixels are 12 points and give 24; 9 points
    // give 18.
    for (const Size& s : {Size{13, 0, "\\fs20"}, Size{16, 0, "\\fs24"}, Size{0, 9, "\\fs18"}}) {
        QFont f(QStringLiteral("Lucida Console"));
        if (s.pixels)
            f.setPixelSize(s.pixels);
        else
            f.setPointSizeF(s.points);
        e.SetFont(f);
        const QByteArray sized = Export(e, {"x"});
        EXPECT_TRUE(sized.contains(s.fs)) << s.fs << "\n" << Shown(sized);
        EXPECT_TRUE(sized.contains("Lucida Console;}")) << Shown(sized);
    }
}

TEST(SynExporterRTF, TextIsEscaped) {
    struct Case {
        const char* text;  // UTF-8
        const char* rtf;
    };
    const Case cases[] = {
        {"Строка", "\\'d1\\'f2\\'f0\\'ee\\'ea\\'e0"},
        {"a{b}c\\d", "a\\{b\\}c\\\\d"},
        {"\tx", "\\tab x"},
        {"€№", "\\'88\\'b9"},
        {"日", "\\u26085?"},
        {"😀", "\\u-10179?\\u-8704?"},
        {"\\'d1", "\\\\'d1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QByteArray out = Export(SynExporterRTF(), {QString::fromUtf8(c.text)});
        // The group's start and its "}\par" enclose the expected text, so nothing may be added
        // before or after it in the line.
        EXPECT_TRUE(out.contains(QByteArray("{\\cf1 ") + c.rtf + "}\\par")) << Shown(out);
    }
}

TEST(SynExporterRTF, GroupsBalanceWhateverTheText) {
    const QByteArray out = Export(SynExporterRTF(), {"{{{ \\", "}} \\{ \\}", "\\\\}"});
    // The document's group closes at its last brace, not before.
    int depth = 0;
    qsizetype closedAt = -1;
    for (qsizetype i = 0; i < out.size() && closedAt < 0; ++i) {
        if (out[i] == '\\') {
            ++i;  // an escaped character or the start of a control word
            continue;
        }
        depth += out[i] == '{' ? 1 : out[i] == '}' ? -1 : 0;
        if (depth == 0)
            closedAt = i;
    }
    // Fails in both directions: a brace too many closes the document early and leaves closedAt
    // before the last brace, and a brace too few leaves it at -1.
    EXPECT_EQ(closedAt, out.lastIndexOf('}')) << Shown(out);
}

// --- LaTeX

TEST(SynExporterTeX, DocumentDeclaresItsPackagesAndTitle) {
    SynExporterTeX e;
    e.SetTitle(QString::fromUtf8("Файл_1.asm"));
    const QByteArray out = Export(e, {"x"});
    for (const char* part : {"\\documentclass{article}", "\\usepackage[cp1251]{inputenc}",
                             "\\usepackage{color}", "\\begin{document}", "\\end{document}"})
        EXPECT_TRUE(out.contains(part)) << part << "\n" << Shown(out);
    // The closing brace is part of the searched text, so the title has to end right after ".asm".
    // The underscore must be escaped, as TeX allows a bare one only in math mode.
    EXPECT_TRUE(out.contains("\\title{" + EncodeCp1251(QString::fromUtf8("Файл\\_1.asm}"))))
        << Shown(out);
}

TEST(SynExporterTeX, SpecialsBlanksAndTabsKeepTheirLook) {
    struct Case {
        const char* text;
        const char* tex;
    };
    // TeX merges blanks, so each becomes "~". Tabs fill up to the next multiple of 8 columns: in
    // "ab\tx\ty" the first fills columns 2 to 7 with six, and the second, after "x" in column 8,
    // needs seven to reach 16. The empty groups in "--" and "<<" keep TeX from joining the
    // characters into a dash or a quotation mark.
    const Case cases[] = {
        {"a\\b", "a\\textbackslash{}b"},
        {"{x}", "\\{x\\}"},
        {"$&#_%", "\\$\\&\\#\\_\\%"},
        {"^~", "\\textasciicircum{}\\textasciitilde{}"},
        {"a  b", "a~~b"},
        {"\tx", "~~~~~~~~x"},
        {"ab\tx\ty", "ab~~~~~~x~~~~~~~y"},
        {"a--b<<c", "a-{}-b<{}<c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QByteArray out = Export(SynExporterTeX(), {QString::fromUtf8(c.text)});
        EXPECT_TRUE(out.contains(QByteArray("\r\n") + c.tex + "\\par\r\n")) << Shown(out);
    }
}

TEST(SynExporterTeX, TextIsWindows1251AndEmptyLinesShow) {
    const QByteArray out = Export(SynExporterTeX(), {QString::fromUtf8("; Строка"), ""});
    EXPECT_TRUE(out.contains(";~" + EncodeCp1251(QString::fromUtf8("Строка")) + "\\par\r\n"))
        << Shown(out);
    // The preamble declares cp1251 as the input encoding, so UTF-8 bytes in the body would be
    // typeset as other letters.
    EXPECT_FALSE(out.contains(QString::fromUtf8("Строка").toUtf8()));
    // TeX ignores a \par with nothing before it, so an empty line needs the empty box to take up
    // its height.
    EXPECT_TRUE(out.contains("\r\n\\mbox{}\\par\r\n")) << Shown(out);
}

// --- Saving

TEST(SynExporterSave, WritesTheOutputOverAnOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.html");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Far longer than the new output, so old bytes would remain at the end if the file were
        // overwritten without being cut. The inner scope closes the file before the exporter opens
        // the path.
        f.write(QByteArray(100000, 'z'));
    }
    SynExporterHTML e;
    e.ExportAll({"short"}, nullptr);
    e.SaveToFile(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), e.Output());
    // The directory must hold the target alone, so a temporary file used while saving may not stay
    // behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.html"});
}

TEST(SynExporterSave, UnwritableTargetThrowsAndKeepsTheFile) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath("plain.txt");
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    SynExporterRTF e;
    e.ExportAll({"text"}, nullptr);
    // The path treats a regular file as a directory, so it cannot be created whatever rights the
    // user running the tests has.
    EXPECT_THROW(e.SaveToFile(blocker + "/out.rtf"), EFileError);
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "keep me");
}

}  // namespace
}  // namespace qx

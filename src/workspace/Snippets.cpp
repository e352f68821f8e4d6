/*
 * Builds assembler snippets as lists of lines and inserts them, or the include lines for an API
 * function, into the source. The functions work on line indexes and leave the caret to the caller,
 * InsertWsprintf returning the shifted caret line. For an API function the order is ApiLibrary,
 * IncludesLibrary, then InsertLibraryIncludes, which does not itself look for duplicates.
 */
#include "workspace/Snippets.h"

#include <QRegularExpression>

#include "platform/IniFile.h"
#include "workspace/SourceSkeleton.h"

namespace qx {

QString ComputeSnippetIndent(const QString& line) {
    if (line.size() < 4)
        return {};
    qsizetype n = 0;
    while (n < line.size() && line[n] == u'\t')
        ++n;
    // Both tests guard the index, since the line may end after its TABs. One TAB and then ".IF"
    // gives n = 1 and a hit, so 2 TABs; one TAB and then "invoke" stays at 1.
    const bool block = (n < line.size() && line[n] == u'.') || (n + 1 < line.size() && line[n + 1] == u'.');
    return QString(n + (block ? 1 : 0), u'\t');
}

namespace {
QStringList Indented(const QString& indent, std::initializer_list<const char*> lines) {
    QStringList out;
    for (const char* l : lines)
        out.append(indent + QString::fromLatin1(l));
    return out;
}
}  // namespace

QStringList IfElseSnippet(const QString& i) {
    return Indented(i, {".IF (var1 == var2)", "\t;Code goes here", ".ELSEIF (var1 == var3)", "\t;Code goes here",
                        ".ELSE", "\t;Code goes here", ".ENDIF"});
}

QStringList RepeatSnippet(const QString& i) {
    return Indented(i, {".REPEAT", "\t;Code goes here", ".UNTIL (var1 != var2)"});
}

QStringList WhileSnippet(const QString& i) {
    return Indented(i, {".WHILE (var1 == var2)", "\t;Code goes here", ".ENDW"});
}

QStringList MessageBoxSnippet(const QString& i, const QString& sourceText) {
    if (sourceText.contains(Snippet::BufferDecl))
        return Indented(i, {"invoke\tMessageBox,0,addr buf,addr Caption,MB_ICONINFORMATION"});
    return Indented(i, {"invoke\tMessageBox,0,0,0,0"});
}

QString WsprintfCall(const QString& i) { return i + QStringLiteral("invoke\twsprintf,addr buf,addr format,eax"); }

void InsertBelow(TextLines& lines, int below, const QStringList& snippet) {
    for (int k = 0; k < snippet.size(); ++k)
        lines.Insert(below + 1 + k, snippet[k]);
}

int InsertWsprintf(TextLines& lines, int caret, const QString& indent) {
    int code = MarkerIndex(lines, Marker::Code);
    if (code < 0)
        return -1;
    // A snapshot taken before the insertions; the declarations are matched in it exactly, letter
    // case and TABs included.
    const QString text = lines.Text();
    for (const QString& decl : {Snippet::FormatDecl, Snippet::BufferDecl}) {
        if (text.contains(decl))
            continue;
        // With .code at 10, the caret at 12 and both declarations missing, they land at 10 and 11,
        // .code moves to 12, the caret to 14, and the call goes in at 15. Advancing code keeps the
        // buffer below the format.
        lines.Insert(code, decl);
        if (code <= caret)
            ++caret;
        ++code;
    }
    lines.Insert(caret + 1, WsprintfCall(indent));
    return caret;
}

QString ApiLibrary(const QString& apifPath, const QString& function) {
    QString library;
    try {
        // The default "0" makes a missing key look like a stored "0", and both end as an empty
        // result.
        library = IniFile(apifPath).ReadString(QStringLiteral("functions"), function, QStringLiteral("0"));
    } catch (const std::exception&) {
        return {};
    }
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (library == QLatin1String("0") || !plain.match(library).hasMatch())
        return {};
    return library;
}

bool IncludesLibrary(const TextLines& lines, const QString& library) {
    const QString inc = library + QStringLiteral(".inc");
    for (int i = 0; i < lines.Count(); ++i)
        if (ContainsWord(lines.Strings(i), inc))
            return true;
    return false;
}

void InsertLibraryIncludes(TextLines& lines, const QString& library) {
    const int last = LastLineWithWord(lines, QStringLiteral("includelib"));
    const int at = last < 0 ? lines.Count() : last + 1;
    // Both lines go in at the same index, so the include line, inserted second, pushes this one
    // down. In the untouched skeleton the last includelib has index 13, so they land at 14 and 15.
    lines.Insert(at, QStringLiteral("\tincludelib \\masm32\\lib\\") + library + QStringLiteral(".lib"));
    lines.Insert(at, QStringLiteral("\tinclude \\masm32\\include\\") + library + QStringLiteral(".inc"));
}

}  // namespace qx

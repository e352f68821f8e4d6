// The designed window's font in the generated program: while it is not "[Default]" the
// program fills a LOGFONT at WM_CREATE, creates the font and keeps its handle in hFontN,
// which every windowed control's font message sends.
#include "generator/Blocks.h"

#include "designer/FontValue.h"
#include "platform/Convert.h"
#include "generator/BlockLines.h"
#include "workspace/SourceSkeleton.h"

namespace qx {

namespace {

const QString CodeFirst = QStringLiteral("\t\tinvoke\tlstrcpy,addr lf.lfFaceName,addr FontName");
const QString CodeLast = QStringLiteral("\t\tmov\t\thFontN,eax");
const QString LogFontLine = QStringLiteral("lf\t\t\t\tLOGFONT <>");
constexpr int MaxCodeLines = 9;  // the longest old font code that is removed

QString Mov(const QString& operands) { return QStringLiteral("\t\tmov\t\t") + operands; }

// The font code from its first line to its last.
QStringList FontCode(const QStringList& items) {
    // Points to pixels at 96 dots per inch, rounded as MulDiv rounds.
    int size = 0;
    TryStrToInt(items[1], size);
    const long long scaled = static_cast<long long>(size) * 96;
    const int pixels = int(scaled >= 0 ? (scaled + 36) / 72 : -((-scaled + 36) / 72));
    QStringList code = {CodeFirst, Mov(QStringLiteral("lf.lfHeight,") + QString::number(-pixels))};
    if (HasFontStyle(items, QStringLiteral("Underline")))
        code.append(Mov(QStringLiteral("lf.lfUnderline,TRUE")));
    if (HasFontStyle(items, QStringLiteral("StrikeOut")))
        code.append(Mov(QStringLiteral("lf.lfStrikeOut,TRUE")));
    if (HasFontStyle(items, QStringLiteral("Italic")))
        code.append(Mov(QStringLiteral("lf.lfItalic,TRUE")));
    code.append(Mov(HasFontStyle(items, QStringLiteral("Bold")) ? QStringLiteral("lf.lfWeight,700")
                                                                 : QStringLiteral("lf.lfWeight,500")));
    code << QStringLiteral("\t\tinvoke\tCreateFontIndirect,addr lf") << CodeLast;
    return code;
}

// A line of the name's own: it begins with the name, and no word character follows.
bool BeginsWithName(const QString& line, const QString& name) {
    return line.startsWith(name) && (line.size() == name.size() || !IsWordChar(line.at(name.size())));
}

// One pass: the lines that `old` recognises go wherever they stand, then line (when
// given) goes directly under the marker, or at the top of the source when the marker is
// missing, which is then recorded.
template <typename Old>
void DataPass(QStringList& source, Old old, const QString& marker, const std::optional<QString>& line,
              QStringList* missing) {
    if (source.isEmpty())
        return;
    source.removeIf(old);
    if (!line)
        return;
    const int at = IndexOfLine(source, marker);
    if (at < 0)
        RecordMissing(missing, marker);
    source.insert(at + 1, *line);
}

}  // namespace

WindowFontOutcome RefreshWindowFont(QStringList& source, const DesignSnapshot& design, QStringList* missingMarkers) {
    WindowFontOutcome outcome;
    const QString& font = design.formFont;
    const bool fontOfItsOwn = font != QStringLiteral("[Default]");
    const QStringList items = fontOfItsOwn ? FontValueItems(font) : QStringList();
    if (fontOfItsOwn && !IsFontValue(items)) {
        outcome.badValue = true;
        return outcome;
    }
    const bool wasEmpty = source.isEmpty();

    // The old code, from its first line through its last, unless it is longer than any
    // code this block writes plus a line: then lines of the user's stand in it.
    const int first = IndexOfLine(source, CodeFirst);
    const int last = IndexOfLine(source, CodeLast);
    if (first >= 0 && last >= first) {
        if (last - first + 1 > MaxCodeLines) {
            // The data lines stay too: the code that stays uses them.
            outcome.codeKept = true;
            return outcome;
        }
        source.remove(first, last - first + 1);
    }

    if (fontOfItsOwn) {
        const int marker = IndexOfLine(source, Marker::WmCreate);
        if (marker < 0 && !wasEmpty)
            RecordMissing(missingMarkers, Marker::WmCreate);
        const QStringList code = FontCode(items);
        for (int k = 0; k < code.size(); ++k)
            source.insert(marker + 1 + k, code[k]);
    }

    // The data: the LOGFONT, the face name and the handle.
    auto line = [fontOfItsOwn](const QString& text) { return fontOfItsOwn ? std::optional<QString>(text) : std::nullopt; };
    QStringList* missing = wasEmpty ? nullptr : missingMarkers;
    DataPass(source, [](const QString& l) { return l.startsWith(LogFontLine); }, Marker::Data, line(LogFontLine), missing);
    DataPass(source, [](const QString& l) { return BeginsWithName(l, QStringLiteral("FontName")); }, Marker::Data,
             line(QStringLiteral("FontName\t\tdb ") + u'"' + items.value(0) + u'"' + QStringLiteral(",0")), missing);
    DataPass(source, [](const QString& l) { return BeginsWithName(l, QStringLiteral("hFontN")); }, Marker::DataUninit,
             line(QStringLiteral("hFontN\t\t\tHWND ?")), missing);
    return outcome;
}

}  // namespace qx

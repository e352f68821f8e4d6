// The built-in skeleton, the marker rules and the template's contract.
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "platform/Cp1251.h"
#include "platform/Exceptions.h"
#include "workspace/SourceSkeleton.h"

namespace qx::test {
namespace {

TEST(SourceSkeleton, HasItsNinetyFiveLines) {
    const QStringList& s = SourceSkeleton();
    ASSERT_EQ(s.size(), 95);
    EXPECT_EQ(s[0], QStringLiteral("\t.386\t\t"));
    EXPECT_EQ(s[34], QStringLiteral("ClassName\t\tdb \"Quarrix\",0"));
    EXPECT_EQ(s[42], QStringLiteral("Caption\t\t\tdb \"Form\",0"));
    EXPECT_EQ(s[46], QStringLiteral("\tinvoke\tGetModuleHandle,NULL\t\t"));
    EXPECT_EQ(s[80], QStringLiteral(" \tmov\teax,msg.wParam"));
    EXPECT_EQ(s[94], QStringLiteral("end start"));
    // A join puts a break between lines but none after the last: 94 breaks of two characters plus
    // 2258 characters of text make 2446. An added or lost tab in a line not compared above still
    // shows up here.
    EXPECT_EQ(s.join(QStringLiteral("\r\n")).size(), 2446);
}

TEST(SourceSkeleton, MarkerPositions) {
    const StringLines lines(SourceSkeleton());
    const struct {
        QString marker;
        int index;
    } cases[] = {
        {Marker::Const, 28},       {Marker::DataUninit, 29},   {Marker::Data, 32},
        {Marker::Code, 44},        {Marker::WinMainProc, 51},  {Marker::HIcon, 65},
        {Marker::HCursor, 68},     {Marker::RegisterClass, 69}, {Marker::MovHwnd, 71},
        {Marker::ShowWindow, 72},  {Marker::UpdateWindow, 73}, {Marker::WndProcProc, 83},
        {Marker::WmCreate, 86},    {Marker::DefWindowProc, 88},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarkerIndex(lines, c.marker), c.index) << c.marker.toStdString();
    EXPECT_EQ(lines.Strings(87), QStringLiteral("\t.ELSE"));
}

TEST(SourceSkeleton, MarkerMatchesWholeLinesIgnoringCaseOnly) {
    const struct {
        const char* line;
        bool matches;
    } cases[] = {
        {".const", true}, {".CONST", true}, {".Const", true},
        {".const ", false}, {".const\t", false}, {"\t.const", false}, {" .const", false}, {"x.const", false},
    };
    for (const auto& c : cases) {
        const StringLines lines({"first", QString::fromUtf8(c.line)});
        EXPECT_EQ(MarkerIndex(lines, Marker::Const), c.matches ? 1 : -1) << c.line;
    }
}

TEST(SourceSkeleton, FirstOfTwoEqualMarkersCounts) {
    const StringLines lines({"a", ".data", "b", ".DATA"});
    EXPECT_EQ(MarkerIndex(lines, Marker::Data), 1);
}

// Both calls compute marker index plus offset, 28 + 1 = 29, so B takes A's place and pushes it to
// 30. The marker itself, above the insertions, stays at 28.
TEST(SourceSkeleton, InsertionsBelowAMarkerComeOutNewestFirst) {
    StringLines lines(SourceSkeleton());
    InsertAtMarker(lines, Marker::Const, 1, "A");
    InsertAtMarker(lines, Marker::Const, 1, "B");
    EXPECT_EQ(lines.Strings(29), QStringLiteral("B"));
    EXPECT_EQ(lines.Strings(30), QStringLiteral("A"));
    EXPECT_EQ(MarkerIndex(lines, Marker::Const), 28);
    // Offset 0 stands directly above the marker, which moves down.
    InsertAtMarker(lines, Marker::Code, 0, "C");
    // The marker is looked up again because it has moved: A and B took it from 44 to 46, C from 46
    // to 47.
    EXPECT_EQ(lines.Strings(MarkerIndex(lines, Marker::Code) - 1), QStringLiteral("C"));
}

// An absent marker counts as index -1. Offset 1 then gives 0, the top of the list, while 0 and -1
// give -1 and -2, which are out of range and throw before the list is touched.
TEST(SourceSkeleton, MissingMarkerSendsPositiveOffsetsToTheTop) {
    StringLines lines({"x", "y"});
    InsertAtMarker(lines, Marker::Const, 1, "top");
    EXPECT_EQ(lines.List(), (QStringList{"top", "x", "y"}));
    EXPECT_THROW(InsertAtMarker(lines, Marker::Const, 0, "bad"), EListError);
    EXPECT_THROW(InsertAtMarker(lines, Marker::Const, -1, "bad"), EListError);
    EXPECT_EQ(lines.List(), (QStringList{"top", "x", "y"}));
}

TEST(SourceSkeleton, LinesByLeadingTextAndByWord) {
    const StringLines lines(SourceSkeleton());
    EXPECT_EQ(FindLineStartingWith(lines, "Caption"), 42);
    EXPECT_EQ(FindLineStartingWith(lines, "\tmov\t\twc.hbrBackground,COLOR_"), 62);
    EXPECT_EQ(FindLineStartingWith(lines, "caption"), -1);  // leading text is exact
    EXPECT_EQ(LastLineWithWord(lines, "includelib"), 13);
    EXPECT_EQ(LastLineWithWord(StringLines({"includelibs", "x"}), "includelib"), -1);
    // A semicolon or blank bounds a word and a following digit doesn't, so shape1 isn't found in
    // shape10. The search goes on past such a partial hit and ignores case, which is how it gets
    // to SHAPE1 in the third text.
    EXPECT_TRUE(ContainsWord(";shape1 x", "shape1"));
    EXPECT_FALSE(ContainsWord(";shape10", "shape1"));
    EXPECT_TRUE(ContainsWord("a ;shape10 ;SHAPE1", "shape1"));
}

// The shipped new.asm must hold every skeleton marker once, in the skeleton's order,
// with the data lines the generated code refers to.
TEST(Template, NewAsmKeepsTheMarkerContract) {
    const StringLines lines(ReadTextFileLines(QStringLiteral(QX_DATA_DIR "/new.asm")));
    // Starting at -1 lets the first marker stand at index 0 and still fails an absent one, whose
    // index is also -1.
    int previous = -1;
    for (const QString& marker : SkeletonMarkers()) {
        const int at = MarkerIndex(lines, marker);
        ASSERT_GT(at, previous) << marker.toStdString();
        int count = 0;
        for (const QString& line : lines.List())
            count += line.compare(marker, Qt::CaseInsensitive) == 0;
        EXPECT_EQ(count, 1) << marker.toStdString();
        previous = at;
    }
    EXPECT_EQ(lines.Strings(MarkerIndex(lines, Marker::WmCreate) + 1), QStringLiteral("\t.ELSE"));
    EXPECT_GT(MarkerIndex(lines, Marker::DefWindowProc), MarkerIndex(lines, Marker::WndProcProc));
    for (const char* prefix : {"ClassName", "Caption", "hInstance", "BtnClName", "StatClName", "EditClName",
                               "LboxClName", "CboxClName", "ReditClName", "RichEditLib"}) {
        // A prefix that isn't found gives -1 and fails the lower bound, so presence needs no check
        // of its own.
        const int at = FindLineStartingWith(lines, prefix);
        EXPECT_GT(at, MarkerIndex(lines, Marker::DataUninit)) << prefix;
        EXPECT_LT(at, MarkerIndex(lines, Marker::Code)) << prefix;
    }
}

}  // namespace
}  // namespace qx::test

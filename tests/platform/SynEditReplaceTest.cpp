// Replacing an editor's lines as one edit of only the lines that differ.
#include <gtest/gtest.h>

#include "platform/SynEdit.h"
#include "support/QtPrinters.h"

namespace qx::test {
namespace {

// Drives the line list's Replace from a table of before and after lists, then reads the editor
// back through OnChange, Modified and Undo. Each case gets a fresh editor and loads its old lines
// before hooking OnChange, so the counter sees the replacement alone. The second test covers the
// opposite end, where the new lines equal the old ones and no edit may happen at all.
TEST(SynEditReplace, OneEditOverTheDifferingSpan) {
    const struct {
        const char* what;
        QStringList before, after;
    } cases[] = {
        {"a line changed", {"a", "b", "c"}, {"a", "B", "c"}},
        {"lines added at the top", {"a", "b"}, {"x", "y", "a", "b"}},
        {"lines added in the middle", {"a", "b"}, {"a", "x", "b"}},
        {"lines added at the end", {"a", "b"}, {"a", "b", "x"}},
        {"a line removed at the top", {"a", "b", "c"}, {"b", "c"}},
        {"a line removed in the middle", {"a", "b", "c"}, {"a", "c"}},
        {"lines removed at the end", {"a", "b", "c"}, {"a"}},
        {"everything different", {"a", "b"}, {"x", "y", "z"}},
        {"to nothing", {"a", "b"}, {}},
        {"from nothing", {}, {"a", "b"}},
        {"a repeated line", {"a", "a", "a"}, {"a", "a"}},
        {"an empty line added", {"a", "b"}, {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SynEdit ed;
        ed.Lines().LoadLines(c.before);
        int changes = 0;
        ed.OnChange = [&](SynEdit*) { ++changes; };
        ed.Lines().Replace(c.after);
        EXPECT_EQ(ed.Lines().ToStringList(), c.after);
        EXPECT_EQ(changes, 1);
        EXPECT_TRUE(ed.Modified());
        // One Undo has to restore the whole old list, so a replacement split into a delete step
        // and an insert step would fail here.
        ed.Undo();
        EXPECT_EQ(ed.Lines().ToStringList(), c.before);
    }
}

// Where the caret and the selection's anchor stand after a replace (columns and lines
// 1-based): a point on a line that stays, or that is rewritten, goes with the line, its
// column clamped to the new text; a point on a removed line keeps its line and column.
TEST(SynEditReplace, PointsFollowTheLinesTheyStandOn) {
    const struct {
        const char* what;
        QStringList before, after;
        QPoint caret, expected;
    } cases[] = {
        {"a kept line moved down", {"a", "b", "c"}, {"x", "a", "b", "c"}, {2, 2}, {2, 3}},
        {"a line rewritten in place", {"a", "Caption 1", "c"}, {"a", "Caption 22", "c"}, {9, 2}, {9, 2}},
        {"a line rewritten and moved down by lines inserted above",
         {"a", "b", "Caption db 1", "c"}, {"x", "y", "z", "a", "b", "Caption db 2", "c"}, {10, 3}, {10, 6}},
        {"a line rewritten and moved up by lines removed above",
         {"r1", "r2", "a", "Caption db 1"}, {"a", "Caption db 2"}, {10, 4}, {10, 2}},
        {"a line rewritten below lines inserted with it",
         {"a", "mov eax,button1", "b"}, {"a", "mov eax,button2", "mov ebx,1", "mov eax,button1 ", "b"}, {5, 2}, {5, 4}},
        {"a rewritten line shorter than the column", {"a", "Caption long text", "b"}, {"x", "a", "Cap", "b"},
         {15, 2}, {4, 3}},
        {"a line rewritten as one of two, the nearer of equals", {"a", "q", "b"}, {"a", "w", "e", "b"}, {1, 2}, {1, 2}},
        {"a removed line keeps its line", {"a", "gone", "b", "c"}, {"x", "a", "b", "c"}, {3, 2}, {2, 2}},
        {"a removed last line: the line count clamps it", {"a", "b", "gone"}, {"a", "b"}, {2, 3}, {2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SynEdit ed;
        ed.Lines().LoadLines(c.before);
        ed.SetCaretXY(c.caret.x(), c.caret.y());
        ed.Lines().Replace(c.after);
        ASSERT_EQ(ed.Lines().ToStringList(), c.after);
        EXPECT_EQ(QPoint(ed.CaretX(), ed.CaretY()), c.expected);
    }
}

// Both ends of a selection follow their lines, each on its own.
TEST(SynEditReplace, SelectionEndsFollowTheirLines) {
    SynEdit ed;
    ed.Lines().LoadLines({"a", "Caption db 1", "b", "c"});
    ed.SetSelection(3, 2, 2, 4);  // from the caption line to "c"
    ed.Lines().Replace({"x", "y", "a", "Caption db 2", "b", "c"});
    EXPECT_EQ(ed.BlockBegin(), QPoint(3, 4));
    EXPECT_EQ(ed.BlockEnd(), QPoint(2, 6));
    ed.SetBlock(1, 4, 5, 4);  // a block set apart from the caret
    ed.Lines().Replace({"a", "Caption db 33", "b", "c"});
    EXPECT_EQ(ed.BlockBegin(), QPoint(1, 2));
    EXPECT_EQ(ed.BlockEnd(), QPoint(5, 2));
}

TEST(SynEditReplace, EqualLinesLeaveTheEditorUntouched) {
    SynEdit ed;
    ed.Lines().LoadLines({"a", "b"});
    int changes = 0;
    ed.OnChange = [&](SynEdit*) { ++changes; };
    ed.Lines().Replace({"a", "b"});
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(ed.Modified());
    EXPECT_FALSE(ed.CanUndo());
}

}  // namespace
}  // namespace qx::test

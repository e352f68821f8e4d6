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

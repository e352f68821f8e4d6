// The editors' search engine: where a search starts and what it selects, the scope and
// direction options, whole words, and replacing with and without the prompt.
#include <gtest/gtest.h>

#include "platform/SynEdit.h"
#include "platform/SynEditSearch.h"
#include "support/QtPrinters.h"
#include "workspace/SourceSkeleton.h"

namespace qx::test {
namespace {

// Runs SearchReplace on a small editor and checks both its return count and the selection it
// leaves, since the selected hit is also where the next search goes on. Load fills the editor,
// Find searches with an empty replacement text, and Selection turns the editor's block into a Hit
// for comparison. Steps within a test therefore depend on their order. The last test runs the same
// replacement over a plain string list and compares the two results.
struct Hit {
    int line, from, to;  // 1-based line, selected columns [from, to)
};

// A selection that spans lines gets -1 as its end column, which matches no expected value, so a
// hit running past its line fails.
Hit Selection(const SynEdit& ed) {
    const QPoint b = ed.BlockBegin(), e = ed.BlockEnd();
    return {b.y(), b.x(), e.y() == b.y() ? e.x() : -1};
}

class SearchTest : public ::testing::Test {
protected:
    void Load(const QStringList& lines) { ed.Lines().LoadLines(lines); }
    int Find(const QString& text, SynSearchOptions o) { return SearchReplace(&ed, text, QString(), o); }
    SynEdit ed;
};

TEST_F(SearchTest, RepeatedSearchesWalkTheHitsFromTheCaret) {
    Load({"WndProc x", "  wndproc WndProcs", "none"});
    ed.SetCaretXY(1, 1);
    const struct {
        SynSearchOptions options;
        Hit expected;
    } steps[] = {
        {0, {1, 1, 8}},
        {0, {2, 3, 10}},              // case ignored
        {0, {2, 11, 18}},             // inside a longer word
        {ssoBackwards, {2, 3, 10}},   // backwards from the caret (before the last hit)
        {ssoBackwards, {1, 1, 8}},
        {ssoEntireScope, {1, 1, 8}},  // from the start, wherever the caret is
        {ssoEntireScope | ssoBackwards, {2, 11, 18}},
        {ssoMatchCase | ssoEntireScope, {1, 1, 8}},
    };
    for (const auto& s : steps) {
        ASSERT_EQ(Find("WndProc", s.options), 1);
        const Hit h = Selection(ed);
        EXPECT_EQ(h.line, s.expected.line);
        EXPECT_EQ(h.from, s.expected.from);
        EXPECT_EQ(h.to, s.expected.to);
        EXPECT_EQ(ed.CaretY(), s.expected.line);
    }
}

TEST_F(SearchTest, MissesAndWholeWords) {
    Load({";shape10 x", "a;shape1", "line", "break"});
    ed.SetCaretXY(1, 1);
    EXPECT_EQ(Find("shape1", ssoWholeWord), 1);
    EXPECT_EQ(Selection(ed).line, 2);  // ;shape1 inside ;shape10 is no whole word
    EXPECT_EQ(Find("shape1", ssoWholeWord), 0);
    EXPECT_EQ(Find("", ssoEntireScope), 0);
    EXPECT_EQ(Find("line\r\nbreak", ssoEntireScope), 0);  // a search never spans lines
    EXPECT_EQ(Find("line\nbreak", ssoEntireScope), 0);
    EXPECT_EQ(Find("Shape10", ssoEntireScope | ssoMatchCase), 0);
    SynEdit empty;
    EXPECT_EQ(SearchReplace(&empty, "x", QString(), ssoEntireScope), 0);
}

TEST_F(SearchTest, SelectedOnlyKeepsToTheSelection) {
    Load({"ab ab", "ab ab", "ab"});
    ed.SetSelection(4, 1, 3, 2);  // "ab" of line 1, the line break, "ab " of line 2
    EXPECT_EQ(Find("ab", ssoSelectedOnly | ssoEntireScope | ssoBackwards), 1);
    EXPECT_EQ(Selection(ed).line, 2);
    EXPECT_EQ(Selection(ed).from, 1);
    // The search has moved the selection to its hit, so the range is set again.
    ed.SetSelection(4, 1, 3, 2);
    EXPECT_EQ(SearchReplace(&ed, "ab", "X", ssoSelectedOnly | ssoEntireScope | ssoReplaceAll), 2);
    EXPECT_EQ(ed.Lines().ToStringList(), QStringList({"ab X", "X ab", "ab"}));
}

TEST_F(SearchTest, ReplaceAllGoesOnAfterEachReplacementAsOneUndoStep) {
    Load({"aa aa", "a"});
    ed.SetCaretXY(1, 1);
    // All five letters double once; searching inside the text just put in would never end.
    EXPECT_EQ(SearchReplace(&ed, "a", "aa", ssoReplaceAll), 5);
    EXPECT_EQ(ed.Lines().ToStringList(), QStringList({"aaaa aaaa", "aa"}));
    ed.Undo();
    EXPECT_EQ(ed.Lines().ToStringList(), QStringList({"aa aa", "a"}));
    EXPECT_EQ(SearchReplace(&ed, "aa", "a", ssoReplaceAll | ssoEntireScope | ssoWholeWord), 2);
    EXPECT_EQ(ed.Lines().ToStringList(), QStringList({"a a", "a"}));
    EXPECT_EQ(SearchReplace(&ed, "A", "a", ssoReplaceAll | ssoEntireScope), 3);  // the same text again
    EXPECT_EQ(ed.Lines().ToStringList(), QStringList({"a a", "a"}));
}

TEST_F(SearchTest, ReplaceOneReplacesTheFirstHitFromTheCaret) {
    Load({"eax eax", "eax"});
    ed.SetCaretXY(2, 1);
    // The caret stands behind the start of the first eax, so the hit at column 5 is the first one
    // replaced.
    EXPECT_EQ(SearchReplace(&ed, "EAX", "ebx", ssoReplace), 1);
    EXPECT_EQ(ed.Lines().ToStringList(), QStringList({"eax ebx", "eax"}));
    EXPECT_EQ(SearchReplace(&ed, "eax", "ebx", ssoReplace), 1);
    EXPECT_EQ(ed.Lines().ToStringList(), QStringList({"eax ebx", "ebx"}));
    EXPECT_EQ(SearchReplace(&ed, "eax", "ebx", ssoReplace), 0);
}

TEST_F(SearchTest, ThePromptDecidesEachReplacement) {
    const struct {
        const char* what;
        QList<SynReplaceAction> answers;
        QStringList expected;
        // The count takes in the hit at which the user cancels but not a skipped one: yes and
        // cancel give 2 with one replacement made, while yes, no, all give 4 of the 5 hits.
        int count, asked;
    } cases[] = {
        {"yes, no, all", {raReplace, raSkip, raReplaceAll}, {"y x y", "y y"}, 4, 3},
        {"cancel keeps what was replaced", {raReplace, raCancel}, {"y x x", "x x"}, 2, 2},
        {"a prompt that answers nothing cancels", {}, {"x x x", "x x"}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load({"x x x", "x x"});
        // takeFirst uses up the list, so the handler works on a copy of the const case.
        QList<SynReplaceAction> answers = c.answers;
        QStringList asked;
        ed.OnReplaceText = [&](SynEdit*, const QString& s, const QString& r, int line, int column,
                               SynReplaceAction& action) {
            asked.append(QStringLiteral("%1>%2@%3:%4").arg(s, r).arg(line).arg(column));
            EXPECT_EQ(Selection(ed).line, line);  // the hit is shown while asking
            if (!answers.isEmpty())
                action = answers.takeFirst();
        };
        EXPECT_EQ(SearchReplace(&ed, "x", "y", ssoReplaceAll | ssoPrompt | ssoEntireScope), c.count);
        EXPECT_EQ(ed.Lines().ToStringList(), c.expected);
        EXPECT_EQ(asked.size(), c.asked);
        EXPECT_EQ(asked.value(0), QStringLiteral("x>y@1:1"));
        ed.Undo();
        EXPECT_EQ(ed.Lines().ToStringList(), QStringList({"x x x", "x x"}));
    }
}

TEST_F(SearchTest, ReplaceAllOverPlainLinesMatchesTheEditor) {
    QStringList lines = SourceSkeleton();
    Load(lines);
    // This changes lines in place after the editor has loaded the old text, so lines becomes the
    // expected result for the editor.
    const int n = ReplaceAllInLines(lines, "eax", "ecx", ssoMatchCase);
    EXPECT_EQ(SearchReplace(&ed, "eax", "ecx", ssoReplaceAll | ssoEntireScope | ssoMatchCase), n);
    EXPECT_EQ(ed.Lines().ToStringList(), lines);
    // Going backwards, a hit must end at or before the given offset: eax covers 2 to 5, so it fits
    // 5 but not 4.
    EXPECT_EQ(FindInLine("a eax", "EAX", 5, ssoBackwards), 2);
    EXPECT_EQ(FindInLine("a eax", "EAX", 4, ssoBackwards), -1);
}

}  // namespace
}  // namespace qx::test

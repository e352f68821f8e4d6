// Where the caret, the anchor and a selection apart from the caret stand after edits the
// program makes through the line list, and the status event those edits fire.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <functional>
#include <memory>

#include "platform/SynEdit.h"
#include "support/EditorKeys.h"
#include "support/QtPrinters.h"

namespace qx {
namespace {

const QStringList kText = {"first", "mov eax,1", "third line", "four"};

class SynEditCaretTest : public ::testing::Test {
protected:
    void SetUp() override {
        ed = std::make_unique<SynEdit>(nullptr, QStringLiteral("ed"));
        ed->resize(400, 200);
        ed->OnStatusChange = [this](SynEdit*) { ++statusChanges; };
    }
    QPoint Caret() const { return {ed->CaretX(), ed->CaretY()}; }
    std::unique_ptr<SynEdit> ed;
    int statusChanges = 0;
};

// Each case: the text, the caret (column, line; 1-based), one line edit, and where the
// caret must stand after it.
TEST_F(SynEditCaretTest, LineEditsKeepTheCaretOnItsTextOrAtItsPlace) {
    using Edit = std::function<void(SynEditLines&)>;
    const struct {
        const char* what;
        QStringList text;
        QPoint caret;
        Edit edit;
        QPoint after;
    } cases[] = {
        {"a line put in above", kText, {5, 2}, [](SynEditLines& l) { l.Insert(0, "new"); }, {5, 3}},
        {"a line put in at the caret's line", kText, {5, 2}, [](SynEditLines& l) { l.Insert(1, "new"); }, {5, 3}},
        {"a line put in below", kText, {5, 2}, [](SynEditLines& l) { l.Insert(2, "new"); }, {5, 2}},
        {"a line added after the caret's last line", kText, {5, 4}, [](SynEditLines& l) { l.Add("new"); }, {5, 4}},
        {"a line taken out above", kText, {5, 3}, [](SynEditLines& l) { l.Delete(0); }, {5, 2}},
        {"the caret's line taken out", kText, {8, 2}, [](SynEditLines& l) { l.Delete(1); }, {8, 2}},
        {"the caret's line taken out, next one shorter", kText, {9, 3}, [](SynEditLines& l) { l.Delete(2); },
         {5, 3}},
        {"the caret's last line taken out", kText, {3, 4}, [](SynEditLines& l) { l.Delete(3); }, {3, 3}},
        {"the only line taken out", {"alone"}, {3, 1}, [](SynEditLines& l) { l.Delete(0); }, {1, 1}},
        {"the caret's line rewritten longer", kText, {5, 2},
         [](SynEditLines& l) { l.Set(1, "mov eax,100000"); }, {5, 2}},
        {"the caret's line rewritten shorter", kText, {9, 2}, [](SynEditLines& l) { l.Set(1, "nop"); }, {4, 2}},
        {"lines put into an empty text", {}, {1, 1},
         [](SynEditLines& l) {
             for (int i = 0; i < 13; ++i)
                 l.Add(QStringLiteral("body line %1").arg(i));
         },
         {1, 1}},
        {"all lines cleared", kText, {5, 3}, [](SynEditLines& l) { l.Clear(); }, {1, 1}},
        {"all lines replaced at once", kText, {5, 3}, [](SynEditLines& l) { l.Assign({"x", "y", "z", "w"}); },
         {2, 3}},
        {"a span replaced: kept line between changed ones", kText, {4, 3},
         [](SynEditLines& l) { l.Replace({"first", "mov eax,2", "added", "third line", "FOUR"}); }, {4, 4}},
        {"a span replaced: the caret's line rewritten", kText, {5, 2},
         [](SynEditLines& l) { l.Replace({"first", "mov ebx,22", "third line", "four"}); }, {5, 2}},
        {"a span replaced: the caret's line removed, lines put in above", kText, {6, 3},
         [](SynEditLines& l) { l.Replace({"a", "b", "first", "mov eax,1", "four"}); }, {6, 3}},
        {"a span replaced: lines put in above the caret's kept line", kText, {2, 2},
         [](SynEditLines& l) { l.Replace({"first", "new 1", "new 2", "mov eax,1", "THIRD", "four"}); }, {2, 4}},
        {"a span replaced: the caret below it", kText, {2, 4},
         [](SynEditLines& l) { l.Replace({"first", "new 1", "new 2", "mov eax,1", "THIRD", "four"}); }, {2, 6}},
        {"a span replaced by nothing", kText, {4, 2}, [](SynEditLines& l) { l.Replace({}); }, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ed->Lines().LoadLines(c.text);
        ed->SetCaretXY(c.caret.x(), c.caret.y());
        ASSERT_EQ(Caret(), c.caret);
        c.edit(ed->Lines());
        EXPECT_EQ(Caret(), c.after);
        EXPECT_FALSE(ed->SelAvail());
    }
}

// Random rewrites of lines drawn from a few texts. Above and below the lines that differ
// the caret goes with its line; on a differing line it ends among the new lines put there
// (its line kept or rewritten) or, its line removed, at its old line number. Its column is
// clamped to the line it ends on.
TEST_F(SynEditCaretTest, RandomSpansPlaceTheCaretOnItsTextOrItsLine) {
    QRandomGenerator rnd(2026);
    const QString texts[] = {"a", "b", "", "mov", "\t.ELSE"};
    auto list = [&](int n) {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l.append(texts[rnd.bounded(int(std::size(texts)))]);
        return l;
    };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const QStringList before = list(1 + rnd.bounded(12)), after = list(rnd.bounded(12));
        if (before == QStringList{""} || after == QStringList{""})
            continue;  // one empty line is an empty text
        ed->Lines().LoadLines(before);
        const int line = rnd.bounded(int(before.size()));
        ed->SetCaretXY(1 + rnd.bounded(5), line + 1);
        const int column = ed->CaretX();
        ed->Lines().Replace(after);
        ASSERT_EQ(ed->Lines().ToStringList(), after);
        const int y = ed->CaretY() - 1;
        ASSERT_LE(y, std::max(0, int(after.size()) - 1));
        const QString now = after.value(y);
        EXPECT_EQ(ed->CaretX(), std::min(column, int(now.size()) + 1));
        if (after.isEmpty())
            continue;
        const int n = int(before.size()), m = int(after.size());
        int first = 0, last = 0;  // lines alike at the start and at the end
        while (first < n && first < m && before[first] == after[first])
            ++first;
        while (last < n - first && last < m - first && before[n - 1 - last] == after[m - 1 - last])
            ++last;
        if (line < first)
            EXPECT_EQ(y, line);
        else if (line >= n - last)
            EXPECT_EQ(y, line + m - n);
        else
            EXPECT_TRUE((y >= first && y < m - last) || y == std::min(line, m - 1)) << y;
    }
}

// The anchor of a selection is placed as the caret is, so the selection keeps its text
// when the lines around it change.
TEST_F(SynEditCaretTest, TheSelectionsAnchorMovesAsTheCaretDoes) {
    ed->Lines().LoadLines(kText);
    ed->SetSelection(1, 2, 5, 3);  // "mov eax,1\nthir"
    ed->Lines().Insert(0, "top");
    EXPECT_EQ(ed->BlockBegin(), QPoint(1, 3));
    EXPECT_EQ(ed->BlockEnd(), QPoint(5, 4));
    ed->Lines().Replace({"top", "changed", "mov eax,1", "third line", "FOUR"});
    EXPECT_EQ(ed->SelText(), QStringLiteral("mov eax,1\r\nthir"));
    // Both ends on a rewritten line keep their columns there.
    ed->SetSelection(2, 3, 6, 3);
    ed->Lines().Set(2, "xor ebx,ebx");
    EXPECT_EQ(ed->SelText(), QStringLiteral("or e"));
    EXPECT_EQ(Caret(), QPoint(6, 3));
}

// A line edit refreshes whoever shows the caret and the line count, also when the caret
// itself does not move.
TEST_F(SynEditCaretTest, EveryLineEditReportsAStatusChange) {
    ed->Lines().LoadLines(kText);
    ed->SetCaretXY(1, 1);
    statusChanges = 0;
    ed->Lines().Add("below");
    ed->Lines().Delete(4);
    ed->Lines().Set(3, "FOUR");
    ed->Lines().Replace({"first", "mov eax,1", "third line", "FOUR", "more"});
    EXPECT_EQ(statusChanges, 4);
    EXPECT_EQ(Caret(), QPoint(1, 1));
}

// A block set apart from the caret: it is the selection, the caret and the view stay, and
// the caret's next move or the next typed text ends it.
TEST_F(SynEditCaretTest, ABlockApartFromTheCaret) {
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    ed->Lines().LoadLines(lines);
    ed->SetCaretXY(1, 1);
    statusChanges = 0;
    ed->SetBlock(1, 30, 8, 30);
    EXPECT_TRUE(ed->SelAvail());
    EXPECT_EQ(ed->SelText(), QStringLiteral("line 30"));
    EXPECT_EQ(ed->BlockBegin(), QPoint(1, 30));
    EXPECT_EQ(ed->BlockEnd(), QPoint(8, 30));
    EXPECT_EQ(Caret(), QPoint(1, 1));
    EXPECT_EQ(ed->TopLine(), 1);
    EXPECT_EQ(statusChanges, 1);

    // Lines put in above move it with its text.
    ed->Lines().Insert(0, "top");
    EXPECT_EQ(ed->SelText(), QStringLiteral("line 30"));
    EXPECT_EQ(Caret(), QPoint(1, 2));

    // Typing replaces it and puts the caret after the typed text.
    test::Type(ed.get(), "X");
    EXPECT_EQ(ed->Lines().Strings(30), QStringLiteral("X"));
    EXPECT_EQ(Caret(), QPoint(2, 31));
    EXPECT_FALSE(ed->SelAvail());

    // A caret move ends it.
    ed->SetBlock(1, 5, 7, 5);
    test::Key(ed.get(), Qt::Key_Down);
    EXPECT_FALSE(ed->SelAvail());
    EXPECT_EQ(Caret().y(), 32);
}

}  // namespace
}  // namespace qx

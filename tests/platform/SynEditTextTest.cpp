// The code editor's own text: the line table under edits of every size, undo and redo of
// programmatic and search edits, caret movement by keys and mouse, and wrapped lines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QScrollBar>

#include <memory>

#include "platform/SynEdit.h"
#include "platform/SynEditSearch.h"
#include "support/EditorKeys.h"

namespace qx {
namespace {

using test::Key;
using test::Type;

// What the editor must show for a text with "\n" line breaks.
void ExpectText(const SynEdit& ed, const QString& text) {
    const QStringList lines = text.isEmpty() ? QStringList() : text.split(u'\n');
    ASSERT_EQ(ed.LineCount(), lines.size());
    EXPECT_EQ(ed.Lines().ToStringList(), lines);
    EXPECT_EQ(ed.TextLength(), text.size() + text.count(u'\n'));
    EXPECT_EQ(ed.RawText(), text);
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(ed.Lines().Strings(i), lines[i]) << i;
        EXPECT_EQ(ed.LineLength(i), lines[i].size()) << i;
        EXPECT_EQ(ed.LineOfOffset(ed.LineStart(i)), i) << i;
    }
}

class SynEditTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ed = std::make_unique<SynEdit>(nullptr, QStringLiteral("ed"));
        ed->resize(400, 200);
        // Columns and pixels match only in a font whose characters are equally wide.
        ed->SetEditorFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }
    std::unique_ptr<SynEdit> ed;
};

// Random edits of every kind the program makes, checked line by line against the same
// edits on a plain string; then every step is undone and redone.
TEST_F(SynEditTextTest, RandomEditsKeepTheLineTableAndUndoToTheStart) {
    QRandomGenerator rnd(20261226);
    const QString pieces[] = {"", "a", "mov", "\n", "x\ny", "\n\n", "line\n", "\tтекст"};
    auto piece = [&] { return pieces[rnd.bounded(int(std::size(pieces)))]; };
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        QString model = QStringLiteral("first\nsecond\n\nfourth");
        ed->Lines().LoadLines(model.split(u'\n'));
        std::vector<QString> states{model};
        for (int step = 0; step < 40; ++step) {
            const int lines = model.isEmpty() ? 0 : int(model.count(u'\n')) + 1;
            const int op = rnd.bounded(6);
            if (op == 0 || lines == 0) {
                const int at = rnd.bounded(lines + 1);
                const QString line = piece().remove(u'\n');
                ed->Lines().Insert(at, line);
                QStringList l = lines ? model.split(u'\n') : QStringList();
                l.insert(at, line);
                model = l.join(u'\n');
            } else if (op == 1) {
                const int at = rnd.bounded(lines);
                ed->Lines().Delete(at);
                QStringList l = model.split(u'\n');
                l.removeAt(at);
                model = l.join(u'\n');
            } else if (op == 2) {
                const int at = rnd.bounded(lines);
                const QString line = piece().remove(u'\n');
                ed->Lines().Set(at, line);
                QStringList l = model.split(u'\n');
                l[at] = line;
                model = l.join(u'\n');
            } else if (op == 3) {
                // The whole list replaced, as a regeneration run commits it: a line
                // changed and one put in somewhere.
                QStringList l = ed->Lines().ToStringList();
                l[rnd.bounded(int(l.size()))] = piece().remove(u'\n');
                l.insert(rnd.bounded(int(l.size()) + 1), piece().remove(u'\n'));
                ed->Lines().Replace(l);
                model = l.join(u'\n');
            } else {
                const int a = rnd.bounded(int(model.size()) + 1);
                const int b = a + rnd.bounded(int(model.size()) - a + 1);
                const QString text = piece() + piece();
                ed->ReplaceRange(a, b, text);
                model.replace(a, b - a, text);
            }
            if (model == states.back() && !ed->CanUndo())
                continue;
            ASSERT_NO_FATAL_FAILURE(ExpectText(*ed, model)) << step;
            states.push_back(model);
        }
        // Edits that changed nothing recorded no step, so states and steps may differ in
        // number: undoing all of them must still give the loaded text, redoing the last.
        while (ed->CanUndo())
            ed->Undo();
        ASSERT_NO_FATAL_FAILURE(ExpectText(*ed, states.front()));
        while (ed->CanRedo())
            ed->Redo();
        ASSERT_NO_FATAL_FAILURE(ExpectText(*ed, model));
    }
}

TEST_F(SynEditTextTest, ReplaceAllIsOneStepWhateverTheLengths) {
    const QStringList source = {"\tmov\t\teax,[ebx+1]", "\txor\t\teax,eax", "ret", "\tpush\teax"};
    const struct {
        const char* replace;
        int count;
    } cases[] = {{"ecx", 4}, {"e", 4}, {"edx_long", 4}, {"", 4}, {"a\nb", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replace);
        ed->Lines().LoadLines(source);
        const QString want = source.join(u'\n').replace(QStringLiteral("eax"), QString::fromUtf8(c.replace));
        EXPECT_EQ(SearchReplace(ed.get(), "eax", QString::fromUtf8(c.replace), ssoReplaceAll | ssoEntireScope), c.count);
        ASSERT_NO_FATAL_FAILURE(ExpectText(*ed, want));
        ed->Undo();
        ASSERT_NO_FATAL_FAILURE(ExpectText(*ed, source.join(u'\n')));
        EXPECT_FALSE(ed->CanUndo());
        ed->Redo();
        ASSERT_NO_FATAL_FAILURE(ExpectText(*ed, want));
    }
}

// An edit made by the program leaves the caret on its text: lines put in above it move
// it down; when its own line is removed it keeps its line and column, clamped.
TEST_F(SynEditTextTest, ProgrammaticEditsMoveTheCaretWithItsText) {
    ed->Lines().LoadLines({"a", "mov eax,1", "c"});
    ed->SetCaretXY(5, 2);
    ed->Lines().Insert(0, "top");
    EXPECT_EQ(ed->CaretY(), 3);
    EXPECT_EQ(ed->CaretX(), 5);
    ed->Lines().Set(0, "longer top line");
    EXPECT_EQ(ed->CaretY(), 3);
    EXPECT_EQ(ed->CaretX(), 5);
    ed->Lines().Delete(2);
    EXPECT_EQ(ed->CaretY(), 3);
    EXPECT_EQ(ed->CaretX(), 2);
    EXPECT_EQ(ed->Lines().Strings(2), "c");
}

TEST_F(SynEditTextTest, UndoStepsOfTypingAndBlocks) {
    ed->Lines().LoadLines({"one", "two"});
    ed->SetCaretXY(4, 1);
    Type(ed.get(), " more");
    ed->SetCaretXY(4, 2);
    Type(ed.get(), "!");
    ed->Undo();
    EXPECT_EQ(ed->Lines().ToStringList(), QStringList({"one more", "two"}));
    ed->Undo();  // the typing on line 1 was one step
    EXPECT_EQ(ed->Lines().ToStringList(), QStringList({"one", "two"}));
    EXPECT_FALSE(ed->CanUndo());

    {
        SynUndoBlock block(ed.get());
        ed->Lines().Add("three");
        ed->Lines().Set(0, "ONE");
        ed->Lines().Delete(1);
    }
    ed->Lines().Add("four");
    EXPECT_EQ(ed->Lines().ToStringList(), QStringList({"ONE", "three", "four"}));
    ed->Undo();
    EXPECT_EQ(ed->Lines().ToStringList(), QStringList({"ONE", "three"}));
    ed->Undo();
    EXPECT_EQ(ed->Lines().ToStringList(), QStringList({"one", "two"}));
}

TEST_F(SynEditTextTest, KeysMoveTheCaret) {
    const QStringList text = {"mov eax, ebx", "", "\tret  ", "end"};
    const struct {
        const char* name;
        int x, y;  // the caret before
        int key;
        Qt::KeyboardModifiers mods;
        int caretX, caretY;
        const char* selected;
    } cases[] = {
        {"left at line start", 1, 3, Qt::Key_Left, Qt::NoModifier, 1, 2, ""},
        {"right at line end", 13, 1, Qt::Key_Right, Qt::NoModifier, 1, 2, ""},
        {"home", 5, 1, Qt::Key_Home, Qt::NoModifier, 1, 1, ""},
        {"end", 2, 3, Qt::Key_End, Qt::NoModifier, 7, 3, ""},
        {"document start", 3, 4, Qt::Key_Home, Qt::ControlModifier, 1, 1, ""},
        {"document end", 1, 1, Qt::Key_End, Qt::ControlModifier, 4, 4, ""},
        {"down through an empty line", 4, 1, Qt::Key_Down, Qt::NoModifier, 1, 2, ""},
        {"up from the first line", 4, 1, Qt::Key_Up, Qt::NoModifier, 1, 1, ""},
        {"word right", 1, 1, Qt::Key_Right, Qt::ControlModifier, 5, 1, ""},
        {"word left", 10, 1, Qt::Key_Left, Qt::ControlModifier, 5, 1, ""},
        {"select right", 1, 1, Qt::Key_Right, Qt::ShiftModifier, 2, 1, "m"},
        {"select to the end", 5, 1, Qt::Key_End, Qt::ShiftModifier, 13, 1, "eax, ebx"},
        {"select a line break", 13, 1, Qt::Key_Down, Qt::ShiftModifier, 1, 2, "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ed->Lines().LoadLines(text);
        ed->SetCaretXY(c.x, c.y);
        Key(ed.get(), c.key, c.mods);
        EXPECT_EQ(ed->CaretX(), c.caretX);
        EXPECT_EQ(ed->CaretY(), c.caretY);
        EXPECT_EQ(ed->SelText(), QString::fromUtf8(c.selected));
    }
    // Up and down keep the column the caret came from.
    ed->Lines().LoadLines({"mov eax, ebx", "ab", "invoke Exit"});
    ed->SetCaretXY(9, 1);
    Key(ed.get(), Qt::Key_Down);
    EXPECT_EQ(ed->CaretX(), 3);
    Key(ed.get(), Qt::Key_Down);
    EXPECT_EQ(ed->CaretX(), 9);
    // End with eoEnhanceEndKey stops after the last character that is no blank first.
    ed->SetOptions(eoEnhanceEndKey);
    ed->Lines().LoadLines({"\tret  "});
    ed->SetCaretXY(1, 1);
    Key(ed.get(), Qt::Key_End);
    EXPECT_EQ(ed->CaretX(), 5);
    Key(ed.get(), Qt::Key_End);
    EXPECT_EQ(ed->CaretX(), 7);
}

TEST_F(SynEditTextTest, TabKeyPutsATabOrBlanksToTheNextStop) {
    ed->SetTabWidth(4);
    ed->SetWantTabs(true);
    ed->Lines().LoadLines({"ab"});
    ed->SetCaretXY(2, 1);
    Key(ed.get(), Qt::Key_Tab);
    EXPECT_EQ(ed->Lines().Strings(0), "a\tb");
    ed->SetOptions(eoTabsToSpaces);
    ed->Lines().LoadLines({"ab"});
    ed->SetCaretXY(2, 1);
    Key(ed.get(), Qt::Key_Tab);
    EXPECT_EQ(ed->Lines().Strings(0), "a   b");
}

class SynEditMouseTest : public SynEditTextTest {
protected:
    void SetUp() override {
        SynEditTextTest::SetUp();
        ed->show();
        ed->Lines().LoadLines({"mov eax, ebx", "invoke ExitProcess, 0", "ret"});
    }
    // The viewport point of a 1-based column and line, on the left of the character.
    QPoint At(int x, int y) const {
        const QFontMetrics fm(ed->font());
        return {4 + (x - 1) * fm.horizontalAdvance(u'0') + fm.horizontalAdvance(u'0') / 4,
                (y - 1) * fm.lineSpacing() + fm.lineSpacing() / 2};
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, QPointF(at), ed->viewport()->mapToGlobal(QPointF(at)), button, buttons, mods);
        QCoreApplication::sendEvent(ed->viewport(), &e);
    }
};

TEST_F(SynEditMouseTest, ClickPutsTheCaretAndDraggingSelects) {
    int clicks = 0;
    ed->OnClick = [&](SynEdit*) { ++clicks; };
    Mouse(QEvent::MouseButtonPress, At(8, 2));
    Mouse(QEvent::MouseButtonRelease, At(8, 2));
    EXPECT_EQ(ed->CaretY(), 2);
    EXPECT_EQ(ed->CaretX(), 8);
    EXPECT_EQ(clicks, 1);

    Mouse(QEvent::MouseButtonPress, At(5, 1));
    Mouse(QEvent::MouseMove, At(8, 1));
    Mouse(QEvent::MouseButtonRelease, At(8, 1));
    EXPECT_EQ(ed->SelText(), "eax");

    Mouse(QEvent::MouseButtonPress, At(1, 3), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(ed->SelText(), "eax, ebx\r\ninvoke ExitProcess, 0\r\n");

    Mouse(QEvent::MouseButtonDblClick, At(10, 2));
    EXPECT_EQ(ed->SelText(), "ExitProcess");
}

// Text dragged in from elsewhere goes where it is dropped, and only with drag-and-drop
// editing on.
TEST_F(SynEditMouseTest, DroppedTextGoesToTheDropPoint) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        ed->Lines().LoadLines({"mov eax, ebx"});
        ed->SetOptions(on ? eoDragDropEditing : 0);
        QMimeData data;
        data.setText(QStringLiteral("dword ptr "));
        QDragEnterEvent enter(At(5, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ed->viewport(), &enter);
        EXPECT_EQ(enter.isAccepted(), on);
        QDropEvent drop(QPointF(At(5, 1)), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ed->viewport(), &drop);
        EXPECT_EQ(ed->Lines().Strings(0), on ? "mov dword ptr eax, ebx" : "mov eax, ebx");
    }
}

TEST_F(SynEditMouseTest, WrappedLinesScrollSoTheCaretShows) {
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines.append(QStringLiteral("\tinvoke\tMessageBox,0,addr Text%1,addr Caption,MB_OK").arg(i));
    ed->resize(200, 150);
    ed->SetWordWrap(true);
    ed->Lines().LoadLines(lines);
    ed->SetCaretXY(1, 30);
    const int top = ed->TopLine();
    EXPECT_GT(top, 1);
    EXPECT_LE(top, 30);
    // Each line takes several rows, so fewer lines than rows stand above the caret.
    EXPECT_GT(top, 30 - ed->LinesInWindow() + 1);
    EXPECT_FALSE(ed->horizontalScrollBar()->isVisible());
}

}  // namespace
}  // namespace qx

// The code editor widget: its line list, text length, the modified flag and change
// events, caret and selection, undo, dropped files and lazy highlighting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QUrl>

#include <functional>
#include <memory>

#include "platform/Exceptions.h"
#include "platform/SynEdit.h"
#include "platform/SynUniSyn.h"
#include "support/EditorKeys.h"

namespace qx {
namespace {

using test::Key;
using test::Type;

// Exercises the editor widget through its public calls and through synthetic key and drop events,
// and checks the text together with the events it fires. The base fixture hooks the editor's
// callbacks to counters, and its Load resets the change and status counters so that a test sees
// just its own edits. Most cases sit in tables whose entries run against freshly loaded text. Two
// derived fixtures add sending drops and a small highlighting scheme. Caret calls count lines and
// columns from 1, while the line list and the highlighting queries count from 0.
QStringList L(std::initializer_list<const char*> lines) {
    QStringList out;
    for (const char* s : lines)
        out.append(QString::fromUtf8(s));
    return out;
}

// An editor with its events counted. OnChange records whether the editor was already
// modified when it fired, which is what the window's change handler looks at.
class SynEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        ed = std::make_unique<SynEdit>(nullptr, QStringLiteral("ed"));
        // A fixed, small window bounds how many lines are visible, which the test of lazy
        // highlighting relies on.
        ed->resize(500, 300);
        ed->OnChange = [this](SynEdit* s) {
            EXPECT_EQ(s, ed.get());
            // Modified is sampled inside the callback, because afterwards it would read true for
            // any edit and the order could not be checked.
            modifiedAtChange.push_back(s->Modified());
        };
        ed->OnStatusChange = [this](SynEdit*) { ++statusChanges; };
        ed->OnDropFiles = [this](const QStringList& files) { dropped.append(files); };
    }
    // The counters are cleared after loading, so events fired by the load itself do not count.
    // Options, insert mode and the list of dropped files stay as they are; a test that changes
    // them in a loop has to reset them itself.
    void Load(const QStringList& lines) {
        ed->Lines().LoadLines(lines);
        modifiedAtChange.clear();
        statusChanges = 0;
    }
    int Changes() const { return int(modifiedAtChange.size()); }

    std::unique_ptr<SynEdit> ed;
    // Holds one entry per OnChange, so its size is the number of changes and each value is the
    // modified flag seen during that change.
    std::vector<bool> modifiedAtChange;
    int statusChanges = 0;
    QStringList dropped;
};

// ---------------------------------------------------------------- lines

struct FileCase {
    // Written to disk up to the terminating zero, so a case cannot contain a zero byte.
    const char* bytes;
    std::initializer_list<const char*> lines;
};

// A break at the very end closes the last line and adds no further one, so a file with or without
// it gives the same lines. A lone \n separates lines just as \r\n does. The last case holds the
// single byte CF, which must arrive as one Cyrillic letter, as in code page 1251; it would not be
// valid UTF-8.
const FileCase kFiles[] = {
    {"", {}},
    {"a\r\nb\r\n", {"a", "b"}},
    {"a\r\nb", {"a", "b"}},
    {"a\n\nb\n", {"a", "", "b"}},
    {"a\r\n\r\n", {"a", ""}},
    {"\r\n", {""}},
    {"mov al, '\xCF'\r\n", {"mov al, 'П'"}},
};

TEST_F(SynEditTest, LoadedFilesGiveOneLinePerLineBreak) {
    // An editor without text reports no lines at all, not one empty line.
    EXPECT_EQ(ed->Lines().Count(), 0);
    EXPECT_EQ(ed->Text(), QString());
    EXPECT_EQ(ed->TextLength(), 0);
    QTemporaryDir dir;
    const QString path = dir.filePath("t.asm");
    for (const FileCase& c : kFiles) {
        SCOPED_TRACE(c.bytes);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        // Closing flushes the buffered bytes; the load below opens the file by its path and would
        // otherwise miss them.
        f.close();
        ed->Lines().LoadFromFile(path);
        const QStringList want = L(c.lines);
        // One empty line and no line cannot be told apart in the editor's text.
        if (want == QStringList{QString()})
            EXPECT_LE(ed->Lines().Count(), 1);
        else
            EXPECT_EQ(ed->Lines().ToStringList(), want);
        // Text joins with \r\n and puts no break after the last line: the lines "a" and "" give
        // "a\r\n", which is 3 characters long, as each break counts as two.
        EXPECT_EQ(ed->Text(), want.join("\r\n"));
        EXPECT_EQ(ed->TextLength(), ed->Text().size());
    }
    ed->Lines().LoadLines(L({"a", "b"}));
    EXPECT_EQ(ed->Lines().Count(), 2);
    EXPECT_EQ(ed->Text(), "a\r\nb");
}

TEST_F(SynEditTest, UnreadableFileLeavesTheText) {
    Load(L({"keep"}));
    // An unsaved edit is made first, so the test can tell that the failed load kept both the new
    // line and the modified flag, and did not go back to the loaded state.
    ed->Lines().Add("edited");
    EXPECT_THROW(ed->Lines().LoadFromFile("/nonexistent/dir/x.asm"), EFileError);
    EXPECT_EQ(ed->Text(), "keep\r\nedited");
    EXPECT_TRUE(ed->Modified());
}

struct EditCase {
    const char* name;
    std::initializer_list<const char*> before;
    // Makes exactly one call on the line list, since the test expects one change per case.
    std::function<void(TextLines&)> edit;
    std::initializer_list<const char*> after;
};

// The cases sit at the borders, where a line's break has to come or go with it. Inserting at Count
// appends, deleting the only line leaves no lines, and setting the last line to empty text keeps
// it as a line of its own.
const EditCase kLineEdits[] = {
    {"insert into empty", {}, [](TextLines& l) { l.Insert(0, "x"); }, {"x"}},
    {"insert first", {"a", "b"}, [](TextLines& l) { l.Insert(0, "x"); }, {"x", "a", "b"}},
    {"insert middle", {"a", "b"}, [](TextLines& l) { l.Insert(1, "x"); }, {"a", "x", "b"}},
    {"insert at count", {"a", "b"}, [](TextLines& l) { l.Insert(2, "x"); }, {"a", "b", "x"}},
    {"insert empty line", {"a", "b"}, [](TextLines& l) { l.Insert(1, ""); }, {"a", "", "b"}},
    {"add", {"a"}, [](TextLines& l) { l.Add("b"); }, {"a", "b"}},
    {"delete first", {"a", "b", "c"}, [](TextLines& l) { l.Delete(0); }, {"b", "c"}},
    {"delete middle", {"a", "b", "c"}, [](TextLines& l) { l.Delete(1); }, {"a", "c"}},
    {"delete last", {"a", "b", "c"}, [](TextLines& l) { l.Delete(2); }, {"a", "b"}},
    {"delete only", {"a"}, [](TextLines& l) { l.Delete(0); }, {}},
    {"delete empty last", {"a", ""}, [](TextLines& l) { l.Delete(1); }, {"a"}},
    {"set first", {"a", "b"}, [](TextLines& l) { l.Set(0, "xy"); }, {"xy", "b"}},
    {"set last", {"a", "b"}, [](TextLines& l) { l.Set(1, ""); }, {"a", ""}},
};

TEST_F(SynEditTest, LineEditsChangeExactlyTheirLine) {
    for (const EditCase& c : kLineEdits) {
        SCOPED_TRACE(c.name);
        Load(L(c.before));
        c.edit(ed->Lines());
        EXPECT_EQ(ed->Lines().ToStringList(), L(c.after));
        EXPECT_EQ(ed->Text(), L(c.after).join("\r\n"));
        EXPECT_EQ(ed->TextLength(), ed->Text().size());
        // Removing or adding a line touches both its text and a line break, yet must be reported
        // as one change.
        EXPECT_EQ(Changes(), 1);
    }
}

TEST_F(SynEditTest, IndexOutsideTheLinesRaisesAndChangesNothing) {
    // With two lines loaded, Insert takes 0 to 2, because 2 appends, while Delete, Set and Strings
    // take only 0 and 1. Each entry lies just outside its range.
    const std::function<void(TextLines&)> bad[] = {
        [](TextLines& l) { l.Insert(-1, "x"); }, [](TextLines& l) { l.Insert(3, "x"); },
        [](TextLines& l) { l.Delete(-1); },      [](TextLines& l) { l.Delete(2); },
        [](TextLines& l) { l.Set(2, "x"); },     [](TextLines& l) { (void)l.Strings(2); },
    };
    for (size_t i = 0; i < std::size(bad); ++i) {
        SCOPED_TRACE(i);
        Load(L({"a", "b"}));
        EXPECT_THROW(bad[i](ed->Lines()), EListError);
        EXPECT_EQ(ed->Text(), "a\r\nb");
        EXPECT_EQ(Changes(), 0);
        EXPECT_FALSE(ed->Modified());
    }
    Load({});
    EXPECT_THROW(ed->Lines().Delete(0), EListError);
    // In an empty list only index 0 can be inserted at.
    EXPECT_THROW(ed->Lines().Insert(1, "x"), EListError);
    EXPECT_EQ(ed->Lines().Count(), 0);
}

TEST_F(SynEditTest, IndexOfMatchesWholeLinesInAnyCase) {
    Load(L({"Mov eax, 1", "invoke ExitProcess, 0", "  mov", "Пуск"}));
    EXPECT_EQ(ed->Lines().IndexOf("MOV EAX, 1"), 0);
    EXPECT_EQ(ed->Lines().IndexOf("INVOKE exitprocess, 0"), 1);
    // Leading blanks belong to the line, so "mov" does not find "  mov", whereas "  MOV" does.
    EXPECT_EQ(ed->Lines().IndexOf("mov"), -1);
    EXPECT_EQ(ed->Lines().IndexOf("  MOV"), 2);
    EXPECT_EQ(ed->Lines().IndexOf("пуск"), 3);
    EXPECT_EQ(ed->Lines().IndexOf("invoke"), -1);
}

// ---------------------------------------------------------------- length and change events

// Edits as a user or the program makes them.
struct UserEdit {
    const char* name;
    // May place the caret or switch modes first, but has to end in a single edit: the test allows
    // one change in all.
    std::function<void(SynEdit*)> run;
};

const UserEdit kUserEdits[] = {
    {"type a letter", [](SynEdit* e) { Type(e, "x"); }},
    {"type a Cyrillic letter", [](SynEdit* e) { Type(e, "ж"); }},
    {"Enter", [](SynEdit* e) { Key(e, Qt::Key_Return, Qt::NoModifier, "\r"); }},
    {"Shift+Enter", [](SynEdit* e) { Key(e, Qt::Key_Return, Qt::ShiftModifier, "\r"); }},
    {"keypad Enter", [](SynEdit* e) { Key(e, Qt::Key_Enter, Qt::KeypadModifier, "\r"); }},
    {"Backspace",
     [](SynEdit* e) {
         // Column 3 lies between the o and the v of mov, so Backspace removes the o.
         e->SetCaretXY(3, 1);
         Key(e, Qt::Key_Backspace);
     }},
    {"Backspace joining lines",
     [](SynEdit* e) {
         e->SetCaretXY(1, 2);
         Key(e, Qt::Key_Backspace);
     }},
    {"Delete joining lines",
     [](SynEdit* e) {
         e->SetCaretXY(100, 1);
         Key(e, Qt::Key_Delete);
     }},
    {"type over a selection across lines",
     [](SynEdit* e) {
         e->SetSelection(2, 1, 2, 2);
         Type(e, "z");
     }},
    {"overwrite a letter",
     [](SynEdit* e) {
         e->SetInsertMode(false);
         e->SetCaretXY(2, 1);
         Type(e, "q");
     }},
    {"lines: add", [](SynEdit* e) { e->Lines().Add("add"); }},
    {"lines: insert", [](SynEdit* e) { e->Lines().Insert(1, "ins"); }},
    {"lines: delete", [](SynEdit* e) { e->Lines().Delete(0); }},
    {"lines: set", [](SynEdit* e) { e->Lines().Set(1, "set"); }},
    {"clear all", [](SynEdit* e) { e->ClearAll(); }},
};

TEST_F(SynEditTest, EachEditFiresOneChangeBeforeTheEditorIsModified) {
    for (const UserEdit& c : kUserEdits) {
        SCOPED_TRACE(c.name);
        Load(L({"mov eax, 1", "  ret", "end"}));
        // Load keeps the insert mode, and the overwrite case switches it off; without this the
        // cases after it would run in overwrite mode.
        ed->SetInsertMode(true);
        ASSERT_FALSE(ed->Modified());
        c.run(ed.get());
        // Has to stop the test on a wrong count, because the next line indexes the first entry.
        ASSERT_EQ(Changes(), 1);
        EXPECT_FALSE(modifiedAtChange[0]);
        EXPECT_TRUE(ed->Modified());
        EXPECT_EQ(ed->TextLength(), ed->Text().size());

        // Clearing the flag by hand, as after a save, must make the next edit look like a first
        // one again: its change is fired while the flag is still false.
        ed->SetModified(false);
        EXPECT_FALSE(ed->Modified());
        Type(ed.get(), "y");
        ASSERT_EQ(Changes(), 2);
        EXPECT_FALSE(modifiedAtChange[1]);
        EXPECT_TRUE(ed->Modified());
    }
}

TEST_F(SynEditTest, LoadClearsModifiedWithoutAChange) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.asm");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x\r\n");
    f.close();
    const std::function<void()> loads[] = {
        [&] { ed->Lines().LoadLines(L({"a", "b"})); },
        [&] { ed->Lines().LoadLines({}); },
        [&] { ed->Lines().LoadFromFile(path); },
    };
    for (size_t i = 0; i < std::size(loads); ++i) {
        SCOPED_TRACE(i);
        // Each load needs an edit before it, or there would be no modified flag to clear.
        Type(ed.get(), "q");
        ASSERT_TRUE(ed->Modified());
        // Drops the change recorded for the typing, so that whatever is counted below comes from
        // the load.
        modifiedAtChange.clear();
        loads[i]();
        EXPECT_FALSE(ed->Modified());
        EXPECT_EQ(Changes(), 0);
    }
}

// Line breaks of every kind leave lines, never a break inside a line.
TEST_F(SynEditTest, LengthAndLinesFollowEveryEdit) {
    Load(L({"start", "\tend"}));
    ed->SetOptions(eoAutoIndent);
    // The steps build on one another and share one editor, so taking one out or moving it changes
    // the text that the later ones meet. They include undoing an edit made through the line list
    // and emptying the whole editor before typing Enter into it.
    const std::function<void()> steps[] = {
        [&] { ed->SetCaretXY(100, 2); },
        [&] { Key(ed.get(), Qt::Key_Return, Qt::NoModifier, "\r"); },
        [&] { Type(ed.get(), "ab c"); },
        [&] { Key(ed.get(), Qt::Key_Return, Qt::ShiftModifier, "\r"); },
        [&] { Key(ed.get(), Qt::Key_Enter, Qt::KeypadModifier, "\r"); },
        [&] { Key(ed.get(), Qt::Key_Backspace); },
        [&] { Key(ed.get(), Qt::Key_Backspace); },
        [&] { ed->SetCaretXY(1, 1); },
        [&] { Key(ed.get(), Qt::Key_Delete); },
        [&] { ed->SetSelection(2, 1, 3, 3); },
        [&] { Key(ed.get(), Qt::Key_Return, Qt::NoModifier, "\r"); },
        [&] { ed->Lines().Insert(0, "top"); },
        [&] { ed->Undo(); },
        [&] { ed->Undo(); },
        [&] { ed->Redo(); },
        [&] { ed->Lines().Delete(ed->Lines().Count() - 1); },
        [&] { ed->SelectAll(); },
        [&] { Key(ed.get(), Qt::Key_Backspace); },
        [&] { Key(ed.get(), Qt::Key_Return, Qt::NoModifier, "\r"); },
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        steps[i]();
        const QString text = ed->Text();
        EXPECT_EQ(ed->TextLength(), text.size());
        // Qt's text controls put a line separator inside the paragraph for Shift+Enter; here it
        // has to become a real line.
        EXPECT_FALSE(text.contains(QChar::LineSeparator));
        EXPECT_FALSE(text.contains(QChar::ParagraphSeparator));
        // Without lines the text has no break either, and the sum would wrongly ask for one line.
        if (ed->LineCount() > 0) {
            EXPECT_EQ(ed->LineCount(), text.count("\r\n") + 1);
        }
    }
}

TEST_F(SynEditTest, EnterKeepsTheIndentOfTheLine) {
    Load(L({"\t  mov eax, 1"}));
    ed->SetOptions(eoAutoIndent);
    ed->SetCaretXY(100, 1);
    Key(ed.get(), Qt::Key_Return, Qt::NoModifier, "\r");
    Type(ed.get(), "ret");
    EXPECT_EQ(ed->Lines().ToStringList(), L({"\t  mov eax, 1", "\t  ret"}));
    // Enter after the tab splits the line into "\t" and "  mov eax, 1". Copying just the tab gives
    // "\t  mov eax, 1" again; copying the full indent would add the two blanks a second time.
    ed->SetCaretXY(2, 1);  // inside the indent: only what is left of the caret
    Key(ed.get(), Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(ed->Lines().Strings(1), "\t  mov eax, 1");
    EXPECT_EQ(ed->Lines().Strings(0), "\t");
}

// ---------------------------------------------------------------- caret, selection, modes

TEST_F(SynEditTest, InsertKeyTogglesOverwriteAndReportsIt) {
    Load(L({"abc"}));
    ASSERT_TRUE(ed->InsertMode());
    Key(ed.get(), Qt::Key_Insert);
    EXPECT_FALSE(ed->InsertMode());
    EXPECT_EQ(statusChanges, 1);
    Type(ed.get(), "XY");
    EXPECT_EQ(ed->Text(), "XYc");
    // Only c is left to overwrite: Z takes its place and W is appended, without reaching for a
    // line break.
    Type(ed.get(), "ZW");  // the end of the line is not overwritten but extended
    EXPECT_EQ(ed->Text(), "XYZW");
    // Starts the count again so that it measures the second toggle alone.
    statusChanges = 0;
    Key(ed.get(), Qt::Key_Insert);
    EXPECT_TRUE(ed->InsertMode());
    EXPECT_EQ(statusChanges, 1);
    ed->SetCaretXY(1, 1);
    Type(ed.get(), "i");
    EXPECT_EQ(ed->Text(), "iXYZW");
}

TEST_F(SynEditTest, OverwrittenLetterIsUndoneInOneStep) {
    Load(L({"abc"}));
    ed->SetInsertMode(false);
    ed->SetCaretXY(2, 1);
    Type(ed.get(), "X");
    ASSERT_EQ(ed->Text(), "aXc");
    // Overwriting removes b and inserts X, but a single Undo must bring b back with no state in
    // between.
    ed->Undo();
    EXPECT_EQ(ed->Text(), "abc");
}

struct CaretCase {
    int x, y;
    int caretX, caretY;
};

TEST_F(SynEditTest, SetCaretXYClampsToTheText) {
    Load(L({"mov", "", "invoke x"}));
    const CaretCase cases[] = {
        {1, 1, 1, 1}, {3, 1, 3, 1}, {4, 1, 4, 1},  {99, 1, 4, 1}, {5, 2, 1, 2},
        {9, 3, 9, 3}, {2, 99, 2, 3}, {0, 0, 1, 1}, {-5, 2, 1, 2},
    };
    for (const CaretCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        ed->SetCaretXY(c.x, c.y);
        EXPECT_EQ(ed->CaretX(), c.caretX);
        EXPECT_EQ(ed->CaretY(), c.caretY);
    }
}

TEST_F(SynEditTest, SelectionTextUsesCrLf) {
    Load(L({"mov eax, 1", "", "ret"}));
    struct {
        int x1, y1, x2, y2;
        const char* text;
    } const cases[] = {
        {1, 1, 4, 1, "mov"}, {5, 1, 2, 3, "eax, 1\r\n\r\nr"}, {4, 1, 1, 1, "mov"},
        {1, 2, 1, 3, "\r\n"}, {99, 1, 1, 2, "\r\n"}, {3, 3, 3, 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ed->SetSelection(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(ed->SelText(), QString::fromUtf8(c.text));
        EXPECT_EQ(ed->SelAvail(), *c.text != 0);
        EXPECT_EQ(ed->CaretX(), c.x2 > 10 ? 11 : c.x2);
        EXPECT_EQ(ed->CaretY(), c.y2);
    }
}

// A caret directly behind a word still belongs to it: column 7 follows invoke and gives invoke,
// while column 8 begins ExitProcess. Between two blanks there is no word. Underscores, digits and
// Cyrillic letters are part of a word; a colon or bracket is not.
TEST_F(SynEditTest, WordAtCursorIsTheWordAtOrJustBeforeTheCaret) {
    struct {
        const char* line;
        int x;
        const char* word;
    } const cases[] = {
        {"invoke ExitProcess, 0", 1, "invoke"},  {"invoke ExitProcess, 0", 4, "invoke"},
        {"invoke ExitProcess, 0", 7, "invoke"},  {"invoke ExitProcess, 0", 8, "ExitProcess"},
        {"invoke ExitProcess, 0", 19, "ExitProcess"}, {"invoke ExitProcess, 0", 22, "0"},
        {"a  b", 3, ""},                          {"my_proc2:", 4, "my_proc2"},
        {"[esi+4]", 1, ""},                       {"", 1, ""},
        {"мой_текст", 3, "мой_текст"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " @" << c.x);
        Load(L({c.line}));
        ed->SetCaretXY(c.x, 1);
        EXPECT_EQ(ed->WordAtCursor(), QString::fromUtf8(c.word));
    }
}

TEST_F(SynEditTest, UndoRedoTypingAndLoadForgetsHistory) {
    Load(L({"mov"}));
    EXPECT_FALSE(ed->CanUndo());
    ed->SetCaretXY(4, 1);
    Type(ed.get(), " eax");
    ASSERT_EQ(ed->Text(), "mov eax");
    ASSERT_TRUE(ed->CanUndo());
    // How many steps the typing is grouped into is left open; only the two ends of the history are
    // checked.
    while (ed->CanUndo())
        ed->Undo();
    EXPECT_EQ(ed->Text(), "mov");
    EXPECT_TRUE(ed->CanRedo());
    while (ed->CanRedo())
        ed->Redo();
    EXPECT_EQ(ed->Text(), "mov eax");
    EXPECT_EQ(ed->TextLength(), 7);

    // Leaves a step to redo, so that the load has to drop both directions of the history.
    ed->Undo();
    ASSERT_TRUE(ed->CanRedo());
    Load(L({"other"}));
    EXPECT_FALSE(ed->CanUndo());
    EXPECT_FALSE(ed->CanRedo());
    ed->Undo();
    EXPECT_EQ(ed->Text(), "other");
}

// ---------------------------------------------------------------- dropped files and pasting

class SynEditDropTest : public SynEditTest {
protected:
    // Returns whether the drag was accepted; the drop is sent only then.
    bool Drop(QMimeData* data) {
        // A scroll area gets its drag and drop events through the viewport, so they are sent there
        // and not to the editor itself.
        QWidget* vp = ed->viewport();
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(vp, &enter);
        // Qt delivers no move or drop to a widget that refused the drag, and the helper keeps to
        // that order.
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(QPoint(12, 12), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(vp, &move);
        QDropEvent drop(QPointF(12, 12), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(vp, &drop);
        return true;
    }
};

TEST_F(SynEditDropTest, DroppedFilesGoToTheHandlerNotIntoTheText) {
    const struct {
        const char* name;
        QStringList paths;
        const char* text;  // text/plain beside the URLs, or null
        unsigned options;
    } cases[] = {
        {"one file", {"/tmp/a b/prog.asm"}, nullptr, 0},
        {"two files", {"/tmp/x.asm", "/tmp/rsrc.rc"}, nullptr, 0},
        {"file with text", {"/tmp/x.asm"}, "file:///tmp/x.asm", 0},
        {"drag editing on", {"/tmp/x.asm"}, "/tmp/x.asm", eoDragDropEditing},
    };
    ed->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(L({"mov eax, 1"}));
        // With drag editing on, dropped text may go into the editor, but files must still reach
        // the handler.
        ed->SetOptions(c.options);
        // Load does not clear this list, and files from the case before would be compared too.
        dropped.clear();
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& p : c.paths)
            urls.append(QUrl::fromLocalFile(p));
        data.setUrls(urls);
        // Some sources send the path as text along with the URLs; that text must not end up in the
        // document.
        if (c.text)
            data.setText(c.text);
        ASSERT_TRUE(Drop(&data));
        EXPECT_EQ(dropped, c.paths);
        EXPECT_EQ(ed->Text(), "mov eax, 1");
        EXPECT_EQ(Changes(), 0);
        EXPECT_FALSE(ed->Modified());
    }
}

TEST_F(SynEditDropTest, PastingUrlsInsertsNothingButTextIsPasted) {
    Load(L({"mov"}));
    ed->SetCaretXY(4, 1);
    auto* urls = new QMimeData;
    urls->setUrls({QUrl::fromLocalFile("/tmp/x.asm")});
    // The clipboard takes ownership of the data, so it is not deleted here, and the pointer must
    // not be used once the clipboard is set again.
    QGuiApplication::clipboard()->setMimeData(urls);
    ed->PasteFromClipboard();
    EXPECT_EQ(ed->Text(), "mov");
    EXPECT_EQ(Changes(), 0);

    // Pasted at the end of mov, the first piece completes that line and the second becomes a new
    // one, all as one change.
    QGuiApplication::clipboard()->setText(" eax\r\nret");
    ed->PasteFromClipboard();
    EXPECT_EQ(ed->Lines().ToStringList(), L({"mov eax", "ret"}));
    EXPECT_EQ(ed->TextLength(), ed->Text().size());
    EXPECT_EQ(Changes(), 1);
}

// ---------------------------------------------------------------- highlighting

const char kScheme[] = R"([Attributes]
K=#000080,,bold
C=#008000
[Keywords:K]
mov ret
[Rules]
Range=/* */ C
)";

class SynEditHighlightTest : public SynEditTest {
protected:
    void SetUp() override {
        SynEditTest::SetUp();
        syn.LoadFromText(QString::fromLatin1(kScheme), "t.hgl");
        ed->SetHighlighter(&syn);
        ed->show();
    }
    // The editor refers to syn, and members of this class are destroyed before those of the base.
    // Releasing the editor here keeps it from outliving its highlighter.
    void TearDown() override { ed.reset(); }
    QList<QTextLayout::FormatRange> Formats(int n) const { return ed->LineFormats(n); }
    // The attribute colour at a character of a painted line, or an invalid colour.
    QColor ColourAt(int line, int pos) const {
        // Both line and position count from 0, and a range excludes its end. When no range covers
        // the position, the invalid colour returned tells plain text from coloured text.
        for (const QTextLayout::FormatRange& r : Formats(line))
            if (pos >= r.start && pos < r.start + r.length)
                return r.format.foreground().color();
        return {};
    }
    SynUniSyn syn;
};

// These two repeat the K and C colours of kScheme and have to change together with them.
const QColor kKeyword("#000080");
const QColor kComment("#008000");

TEST_F(SynEditHighlightTest, VisibleLinesAreColouredFromTheScheme) {
    SynUniSyn masm;
    masm.LoadFromFile(QStringLiteral(QX_DATA_DIR "/masm.hgl"));
    ed->SetHighlighter(&masm);
    Load(L({"start:", "    mov eax, 1    ; one", "    invoke ExitProcess, 0", "msg db \"Hi\", 0"}));
    ed->PrepareVisibleLines();
    for (int n = 1; n < 4; ++n)
        EXPECT_FALSE(Formats(n).isEmpty()) << n;
    // Besides testing removal, this detaches masm, which is local to the test and is destroyed
    // before TearDown releases the editor.
    ed->SetHighlighter(nullptr);
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(Formats(n).isEmpty()) << n;
}

TEST_F(SynEditHighlightTest, OpenedRangeCarriesToTheNextLines) {
    Load(L({"mov /* open", "mov", "ret */ mov", "mov"}));
    EXPECT_EQ(ed->HighlightStateAt(0), 0);
    EXPECT_NE(ed->HighlightStateAt(1), 0);
    EXPECT_NE(ed->HighlightStateAt(2), 0);
    EXPECT_EQ(ed->HighlightStateAt(3), 0);
    ed->PrepareVisibleLines();
    EXPECT_EQ(ColourAt(1, 0), kComment);
    EXPECT_EQ(ColourAt(3, 0), kKeyword);

    // Closing the range on line 1 frees the lines below it, typed or set.
    const std::function<void()> closes[] = {
        [&] {
            ed->SetCaretXY(100, 1);
            Type(ed.get(), " */");
        },
        [&] { ed->Lines().Set(0, "mov /* shut */"); },
        [&] {
            // Deletes from the opening mark to the end of the line, so the range vanishes instead
            // of being closed.
            ed->SetSelection(5, 1, 100, 1);
            Key(ed.get(), Qt::Key_Delete);
        },
    };
    for (size_t i = 0; i < std::size(closes); ++i) {
        SCOPED_TRACE(i);
        Load(L({"mov /* open", "mov", "ret */ mov", "mov"}));
        ed->PrepareVisibleLines();
        ASSERT_EQ(ColourAt(1, 0), kComment);
        closes[i]();
        // Asked before any repaint, so the states below the edit must already reflect it and not
        // the earlier paint.
        EXPECT_EQ(ed->HighlightStateAt(1), 0);
        EXPECT_EQ(ed->HighlightStateAt(2), 0);
        ed->PrepareVisibleLines();
        EXPECT_EQ(ColourAt(1, 0), kKeyword);
        EXPECT_EQ(ColourAt(2, 0), kKeyword);
        EXPECT_FALSE(ColourAt(2, 4).isValid());  // "*/" is no longer a closer
    }

    // Reopening it colours them again.
    ed->Lines().Set(0, "/*");
    ed->PrepareVisibleLines();
    EXPECT_EQ(ColourAt(1, 0), kComment);
    EXPECT_EQ(ColourAt(2, 0), kComment);
    EXPECT_EQ(ColourAt(3, 0), kKeyword);
}

TEST_F(SynEditHighlightTest, LinesBelowTheWindowWaitUntilNeeded) {
    QStringList lines;
    for (int i = 0; i < 3000; ++i)
        lines.append(i == 10 ? "/* a range opened above" : i == 2500 ? "*/ mov" : "mov");
    Load(lines);
    ed->PrepareVisibleLines();
    const int shown = ed->LinesInWindow();
    ASSERT_GT(shown, 3);
    EXPECT_EQ(ColourAt(0, 0), kKeyword);
    // The window's height depends on the font, so the expected colour depends on whether the last
    // visible line lies below the opening one.
    EXPECT_EQ(ColourAt(shown - 1, 0), shown - 1 > 10 ? kComment : kKeyword);
    for (int n : {shown + 50, 1000, 2999}) {
        EXPECT_FALSE(ed->LineStateKnown(n)) << n;
        EXPECT_TRUE(Formats(n).isEmpty()) << n;
    }

    // Scrolling down colours the lines then shown, from the state carried down to them.
    ed->SetTopLine(2490);
    ed->PrepareVisibleLines();
    EXPECT_EQ(ed->TopLine(), 2490);
    EXPECT_EQ(ColourAt(2489, 0), kComment);
    EXPECT_EQ(ColourAt(2500, 3), kKeyword);
    EXPECT_EQ(ColourAt(2501, 0), kKeyword);
    // Passing the state through a line does not colour it.
    EXPECT_TRUE(Formats(1000).isEmpty());
}

// Colouring a line is no edit of it: after a paint, typing on one line leaves the
// highlighting of the lines above and below as it was.
TEST_F(SynEditHighlightTest, TypingReportsOnlyTheEditedLine) {
    Load(L({"mov", "ret", "mov", "ret", "mov"}));
    ed->PrepareVisibleLines();
    const auto before0 = Formats(0), before4 = Formats(4);
    ASSERT_FALSE(before0.isEmpty());
    ed->SetCaretXY(4, 3);
    Type(ed.get(), "s");
    // The line above the edit must not lose its state, as nothing before the edited text can
    // change it.
    EXPECT_TRUE(ed->LineStateKnown(1));
    EXPECT_EQ(Formats(0).size(), before0.size());
    EXPECT_EQ(Formats(4).size(), before4.size());
    ed->PrepareVisibleLines();
    EXPECT_FALSE(ColourAt(2, 0).isValid());  // "movs" is no keyword
    EXPECT_EQ(ColourAt(3, 0), kKeyword);
}

TEST_F(SynEditHighlightTest, RemovingTheHighlighterClearsEditedLinesToo) {
    Load(L({"mov", "mov", "ret"}));
    ed->PrepareVisibleLines();
    ASSERT_FALSE(Formats(1).isEmpty());
    ed->SetCaretXY(1, 2);
    // The line keeps formats from the earlier paint or is waiting for new ones; removing the
    // highlighter has to clear it in either case.
    Type(ed.get(), "x");  // edited, not yet painted again
    ed->SetHighlighter(nullptr);
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(Formats(n).isEmpty()) << n;
}

TEST_F(SynEditHighlightTest, ReloadedSchemeRecoloursTheText) {
    Load(L({"mov", "ret"}));
    ed->PrepareVisibleLines();
    ASSERT_EQ(ColourAt(1, 0), kKeyword);
    // Only the scheme object is reloaded; the editor is not given it again and must still drop the
    // old colours. The new scheme no longer lists mov, so that word turns plain, and ret becomes
    // red.
    syn.LoadFromText("[Attributes]\nK=#FF0000\n[Keywords:K]\nret\n", "u.hgl");
    ed->PrepareVisibleLines();
    EXPECT_FALSE(ColourAt(0, 0).isValid());
    EXPECT_EQ(ColourAt(1, 0), QColor("#FF0000"));
}

}  // namespace
}  // namespace qx

// The snippets of "Специальная вставка", the API include look-up and the shipped API
// table.
#include <QFile>

#include "platform/StatusBar.h"
#include "support/SkeletonFixture.h"
#include "support/QtPrinters.h"
#include "workspace/Snippets.h"
#include "workspace/SourceSkeleton.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

// Checks the snippet code at two levels. The Snippets tests call the helpers directly, on line
// lists with 0-based indexes and on table files. The SnippetCommandsTest tests run the menu and
// popup commands on the skeleton source in the editor ed, whose caret takes the column first and
// counts lines from 1. So the caret line n is Strings(n - 1), and text inserted below it starts at
// Strings(n). Message boxes are recorded, and an answer has to be set before the command that asks
// for it.
TEST(Snippets, IndentFollowsTheCaretLine) {
    // The line's own TABs are the base and a "." close behind them adds one: "\t.IF" gives 1 + 1 =
    // 2, while in "\t\tab.c" the "." comes too late and the result stays 2. The very short "\t.x"
    // gives 0 although "\t .x" gives 2.
    const struct {
        const char* line;
        int tabs;
    } cases[] = {
        {"\t.IF uMsg == WM_DESTROY", 2}, {"\tinvoke\tWinMain", 1}, {"\t\t.ENDIF", 3}, {"\t .x", 2},
        {"\t\tx.y", 3}, {"\t\tab.c", 2},  // the "." right after the TABs or one character later
        {"abc", 0},      {"\t.x", 0},           {"", 0},           {"\t\t\t\t", 4}, {"mov eax,1", 0},
        {".data", 1},
    };
    for (const auto& c : cases) {
        // Names the failing line, since the compared values are mere runs of TABs.
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ComputeSnippetIndent(QString::fromLatin1(c.line)), QString(c.tabs, u'\t'));
    }
}

// InsertWsprintf returns the caret line's index after the insertion, or -1 without a code header.
// Declarations inserted below the caret leave that index alone; those inserted above push it down.
TEST(Snippets, WsprintfDeclaresOnceAndCallsBelowTheCaret) {
    // ".code" below the caret: the call still lands directly below the caret line.
    StringLines lines(QStringList{".data", "x db 1", "\tmov eax,1", ".code", "start:"});
    EXPECT_EQ(InsertWsprintf(lines, 2, "\t"), 2);
    EXPECT_EQ(lines.List(), QStringList({".data", "x db 1", "\tmov eax,1", "\tinvoke\twsprintf,addr buf,addr format,eax",
                                         Snippet::FormatDecl, Snippet::BufferDecl, ".code", "start:"}));
    // A second run finds both declarations.
    EXPECT_EQ(InsertWsprintf(lines, 7, ""), 7);
    // Eight lines plus the call make nine; declaring both names again would make eleven.
    EXPECT_EQ(lines.Count(), 9);
    EXPECT_EQ(lines.Strings(8), QStringLiteral("invoke\twsprintf,addr buf,addr format,eax"));
    // A declaration written with blanks does not count.
    StringLines blanks(QStringList{"buf db 512 dup(?)", ".CODE", "x"});
    // The header matches in spite of its case. Both declarations go in above it, at indexes 1 and
    // 2, so "x" moves from 2 to 4.
    EXPECT_EQ(InsertWsprintf(blanks, 2, ""), 4);
    EXPECT_EQ(blanks.Strings(2), Snippet::BufferDecl);
    StringLines none(QStringList{"x"});
    // On failure the list stays as it was, so no call is left without its declarations.
    EXPECT_EQ(InsertWsprintf(none, 0, ""), -1);
    EXPECT_EQ(none.Count(), 1);
}

TEST(Snippets, ApiTableReading) {
    QTemporaryDir dir;
    const QString path = dir.filePath("apif");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[functions]\r\nMessageBox=user32\r\nEmpty=\r\nZero=0\r\nBad=..\\evil\r\nmalformed line\r\n"
            "Spaced=user 32\r\n");
    // Closing flushes the buffered text, which must be on disk before ApiLibrary opens the path.
    f.close();
    EXPECT_EQ(ApiLibrary(path, "messagebox"), QStringLiteral("user32"));
    // The value has to be usable as a library base name. An empty value, "0", a path and a name
    // with a blank give the same empty result as a line without "=" or an absent key.
    for (const char* w : {"Empty", "Zero", "Bad", "Spaced", "malformed", "Missing"}) {
        SCOPED_TRACE(w);
        EXPECT_EQ(ApiLibrary(path, w), QString());
    }
    EXPECT_EQ(ApiLibrary(dir.filePath("none"), "MessageBox"), QString());
}

TEST(Snippets, TheShippedApiTable) {
    const QString apif = QStringLiteral(QX_DATA_DIR "/apif");
    const struct {
        const char* function;
        const char* library;
    } facts[] = {{"messagebox", "user32"},          {"CreateWindowEx", "user32"}, {"ExitProcess", "kernel32"},
                 {"GetOpenFileName", "comdlg32"},   {"SelectObject", "gdi32"},    {"InitCommonControls", "comctl32"},
                 {"wsprintf", "user32"},            {"MessageBoxA", "user32"},    {"RegOpenKeyEx", "advapi32"}};
    for (const auto& f : facts) {
        SCOPED_TRACE(f.function);
        EXPECT_EQ(ApiLibrary(apif, f.function), QString::fromLatin1(f.library));
    }
    // ApiLookUp needs this name to be absent too, for its not-found message.
    EXPECT_EQ(ApiLibrary(apif, "WinMain"), QString());
}

TEST(Snippets, IncludesGoBelowTheLastIncludelib) {
    StringLines lines(SourceSkeleton());
    EXPECT_TRUE(IncludesLibrary(lines, "USER32"));
    EXPECT_FALSE(IncludesLibrary(lines, "comctl32"));
    InsertLibraryIncludes(lines, "comctl32");
    // The skeleton's last includelib is at index 13, so the new pair takes 14 and 15, the .inc
    // line first.
    EXPECT_EQ(lines.Strings(14), QStringLiteral("\tinclude \\masm32\\include\\comctl32.inc"));
    EXPECT_EQ(lines.Strings(15), QStringLiteral("\tincludelib \\masm32\\lib\\comctl32.lib"));
    StringLines bare(QStringList{"a", "b"});
    InsertLibraryIncludes(bare, "user32");
    // With no includelib to follow, the pair is appended at the end.
    EXPECT_EQ(bare.List(), QStringList({"a", "b", "\tinclude \\masm32\\include\\user32.inc",
                                        "\tincludelib \\masm32\\lib\\user32.lib"}));
}

using SnippetCommandsTest = SkeletonFixture;

TEST_F(SnippetCommandsTest, IfElseBelowTheCaretLine) {
    frmCodeEdit->PageControl->setCurrentIndex(1);  // MainEdit whatever page is active
    ed->SetCaretXY(3, 85);
    frmMain->MenuItem("nsIfelse")->trigger();
    const QStringList expected = {"\t\t.IF (var1 == var2)",     "\t\t\t;Code goes here", "\t\t.ELSEIF (var1 == var3)",
                                  "\t\t\t;Code goes here",      "\t\t.ELSE",             "\t\t\t;Code goes here",
                                  "\t\t.ENDIF"};
    EXPECT_EQ(ed->Lines().ToStringList().mid(85, 7), expected);
    EXPECT_EQ(ed->CaretY(), 85);
    EXPECT_EQ(ed->CaretX(), 3);
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(0), QStringLiteral("Строка 85:%1").arg(ed->LineCount()));
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(1), QStringLiteral("Символ 3:%1").arg(ed->TextLength()));
    ed->Undo();  // one undo step
    EXPECT_EQ(ed->Lines().ToStringList(), SourceSkeleton());
}

TEST_F(SnippetCommandsTest, WsprintfThenMessageBox) {
    ed->SetCaretXY(1, 50);
    frmMain->MenuItem("nsWsprintf")->trigger();
    const QStringList l = ed->Lines().ToStringList();
    EXPECT_EQ(l[44], QStringLiteral("format\t\t\tdb \"%d\",0"));
    EXPECT_EQ(l[45], QStringLiteral("buf\t\t\t\tdb 512 dup(?)"));
    EXPECT_EQ(l[46], QStringLiteral(".code"));
    EXPECT_EQ(l[52], QStringLiteral("\tinvoke\twsprintf,addr buf,addr format,eax"));
    EXPECT_EQ(ed->CaretY(), 52);
    frmCodeEdit->findChild<QAction*>("psMessageBox")->trigger();
    // With buf and Caption declared the call names them; in the one-line source below, its
    // arguments are all 0. It goes directly below the caret line, above the earlier wsprintf call.
    EXPECT_EQ(ed->Lines().Strings(52), QStringLiteral("\tinvoke\tMessageBox,0,addr buf,addr Caption,MB_ICONINFORMATION"));
    ed->Lines().LoadLines({"\tmov eax,1"});
    frmMain->MenuItem("nsMessageBox")->trigger();
    EXPECT_EQ(ed->Lines().Strings(1), QStringLiteral("\tinvoke\tMessageBox,0,0,0,0"));
    frmMain->MenuItem("nsWsprintf")->trigger();
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Секция .code не найдена"));
    // The two lines are the loaded one and the MessageBox call; the refused command added nothing.
    EXPECT_EQ(ed->LineCount(), 2);
}

TEST_F(SnippetCommandsTest, RepeatAndWhileFromThePopup) {
    ed->Lines().LoadLines({"ab"});
    ed->SetCaretXY(1, 1);
    frmCodeEdit->findChild<QAction*>("psRepeat")->trigger();
    // The caret is still on "ab" after the first command, so the second block goes between "ab"
    // and ".REPEAT".
    frmCodeEdit->findChild<QAction*>("psWhile")->trigger();
    EXPECT_EQ(ed->Lines().ToStringList(), QStringList({"ab", ".WHILE (var1 == var2)", "\t;Code goes here", ".ENDW",
                                                       ".REPEAT", "\t;Code goes here", ".UNTIL (var1 != var2)"}));
    ed->Lines().LoadLines({});
    frmMain->nsRepeatClick(frmMain);
    // In an empty editor the block starts at the first line, with no blank line before it.
    EXPECT_EQ(ed->Lines().ToStringList(), QStringList({".REPEAT", "\t;Code goes here", ".UNTIL (var1 != var2)"}));
}

TEST_F(SnippetCommandsTest, ApiLookUp) {
    ed->Lines().Insert(51, "\tinvoke\tInitCommonControls");
    // Column 10 is inside the word: TAB, "invoke" and TAB fill columns 1 to 8.
    ed->SetCaretXY(10, 52);
    frmCodeEdit->PopupMenu1Popup();
    EXPECT_TRUE(frmCodeEdit->pFindAPI->isEnabled());
    MessageBoxHook::Answer(mrYes);
    frmMain->MenuItem("nFindAPI")->trigger();
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text,
              QStringLiteral("Функция 'InitCommonControls' найдена в 'comctl32.inc'.\nДобавить ее к текущему коду?"));
    EXPECT_EQ(Boxes()[0].buttons, mbYes | mbNo);
    EXPECT_EQ(ed->Lines().Strings(14), QStringLiteral("\tinclude \\masm32\\include\\comctl32.inc"));
    EXPECT_EQ(ed->Lines().Strings(15), QStringLiteral("\tincludelib \\masm32\\lib\\comctl32.lib"));
    // The caret stays on the word it was looked up at, two lines further down.
    EXPECT_EQ(ed->CaretY(), 54);
    EXPECT_EQ(ed->CaretX(), 10);
    EXPECT_EQ(ed->WordAtCursor(), QStringLiteral("InitCommonControls"));
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(0), QStringLiteral("Строка 54:%1").arg(ed->LineCount()));

    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"\tinvoke\tMessageBox,0,0,0,0",
         "Библиотека 'user32.inc' в которой найдена функция 'MessageBox' уже подключена"},
        {"\tinvoke\tWinMain", "Функция 'WinMain' не найдена"},
        {"\t ", "Необходимо выделить функцию для начала поиска"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Drops the boxes recorded so far, so that the count below is that of this case alone.
        MessageBoxHook::Clear();
        ed->Lines().Set(0, QString::fromUtf8(c.line));
        // Column 10 is within the function name in the first two cases and past the end of the
        // blank line in the last.
        ed->SetCaretXY(10, 1);
        const int lines = ed->LineCount();
        frmCodeEdit->pFindAPIClick(frmCodeEdit->pFindAPI);
        ASSERT_EQ(Boxes().size(), 1);
        EXPECT_EQ(Boxes()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(ed->LineCount(), lines);
    }
    // Relies on the blank line being the last case: with no word at the caret the popup disables
    // the command.
    frmCodeEdit->PopupMenu1Popup();
    EXPECT_FALSE(frmCodeEdit->pFindAPI->isEnabled());
}

TEST_F(SnippetCommandsTest, NoApiTableFindsNothing) {
    // A missing table is not reported as such; the user sees the ordinary not-found message.
    QFile::remove(AppPath("apif"));
    ed->SetCaretXY(10, 50);
    frmMain->nFindAPIClick(frmMain);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Функция 'WinMain' не найдена"));
}

}  // namespace
}  // namespace qx::test

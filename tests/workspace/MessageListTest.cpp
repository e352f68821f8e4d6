// The build message lists under the first two editors: the jump to a message's line and
// the list's popup commands.
#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QTextBlock>

#include "support/AppFixture.h"
#include "support/QtPrinters.h"
#include "workspace/SourceSkeleton.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

// Drives the message lists as a user would: a test fills a list, sets its current row, runs the
// double-click handler or a popup command, then reads back the editor's selection, the clipboard
// or a saved file. Before each test the main editor is loaded with SourceSkeleton(), so expected
// line numbers refer to that text unless the test loads its own. File dialogs take their answers
// from a queue, which has to be filled before the command runs, and the message boxes shown are
// read through Boxes().
class MessageListTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Start();
        frmCodeEdit->MainEdit->Lines().LoadLines(SourceSkeleton());
    }
    // The double-click handlers take no row argument, so the current row set here decides which
    // message is followed.
    static void Fill(QListWidget* list, const QStringList& lines, int current) {
        list->clear();
        list->addItems(lines);
        list->setCurrentRow(current);
    }
    // Lines count from 1, so -1 cannot be mistaken for a selected line.
    static int SelectedLine(SynEdit* ed) {
        return ed->SelAvail() ? ed->BlockBegin().y() : -1;
    }
    static QString SelectedText(SynEdit* ed) { return ed->SelText(); }
};

TEST_F(MessageListTest, JumpToTheMessagesLine) {
    // The folder name has parentheses of its own. The line number has to come from "(12)", not
    // from "(v2)".
    Fill(frmCodeEdit->err1, {"C:\\work (v2)\\prog.asm(12) : error A2008"}, 0);
    frmCodeEdit->err1DblClick();
    EXPECT_EQ(SelectedLine(frmCodeEdit->MainEdit), 12);
    EXPECT_EQ(SelectedText(frmCodeEdit->MainEdit), SourceSkeleton()[11]);
}

TEST_F(MessageListTest, MessageRaisedInsideAMacroCountsFromItsHeader) {
    Fill(frmCodeEdit->err1,
         {"C:\\p\\prog.asm(57) : error A2006: undefined symbol : x", " szText(3): Macro Called From"}, 0);
    frmCodeEdit->err1DblClick();
    EXPECT_EQ(SelectedLine(frmCodeEdit->MainEdit), 26);
    EXPECT_EQ(SelectedText(frmCodeEdit->MainEdit), QStringLiteral("\tName\tdb Text,0"));
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(MessageListTest, MacroInMixedCaseIsNotFound) {
    // The text does hold a macro named Foo, but with the keyword written "Macro" the search misses
    // it. After the box, the 2 is taken as a plain line number of the text.
    frmCodeEdit->MainEdit->Lines().LoadLines({"Foo Macro x", "endm", "third"});
    Fill(frmCodeEdit->err1, {" Foo(2): Macro Called From"}, 0);
    frmCodeEdit->err1DblClick();
    // A fatal check, because the next line indexes the first box.
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Невозможно найти указанный макрос в коде"));
    EXPECT_EQ(SelectedLine(frmCodeEdit->MainEdit), 2);
}

TEST_F(MessageListTest, LastLineHasNoFollowingLine) {
    // The macro row stands before the current one. Only a following row may redirect the jump, so
    // the message's own 5 is used.
    Fill(frmCodeEdit->err1, {" szText(3): Macro Called From", "prog.asm(5) : error"}, 1);
    frmCodeEdit->err1DblClick();
    EXPECT_EQ(SelectedLine(frmCodeEdit->MainEdit), 5);
}

TEST_F(MessageListTest, LinesWithoutANumberOrBeyondTheText) {
    frmCodeEdit->MainEdit->SetCaretXY(1, 1);
    Fill(frmCodeEdit->err1, {"no number here"}, 0);
    frmCodeEdit->err1DblClick();
    EXPECT_FALSE(frmCodeEdit->MainEdit->SelAvail());
    frmCodeEdit->err1->clear();
    frmCodeEdit->err1DblClick();  // an empty list does nothing
    Fill(frmCodeEdit->err1, {"prog.asm(9999) : error"}, 0);
    frmCodeEdit->err1DblClick();
    EXPECT_EQ(SelectedLine(frmCodeEdit->MainEdit), 95);
}

TEST_F(MessageListTest, ResourceMessagesSelectInTheResourceScript) {
    frmCodeEdit->ResEdit->Lines().LoadLines({"one", "two", "three"});
    // Here a space stands before the parenthesis and the error code has digits too, yet the line
    // is still 2. The second list selects in ResEdit, not in MainEdit.
    Fill(frmCodeEdit->err2, {"rsrc.rc (2): error RC2135 : file not found"}, 0);
    frmCodeEdit->err2DblClick();
    EXPECT_EQ(SelectedLine(frmCodeEdit->ResEdit), 2);
    EXPECT_EQ(SelectedText(frmCodeEdit->ResEdit), QStringLiteral("two"));
}

TEST_F(MessageListTest, SelectingAnOffScreenLineScrollsTheCaretThere) {
    SynEdit* ed = frmCodeEdit->MainEdit;
    QStringList lines;
    for (int i = 1; i <= 500; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    ed->Lines().LoadLines(lines);
    ed->SetCaretXY(1, 1);
    SelectEditorLine(ed, 400);
    EXPECT_EQ(ed->CaretY(), 400);
    // The exact scroll position is left open; these two checks only bound the top line around 400.
    EXPECT_LE(ed->TopLine(), 400);
    EXPECT_GE(ed->TopLine() + ed->LinesInWindow(), 400);
    EXPECT_EQ(ed->SelText(), QStringLiteral("line 400"));
    const int top = ed->TopLine();
    SelectEditorLine(ed, top + 1);  // inside the window: no scrolling
    EXPECT_EQ(ed->TopLine(), top);
    EXPECT_EQ(ed->SelText(), QStringLiteral("line %1").arg(top + 1));
}

// 40 lines with 20 shown: a message's line just below the window is selected whole
// while the caret and the view stay; line 40 is outside, so the caret goes there.
TEST_F(MessageListTest, ALineInsideTheWindowIsSelectedWithoutMovingTheCaret) {
    SynEdit* ed = frmCodeEdit->MainEdit;
    frmCodeEdit->PageControl->setCurrentIndex(0);
    Fill(frmCodeEdit->err1, {"prog.asm(21) : error A2008", "prog.asm(40) : error A2008"}, 0);
    // The lists start with height 0, so the rows need room before they can be clicked. This comes
    // before the window is fitted, so that the visible lines are counted with the list open.
    frmCodeEdit->err1->setFixedHeight(59);
    QCoreApplication::processEvents();
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    ed->Lines().LoadLines(lines);
    const int row = ed->fontMetrics().lineSpacing();
    // Each missing or surplus line changes the window by one row height: with 26 lines shown, it
    // shrinks by six rows. Events are processed after each resize so that the next count sees the
    // new layout, and the loop gives up after five tries.
    for (int tries = 0; tries < 5 && ed->LinesInWindow() != 20; ++tries) {
        frmCodeEdit->resize(frmCodeEdit->width(), frmCodeEdit->height() + (20 - ed->LinesInWindow()) * row);
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(ed->LinesInWindow(), 20);
    ed->SetCaretXY(1, 1);
    ASSERT_EQ(ed->TopLine(), 1);

    // The message is double-clicked in the list, as the user does it.
    auto doubleClick = [](QListWidget* list, int item) {
        // Item views take mouse events on their viewport, and visualItemRect() is in the
        // viewport's coordinates.
        QWidget* view = list->viewport();
        const QPointF at = list->visualItemRect(list->item(item)).center();
        // Qt reports a double click as press, release, double click, release. No button is held
        // any more at a release, hence NoButton there.
        for (const auto& [type, buttons] :
             {std::pair{QEvent::MouseButtonPress, Qt::LeftButton}, {QEvent::MouseButtonRelease, Qt::NoButton},
              {QEvent::MouseButtonDblClick, Qt::LeftButton}, {QEvent::MouseButtonRelease, Qt::NoButton}}) {
            QMouseEvent e(type, at, view->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(view, &e);
        }
    };
    doubleClick(frmCodeEdit->err1, 0);
    EXPECT_EQ(ed->SelText(), QStringLiteral("line 21"));
    EXPECT_EQ(ed->BlockBegin(), QPoint(1, 21));
    EXPECT_EQ(ed->BlockEnd(), QPoint(8, 21));
    EXPECT_EQ(ed->CaretX(), 1);
    EXPECT_EQ(ed->CaretY(), 1);
    EXPECT_EQ(ed->TopLine(), 1);

    SelectEditorLine(ed, 21);  // the operation itself, as the scenario names it
    EXPECT_EQ(ed->SelText(), QStringLiteral("line 21"));
    EXPECT_EQ(ed->CaretY(), 1);
    EXPECT_EQ(ed->TopLine(), 1);

    doubleClick(frmCodeEdit->err1, 1);
    EXPECT_EQ(ed->SelText(), QStringLiteral("line 40"));
    EXPECT_EQ(ed->CaretY(), 40);
    // When the caret does move, it lands at the end of the selection, not at its start.
    EXPECT_EQ(ed->CaretX(), 8);
    EXPECT_LE(ed->TopLine(), 40);
    EXPECT_GE(ed->TopLine() + ed->LinesInWindow() - 1, 40);
}

TEST_F(MessageListTest, CopyPutsTheSelectedLinesOnTheClipboard) {
    Fill(frmCodeEdit->err1, {"a", "b", "c"}, 0);
    // Each row's state is set explicitly, so the result does not depend on what making row 0
    // current has selected.
    frmCodeEdit->err1->item(0)->setSelected(true);
    frmCodeEdit->err1->item(1)->setSelected(false);
    frmCodeEdit->err1->item(2)->setSelected(true);
    frmCodeEdit->pErrCopyClick(frmCodeEdit);
    // Lines are joined with CR LF in list order, with none after the last.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a\r\nc"));
    frmCodeEdit->pErrSelAllClick(frmCodeEdit);
    EXPECT_EQ(frmCodeEdit->err1->selectedItems().size(), 3);
}

TEST_F(MessageListTest, SaveAsWritesTheActiveListEveryTime) {
    const QString file = WorkPath("errors.txt");
    Fill(frmCodeEdit->err1, {"first"}, 0);
    FileDialog::QueueAnswer({true, file, 0});
    frmCodeEdit->pErrSaveAsClick(frmCodeEdit);
    EXPECT_EQ(ReadFile(file), QStringList{"first"});
    Fill(frmCodeEdit->err1, {"second", "third"}, 0);
    // The same file is chosen again: the second save has to replace "first", not add to it.
    FileDialog::QueueAnswer({true, file, 0});
    frmCodeEdit->pErrSaveAsClick(frmCodeEdit);
    EXPECT_EQ(ReadFile(file), (QStringList{"second", "third"}));
    // A cancelled dialog must leave the file as the last save wrote it.
    FileDialog::QueueAnswer({false, {}, 0});
    Fill(frmCodeEdit->err1, {"fourth"}, 0);
    frmCodeEdit->pErrSaveAsClick(frmCodeEdit);
    EXPECT_EQ(ReadFile(file), (QStringList{"second", "third"}));
    // The active page chooses the list, so from here on err2 is saved instead of err1.
    frmCodeEdit->PageControl->setCurrentIndex(1);
    Fill(frmCodeEdit->err2, {"rc line"}, 0);
    FileDialog::QueueAnswer({true, file, 0});
    frmCodeEdit->pErrSaveAsClick(frmCodeEdit);
    EXPECT_EQ(ReadFile(file), QStringList{"rc line"});
}

TEST_F(MessageListTest, CloseHidesTheActiveList) {
    // Both are given a height first, since they start at 0 and closing would otherwise show
    // nothing.
    frmCodeEdit->err1->setFixedHeight(56);
    frmCodeEdit->Splitter1->SetHeight(3);
    frmCodeEdit->pErrCloseClick(frmCodeEdit);
    EXPECT_EQ(frmCodeEdit->err1->height(), 0);
    EXPECT_EQ(frmCodeEdit->Splitter1->Height(), 0);
    frmCodeEdit->pNewPageClick(frmCodeEdit);
    // Page index 2 looks for components numbered 3, which this page lacks. Each missing one gets
    // its own box, and the count of two shows that the first close raised none.
    frmCodeEdit->PageControl->setCurrentIndex(2);
    frmCodeEdit->pErrCloseClick(frmCodeEdit);
    ASSERT_EQ(Boxes().size(), 2);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Неудалось найти компонент с именем 'err3'"));
    EXPECT_EQ(Boxes()[1].text, QStringLiteral("Неудалось найти компонент с именем 'Splitter3'"));
}

TEST_F(MessageListTest, ListsStartHidden) {
    EXPECT_EQ(frmCodeEdit->err1->height(), 0);
    EXPECT_EQ(frmCodeEdit->Splitter2->Height(), 0);
    // Extended selection is what lets several rows be picked for the copy command.
    EXPECT_EQ(frmCodeEdit->err1->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(frmCodeEdit->err1->font().bold());
    EXPECT_EQ(frmCodeEdit->PopupMenu3->defaultAction(), frmCodeEdit->pErrClose);
}

}  // namespace
}  // namespace qx::test

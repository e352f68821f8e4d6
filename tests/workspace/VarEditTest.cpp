// The variable editor: the declarations it finds, the write-backs of its cells and line
// view, its commands and its search bar.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/MainUnit.h"
#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "settings/TfrmOptions.h"
#include "support/QtPrinters.h"
#include "support/SkeletonFixture.h"
#include "workspace/TfrmMain.h"
#include "workspace/TfrmVarEdit.h"
#include "workspace/VarScan.h"

namespace qx::test {
namespace {

// Checks the variable editor from the scanner up to its window. The VarScan tests turn source
// lines into VarRow records and use those to write a changed type, name or value back into a line.
// The VarEditTest tests show the grid over the skeleton source and compare its cells with the text
// in ed after edits, moves, deletions and searches. Lines shown in the grid count from 1 and
// indexes into the text from 0, so a cell with "35" means Strings(34). After a direct change to ed
// the grid is stale until it is refreshed.
const QStringList kTypes = {"db", "dd", "equ"};

TEST(VarScan, RowsOfTheSkeleton) {
    const QList<VarRow> rows = ScanVariables(SourceSkeleton(), kTypes);
    ASSERT_EQ(rows.size(), 10);
    QStringList lines;
    for (const VarRow& r : rows) {
        EXPECT_EQ(r.type, QStringLiteral("db"));
        lines.append(r.line);
    }
    // The line is kept as text and counts from 1, ready for the grid cell.
    EXPECT_EQ(lines, QStringList({"26", "35", "36", "37", "38", "39", "40", "41", "42", "43"}));
    EXPECT_EQ(rows[0].name, QStringLiteral("Name"));
    EXPECT_EQ(rows[0].value, QStringLiteral("Text,0"));
    EXPECT_EQ(rows[1].name, QStringLiteral("ClassName"));
    EXPECT_EQ(rows[1].value, QStringLiteral("\"Quarrix\",0"));
    EXPECT_EQ(rows[9].name, QStringLiteral("Caption"));
    EXPECT_EQ(rows[9].value, QStringLiteral("\"Form\",0"));
}

// Keywords match as whole words and without regard to case, so the "db" in "dbuf" is passed over.
// Each keyword found in a line makes a row of its own, whose value is the rest of the line: "two
// dd 1 dd 2" gives "1 dd 2" and "2". The scan neither stops at ".code" nor skips comments, hence
// the row named ";".
TEST(VarScan, TheValueStartsAtTheKeywordThatWasFound) {
    const QStringList source = {".data", "dbuf db 1", "x\tDB 5", "\tCaption\t\t\tdb \"Form\",0", ".code",
                                "; a db word in a comment", "two dd 1 dd 2"};
    const QList<VarRow> rows = ScanVariables(source, kTypes);
    ASSERT_EQ(rows.size(), 6);
    const struct {
        const char *name, *value, *line;
    } expected[] = {{"dbuf", "1", "2"},          {"x", "5", "3"},         {"Caption", "\"Form\",0", "4"},
                    {";", "word in a comment", "6"}, {"two", "1 dd 2", "7"}, {"two", "2", "7"}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(rows[i].value, QString::fromUtf8(expected[i].value));
        EXPECT_EQ(rows[i].line, QString::fromUtf8(expected[i].line));
    }
    EXPECT_TRUE(ScanVariables({".code", "start:"}, kTypes).isEmpty());
}

// The write-backs take the current text of the line and replace just the part the row points at,
// so TABs and the other parts stay as they were. The row is updated along the way, which is why
// successive edits must use the same VarRow object.
TEST(VarScan, WriteBacksActWhereTheRowFoundItsParts) {
    QList<VarRow> rows = ScanVariables({"dbuf db 1", "x\tDB 5", "\tCaption\t\t\tdb \"Form\",0", "y db"}, kTypes);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(WriteType(rows[0], rows[0].source, "dd"), QStringLiteral("dbuf dd 1"));
    EXPECT_EQ(WriteValue(rows[0], rows[0].source, "7"), QStringLiteral("dbuf dd 7"));
    EXPECT_EQ(WriteValue(rows[1], rows[1].source, "6"), QStringLiteral("x\tDB 6"));
    QString line = WriteName(rows[2], rows[2].source, "Title");
    EXPECT_EQ(line, QStringLiteral("\tTitle\t\t\tdb \"Form\",0"));
    // The keyword's column follows the shorter name.
    EXPECT_EQ(WriteValue(rows[2], line, "\"Main\",0"), QStringLiteral("\tTitle\t\t\tdb \"Main\",0"));
    // The line ends right after its keyword, so the write has to supply the separating blank
    // itself.
    EXPECT_EQ(WriteValue(rows[3], rows[3].source, "?"), QStringLiteral("y db ?"));
    // Typing a keyword character by character.
    VarRow r = ScanVariables({"a db 1"}, kTypes)[0];
    // Leaves "a d 1". The row must now know a keyword of one character: replacing two again would
    // swallow the blank and give "a dw1".
    line = WriteType(r, r.source, "d");
    line = WriteType(r, line, "dw");
    EXPECT_EQ(line, QStringLiteral("a dw 1"));
}

TEST(VarScan, MovesAndTheNewDeclaration) {
    StringLines lines(SourceSkeleton());
    // The result is the moved line's new index. Taking out index 25 pulls the header up from 32 to
    // 31, so the line lands at 32.
    EXPECT_EQ(MoveBelowHeader(lines, 25, ".data"), 32);  // a line above the header lands right under it
    EXPECT_EQ(lines.Strings(31), QStringLiteral(".data"));
    EXPECT_EQ(lines.Strings(32), QStringLiteral("\tName\tdb Text,0"));
    EXPECT_EQ(lines.Strings(33), QStringLiteral(";_______________"));
    // Here the removal is below the header, which stays at index 27, so the line lands at 28.
    EXPECT_EQ(MoveBelowHeader(lines, 39, ".const"), 28);  // a line below it as well
    EXPECT_EQ(lines.Strings(28), QStringLiteral("CboxClName\t\tdb \"combobox\",0"));
    EXPECT_EQ(MoveBelowHeader(lines, 40, ".bss"), -1);
    EXPECT_EQ(lines.Count(), 95);
    // With 95 lines the last valid target is 94.
    EXPECT_FALSE(MoveLine(lines, 0, 95));
    EXPECT_TRUE(MoveLine(lines, 39, 4));
    // The move above stayed within the lines before ".code", so the header is still at index 44.
    // The declaration takes that place and pushes the header to 45.
    EXPECT_EQ(AddDeclaration(lines), 44);
    EXPECT_EQ(lines.Strings(44), QStringLiteral("Name\t\t\tdb \"Value\",0"));
    EXPECT_EQ(lines.Strings(45), QStringLiteral(".code"));
    StringLines noCode(QStringList{"x"});
    EXPECT_EQ(AddDeclaration(noCode), -1);
    EXPECT_EQ(TypeColor("dd"), QColor(0, 255, 0));
    EXPECT_EQ(TypeColor("db"), QColor(255, 255, 0));
    EXPECT_EQ(TypeColor("equ"), QColor(0xA6, 0xCA, 0xF0));
    // Colours are chosen by exact case, unlike the scan, which accepts "DB"; an unmatched spelling
    // is black.
    EXPECT_EQ(TypeColor("DB"), QColor(0, 0, 0));
}

// Adds grid helpers to the skeleton fixture. Columns are 0 type, 1 name, 2 value and 3 line; row 0
// holds the titles, so declarations start at row 1.
class VarEditTest : public SkeletonFixture {
protected:
    static QStringList Row(int row) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells.append(frmVarEdit->Cells(c, row));
        return cells;
    }
    // Finds the first row with exactly this name, or -1. Look the row up again after a refresh,
    // since rows may have shifted.
    static int RowOf(const char* name) {
        for (int r = 1; r < frmVarEdit->RowCount(); ++r)
            if (frmVarEdit->Cells(1, r) == QLatin1String(name))
                return r;
        return -1;
    }
    void ShowGrid() { frmMain->MenuItem("nVarEdit")->trigger(); }
};

TEST_F(VarEditTest, ShowingFillsTheGrid) {
    ShowGrid();
    EXPECT_TRUE(frmVarEdit->isVisible());
    ASSERT_EQ(frmVarEdit->RowCount(), 11);
    EXPECT_EQ(Row(0), QStringList({" Тип", " Имя", " Значение", " Стр."}));
    EXPECT_EQ(Row(1), QStringList({"db", "Name", "Text,0", "26"}));
    EXPECT_EQ(Row(2), QStringList({"db", "ClassName", "\"Quarrix\",0", "35"}));
    EXPECT_EQ(Row(10), QStringList({"db", "Caption", "\"Form\",0", "43"}));
    // The model does not count the title row, so its row 0 is grid row 1.
    EXPECT_EQ(frmVarEdit->Model->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 255, 0));

    // The current row stays across a refresh while its cells are unchanged.
    frmVarEdit->SetCurrent(1, 2);
    ed->Lines().Insert(0, "k equ 5");
    frmVarEdit->pRefreshClick(frmVarEdit->pRefresh);
    EXPECT_EQ(frmVarEdit->Cells(1, frmVarEdit->Row()), QStringLiteral("ClassName"));
    EXPECT_EQ(frmVarEdit->Cells(3, frmVarEdit->Row()), QStringLiteral("36"));
    // The line is the first in the source but the last in the grid, because "equ" comes last in
    // the type list.
    EXPECT_EQ(Row(11), QStringList({"equ", "k", "5", "1"}));  // grouped by the type list

    frmOptions->ListBox->clear();
    frmOptions->ListBox->addItem("dd");
    frmVarEdit->pRefreshClick(frmVarEdit->pRefresh);
    // The type list is read again at each refresh, and the skeleton has no "dd" declaration.
    EXPECT_EQ(frmVarEdit->RowCount(), 1);  // only the title row
}

TEST_F(VarEditTest, AddAndMove) {
    ShowGrid();
    frmVarEdit->pAddVarClick(frmVarEdit->pAddVar);
    // The new "db" row is the last one because it is below the other declarations and the skeleton
    // has no other type.
    const int added = frmVarEdit->RowCount() - 1;
    EXPECT_EQ(Row(added), QStringList({"db", "Name", "\"Value\",0", "45"}));
    EXPECT_EQ(frmVarEdit->Row(), added);
    EXPECT_EQ(ed->Lines().Strings(44), QStringLiteral("Name\t\t\tdb \"Value\",0"));
    EXPECT_EQ(ed->Lines().Strings(45), QStringLiteral(".code"));

    ed->Lines().LoadLines(SourceSkeleton());
    // The rows still describe the text before the reload, so they have to be scanned again before
    // one is moved.
    frmVarEdit->pRefreshClick(frmVarEdit);
    frmVarEdit->SetCurrent(0, 1);  // "Name", line 26
    frmVarEdit->data1->trigger();
    EXPECT_EQ(ed->Lines().Strings(31), QStringLiteral(".data"));
    EXPECT_EQ(ed->Lines().Strings(32), QStringLiteral("\tName\tdb Text,0"));
    EXPECT_EQ(ed->Lines().Strings(33), QStringLiteral(";_______________"));
    EXPECT_EQ(frmVarEdit->Row(), 1);
    ed->Undo();  // one undo step
    EXPECT_EQ(ed->Lines().ToStringList(), SourceSkeleton());

    ed->Lines().Delete(ed->Lines().IndexOf(".code"));
    frmVarEdit->pRefreshClick(frmVarEdit);
    const int rows = frmVarEdit->RowCount();
    frmVarEdit->pAddVarClick(frmVarEdit->pAddVar);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Секция .code не найдена"));
    EXPECT_EQ(frmVarEdit->RowCount(), rows);
    ed->Lines().Delete(ed->Lines().IndexOf(".const"));
    frmVarEdit->const1->trigger();
    // The box about ".code" is still recorded, hence last().
    EXPECT_EQ(Boxes().last().text, QStringLiteral("Секция .const не найдена"));
}

// Before deleting or writing, the editor compares the line in the text with the one its row was
// scanned from. On a mismatch it leaves the text alone, reports the line and refreshes the list,
// so the same command works on a second try.
TEST_F(VarEditTest, AChangedLineIsNeitherDeletedNorWritten) {
    ShowGrid();
    ed->Lines().Insert(0, "");  // typed above line 1 after the refresh
    const int row = RowOf("ClassName");
    frmVarEdit->SetCurrent(0, row);
    frmVarEdit->pDelVarClick(frmVarEdit->pDelVar);
    // The skeleton's 95 lines and the blank one; ClassName now sits at index 35 while its row
    // still says 35, which is index 34.
    EXPECT_EQ(ed->LineCount(), 96);
    EXPECT_EQ(ed->Lines().Strings(35), QStringLiteral("ClassName\t\tdb \"Quarrix\",0"));
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Строка 35 изменилась. Список переменных обновлен"));
    EXPECT_EQ(frmVarEdit->Cells(3, RowOf("ClassName")), QStringLiteral("36"));

    // A cell edit of a stale row writes nothing either.
    ed->Lines().Insert(0, "");
    const QStringList before = ed->Lines().ToStringList();
    frmVarEdit->sgSetEditText(2, RowOf("Caption"), "\"X\",0");
    EXPECT_EQ(ed->Lines().ToStringList(), before);
    EXPECT_EQ(Boxes().size(), 2);

    // A fresh row is deleted, and the current row keeps its index.
    const int r = RowOf("ClassName");
    frmVarEdit->SetCurrent(0, r);
    frmVarEdit->pDelVarClick(frmVarEdit->pDelVar);
    // The second blank line made 97, and the deletion brings it back to 96.
    EXPECT_EQ(ed->LineCount(), 96);
    EXPECT_EQ(RowOf("ClassName"), -1);
    EXPECT_EQ(frmVarEdit->Row(), r);

    // An empty line cell: the conversion error, nothing deleted.
    frmVarEdit->Model->setData(frmVarEdit->Model->index(r - 1, 3), QString(), Qt::EditRole);
    MessageBoxHook::Clear();
    // Run through the action, the conversion error ends in a message box; a direct call lets the
    // exception out, as the EXPECT_THROW in the next test shows.
    frmVarEdit->pDelVar->trigger();
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("'' is not a valid integer value"));
    EXPECT_EQ(ed->LineCount(), 96);
}

TEST_F(VarEditTest, CellEditsWriteBackAtEveryChange) {
    ed->Lines().LoadLines({".data", "dbuf db 1", "x\tDB 5", "\tCaption\t\t\tdb \"Form\",0", ".code"});
    ShowGrid();
    ASSERT_EQ(frmVarEdit->RowCount(), 4);
    // The type cell shows the spelling of the type list, not the "DB" of the source.
    EXPECT_EQ(Row(2), QStringList({"db", "x", "5", "3"}));
    ed->SetCaretXY(9, 2);
    // Repeats what the cell editor sends while "dd" is typed. The half-typed "d" is written to the
    // source as well, so the row has to survive a keyword that is not in the list.
    frmVarEdit->sgSetEditText(0, 1, "d");
    frmVarEdit->sgSetEditText(0, 1, "dd");
    EXPECT_EQ(ed->Lines().Strings(1), QStringLiteral("dbuf dd 1"));
    EXPECT_EQ(ed->CaretY(), 2);  // the rewritten line keeps the caret where it was
    EXPECT_EQ(ed->CaretX(), 9);
    EXPECT_EQ(frmVarEdit->Model->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 255, 0));
    frmVarEdit->sgSetEditText(1, 3, "Title");
    EXPECT_EQ(ed->Lines().Strings(3), QStringLiteral("\tTitle\t\t\tdb \"Form\",0"));
    // The new name is two characters shorter, so this lands right only if the row's keyword
    // position moved with it.
    frmVarEdit->sgSetEditText(2, 3, "\"Main\",0");
    EXPECT_EQ(ed->Lines().Strings(3), QStringLiteral("\tTitle\t\t\tdb \"Main\",0"));

    // The line cell moves the line at every keystroke; out of range moves nothing.
    frmVarEdit->sgSetEditText(3, 3, "1");
    EXPECT_EQ(ed->Lines().Strings(0), QStringLiteral("\tTitle\t\t\tdb \"Main\",0"));
    // Typing "19" passes through "1", which has already moved the line to the top. 19 is beyond
    // the five lines, so it stays there, and the later "5" has to start from that new position.
    frmVarEdit->sgSetEditText(3, 3, "19");
    EXPECT_EQ(ed->Lines().Strings(0), QStringLiteral("\tTitle\t\t\tdb \"Main\",0"));
    frmVarEdit->sgSetEditText(3, 3, "");
    EXPECT_EQ(ed->Lines().Strings(0), QStringLiteral("\tTitle\t\t\tdb \"Main\",0"));
    EXPECT_THROW(frmVarEdit->sgSetEditText(3, 3, "x"), EConvertError);
    frmVarEdit->sgSetEditText(3, 3, "5");
    EXPECT_EQ(ed->Lines().Strings(4), QStringLiteral("\tTitle\t\t\tdb \"Main\",0"));
    // None of the edits was taken for a change made behind the grid's back.
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(VarEditTest, TheCellEditorWritesBackAndKeepsTheFirstLineOfAPaste) {
    ed->Lines().LoadLines({"x db 1"});
    ShowGrid();
    frmVarEdit->SetCurrent(2, 1);
    frmVarEdit->sg->edit(frmVarEdit->sg->currentIndex());
    // An item view creates its cell editor as a child of the viewport, so it is looked up there;
    // nullptr would mean that no editing started.
    auto* editor = frmVarEdit->sg->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QApplication::clipboard()->setText("7\r\nmore");
    editor->paste();
    EXPECT_EQ(editor->text(), QStringLiteral("7"));
    // The source changes while the cell editor is still open, without a commit.
    EXPECT_EQ(ed->Lines().Strings(0), QStringLiteral("x db 7"));
}

TEST_F(VarEditTest, TheLineViewAndTheLineJump) {
    ShowGrid();
    frmVarEdit->pView->trigger();
    EXPECT_TRUE(frmVarEdit->pView->isChecked());
    EXPECT_TRUE(frmVarEdit->SynsView->isVisible());
    const int row = RowOf("Caption");
    frmVarEdit->SetCurrent(1, row);
    // Loads the current row's line into the line view; SetCurrent is followed by it here as a
    // mouse click would be.
    frmVarEdit->sgClick();
    EXPECT_EQ(frmVarEdit->SynsView->Lines().ToStringList(), QStringList({"Caption\t\t\tdb \"Form\",0"}));
    EXPECT_EQ(ed->Lines().Strings(42), QStringLiteral("Caption\t\t\tdb \"Form\",0"));
    frmVarEdit->SynsView->SetCaretXY(1, 1);
    frmVarEdit->SynsView->insertPlainText("My");
    // Typing in the line view changes both the source line and the cells of the row.
    EXPECT_EQ(ed->Lines().Strings(42), QStringLiteral("MyCaption\t\t\tdb \"Form\",0"));
    EXPECT_EQ(frmVarEdit->Cells(1, row), QStringLiteral("MyCaption"));
    // The row follows the edited line, so a cell edit after it still lands right.
    frmVarEdit->sgSetEditText(2, row, "\"Main\",0");
    EXPECT_EQ(ed->Lines().Strings(42), QStringLiteral("MyCaption\t\t\tdb \"Main\",0"));
    QApplication::clipboard()->setText("a\nb");
    frmVarEdit->SynsView->paste();
    // The view holds a single line, so only "a" of the pasted text arrives. It lands in front of
    // "My", as the selection below shows.
    EXPECT_EQ(frmVarEdit->SynsView->LineCount(), 1);

    frmVarEdit->SetCurrent(3, row);
    frmVarEdit->sgDblClick();
    // A double click on the line cell selects the whole line in the main editor.
    EXPECT_EQ(ed->SelText(), QStringLiteral("aMyCaption\t\t\tdb \"Main\",0"));
    EXPECT_EQ(ed->CaretY(), 43);
}

TEST_F(VarEditTest, SearchBar) {
    ShowGrid();
    EXPECT_TRUE(frmVarEdit->Panel->isVisible());
    EXPECT_EQ(frmVarEdit->ComboBox->currentText(), QStringLiteral("Имя"));
    frmVarEdit->Edit->setText("clname");
    // The search ignores case and stops at the first match. ClassName comes earlier but does not
    // contain "clname".
    EXPECT_EQ(frmVarEdit->Row(), RowOf("BtnClName"));
    EXPECT_EQ(frmVarEdit->Col(), 1);
    const char* next[] = {"StatClName", "EditClName", "LboxClName", "CboxClName", "ReditClName"};
    // An auto refresh between the steps does not change what "=>" goes through.
    ed->Lines().Insert(0, "zz db 0");
    frmVarEdit->TimerTimer();
    for (const char* name : next) {
        frmVarEdit->btnFindNextClick(frmVarEdit->btnFindNext);
        EXPECT_EQ(frmVarEdit->Cells(1, frmVarEdit->Row()), QString::fromLatin1(name));
    }
    // ReditClName was the last match, so one more step beeps instead of starting over.
    frmVarEdit->btnFindNextClick(frmVarEdit->btnFindNext);
    EXPECT_EQ(MessageBoxHook::Beeps(), 1);
    frmVarEdit->Edit->setText("nothing");
    // Without a match the selection goes back to the first declaration and the first column.
    EXPECT_EQ(frmVarEdit->Row(), 1);
    EXPECT_EQ(frmVarEdit->Col(), 0);

    frmVarEdit->Edit->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // The Down key in the search field switches the searched column, here from name to value, so
    // the next match is selected in column 2.
    QCoreApplication::sendEvent(frmVarEdit->Edit, &down);
    EXPECT_EQ(frmVarEdit->ComboBox->currentText(), QStringLiteral("Значение"));
    frmVarEdit->Edit->setText("riched");
    EXPECT_EQ(frmVarEdit->Cells(1, frmVarEdit->Row()), QStringLiteral("ReditClName"));
    EXPECT_EQ(frmVarEdit->Col(), 2);

    frmVarEdit->pFind->trigger();
    EXPECT_FALSE(frmVarEdit->pFind->isChecked());
    EXPECT_FALSE(frmVarEdit->Panel->isVisible());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    frmVarEdit->sg->setFocus();
    // Escape in the grid closes the window.
    QCoreApplication::sendEvent(frmVarEdit->sg, &esc);
    EXPECT_FALSE(frmVarEdit->isVisible());
}

TEST_F(VarEditTest, GeometryAndColumnWidthsComeFromTheSettings) {
    EXPECT_EQ(frmVarEdit->ColumnWidths(), QList<int>({29, 66, 117, 32}));
    // The settings are written between Shutdown and Start so that the new start reads them.
    Shutdown();
    IniFile ini(AppPath("Quarrix.ini"));
    ini.WriteInteger("VarEdit", "Left", 40);
    ini.WriteInteger("VarEdit", "Width", 300);
    ini.WriteInteger("VarEdit", "NameW", 80);
    Start();
    EXPECT_EQ(frmVarEdit->Left(), 40);
    EXPECT_EQ(frmVarEdit->Width(), 300);
    // Only the name width was stored; the other columns keep their defaults.
    EXPECT_EQ(frmVarEdit->ColumnWidths(), QList<int>({29, 80, 117, 32}));
}

}  // namespace
}  // namespace qx::test

// The object inspector's value list: rows from key=value lines, the always-open cell
// editor whose text is the value, read-only rows, pick lists, the ellipsis button,
// key presses, leaving the sheet, files and bad row indexes.
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/ValueListEditor.h"

namespace qx {
namespace {

// Drains the queue in three steps: ordinary events, then objects waiting from deleteLater, which
// processEvents does not delete by itself, then whatever those deletions set off. A test that
// checks a destroyed editor or settled focus has to call this first.
void Pump() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Sends both events straight to the widget, so their effects are there on return, without Pump.
// The release goes to the same pointer as the press, so the widget has to outlive whatever the
// press sets off. A failed assertion here leaves only this helper; the calling test runs on.
void Press(QWidget* w, int key, const QString& text = {}) {
    ASSERT_NE(w, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &release);
}

// Types into whatever has the keyboard focus, one key press per character.
void Type(const QString& text) {
    for (QChar c : text) {
        // Qt's codes for Latin letters are those of the capitals, so 'a' (97) is sent as 65, while
        // '!' goes out as its own code 33. The case survives only in the event's text.
        const int key = c.isLetter() && c.unicode() < 128 ? c.toUpper().unicode() : c.unicode();
        // The focus widget is looked up again for each character, so if one key moves the focus,
        // the next follows it.
        Press(QApplication::focusWidget(), key, QString(c));
    }
}

// Row numbers in the fixture tests count into this list: 0 is Name, 1 Caption, 2 Align, 3 Filter.
// The last value holds an equals sign of its own.
const QStringList kProps = {
    QStringLiteral("Name=Button1"),
    QStringLiteral("Caption=OK"),
    QStringLiteral("Align=alNone"),
    QStringLiteral("Filter=All Files=*.*|"),
};

// A sheet in a shown window with the focus in it, and a second window to move the focus to.
class ValueListEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        // First in the window's focus chain, where a hidden editor's focus would drift to.
        beside = new QLineEdit(window.get());
        // The sheet is 200 high, so y = 210 puts the field just below it.
        beside->move(0, 210);
        sheet = new TValueListEditor(window.get());
        sheet->resize(300, 200);
        sheet->SetDefaultRowHeight(16);
        sheet->SetColWidths(81, 94);
        sheet->SetStrings(kProps);
        // The four handlers only record, so a test can compare counts and order afterwards; some
        // tests replace one with a handler that acts.
        sheet->OnExit = [this] { ++exits; };
        sheet->OnKeyPress = [this](QChar c) { keys.push_back(c.unicode()); };
        sheet->OnEditButtonClick = [this] { ++buttonClicks; };
        sheet->OnSelectCell = [this](int row) { selected.push_back(row); };
        // Showing a window activates it, so the other one comes first.
        other = std::make_unique<QWidget>();
        otherField = new QLineEdit(other.get());
        other->show();
        window->show();
        FocusSheet();
        // Everything below depends on real keyboard focus. If the platform does not grant it, the
        // failure stops the test here, before its body runs.
        ASSERT_TRUE(FocusInSheet());
        // Focus changes during the set-up may already have counted as exits. The keys and selected
        // lists are not reset, so tests that compare them clear them first.
        exits = 0;
    }

    // The window has to be active as well: setFocus in an inactive window only marks which widget
    // gets the focus later, and QApplication::focusWidget would not report it.
    void FocusSheet() {
        window->activateWindow();
        sheet->setFocus();
        Pump();
    }
    void FocusOther() {
        other->activateWindow();
        otherField->setFocus();
        Pump();
        ASSERT_EQ(QApplication::focusWidget(), otherField);
    }
    // The editors are children of the sheet, so a descendant counts too. isAncestorOf looks only
    // within one window, so a drop-down list in its own popup window is not counted.
    bool FocusInSheet() const {
        const QWidget* w = QApplication::focusWidget();
        return w && (w == sheet || sheet->isAncestorOf(w));
    }

    // Owns the sheet and the field beside it through Qt parenting; the raw pointers are valid only
    // as long as this window lives.
    std::unique_ptr<QWidget> window;
    TValueListEditor* sheet = nullptr;
    std::unique_ptr<QWidget> other;
    QLineEdit* otherField = nullptr;
    QLineEdit* beside = nullptr;
    int exits = 0;
    int buttonClicks = 0;
    std::vector<int> keys;
    std::vector<int> selected;
};

// ---------------------------------------------------------------- rows

TEST(ValueListRows, LinesSplitAtTheFirstEqualsAndComeBackWhole) {
    struct Case {
        QString line, key, value;
    };
    // Covers a second equals sign, an empty value, no equals sign, an empty key, spaces around
    // both parts, which must not be trimmed, and an empty line, which still makes a row.
    const Case cases[] = {
        {QStringLiteral("Filter=All Files=*.*|"), QStringLiteral("Filter"), QStringLiteral("All Files=*.*|")},
        {QStringLiteral("Caption="), QStringLiteral("Caption"), QString()},
        {QStringLiteral("Bare"), QStringLiteral("Bare"), QString()},
        {QStringLiteral("=x=y"), QString(), QStringLiteral("x=y")},
        {QStringLiteral(" Sp = v "), QStringLiteral(" Sp "), QStringLiteral(" v ")},
        {QString(), QString(), QString()},
    };
    QStringList lines;
    for (const Case& c : cases)
        lines.append(c.line);

    TValueListEditor sheet;
    sheet.SetStrings(lines);
    // An assertion that stops the test, because the loop below uses the row number as an index
    // into the cases.
    ASSERT_EQ(sheet.RowCount(), int(std::size(cases)));
    for (int row = 0; row < sheet.RowCount(); ++row) {
        SCOPED_TRACE(cases[row].line.toStdString());
        EXPECT_EQ(sheet.Key(row), cases[row].key);
        EXPECT_EQ(sheet.Value(row), cases[row].value);
        // The grid's column 1 must show the same text that Value returns.
        EXPECT_EQ(sheet.Grid()->item(row, 1)->text(), cases[row].value);
    }
    // "Caption=" and "Bare" both have an empty value, so the sheet has to remember whether a line
    // had an equals sign to give each back unchanged.
    EXPECT_EQ(sheet.Strings(), lines);

    // Once a bare key gets a value, the line needs the equals sign: "Bare" becomes "Bare=v".
    sheet.SetValue(2, QStringLiteral("v"));
    EXPECT_EQ(sheet.Strings().at(2), QStringLiteral("Bare=v"));
}

TEST(ValueListRows, RowIndexOutOfRangeIsAListError) {
    TValueListEditor sheet;
    sheet.SetStrings({QStringLiteral("a=1"), QStringLiteral("b=2")});
    struct Case {
        const char* what;
        int row;
        // Takes the row as an argument so that one number feeds both the call and the expected
        // message.
        std::function<void(int)> call;
    };
    // With two rows only 0 and 1 are valid. The cases go past the end, starting with the first bad
    // index 2, and below zero.
    const Case cases[] = {
        {"Value", 2, [&](int r) { sheet.Value(r); }},
        {"Value", -1, [&](int r) { sheet.Value(r); }},
        {"SetValue", 5, [&](int r) { sheet.SetValue(r, QStringLiteral("x")); }},
        {"Key", 2, [&](int r) { sheet.Key(r); }},
        {"SetReadOnly", 3, [&](int r) { sheet.SetReadOnly(r, true); }},
        {"SetPickList", -2, [&](int r) { sheet.SetPickList(r, {QStringLiteral("x")}); }},
        {"SetEllipsis", 2, [&](int r) { sheet.SetEllipsis(r, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call(c.row);
            // Reached only when the call returns normally.
            ADD_FAILURE() << "no error";
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (%1)").arg(c.row));
        }
    }
    // The refused calls, the SetValue on row 5 among them, must leave the rows as they were.
    EXPECT_EQ(sheet.Strings(), QStringList({QStringLiteral("a=1"), QStringLiteral("b=2")}));
}

TEST(ValueListFiles, LoadAndSaveWholeLinesInWindows1251) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString in = dir.filePath(QStringLiteral("in.txt"));
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    // "Caption=Привет", "Hint=a=b", "Plain"
    const QByteArray bytes("Caption=\xCF\xF0\xE8\xE2\xE5\xF2\r\nHint=a=b\r\nPlain\r\n");
    {
        // Opened without text mode, so the line ends reach the disk as given. The enclosing block
        // closes the file before the sheet reads it.
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    TValueListEditor sheet;
    sheet.LoadFromFile(in);
    // The final line end closes the third line and must not start an empty fourth row.
    ASSERT_EQ(sheet.RowCount(), 3);
    EXPECT_EQ(sheet.Value(0), QString::fromUtf8("Привет"));
    EXPECT_EQ(sheet.Value(1), QStringLiteral("a=b"));

    sheet.SaveToFile(out);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared byte for byte: the encoding, the CR LF pairs, the last line end and "Plain" without
    // an equals sign all have to survive.
    EXPECT_EQ(f.readAll(), bytes);
    // The same QFile is opened again below, and open fails on a file that is still open.
    f.close();

    sheet.SetValue(0, QString::fromUtf8("Да"));
    sheet.SaveToFile(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The two Cyrillic letters take one byte each in Windows-1251, where UTF-8 would need four
    // bytes in all.
    EXPECT_EQ(f.readAll(), QByteArray("Caption=\xC4\xE0\r\nHint=a=b\r\nPlain\r\n"));

    // A load that fails must throw before it touches the rows: all three stay, with the value
    // changed above.
    EXPECT_THROW(sheet.LoadFromFile(dir.filePath(QStringLiteral("missing.txt"))), EFileError);
    EXPECT_EQ(sheet.RowCount(), 3);
    EXPECT_EQ(sheet.Value(0), QString::fromUtf8("Да"));
}

// ---------------------------------------------------------------- editing

TEST_F(ValueListEditorTest, TypedTextIsTheValueAtOnce) {
    sheet->SetRow(1);
    Pump();
    ASSERT_NE(sheet->EditorLine(), nullptr);
    ASSERT_TRUE(FocusInSheet());
    EXPECT_EQ(sheet->EditorLine()->text(), QStringLiteral("OK"));

    // With "OK" selected, the first key replaces it; otherwise the typed letters would join the
    // old text.
    sheet->EditorLine()->selectAll();
    const QString typed = QStringLiteral("Go!");
    // Checks after every key, expecting "G", "Go" and "Go!", so an editor that commits only on
    // Enter or on leaving would fail.
    for (int i = 0; i < typed.size(); ++i) {
        Type(typed.mid(i, 1));
        EXPECT_EQ(sheet->Value(1), typed.left(i + 1));
    }
    Press(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(sheet->Value(1), QStringLiteral("Go"));
    // Changes the text without a key event, so the value has to follow the editor's text and not
    // the key presses. "Go" plus "ne" gives "Gone".
    sheet->EditorLine()->insert(QStringLiteral("ne"));
    EXPECT_EQ(sheet->Value(1), QStringLiteral("Gone"));
    EXPECT_EQ(sheet->Strings().at(1), QStringLiteral("Caption=Gone"));
    EXPECT_EQ(sheet->Value(0), QStringLiteral("Button1"));

    // A value set from outside shows in the open editor.
    sheet->SetValue(1, QStringLiteral("Cancel"));
    EXPECT_EQ(sheet->EditorLine()->text(), QStringLiteral("Cancel"));
}

TEST_F(ValueListEditorTest, ArrowKeysMoveTheEditorWithTheRow) {
    sheet->SetRow(0);
    Pump();
    // Drops what the set-up and SetRow(0) may have recorded.
    selected.clear();
    Press(QApplication::focusWidget(), Qt::Key_Down);
    // Asks for the focus widget again, since the first press moved the editor and another widget
    // may hold the focus now.
    Press(QApplication::focusWidget(), Qt::Key_Down);
    Pump();
    EXPECT_EQ(sheet->Row(), 2);
    // One report for each row reached, in order, with no repeats.
    EXPECT_EQ(selected, std::vector<int>({1, 2}));
    ASSERT_NE(sheet->EditorLine(), nullptr);
    EXPECT_EQ(sheet->EditorLine()->text(), QStringLiteral("alNone"));
    EXPECT_TRUE(FocusInSheet());

    // The letter lands after "alNone", so an editor opened by a row change must have its caret at
    // the end and nothing selected.
    Type(QStringLiteral("X"));
    EXPECT_EQ(sheet->Value(2), QStringLiteral("alNoneX"));
    EXPECT_EQ(sheet->Value(1), QStringLiteral("OK"));
    EXPECT_EQ(exits, 0);
}

TEST_F(ValueListEditorTest, ReplacingRowsDropsTheEditedTextAndTheRowSettings) {
    // Three different settings on rows other than the edited one, so that anything kept by row
    // number would turn up after the replacement.
    sheet->SetReadOnly(0, true);
    sheet->SetPickList(1, {QStringLiteral("OK"), QStringLiteral("Cancel")});
    sheet->SetEllipsis(3, true);
    sheet->SetRow(2);
    Pump();
    sheet->EditorLine()->selectAll();
    Type(QStringLiteral("typed"));
    ASSERT_EQ(sheet->Value(2), QStringLiteral("typed"));
    // A QPointer turns null when its object is destroyed, so this tells a deleted editor from one
    // that is merely hidden.
    const QPointer<QWidget> oldEditor = sheet->CellEditor();

    const QStringList next = {QStringLiteral("Name=Edit1"), QStringLiteral("Text=abc"),
                              QStringLiteral("Align=alClient"), QStringLiteral("Filter=")};
    sheet->SetStrings(next);
    Pump();

    EXPECT_TRUE(oldEditor.isNull());
    EXPECT_EQ(sheet->Strings(), next);
    // The new list is as long as the old one, so row 2 still exists and stays current, and the
    // editor must open on its new value.
    EXPECT_EQ(sheet->Row(), 2);
    ASSERT_NE(sheet->EditorLine(), nullptr);
    EXPECT_EQ(sheet->EditorLine()->text(), QStringLiteral("alClient"));
    for (int row = 0; row < sheet->RowCount(); ++row) {
        EXPECT_FALSE(sheet->IsReadOnly(row)) << row;
        EXPECT_TRUE(sheet->PickList(row).isEmpty()) << row;
        EXPECT_FALSE(sheet->HasEllipsis(row)) << row;
    }
    // The settings are gone from the editors too, and the focus stayed in the sheet.
    EXPECT_TRUE(FocusInSheet());
    // Destroying the editor that held the focus must not pass for leaving the sheet.
    EXPECT_EQ(exits, 0);
    Type(QStringLiteral("!"));
    EXPECT_EQ(sheet->Value(2), QStringLiteral("alClient!"));
    // Row 2 was covered by the typing above. The others are visited in turn, because an editor
    // exists only for the current row.
    for (int row : {0, 1, 3}) {
        sheet->SetRow(row);
        Pump();
        EXPECT_EQ(sheet->PickBox(), nullptr) << row;
        EXPECT_EQ(sheet->EllipsisButton(), nullptr) << row;
        EXPECT_FALSE(sheet->EditorLine()->isReadOnly()) << row;
    }
    EXPECT_EQ(sheet->Strings(), QStringList({QStringLiteral("Name=Edit1"), QStringLiteral("Text=abc"),
                                             QStringLiteral("Align=alClient!"), QStringLiteral("Filter=")}));
}

TEST_F(ValueListEditorTest, PickListRowTakesTypingAndPicks) {
    sheet->SetPickList(2, {QStringLiteral("alNone"), QStringLiteral("alTop"), QStringLiteral("alClient")});
    sheet->SetRow(2);
    Pump();
    QComboBox* box = sheet->PickBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(FocusInSheet());
    EXPECT_EQ(box->count(), 3);
    EXPECT_EQ(sheet->EditorLine()->text(), QStringLiteral("alNone"));

    // What is typed is taken as it is: no completion from the list creeps in.
    sheet->EditorLine()->selectAll();
    // A completer would stretch "alT" to "alTop", the only entry that starts that way.
    Type(QStringLiteral("alT"));
    EXPECT_EQ(sheet->Value(2), QStringLiteral("alT"));
    Type(QStringLiteral("x"));
    EXPECT_EQ(sheet->Value(2), QStringLiteral("alTx"));

    // Index 2 is "alClient". The pick replaces the typed "alTx" at once, without Enter.
    box->setCurrentIndex(2);
    EXPECT_EQ(sheet->Value(2), QStringLiteral("alClient"));
    Press(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(box->count(), 3);  // Enter adds nothing to the list
    EXPECT_EQ(sheet->Value(2), QStringLiteral("alClient"));
}

TEST_F(ValueListEditorTest, ReadOnlyRowBlocksTypingButTakesAPick) {
    struct Case {
        const char* name;
        QStringList pickList;
    };
    const Case cases[] = {
        {"plain", {}},
        // The value is not in the list, so even its first entry is a change.
        {"pick list", {QStringLiteral("Left"), QStringLiteral("Right")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reloading gives each pass the value "OK" and clears the settings of the pass before.
        sheet->SetStrings(kProps);
        sheet->SetPickList(1, c.pickList);
        sheet->SetReadOnly(1, true);
        sheet->SetRow(1);
        Pump();
        ASSERT_TRUE(FocusInSheet());
        EXPECT_TRUE(sheet->IsReadOnly(1));

        Type(QStringLiteral("zz"));
        Press(QApplication::focusWidget(), Qt::Key_Backspace);
        EXPECT_EQ(sheet->Value(1), QStringLiteral("OK"));
        EXPECT_EQ(sheet->EditorLine()->text(), QStringLiteral("OK"));
        EXPECT_EQ(sheet->Row(), 1);  // typed letters do not jump to another row
        // This arrives without a key event, so swallowing key presses would not be enough to
        // protect the row.
        sheet->EditorLine()->insert(QStringLiteral("q"));
        EXPECT_EQ(sheet->Value(1), QStringLiteral("OK"));
        EXPECT_EQ(sheet->EditorLine()->text(), QStringLiteral("OK"));

        if (c.pickList.isEmpty()) {
            EXPECT_EQ(sheet->PickBox(), nullptr);
            continue;
        }
        QComboBox* box = sheet->PickBox();
        ASSERT_NE(box, nullptr);
        box->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so it is sent by hand here. The second pick below goes without it and must still reach
        // the value.
        emit box->activated(0);
        EXPECT_EQ(sheet->Value(1), QStringLiteral("Left"));
        box->setCurrentIndex(1);
        EXPECT_EQ(sheet->Value(1), QStringLiteral("Right"));
        EXPECT_EQ(sheet->EditorLine()->text(), QStringLiteral("Right"));
    }
}

TEST_F(ValueListEditorTest, EllipsisButtonFiresItsEvent) {
    sheet->SetEllipsis(3, true);
    sheet->SetRow(0);
    Pump();
    // Row 3 has the setting but row 0 is current, so no button may exist yet.
    EXPECT_EQ(sheet->EllipsisButton(), nullptr);

    sheet->SetRow(3);
    Pump();
    ASSERT_NE(sheet->EllipsisButton(), nullptr);
    EXPECT_EQ(sheet->EllipsisButton()->text(), QStringLiteral("..."));
    sheet->EllipsisButton()->click();
    // Fetches the button anew; two clicks must give exactly two events.
    sheet->EllipsisButton()->click();
    EXPECT_EQ(buttonClicks, 2);
    EXPECT_TRUE(FocusInSheet());

    // The button's command may replace the rows under it.
    sheet->OnEditButtonClick = [this] { sheet->SetStrings({QStringLiteral("Filter=*.asm")}); };
    // The handler replaces the rows while this button's click is still running, so the button has
    // to live until the click returns. Pump then clears away what was queued for deletion.
    sheet->EllipsisButton()->click();
    Pump();
    EXPECT_EQ(sheet->Strings(), QStringList({QStringLiteral("Filter=*.asm")}));
    // The new list has a single row, and the setting of old row 3 must not carry over to it.
    EXPECT_EQ(sheet->EllipsisButton(), nullptr);
}

// ---------------------------------------------------------------- keys

TEST_F(ValueListEditorTest, EnterAndTypedCharactersFireOnKeyPressOnce) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
    };
    const Case cases[] = {
        {"plain row", [] {}},
        {"pick list", [this] { sheet->SetPickList(1, {QStringLiteral("OK")}); }},
        {"read only", [this] { sheet->SetReadOnly(1, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sheet->SetStrings(kProps);
        // Has to come after SetStrings, which wipes the row settings.
        c.setUp();
        sheet->SetRow(1);
        Pump();
        ASSERT_TRUE(FocusInSheet());
        keys.clear();
        // Return carries a carriage return as its text and Enter below carries none; both must be
        // reported as character 13.
        Press(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
        Press(QApplication::focusWidget(), Qt::Key_Enter);
        Type(QStringLiteral("a"));
        // Each key is reported once, even if both an editor and the sheet see it. A read-only row
        // reports the 'a' as well, although it does not take it.
        EXPECT_EQ(keys, std::vector<int>({13, 13, 'a'}));
        EXPECT_TRUE(FocusInSheet());
        EXPECT_EQ(sheet->Row(), 1);
    }

    // The inspector applies the value on Enter and may reload the rows right there.
    sheet->SetStrings(kProps);
    sheet->SetRow(1);
    Pump();
    sheet->OnKeyPress = [this](QChar c) {
        if (c == QChar(13))
            sheet->SetStrings({QStringLiteral("Caption=Applied"), QStringLiteral("Name=B")});
    };
    // The rows are replaced inside the key press, and the release still goes to the old widget, so
    // the old editor may only be deleted later, as in Pump.
    Press(QApplication::focusWidget(), Qt::Key_Return);
    Pump();
    EXPECT_EQ(sheet->Strings(), QStringList({QStringLiteral("Caption=Applied"), QStringLiteral("Name=B")}));
    // Row 1 stays current, and in the new list its value is "B".
    EXPECT_EQ(sheet->EditorLine()->text(), QStringLiteral("B"));
    EXPECT_TRUE(FocusInSheet());
}

// ---------------------------------------------------------------- leaving

TEST_F(ValueListEditorTest, LeavingTheSheetFiresOnExitOnce) {
    ASSERT_TRUE(FocusInSheet());
    FocusOther();
    EXPECT_EQ(exits, 1);
    // A local object with a parent: it is destroyed at the end of the test, before the window, and
    // takes itself off the parent's list.
    QLineEdit second(other.get());
    second.show();
    second.setFocus();
    Pump();
    EXPECT_EQ(exits, 1);  // moving about elsewhere is no second exit

    FocusSheet();
    ASSERT_TRUE(FocusInSheet());
    // A widget beside the sheet in its own window counts as leaving too.
    beside->setFocus();
    Pump();
    // The window stays active this time, so watching window activation alone would miss this exit.
    EXPECT_EQ(exits, 2);
}

TEST_F(ValueListEditorTest, OwnDropDownAndRowChangesAreNoExit) {
    sheet->SetPickList(2, {QStringLiteral("alNone"), QStringLiteral("alTop")});
    sheet->SetRow(1);
    // No Pump between the row changes, so several editors come and go before any queued event is
    // handled.
    sheet->SetRow(2);
    sheet->SetRow(0);
    sheet->SetRow(2);
    Pump();
    ASSERT_TRUE(FocusInSheet());

    QComboBox* box = sheet->PickBox();
    ASSERT_NE(box, nullptr);
    box->showPopup();
    Pump();
    ASSERT_TRUE(box->view()->isVisible());
    // The drop-down really holds the focus here, a window apart from the sheet's.
    ASSERT_EQ(QApplication::focusWidget(), box->view());
    // Picks while the list is open; hidePopup then closes it, as a real choice would.
    box->setCurrentIndex(1);
    box->hidePopup();
    Pump();
    EXPECT_EQ(sheet->Value(2), QStringLiteral("alTop"));
    // The focus went to another window and came back, yet none of it counts.
    EXPECT_EQ(exits, 0);

    // Shows that the exception for the drop-down ends with it: a real departure still counts.
    FocusOther();
    EXPECT_EQ(exits, 1);
}

TEST_F(ValueListEditorTest, WhatTheEllipsisCommandOpensIsNoExit) {
    sheet->SetEllipsis(3, true);
    sheet->SetRow(3);
    Pump();
    ASSERT_NE(sheet->EllipsisButton(), nullptr);
    // The command's box takes the focus while it is open and gives it back.
    sheet->OnEditButtonClick = [this] {
        FocusOther();
        FocusSheet();
    };
    // The handler pumps events itself, so the focus really leaves and returns before click comes
    // back.
    sheet->EllipsisButton()->click();
    EXPECT_EQ(exits, 0);
    ASSERT_TRUE(FocusInSheet());

    // Once the command is over, exits must count again; a guard left set would show up here.
    FocusOther();
    EXPECT_EQ(exits, 1);
}

// ---------------------------------------------------------------- look

TEST_F(ValueListEditorTest, DraggingTheColumnLineResizesTheNames) {
    EXPECT_EQ(sheet->ColWidth(0), 81);
    EXPECT_EQ(sheet->ColWidth(1), 94);
    EXPECT_EQ(sheet->Grid()->rowHeight(0), 16);
    EXPECT_TRUE(sheet->Grid()->showGrid());

    QWidget* viewport = sheet->Grid()->viewport();
    // The x position where the second column starts, which is the line to drag.
    const int edge = sheet->Grid()->columnViewportPosition(1);
    // The events go to the viewport, which is where a scroll area receives its mouse input. A y of
    // 5 lies inside the first row, 16 high.
    auto mouse = [&](QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF at(x, 5);
        QMouseEvent e(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &e);
    };
    // Grabs the line one pixel to its left.
    mouse(QEvent::MouseButtonPress, edge - 1, Qt::LeftButton, Qt::LeftButton);
    // A move has no button that caused it, only buttons held down, hence the two different
    // arguments.
    mouse(QEvent::MouseMove, edge + 20, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, edge + 20, Qt::LeftButton, Qt::NoButton);
    // The pointer ends 20 to the right of the line: 81 + 20 = 101. It travelled 21 from the press,
    // so the width follows the line and not the distance moved. The second column keeps its width.
    EXPECT_EQ(sheet->ColWidth(0), 101);
    EXPECT_EQ(sheet->ColWidth(1), 94);

    // A press away from the line selects a row instead.
    mouse(QEvent::MouseButtonPress, 10, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, 60, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 60, Qt::LeftButton, Qt::NoButton);
    // The pointer moved 50 pixels with the button down, and the width stays: the earlier release
    // must have ended the first drag.
    EXPECT_EQ(sheet->ColWidth(0), 101);
}

}  // namespace
}  // namespace qx

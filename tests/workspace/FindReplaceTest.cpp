// Find, find next, replace and go to line on the active page's editor, through the
// dialogs and their menu items.
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "platform/Application.h"
#include "support/SkeletonFixture.h"
#include "support/QtPrinters.h"
#include "support/RealKeys.h"
#include "workspace/SearchOptions.h"
#include "workspace/SourceSkeleton.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmFind.h"
#include "workspace/TfrmGoto.h"
#include "workspace/TfrmMain.h"
#include "workspace/TfrmReplace.h"

namespace qx::test {
namespace {

// Drives the search, replace and go-to-line dialogs as a user would and reads the outcome back
// from the editor: a test fills a combo box, runs a button handler, menu item or key press, then
// compares the selection in ed through Sel(), or the text itself. Message boxes are collected in
// Boxes(), which grows in order until MessageBoxHook::Clear(), so the expected sizes are running
// totals within a test. Answers to a prompt have to be queued before the action that raises it.
// The closing SearchOptions test needs no window and calls the helper functions directly.
class FindReplaceTest : public SkeletonFixture {
protected:
    // 1-based line and first selected column, and the selection's length.
    static std::tuple<int, int, int> Sel(SynEdit* e) {
        const QPoint b = e->BlockBegin();
        return {b.y(), b.x(), e->SelEnd() - e->SelStart()};
    }
    static void PressKey(QWidget* w, int key) {
        w->setFocus();
        // The event carries text as well as a key code: a carriage return for Key_Return and the
        // escape character for whatever else is passed, so a third kind of key would need its own
        // text here.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Return ? "\r" : "\x1b");
        QCoreApplication::sendEvent(w, &press);
    }
    static QStringList Items(QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out.append(box->itemText(i));
        return out;
    }
};

TEST_F(FindReplaceTest, FindAndFindNextWalkTheSkeleton) {
    frmMain->MenuItem("nFind")->trigger();
    EXPECT_TRUE(frmFind->isVisible());
    frmFind->ComboBox->setEditText("WndProc");
    frmFind->btnOKClick(frmFind->btnOK);
    EXPECT_FALSE(frmFind->isVisible());
    EXPECT_EQ(Sel(ed), std::make_tuple(58, 14, 7));
    const std::tuple<int, int, int> next[] = {{58, 29, 7}, {84, 1, 7}, {94, 1, 7}};
    for (const auto& n : next) {
        frmMain->MenuItem("nFindNext")->trigger();
        EXPECT_EQ(Sel(ed), n);
    }
    EXPECT_TRUE(Boxes().isEmpty());
    // The four occurrences are used up, so this fifth search is the first to raise a box.
    frmMain->nFindNextClick(frmMain);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Текст 'WndProc' больше не найден"));
    EXPECT_EQ(Boxes()[0].caption, QString());
    EXPECT_EQ(Boxes()[0].icon, MsgIcon::Information);
    EXPECT_EQ(Items(frmFind->ComboBox), QStringList({"WndProc"}));

    frmFind->CheckBox1->setChecked(true);
    ed->SetCaretXY(1, 1);
    frmFind->btnOKClick(frmFind->btnOK);
    EXPECT_EQ(Sel(ed), std::make_tuple(58, 29, 7));
    frmFind->ComboBox->setEditText("wndproc");  // the history ignores case
    frmFind->btnOKClick(frmFind->btnOK);
    EXPECT_EQ(Items(frmFind->ComboBox), QStringList({"WndProc"}));
}

TEST_F(FindReplaceTest, FindNextWithoutTextAndSearchTextsThatFindNothing) {
    frmMain->nFindNextClick(frmMain);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Нет заданного текста для поиска"));
    frmFind->ComboBox->setEditText("WndProc\nend");
    // A successful search hides the dialog, so it has to be visible beforehand for the visibility
    // check after the miss to mean anything.
    frmFind->Show();
    frmFind->btnOKClick(frmFind->btnOK);
    ASSERT_EQ(Boxes().size(), 2);
    EXPECT_EQ(Boxes()[1].text, QStringLiteral("Текст 'WndProc\nend' больше не найден"));
    EXPECT_TRUE(frmFind->isVisible());  // a miss keeps the dialog open
}

TEST_F(FindReplaceTest, SeedingFromTheSelection) {
    frmCodeEdit->pNewPageClick(frmCodeEdit);
    frmCodeEdit->PageControl->setCurrentIndex(2);
    SynEdit* page = frmCodeEdit->PageEditor(2);
    // 45 characters leave room for both selections below, 39 and 40 long, within one line.
    page->Lines().SetText(QString(45, u'x'));
    const struct {
        int length;
        bool seeded;
    } cases[] = {{39, true}, {40, false}};
    // The boundary lies between the two lengths: 39 selected characters are copied into both
    // dialogs, 40 leave "old" in place. The 40 case has to come last, because the check after the
    // loop relies on "old" and RadioButton4 surviving from it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        frmFind->ComboBox->setEditText("old");
        frmReplace->ComboBox1->setEditText("old");
        frmFind->RadioButton4->setChecked(!c.seeded);
        frmReplace->RadioButton10->setChecked(!c.seeded);
        // The end column is exclusive, hence length + 1: columns 1 to 40 select 39 characters.
        page->SetSelection(1, 1, c.length + 1, 1);
        frmMain->nFindClick(frmMain);
        frmMain->nReplaceClick(frmMain);
        const QString expected = c.seeded ? QString(c.length, u'x') : QStringLiteral("old");
        EXPECT_EQ(frmFind->ComboBox->currentText(), expected);
        EXPECT_EQ(frmReplace->ComboBox1->currentText(), expected);
        EXPECT_EQ(frmFind->RadioButton3->isChecked(), c.seeded);
        EXPECT_EQ(frmFind->RadioButton4->isChecked(), !c.seeded);
        EXPECT_EQ(frmReplace->RadioButton10->isChecked(), !c.seeded);
    }
    page->SetCaretXY(1, 1);  // nothing selected: the settings stay
    frmMain->nFindClick(frmMain);
    EXPECT_EQ(frmFind->ComboBox->currentText(), QStringLiteral("old"));
    EXPECT_TRUE(frmFind->RadioButton4->isChecked());
}

// The search text comes selected, so the next word typed replaces it; seeded from a
// selection or kept from the last search alike.
TEST_F(FindReplaceTest, DialogsOpenWithTheSearchTextSelected) {
    const struct {
        TForm* dialog;
        QComboBox* box;
        Qt::Key key;
    } dialogs[] = {{frmFind, frmFind->ComboBox, Qt::Key_F}, {frmReplace, frmReplace->ComboBox1, Qt::Key_R}};
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.dialog->Name().toStdString());
        for (const bool seeded : {false, true}) {
            d.box->setEditText(QStringLiteral("BN_CLICKEDProc"));
            ASSERT_TRUE(Activate(frmCodeEdit));
            if (seeded)
                ed->SetSelection(2, 29, 7, 29);  // "const" of ".const"
            else
                ed->SetCaretXY(1, 1);
            ed->setFocus();
            test::PressKey(d.key, Qt::ControlModifier);
            ASSERT_TRUE(QTest::qWaitForWindowActive(d.dialog));
            TypeKeys(QStringLiteral("1999"));
            EXPECT_EQ(d.box->currentText(), QStringLiteral("1999")) << seeded;
            test::PressKey(Qt::Key_Escape);
            EXPECT_FALSE(d.dialog->isVisible());
        }
    }
}

TEST_F(FindReplaceTest, ReplaceAllWithThePrompt) {
    frmMain->MenuItem("nReplace")->trigger();
    frmReplace->ComboBox1->setEditText("eax");
    frmReplace->ComboBox2->setEditText("ebx");
    EXPECT_TRUE(frmReplace->CheckBox5->isChecked());
    frmReplace->RadioButton7->setChecked(true);
    // The answers are used in the order they are queued, one per prompt. Yes replaces the first
    // "eax", No skips the second, and All replaces the third and the rest without asking again,
    // which is why three boxes are expected.
    MessageBoxHook::Answer(mrYes);
    MessageBoxHook::Answer(mrNo);
    MessageBoxHook::Answer(mrAll);
    const QStringList before = ed->Lines().ToStringList();
    frmReplace->btnReplaceAllClick(frmReplace->btnReplaceAll);
    ASSERT_EQ(Boxes().size(), 3);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Заменить текст 'eax' текстом 'ebx'?"));
    EXPECT_EQ(Boxes()[0].buttons, mbYes | mbNo | mbCancel | mbAll);
    const QStringList after = ed->Lines().ToStringList();
    EXPECT_EQ(after[16], QStringLiteral("\txor\t\tebx,eax"));
    EXPECT_EQ(after[91], QStringLiteral("\txor\t\tebx,ebx"));
    // These are 1-based line numbers, so the lists are read at line - 1. They come after the All
    // answer, so each "eax" in them must have changed.
    for (int line : {19, 48, 51, 66, 67, 69, 72, 77, 81}) {
        SCOPED_TRACE(line);
        QString expected = before[line - 1];
        EXPECT_EQ(after[line - 1], expected.replace("eax", "ebx"));
    }
    EXPECT_FALSE(frmReplace->isVisible());
    // A single undo takes back the whole run, the individually confirmed replacement included.
    ed->Undo();
    EXPECT_EQ(ed->Lines().ToStringList(), before);
}

TEST_F(FindReplaceTest, ReplaceOneAndItsMissNamesTheSearchText) {
    // No prompt is wanted here. With the box cleared, the replacement goes through unasked, and
    // the one message box counted below belongs to the miss.
    frmReplace->CheckBox5->setChecked(false);
    frmReplace->ComboBox1->setEditText("WinMain");
    frmReplace->ComboBox2->setEditText("MainProc");
    frmReplace->Show();
    PressKey(frmReplace->ComboBox2, Qt::Key_Return);  // Enter replaces one
    EXPECT_EQ(ed->Lines().Strings(14), QStringLiteral("MainProc proto :DWORD,:DWORD,:DWORD,:DWORD"));
    EXPECT_FALSE(frmReplace->isVisible());
    frmReplace->ComboBox1->setEditText("nothing here");
    frmReplace->btnReplaceClick(frmReplace->btnReplace);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Текст 'nothing here' больше не найден"));
    // A text that was not found still enters the search history, after the older entry. The
    // replacement history stays at one entry because both runs used "MainProc".
    EXPECT_EQ(Items(frmReplace->ComboBox1), QStringList({"WinMain", "nothing here"}));
    EXPECT_EQ(Items(frmReplace->ComboBox2), QStringList({"MainProc"}));
    frmReplace->Show();
    PressKey(frmReplace->ComboBox1, Qt::Key_Escape);
    EXPECT_FALSE(frmReplace->isVisible());
}

TEST_F(FindReplaceTest, ThePromptMapsItsAnswers) {
    const struct {
        // mrOk is not among the buttons the prompt offers (Yes, No, Cancel, All); such an answer
        // ends as raSkip, so the text is left alone.
        int answer;
        SynReplaceAction expected;
    } cases[] = {{mrYes, raReplace}, {mrNo, raSkip}, {mrAll, raReplaceAll}, {mrCancel, raCancel}, {mrOk, raSkip}};
    for (const auto& c : cases) {
        MessageBoxHook::Answer(c.answer);
        SynReplaceAction action = raSkip;
        frmCodeEdit->MainEditReplaceText(ed, "a", "b", 1, 1, action);
        EXPECT_EQ(action, c.expected);
    }
}

TEST_F(FindReplaceTest, GoToLine) {
    frmMain->MenuItem("nGoTo")->trigger();
    EXPECT_EQ(TForm::ModalShown(), QStringList({"frmGoto"}));
    frmGoto->Show();
    frmGoto->ComboBox->setEditText("95");
    PressKey(frmGoto->ComboBox, Qt::Key_Return);
    EXPECT_EQ(Sel(ed), std::make_tuple(95, 1, 9));
    EXPECT_EQ(ed->CaretX(), 10);
    EXPECT_FALSE(frmGoto->isVisible());
    EXPECT_EQ(Items(frmGoto->ComboBox), QStringList({"95"}));

    // The skeleton has 95 lines, so 96 is the first number too high and 0 the first too low. "abc"
    // fails earlier, when it is converted to a number, and has a message of its own.
    const struct {
        const char* text;
        const char* message;
    } bad[] = {{"96", "Номер строки должен быть между 1 и 95"},
               {"0", "Номер строки должен быть между 1 и 95"},
               {"-3", "Номер строки должен быть между 1 и 95"},
               {"abc", "'abc' is not a valid integer value"}};
    for (const auto& b : bad) {
        SCOPED_TRACE(b.text);
        MessageBoxHook::Clear();
        frmGoto->Show();
        frmGoto->ComboBox->setEditText(b.text);
        RunReported([] { frmGoto->btnOKClick(frmGoto->btnOK); });
        ASSERT_EQ(Boxes().size(), 1);
        EXPECT_EQ(Boxes()[0].text, QString::fromUtf8(b.message));
        // A rejected entry keeps the dialog open for correction, and the history checked after the
        // loop shows that none of them is remembered.
        EXPECT_TRUE(frmGoto->isVisible());
    }
    EXPECT_EQ(Items(frmGoto->ComboBox), QStringList({"95"}));
    MessageBoxHook::Clear();
    // The combo box still holds "abc", the last entry of the loop, so Enter meets the same
    // conversion failure as the button did.
    PressKey(frmGoto->ComboBox, Qt::Key_Return);  // Enter reports a bad number too
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("'abc' is not a valid integer value"));
    EXPECT_TRUE(frmGoto->isVisible());
    PressKey(frmGoto->ComboBox, Qt::Key_Escape);
    EXPECT_FALSE(frmGoto->isVisible());

    MessageBoxHook::Clear();
    frmCodeEdit->PageControl->setCurrentIndex(1);  // ResEdit is empty
    frmGoto->ComboBox->setEditText("1");
    frmGoto->btnOKClick(frmGoto->btnOK);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Нет строк для перехода"));
}

// Ctrl+G typed in the code editor, then each text typed into the dialog with Enter, as
// the keyboard does it. Returns the number box's selected text after every Enter that left
// the dialog open (an error box was shown).
QStringList GoToByKeys(const QStringList& typed) {
    QStringList selectedAfterError;
    QObject typing;  // a dialog that did not open leaves no typing behind
    TForm::SetModalHook(false);
    QTimer::singleShot(0, &typing, [&] {
        if (QTest::qWaitForWindowActive(frmGoto))
            for (const QString& text : typed) {
                TypeKeys(text);
                test::PressKey(Qt::Key_Return);
                if (!frmGoto->isVisible())
                    break;
                selectedAfterError.append(frmGoto->ComboBox->lineEdit()->selectedText());
            }
        frmGoto->Hide();
    });
    test::PressKey(Qt::Key_G, Qt::ControlModifier);
    TForm::SetModalHook(true);
    return selectedAfterError;
}

// Each time the dialog shows, the last number comes selected, so the one typed replaces
// it; after an error box the text is selected again for the next try.
TEST_F(FindReplaceTest, GoToByKeysReplacesTheNumberShown) {
    QStringList lines = SourceSkeleton();
    for (int i = int(lines.size()); i < 130; ++i)
        lines.append(QStringLiteral("\tnop"));
    ed->Lines().LoadLines(lines);
    ASSERT_TRUE(Activate(frmCodeEdit));
    ed->setFocus();
    const struct {
        QStringList typed;
        int line;               // the caret's line afterwards
        QStringList selected;   // the box's selection after each error box
    } steps[] = {
        {{"10"}, 10, {}},
        {{"123"}, 123, {}},
        {{"12"}, 12, {}},  // a number the history begins with is not completed to it
        {{"abc", "7"}, 7, {"abc"}},
        {{"\b", "8"}, 8, {""}},  // the box emptied
        {{"999", "9"}, 9, {"999"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.typed.join(u',').toStdString());
        MessageBoxHook::Clear();
        EXPECT_EQ(GoToByKeys(s.typed), s.selected);
        EXPECT_EQ(Boxes().size(), s.selected.size());
        EXPECT_FALSE(frmGoto->isVisible());
        EXPECT_EQ(ed->CaretY(), s.line);
        ASSERT_TRUE(QTest::qWaitForWindowActive(frmCodeEdit));
    }
}

TEST(SearchOptions, ChoicesGiveTheirFlagsAndHistoriesTakeNoDuplicates) {
    SearchChoices c;
    EXPECT_EQ(BuildSearchOptions(c), 0u);
    // With all six choices set, the result is the six flags combined and nothing else.
    c = {true, true, true, true, true, true};
    EXPECT_EQ(BuildSearchOptions(c),
              ssoWholeWord | ssoMatchCase | ssoEntireScope | ssoSelectedOnly | ssoBackwards | ssoPrompt);
    QStringList h;
    EXPECT_TRUE(AddToHistory(h, "Ёлка"));
    // The comparison ignores case for Cyrillic letters too, and the first spelling is the one
    // kept. An empty string is refused in the same way, with false and an unchanged list.
    EXPECT_FALSE(AddToHistory(h, "ёЛКА"));
    EXPECT_FALSE(AddToHistory(h, ""));
    EXPECT_EQ(h, QStringList({"Ёлка"}));
}

}  // namespace
}  // namespace qx::test

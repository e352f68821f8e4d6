// The case, blank, comment and character tools: the text rules, and the commands on the
// active page's editor from the Edit menu and the popups.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>

#include "platform/Application.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"
#include "workspace/TextTools.h"
#include "workspace/TfrmChars.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

// InvertCase1251 swaps the case of Latin and Cyrillic letters but leaves Ё and ё alone, while the
// lower and upper conversions map them. CapitaliseWords raises the letter at the start of the text
// and after a single blank or tab; after two blanks or a line break the letter stays small, as the
// m of messageBox does.
TEST(TextTools, CaseConversions) {
    const struct {
        QString (*convert)(const QString&);
        const char* in;
        const char* out;
    } cases[] = {
        {InvertCase1251, "mov EAX,[ebx]", "MOV eax,[EBX]"},
        {InvertCase1251, "Привет Ёё 9_@", "пРИВЕТ Ёё 9_@"},
        {LowerCase1251, "MOV ЁЛКА Ў", "mov ёлка ў"},
        {UpperCase1251, "mov ёлка ў µ ß", "MOV ЁЛКА Ў µ ß"},  // µ and ß have no partner in the code page
        {CapitaliseWords, "invoke  messageBox", "Invoke  messageBox"},
        {CapitaliseWords, "a b\tc\r\nd ", "A B\tC\r\nd "},
        {CapitaliseWords, "ёж ёж", "Ёж Ёж"},
        {CapitaliseWords, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(c.convert(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
    }
}

// A rule gets one line without its break. The blank rules also strip control characters, here 1
// and 2. UncommentLine takes out one semicolon, and only where nothing but blanks stands before
// it: indentation stays, and a semicolon after code or inside a quoted string isn't touched. A
// count longer than the line leaves an empty line.
TEST(TextTools, LineRules) {
    const struct {
        LineRule rule;
        const char* in;
        const char* out;
    } cases[] = {
        {DeleteBlanksLeft, " \t\x01x y ", "x y "},
        {DeleteBlanksRight, " x y \t\x02", " x y"},
        {CommentLine, "", ";"},
        {UncommentLine, ";\tmov eax,1", "\tmov eax,1"},
        {UncommentLine, "\t; note", "\t note"},
        {UncommentLine, "\tmov eax,1 ; one", "\tmov eax,1 ; one"},
        {UncommentLine, "db \"a;b\",0", "db \"a;b\",0"},
        {UncommentLine, ";;x", ";x"},
        {UncommentLine, "", ""},
        {[](const QString& l) { return DeleteCharsRight(l, 3); }, "abcdef", "abc"},
        {[](const QString& l) { return DeleteCharsRight(l, 3); }, "abc", ""},
        {[](const QString& l) { return DeleteCharsLeft(l, 3); }, "abcdef", "def"},
        {[](const QString& l) { return DeleteCharsLeft(l, 3); }, "ab", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(c.rule(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
    }
}

// A break at the end of the selection closes the last line and starts no new one, so the first
// case gives two commented lines and not a third with a lone semicolon. An empty line inside the
// text does get its semicolon.
TEST(TextTools, RewrittenLinesEndWithABreakOnlyWhenTheSelectionDid) {
    EXPECT_EQ(RewriteSelectedLines("a\r\nb\r\n", CommentLine), QStringLiteral(";a\r\n;b\r\n"));
    EXPECT_EQ(RewriteSelectedLines("a\r\nb", CommentLine), QStringLiteral(";a\r\n;b"));
    EXPECT_EQ(RewriteSelectedLines("mid", CommentLine), QStringLiteral(";mid"));
    EXPECT_EQ(RewriteAllLines({"a", "", "b"}, CommentLine), QStringLiteral(";a\r\n;\r\n;b"));
}

// The mode name picks the rule; the add modes use the text argument and the delete modes the
// count. An unknown name returns false, so a rule is called only after the return value has been
// checked.
TEST(TextTools, CharsModes) {
    LineRule rule;
    ASSERT_TRUE(CharsRule("AddCharLeft", "\t;", 0, rule));
    EXPECT_EQ(rule("x"), QStringLiteral("\t;x"));
    ASSERT_TRUE(CharsRule("AddCharRight", " ;", 0, rule));
    EXPECT_EQ(rule("x"), QStringLiteral("x ;"));
    ASSERT_TRUE(CharsRule("DelCharLeft", "", 2, rule));
    EXPECT_EQ(rule("xyz"), QStringLiteral("z"));
    EXPECT_FALSE(CharsRule("delcharleft", "", 2, rule));  // compared exactly
    EXPECT_TRUE(IsDeleteMode("DelCharRight"));
    EXPECT_FALSE(IsDeleteMode("AddCharRight"));
}

class TextToolCommandsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Start();
    }
    // Object names are looked up in two steps because the popups keep these actions in submenus. A
    // misspelt submenu name yields a null pointer and crashes the second lookup.
    static QAction* Popup(QMenu* menu, const char* sub, const char* name) {
        return menu->findChild<QMenu*>(QLatin1String(sub))->findChild<QAction*>(QLatin1String(name));
    }
};

TEST_F(TextToolCommandsTest, CaseToolsNeedASelection) {
    SynEdit* ed = frmCodeEdit->MainEdit;
    ed->Lines().LoadLines({"mov EAX,[ebx]", "invoke  messageBox"});
    ed->SetCaretXY(1, 1);
    frmMain->MenuItem("nsInvertCase")->trigger();
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Необходимо выделить текст"));
    // Columns and lines count from 1 and the end column is exclusive: mov EAX,[ebx] has 13
    // characters, so 14 takes in the whole line. The result also proves that the refused call
    // above changed nothing, since a second inversion would have restored the text.
    ed->SetSelection(1, 1, 14, 1);
    frmMain->MenuItem("nsInvertCase")->trigger();
    EXPECT_EQ(ed->Lines().Strings(0), QStringLiteral("MOV eax,[EBX]"));
    ed->SetSelection(1, 2, 19, 2);
    Popup(frmCodeEdit->PopupMenu1, "pRegME", "psWordRegME")->trigger();
    EXPECT_EQ(ed->Lines().Strings(1), QStringLiteral("Invoke  messageBox"));
    ed->SelectAll();
    frmMain->MenuItem("nsUpperCase")->trigger();
    EXPECT_EQ(ed->Lines().ToStringList(), QStringList({"MOV EAX,[EBX]", "INVOKE  MESSAGEBOX"}));
    // One step takes back the upper-casing of both lines and leaves the two earlier edits in
    // place.
    ed->Undo();
    EXPECT_EQ(ed->Lines().ToStringList(), QStringList({"MOV eax,[EBX]", "Invoke  messageBox"}));
}

TEST_F(TextToolCommandsTest, RemoveCommentsOnTheResourcePageIsOneUndoStep) {
    frmCodeEdit->PageControl->setCurrentIndex(1);
    SynEdit* ed = frmCodeEdit->ResEdit;
    const QStringList before = {";\tmov eax,1", "\t; note", "\tmov eax,1 ; one", "db \"a;b\",0", ";;x"};
    ed->Lines().LoadLines(before);
    // With nothing selected the command covers the page's whole text, and it acts on ResEdit
    // because page 1 is current.
    Popup(frmCodeEdit->PopupMenu2, "nCommentsRE", "nDelComents")->trigger();
    EXPECT_EQ(ed->Lines().ToStringList(),
              QStringList({"\tmov eax,1", "\t note", "\tmov eax,1 ; one", "db \"a;b\",0", ";x"}));
    ed->Undo();
    EXPECT_EQ(ed->Lines().ToStringList(), before);
}

TEST_F(TextToolCommandsTest, LineToolsOnASelectionKeepTheLinesAround) {
    SynEdit* ed = frmCodeEdit->MainEdit;
    ed->Lines().LoadLines({"  one  ", "  two  ", "three"});
    ed->SetSelection(3, 1, 4, 2);  // from inside line 1 to inside line 2
    frmMain->MenuItem("pAddComment")->trigger();
    EXPECT_EQ(ed->Lines().ToStringList(), QStringList({"  ;one  ", ";  two  ", "three"}));
    ed->SetSelection(1, 1, 1, 3);  // two whole lines with their line breaks
    frmMain->MenuItem("nsDelSpLeft")->trigger();
    EXPECT_EQ(ed->Lines().ToStringList(), QStringList({";one  ", ";  two  ", "three"}));
    ed->SetCaretXY(1, 1);
    frmMain->MenuItem("nsDelSpRight")->trigger();
    EXPECT_EQ(ed->Lines().ToStringList(), QStringList({";one", ";  two", "three"}));
    frmMain->MenuItem("pAddComment")->trigger();  // the whole text gains no empty line
    EXPECT_EQ(ed->Lines().ToStringList(), QStringList({";;one", ";;  two", ";three"}));
}

TEST_F(TextToolCommandsTest, DeleteCharactersThroughTheDialog) {
    frmCodeEdit->PageControl->setCurrentIndex(1);
    SynEdit* ed = frmCodeEdit->ResEdit;
    ed->Lines().LoadLines({"abcdef", "ab"});
    frmMain->MenuItem("nsDelCharRight")->trigger();
    EXPECT_EQ(TForm::ModalShown(), QStringList({"frmChars"}));
    EXPECT_EQ(frmChars->Caption(), QStringLiteral("Удалить символы"));
    EXPECT_EQ(frmChars->Label->text(), QStringLiteral("Количество:"));
    // The label carries the mode name to btnOKClick, which picks the line rule by it; the
    // unknown-mode test overwrites it for that reason.
    EXPECT_EQ(frmChars->LblTmp->text(), QStringLiteral("DelCharRight"));
    frmChars->Show();
    EXPECT_TRUE(frmChars->Edit->isVisible());
    EXPECT_FALSE(frmChars->Memo->isVisible());
    frmChars->Edit->setFocus();
    // Key events go through the field's digit filter; setText would bypass it.
    for (const char* key : {"x", "3"}) {
        QKeyEvent press(QEvent::KeyPress, key[0] == 'x' ? Qt::Key_X : Qt::Key_3, Qt::NoModifier, key);
        QCoreApplication::sendEvent(frmChars->Edit, &press);
    }
    EXPECT_EQ(frmChars->Edit->text(), QStringLiteral("3"));  // the letter is dropped
    frmChars->btnOKClick(frmChars->btnOK);
    EXPECT_EQ(ed->Lines().ToStringList(), QStringList({"abc", ""}));
    EXPECT_FALSE(frmChars->isVisible());

    frmChars->Show();  // an empty count: the conversion error, nothing changes, the dialog stays
    MessageBoxHook::Clear();
    // Showing the dialog has emptied the field, so the 3 typed before is gone. RunReported turns
    // the exception into a recorded box instead of letting it leave the test.
    RunReported([] { frmChars->btnOKClick(frmChars->btnOK); });
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("'' is not a valid integer value"));
    EXPECT_EQ(ed->Lines().ToStringList(), QStringList({"abc", ""}));
    EXPECT_TRUE(frmChars->isVisible());
}

TEST_F(TextToolCommandsTest, AddCharactersAndUnknownModes) {
    SynEdit* ed = frmCodeEdit->MainEdit;
    ed->Lines().LoadLines({"a", "", "b"});
    frmMain->nsAddCharLeftClick(frmMain);
    frmChars->Show();
    EXPECT_TRUE(frmChars->Memo->isVisible());
    EXPECT_EQ(frmChars->Caption(), QStringLiteral("Добавить символы"));
    auto* mime = new QMimeData;
    mime->setText("\t; x\r\nsecond line");
    QApplication::clipboard()->setMimeData(mime);
    frmChars->Memo->paste();  // a paste keeps its first line
    EXPECT_EQ(frmChars->Memo->Text(), QStringLiteral("\t; x"));
    frmChars->btnOKClick(frmChars->btnOK);
    EXPECT_EQ(ed->Lines().ToStringList(), QStringList({"\t; xa", "\t; x", "\t; xb"}));

    // A mode name that no rule knows: the handler names it in a box and leaves the editor
    // unchanged.
    frmChars->LblTmp->setText("Shift");
    frmChars->btnOKClick(frmChars->btnOK);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Unknown operation: Shift"));
    EXPECT_EQ(ed->Lines().ToStringList(), QStringList({"\t; xa", "\t; x", "\t; xb"}));
}

TEST_F(TextToolCommandsTest, AMissingPageEditorIsNamed) {
    frmCodeEdit->pNewPageClick(frmCodeEdit);
    frmCodeEdit->PageControl->setCurrentIndex(2);
    // The page stays while its editor goes. The message names the editor by the page index plus
    // one, so index 2 gives SynEdit3.
    delete frmCodeEdit->PageEditor(2);
    frmMain->MenuItem("pAddComment")->trigger();
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Неудается найти редактор кода с именем 'SynEdit3'"));
}

// Captions are compared in menu order; an empty one stands for a separator. The two popups order
// their delete entries differently: blanks come first on the resource page, characters first on
// the main one.
TEST_F(TextToolCommandsTest, PopupCaptions) {
    const struct {
        QMenu* popup;
        const char* sub;
        QStringList captions;
    } menus[] = {
        {frmCodeEdit->PopupMenu2, "nAddChRE", {"Добавить символы слева", "Добавить симолы справа"}},
        {frmCodeEdit->PopupMenu2,
         "nDelChRE",
         {"Удалить пробелы слева", "Удалить пробелы справа", "", "Удалить символы слева", "Удалить символы справа"}},
        {frmCodeEdit->PopupMenu1,
         "pDelChME",
         {"Удалить символы слева", "Удалить символы справа", "", "Удалить пробелы слева", "Удалить пробелы справа"}},
        {frmCodeEdit->PopupMenu1,
         "pRegME",
         {"нижний регистр", "ВЕРХНИЙ РЕГИСТР", "иНВЕРТИРОВАТЬ рЕГИСТР", "Каждое С Большой Буквы"}},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.sub);
        QStringList captions;
        for (QAction* a : m.popup->findChild<QMenu*>(QLatin1String(m.sub))->actions())
            captions.append(a->text());
        EXPECT_EQ(captions, m.captions);
    }
}

}  // namespace
}  // namespace qx::test

// F8 on a design of several control kinds, made and edited as the user makes them: the
// lines of the static text, edit, memo, check box, combo box and open dialog, the
// buttons' click branches and the window font, committed into the code editor.
#include <gtest/gtest.h>

#include "app/MainUnit.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "settings/TfrmOptions.h"
#include "platform/SynEdit.h"
#include "platform/ValueListEditor.h"
#include "support/DesignFixture.h"
#include "support/QtPrinters.h"
#include "workspace/SourceSkeleton.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

// Works through the menu, the property sheet and the project's INI values, then reads the code
// editor back as whole lines. Lines are compared exactly, tabs included: the same statement with
// two tabs stands under WM_CREATE and with five in a button's click branch, and that is how the
// tests tell the places apart.
class ControlBlocksF8 : public DesignFixture {
protected:
    static void PressF8() { frmMain->MenuItem("nMASM")->trigger(); }
    // Puts the rows into the sheet in place of what it showed and applies them as the user's click
    // does.
    static void ApplyRows(const QStringList& rows) {
        Sheet()->SetStrings(rows);
        frmMain->nApplyPropClick(frmObjInspector);
    }
    static QStringList Lines() { return Main().ToStringList(); }
    // The count lines directly under the first line equal to marker.
    static QStringList Under(const QString& marker, int count) {
        // If the marker is missing, indexOf gives -1 and the first lines of the source come back,
        // so a lost marker shows as a mismatch and not as an empty list. Near the end of the
        // source the result may be shorter than count.
        const QStringList lines = Lines();
        return lines.mid(lines.indexOf(marker) + 1, count);
    }
    // Gives the first match, or -1 when no line is equal; the tests use -1 to show that a line is
    // gone.
    static int At(const QString& line) { return int(Lines().indexOf(line)); }

    // The design of the scenarios: a button, a static text, an edit, a memo, a check box,
    // a combo box and an open dialog, in this order, with their sheets applied.
    static void MakeDesign() {
        // One control of each kind, with IDs 1 to 7 in this order. The expected blocks list them
        // the other way round, from the combo box down to the button.
        for (const char* item : {"nCrButton", "nCrLabel", "nCrEdit", "nCrMemo", "nCrCheckBox", "nCrComboBox",
                                 "nCrOpenDialog"})
            Menu(item);
        ApplyRows({"Name=button1", "ID=1", "Caption=OK", "Height=25", "Left=8", "Top=8", "Visible=True", "Width=75"});
        ApplyRows({"Name=label1", "ID=2", "Caption=Name:", "Height=13", "Left=8", "Top=40", "Visible=True",
                   "Width=32"});
        // A static text sizes itself to its caption in the font at hand; the scenario's size
        // is that of the designer's own font.
        frmFormEdit->FindDesignedControl("label1")->setGeometry(8, 40, 32, 13);
        ApplyRows({"Name=edit1", "ID=3", "Height=21", "Left=48", "Text=", "Top=40", "Visible=True", "Width=121"});
        ApplyRows({"Name=memo1", "ID=4", "Height=89", "Left=8", "Text=Line one\r\nLine two", "Top=72",
                   "Visible=True", "Width=185"});
        ApplyRows({"Name=checkbox1", "ID=5", "Caption=Remember", "Height=17", "Left=8", "Top=168", "Visible=True",
                   "Width=100"});
        ApplyRows({"Name=combobox1", "ID=6", "Height=64", "Left=8", "Top=192", "Visible=True", "Width=145"});
        ApplyRows({"Name=opendlg1", "ID=7", "Assotiate=WM_CREATE", "Filter=Text files=*.txt|All=*.*|",
                   "Title=Open File Dialog"});
        Sheet()->SetStrings({});
    }
    // The open dialog's code as F8 writes it, 15 lines. Some tests count on the positions: 10 is
    // the GetOpenFileName call, 11 the .IF, 12 the caption, 13 the .ENDIF. A line added here
    // shifts them.
    static QStringList Body(const QString& indent) {
        const QStringList lines = {
            "mov\t\topendlg1STR.lStructSize,SIZEOF opendlg1STR",
            "push\thWnd",
            "pop\t\topendlg1STR.hWndOwner",
            "push\thInstance",
            "pop\t\topendlg1STR.hInstance",
            "mov\t\topendlg1STR.lpstrFilter,offset Filteropendlg1",
            "mov\t\topendlg1STR.lpstrFile,offset buffer",
            "mov\t\topendlg1STR.nMaxFile,260",
            "mov\t\topendlg1STR.Flags,OFN_FILEMUSTEXIST or OFN_LONGNAMES or OFN_EXPLORER or OFN_HIDEREADONLY",
            "mov\t\topendlg1STR.lpstrTitle,offset Titleopendlg1",
            "invoke\tGetOpenFileName,ADDR opendlg1STR",
            ".IF eax != 0",
            "\tinvoke\tSetWindowText,hWnd,opendlg1STR.lpstrFile",
            ".ENDIF",
            "invoke\tRtlZeroMemory,offset buffer,512",
        };
        QStringList out;
        for (const QString& l : lines)
            out.append(indent + l);
        return out;
    }
    // Needs a run of F8 before it. The flag is cleared first because equal text alone would not
    // show a run that took lines out and wrote the same ones back.
    static void ExpectSecondRunChangesNothing() {
        const QStringList once = Lines();
        frmCodeEdit->MainEdit->SetModified(false);
        PressF8();
        EXPECT_EQ(Lines(), once);
        EXPECT_FALSE(frmCodeEdit->MainEdit->Modified());
    }
};

TEST_F(ControlBlocksF8, EveryKindGetsItsDataLines) {
    MakeDesign();
    PressF8();
    EXPECT_TRUE(Boxes().isEmpty());
    // The open dialog has a row ID=7 but gets no equ line, and below no window handle: it is no
    // child window of the form.
    EXPECT_EQ(Under(".const", 6), (QStringList{"combobox1ID\t\tequ 6", "checkbox1ID\t\tequ 5", "memo1ID\t\t\tequ 4",
                                                "edit1ID\t\t\tequ 3", "label1ID\t\tequ 2", "button1ID\t\tequ 1"}));
    EXPECT_EQ(Under(".data?", 7),
              (QStringList{"buffer\t\t\tdb 512 dup(?)", "hwndcombobox1\tHWND ?", "hwndcheckbox1\tHWND ?",
                           "hwndmemo1\t\tHWND ?", "hwndedit1\t\tHWND ?", "hwndlabel1\t\tHWND ?", "hwndbutton1\t\tHWND ?"}));
    // Each filter entry becomes two zero-terminated strings, and the last one carries a second 0
    // that ends the list. The memo's line break turns into 13,10 between two quoted pieces, and an
    // empty text into 0,0.
    EXPECT_EQ(Under(".data", 10),
              (QStringList{"Filteropendlg1\tdb \"Text files\",0,\"*.txt\",0", "\t\t\t\tdb \"All\",0,\"*.*\",0,0",
                           "Titleopendlg1\tdb \"Open File Dialog\",0", "opendlg1STR\t\tOPENFILENAME <>",
                           "Textcombobox1\tdb 0,0", "Textcheckbox1\tdb \"Remember\",0",
                           "Textmemo1\t\tdb \"Line one\",13,10,\"Line two\",0", "Textedit1\t\tdb 0,0",
                           "Textlabel1\t\tdb \"Name:\",0", "Textbutton1\t\tdb \"OK\",0"}));
    // The total catches lines written anywhere outside the blocks compared above.
    EXPECT_EQ(Main().Count(), 155);
    ExpectSecondRunChangesNothing();
}

TEST_F(ControlBlocksF8, TheCreationLinesStandUnderTheMarkerBelowTheDialogBody) {
    MakeDesign();
    PressF8();
    // The dialog's body comes directly under the marker, ahead of the creation calls. The four
    // numbers in each call are Left, Top, Width and Height from the sheet: the combo box's rows
    // give 8,192,145,64.
    QStringList expected = Body("\t\t");
    expected << "invoke CreateWindowEx,WS_EX_CLIENTEDGE,ADDR CboxClName,ADDR Textcombobox1,WS_CHILD or WS_BORDER or "
                "CBS_HASSTRINGS or CBS_DROPDOWNLIST or WS_VSCROLL or WS_VISIBLE,8,192,145,64,hWnd,combobox1ID,hInstance,0"
             << "\t\tmov\t\thwndcombobox1,eax"
             << "invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textcheckbox1,WS_CHILD or BS_AUTOCHECKBOX or WS_VISIBLE,"
                "8,168,100,17,hWnd,checkbox1ID,hInstance,0"
             << "\t\tmov\t\thwndcheckbox1,eax"
             << "invoke CreateWindowEx,WS_EX_CLIENTEDGE,ADDR EditClName,ADDR Textmemo1,WS_CHILD or ES_LEFT or "
                "ES_AUTOHSCROLL or ES_AUTOVSCROLL or ES_MULTILINE or WS_VISIBLE,8,72,185,89,hWnd,memo1ID,hInstance,0"
             << "\t\tmov\t\thwndmemo1,eax"
             << "invoke CreateWindowEx,WS_EX_CLIENTEDGE,ADDR EditClName,ADDR Textedit1,WS_CHILD or ES_LEFT or "
                "ES_AUTOHSCROLL or WS_VISIBLE,48,40,121,21,hWnd,edit1ID,hInstance,0"
             << "\t\tmov\t\thwndedit1,eax"
             << "invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,ADDR Textlabel1,WS_CHILD or SS_LEFT or SS_NOTIFY or "
                "WS_VISIBLE,8,40,32,13,hWnd,label1ID,hInstance,0"
             << "\t\tmov\t\thwndlabel1,eax"
             << "invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textbutton1,WS_CHILD or BS_DEFPUSHBUTTON or WS_VISIBLE,"
                "8,8,75,25,hWnd,button1ID,hInstance,0"
             << "\t\tmov\t\thwndbutton1,eax"
             << "\t.ELSEIF uMsg == WM_COMMAND";
    // The expected list ends with the WM_COMMAND line, which shows that nothing else stands
    // between the last creation and the next branch.
    EXPECT_EQ(Under(Marker::WmCreate, int(expected.size())), expected);
    EXPECT_EQ(At("\t\t.ENDIF;") + 1, At("\t.ELSE"));
}

TEST_F(ControlBlocksF8, AWindowFontWritesItsCodeDataAndFontMessages) {
    MakeDesign();
    PressF8();
    // Kept to show at the end that going back to the default font restores the source line for
    // line.
    const QStringList plain = Lines();
    ProjectIni->WriteString("Form", "Font", "Tahoma|10|Bold|");
    PressF8();
    EXPECT_TRUE(Boxes().isEmpty());
    // The height comes from the size in points: 10 * 96 / 72 is 13.3, written as -13. A negative
    // lfHeight asks for the character height rather than the cell height. Bold gives the weight
    // 700.
    QStringList expected = {"\t\tinvoke\tlstrcpy,addr lf.lfFaceName,addr FontName", "\t\tmov\t\tlf.lfHeight,-13",
                            "\t\tmov\t\tlf.lfWeight,700", "\t\tinvoke\tCreateFontIndirect,addr lf",
                            "\t\tmov\t\thFontN,eax"};
    expected += Body("\t\t");
    EXPECT_EQ(Under(Marker::WmCreate, int(expected.size())), expected);
    EXPECT_EQ(Under(".data", 2), (QStringList{"FontName\t\tdb \"Tahoma\",0", "lf\t\t\t\tLOGFONT <>"}));
    EXPECT_EQ(Under(".data?", 1), QStringList{"hFontN\t\t\tHWND ?"});
    // The message has to follow the line that stores the handle, since it sends to that handle.
    // The open dialog is not in the list, as it has no handle line.
    for (const char* name : {"button1", "label1", "edit1", "memo1", "checkbox1", "combobox1"}) {
        const int store = At(QStringLiteral("\t\tmov\t\thwnd%1,eax").arg(name));
        ASSERT_GE(store, 0) << name;
        EXPECT_EQ(Lines().value(store + 1), QStringLiteral("\t\tinvoke\tSendMessage,hwnd%1,WM_SETFONT,hFontN,1").arg(name));
    }
    // 155 lines without a font, plus 5 of code, 2 under .data, 1 under .data? and 6 messages make
    // 169.
    EXPECT_EQ(Main().Count(), 169);
    ExpectSecondRunChangesNothing();

    ProjectIni->WriteString("Form", "Font", "[Default]");
    PressF8();
    EXPECT_EQ(Lines(), plain);
}

TEST_F(ControlBlocksF8, ADialogBoundToAButtonTakesThePlaceOfItsMessageBox) {
    MakeDesign();
    PressF8();
    // Only Assotiate differs from the rows MakeDesign applied, so the same dialog moves from
    // WM_CREATE to the button's click.
    ApplyRows({"Name=opendlg1", "ID=7", "Assotiate=button1", "Filter=Text files=*.txt|All=*.*|",
               "Title=Open File Dialog"});
    Sheet()->SetStrings({});
    PressF8();
    EXPECT_TRUE(Boxes().isEmpty());
    // Searched with two tabs, this finds only a body left behind under WM_CREATE; the moved one
    // has five.
    EXPECT_EQ(At("\t\tmov\t\topendlg1STR.lStructSize,SIZEOF opendlg1STR"), -1);
    const int clicked = At("\t\t\t\t.IF ax == BN_CLICKED");
    ASSERT_GE(clicked, 0);
    QStringList expected = Body("\t\t\t\t\t");
    // The three closing lines come straight after the body, so neither the message box nor
    // anything else is left in the branch.
    expected << "\t\t\t\t.ENDIF" << "\t\t\t.ENDIF" << "\t\t.ENDIF;";
    EXPECT_EQ(Lines().mid(clicked + 1, int(expected.size())), expected);
    EXPECT_EQ(At("\t\t\t\t\tinvoke\tMessageBox,hWnd,addr Textbutton1,0,MB_ICONINFORMATION"), -1);
    ExpectSecondRunChangesNothing();
}

TEST_F(ControlBlocksF8, FilterValuesAndTheirLines) {
    MakeDesign();
    // An empty filter still gives the two zeros. An entry without '=', here Odd, is left out, and
    // only the first '=' separates name from pattern, so a=b=c gives "a" and "b=c".
    const struct {
        const char* filter;
        QStringList lines;
    } cases[] = {
        {"", {"Filteropendlg1\tdb 0,0"}},
        {"Images=*.bmp;*.jpg|Odd|", {"Filteropendlg1\tdb \"Images\",0,\"*.bmp;*.jpg\",0,0"}},
        {"a=b=c|", {"Filteropendlg1\tdb \"a\",0,\"b=c\",0,0"}},
    };
    for (const auto& c : cases) {
        // Written straight to the project, past the sheet. The cases follow one another on the
        // same source, so each run must also replace the lines of the run before.
        ProjectIni->WriteString("opendlg1", "Filter", c.filter);
        PressF8();
        // The title line has to come right after the filter lines; a leftover from the longer
        // filter before would push it down.
        EXPECT_EQ(Under(".data", int(c.lines.size()) + 1), c.lines + QStringList{"Titleopendlg1\tdb \"Open File Dialog\",0"})
            << c.filter;
    }
}

TEST_F(ControlBlocksF8, AScaffoldDeletedByHandComesBack) {
    Menu("nCrButton");
    // The wParam line as it stands before F8 has one tab after mov, while the one F8 writes back,
    // expected below, has two. The difference belongs to the test.
    for (const QString& line : {QStringLiteral("\t.ELSEIF uMsg == WM_COMMAND"), QStringLiteral("\t\tmov\teax,wParam"),
                                QStringLiteral("\t\t.IF lParam != 0"), QStringLiteral("\t\t\t.IF ax == button1ID"),
                                QStringLiteral("\t\t\t\tshr eax,16"), QStringLiteral("\t\t\t\t.IF ax == BN_CLICKED"),
                                QStringLiteral("\t\t\t\t\tinvoke\tMessageBox,hWnd,addr Textbutton1,0,MB_ICONINFORMATION"),
                                QStringLiteral("\t\t\t\t.ENDIF"), QStringLiteral("\t\t\t.ENDIF"),
                                QStringLiteral("\t\t.ENDIF;")}) {
        const int at = Main().IndexOf(line);
        ASSERT_GE(at, 0) << line.toStdString();
        // Each line is looked up again after the deletion before it, because the indexes have
        // moved.
        Main().Delete(at);
    }
    Sheet()->SetStrings({});
    PressF8();
    const QStringList expected = {"\t.ELSEIF uMsg == WM_COMMAND", "\t\tmov\t\teax,wParam", "\t\t.IF lParam != 0",
                                  "\t\t\t.IF ax == button1ID", "\t\t\t\tshr eax,16", "\t\t\t\t.IF ax == BN_CLICKED",
                                  "\t\t\t\t\tinvoke\tMessageBox,hWnd,addr Textbutton1,0,MB_ICONINFORMATION",
                                  "\t\t\t\t.ENDIF", "\t\t\t.ENDIF", "\t\t.ENDIF;"};
    const int elseLine = At("\t.ELSE");
    // Keeps the start of the ten lines below from going negative; the branch is written back
    // directly above .ELSE.
    ASSERT_GE(elseLine, 10);
    EXPECT_EQ(Lines().mid(elseLine - 10, 10), expected);
    ExpectSecondRunChangesNothing();
}

TEST_F(ControlBlocksF8, ASubBranchComesBackEvenWhenTheLastButtonIsDeleted) {
    Menu("nCrButton");
    Menu("nCrButton");
    SelectInList("button2");
    frmMain->pShowCtrlClick(frmMain);
    frmMain->pDeleteClick(frmMain);
    Pump();
    // The count stays 2 after button2 is deleted, so it does not tell how many buttons are left.
    // The branch of button1 must come back even though the last number has no button.
    ASSERT_EQ(ButtonCount, 2);
    const int head = Main().IndexOf("\t\t\t.IF ax == button1ID");
    ASSERT_GE(head, 0);
    const QStringList subBranch = Lines().mid(head, 6);
    // Deleting at the same index six times removes the whole branch, as the next line moves up
    // each time.
    for (int i = 0; i < 6; ++i)
        Main().Delete(head);
    Sheet()->SetStrings({});
    PressF8();
    const int scaffold = At("\t\t.IF lParam != 0");
    // The seventh line closes the outer .IF, so the branch is back in its place inside the
    // scaffold and stands there once.
    EXPECT_EQ(Lines().mid(scaffold + 1, 7), subBranch + QStringList{"\t\t.ENDIF;"});
}

TEST_F(ControlBlocksF8, FontCodeTheUserLengthenedStaysWithAWarning) {
    Menu("nCrButton");
    ProjectIni->WriteString("Form", "Font", "Arial|12|Bold|Italic|Underline|StrikeOut|");
    Sheet()->SetStrings({});
    PressF8();
    // 12 points give 12 * 96 / 72 = 16, so -16. Each style adds its own line before
    // CreateFontIndirect, which reads the filled structure.
    const QStringList code = {"\t\tinvoke\tlstrcpy,addr lf.lfFaceName,addr FontName", "\t\tmov\t\tlf.lfHeight,-16",
                              "\t\tmov\t\tlf.lfUnderline,TRUE", "\t\tmov\t\tlf.lfStrikeOut,TRUE",
                              "\t\tmov\t\tlf.lfItalic,TRUE", "\t\tmov\t\tlf.lfWeight,700",
                              "\t\tinvoke\tCreateFontIndirect,addr lf", "\t\tmov\t\thFontN,eax"};
    EXPECT_EQ(Under(Marker::WmCreate, 8), code);
    const int marker = At(Marker::WmCreate);
    Main().Insert(marker + 3, "\t\t; mine");
    // The first insertion has moved the rest down by one, so this lands after the underline line:
    // the eight lines are now ten, with two of the user's among them.
    Main().Insert(marker + 5, "\t\t; mine too");
    const QStringList ten = Under(Marker::WmCreate, 10);
    // Looks for the block by its first line and not under the marker, because the next run puts
    // other lines between the two.
    auto codeNow = [] { return Lines().mid(At("\t\tinvoke\tlstrcpy,addr lf.lfFaceName,addr FontName"), 10); };

    ProjectIni->WriteString("Form", "Font", "[Default]");
    PressF8();
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Неудается применить шрифт"));
    EXPECT_EQ(Boxes()[0].caption, QStringLiteral("Quarrix"));
    EXPECT_EQ(Boxes()[0].icon, MsgIcon::Warning);
    // The code stays whole; the button's lines, written again, now stand above it.
    EXPECT_EQ(codeNow(), ten);
    EXPECT_EQ(Lines().count(ten[0]), 1);
    // The code that stays uses the handle, the face name and the structure, so their data lines
    // must stay as well. Only the message to the button goes.
    EXPECT_GE(At("hFontN\t\t\tHWND ?"), 0);
    EXPECT_GE(At("FontName\t\tdb \"Arial\",0"), 0);
    EXPECT_GE(At("lf\t\t\t\tLOGFONT <>"), 0);
    EXPECT_EQ(At("\t\tinvoke\tSendMessage,hwndbutton1,WM_SETFONT,hFontN,1"), -1);
}

TEST_F(ControlBlocksF8, AnEditedDialogBodyStaysTheOnlyOne) {
    MakeDesign();
    PressF8();
    const int show = At("\t\tinvoke\tGetOpenFileName,ADDR opendlg1STR");
    ASSERT_GE(show, 0);
    Main().Insert(show + 1, "\t\ttest\teax,eax");
    // The call is at position 10 of the body, so show - 10 is its first line. With the inserted
    // line at 11, fourteen lines reach to the SetWindowText line.
    const QStringList edited = Lines().mid(show - 10, 14);
    auto bodyNow = [] { return Lines().mid(At("\t\tmov\t\topendlg1STR.lStructSize,SIZEOF opendlg1STR"), 14); };
    PressF8();
    EXPECT_EQ(bodyNow(), edited);
    // A body that no longer matches what F8 writes must be recognised by the run, or a second one
    // would be put in next to it.
    EXPECT_EQ(Lines().count("\t\tmov\t\topendlg1STR.lStructSize,SIZEOF opendlg1STR"), 1);
    ExpectSecondRunChangesNothing();
}

TEST_F(ControlBlocksF8, ADialogSetsTheCaptionOnlyForAChosenFile) {
    MakeDesign();
    ApplyRows({"Name=opendlg1", "ID=7", "Assotiate=button1", "Filter=Text files=*.txt|All=*.*|",
               "Title=Open File Dialog"});
    Sheet()->SetStrings({});
    PressF8();
    const int show = At("\t\t\t\t\tinvoke\tGetOpenFileName,ADDR opendlg1STR");
    ASSERT_GE(show, 0);
    // The call gives zero when the user cancels, and the caption then keeps its text; the buffer
    // is cleared in both cases, after the .ENDIF.
    EXPECT_EQ(Lines().mid(show + 1, 4),
              QStringList({"\t\t\t\t\t.IF eax != 0", "\t\t\t\t\t\tinvoke\tSetWindowText,hWnd,opendlg1STR.lpstrFile",
                           "\t\t\t\t\t.ENDIF", "\t\t\t\t\tinvoke\tRtlZeroMemory,offset buffer,512"}));
    ExpectSecondRunChangesNothing();
}

// Sources written before the caption test: the body sets the caption unconditionally.
// One F8 renews it, and no line of it is left twice.
TEST_F(ControlBlocksF8, AnOldDialogBodyIsRenewedByOneF8) {
    MakeDesign();
    // Both places are tried on one design, so the second round also moves the dialog into the
    // button's branch before its body is made old.
    for (const char* associate : {"WM_CREATE", "button1"}) {
        SCOPED_TRACE(associate);
        ApplyRows({"Name=opendlg1", "ID=7", QStringLiteral("Assotiate=") + associate,
                   "Filter=Text files=*.txt|All=*.*|", "Title=Open File Dialog"});
        Sheet()->SetStrings({});
        PressF8();
        const QString indent = QString(associate) == "WM_CREATE" ? "\t\t" : "\t\t\t\t\t";
        const QStringList current = Body(indent);
        const int first = At(current[0]);
        ASSERT_GE(first, 0);
        // The source as F8 writes it now, which the run on the old body has to reproduce exactly.
        const QStringList renewed = Lines();
        QStringList old = current;
        // The higher position goes first so that 11 still means the .IF. After both are gone the
        // caption line has moved from 12 to 11, and it loses the extra tab it had inside the .IF.
        // The old body has 13 lines against 15.
        old.removeAt(13);  // ".ENDIF"
        old.removeAt(11);  // ".IF eax != 0"
        old[11] = indent + "invoke\tSetWindowText,hWnd,opendlg1STR.lpstrFile";
        QStringList lines = renewed;
        lines.remove(first, current.size());
        for (int k = 0; k < old.size(); ++k)
            lines.insert(first + k, old[k]);
        Main().LoadLines(lines);
        PressF8();
        EXPECT_EQ(Lines(), renewed);
        // Each line of the body is unique in the source, even .ENDIF: the scaffold's closing line
        // at two tabs ends with a semicolon, and the other ones have a different indent.
        for (const QString& line : current)
            EXPECT_EQ(Lines().count(line), 1) << line.toStdString();
        ExpectSecondRunChangesNothing();
    }
}

TEST_F(ControlBlocksF8, WindowFontDataWithoutTheDataMarkerGoesToTheTop) {
    MakeDesign();
    PressF8();
    Main().Delete(At(".data"));
    ProjectIni->WriteString("Form", "Font", "Arial|10|");
    PressF8();
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].icon, MsgIcon::Warning);
    // The marker must stand on a line of its own in the message; a plain search for .data would
    // also be satisfied by .data?.
    EXPECT_TRUE(Boxes()[0].text.contains(QStringLiteral("\n.data\n")) || Boxes()[0].text.endsWith("\n.data"))
        << Boxes()[0].text.toStdString();
    // With no marker to stand under, the two data lines become the first lines of the source. The
    // handle under .data? and the font code are written as usual.
    EXPECT_EQ(Lines().mid(0, 2), (QStringList{"FontName\t\tdb \"Arial\",0", "lf\t\t\t\tLOGFONT <>"}));
    EXPECT_EQ(Under(".data?", 1), QStringList{"hFontN\t\t\tHWND ?"});
    EXPECT_GE(At("\t\tinvoke\tlstrcpy,addr lf.lfFaceName,addr FontName"), 0);
    // Again: the lines stay one each.
    PressF8();
    // The lines now stand outside their block, so the run has to find them there instead of adding
    // them again.
    EXPECT_EQ(Lines().count("FontName\t\tdb \"Arial\",0"), 1);
    EXPECT_EQ(Lines().count("lf\t\t\t\tLOGFONT <>"), 1);
    // Back to the default font: the data lines go from wherever they stand.
    ProjectIni->WriteString("Form", "Font", "[Default]");
    PressF8();
    for (const QString& line : Lines())
        EXPECT_FALSE(line.startsWith("FontName") || line.startsWith("lf\t") || line.startsWith("hFontN"))
            << line.toStdString();
    EXPECT_EQ(At("\t\tinvoke\tlstrcpy,addr lf.lfFaceName,addr FontName"), -1);
}

TEST_F(ControlBlocksF8, AFontValueThatIsNoFontStopsTheRunBeforeAnyLineChanges) {
    Menu("nCrButton");
    ProjectIni->WriteString("Form", "Font", "Arial|x|");
    Sheet()->SetStrings({});
    const QStringList before = Lines();
    // Called directly, not through the menu, because the test needs the result: false for a run
    // that was stopped.
    EXPECT_FALSE(frmMain->UpdateSourceCode());
    // The value has to be checked before the first edit. Stopping later would leave the source
    // half updated, with the new button's lines but no font.
    EXPECT_EQ(Lines(), before);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Неверное значение шрифта: Arial|x|"));
}

TEST_F(ControlBlocksF8, TheOptionsStylesReachTheCreationCalls) {
    MakeDesign();
    frmOptions->edStatic->setText("WS_CHILD or SS_CENTER");
    frmOptions->edMemo->setText("WS_CHILD or ES_MULTILINE or WS_VSCROLL");
    frmOptions->edComboBox->setText("WS_CHILD or CBS_DROPDOWN");
    ProjectIni->WriteString("checkbox1", "Visible", "False");
    PressF8();
    const QStringList lines = Lines();
    // The comma after the name keeps label1 from matching label10. A missing call gives an empty
    // string, which fails the contains checks below.
    auto callOf = [&](const QString& name) {
        for (const QString& line : lines)
            if (line.startsWith("invoke CreateWindowEx,") && line.contains("ADDR Text" + name + ","))
                return line;
        return QString();
    };
    EXPECT_TRUE(callOf("label1").contains(",ADDR Textlabel1,WS_CHILD or SS_CENTER or WS_VISIBLE,8,40,"));
    EXPECT_TRUE(callOf("memo1").contains(",ADDR Textmemo1,WS_CHILD or ES_MULTILINE or WS_VSCROLL or WS_VISIBLE,"));
    EXPECT_TRUE(callOf("combobox1").contains(",ADDR Textcombobox1,WS_CHILD or CBS_DROPDOWN or WS_VISIBLE,8,192,145,64,"));
    // WS_VISIBLE comes from the control's Visible value and not from the style text: the hidden
    // check box has its position right after the style, the other three have WS_VISIBLE in
    // between.
    EXPECT_TRUE(callOf("checkbox1").contains(",ADDR Textcheckbox1,WS_CHILD or BS_AUTOCHECKBOX,8,168,"));
}

TEST_F(ControlBlocksF8, DeletingADialogTakesTheBodyF8Wrote) {
    MakeDesign();
    PressF8();
    ASSERT_GE(At("\t\tinvoke\tGetOpenFileName,ADDR opendlg1STR"), 0);
    SelectInList("opendlg1");
    frmMain->pShowCtrlClick(frmMain);
    frmMain->pDeleteClick(frmMain);
    Pump();
    // Covers the data lines too, not just the body. The line that clears the buffer does not name
    // the dialog and is looked for separately.
    for (const QString& line : Lines())
        EXPECT_FALSE(line.contains(QLatin1String("opendlg1"))) << line.toStdString();
    EXPECT_EQ(At("\t\tinvoke\tRtlZeroMemory,offset buffer,512"), -1);
}

TEST_F(ControlBlocksF8, RichEditsListsAndGroupsMadeByTheUser) {
    // The radio button is made between the two rich edits, yet its lines are expected above both:
    // the lines are grouped by kind, and within a kind the later control comes first.
    for (const char* item : {"nCrRichEdit", "nCrRadioButton", "nCrRichEdit", "nCrListBox", "nCrGroupBox"})
        Menu(item);
    Sheet()->SetStrings({});
    PressF8();
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(Lines().count("invoke LoadLibrary,ADDR RichEditLib"), 1);
    // The library must be loaded before the first rich edit window is created, as it registers the
    // window class. That first call in the source is the one for richedit2, and one load serves
    // both.
    const int lib = At("invoke LoadLibrary,ADDR RichEditLib");
    EXPECT_EQ(Lines().value(lib - 1), QStringLiteral("\t\tmov\t\thwndradiobtn1,eax"));
    EXPECT_TRUE(Lines().value(lib + 1).startsWith("invoke CreateWindowEx,0,ADDR ReditClName,ADDR Textrichedit2,"));
    EXPECT_EQ(Under(".data", 5), (QStringList{"Textgroupbox1\tdb \"GroupBox1\",0", "Textlistbox1\tdb 0,0",
                                               "Textradiobtn1\tdb \"RadioButton1\",0", "Textrichedit2\tdb \"RichEdit2\",0",
                                               "Textrichedit1\tdb \"RichEdit1\",0"}));
    ExpectSecondRunChangesNothing();
}

}  // namespace
}  // namespace qx::test

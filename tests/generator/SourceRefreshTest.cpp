// The regeneration run as the user starts it: F8 on the open design, committed into the
// code editor's pages.
#include <gtest/gtest.h>

#include <QFile>

#include "app/MainUnit.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/Cp1251.h"
#include "platform/SynEdit.h"
#include "platform/ValueListEditor.h"
#include "support/DesignFixture.h"
#include "support/QtPrinters.h"
#include "workspace/SourceSkeleton.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

// Each test changes the design through the property sheet, the project ini or the source itself,
// starts a run, and then checks source lines, the status panels or the message boxes. The run goes
// through the menu action, or through UpdateSourceCode directly where the test needs its true or
// false result.
class F8 : public DesignFixture {
protected:
    static void PressF8() { frmMain->MenuItem("nMASM")->trigger(); }
    static QString Panel(int i) { return frmCodeEdit->StatusBar->Text(i); }
    // The lines of the skeleton that differ from now, as "index: text".
    static QStringList ChangedFromSkeleton() {
        // Lines are compared by position, so the result points at single changes only while the
        // line count stays the same: one inserted line shifts, and so mostly lists, everything
        // below it. Numbers start at 1, and a line missing at the end shows as its number with
        // empty text.
        const QStringList skeleton = SourceSkeleton();
        const QStringList now = Main().ToStringList();
        QStringList out;
        for (int i = 0; i < std::max(skeleton.size(), now.size()); ++i)
            if (i >= skeleton.size() || i >= now.size() || skeleton[i] != now[i])
                out.append(QStringLiteral("%1: %2").arg(i + 1).arg(i < now.size() ? now[i] : QString()));
        return out;
    }
    static QByteArray FileBytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Setting the rows changes only the sheet; the apply handler then takes them over. Tests that
    // want values still pending when the run starts set the sheet without this helper.
    static void ApplyRows(const QStringList& rows) {
        Sheet()->SetStrings(rows);
        frmMain->nApplyPropClick(frmObjInspector);
    }
};

TEST_F(F8, TheDefaultDesignRewritesOnlyTheCreationCallAsOneUndoStep) {
    frmCodeEdit->MainEdit->SetModified(false);
    PressF8();
    // One single entry also proves that the old call was replaced in place, since an added or lost
    // line would show up as further entries down to the end.
    EXPECT_EQ(ChangedFromSkeleton(),
              QStringList{"71: invoke CreateWindowEx,0,ADDR ClassName,ADDR Caption,WS_SYSMENU or WS_MINIMIZEBOX,"
                          "350,80,315,200,0,0,hInst,0"});
    EXPECT_TRUE(frmCodeEdit->ResEdit->Lines().ToStringList().isEmpty());
    EXPECT_EQ(Panel(0), QStringLiteral("Строка 1:95"));
    EXPECT_EQ(Panel(1), QStringLiteral("Символ 1:2450"));
    EXPECT_TRUE(Boxes().isEmpty());

    // A second run finds nothing to change: no undo step, Modified as it was.
    const QStringList once = Main().ToStringList();
    frmCodeEdit->MainEdit->SetModified(false);
    PressF8();
    EXPECT_EQ(Main().ToStringList(), once);
    EXPECT_FALSE(frmCodeEdit->MainEdit->Modified());
    // One Undo after two runs must lead straight back to the skeleton. That holds only if the
    // first run was a single undo step and the second added none.
    frmCodeEdit->MainEdit->Undo();
    EXPECT_EQ(Main().ToStringList(), SourceSkeleton());
}

TEST_F(F8, AButtonGetsItsLinesUnderTheMarkers) {
    Menu("nCrButton");
    ApplyRows({"Name=button1", "ID=1", "Caption=OK", "Height=25", "Left=8", "Top=8",
               "Visible=True", "Width=75"});
    PressF8();
    const QStringList lines = Main().ToStringList();
    // The list search compares whole lines, so ".data" cannot stop at ".data?". An absent marker,
    // or one on the last line, gives an empty string and fails the comparison instead of reading
    // past the end.
    auto under = [&](const QString& marker) {
        const int at = lines.indexOf(marker);
        return at >= 0 && at + 1 < lines.size() ? lines[at + 1] : QString();
    };
    EXPECT_EQ(under(".const"), QStringLiteral("button1ID\t\tequ 1"));
    EXPECT_EQ(under(".data?"), QStringLiteral("hwndbutton1\t\tHWND ?"));
    EXPECT_EQ(under(".data"), QStringLiteral("Textbutton1\t\tdb \"OK\",0"));
    const int create = lines.indexOf(QStringLiteral("\t.ELSEIF uMsg == WM_CREATE"));
    ASSERT_GE(create, 0);
    EXPECT_EQ(lines[create + 1], QStringLiteral("invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textbutton1,WS_CHILD or "
                                                 "BS_DEFPUSHBUTTON or WS_VISIBLE,8,8,75,25,hWnd,button1ID,hInstance,0"));
    EXPECT_EQ(lines[create + 2], QStringLiteral("\t\tmov\t\thwndbutton1,eax"));
    // Creating the button already put lines into the source; a count of one shows that the run
    // replaced the creation call rather than adding another.
    EXPECT_EQ(lines.count(lines[create + 1]), 1);
    EXPECT_EQ(lines.size(), 110);
    EXPECT_EQ(Panel(0), QStringLiteral("Строка 1:110"));
    EXPECT_EQ(Panel(1), QStringLiteral("Символ 1:2907"));
}

TEST_F(F8, HiddenButtonAndTheFontMessage) {
    Menu("nCrButton");
    ApplyRows({"Name=button1", "ID=1", "Caption=OK", "Height=25", "Left=8", "Top=8",
               "Visible=False", "Width=75"});
    ProjectIni->WriteString("Form", "Font", "MS Sans Serif|8|");
    // A run also applies what the sheet holds, as the colour test below shows. Emptying it leaves
    // no pending rows, so the font comes from the ini value just written.
    Sheet()->SetStrings({});
    PressF8();
    const QStringList lines = Main().ToStringList();
    const int store = lines.indexOf(QStringLiteral("\t\tmov\t\thwndbutton1,eax"));
    ASSERT_GT(store, 0);
    EXPECT_TRUE(lines[store - 1].endsWith("WS_CHILD or BS_DEFPUSHBUTTON,8,8,75,25,hWnd,button1ID,hInstance,0"))
        << lines[store - 1].toStdString();
    EXPECT_EQ(lines.value(store + 1), QStringLiteral("\t\tinvoke\tSendMessage,hwndbutton1,WM_SETFONT,hFontN,1"));

    ProjectIni->WriteString("Form", "Font", "[Default]");
    PressF8();
    EXPECT_FALSE(Main().ToStringList().contains(QStringLiteral("\t\tinvoke\tSendMessage,hwndbutton1,WM_SETFONT,hFontN,1")));
}

TEST_F(F8, ATypedColourNameBecomesTheBackground) {
    frmMain->nApplyPropClick(frmMain);  // the form sheet shown at start-up
    // The next step addresses the colour by row number, which is right only while the form's rows
    // are shown, so this stops the test if another object is on the sheet.
    ASSERT_EQ(Sheet()->Value(0), QStringLiteral("Form"));
    Sheet()->SetValue(4, "clRed");
    PressF8();
    // The stored number keeps red in its lowest byte: 0x000000FF has FF there and zeros for green
    // and blue, which becomes RGB 255,0,0 in the source.
    EXPECT_EQ(ProjectIni->ReadString("Form", "Color", ""), QStringLiteral("0x000000FF"));
    const QStringList lines = Main().ToStringList();
    const int rgb = lines.indexOf(QStringLiteral("\tRGB\t\t255,0,0"));
    ASSERT_GE(rgb, 0);
    EXPECT_EQ(lines.mid(rgb, 3), (QStringList{"\tRGB\t\t255,0,0", "\tinvoke\tCreateSolidBrush,eax",
                                              "\tmov\t\twc.hbrBackground,eax"}));

    Sheet()->SetValue(4, "COLOR_WINDOW");
    PressF8();
    // A system colour is given to the window class as its index plus one and needs no brush, so
    // the brush line of the previous run has to disappear.
    EXPECT_TRUE(Main().ToStringList().contains(QStringLiteral("\tmov\t\twc.hbrBackground,COLOR_WINDOW+1")));
    EXPECT_FALSE(Main().ToStringList().contains(QStringLiteral("\tinvoke\tCreateSolidBrush,eax")));
}

TEST_F(F8, WithoutTheWindowHandleLineNothingChangesAndOneWarningSaysWhy) {
    Main().Delete(Main().IndexOf(QStringLiteral("\tmov\t\thwnd,eax")));
    const QStringList before = Main().ToStringList();
    PressF8();
    // Only one marker is gone, yet the whole source must stay as it was, including lines whose own
    // markers are still present.
    EXPECT_EQ(Main().ToStringList(), before);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].caption, QStringLiteral("Quarrix"));
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Не найдены строки-маркеры, часть кода не обновлена:\nmov hwnd,eax"));
}

TEST_F(F8, MaximisedCodeEditorOnlyWritesThePanels) {
    frmMain->nApplyPropClick(frmMain);
    Sheet()->SetValue(1, "Typed");  // not applied
    frmCodeEdit->SetState(WindowState::Maximized);
    Pump();
    // The store is read after the first apply and before the run, so equal bytes afterwards mean
    // that the pending "Typed" was not written.
    const QByteArray store = FileBytes(ProjectIni->FileName());
    const QStringList before = Main().ToStringList();
    EXPECT_TRUE(frmMain->UpdateSourceCode());
    EXPECT_EQ(Main().ToStringList(), before);
    EXPECT_EQ(FileBytes(ProjectIni->FileName()), store);
    EXPECT_EQ(Panel(0), QStringLiteral("Строка 1:95"));
    frmCodeEdit->SetState(WindowState::Normal);
    Pump();
}

TEST_F(F8, ASheetValueThatIsNoNumberStopsTheRunBeforeAnyLineChanges) {
    Menu("nCrButton");
    // Taken after the button was created, because creation itself adds lines. The rows below are
    // set but not applied, so "abc" is first converted inside the run.
    const QStringList before = Main().ToStringList();
    Sheet()->SetStrings({"Name=button1", "ID=1", "Caption=OK", "Height=25", "Left=abc",
                         "Top=8", "Visible=True", "Width=75"});
    EXPECT_FALSE(frmMain->UpdateSourceCode());
    EXPECT_EQ(Main().ToStringList(), before);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("'abc' is not a valid integer value"));
}

TEST_F(F8, AnEmptySourceStaysEmpty) {
    Main().LoadLines({});
    PressF8();
    EXPECT_EQ(Main().Count(), 0);
    // Every marker is absent here, but an empty source counts as nothing to refresh and raises no
    // warning.
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(Panel(0), QStringLiteral("Строка 1:0"));
    EXPECT_EQ(Panel(1), QStringLiteral("Символ 1:0"));
}

}  // namespace
}  // namespace qx::test

// Where F8 and the creation operations leave the code editor's caret, and the caret
// panels that show it.
#include <gtest/gtest.h>

#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/StatusBar.h"
#include "platform/SynEdit.h"
#include "platform/ValueListEditor.h"
#include "support/DesignFixture.h"
#include "support/QtPrinters.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

class RegenerationCaret : public DesignFixture {
protected:
    static SynEdit* Ed() { return frmCodeEdit->MainEdit; }
    static void PressF8() { frmMain->MenuItem("nMASM")->trigger(); }
    static void ApplyRows(const QStringList& rows) {
        Sheet()->SetStrings(rows);
        frmMain->nApplyPropClick(frmObjInspector);
    }
    static QPoint Caret() { return {Ed()->CaretX(), Ed()->CaretY()}; }
    static QString Panel(int i) { return frmCodeEdit->StatusBar->Text(i); }
    static int LineStartingWith(const QString& prefix) {
        const QStringList lines = Main().ToStringList();
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(prefix))
                return i;
        return -1;
    }
    static void ButtonAt(int left, int top) {
        ApplyRows({"Name=button1", "ID=1", "Caption=button1", "Height=25", "Left=" + QString::number(left),
                   "Top=" + QString::number(top), "Visible=True", "Width=75"});
    }
};

// An open dialog beside button1 writes its body into an empty source; the caret stays at
// the top and the panels count the written text.
TEST_F(RegenerationCaret, EmptySourceKeepsTheCaretAtTheTop) {
    Menu("nCrButton");
    Menu("nCrOpenDialog");
    Main().Clear();
    Ed()->SetCaretXY(1, 1);
    PressF8();
    ASSERT_EQ(Main().Count(), 15);
    EXPECT_EQ(Caret(), QPoint(1, 1));
    EXPECT_FALSE(Ed()->SelAvail());
    EXPECT_EQ(Panel(0), QStringLiteral("Строка 1:15"));
    EXPECT_EQ(Panel(1), QStringLiteral("Символ 1:583"));
}

// A generated line that F8 rewrites keeps the caret at its line number and column.
TEST_F(RegenerationCaret, RewrittenCreationLineKeepsTheCaretsPlace) {
    Menu("nCrButton");
    ButtonAt(8, 8);
    PressF8();
    const QString creation = QStringLiteral("invoke CreateWindowEx,0,ADDR BtnClName,");
    const int line = LineStartingWith(creation);
    ASSERT_GE(line, 0);
    ASSERT_TRUE(Main().Strings(line).contains(QStringLiteral("button1ID")));
    Ed()->SetCaretXY(5, line + 1);

    ButtonAt(40, 64);
    PressF8();
    ASSERT_EQ(LineStartingWith(creation), line);
    EXPECT_TRUE(Main().Strings(line).contains(QStringLiteral(",40,64,75,25,")));
    EXPECT_EQ(Caret(), QPoint(5, line + 1));
    EXPECT_EQ(Panel(0), QStringLiteral("Строка %1:%2").arg(line + 1).arg(Main().Count()));
    EXPECT_EQ(Panel(1), QStringLiteral("Символ 5:%1").arg(Ed()->TextLength()));
}

// The user's own line below WM_CREATE: a new button puts its lines in above it, F8
// rewrites lines around it, and the caret stays on it throughout.
TEST_F(RegenerationCaret, UserLineKeepsTheCaretThroughCreationAndF8) {
    const QString mine = QStringLiteral("\t\tinvoke\tMyOwnSetup,hWnd");
    const int marker = Main().IndexOf(QStringLiteral("\t.ELSEIF uMsg == WM_CREATE"));
    ASSERT_GE(marker, 0);
    Main().Insert(marker + 1, mine);
    Ed()->SetCaretXY(4, marker + 2);
    ASSERT_EQ(Caret(), QPoint(4, marker + 2));

    Menu("nCrButton");
    const int afterCreation = Main().IndexOf(mine);
    EXPECT_GT(afterCreation, marker + 1);
    EXPECT_EQ(Caret(), QPoint(4, afterCreation + 1));
    EXPECT_EQ(Panel(0), QStringLiteral("Строка %1:%2").arg(afterCreation + 1).arg(Main().Count()));

    ButtonAt(16, 24);
    Menu("nCrButton");
    PressF8();
    const int afterF8 = Main().IndexOf(mine);
    EXPECT_GT(afterF8, afterCreation);
    EXPECT_EQ(Caret(), QPoint(4, afterF8 + 1));
    EXPECT_EQ(Panel(0), QStringLiteral("Строка %1:%2").arg(afterF8 + 1).arg(Main().Count()));
}

// F8 on a fresh source writes the window font's three lines above the caption line and
// rewrites the caption: the caret on that line goes with it to its new place.
TEST_F(RegenerationCaret, CaretFollowsTheCaptionLineThatF8RewritesAndMoves) {
    Main().LoadFromFile(AppPath("new.asm"));
    ASSERT_TRUE(Main().Strings(45).startsWith(QStringLiteral("Caption\t\t\tdb \"Form\",0")));
    Ed()->SetCaretXY(10, 46);
    frmFormEdit->FormClick(frmFormEdit);
    Sheet()->SetValue(3, QStringLiteral("Мое окно"));
    Sheet()->SetValue(7, QStringLiteral("MS Sans Serif|8|"));
    PressF8();
    ASSERT_EQ(Main().Strings(48), QStringLiteral("Caption\t\t\tdb \"Мое окно\",0"));
    EXPECT_EQ(Caret(), QPoint(10, 49));
    EXPECT_EQ(Panel(0), QStringLiteral("Строка 49:%1").arg(Main().Count()));
}

// A selection across generated lines keeps its ends where they stood.
TEST_F(RegenerationCaret, SelectionAnchorStaysThroughF8) {
    Menu("nCrButton");
    ButtonAt(8, 8);
    PressF8();
    const int line = LineStartingWith(QStringLiteral("invoke CreateWindowEx,0,ADDR BtnClName,"));
    ASSERT_GE(line, 0);
    Ed()->SetSelection(3, line + 1, 7, line + 1);
    ButtonAt(80, 8);
    PressF8();
    EXPECT_EQ(Ed()->BlockBegin(), QPoint(3, line + 1));
    EXPECT_EQ(Ed()->BlockEnd(), QPoint(7, line + 1));
}

}  // namespace
}  // namespace qx::test

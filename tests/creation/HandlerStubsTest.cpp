// Double-clicking a designed control: the jump to its click branch, and the stub written
// when it has none.
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "creation/HandlerStubs.h"
#include "workspace/SourceSkeleton.h"

namespace qx::test {
namespace {

// Tabs and spacing are part of these expected lines, since the tests compare whole lines exactly.
// Tab depth follows nesting: one tab for the message branch, two for the lParam test, five for the
// body.
const QString WmCommand = QStringLiteral("\t.ELSEIF uMsg == WM_COMMAND");
const QString LParamTest = QStringLiteral("\t\t.IF lParam != 0");
// The line the caret has to land on after a stub is written; the tests look it up to check the
// returned position.
const QString MessageBoxBody = QStringLiteral("\t\t\t\t\tinvoke\tMessageBox,hWnd,addr Caption,0,MB_ICONINFORMATION");

// The skeleton with a static text created in it (its creation lines written here).
StringLines SkeletonWithLabel1() {
    StringLines s(SourceSkeleton());
    InsertAtMarker(s, Marker::Const, 1, QStringLiteral("label1ID\t\tequ 3"));
    InsertAtMarker(s, Marker::DataUninit, 1, QStringLiteral("hwndlabel1\t\tHWND ?"));
    InsertAtMarker(s, Marker::Data, 1, QStringLiteral("Textlabel1\t\tdb \"Label1\",0"));
    InsertAtMarker(s, Marker::WmCreate, 1,
                   QStringLiteral("invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,ADDR Textlabel1,WS_CHILD or "
                                  "WS_VISIBLE or SS_LEFT,0,0,75,25,hWnd,label1ID,hInstance,0"));
    // Offset 2 puts this line below the invoke added at offset 1. The order matters because eax
    // holds the handle returned by CreateWindowEx.
    InsertAtMarker(s, Marker::WmCreate, 2, QStringLiteral("\t\tmov\t\thwndlabel1,eax"));
    return s;
}

// Builds the complete ten-line branch; callers slice it when part of the branch already exists.
// For control notifications the low word of wParam is the ID and the high word is the notification
// code, so ax is compared with the ID first, and after shr eax,16 the same register holds the
// code. Index 3 is the ID test and index 6 the body.
QStringList StubLines(const QString& idText, const QString& notification) {
    return {
        WmCommand,
        "\t\tmov\t eax,wParam",
        LParamTest,
        "\t\t\t.IF ax == " + idText,
        "\t\t\t\tshr eax,16",
        "\t\t\t\t" + notification,
        MessageBoxBody,
        "\t\t\t\t.ENDIF",
        "\t\t\t.ENDIF",
        "\t\t.ENDIF;",
    };
}

// The second field has no leading tabs; indentation is added when the line is written.
const ClickBranch Label1{QStringLiteral("label1ID"), QStringLiteral(".IF ax == STN_CLICKED")};

TEST(HandlerStubs, AWmCommandLineWithoutItsLParamTestGetsTheMovFirst) {
    StringLines s = SkeletonWithLabel1();
    // Inserts a bare WM_COMMAND line one line above the DefWindowProc marker, in front of
    // "\t.ELSE", with neither the mov nor the lParam test below it.
    s.Insert(MarkerIndex(s, Marker::DefWindowProc) - 1, WmCommand);
    ASSERT_EQ(s.Strings(92), WmCommand);

    const int caret = ClickBranchLine(s, ControlKind::Label, QStringLiteral("label1"), 3);

    // Index 92 is the line already there, so the remaining nine stub lines must fill 93 to 101.
    EXPECT_EQ(s.List().mid(93, 9), StubLines("label1ID", ".IF ax == STN_CLICKED").mid(1, 9));
    EXPECT_EQ(s.Strings(95), "\t\t\t.IF ax == label1ID");
    EXPECT_EQ(s.Strings(97), "\t\t\t\t.IF ax == STN_CLICKED");
    EXPECT_EQ(caret, 99);
    EXPECT_EQ(s.Strings(caret - 1), MessageBoxBody);
}

// Where a new stub goes, for each state of the WM_COMMAND branch.
TEST(HandlerStubs, StubGoesWhereTheBranchCanTakeIt) {
    const QStringList stub = StubLines("label1ID", ".IF ax == STN_CLICKED");
    const QStringList otherBlock = {"\t\t\t.IF ax == button1ID", "\t\t\t.ENDIF"};
    const struct {
        const char* what;
        QStringList above;  // the lines put above "\t.ELSE"
        QStringList expected;
    } cases[] = {
        {"no WM_COMMAND branch: all ten lines above the line before DefWindowProc", {}, stub},
        {"a full scaffold: six lines directly below the lParam test",
         QStringList{WmCommand, "\t\tmov\teax,wParam", LParamTest} + otherBlock + QStringList{"\t\t.ENDIF;"},
         QStringList{WmCommand, "\t\tmov\teax,wParam", LParamTest} + stub.mid(3, 6) + otherBlock +
             QStringList{"\t\t.ENDIF;"}},
        {"only the WM_COMMAND line: nine lines below it", {WmCommand}, stub},
    };
    for (const auto& c : cases) {
        StringLines s = SkeletonWithLabel1();
        // Index of "\t.ELSE" before anything is inserted. It stays valid as the start of the
        // compared range because all later insertions happen at or below it.
        const int at = MarkerIndex(s, Marker::DefWindowProc) - 1;
        // Inserting from last to first at one fixed index leaves the lines in their listed order.
        for (int k = int(c.above.size()) - 1; k >= 0; --k)
            s.Insert(at, c.above[k]);

        const int caret = FindOrWriteClickBranch(s, Label1);

        EXPECT_EQ(s.List().mid(at, c.expected.size()), c.expected) << c.what;
        EXPECT_EQ(s.Strings(at + int(c.expected.size())), "\t.ELSE") << c.what;
        ASSERT_GT(caret, 0) << c.what;
        EXPECT_EQ(s.Strings(caret - 1), MessageBoxBody) << c.what;
        EXPECT_EQ(s.Strings(caret - 4), "\t\t\t.IF ax == label1ID") << c.what;

        const QStringList written = s.List();
        // An equal caret is not enough: under a full scaffold, a second stub written directly
        // below the lParam test would give the same caret. Comparing the whole text shows that the
        // first stub was found again.
        EXPECT_EQ(FindOrWriteClickBranch(s, Label1), caret) << c.what << ": the second double-click";
        EXPECT_EQ(s.List(), written) << c.what << ": the second double-click";
    }
}

// Label and radio button IDs are the name plus "ID" and ignore the tag, whereas an image is tested
// against its tag as a number, here 8192. Static-based kinds expect STN_CLICKED, the radio button
// BN_CLICKED.
TEST(HandlerStubs, EachKindTestsItsOwnIdAndNotification) {
    const struct {
        ControlKind kind;
        const char* name;
        int tag;
        const char* idTest;
        const char* notification;
    } cases[] = {
        {ControlKind::Label, "label1", 3, "\t\t\t.IF ax == label1ID", "\t\t\t\t.IF ax == STN_CLICKED"},
        {ControlKind::Image, "image1", 8192, "\t\t\t.IF ax == 8192", "\t\t\t\t.IF ax == STN_CLICKED"},
        {ControlKind::RadioButton, "radiobtn2", 5, "\t\t\t.IF ax == radiobtn2ID", "\t\t\t\t.IF ax == BN_CLICKED"},
    };
    for (const auto& c : cases) {
        StringLines s(SourceSkeleton());
        const int caret = ClickBranchLine(s, c.kind, QString::fromUtf8(c.name), c.tag);
        // Keeps caret - 4 from going below index 0. With the body at caret - 1, the ID test is
        // three lines higher and the notification test one line higher.
        ASSERT_GT(caret, 3) << c.name;
        EXPECT_EQ(s.Strings(caret - 4), QString::fromUtf8(c.idTest)) << c.name;
        EXPECT_EQ(s.Strings(caret - 2), QString::fromUtf8(c.notification)) << c.name;
    }
    StringLines s(SourceSkeleton());
    // Kinds without a click branch return 0 and write nothing. All four calls share one list, so
    // the single comparison afterwards covers them together.
    for (ControlKind k : {ControlKind::Edit, ControlKind::Shape, ControlKind::OpenDialog, ControlKind::None})
        EXPECT_EQ(ClickBranchLine(s, k, QStringLiteral("x1"), 1), 0);
    EXPECT_EQ(s.List(), SourceSkeleton());
}

// Which hand-written or neighbouring branches count as the control's own.
TEST(HandlerStubs, AnExistingBranchIsFoundOnlyInItsOwnShape) {
    const struct {
        const char* what;
        ClickBranch branch;
        QStringList block;  // put under the lParam test of a full scaffold
        bool found;
    } cases[] = {
        {"the ID test in other letter case", Label1,
         {"\t\t\t.if AX == LABEL1id", "\t\t\t\tshr eax,16", "\t\t\t\t.IF ax == STN_CLICKED", "\t\t\t\t\tnop"}, true},
        {"the notification test in other letter case", Label1,
         {"\t\t\t.IF ax == label1ID", "\t\t\t\tshr eax,16", "\t\t\t\t.if ax == stn_clicked", "\t\t\t\t\tnop"}, false},
        {"the notification test not two lines below", Label1,
         {"\t\t\t.IF ax == label1ID", "\t\t\t\t.IF ax == STN_CLICKED", "\t\t\t\t\tnop"}, false},
        {"a longer ID", Label1,
         {"\t\t\t.IF ax == label10ID", "\t\t\t\tshr eax,16", "\t\t\t\t.IF ax == STN_CLICKED", "\t\t\t\t\tnop"}, false},
        {"an image's ID inside a longer number", {"8192", ".IF ax == STN_CLICKED"},
         {"\t\t\t.IF ax == 81920", "\t\t\t\tshr eax,16", "\t\t\t\t.IF ax == STN_CLICKED", "\t\t\t\t\tnop"}, false},
        {"a radio button's branch tests BN_CLICKED", {"radiobtn1ID", ".IF ax == BN_CLICKED"},
         {"\t\t\t.IF ax == radiobtn1ID", "\t\t\t\tshr eax,16", "\t\t\t\t.IF ax == STN_CLICKED", "\t\t\t\t\tnop"}, false},
    };
    for (const auto& c : cases) {
        StringLines s(SourceSkeleton());
        const int at = MarkerIndex(s, Marker::DefWindowProc) - 1;
        const QStringList scaffold = QStringList{WmCommand, "\t\tmov\teax,wParam", LParamTest} + c.block +
                                     QStringList{"\t\t\t.ENDIF", "\t\t.ENDIF;"};
        for (int k = int(scaffold.size()) - 1; k >= 0; --k)
            s.Insert(at, scaffold[k]);
        const int countBefore = s.Count();

        const int caret = FindOrWriteClickBranch(s, c.branch);

        if (c.found) {
            EXPECT_EQ(s.Count(), countBefore) << c.what;
            // Three scaffold lines precede the ID test, the body is three lines below that test,
            // and 1 converts the index to a line number.
            EXPECT_EQ(caret, at + 3 + 3 + 1) << c.what;
        } else {
            // The scaffold already has the WM_COMMAND line and the lParam test, so the new stub
            // adds just the six lines of the ID block.
            EXPECT_EQ(s.Count(), countBefore + 6) << c.what;
            EXPECT_EQ(s.Strings(caret - 1), MessageBoxBody) << c.what;
        }
    }
}

TEST(HandlerStubs, NoPlaceForANewBranchRaisesAndChangesNothing) {
    const QString message = QStringLiteral(
        "Не найдено место вставки в исходном коде перед строкой 'invoke DefWindowProc,hWnd,uMsg,wParam,lParam'.\n"
        "Обработчик не создан.");
    StringLines missing(SourceSkeleton());
    missing.Delete(MarkerIndex(missing, Marker::DefWindowProc));
    // Here the marker exists but is the first line, so there is no line before it to insert above.
    // Both this and a missing marker must raise the same error.
    const StringLines first(QStringList{Marker::DefWindowProc, "\t\tret"});
    for (const StringLines& original : {missing, first}) {
        StringLines s = original;
        try {
            WriteClickBranchStub(s, Label1);
            ADD_FAILURE() << "no error raised";
        } catch (const EStubPlaceMissing& e) {
            EXPECT_EQ(e.Message(), message);
        }
        // The error has to come before any insertion, so that a failed call leaves the user's
        // source as it was.
        EXPECT_EQ(s.List(), original.List());
    }
}

TEST(HandlerStubs, ButtonJumpsToTheThirdLineBelowItsIdTest) {
    StringLines s(SourceSkeleton());
    // button10 comes before button1 on purpose: a search matching just the start of the name would
    // stop at the wrong block. The bodies "ten" and "one" show which block was reached.
    const QStringList block = {
        WmCommand, "\t\tmov\teax,wParam", LParamTest,
        "\t\t\t.IF ax == button10ID", "\t\t\t\tshr eax,16", "\t\t\t\t.IF ax == BN_CLICKED", "\t\t\t\t\tten",
        "\t\t\t\t.ENDIF", "\t\t\t.ENDIF",
        "\t\t\t.IF ax == button1ID", "\t\t\t\tshr eax,16", "\t\t\t\t.IF ax == BN_CLICKED", "\t\t\t\t\tone",
        "\t\t\t\t.ENDIF", "\t\t\t.ENDIF", "\t\t.ENDIF;",
    };
    const int at = MarkerIndex(s, Marker::DefWindowProc) - 1;
    for (int k = int(block.size()) - 1; k >= 0; --k)
        s.Insert(at, block[k]);
    const QStringList before = s.List();

    const struct {
        const char* name;
        QString body;
    } cases[] = {{"button1", "\t\t\t\t\tone"}, {"button10", "\t\t\t\t\tten"}};
    for (const auto& c : cases) {
        // For button1 the ID test is at index at + 9 and the body at at + 12, so the caret is at +
        // 13.
        const int caret = ClickBranchLine(s, ControlKind::Button, QString::fromUtf8(c.name), 1);
        ASSERT_GT(caret, 0) << c.name;
        EXPECT_EQ(s.Strings(caret - 1), c.body) << c.name;
    }
    // An unknown button gives 0, and so does a name differing in letter case, unlike the ID test
    // for labels above. The text stays unchanged, so no stub is written for them.
    EXPECT_EQ(ButtonClickBodyLine(s, QStringLiteral("button2")), 0);
    EXPECT_EQ(ButtonClickBodyLine(s, QStringLiteral("Button1")), 0);
    EXPECT_EQ(s.List(), before);
}

}  // namespace
}  // namespace qx::test

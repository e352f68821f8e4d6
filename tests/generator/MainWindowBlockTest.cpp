// The main window's lines of a regeneration run: caption string, class background, icon
// and cursor (with their rsrc.rc lines), the creation call with its styles and position
// code, and the ShowWindow and EnableWindow lines, all on the built-in skeleton.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/QtPrinters.h"
#include "support/WinePrefixGuard.h"

#include "generator/Regeneration.h"
#include "workspace/SourceSkeleton.h"

namespace qx::test {
namespace {

// Feeds small designs through RegenerateSource and RegenerateResources and compares the resulting
// text line by line. The fixture keeps the source, the resources and the list of missing anchors.
// A test sets fields through w and calls Run, which puts the output back where the input was, so
// the next run works on text that was already regenerated. Table rows therefore usually build on
// one another, and a row also proves that the lines of the row before it were taken out.
// ExpectStable adds that a repeat run with the same design changes nothing. A separate test
// without the fixture covers FolderPart.
const QString CallHead = QStringLiteral("invoke CreateWindowEx,");
// This is the background line as the skeleton holds it. It serves both as an expected result and
// as the anchor text reported when the line is gone.
const QString SystemBackground = QStringLiteral("\tmov\t\twc.hbrBackground,COLOR_BTNFACE+1");

// GoogleTest builds a new fixture for each test, so edits to the skeleton or the design don't leak
// between tests. Within one test they do carry over until the test resets them.
class MainWindowBlock : public ::testing::Test {
protected:
    QStringList source = SourceSkeleton();
    QStringList resources;
    DesignSnapshot design;
    // A reference into design, so a value set on w is what Run passes on. It has to stay declared
    // after design, because members are initialised in declaration order.
    MainWindowDesign& w = design.window;
    // Compared in ExpectStable as well, so a second run over a source with a missing anchor must
    // leave the same list rather than add the anchor again.
    QStringList missing;

    MainWindowBlock() {
        // The four numbers differ from one another, so a swapped coordinate or size shows up in
        // the call. StylePart also searches for 350 and 80 literally, so changing them here breaks
        // it.
        w.left = 350;
        w.top = 80;
        w.width = 315;
        w.height = 200;
        w.borderStyle = "Single";
        w.position = "Designed";
    }
    // Both texts are overwritten with their regenerated form. Calling it twice is a regeneration
    // of a regeneration, not two runs from the same start.
    void Run() {
        source = RegenerateSource(source, design, &missing);
        resources = RegenerateResources(resources, design);
    }
    // Runs again and expects no line of either text to move.
    void ExpectStable() {
        const QStringList s = source;
        const QStringList r = resources;
        const QStringList m = missing;
        Run();
        EXPECT_EQ(source, s);
        EXPECT_EQ(resources, r);
        EXPECT_EQ(missing, m);
    }
    int At(const QString& line) const { return int(source.indexOf(line)); }
    // Finds lines whose tail varies, such as the creation call. The match begins at column one, so
    // leading tabs belong in the prefix. The result is -1 when no line matches.
    int Starting(const QString& prefix) const {
        for (int i = 0; i < source.size(); ++i)
            if (source[i].startsWith(prefix))
                return i;
        return -1;
    }
    // Gives an empty string when there is no creation call, so that -1 isn't used as an index.
    QString Call() const { return Starting(CallHead) < 0 ? QString() : source[Starting(CallHead)]; }
    // The call's pieces between "invoke CreateWindowEx," and the position.
    QString StylePart() const {
        const QString call = Call();
        // The + 1 keeps the comma before 350 in the result. For "invoke CreateWindowEx,0,ADDR
        // ClassName,ADDR Caption,0,350,80,..." it returns "0,ADDR ClassName,ADDR Caption,0,". It
        // works only while the position is "Designed", since the other positions don't write
        // 350,80.
        return call.mid(CallHead.size(), call.indexOf(QStringLiteral(",350,80,")) + 1 - CallHead.size());
    }
    void Remove(const QString& line) {
        // Stops removeAt from getting -1. A failed ASSERT leaves just this helper, so the calling
        // test records the failure and goes on with the line still in place.
        ASSERT_GE(At(line), 0) << line.toStdString();
        source.removeAt(At(line));
    }
};

// With the fixture's design, the caption, background, icon, cursor and show lines already match
// what a run writes. Comparing the whole text proves that no line but the call differs.
TEST_F(MainWindowBlock, DesignedWindowRewritesOnlyTheCreationCall) {
    w.borderIcons = "WS_SYSMENU or WS_MINIMIZEBOX";
    QStringList expected = source;
    // QStringList::indexOf with a regular expression needs the whole string to match, which is why
    // the pattern ends in ".*".
    expected[expected.indexOf(QRegularExpression("^invoke CreateWindowEx,.*"))] =
        "invoke CreateWindowEx,0,ADDR ClassName,ADDR Caption,WS_SYSMENU or WS_MINIMIZEBOX,350,80,315,200,0,0,hInst,0";
    Run();
    EXPECT_EQ(source, expected);
    EXPECT_TRUE(resources.isEmpty());
    EXPECT_TRUE(missing.isEmpty());
    ExpectStable();
}

TEST_F(MainWindowBlock, CaptionLineFollowsTheSurfaceCaption) {
    // Only a line whose label is "Caption" as a whole word is the caption line.
    source.insert(At("Caption\t\t\tdb \"Form\",0"), "CaptionText\t\tdb \"x\",0");
    // These appended lines probe the match: "Caption2" is another label, a bare "Caption" has no
    // db after it, and the last one is a real caption line with a space instead of tabs.
    source.append("Caption2 db 0");
    source.append("Caption");
    source.append("Caption db \"old\",0");
    const struct {
        const char* caption;
        const char* line;
    } cases[] = {{"Главное окно", "Caption\t\t\tdb \"Главное окно\",0"}, {"", "Caption\t\t\tdb 0,0"}};
    for (const auto& c : cases) {
        w.caption = c.caption;
        Run();
        // Both caption lines are rewritten, the skeleton's and the appended one, and both get the
        // tabbed form. The second row starts from the text of the first, so it also replaces a
        // caption that a run wrote.
        EXPECT_EQ(source.count(c.line), 2) << c.line;
        // The + 1 accounts for the CaptionText line inserted above the skeleton's caption line.
        EXPECT_EQ(source[SourceSkeleton().indexOf("Caption\t\t\tdb \"Form\",0") + 1], c.line);
        EXPECT_EQ(source.last(), c.line);
        for (const char* kept : {"CaptionText\t\tdb \"x\",0", "Caption2 db 0", "Caption"})
            EXPECT_EQ(source.count(kept), 1) << kept;
    }
}

TEST_F(MainWindowBlock, BackgroundIsTheSystemColourOrTheRgbGroup) {
    const int place = At(SystemBackground);
    const QStringList group = {"\tRGB\t\t255,128,0", "\tinvoke\tCreateSolidBrush,eax", "\tmov\t\twc.hbrBackground,eax"};
    // The low byte is red: 0x0080FF splits into FF, 80 and 00, which gives "RGB 255,128,0".
    w.rgb = 0x0080FF;
    // Names starting with COLOR_ give one line with +1. The other texts, even "" and "C", give the
    // three-line group, whose numbers come from w.rgb and not from the text. The rows switch
    // between the two forms so that each has to replace the other.
    const struct {
        const char* color;
        QStringList lines;
    } cases[] = {
        {"COLOR_WINDOW", {"\tmov\t\twc.hbrBackground,COLOR_WINDOW+1"}},
        {"$000080FF", group},
        {"COLOR_BTNFACE", {SystemBackground}},
        {"0x000080FF", group},
        {"", group},
        {"C", group},
        {"COLOR_3DLIGHT", {"\tmov\t\twc.hbrBackground,COLOR_3DLIGHT+1"}},
    };
    const qsizetype count = source.size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.color);
        w.color = c.color;
        Run();
        EXPECT_EQ(source.mid(place, c.lines.size()), c.lines);
        // One background line was there at the start, so the size is that count less one plus the
        // lines of this row: two more for the group, none for a system colour.
        EXPECT_EQ(source.size(), count - 1 + c.lines.size());
        // The lines on both sides must still touch the block, so nothing is left behind when three
        // lines shrink to one.
        EXPECT_EQ(source[place - 1], "\tpop\t\twc.hInstance");
        EXPECT_EQ(source[place + c.lines.size()], "\tmov\t\twc.lpszClassName,OFFSET ClassName");
        ExpectStable();
    }
    EXPECT_TRUE(missing.isEmpty());
}

TEST_F(MainWindowBlock, BrushNeighboursGoOnlyInTheFormTheBlockWrites) {
    w.color = "$FF";
    w.rgb = 0xFF;
    Run();
    const int brush = Starting("\tinvoke\tCreateSolidBrush,eax");
    // Both neighbours of the brush line are now changed by hand: the one above loads the value
    // another way, the one below has a comment at its end. Neither has the written form any more.
    source[brush - 1] = "\tmov\t\teax,0FFh";
    source[brush + 1] = "\tmov\t\twc.hbrBackground,eax ; mine";
    w.color = "COLOR_WINDOW";
    Run();
    // Only the CreateSolidBrush line gives way to the new background line. Matching the neighbours
    // more loosely would delete the user's two lines here.
    EXPECT_EQ(source.mid(brush - 1, 3), QStringList({"\tmov\t\teax,0FFh", "\tmov\t\twc.hbrBackground,COLOR_WINDOW+1",
                                                      "\tmov\t\twc.hbrBackground,eax ; mine"}));
}

TEST_F(MainWindowBlock, IconAndCursorFromStandardNamesOrFiles) {
    // Standard names load with NULL and add no resource line. Files load with hInst under 8190 for
    // the icon and 8191 for the cursor. A file directly in the source folder is written by name
    // alone, while one in a subfolder, such as C:\prj\res\hand.cur, keeps its full path with
    // doubled backslashes.
    const struct {
        const char* icon;
        const char* cursor;
        const char* folder;
        const char* loadIcon;
        const char* loadCursor;
        QStringList resources;  // above the image line
    } cases[] = {
        {"IDI_WINLOGO", "IDC_CROSS", "", "\tinvoke\tLoadIcon,NULL,IDI_WINLOGO", "\tinvoke\tLoadCursor,NULL,IDC_CROSS", {}},
        {"C:\\prj\\app.ico", "C:\\prj\\res\\hand.cur", "C:\\prj\\", "\tinvoke\tLoadIcon,hInst,8190",
         "\tinvoke\tLoadCursor,hInst,8191",
         {"8191 CURSOR MOVEABLE PURE LOADONCALL \"C:\\\\prj\\\\res\\\\hand.cur\"", "8190 ICON MOVEABLE PURE LOADONCALL \"app.ico\""}},
        {"app.ico", "IDC_ARROW", "", "\tinvoke\tLoadIcon,hInst,8190", "\tinvoke\tLoadCursor,NULL,IDC_ARROW",
         {"8190 ICON MOVEABLE PURE LOADONCALL \"app.ico\""}},
        {"IDI_APPLICATION", "/home/me/my hand.cur", "/home/me/", "\tinvoke\tLoadIcon,NULL,IDI_APPLICATION",
         "\tinvoke\tLoadCursor,hInst,8191", {"8191 CURSOR MOVEABLE PURE LOADONCALL \"my hand.cur\""}},
        {"D:my icon.ico", "c:\\prj\\x.cur", "D:", "\tinvoke\tLoadIcon,hInst,8190", "\tinvoke\tLoadCursor,hInst,8191",
         {"8191 CURSOR MOVEABLE PURE LOADONCALL \"c:\\\\prj\\\\x.cur\"", "8190 ICON MOVEABLE PURE LOADONCALL \"my icon.ico\""}},
    };
    const QString image = "8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE pic.bmp";
    resources = {image};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        w.icon = c.icon;
        w.cursor = c.cursor;
        w.sourceFolder = c.folder;
        Run();
        // The load line must stand directly above the store, because LoadIcon and LoadCursor
        // return their handle in eax and the store reads it from there.
        EXPECT_EQ(source[At("\tmov\t\twc.hIcon,eax") - 1], c.loadIcon);
        EXPECT_EQ(source[At("\tmov\t\twc.hCursor,eax") - 1], c.loadCursor);
        EXPECT_EQ(source.size(), SourceSkeleton().size());
        // The lines of the row before must be gone, the cursor line comes ahead of the icon line,
        // and the user's bitmap line stays below them.
        EXPECT_EQ(resources, c.resources + QStringList{image});
        ExpectStable();
    }
    // An empty rsrc.rc gets the lines alone.
    resources.clear();
    // The design still holds the values of the last row, hence the comparison with cases[4].
    Run();
    EXPECT_EQ(resources, cases[4].resources);
}

TEST_F(MainWindowBlock, NativeIconAndCursorFilesGetTheirWindowsForm) {
    const QTemporaryDir dir;
    // The guard gets a path inside dir. Declared second, it is destroyed first, while the
    // directory still exists.
    const WinePrefixGuard prefix(dir.filePath("wine"));
    // Stored by an older version as native paths; the source saved in /home/u/proj.
    w.icon = "/home/u/i/app.ico";
    w.cursor = "/home/u/proj/hand.cur";
    w.sourceFolder = "Z:\\home\\u\\proj\\";
    Run();
    EXPECT_EQ(resources, QStringList({"8191 CURSOR MOVEABLE PURE LOADONCALL \"hand.cur\"",
                                      "8190 ICON MOVEABLE PURE LOADONCALL \"Z:\\\\home\\\\u\\\\i\\\\app.ico\""}));
    ExpectStable();
    // The same files picked since, in their Windows form, give the same lines.
    w.icon = "Z:\\home\\u\\i\\app.ico";
    w.cursor = "Z:\\home\\u\\proj\\hand.cur";
    const QStringList before = resources;
    Run();
    EXPECT_EQ(resources, before);
}

TEST_F(MainWindowBlock, ForeignLineAboveTheIconStoreStays) {
    // This line isn't a LoadIcon call in the written form, so the run must not overwrite it. It
    // puts its own load line between this one and the store.
    source[At("\tmov\t\twc.hIcon,eax") - 1] = "\tmov\t\teax,hMyIcon";
    source[At("\tmov\t\twc.hCursor,eax") - 1] = "\tinvoke\tLoadCursor,hInst,500";  // in the written form: taken
    Run();
    const int store = At("\tmov\t\twc.hIcon,eax");
    EXPECT_EQ(source.mid(store - 2, 2), QStringList({"\tmov\t\teax,hMyIcon", "\tinvoke\tLoadIcon,NULL,IDI_APPLICATION"}));
    EXPECT_EQ(source[At("\tmov\t\twc.hCursor,eax") - 1], "\tinvoke\tLoadCursor,NULL,IDC_ARROW");
    // Only the icon adds a line; the cursor's load line was replaced in place.
    EXPECT_EQ(source.size(), SourceSkeleton().size() + 1);
}

TEST_F(MainWindowBlock, BorderStyleGivesExtendedStyleAndStyle) {
    // Pins the odd combinations. WS_EX_TOOLWINDOW keeps "or 0" in the extended style, while
    // SizeToolWindow drops the zero. Border icons of "0" leave WS_EX_TOOLWINDOW without
    // WS_CAPTION. WS_POPUP and WS_OVERLAPPEDWINDOW ignore the icons. Names are case-sensitive:
    // "ws_ex_topmost" counts as 0, and "single" falls back to WS_OVERLAPPEDWINDOW.
    const struct {
        const char* borderStyle;
        const char* borderIcons;
        const char* formStyle;
        const char* pieces;
    } cases[] = {
        {"WS_EX_TOOLWINDOW", "WS_SYSMENU", "WS_EX_TOPMOST",
         "WS_EX_TOOLWINDOW or WS_EX_TOPMOST,ADDR ClassName,ADDR Caption,WS_SYSMENU or WS_CAPTION,"},
        {"WS_EX_TOOLWINDOW", "0", "0", "WS_EX_TOOLWINDOW or 0,ADDR ClassName,ADDR Caption,0,"},
        {"SizeToolWindow", "0", "WS_EX_TOPMOST", "WS_EX_TOOLWINDOW or WS_EX_TOPMOST,ADDR ClassName,ADDR Caption,WS_SIZEBOX,"},
        {"SizeToolWindow", "WS_SYSMENU or WS_MINIMIZEBOX", "0",
         "WS_EX_TOOLWINDOW,ADDR ClassName,ADDR Caption,WS_SYSMENU or WS_SIZEBOX,"},
        {"WS_POPUP", "WS_SYSMENU or WS_MAXIMIZEBOX", "WS_EX_TOPMOST", "WS_EX_TOPMOST,ADDR ClassName,ADDR Caption,WS_POPUP,"},
        {"WS_POPUP", "0", "0", "0,ADDR ClassName,ADDR Caption,WS_POPUP,"},
        {"WS_SIZEBOX", "WS_SYSMENU or WS_MINIMIZEBOX or WS_MAXIMIZEBOX", "ws_ex_topmost",
         "0,ADDR ClassName,ADDR Caption,WS_SYSMENU or WS_MINIMIZEBOX or WS_MAXIMIZEBOX or WS_SIZEBOX,"},
        {"WS_SIZEBOX", "0", "0", "0,ADDR ClassName,ADDR Caption,WS_SIZEBOX,"},
        {"Single", "WS_SYSMENU", "WS_EX_TOPMOST", "WS_EX_TOPMOST,ADDR ClassName,ADDR Caption,WS_SYSMENU,"},
        {"Single", "0", "0", "0,ADDR ClassName,ADDR Caption,0,"},
        {"WS_OVERLAPPEDWINDOW", "0", "WS_EX_TOPMOST",
         "WS_EX_TOPMOST,ADDR ClassName,ADDR Caption,WS_OVERLAPPEDWINDOW,"},
        {"single", "WS_SYSMENU", "0", "0,ADDR ClassName,ADDR Caption,WS_OVERLAPPEDWINDOW,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.borderStyle) + " / " + c.borderIcons);
        w.borderStyle = c.borderStyle;
        w.borderIcons = c.borderIcons;
        w.formStyle = c.formStyle;
        Run();
        EXPECT_EQ(StylePart(), c.pieces);
        EXPECT_TRUE(Call().endsWith(",350,80,315,200,0,0,hInst,0"));
        // The hwnd store has to follow the call at once, since CreateWindowEx returns the window
        // handle in eax.
        EXPECT_EQ(At("\tmov\t\thwnd,eax"), Starting(CallHead) + 1);
    }
}

TEST_F(MainWindowBlock, PositionCodeStandsBetweenRegistrationAndCall) {
    const QString spi = "\tinvoke\tSystemParametersInfo,SPI_GETWORKAREA,0,addr rect,0";
    // The code computes x in eax and y in edx from the work area. With right 1920 and bottom 1040,
    // DesktopCenter gives x = 960 - 157 = 803 and y = 520 - 100 = 420; shr drops the half of 315 /
    // 2. RightBottom gives 1605 and 840. LeftBottom needs only edx, as its x is 0. Unknown names,
    // "designed" in lower case among them, take CW_USEDEFAULT.
    const struct {
        const char* position;
        QStringList lines;
        const char* xy;
    } cases[] = {
        {"LeftBottom", {spi, "\tmov\t\tedx,rect.bottom", "\tsub\t\tedx,200"}, "0,edx,"},
        {"Designed", {}, "350,80,"},
        {"DesktopCenter",
         {spi, "\tmov\t\tedx,rect.bottom", "\tmov\t\teax,200", "\tshr\t\tedx,1", "\tshr\t\teax,1", "\tsub\t\tedx,eax",
          "\tmov\t\teax,rect.right", "\tmov\t\tecx,315", "\tshr\t\teax,1", "\tshr\t\tecx,1", "\tsub\t\teax,ecx"},
         "eax,edx,"},
        {"RightBottom",
         {spi, "\tmov\t\teax,rect.right", "\tsub\t\teax,315", "\tmov\t\tedx,rect.bottom", "\tsub\t\tedx,200"},
         "eax,edx,"},
        {"CenterBottom",
         {spi, "\tmov\t\teax,rect.right", "\tshr\t\teax,1", "\tmov\t\tebx,315", "\tshr\t\tebx,1", "\tsub\t\teax,ebx",
          "\tmov\t\tedx,rect.bottom", "\tsub\t\tedx,200"},
         "eax,edx,"},
        {"Default", {}, "CW_USEDEFAULT,CW_USEDEFAULT,"},
        {"designed", {}, "CW_USEDEFAULT,CW_USEDEFAULT,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // A line the user put between the registration and the call goes every time.
        source.insert(At("\tinvoke\tRegisterClassEx,addr wc") + 1, "\tnop");
        w.position = c.position;
        Run();
        const int head = At(Marker::WinMainProc);
        const int registration = At("\tinvoke\tRegisterClassEx,addr wc");
        // The LOCAL line is there exactly when the position code uses rect, and directly under the
        // PROC line, where MASM requires it. Moving from a computed position to a fixed one must
        // remove it.
        EXPECT_EQ(source[head + 1] == "LOCAL rect\t:RECT", !c.lines.isEmpty());
        EXPECT_EQ(source.count("LOCAL rect\t:RECT"), c.lines.isEmpty() ? 0 : 1);
        EXPECT_EQ(source.mid(registration + 1, c.lines.size()), c.lines);
        // The call follows the code with no gap, so eax and edx still hold the coordinates when it
        // reads them.
        EXPECT_EQ(Starting(CallHead), registration + 1 + c.lines.size());
        EXPECT_EQ(Call(), "invoke CreateWindowEx,0,ADDR ClassName,ADDR Caption,WS_SYSMENU," + QString(c.xy) +
                              "315,200,0,0,hInst,0");
        // A computed position adds its own lines and the LOCAL line. The inserted nop isn't in the
        // sum because the run removes it.
        EXPECT_EQ(source.size(), SourceSkeleton().size() + (c.lines.isEmpty() ? 0 : 1 + c.lines.size()));
        ExpectStable();
    }
    EXPECT_TRUE(missing.isEmpty());
}

TEST_F(MainWindowBlock, VisibleAndEnabledLines) {
    const QString show = "\tINVOKE\tShowWindow,hwnd,SW_SHOWNORMAL";
    const QString disable = "\tINVOKE\tEnableWindow,hwnd,FALSE";
    // Only the exact "True" shows the window. Disabling is looser: "False", "FALSE" and an empty
    // text disable it, while another word such as "x" leaves it enabled. The last row repeats an
    // earlier one to prove that ShowWindow comes back after a run removed it.
    const struct {
        const char* visible;
        const char* enabled;
        bool shown;
        bool disabled;
    } cases[] = {
        {"False", "False", false, true}, {"true", "", false, true},  {"True", "FALSE", true, true},
        {"True", "True", true, false},   {"False", "x", false, false}, {"", "False", false, true},
        {"True", "True", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.visible) + " / " + c.enabled);
        w.visible = c.visible;
        w.enabled = c.enabled;
        Run();
        EXPECT_EQ(source.count(show), c.shown ? 1 : 0);
        if (c.shown)
            EXPECT_EQ(At(show) + 1, At("\tINVOKE\tUpdateWindow,hwnd"));
        EXPECT_EQ(source.count(disable), c.disabled ? 1 : 0);
        // EnableWindow needs a valid hwnd, so its line goes directly under the store.
        if (c.disabled)
            EXPECT_EQ(At(disable) - 1, At("\tmov\t\thwnd,eax"));
        ExpectStable();
    }
}

TEST_F(MainWindowBlock, EverythingAtOnceIsStableOverRuns) {
    w.caption = "Окно";
    w.color = "$FF8000";
    w.rgb = 0xFF8000;
    w.icon = "C:\\a\\i.ico";
    w.cursor = "IDC_WAIT";
    w.borderStyle = "WS_EX_TOOLWINDOW";
    w.position = "CenterBottom";
    w.visible = "False";
    w.enabled = "False";
    Run();
    // In order: 2 more lines for the RGB group, 1 for LOCAL rect, 8 for the CenterBottom code, 1
    // less for ShowWindow and 1 more for EnableWindow, 11 in all.
    EXPECT_EQ(source.size(), SourceSkeleton().size() + 2 + 1 + 8 - 1 + 1);
    EXPECT_EQ(resources, QStringList{"8190 ICON MOVEABLE PURE LOADONCALL \"C:\\\\a\\\\i.ico\""});
    ExpectStable();
    ExpectStable();
    EXPECT_TRUE(missing.isEmpty());
}

// Lines whose anchor is missing change nothing and name the anchor.
TEST_F(MainWindowBlock, MissingAnchorsChangeNothingAndAreReported) {
    // Removing ShowWindow reports nothing, because that line is output and not an anchor: the run
    // writes it again above UpdateWindow. The registration row uses LeftBottom, a position whose
    // code has to go under that line.
    const struct {
        QString removed;
        const char* position;
        const char* visible;
        QString unchanged;  // a line that must not move (empty: none)
        QStringList reported;
    } cases[] = {
        {"\tmov\t\thwnd,eax", "Designed", "True", SourceSkeleton()[SourceSkeleton().indexOf(QRegularExpression("^invoke CreateWindowEx,.*"))],
         {Marker::MovHwnd}},
        {"\tmov\t\twc.hIcon,eax", "Designed", "True", "\tinvoke\tLoadIcon,NULL,IDI_APPLICATION", {Marker::HIcon}},
        {"\tmov\t\twc.hCursor,eax", "Designed", "True", "\tinvoke\tLoadCursor,NULL,IDC_ARROW", {Marker::HCursor}},
        {SystemBackground, "Designed", "True", "", {SystemBackground}},
        {"\tINVOKE\tShowWindow,hwnd,SW_SHOWNORMAL", "Designed", "True", "", {}},
        {"\tinvoke\tRegisterClassEx,addr wc", "LeftBottom", "True", "", {Marker::RegisterClass}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed.toStdString());
        source = SourceSkeleton();
        missing.clear();
        Remove(c.removed);
        w.position = c.position;
        w.visible = c.visible;
        // Taken after the removal, so the indexes before and after the run can be compared
        // directly.
        const QStringList before = source;
        Run();
        EXPECT_EQ(missing, c.reported);
        if (!c.unchanged.isEmpty())
            EXPECT_EQ(source.indexOf(c.unchanged), before.indexOf(c.unchanged));
        ExpectStable();
    }
    // Without the registration line the call takes the default position and no code.
    EXPECT_EQ(source.count("LOCAL rect\t:RECT"), 0);
    EXPECT_EQ(Call(), "invoke CreateWindowEx,0,ADDR ClassName,ADDR Caption,WS_SYSMENU,CW_USEDEFAULT,CW_USEDEFAULT,"
                      "315,200,0,0,hInst,0");
    // ShowWindow needs the UpdateWindow line to stand above.
    source = SourceSkeleton();
    missing.clear();
    Remove("\tINVOKE\tShowWindow,hwnd,SW_SHOWNORMAL");
    Remove("\tINVOKE\tUpdateWindow,hwnd");
    Run();
    EXPECT_EQ(missing, QStringList{Marker::UpdateWindow});
    EXPECT_EQ(source.count("\tINVOKE\tShowWindow,hwnd,SW_SHOWNORMAL"), 0);
    // An empty source stays empty.
    source.clear();
    missing.clear();
    // None of the anchors exists here, yet none is reported: an empty text is not treated as one
    // that lost its lines.
    Run();
    EXPECT_TRUE(source.isEmpty());
    EXPECT_TRUE(missing.isEmpty());
}

TEST_F(MainWindowBlock, WithoutCreationCallNothingAfterTheRegistrationGoes) {
    Remove(Call());
    // The same nop is deleted when a creation call follows it. Without the call nothing marks the
    // end of the range to clear, so it must survive.
    source.insert(At("\tinvoke\tRegisterClassEx,addr wc") + 1, "\tnop");
    // A creation call after WinMain ends does not count.
    source.append("invoke CreateWindowEx,0,0,0,0,0,0,0,0,0,0,0,0");
    w.position = "LeftBottom";
    Run();
    const int registration = At("\tinvoke\tRegisterClassEx,addr wc");
    // The position code goes under the registration; the call goes above the hwnd line,
    // which keeps the line that stood there.
    EXPECT_EQ(source[registration + 3], "\tsub\t\tedx,200");
    EXPECT_EQ(source.mid(registration + 4, 3),
              QStringList({"\tnop", "invoke CreateWindowEx,0,ADDR ClassName,ADDR Caption,WS_SYSMENU,0,edx,315,200,0,0,hInst,0",
                           "\tmov\t\thwnd,eax"}));
    // The appended call lies outside WinMain, so it must be neither rewritten nor used as the end
    // of the range.
    EXPECT_EQ(source.last(), "invoke CreateWindowEx,0,0,0,0,0,0,0,0,0,0,0,0");
}

}  // namespace
}  // namespace qx::test

namespace qx::test {
namespace {

// The separator stays on the folder, so folder and file name joined give the path again. A drive
// colon also ends a folder, as in "c:" from "c:prog.asm", and a bare name has an empty folder.
TEST(FolderPartTest, EndsAtTheLastSeparatorOfEitherForm) {
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"c:\\work\\prog.asm", "c:\\work\\"},
        {"/home/u/work/prog.asm", "/home/u/work/"},
        {"c:prog.asm", "c:"},
        {"c:\\mixed/dir\\prog.asm", "c:\\mixed/dir\\"},
        {"prog.asm", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderPart(QString::fromLatin1(c.path)), QString::fromLatin1(c.folder)) << c.path;
}

}  // namespace
}  // namespace qx::test

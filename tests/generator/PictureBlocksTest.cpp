// The tray icon's, the images' and the shapes' and bevels' lines of a regeneration run,
// over copies of the skeleton with the creation lines of the controls, and a design
// store file of the test's own.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/GeneratorDesigns.h"
#include "support/QtPrinters.h"
#include "support/TempFileFixture.h"
#include "support/WinePrefixGuard.h"

#include "creation/CreationLines.h"
#include "creation/DeletionLines.h"
#include "generator/Blocks.h"
#include "generator/Regeneration.h"
#include "platform/DesignStore.h"
#include "workspace/SourceSkeleton.h"

namespace qx::test {
namespace {

// The window procedure's paint branch and the line in it that keeps the device context. The lines
// of bevels and shapes stand directly under the second, so the tests count their offsets from it.
const QString WmPaint = QStringLiteral("\t.ELSEIF uMsg == WM_PAINT");
const QString MovHdc = QStringLiteral("\t\tmov\t\thdc,eax");

// The fixture holds one program's text between runs: creation helpers insert lines into source and
// resources, Set fills the store file, and Run feeds both lists through Regenerate and keeps what
// comes out. A test may therefore change a value and run again on the output of the run before.
class PictureBlocks : public TempFileFixture {
protected:
    PictureBlocks() : TempFileFixture("project.ini") {}

    QStringList source = SourceSkeleton();
    QStringList resources;
    DesignSnapshot design = SkeletonWindowDesign();
    QStringList missing;

    // Writes to the file alone. The design sees the value when the next Run takes its snapshot, so
    // a Set after the last Run has no effect.
    void Set(const QString& section, const QString& key, const QString& value) {
        DesignStore(m_path).WriteString(section, key, value);
    }
    void Run() {
        // The snapshot is taken anew on each run, because the tests change the store between runs.
        design.store = DesignStoreSnapshot(m_path);
        RegenerationResult r = Regenerate(source, resources, design);
        source = r.source;
        resources = r.resources;
        // Replaced, not added to: after RunTwice the list tells what the second run missed.
        missing = r.missingMarkers;
    }
    // Runs twice: the second run must change nothing.
    void RunTwice() {
        // The first run may rewrite the creation lines freely. The second gets the first one's
        // output and must recognise each line it would write, or lines would pile up with every
        // regeneration.
        Run();
        const QStringList once = source, res = resources;
        Run();
        EXPECT_EQ(source, once);
        EXPECT_EQ(resources, res);
    }
    // The reference points into design.controls, and a further append may move the list's
    // elements. Use it before the next control is added.
    WindowedControlDesign& Add(ControlKind kind, const QString& name, int tag, int left, int top, int width,
                               int height) {
        design.controls.append({kind, name, tag, left, top, width, height});
        return design.controls.last();
    }
    // Does what creating an image does to the text and then records the control. The creation
    // lines carry a default place and size of 0,0,22,22, while the design says 16,8,32,32, so the
    // first run has something to change.
    WindowedControlDesign& Image(int n, int tag) {
        StringLines lines(source), res(resources);
        InsertImageLines(lines, res, tag);
        source = lines.List();
        resources = res.List();
        // The larger value is kept so that controls may be added in any order of their numbers
        // without lowering the count.
        design.counters.imageCount = std::max(design.counters.imageCount, n);
        return Add(ControlKind::Image, QStringLiteral("image%1").arg(n), tag, 16, 8, 32, 32);
    }
    // Shapes and bevels are drawn, not created as windows, so they have no id: the tag is 0 and
    // their lines are known by the name in the trailing assembler comment, such as ";shape1".
    WindowedControlDesign& Shape(int n, int left, int top, int width, int height) {
        StringLines lines(source);
        InsertShapeLines(lines, QStringLiteral("shape%1").arg(n));
        source = lines.List();
        design.counters.shapeCount = std::max(design.counters.shapeCount, n);
        return Add(ControlKind::Shape, QStringLiteral("shape%1").arg(n), 0, left, top, width, height);
    }
    WindowedControlDesign& Bevel(int n, int left, int top, int width, int height) {
        StringLines lines(source);
        InsertBevelLines(lines, QStringLiteral("bevel%1").arg(n));
        source = lines.List();
        design.counters.bevelCount = std::max(design.counters.bevelCount, n);
        return Add(ControlKind::Bevel, QStringLiteral("bevel%1").arg(n), 0, left, top, width, height);
    }
    // Inserts the tray icon's lines and marks it as created in the design. Clearing
    // trayIconCreated afterwards gives a source that has the lines and a design that doesn't want
    // them touched.
    void Tray(int id) {
        StringLines lines(source);
        InsertTrayIconLines(lines, id);
        source = lines.List();
        design.trayIconCreated = true;
        design.trayIcon.tag = id;
    }
    // Finds the first line equal to the whole text, tabs included, and gives -1 if there is none.
    // A test for presence thus compares with 0.
    int At(const QString& line) const { return int(source.indexOf(line)); }
    QStringList Under(const QString& marker, int count) const {
        return source.mid(MarkerIndex(StringLines(source), marker) + 1, count);
    }
};

// ---------------------------------------------------------------- tray icon

TEST_F(PictureBlocks, TrayLinesFollowTheStore) {
    // The creation lines are already there, so a run with other values must replace them one for
    // one and leave the line count as it was.
    Tray(1);
    Set("trayicon", "Hint", "Hello");
    Set("trayicon", "Icon", "IDI_QUESTION");
    Set("trayicon", "RestoreOn", "WM_RBUTTONUP");
    const qsizetype count = source.size();
    RunTwice();
    EXPECT_EQ(source.size(), count);
    EXPECT_EQ(Under(Marker::Const, 2), QStringList({"IDI_TRAY\t\tequ 1", "WM_SHELLNOTIFY\tequ WM_USER+5"}));
    EXPECT_EQ(Under(Marker::Data, 2), QStringList({"trayiconhint\tdb \"Hello\",0", "notify\t\t\tNOTIFYICONDATA <>"}));
    const int restore = At("\t\t.IF wParam == IDI_TRAY");
    // Four body lines and the .ENDIF that closes them. Including the .ENDIF shows that nothing of
    // the old body is left behind the new one.
    EXPECT_EQ(source.mid(restore + 1, 5), TrayRestoreBody("WM_RBUTTONUP") + QStringList{"\t\t.ENDIF"});
    const int minimise = At("\t\t.IF wParam == SIZE_MINIMIZED");
    EXPECT_EQ(source.mid(minimise + 1, 12), TrayMinimizeBody("IDI_QUESTION") + QStringList{"\t\t.ENDIF"});
    // The body above is compared with the result of TrayMinimizeBody. This line is spelled out, so
    // it doesn't depend on that function, and it shows that the hint is copied with the limit of
    // 64 characters.
    EXPECT_EQ(source[minimise + 9], "\t\t\tinvoke\tlstrcpyn,addr notify.szTip,addr trayiconhint,64");
    EXPECT_TRUE(missing.isEmpty());

    // A hint without text gives a zero byte and the terminator instead of a pair of quotes, since
    // MASM doesn't accept an empty quoted string.
    Set("trayicon", "Hint", "");
    Run();
    EXPECT_EQ(Under(Marker::Data, 1), QStringList{"trayiconhint\tdb 0,0"});
}

// An icon value that is a file name needs a resource line of its own, with the fixed id 8189, and
// the module's handle in LoadIcon. The stock IDI_ names need neither.
TEST_F(PictureBlocks, TrayIconFromAFileComesFromTheResources) {
    Tray(1);
    resources = {"8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE \"bitmap.bmp\""};
    Set("trayicon", "Icon", "Z:\\home\\u\\i\\tray.ico");
    RunTwice();
    // Backslashes are doubled in the resource script, where a quoted string has escapes. The new
    // line goes above the ones already there.
    const QString line = "8189 ICON MOVEABLE PURE LOADONCALL \"Z:\\\\home\\\\u\\\\i\\\\tray.ico\"";
    EXPECT_EQ(resources, QStringList({line, "8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE \"bitmap.bmp\""}));
    const int minimise = At("\t\t.IF wParam == SIZE_MINIMIZED");
    EXPECT_EQ(source[minimise + 7], "\t\t\tinvoke\tLoadIcon,hInstance,8189");
    EXPECT_EQ(source.mid(minimise + 1, 12), TrayMinimizeBody("Z:\\home\\u\\i\\tray.ico") + QStringList{"\t\t.ENDIF"});

    // Another file replaces the line; a stock icon takes it away and loads from no module.
    Set("trayicon", "Icon", "other.ico");
    Run();
    EXPECT_EQ(resources.count("8189 ICON MOVEABLE PURE LOADONCALL \"other.ico\""), 1);
    EXPECT_EQ(resources.size(), 2);
    Set("trayicon", "Icon", "IDI_WINLOGO");
    RunTwice();
    EXPECT_EQ(resources, QStringList{"8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE \"bitmap.bmp\""});
    // The index found earlier still holds, because changing the icon swaps lines of the minimise
    // body without changing their number.
    EXPECT_EQ(source[minimise + 7], "\t\t\tinvoke\tLoadIcon,NULL,IDI_WINLOGO");

    // Without the tray icon its resource line is left alone as its source lines are.
    Set("trayicon", "Icon", "tray.ico");
    Run();
    // The store now asks for a stock icon, which would remove the 8189 line if the tray icon were
    // still part of the design.
    design.trayIconCreated = false;
    Set("trayicon", "Icon", "IDI_WINLOGO");
    Run();
    EXPECT_EQ(resources.first(), "8189 ICON MOVEABLE PURE LOADONCALL \"tray.ico\"");
}

// Deletion has to undo creation exactly: the source is the bare skeleton again, and of the
// resources just the icon's line goes. The icon is deleted by its tag 1, although its resource
// line has the id 8189.
TEST_F(PictureBlocks, DeletingTheTrayIconTakesItsResourceLine) {
    Tray(1);
    Set("trayicon", "Icon", "tray.ico");
    resources = {"1 24 manifest.xml"};
    Run();
    ASSERT_EQ(resources.size(), 2);
    StringLines lines(source), res(resources);
    DeleteControlLines(lines, res, ControlKind::TrayIcon, "trayicon", 1);
    EXPECT_EQ(res.List(), QStringList{"1 24 manifest.xml"});
    EXPECT_EQ(lines.List(), SourceSkeleton());
}

// With the marker gone, the equate is moved to the first line instead of being dropped, and the
// marker is reported. The second run must find the line up there and not add another, so the count
// taken after removing the marker stays the same.
TEST_F(PictureBlocks, WithoutItsMarkerATrayLineGoesToTheTop) {
    Tray(1);
    source.removeAt(MarkerIndex(StringLines(source), Marker::Const));
    const qsizetype count = source.size();
    RunTwice();
    EXPECT_EQ(source.size(), count);
    ASSERT_FALSE(source.isEmpty());
    EXPECT_TRUE(source[0].startsWith("IDI_TRAY")) << source[0].toStdString();
    EXPECT_TRUE(missing.contains(Marker::Const));
}

// With no tray section in the store, the icon falls back to IDI_WINLOGO and the restoring message
// to WM_LBUTTONUP, while the hint and the id come from the design itself.
TEST_F(PictureBlocks, TrayDefaultsAndTheLiveHint) {
    Tray(7);
    // Text outside ASCII must reach the data line unchanged.
    design.trayIcon.hint = "Подсказка";
    Run();
    EXPECT_EQ(Under(Marker::Const, 1), QStringList{"IDI_TRAY\t\tequ 7"});
    EXPECT_EQ(Under(Marker::Data, 1), QStringList{"trayiconhint\tdb \"Подсказка\",0"});
    EXPECT_GE(At("\t\t\tinvoke\tLoadIcon,NULL,IDI_WINLOGO"), 0);
    EXPECT_GE(At("\t\t\t.IF lParam == WM_LBUTTONUP"), 0);
}

// The stored hint differs from the created one, so an unchanged source shows that the flag, not
// the store, decides whether the tray lines are rewritten.
TEST_F(PictureBlocks, WithoutTheTrayIconItsLinesStay) {
    Tray(1);
    design.trayIconCreated = false;
    Set("trayicon", "Hint", "Hello");
    const QStringList before = source;
    Run();
    EXPECT_EQ(source, before);
}

// A body is replaced as a whole between its .IF line and its .ENDIF, whatever its length. If the
// lines that frame it can't be found, the run must leave the text alone and report it, for
// inserting a second body would make the source grow with each run.
TEST_F(PictureBlocks, TrayBodiesNeverPileUp) {
    Tray(1);
    const QStringList created = source;
    struct Case {
        const char* what;
        std::function<void(QStringList&)> edit;
        // Also tells whether the run should report no missing marker: a body that can be restored
        // had its frame intact.
        bool restored;  // the run brings the created lines back
    };
    const Case cases[] = {
        {"minimise header gone",
         [](QStringList& s) { s.removeAt(s.indexOf("\t.ELSEIF uMsg == WM_SIZE")); }, false},
        {"restore marker altered",
         [](QStringList& s) { s[s.indexOf("\t\t.IF wParam == IDI_TRAY")] = "\t\t.IF wParam == 5"; }, false},
        {"minimise body one line longer",
         [](QStringList& s) { s.insert(s.indexOf("\t\t.IF wParam == SIZE_MINIMIZED") + 1, "\t\t\tnop"); }, true},
        {"restore body one line shorter",
         [](QStringList& s) { s.removeAt(s.indexOf("\t\t.IF wParam == IDI_TRAY") + 1); }, true},
        {"minimise end gone",
         [](QStringList& s) { s.removeAt(s.indexOf("\t\t.IF wParam == SIZE_MINIMIZED") + 12); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the created lines. The store is left without tray values, so the
        // defaults a run writes are equal to these lines and can be compared with them.
        source = created;
        c.edit(source);
        const QStringList edited = source;
        RunTwice();
        EXPECT_EQ(source, c.restored ? created : edited);
        EXPECT_EQ(missing.isEmpty(), c.restored);
    }
}

// ---------------------------------------------------------------- images

TEST_F(PictureBlocks, BitmapGroupAndResourceLine) {
    Image(1, 8192);
    design.styles.image = "WS_CHILD or SS_NOTIFY";
    Set("image1", "Image", "c:\\pics\\logo.bmp");
    Set("image1", "Type", "SS_BITMAP");
    const qsizetype count = source.size();
    RunTwice();
    EXPECT_EQ(source.size(), count);
    EXPECT_EQ(Under(Marker::WmCreate, 5),
              QStringList({"invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,WS_CHILD or SS_NOTIFY or WS_VISIBLE or "
                           "SS_BITMAP,16,8,32,32,hWnd,8192,hInstance,0",
                           "\t\tmov\t\thwndimage8192,eax", "\t\tinvoke\tLoadBitmap,hInstance,8192",
                           "\t\tmov\t\thGraphic,eax",
                           "\t\tinvoke\tSendMessage,hwndimage8192,STM_SETIMAGE,IMAGE_BITMAP,hGraphic"}));
    EXPECT_EQ(resources, QStringList{"8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE \"c:\\\\pics\\\\logo.bmp\""});

    // Visibility is held as text, and "False" drops WS_VISIBLE from the styles. The type changes
    // in the same run, which must switch the load call, the IMAGE_ constant and the resource's
    // kind together under the same id.
    design.controls[0].visible = "False";
    Set("image1", "Type", "SS_ICON");
    Set("image1", "Image", "c:\\My Pictures\\a b.ico");
    Run();
    EXPECT_EQ(Under(Marker::WmCreate, 5),
              QStringList({"invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,WS_CHILD or SS_NOTIFY or "
                           "SS_ICON,16,8,32,32,hWnd,8192,hInstance,0",
                           "\t\tmov\t\thwndimage8192,eax", "\t\tinvoke\tLoadIcon,hInstance,8192",
                           "\t\tmov\t\thGraphic,eax",
                           "\t\tinvoke\tSendMessage,hwndimage8192,STM_SETIMAGE,IMAGE_ICON,hGraphic"}));
    // A path with a blank is quoted, so rc takes it as one name.
    EXPECT_EQ(resources, QStringList{"8192 ICON MOVEABLE PURE LOADONCALL DISCARDABLE \"c:\\\\My Pictures\\\\a b.ico\""});
}

// The number of lines in a group depends on the type, so the old group must go entirely before the
// new one is written. A leftover line would push down the one remembered as below.
TEST_F(PictureBlocks, TypeChangesReplaceTheWholeGroup) {
    Image(1, 8192);
    resources.append("1 ICON MOVEABLE PURE LOADONCALL icon.ico");
    // The first line after the created group of five, which starts one line under the marker.
    const QString below = source[At(Marker::WmCreate) + 6];
    const qsizetype count = source.size();
    struct Case {
        const char* type;
        const char* image;
        int lines;
        bool resource;
    };
    // The order makes groups shrink and grow, and returns to types used before. Both EXTRACTED
    // values name the same file, so they share one data line.
    const Case cases[] = {
        {"EXTRACTED", "b|3|c:\\windows\\shell32.dll", 4, false},
        {"SS_BITMAP", "pic.bmp", 5, true},
        {"UNKNOWN", "photo.jpg", 3, false},
        {"SS_META", "drawing.wmf", 5, true},
        {"EXTRACTED", "s|0|c:\\windows\\shell32.dll", 4, false},
        {"UNKNOWN", "photo.jpg", 3, false},
        {"SS_BITMAP", "pic.bmp", 5, true},
    };
    int dataLines = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Set("image1", "Type", c.type);
        Set("image1", "Image", c.image);
        RunTwice();
        if (QString(c.type) == "EXTRACTED")
            dataLines = 1;  // written once, never taken out
        // The metafile procedure takes 26 lines and stays once written, even when no image uses it
        // any more.
        const int helper = c.type == QString("SS_META") || At("LoadMetaPicture endp") >= 0 ? 26 : 0;
        // The created group of 5 is taken off and the new one added. For the first case that is
        // count - 5 + 4 + 1, thus count again; for SS_META it is count - 5 + 5 + 1 + 26, or count
        // + 27.
        EXPECT_EQ(source.size(), count - 5 + c.lines + dataLines + helper);
        EXPECT_EQ(source[At(Marker::WmCreate) + c.lines + 1], below);
        EXPECT_EQ(resources.size(), c.resource ? 2 : 1);
        EXPECT_EQ(resources.last(), "1 ICON MOVEABLE PURE LOADONCALL icon.ico");
    }
}

// An extracted icon is stored as size letter, index and path, parted by bars. The file's data name
// is "sz" and the base name; files are compared without regard to case, and a name already taken
// by another file or by the skeleton gets the suffix _2.
TEST_F(PictureBlocks, ExtractedIconsNameTheirFileOnce) {
    Image(1, 8192);
    Image(2, 8193);
    Image(3, 8194);
    Image(4, 8195);
    Set("image1", "Type", "EXTRACTED");
    Set("image1", "Image", "b|3|c:\\windows\\shell32.dll");
    Set("image2", "Type", "EXTRACTED");
    Set("image2", "Image", "s|12|C:\\Windows\\Shell32.dll");  // the same file
    Set("image3", "Type", "EXTRACTED");
    Set("image3", "Image", "b|0|d:\\other\\shell32.dll");  // another file of that name
    Set("image4", "Type", "EXTRACTED");
    Set("image4", "Image", "b|1|c:\\a b\\Text.dll");  // szText is the skeleton's macro
    RunTwice();
    const int code = At(Marker::Code);
    // Three lines for four images: the second image's path differs from the first in case alone,
    // so it shares that line and the first spelling stays.
    EXPECT_EQ(source.mid(code - 3, 3), QStringList({"szshell32\t\tdb \"c:\\windows\\shell32.dll\",0",
                                                     "szshell32_2\t\tdb \"d:\\other\\shell32.dll\",0",
                                                     "szText_2\t\tdb \"c:\\a b\\Text.dll\",0"}));
    // Each group goes directly under the marker, so the last image comes out on top. With "b" the
    // address of hGraphic is passed for the large icon and 0 for the small one; with "s" the two
    // change places.
    EXPECT_EQ(Under(Marker::WmCreate, 16),
              QStringList({
                  "invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,WS_CHILD or WS_VISIBLE or SS_ICON,16,8,32,32,"
                  "hWnd,8195,hInstance,0",
                  "\t\tmov\t\thwndimage8195,eax",
                  "\t\tinvoke\tExtractIconEx,addr szText_2,1,addr hGraphic,0,1",
                  "\t\tinvoke\tSendMessage,hwndimage8195,STM_SETICON,hGraphic,0",
                  "invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,WS_CHILD or WS_VISIBLE or SS_ICON,16,8,32,32,"
                  "hWnd,8194,hInstance,0",
                  "\t\tmov\t\thwndimage8194,eax",
                  "\t\tinvoke\tExtractIconEx,addr szshell32_2,0,addr hGraphic,0,1",
                  "\t\tinvoke\tSendMessage,hwndimage8194,STM_SETICON,hGraphic,0",
                  "invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,WS_CHILD or WS_VISIBLE or SS_ICON,16,8,32,32,"
                  "hWnd,8193,hInstance,0",
                  "\t\tmov\t\thwndimage8193,eax",
                  "\t\tinvoke\tExtractIconEx,addr szshell32,12,0,addr hGraphic,1",
                  "\t\tinvoke\tSendMessage,hwndimage8193,STM_SETICON,hGraphic,0",
                  "invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,WS_CHILD or WS_VISIBLE or SS_ICON,16,8,32,32,"
                  "hWnd,8192,hInstance,0",
                  "\t\tmov\t\thwndimage8192,eax",
                  "\t\tinvoke\tExtractIconEx,addr szshell32,3,addr hGraphic,0,1",
                  "\t\tinvoke\tSendMessage,hwndimage8192,STM_SETICON,hGraphic,0",
              }));
    EXPECT_TRUE(resources.isEmpty());
}

TEST_F(PictureBlocks, NativePathsReachTheProgramInTheirWindowsForm) {
    // Kept in a named variable so that it lasts until the test ends; an unnamed one would be gone
    // before the first run.
    const WinePrefixGuard prefix(m_dir.filePath("wine"));
    Image(1, 8192);
    Image(2, 8193);
    Set("image1", "Image", "/home/u/my-pics/logo.bmp");
    Set("image2", "Type", "EXTRACTED");
    Set("image2", "Image", "b|3|/home/u/lib/shell32.dll");
    RunTwice();
    // The same kind of path is written in two ways: with doubled backslashes for the resource
    // compiler here, and with single ones in the data line below, as MASM strings have no escapes.
    EXPECT_EQ(resources, QStringList{"8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE \"Z:\\\\home\\\\u\\\\my-pics\\\\logo.bmp\""});
    EXPECT_EQ(source[At(Marker::Code) - 1], "szshell32\t\tdb \"Z:\\home\\u\\lib\\shell32.dll\",0");
    // The same file picked since, in its Windows form, uses that line.
    Set("image2", "Image", "b|3|Z:\\home\\u\\lib\\shell32.dll");
    Run();
    EXPECT_EQ(source.count("szshell32\t\tdb \"Z:\\home\\u\\lib\\shell32.dll\",0"), 1);
    EXPECT_GE(At("\t\tinvoke\tExtractIconEx,addr szshell32,3,addr hGraphic,0,1"), 0);
}

// The value needs one letter, a number and a path. If a part is absent or wrong, the old five
// lines and the resource line go and nothing takes their place.
TEST_F(PictureBlocks, MalformedIconValuesWriteNoGroup) {
    Image(1, 8192);
    Set("image1", "Type", "EXTRACTED");
    const qsizetype created = source.size();
    const char* values[] = {"", "b", "b|", "b|3", "b|3|", "b|x|c:\\a.dll", "|3|c:\\a.dll", "bb|3|c:\\a.dll",
                            "b||c:\\a.dll"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        Set("image1", "Image", value);
        RunTwice();
        // The size is the same for every value: the first run removes the group, and later ones
        // must neither take nor add a line.
        EXPECT_EQ(source.size(), created - 5);
        EXPECT_EQ(At("\t\tmov\t\thwndimage8192,eax"), -1);
        EXPECT_TRUE(resources.isEmpty());
    }
}

TEST_F(PictureBlocks, UnknownPictureHasItsStylesAlone) {
    Image(1, 8192);
    design.styles.image = "WS_CHILD or SS_NOTIFY";
    Set("image1", "Type", "UNKNOWN");
    RunTwice();
    // Four lines are read for a group of three. The .ELSE that follows shows that no load or
    // SendMessage line was written.
    EXPECT_EQ(Under(Marker::WmCreate, 4),
              QStringList({"invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,WS_CHILD or SS_NOTIFY or "
                           "WS_VISIBLE,16,8,32,32,hWnd,8192,hInstance,0",
                           "\t\tmov\t\thwndimage8192,eax", "\t\tmov\t\thGraphic,eax", "\t.ELSE"}));
    EXPECT_TRUE(resources.isEmpty());
}

// 819 is the beginning of both other ids, so a search for the digits alone would take another
// image's lines. The unchanged count and the single handle stores below show that ids are matched
// whole.
TEST_F(PictureBlocks, ImageIdsOfAnyLength) {
    Image(1, 819);
    Image(2, 81920);
    Image(3, 8192);
    const qsizetype count = source.size();
    RunTwice();
    EXPECT_EQ(source.size(), count);
    // Resource lines are put on top as the images are handled by number, so the third image's line
    // comes first.
    EXPECT_EQ(resources, QStringList({"8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE \"bitmap.bmp\"",
                                      "81920 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE \"bitmap.bmp\"",
                                      "819 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE \"bitmap.bmp\""}));
    EXPECT_EQ(source.count("\t\tmov\t\thwndimage819,eax"), 1);
    EXPECT_EQ(source.count("\t\tmov\t\thwndimage81920,eax"), 1);
}

TEST_F(PictureBlocks, RemovalTakesOnlyTheImagesOwnLines) {
    Image(1, 8192);
    // A line of the user's between the creation call and the handle store, and one in
    // place of the load line.
    const int store = At("\t\tmov\t\thwndimage8192,eax");
    source.insert(store, "\t\tnop\t\t; mine");
    // The inserted line moved the handle store to store + 1, which makes store + 2 the line that
    // loaded the bitmap.
    source[store + 2] = "\t\tinvoke\tBeep,100,100";
    Run();
    EXPECT_EQ(source.count("\t\tnop\t\t; mine"), 1);
    EXPECT_EQ(source.count("\t\tinvoke\tBeep,100,100"), 1);
    // The old handle store was removed and a new group written, so there is again exactly one.
    EXPECT_EQ(source.count("\t\tmov\t\thwndimage8192,eax"), 1);
    // The old creation call, above the user's line, stays: it no longer stands above
    // its handle store.
    EXPECT_EQ(source.count("invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,WS_CHILD or WS_VISIBLE or "
                           "SS_BITMAP,0,0,22,22,hWnd,8192,hInstance,0"),
              1);
}

// The first image has lines but no control in the design, so they are left alone. The second loses
// its old lines and, without the marker, gets no new ones, unlike the tray's equate, which goes to
// the top.
TEST_F(PictureBlocks, DeletedImagesAndAMissingMarker) {
    Image(1, 8192);
    Image(2, 8193);
    design.controls.removeFirst();  // image1 deleted from the design
    design.counters.imageCount = 2;
    const QStringList before = source;
    source.removeAt(At(Marker::WmCreate));
    Run();
    EXPECT_EQ(source.count("\t\tmov\t\thwndimage8192,eax"), 1);  // untouched
    EXPECT_EQ(source.count("\t\tmov\t\thwndimage8193,eax"), 0);  // no place to go
    // The second image's resource line is still written, for it doesn't depend on the marker. The
    // quotes show which line is new: the creation line has its file name without them.
    EXPECT_EQ(resources, QStringList({"8193 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE \"bitmap.bmp\"",
                                      "8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE bitmap.bmp"}));
    EXPECT_TRUE(missing.contains(Marker::WmCreate));
}

// Two metafile images share one loading procedure, placed directly above the window procedure's
// marker.
TEST_F(PictureBlocks, MetafileHelperIsWrittenOnce) {
    Image(1, 8192);
    Image(2, 8193);
    Set("image1", "Type", "SS_META");
    Set("image2", "Type", "SS_META");
    Set("image2", "Image", "d.wmf");
    RunTwice();
    EXPECT_EQ(source.count("LoadMetaPicture proc hInst:DWORD,resID:DWORD"), 1);
    EXPECT_EQ(At("LoadMetaPicture endp") + 1, At(Marker::WndProcProc));
    const int store = At("\t\tmov\t\thwndimage8193,eax");
    // The stored type SS_META becomes the style SS_ENHMETAFILE. With no styles set in the design,
    // a metafile also gets SS_NOTIFY, which extracted icons don't.
    EXPECT_EQ(source[store - 1], "invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,WS_CHILD or SS_NOTIFY or WS_VISIBLE "
                                 "or SS_ENHMETAFILE,16,8,32,32,hWnd,8193,hInstance,0");
    EXPECT_EQ(source[store + 1], "\t\tinvoke\tLoadMetaPicture,hInstance,8193");
    EXPECT_EQ(source[store + 3], "\t\tinvoke\tSendMessage,hwndimage8193,STM_SETIMAGE,IMAGE_ENHMETAFILE,hGraphic");
    EXPECT_EQ(resources.first(), "8193 METAFILE MOVEABLE PURE LOADONCALL DISCARDABLE \"d.wmf\"");
}

// ---------------------------------------------------------------- shapes and bevels

TEST_F(PictureBlocks, ShapeAndBevelGroups) {
    WindowedControlDesign& shape = Shape(1, 40, 48, 100, 60);
    // Set before Bevel adds a control, since the append may leave this reference dangling.
    shape.brushColor = 0x0000FF;
    Set("shape1", "ShapeType", "Circle");
    Bevel(1, 104, 16, 48, 24);
    Set("bevel1", "OuterBorder", "BDR_RAISEDOUTER");
    const qsizetype count = source.size();
    RunTwice();
    EXPECT_EQ(source.size(), count);
    // The circle takes the shorter side, 60, as its diameter and is centred in the width: left is
    // 40 + (100 - 60) / 2 = 60 and right 120, with the top at 48 and the bottom at 108. The
    // bevel's right is 104 + 48 = 152 and its bottom 16 + 24 = 40. Its inner border isn't stored
    // and defaults to BDR_SUNKENINNER.
    const QStringList expected = QStringList{
                                     "\t\tmov\t\trectwp.left,104\t\t;bevel1",
                                     "\t\tmov\t\trectwp.right,152\t;bevel1",
                                     "\t\tmov\t\trectwp.top,16\t\t;bevel1",
                                     "\t\tmov\t\trectwp.bottom,40\t;bevel1",
                                     "\t\tinvoke\tDrawEdge,hdc,addr rectwp,BDR_SUNKENINNER or BDR_RAISEDOUTER,BF_RECT",
                                     "\t\tinvoke\tCreatePen,PS_SOLID,1,00000000h\t;shape1",
                                     "\t\tinvoke\tSelectObject,hdc,eax\t\t\t;shape1",
                                     "\t\tinvoke\tCreateSolidBrush,000000FFh\t\t;shape1",
                                     "\t\tinvoke\tSelectObject,hdc,eax\t\t\t;shape1",
                                     "\t\tinvoke\tEllipse,hdc,60,48,120,108",
                                 } + ShapeCleanupLines("shape1") +
                                 QStringList{"\t\tinvoke\tEndPaint,hWnd,ADDR ps"};
    // 17 is 5 bevel lines, 5 to set up and draw the shape, 6 for its cleanup and the EndPaint
    // line.
    EXPECT_EQ(Under(MovHdc, 17), expected);
}

TEST_F(PictureBlocks, EveryShapeTypeDraws) {
    Shape(1, 10, 20, 100, 50);
    const QString after = "\t\tinvoke\tEndPaint,hWnd,ADDR ps";
    struct Case {
        const char* type;
        const char* drawing;  // empty: none
    };
    // In a box of 100 by 50, the equal-sided types have a side of 50 and start at 10 + 25 = 35.
    // "Star" isn't a known type: it comes between two that draw and once at the end, so the
    // drawing line must both vanish and come back.
    const Case cases[] = {
        {"Ellipse", "Ellipse,hdc,10,20,110,70"},   {"Circle", "Ellipse,hdc,35,20,85,70"},
        {"Square", "Rectangle,hdc,35,20,85,70"},   {"RoundRect", "RoundRect,hdc,10,20,110,70,12,12"},
        {"RoundSquare", "RoundRect,hdc,35,20,85,70,12,12"}, {"Star", ""},
        {"Rectangle", "Rectangle,hdc,10,20,110,70"}, {"Star", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Set("shape1", "ShapeType", c.type);
        RunTwice();
        const int anchor = At(MovHdc);
        const bool draws = *c.drawing != 0;
        // Four lines for pen and brush come first, so the drawing is the fifth. Without it the six
        // cleanup lines move up by one, but are still written.
        if (draws)
            EXPECT_EQ(source[anchor + 5], "\t\tinvoke\t" + QString(c.drawing));
        EXPECT_EQ(source.mid(anchor + (draws ? 6 : 5), 6), ShapeCleanupLines("shape1"));
        EXPECT_EQ(source[anchor + (draws ? 12 : 11)], after);
    }
}

// ";shape1" is the beginning of ";shape10", so refreshing the tenth shape must not touch the first
// one's lines. The drawing line has no tag at all and has to be found by its place in the group.
TEST_F(PictureBlocks, ShapeTagsAreWholeWords) {
    Shape(1, 0, 0, 10, 10);
    Shape(10, 100, 100, 20, 20);
    Set("shape10", "PenWidth", "3");
    design.controls.removeFirst();  // only shape10 is refreshed
    Run();
    EXPECT_EQ(source.count("\t\tinvoke\tCreatePen,PS_SOLID,1,00000000h\t;shape1"), 1);
    EXPECT_EQ(source.count("\t\tinvoke\tCreatePen,PS_SOLID,3,00000000h\t;shape10"), 1);
    // 0,0,65,65 are the creation bounds, not the 10 by 10 of the design, which proves that no run
    // rewrote this line.
    EXPECT_EQ(source.count("\t\tinvoke\tRectangle,hdc,0,0,65,65"), 1);  // shape1's, untouched
    EXPECT_EQ(source.count("\t\tinvoke\tRectangle,hdc,100,100,120,120"), 1);
}

TEST_F(PictureBlocks, BevelGapAndEdge) {
    Bevel(1, 0, 0, 10, 10);
    struct Case {
        int left, width;
        const char* inner;
        const char* outer;
        const char* rightLine;
        const char* edge;
    };
    // The right edge is left plus width, 50 + 100 = 150 for the first. The gap before the tag is
    // one tab for a right edge of three digits, but two for 95 and for 1000. Two borders are
    // joined with "or"; one stands alone, and none gives 0.
    const Case cases[] = {
        {50, 100, "BDR_SUNKENINNER", "", "\t\tmov\t\trectwp.right,150\t;bevel1", "BDR_SUNKENINNER"},
        {0, 95, "", "BDR_RAISEDOUTER", "\t\tmov\t\trectwp.right,95\t\t;bevel1", "BDR_RAISEDOUTER"},
        {500, 500, "", "", "\t\tmov\t\trectwp.right,1000\t\t;bevel1", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rightLine);
        // The bounds come from the design and the borders from the store, so both are changed for
        // each case.
        design.controls[0].left = c.left;
        design.controls[0].width = c.width;
        Set("bevel1", "InnerBorder", c.inner);
        Set("bevel1", "OuterBorder", c.outer);
        Set("bevel1", "BorderType", "BF_TOP");
        RunTwice();
        const int anchor = At(MovHdc);
        EXPECT_EQ(source[anchor + 2], c.rightLine);
        EXPECT_EQ(source[anchor + 5], "\t\tinvoke\tDrawEdge,hdc,addr rectwp," + QString(c.edge) + ",BF_TOP");
        // Exactly one line with the new value: the line of the case before was replaced, not kept
        // beside it.
        EXPECT_EQ(source.count("\t\tmov\t\trectwp.left," + QString::number(c.left) + "\t\t;bevel1"), 1);
    }
}

// The controls go straight into the design, without Shape and Bevel, whose creation lines would
// already bring the paint branch. The run has to add the locals and the branch itself, and the
// second run must not add them again.
TEST_F(PictureBlocks, ScaffoldComesWithTheFirstRun) {
    design.controls.append({ControlKind::Shape, "shape1", 0, 0, 0, 8, 8});
    design.controls.append({ControlKind::Bevel, "bevel1", 0, 0, 0, 8, 8});
    design.counters.shapeCount = design.counters.bevelCount = 1;
    RunTwice();
    const int head = At(Marker::WndProcProc);
    EXPECT_EQ(source.mid(head + 1, 3), QStringList({"LOCAL rectwp:\tRECT", "LOCAL hdc:\t\tHDC", "LOCAL ps:\t\tPAINTSTRUCT"}));
    const int paint = At(WmPaint);
    EXPECT_EQ(source.mid(paint, 3), QStringList({WmPaint, "\t\tinvoke\tBeginPaint,hWnd,ADDR ps", MovHdc}));
    EXPECT_EQ(source[At(Marker::WmCreate) - 1], "\t\tinvoke\tEndPaint,hWnd,ADDR ps");
    // Three opening lines, 5 for the bevel, 11 for the shape and the EndPaint line: the branch
    // fills the 20 lines directly above the WM_CREATE marker.
    EXPECT_EQ(At(Marker::WmCreate) - paint, 3 + 5 + 11 + 1);
}

// Both shapes have the same bounds, but the first is a RoundSquare. Its drawing line has no tag,
// and RoundRect is what tells it from the second shape's Rectangle when the expected text is
// built.
TEST_F(PictureBlocks, DeleteCommandTakesTheWholeShapeGroup) {
    Shape(1, 10, 20, 100, 50);
    Shape(2, 10, 20, 100, 50);
    Set("shape1", "ShapeType", "RoundSquare");
    Run();
    // The expected text is the generated source without the first shape's tagged lines and its
    // drawing line, so the second shape's group and the shared paint lines must stay as they are.
    const QStringList shape2Only = [&] {
        QStringList s = source;
        s.erase(std::remove_if(s.begin(), s.end(), [](const QString& l) {
                    return l.endsWith(";shape1") || l.startsWith("\t\tinvoke\tRoundRect,");
                }),
                s.end());
        return s;
    }();
    StringLines lines(source), res(resources);
    DeleteControlLines(lines, res, ControlKind::Shape, "shape1", 0);
    EXPECT_EQ(lines.List(), shape2Only);
}

}  // namespace
}  // namespace qx::test

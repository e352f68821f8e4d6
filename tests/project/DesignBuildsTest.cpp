// Designs made as a user makes them, with pictures, icons and a cursor picked from folders
// outside the project through the value dialogs, then regenerated, saved, reopened and
// built with the stand-in MASM32 tools: what reaches the sheet, the store, the source and
// rsrc.rc, and that the tools can open every file they name.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include "app/MainUnit.h"
#include "designer/DesignedControls.h"
#include "designer/TfrmCursor.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmIcon.h"
#include "designer/TfrmLoadImage.h"
#include "designer/TfrmObjInsp.h"
#include "platform/FileDialog.h"
#include "platform/Process.h"
#include "project/BuildCommands.h"
#include "platform/ValueListEditor.h"
#include "platform/WinPath.h"
#include "platform/WineLocale.h"
#include "settings/TfrmOptions.h"
#include "support/BuildWaits.h"
#include "support/DesignFixture.h"
#include "support/IconFiles.h"
#include "support/MasmStandIns.h"
#include "support/QtPrinters.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

// A desktop whose own locale gives wine the code page 1252 (LANG=C.UTF-8, no LC_ALL and no
// LC_CTYPE), for the guard's life.
class EnglishDesktop {
public:
    EnglishDesktop() {
        for (const char* name : kNames)
            m_old.append({qEnvironmentVariableIsSet(name), qgetenv(name)});
        qunsetenv("LC_ALL");
        qunsetenv("LC_CTYPE");
        qputenv("LANG", "C.UTF-8");
    }
    ~EnglishDesktop() {
        for (int i = 0; i < int(std::size(kNames)); ++i)
            if (m_old[i].first)
                qputenv(kNames[i], m_old[i].second);
            else
                qunsetenv(kNames[i]);
        SetLocaleInstalledProbe(nullptr);
    }
    // As on a machine where no locale of code page 1251 is installed.
    void WithoutCp1251Locales() { SetLocaleInstalledProbe([](const QString&) { return false; }); }

private:
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_CTYPE", "LANG"};
    QList<QPair<bool, QByteArray>> m_old;
};

class DesignBuildsTest : public DesignFixture {
protected:
    void SetUp() override {
        DesignFixture::SetUp();
        InstallMasmStandIns(WorkPath("wine/drive_c/masm32/bin"));
        frmOptions->chRunComp->setChecked(false);
        MessageBoxHook::Clear();
    }
    void TearDown() override {
        // No program a build started outlives the test.
        if (frmMain && frmMain->BuildRun)
            for (auto& p : frmMain->BuildRun->programs)
                TerminateProgram(p.info.hProcess);
        DesignFixture::TearDown();
    }

    // A file at a native path of the test's folder; gives the path.
    QString Put(const QString& relative, const QByteArray& bytes) const {
        const QString path = WorkPath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    static QByteArray Bitmap() { return iconfile::Picture(32, 32, qRgb(200, 10, 10), "BMP"); }
    static QByteArray Icon() { return iconfile::Ico({iconfile::Png(32, iconfile::kBlue)}); }
    static QByteArray CursorFile() { return iconfile::Cursor({iconfile::Png(32, iconfile::kGreen)}); }

    static void F8() { Menu("nMASM"); }
    static void F9() { Menu("nCompile"); }
    static QStringList Source() { return Main().ToStringList(); }
    static QStringList Resources() { return frmCodeEdit->ResEdit->Lines().ToStringList(); }
    static QString Store(const QString& section, const QString& key) {
        return ProjectIni->ReadString(section, key, "<none>");
    }
    // The sheet of a designed control, or of the designed window.
    static void ShowSheet(const QString& name) {
        if (name == "Form") {
            frmFormEdit->FormClick(frmMain);
            return;
        }
        SelectInList(name);
        frmObjInspector->ListBoxClick();
    }
    static int RowOf(const QString& key) {
        for (int r = 0; r < Sheet()->RowCount(); ++r)
            if (Sheet()->Key(r) == key)
                return r;
        ADD_FAILURE() << "no row " << key.toStdString();
        return -1;
    }
    // The row's "..." button, as the user clicks it: its value dialog opens preset.
    static void Ellipsis(const QString& key) {
        Sheet()->SetRow(RowOf(key));
        QAbstractButton* button = Sheet()->EllipsisButton();
        ASSERT_NE(button, nullptr) << key.toStdString();
        Click(button);
    }
    // A file picked with the value dialog's own "..." button and confirmed with OK.
    static void PickInIconDialog(StandardOrFileDialog* dialog, const QString& file) {
        FileDialog::QueueAnswer({true, file});
        Click(dialog->Button1);
        Click(dialog->btnOK);
    }
    // The tray icon's "..." and a file or a stock icon picked in its dialog.
    static void TrayIconFromFile(const QString& file) {
        ShowSheet("trayicon");
        Ellipsis("Icon");
        PickInIconDialog(frmIcon, file);
    }
    static void StockTrayIcon(const QString& name) {
        ShowSheet("trayicon");
        Ellipsis("Icon");
        frmIcon->show();
        QListWidget* list = frmIcon->ListBox;
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        const QPointF at = QRectF(list->visualItemRect(found[0])).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &release);
        Click(frmIcon->btnOK);
    }
    static void PickPicture(const QString& file) {
        FileDialog::QueueAnswer({true, file});
        Click(frmLoadImage->btnPic);
        Click(frmLoadImage->btnOK);
    }
    QString Proj(const QString& name) const { return WorkPath("proj/" + name); }
    void SaveProjectAs(const QString& source, const QString& project) {
        QDir().mkpath(QFileInfo(project).absolutePath());
        FileDialog::QueueAnswer({true, source});
        FileDialog::QueueAnswer({true, project});
        Menu("nSaveProjectAs");
    }
    // The program closed and started again, and the project opened with its dialog.
    void Reopen(const QString& project) {
        Shutdown();
        MessageBoxHook::Clear();
        Start();
        frmOptions->chRunComp->setChecked(false);  // the settings are read again
        MessageBoxHook::Clear();
        FileDialog::QueueAnswer({true, project});
        Menu("nOpenProject");
    }
    static int At(const QString& line) { return int(Source().indexOf(line)); }
    // A picture picked for a new image that must not enter the design: an error box names
    // it, and the sheet and the store keep what they had.
    void ExpectPictureRefused(const QString& picture) {
        Menu("nCrImage");
        ShowSheet("image1");
        const QString before = Sheet()->Value(RowOf("Image"));
        Ellipsis("Image");
        frmLoadImage->edPic->clear();
        PickPicture(picture);
        ASSERT_GE(Boxes().size(), 1);
        EXPECT_EQ(Boxes()[0].icon, MsgIcon::Error);
        EXPECT_TRUE(Boxes()[0].text.contains(picture)) << Boxes()[0].text.toStdString();
        EXPECT_TRUE(frmLoadImage->edPic->text().isEmpty());
        EXPECT_EQ(Sheet()->Value(RowOf("Image")), before);
        EXPECT_NE(Store("image1", "Image"), picture);
        EXPECT_NE(Store("image1", "Image"), WindowsPath(picture));
    }
    // A file typed into the window icon's file box that must not enter the design.
    void ExpectTypedIconRefused(const QString& text) {
        MessageBoxHook::Clear();
        ShowSheet("Form");
        const QString before = Sheet()->Value(10);
        Ellipsis("Icon");
        frmIcon->RadioButton2->setChecked(true);
        frmIcon->Edit->setText(text);
        Click(frmIcon->btnOK);
        ASSERT_EQ(Boxes().size(), 1);
        EXPECT_TRUE(Boxes()[0].text.contains(text));
        EXPECT_EQ(Sheet()->Value(10), before);
    }
    // A Windows path as rsrc.rc names it: quoted, every backslash doubled.
    static QString Rc(QString windows) { return '"' + windows.replace("\\", "\\\\") + '"'; }
    // The current source named in the folder proj; gives the folder.
    QString NameSource(const QString& name) {
        QDir().mkpath(WorkPath("proj"));
        frmMain->SaveDialog1->SetFileName(Proj(name));
        return WorkPath("proj");
    }
    // F9 in the folder of the build, and the tool calls it made there.
    static QStringList Build(const QString& folder) {
        QFile::remove(folder + "/calls.log");
        F9();
        EXPECT_TRUE(WaitForBuild());
        return ToolCalls(folder);
    }
    static QStringList ResourceFiles(const QString& folder) {
        return QDir(folder).entryList({"rsrc.*"}, QDir::Files, QDir::Name);
    }
};

const QStringList kBuiltResources = {"rsrc.obj", "rsrc.rc", "rsrc.res"};

TEST_F(DesignBuildsTest, APictureFromAnotherFolderEntersTheDesignAsAWindowsPathAndBuilds) {
    const QString logo = Put("home/u/my-pics/logo.bmp", Bitmap());
    const QString windows = WindowsPath(logo);
    ASSERT_TRUE(windows.startsWith("Z:\\")) << windows.toStdString();
    ASSERT_TRUE(windows.endsWith("\\home\\u\\my-pics\\logo.bmp")) << windows.toStdString();
    Menu("nCrImage");
    ShowSheet("image1");
    Ellipsis("Image");
    PickPicture(logo);
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(Sheet()->Value(RowOf("Image")), windows);
    EXPECT_EQ(Store("image1", "Image"), windows);
    EXPECT_EQ(Store("image1", "Type"), "SS_BITMAP");
    // The designed image shows the picture, found through its Windows path.
    EXPECT_EQ(static_cast<TImage*>(frmFormEdit->FindDesignedControl("image1"))->pixmap().size(), QSize(32, 32));

    F8();
    ASSERT_EQ(Resources().size(), 1);
    EXPECT_EQ(Resources()[0], "8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE " + Rc(windows));

    QDir().mkpath(WorkPath("proj"));
    frmMain->SaveDialog1->SetFileName(Proj("demo.asm"));
    F9();
    ASSERT_TRUE(WaitForBuild());
    EXPECT_EQ(ToolCalls(WorkPath("proj")).value(0), "rc|/v|rsrc.rc");  // rc opened the picture
    EXPECT_TRUE(QFile::exists(Proj("demo.exe"))) << ListItems(frmCodeEdit->err1).join('|').toStdString();

    // The picture gone, the build says which file rc could not open.
    QFile::remove(logo);
    QFile::remove(Proj("demo.exe"));
    F9();
    ASSERT_TRUE(WaitForBuild());
    EXPECT_FALSE(QFile::exists(Proj("demo.exe")));
    EXPECT_EQ(ListItems(frmCodeEdit->err1).value(2), "rsrc.rc (1): error RC2135 : file not found: " + windows);
}

TEST_F(DesignBuildsTest, WindowIconAndCursorFromFilesSurviveASaveAndAReopen) {
    const QString icon = Put("home/u/i/app.ico", Icon());
    const QString cursor = Put("home/u/i/hand.cur", CursorFile());
    ShowSheet("Form");
    Ellipsis("Icon");
    PickInIconDialog(frmIcon, icon);
    Ellipsis("Cursor");
    PickInIconDialog(frmCursor, cursor);
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(Sheet()->Value(10), WindowsPath(icon));
    EXPECT_EQ(Sheet()->Value(5), WindowsPath(cursor));
    F8();
    const QStringList resources = {"8191 CURSOR MOVEABLE PURE LOADONCALL " + Rc(WindowsPath(cursor)),
                                   "8190 ICON MOVEABLE PURE LOADONCALL " + Rc(WindowsPath(icon))};
    EXPECT_EQ(Resources(), resources);
    EXPECT_GE(At("\tinvoke\tLoadIcon,hInst,8190"), 0);
    EXPECT_GE(At("\tinvoke\tLoadCursor,hInst,8191"), 0);
    SaveProjectAs(Proj("demo.asm"), Proj("demo.qxb"));
    const QStringList source = Source();

    Reopen(Proj("demo.qxb"));
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(Sheet()->Value(0), "Form");
    EXPECT_EQ(Sheet()->Value(10), WindowsPath(icon));
    EXPECT_EQ(Sheet()->Value(5), WindowsPath(cursor));
    F8();
    EXPECT_EQ(Resources(), resources);
    EXPECT_EQ(Source(), source);
    F9();
    ASSERT_TRUE(WaitForBuild());
    EXPECT_TRUE(QFile::exists(Proj("demo.exe"))) << ListItems(frmCodeEdit->err1).join('|').toStdString();
}

TEST_F(DesignBuildsTest, ATrayIconFromAFileIsLoadedFromTheResources) {
    const QString tray = Put("home/u/i/tray.ico", Icon());
    Menu("nCrTrayIcon");
    TrayIconFromFile(tray);
    EXPECT_EQ(Sheet()->Value(3), WindowsPath(tray));
    F8();
    const QString line = "8189 ICON MOVEABLE PURE LOADONCALL " + Rc(WindowsPath(tray));
    EXPECT_EQ(Resources(), QStringList{line});
    EXPECT_GE(At("\t\t\tinvoke\tLoadIcon,hInstance,8189"), 0);
    EXPECT_EQ(At("\t\t\tinvoke\tLoadIcon,NULL," + WindowsPath(tray)), -1);
    const QStringList once = Source();
    F8();
    EXPECT_EQ(Source(), once);
    EXPECT_EQ(Resources(), QStringList{line});
    // The stand-in assembler refuses a file where a stock icon's name belongs: this builds.
    QDir().mkpath(WorkPath("proj"));
    frmMain->SaveDialog1->SetFileName(Proj("tray.asm"));
    F9();
    ASSERT_TRUE(WaitForBuild());
    EXPECT_TRUE(QFile::exists(Proj("tray.exe"))) << ListItems(frmCodeEdit->err1).join('|').toStdString();

    // Back to a stock icon, picked in the list of the same dialog.
    StockTrayIcon("IDI_WINLOGO");
    EXPECT_EQ(Sheet()->Value(3), "IDI_WINLOGO");
    F8();
    EXPECT_TRUE(Resources().isEmpty());
    EXPECT_GE(At("\t\t\tinvoke\tLoadIcon,NULL,IDI_WINLOGO"), 0);
    EXPECT_EQ(At("\t\t\tinvoke\tLoadIcon,hInstance,8189"), -1);
}

// The design's last resource gone, every save takes the resource script it wrote away with
// what the build compiled from it, so the next build links no resources; a script the
// session never read stays and is built.
TEST_F(DesignBuildsTest, ATrayIconBackToAStockIconLeavesNoResourcesToBuild) {
    const QString tray = Put("home/u/i/tray.ico", Icon());
    const QString folder = NameSource("tray.asm");
    Menu("nCrTrayIcon");
    const QStringList withResources = {"rc|/v|rsrc.rc", "cvtres|/machine:ix86|rsrc.res", "ml|/c|/coff|tray.asm",
                                       "Link|/SUBSYSTEM:WINDOWS|tray.obj|rsrc.obj"};
    const QStringList without = {"ml|/c|/coff|tray.asm", "Link|/SUBSYSTEM:WINDOWS|tray.obj"};
    const struct {
        const char* what;
        std::function<void()> save;
    } saves[] = {
        {"Save", [] { Menu("nSave"); }},
        {"Save As",
         [&] {
             FileDialog::QueueAnswer({true, Proj("tray.asm")});
             Menu("nSaveAs");
         }},
        {"Save Project",
         [&] {
             frmMain->SaveDialog2->SetFileName(Proj("tray.qxb"));
             Menu("nSaveProject");
         }},
        {"the build's own save", [] {}},
    };
    for (const auto& s : saves) {
        SCOPED_TRACE(s.what);
        TrayIconFromFile(tray);
        F8();
        ASSERT_EQ(Resources().size(), 1);
        EXPECT_TRUE(Resources()[0].startsWith("8189 ICON ")) << Resources()[0].toStdString();
        s.save();
        EXPECT_EQ(Build(folder), withResources) << ListItems(frmCodeEdit->err1).join('|').toStdString();
        EXPECT_EQ(ReadFile(Proj("rsrc.rc")), Resources());
        EXPECT_EQ(ResourceFiles(folder), kBuiltResources);

        StockTrayIcon("IDI_WINLOGO");
        F8();
        EXPECT_TRUE(Resources().isEmpty());
        s.save();
        EXPECT_EQ(Build(folder), without) << ListItems(frmCodeEdit->err1).join('|').toStdString();
        EXPECT_EQ(ResourceFiles(folder), QStringList());
        EXPECT_TRUE(QFile::exists(Proj("tray.exe")));

        // A script made by hand after the source was opened is the user's, and is built.
        Put("proj/manifest.xml", "<assembly/>");
        Put("proj/rsrc.rc", "1 24 manifest.xml\r\n");
        s.save();
        EXPECT_EQ(Build(folder), withResources);
        EXPECT_EQ(ReadFile(Proj("rsrc.rc")), QStringList{"1 24 manifest.xml"});
        for (const QString& name : ResourceFiles(folder))
            QFile::remove(Proj(name));
    }
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(DesignBuildsTest, DeletingTheLastImageLeavesNoResourcesToBuild) {
    const QString logo = Put("home/u/my-pics/logo.bmp", Bitmap());
    const QString folder = NameSource("pic.asm");
    Menu("nCrImage");
    ShowSheet("image1");
    Ellipsis("Image");
    PickPicture(logo);
    F8();
    ASSERT_EQ(Resources().size(), 1);
    Menu("nSave");
    EXPECT_EQ(ReadFile(Proj("rsrc.rc")), Resources());
    EXPECT_EQ(Build(folder).value(3), "Link|/SUBSYSTEM:WINDOWS|pic.obj|rsrc.obj");

    SelectInList("image1");
    frmMain->pShowCtrlClick(frmMain);
    Menu("pDelete");
    Pump();
    EXPECT_TRUE(Resources().isEmpty());
    EXPECT_EQ(Build(folder), QStringList({"ml|/c|/coff|pic.asm", "Link|/SUBSYSTEM:WINDOWS|pic.obj"}));
    EXPECT_EQ(ResourceFiles(folder), QStringList());
    EXPECT_TRUE(QFile::exists(Proj("pic.exe"))) << ListItems(frmCodeEdit->err1).join('|').toStdString();
}

// The unnamed source builds in AppDir\Project, whose resource files are the build's own.
TEST_F(DesignBuildsTest, AnUnnamedBuildOfATrayIconBackToAStockIconLinksNoResources) {
    const QString tray = Put("home/u/i/tray.ico", Icon());
    const QString scratch = AppPath("Project");
    Menu("nCrTrayIcon");
    TrayIconFromFile(tray);
    EXPECT_EQ(Build(scratch).value(3), "Link|/SUBSYSTEM:WINDOWS|Project.obj|rsrc.obj");
    EXPECT_EQ(ReadFile(scratch + "/rsrc.rc"), Resources());
    StockTrayIcon("IDI_WINLOGO");
    EXPECT_EQ(Build(scratch), QStringList({"ml|/c|/coff|Project.asm", "Link|/SUBSYSTEM:WINDOWS|Project.obj"}));
    EXPECT_TRUE(Resources().isEmpty());
    EXPECT_EQ(ResourceFiles(scratch), QStringList());
    EXPECT_TRUE(QFile::exists(scratch + "/Project.exe"));
}

TEST_F(DesignBuildsTest, AComboBoxKeepsItsDropDownHeightThroughASaveAndAReopen) {
    Menu("nCrComboBox");
    ShowSheet("combobox1");
    Sheet()->SetValue(RowOf("Height"), "120");
    frmMain->nApplyPropClick(frmMain);
    F8();
    auto creation = [] {
        for (const QString& l : Source())
            if (l.startsWith("invoke CreateWindowEx,") && l.contains("ADDR Textcombobox1"))
                return l;
        return QString();
    };
    const QString call = creation();
    ASSERT_TRUE(call.contains(",120,hWnd,combobox1ID,")) << call.toStdString();
    SaveProjectAs(Proj("combo.asm"), Proj("combo.qxb"));

    Reopen(Proj("combo.qxb"));
    F8();
    EXPECT_EQ(creation(), call);
    EXPECT_EQ(frmFormEdit->FindDesignedControl("combobox1")->height(), TComboBox::ShownHeight);
    ShowSheet("combobox1");
    EXPECT_EQ(Sheet()->Value(RowOf("Height")), "120");
}

TEST_F(DesignBuildsTest, AProjectWhosePictureIsGoneStillLoads) {
    const QString logo = Put("home/u/my-pics/logo.bmp", Bitmap());
    Menu("nCrImage");
    ShowSheet("image1");
    Ellipsis("Image");
    PickPicture(logo);
    Sheet()->SetValue(RowOf("Width"), "40");
    Sheet()->SetValue(RowOf("Height"), "30");
    frmMain->nApplyPropClick(frmMain);
    F8();
    SaveProjectAs(Proj("pic.asm"), Proj("pic.qxb"));
    const QStringList source = Source();
    const QStringList resources = Resources();
    QFile::remove(logo);

    Reopen(Proj("pic.qxb"));
    EXPECT_TRUE(Boxes().isEmpty());
    auto* image = static_cast<TImage*>(frmFormEdit->FindDesignedControl("image1"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixmap().toImage(), frmMain->ImageList1.value(2).toImage());  // the placeholder
    EXPECT_EQ(image->size(), QSize(40, 30));
    F8();
    EXPECT_EQ(Source(), source);
    EXPECT_EQ(Resources(), resources);  // the path stays; the build tells that it is missing
}

TEST_F(DesignBuildsTest, AFileOnADriveWineDoesNotMapIsRefused) {
    // z: leads elsewhere and no drive maps "/": the test's folder is out of wine's reach.
    QDir().mkpath(WorkPath("wine/dosdevices"));
    QDir().mkpath(WorkPath("elsewhere"));
    ASSERT_TRUE(QFile::link(WorkPath("elsewhere"), WorkPath("wine/dosdevices/z:")));
    const QString logo = Put("home/u/my-pics/logo.bmp", Bitmap());
    const QString icon = Put("home/u/i/app.ico", Icon());
    ASSERT_TRUE(WindowsPath(logo).isEmpty());

    ExpectPictureRefused(logo);

    MessageBoxHook::Clear();
    ShowSheet("Form");
    const QString iconBefore = Sheet()->Value(10);
    Ellipsis("Icon");
    PickInIconDialog(frmIcon, icon);
    ASSERT_GE(Boxes().size(), 1);
    EXPECT_TRUE(Boxes()[0].text.contains(icon)) << Boxes()[0].text.toStdString();
    EXPECT_EQ(Sheet()->Value(10), iconBefore);
    // A native path typed into the file box is refused the same way.
    ExpectTypedIconRefused(icon);
}

TEST_F(DesignBuildsTest, FilesInFoldersNamedLikeEscapesBuild) {
    // rc reads "\t", "\n", "\r", "\a", "\b", "\f", "\v" in a quoted name as control
    // characters; the test's own folder lies under /tmp too.
    const struct {
        const char* folder;
        const char* picture;
        const char* icon;
        const char* cursor;
    } cases[] = {
        {"tmp", "tmp.bmp", "tmp.ico", "tmp.cur"},     {"new", "new.bmp", "new.ico", "new.cur"},
        {"rsrc", "rsrc.bmp", "rsrc.ico", "rsrc.cur"}, {"pics", "bin.bmp", "app.ico", "fonts.cur"},
        {"bin", "var.bmp", "x1.ico", "a-b.cur"},      {"fonts", "fonts.bmp", "bin.ico", "new.cur"},
        {"var", "var.bmp", "var.ico", "var.cur"},     {"x1", "x1.bmp", "x1.ico", "x1.cur"},
        {"my pics", "my logo.bmp", "my icon.ico", "my hand.cur"},
        {"мои картинки", "логотип.bmp", "значок.ico", "курсор.cur"},
        {"a-b", "a-b.bmp", "a-b.ico", "a-b.cur"},
    };
    Menu("nCrImage");
    Menu("nCrTrayIcon");
    QDir().mkpath(WorkPath("proj"));
    frmMain->SaveDialog1->SetFileName(Proj("demo.asm"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = QString("pics/") + c.folder + "/";
        const QString picture = Put(folder + c.picture, Bitmap());
        const QString icon = Put(folder + c.icon, Icon());
        const QString cursor = Put(folder + c.cursor, CursorFile());
        const QString tray = Put(folder + "tray-" + c.icon, Icon());
        ShowSheet("image1");
        Ellipsis("Image");
        PickPicture(picture);
        ShowSheet("trayicon");
        Ellipsis("Icon");
        PickInIconDialog(frmIcon, tray);
        ShowSheet("Form");
        Ellipsis("Icon");
        PickInIconDialog(frmIcon, icon);
        Ellipsis("Cursor");
        PickInIconDialog(frmCursor, cursor);
        for (const MessageBoxRecord& box : Boxes())  // a blank asks to copy the file: no
            EXPECT_EQ(box.icon, MsgIcon::Question) << box.text.toStdString();
        MessageBoxHook::Clear();
        F8();
        EXPECT_EQ(Resources(), QStringList({"8191 CURSOR MOVEABLE PURE LOADONCALL " + Rc(WindowsPath(cursor)),
                                            "8190 ICON MOVEABLE PURE LOADONCALL " + Rc(WindowsPath(icon)),
                                            "8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE " +
                                                Rc(WindowsPath(picture)),
                                            "8189 ICON MOVEABLE PURE LOADONCALL " + Rc(WindowsPath(tray))}));
        QFile::remove(Proj("demo.exe"));
        F9();
        ASSERT_TRUE(WaitForBuild());
        EXPECT_TRUE(QFile::exists(Proj("demo.exe"))) << ListItems(frmCodeEdit->err1).join('|').toStdString();
    }
}

TEST_F(DesignBuildsTest, AnOlderResourceScriptIsRewrittenByOneF8) {
    const QString logo = Put("wine/drive_c/pics/logo.bmp", Bitmap());
    const QString icon = Put("wine/drive_c/pics/app.ico", Icon());
    Menu("nCrImage");
    ShowSheet("image1");
    Ellipsis("Image");
    PickPicture(logo);
    ShowSheet("Form");
    Ellipsis("Icon");
    PickInIconDialog(frmIcon, icon);
    ASSERT_EQ(Sheet()->Value(10), "C:\\pics\\app.ico");
    F8();
    SaveProjectAs(Proj("old.asm"), Proj("old.qxb"));
    // As an earlier version saved it: single backslashes in the quotes, or no quotes.
    WriteFile(Proj("rsrc.rc"), {"8190 ICON MOVEABLE PURE LOADONCALL C:\\pics\\app.ico",
                                "8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE \"C:\\pics\\logo.bmp\""});

    Reopen(Proj("old.qxb"));
    ASSERT_EQ(Resources().value(1), "8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE \"C:\\pics\\logo.bmp\"");
    const QStringList rewritten = {"8190 ICON MOVEABLE PURE LOADONCALL \"C:\\\\pics\\\\app.ico\"",
                                   "8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE \"C:\\\\pics\\\\logo.bmp\""};
    F8();
    EXPECT_EQ(Resources(), rewritten);
    const QStringList source = Source();
    F8();
    EXPECT_EQ(Resources(), rewritten);
    EXPECT_EQ(Source(), source);
    F9();
    ASSERT_TRUE(WaitForBuild());
    EXPECT_TRUE(QFile::exists(Proj("old.exe"))) << ListItems(frmCodeEdit->err1).join('|').toStdString();
    EXPECT_EQ(ReadFile(Proj("rsrc.rc")), rewritten);

    // Deleting the image finds its line in either form.
    frmCodeEdit->ResEdit->Lines().LoadLines(
        {rewritten[0], "8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE \"C:\\pics\\logo.bmp\""});
    ShowSheet("image1");
    frmMain->pDeleteClick(frmMain);
    EXPECT_EQ(Resources(), QStringList{rewritten[0]});
}

TEST_F(DesignBuildsTest, APictureNameWithAQuoteIsRefused) {
    ExpectPictureRefused(Put("home/u/pics/say \"hi\".bmp", Bitmap()));
    // Typed into the window icon's file box, in its Windows form.
    ExpectTypedIconRefused("C:\\pics\\\"app\".ico");
    F8();
    EXPECT_FALSE(Resources().join('\n').contains("app")) << Resources().join('|').toStdString();
}

TEST_F(DesignBuildsTest, ARussianProgramBuildsAndRunsOnAnEnglishDesktop) {
    const EnglishDesktop desktop;
    ASSERT_TRUE(IsCp1251Locale("ru_RU.UTF-8")) << "tools/install-deps.sh generates ru_RU.UTF-8";
    frmOptions->chRunComp->setChecked(true);
    ShowSheet("Form");
    Sheet()->SetValue(RowOf("Caption"), QStringLiteral("Моя программа"));
    frmMain->nApplyPropClick(frmMain);
    QDir().mkpath(WorkPath("w"));
    const QString source = WorkPath(QStringLiteral("w/тест 1.asm"));
    frmMain->SaveDialog1->SetFileName(source);
    F9();
    ASSERT_TRUE(WaitForBuild());
    EXPECT_TRUE(QFile::exists(WorkPath(QStringLiteral("w/тест 1.exe"))))
        << ListItems(frmCodeEdit->err1).join('|').toStdString();
    EXPECT_TRUE(ToolCalls(WorkPath("w")).filter("ml|").value(0).endsWith(QStringLiteral("|тест 1.asm")))
        << ToolCalls(WorkPath("w")).join('|').toStdString();
    EXPECT_FALSE(ListItems(frmCodeEdit->err1).contains(MissingCp1251LocaleNotice()));
    // The source holds the caption in the code page the program reads it in.
    QFile asmFile(source);
    ASSERT_TRUE(asmFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(asmFile.readAll().contains("\xcc\xee\xff \xef\xf0\xee\xe3\xf0\xe0\xec\xec\xe0"));
    // The program started after the build, and the one F11 starts, get it too.
    const QString log = WorkPath("w/program.log");
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(log) && ReadFile(log).size() >= 1; }, 10000));
    EXPECT_EQ(ReadFile(log), QStringList{"ru_RU.UTF-8 1251"});
    Menu("nRun");
    ASSERT_TRUE(WaitFor([&] { return ReadFile(log).size() >= 2; }, 10000));
    EXPECT_EQ(ReadFile(log).value(1), "ru_RU.UTF-8 1251");
}

TEST_F(DesignBuildsTest, WithoutACp1251LocaleTheBuildSaysWhy) {
    EnglishDesktop desktop;
    desktop.WithoutCp1251Locales();
    QDir().mkpath(WorkPath("w"));
    frmMain->SaveDialog1->SetFileName(WorkPath(QStringLiteral("w/тест 1.asm")));
    F9();
    ASSERT_TRUE(WaitForBuild());
    EXPECT_FALSE(QFile::exists(WorkPath(QStringLiteral("w/тест 1.exe"))));
    const QStringList err1 = ListItems(frmCodeEdit->err1);
    ASSERT_FALSE(err1.isEmpty());
    EXPECT_EQ(err1[0], MissingCp1251LocaleNotice());
    EXPECT_TRUE(err1.contains("MASM : fatal error A1000: cannot open file : ???? 1.asm")) << err1.join('|').toStdString();
    EXPECT_GT(frmCodeEdit->err1->height(), 0);
    const QString count = frmCodeEdit->StatusBar->Text(3);

    // A build that succeeds says it too, and keeps it in view while its program runs.
    frmOptions->chRunComp->setChecked(true);
    frmMain->SaveDialog1->SetFileName(WorkPath("w/plain.asm"));
    F9();
    ASSERT_TRUE(WaitForBuild());
    EXPECT_TRUE(QFile::exists(WorkPath("w/plain.exe")));
    EXPECT_EQ(ListItems(frmCodeEdit->err1), QStringList{MissingCp1251LocaleNotice()});
    const QString log = WorkPath("w/program.log");
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(log) && ReadFile(log).size() >= 1; }, 10000));
    EXPECT_EQ(ReadFile(log), QStringList{"C.UTF-8 1252"});
    EXPECT_GT(frmCodeEdit->err1->height(), 0);
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(3), count);  // the notice is no error
}

}  // namespace
}  // namespace qx::test

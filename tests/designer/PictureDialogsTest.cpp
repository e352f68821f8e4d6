// The value dialogs' OK handlers and file buttons on the running application, and the
// source that F8 then makes of a tray icon, an image, a shape and a bevel.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTableWidget>

#include "app/MainUnit.h"
#include "designer/TfrmColor.h"
#include "designer/TfrmCursor.h"
#include "designer/TfrmFltEdit.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmIcon.h"
#include "designer/TfrmLoadImage.h"
#include "designer/TfrmObjInsp.h"
#include "designer/TfrmTextEdit.h"
#include "designer/ValueDialogs.h"
#include "creation/CreationLines.h"
#include "platform/Colors.h"
#include "platform/FileDialog.h"
#include "platform/ValueListEditor.h"
#include "platform/WinPath.h"
#include "settings/TfrmOptions.h"
#include "support/DesignFixture.h"
#include "support/IconFiles.h"
#include "support/QtPrinters.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

QByteArray Bitmap(int w, int h, QRgb colour = qRgb(200, 10, 10)) { return iconfile::Picture(w, h, colour, "BMP"); }
QByteArray Jpeg(int w, int h) { return iconfile::Picture(w, h, qRgb(10, 200, 10), "JPG"); }

// Handlers are called directly instead of through clicks, so a test queues the answers to file
// dialogs and message boxes before the call that will open them. Message boxes are recorded, and
// the tests read them back through BoxTexts().
class PictureDialogsTest : public DesignFixture {
protected:
    // The hook goes in after the base set-up and comes out before the base tear-down. The edImage
    // text is the style that generated image lines start from: DesignG's create line begins with
    // WS_CHILD or SS_NOTIFY because of it.
    void SetUp() override {
        DesignFixture::SetUp();
        FileDialog::InstallHook();
        MessageBoxHook::Clear();
        frmOptions->edImage->setText("WS_CHILD or SS_NOTIFY");
    }
    void TearDown() override {
        FileDialog::UninstallHook();
        DesignFixture::TearDown();
    }
    // Writes a file at a Windows path on drive c: and gives the path.
    QString Put(const QString& windowsPath, const QByteArray& bytes) {
        const QString native = NativePath(windowsPath);
        // QFile::open creates the file but not its folders, so the path is made first.
        QDir().mkpath(QFileInfo(native).absolutePath());
        QFile f(native);
        // WriteOnly truncates an existing file. Tests rely on that to replace a good file with a
        // shorter, damaged one at the same path.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return windowsPath;
    }
    // A missing file gives a marker instead of an empty array, so it can't be mistaken for an
    // empty file and shows plainly in a failed comparison.
    static QByteArray Bytes(const QString& windowsPath) {
        QFile f(NativePath(windowsPath));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Answers are used up in the order queued, one for each dialog opened. A handler that opens
    // two dialogs needs two answers.
    static void Pick(const QString& file) { FileDialog::QueueAnswer({true, file}); }
    static void Cancel() { FileDialog::QueueAnswer({false, {}}); }
    // Sets the row with this key in the sheet shown.
    static void Row(const QString& key, const QString& value) {
        // Stops at the first row with the key. The rows differ from one kind of control to
        // another, so the right control must be shown first.
        for (int r = 0; r < Sheet()->RowCount(); ++r)
            if (Sheet()->Key(r) == key) {
                Sheet()->SetValue(r, value);
                return;
            }
        // Records a failure but doesn't stop the test, so the checks after it still run against a
        // sheet that wasn't changed.
        ADD_FAILURE() << "no row " << key.toStdString();
    }
    // Row() changes just the sheet; this click is what carries the sheet's values into the design.
    static void Apply() { frmMain->nApplyPropClick(frmMain); }
    // Selecting the name in the list is followed by an explicit click handler call, and that call
    // brings up the control's sheet. Sheet(), Row() and the dialogs' OK handlers then work on this
    // control.
    static void Show(const QString& name) {
        SelectInList(name);
        frmObjInspector->ListBoxClick();
    }
    static void F8() { frmMain->nMASMClick(frmMain); }
    // Takes line numbers as an editor shows them, while Strings() counts from 0: Line(30) reads
    // Strings(29).
    static QString Line(int oneBased) { return Main().Strings(oneBased - 1); }
    // Both ends are included, so Lines(90, 93) gives four lines.
    static QStringList Lines(int first, int last) {
        QStringList out;
        for (int i = first; i <= last; ++i)
            out << Line(i);
        return out;
    }
    static QStringList Resources() { return frmCodeEdit->ResEdit->Lines().ToStringList(); }
    static QStringList BoxTexts() {
        QStringList out;
        for (const MessageBoxRecord& b : Boxes())
            out << b.text;
        return out;
    }

    // Setup G: the tray icon, an image of logo.bmp, a red circle and a raised bevel.
    void DesignG() {
        // The picture must exist before the image dialog's OK, which loads the file and refuses
        // one it can't read.
        Put("c:\\pics\\logo.bmp", Bitmap(32, 32));
        Menu("nCrTrayIcon");
        Menu("nCrImage");
        Menu("nCrShape");
        Menu("nCrBevel");
        Show("trayicon");
        Row("Hint", "Hello");
        Apply();
        Show("image1");
        frmLoadImage->rbtnPic->setChecked(true);
        frmLoadImage->edPic->setText("c:\\pics\\logo.bmp");
        frmLoadImage->btnOKClick();
        // Size and place are set after the dialog's OK. They return in the generated create line
        // as 16,8,32,32: left, top, width, height.
        Row("Height", "32");
        Row("Left", "16");
        Row("Top", "8");
        Row("Width", "32");
        Apply();
        Show("shape1");
        // The box is wider than it is high, so a circle can't fill it. F8 must reduce it to a
        // square of side 60 and centre that across the width: left 40 + (100 - 60) / 2 = 60, right
        // 120, top 48, bottom 108.
        Row("BrushColor", "clRed");
        Row("Height", "60");
        Row("Left", "40");
        Row("ShapeType", "Circle");
        Row("Top", "48");
        Row("Width", "100");
        Apply();
        // The bevel is placed on the control itself, before it is shown in the sheet. F8 turns
        // this into a rectangle with right 104 + 48 = 152 and bottom 16 + 24 = 40.
        frmFormEdit->FindDesignedControl("bevel1")->setGeometry(104, 16, 48, 24);
        Show("bevel1");
        Row("OuterBorder", "BDR_RAISEDOUTER");
        Apply();
    }
};

TEST_F(PictureDialogsTest, DesignGFromTheTopOfTheSource) {
    DesignG();
    F8();
    // An assertion, because the checks below go by absolute line number and would mean nothing if
    // the source had another length.
    ASSERT_EQ(Main().Count(), 150);
    EXPECT_EQ(Line(30), "IDI_TRAY\t\tequ 1");
    EXPECT_EQ(Line(31), "WM_SHELLNOTIFY\tequ WM_USER+5");
    EXPECT_EQ(Line(33), "hwndimage8192\tHWND ?");
    EXPECT_EQ(Line(37), "trayiconhint\tdb \"Hello\",0");
    EXPECT_EQ(Line(38), "notify\t\t\tNOTIFYICONDATA <>");
    EXPECT_EQ(Lines(90, 93), QStringList({"LOCAL rectwp:\tRECT", "LOCAL hdc:\t\tHDC", "LOCAL ps:\t\tPAINTSTRUCT",
                                          "LOCAL hGraphic\t:DWORD"}));
    EXPECT_EQ(Line(96), "\t.ELSEIF uMsg == WM_SHELLNOTIFY");
    EXPECT_EQ(Line(103), "\t.ELSEIF uMsg == WM_SIZE");
    EXPECT_EQ(Line(113), "\t\t\tinvoke\tlstrcpyn,addr notify.szTip,addr trayiconhint,64");
    EXPECT_EQ(Line(116), "\t\t.ENDIF");
    EXPECT_EQ(Lines(117, 119), QStringList({"\t.ELSEIF uMsg == WM_PAINT", "\t\tinvoke\tBeginPaint,hWnd,ADDR ps",
                                            "\t\tmov\t\thdc,eax"}));
    // The bevel is drawn before the shape, though the shape was created first. BDR_SUNKENINNER
    // comes from the untouched inner border, as DesignG set just the outer one. clRed becomes
    // 000000FFh because a Windows colour keeps red in its lowest byte.
    EXPECT_EQ(Lines(120, 129),
              QStringList({"\t\tmov\t\trectwp.left,104\t\t;bevel1", "\t\tmov\t\trectwp.right,152\t;bevel1",
                           "\t\tmov\t\trectwp.top,16\t\t;bevel1", "\t\tmov\t\trectwp.bottom,40\t;bevel1",
                           "\t\tinvoke\tDrawEdge,hdc,addr rectwp,BDR_SUNKENINNER or BDR_RAISEDOUTER,BF_RECT",
                           "\t\tinvoke\tCreatePen,PS_SOLID,1,00000000h\t;shape1",
                           "\t\tinvoke\tSelectObject,hdc,eax\t\t\t;shape1",
                           "\t\tinvoke\tCreateSolidBrush,000000FFh\t\t;shape1",
                           "\t\tinvoke\tSelectObject,hdc,eax\t\t\t;shape1", "\t\tinvoke\tEllipse,hdc,60,48,120,108"}));
    EXPECT_EQ(Lines(130, 135), ShapeCleanupLines("shape1"));
    EXPECT_EQ(Line(136), "\t\tinvoke\tEndPaint,hWnd,ADDR ps");
    EXPECT_EQ(Line(137), "\t.ELSEIF uMsg == WM_CREATE");
    // The style joins the edImage text, WS_VISIBLE and the SS_BITMAP that goes with a .bmp file.
    // The number 8192 is at once the control's id, the suffix of its handle variable and the id of
    // the bitmap resource, so these lines and the resource line must agree.
    EXPECT_EQ(Lines(138, 142),
              QStringList({"invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,WS_CHILD or SS_NOTIFY or WS_VISIBLE or "
                           "SS_BITMAP,16,8,32,32,hWnd,8192,hInstance,0",
                           "\t\tmov\t\thwndimage8192,eax", "\t\tinvoke\tLoadBitmap,hInstance,8192",
                           "\t\tmov\t\thGraphic,eax",
                           "\t\tinvoke\tSendMessage,hwndimage8192,STM_SETIMAGE,IMAGE_BITMAP,hGraphic"}));
    // The resource script holds each backslash of the path doubled, hence four in this literal.
    EXPECT_EQ(Resources(), QStringList{"8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE \"c:\\\\pics\\\\logo.bmp\""});
    // The designed image shows the picture.
    EXPECT_EQ(static_cast<TImage*>(frmFormEdit->FindDesignedControl("image1"))->pixmap().size(), QSize(32, 32));

    // A second run must recognise the lines it made before and not add them again, in the source
    // or in the resources.
    const QStringList once = Main().ToStringList();
    F8();
    EXPECT_EQ(Main().ToStringList(), once);
    EXPECT_EQ(Resources().size(), 1);

    // Without the minimise header the run leaves the lines as they are, each time.
    Main().Delete(102);
    const QStringList cut = Main().ToStringList();
    // Delete counts from 0, so index 102 removed what Line(103) gave, the WM_SIZE branch. One line
    // fewer than 150 leaves 149.
    ASSERT_EQ(cut.size(), 149);
    F8();
    EXPECT_EQ(Main().ToStringList(), cut);
    F8();
    EXPECT_EQ(Main().ToStringList(), cut);
}

TEST_F(PictureDialogsTest, PictureWithABlankIsCopiedBesideTheSource) {
    DesignG();
    Put("c:\\work\\demo.asm", "");
    // Naming the source here fixes the folder that copies go to, and spares the handler a save-as
    // dialog.
    frmMain->SaveDialog1->SetFileName("c:\\work\\demo.asm");
    const QByteArray sunSet = Bitmap(20, 20);
    // 54 bytes of headers and 20 rows of 20 pixels at 3 bytes each: 54 + 20 * 60 = 1254. The size
    // label is checked against this figure below.
    ASSERT_EQ(sunSet.size(), 1254);
    Put("c:\\My Pictures\\Sun Set.bmp", sunSet);

    Show("image1");
    Pick("c:\\My Pictures\\Sun Set.bmp");
    MessageBoxHook::Answer(mrYes);
    frmLoadImage->btnPicClick();
    EXPECT_EQ(BoxTexts(), QStringList{"Пробелы в пути к файлу могут повлиять на отображение значка.\n"
                                      "Скопировать выбранный файл в папку с проектом?"});
    // The blank in the name becomes an underscore, and the bytes are copied unchanged.
    EXPECT_EQ(Bytes("c:\\work\\Sun_Set.bmp"), sunSet);
    // The copy lies beside the source, so the bare name is enough. The resource line below carries
    // the same bare name.
    EXPECT_EQ(frmLoadImage->edPic->text(), "Sun_Set.bmp");
    EXPECT_EQ(frmLoadImage->lblSizeNumber->text(), "1 254 байт");
    frmLoadImage->btnOKClick();
    // For an image, sheet row 2 holds the picture and row 3 its type.
    EXPECT_EQ(Sheet()->Value(2), "Sun_Set.bmp");
    EXPECT_EQ(Sheet()->Value(3), "SS_BITMAP");
    F8();
    EXPECT_EQ(Resources(), QStringList{"8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE \"Sun_Set.bmp\""});

    // Another picture of that name: the copy takes the next free name; the same bytes
    // again reuse the copy.
    const QByteArray other = Bitmap(20, 20, qRgb(1, 2, 3));
    Put("c:\\Other Pictures\\Sun Set.bmp", other);
    for (int round = 0; round < 2; ++round) {
        // Round 0 brings other bytes under a name already taken, which makes Sun_Set_2.bmp. Round
        // 1 brings the first picture again; it matches Sun_Set.bmp, so that name is reused and no
        // _3 file appears.
        Pick(round == 0 ? "c:\\Other Pictures\\Sun Set.bmp" : "c:\\My Pictures\\Sun Set.bmp");
        MessageBoxHook::Answer(mrYes);
        frmLoadImage->btnPicClick();
    }
    EXPECT_EQ(Bytes("c:\\work\\Sun_Set.bmp"), sunSet);
    EXPECT_EQ(Bytes("c:\\work\\Sun_Set_2.bmp"), other);
    EXPECT_EQ(frmLoadImage->edPic->text(), "Sun_Set.bmp");
    EXPECT_FALSE(FileExists("c:\\work\\Sun_Set_3.bmp"));
}

TEST_F(PictureDialogsTest, CopyAnswersAndACancelledSave) {
    Put("c:\\My Pictures\\a b.bmp", Bitmap(8, 8));
    Menu("nCrImage");
    Show("image1");
    // No: the path as it is.
    Pick("c:\\My Pictures\\a b.bmp");
    MessageBoxHook::Answer(mrNo);
    frmLoadImage->btnPicClick();
    EXPECT_EQ(frmLoadImage->edPic->text(), "c:\\My Pictures\\a b.bmp");
    // Yes with an unnamed source whose save is cancelled: nothing is copied.
    Pick("c:\\My Pictures\\a b.bmp");
    // Emptied so that the text checked below can only come from this click, not from the one
    // before.
    frmLoadImage->edPic->clear();
    // Three answers in the order they are used: the picture, Yes to copying, then the cancelled
    // save-as dialog. With no source folder to copy to, the handler falls back to the original
    // path, blank included.
    MessageBoxHook::Answer(mrYes);
    FileDialog::QueueAnswer({false, {}});  // the save-as dialog
    frmLoadImage->btnPicClick();
    EXPECT_EQ(frmLoadImage->edPic->text(), "c:\\My Pictures\\a b.bmp");
    EXPECT_TRUE(frmMain->SaveDialog1->FileName().isEmpty());
    // Neither the default project folder nor the bare name may have received a copy.
    EXPECT_FALSE(FileExists(AppDir + "\\Project\\a_b.bmp"));
    EXPECT_FALSE(FileExists("a_b.bmp"));
}

TEST_F(PictureDialogsTest, CancelledFileDialogsChangeNothing) {
    Put("c:\\pics\\one.ico", iconfile::Ico({iconfile::Png(32, iconfile::kRed)}));
    frmIcon->Edit->setText("c:\\pics\\one.ico");
    frmIcon->RadioButton1->setChecked(true);
    // A planted text: a handler that went on after the cancel would replace it with the size of a
    // real file.
    frmIcon->Label2->setText("7 байт");
    Cancel();
    frmIcon->Button1Click();
    EXPECT_TRUE(frmIcon->RadioButton1->isChecked());
    EXPECT_EQ(frmIcon->Label2->text(), "7 байт");
    // The edit names a readable icon, so an empty picture shows that nothing was loaded.
    EXPECT_TRUE(frmIcon->Image->pixmap().isNull());

    frmLoadImage->edPic->setText("keep.bmp");
    // The icon source is chosen first, so a cancelled picture dialog that still switched the
    // choice would be noticed.
    frmLoadImage->rbtnDll->setChecked(true);
    Cancel();
    frmLoadImage->btnPicClick();
    Cancel();
    frmLoadImage->btnDllClick();
    EXPECT_EQ(frmLoadImage->edPic->text(), "keep.bmp");
    EXPECT_TRUE(frmLoadImage->rbtnDll->isChecked());
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(PictureDialogsTest, ImageOkLoadsBeforeItWrites) {
    DesignG();
    Show("image1");
    frmLoadImage->show();
    const QStringList sheet = Sheet()->Strings();
    // Thirty bytes end inside the bitmap's headers, which take 54, so the file can't be decoded.
    QByteArray broken = Bitmap(32, 32).left(30);
    Put("c:\\pics\\broken.bmp", broken);
    frmLoadImage->rbtnPic->setChecked(true);
    frmLoadImage->edPic->setText("c:\\pics\\broken.bmp");
    frmLoadImage->btnOKClick();
    EXPECT_EQ(BoxTexts(), QStringList{"Неудается загрузить картинку из файла 'c:\\pics\\broken.bmp'"});
    // The file is loaded before anything is written. After a failure the sheet and the stored
    // image still have logo.bmp, and the dialog stays open for another try.
    EXPECT_EQ(Sheet()->Strings(), sheet);
    EXPECT_EQ(ProjectIni->ReadString("image1", "Image", ""), "c:\\pics\\logo.bmp");
    EXPECT_TRUE(frmLoadImage->isVisible());

    Put("c:\\pics\\photo.jpg", Jpeg(40, 30));
    frmLoadImage->edPic->setText("c:\\pics\\photo.jpg");
    frmLoadImage->btnOKClick();
    EXPECT_FALSE(frmLoadImage->isVisible());
    // A JPEG loads and is accepted, but no static control style goes with it. The create line
    // below therefore ends its style at WS_VISIBLE, and no resource line is made.
    EXPECT_EQ(Sheet()->Value(3), "UNKNOWN");
    F8();
    const int create = Main().IndexOf("invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,WS_CHILD or SS_NOTIFY or "
                                      "WS_VISIBLE,16,8,32,32,hWnd,8192,hInstance,0");
    ASSERT_GE(create, 0);
    EXPECT_EQ(Main().Strings(create + 1), "\t\tmov\t\thwndimage8192,eax");
    EXPECT_EQ(Main().Strings(create + 2), "\t\tmov\t\thGraphic,eax");
    EXPECT_TRUE(Resources().isEmpty());
}

TEST_F(PictureDialogsTest, IconOfAProgramFile) {
    DesignG();
    const QByteArray dll = iconfile::PeFileWithIcons({iconfile::kRed, iconfile::kGreen, iconfile::kBlue});
    Put("c:\\icons\\set.dll", dll);
    Show("image1");
    Pick("c:\\icons\\set.dll");
    frmLoadImage->btnDllClick();
    // An assertion, since item(2) below would be null in a shorter list.
    ASSERT_EQ(frmLoadImage->ListView->count(), 3);
    EXPECT_EQ(frmLoadImage->ListView->item(2)->text(), "2");
    EXPECT_EQ(frmLoadImage->ListView->toolTip(), "Количество: 3");
    EXPECT_EQ(frmLoadImage->GetImageSpec(), "-1");  // no icon picked yet
    // Setting the row alone isn't enough; the tests also call the click handler, as a user's click
    // would.
    frmLoadImage->ListView->setCurrentRow(2);
    frmLoadImage->ListViewClick();
    frmLoadImage->btnOKClick();
    // The three parts are the size letter, the icon's index from 0 and the file. The letter is b
    // here and s once the small size is chosen.
    EXPECT_EQ(Sheet()->Value(2), "b|2|c:\\icons\\set.dll");
    EXPECT_EQ(Sheet()->Value(3), "EXTRACTED");
    F8();
    const int code = Main().IndexOf(".code");
    // The file name becomes a string variable, sz plus the base name, on the last line before
    // .code.
    EXPECT_EQ(Main().Strings(code - 1), "szset\t\tdb \"c:\\icons\\set.dll\",0");
    const int store = Main().IndexOf("\t\tmov\t\thwndimage8192,eax");
    EXPECT_EQ(Main().Strings(store - 1), "invoke CreateWindowEx,WS_EX_LEFT,ADDR StatClName,0,WS_CHILD or WS_VISIBLE or "
                                         "SS_ICON,16,8,32,32,hWnd,8192,hInstance,0");
    // The icon is taken from the file when the program runs, so there is no resource. In
    // ExtractIconEx the large-icon argument gets hGraphic, the small one gets 0, and one icon is
    // asked for, starting at index 2.
    EXPECT_EQ(Main().Strings(store + 1), "\t\tinvoke\tExtractIconEx,addr szset,2,addr hGraphic,0,1");
    EXPECT_EQ(Main().Strings(store + 2), "\t\tinvoke\tSendMessage,hwndimage8192,STM_SETICON,hGraphic,0");
    EXPECT_TRUE(Resources().isEmpty());

    // The file cut short: the error, and the view as it was.
    Put("c:\\icons\\set.dll", dll.left(300));
    Pick("c:\\icons\\set.dll");
    MessageBoxHook::Clear();
    frmLoadImage->edDll->setText("c:\\icons\\set.dll");
    frmLoadImage->btnDllClick();
    EXPECT_EQ(BoxTexts(), QStringList{"Неудается прочитать значки из файла 'c:\\icons\\set.dll'"});
    // The three icons read earlier stay listed; a failed read must not empty the view.
    EXPECT_EQ(frmLoadImage->ListView->count(), 3);
    EXPECT_EQ(frmLoadImage->edDll->text(), "c:\\icons\\set.dll");
}

TEST_F(PictureDialogsTest, ProgramWithoutIconsIsNoError) {
    Put("c:\\snd\\tone.dll", iconfile::PeFile({{6, 1, "strings"}}));
    Pick("c:\\snd\\tone.dll");
    frmLoadImage->btnDllClick();
    // A valid program file with no icons is accepted: its path is taken and the list is empty with
    // a count of 0. Only a file that can't be read as icons brings the message.
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_TRUE(frmLoadImage->rbtnDll->isChecked());
    EXPECT_EQ(frmLoadImage->edDll->text(), "c:\\snd\\tone.dll");
    EXPECT_EQ(frmLoadImage->ListView->count(), 0);
    EXPECT_EQ(frmLoadImage->ListView->toolTip(), "Количество: 0");
    EXPECT_EQ(frmLoadImage->GetImageSpec(), "-1");

    // Text named .ico is no file of icons.
    Put("c:\\snd\\fake.ico", "not an icon");
    Pick("c:\\snd\\fake.ico");
    frmLoadImage->btnDllClick();
    EXPECT_EQ(BoxTexts(), QStringList{"Неудается прочитать значки из файла 'c:\\snd\\fake.ico'"});
    // The refused file doesn't replace the path accepted before it.
    EXPECT_EQ(frmLoadImage->edDll->text(), "c:\\snd\\tone.dll");
}

TEST_F(PictureDialogsTest, DoubleClickOnAnIconChoosesIt) {
    Menu("nCrImage");
    Put("c:\\icons\\two.dll", iconfile::PeFileWithIcons({iconfile::kRed, iconfile::kGreen}));
    Show("image1");
    Pick("c:\\icons\\two.dll");
    frmLoadImage->btnDllClick();
    frmLoadImage->rbtnSmall->setChecked(true);
    frmLoadImage->rbtnSmallClick();
    frmLoadImage->ListView->setCurrentRow(1);
    frmLoadImage->ListViewClick();
    // Switches the choice away from the icon list, so the double click itself must make the icon
    // the source. It also acts as OK: the type is already in the project file afterwards.
    frmLoadImage->rbtnPic->setChecked(true);
    frmLoadImage->ListViewDblClick();
    EXPECT_EQ(Sheet()->Value(2), "s|1|c:\\icons\\two.dll");
    EXPECT_EQ(ProjectIni->ReadString("image1", "Type", ""), "EXTRACTED");
}

TEST_F(PictureDialogsTest, IconAndCursorOkByTheSheetShown) {
    // Brings up the sheet of the form itself. The row an OK handler writes depends on the sheet
    // shown: the icon goes to row 10 here and to row 3 for the tray icon.
    frmFormEdit->FormClick(frmFormEdit);
    frmIcon->RadioButton1->setChecked(true);
    // Index -1 means no selection. OK then asks for a choice and leaves the dialog open.
    SelectIndex(frmIcon->ListBox, -1);
    frmIcon->show();
    frmIcon->btnOKClick();
    EXPECT_EQ(BoxTexts(), QStringList{"Необходимо сделать выбор"});
    EXPECT_TRUE(frmIcon->isVisible());
    SelectIndex(frmIcon->ListBox, 4);
    frmIcon->btnOKClick();
    EXPECT_EQ(Sheet()->Value(10), "IDI_QUESTION");
    EXPECT_FALSE(frmIcon->isVisible());
    EXPECT_EQ(ProjectIni->ReadString("Form", "Icon", "IDI_APPLICATION"), "IDI_APPLICATION");  // not applied

    frmCursor->RadioButton2->setChecked(true);
    frmCursor->Edit->setText("c:\\cur\\hand.cur");
    frmCursor->btnOKClick();
    // With the file choice made, OK takes the path from the edit as it stands.
    EXPECT_EQ(Sheet()->Value(5), "c:\\cur\\hand.cur");

    Menu("nCrTrayIcon");
    Show("trayicon");
    // The dialog still holds the choice made for the form, so OK gives the same icon to the tray
    // icon.
    frmIcon->btnOKClick();
    EXPECT_EQ(Sheet()->Value(3), "IDI_QUESTION");
    MessageBoxHook::Clear();
    frmCursor->btnOKClick();
    EXPECT_EQ(BoxTexts(), QStringList{"Невозможно применить курсор"});
    frmColor->edColorStr->setText("COLOR_MENU");
    frmColor->btnOKClick();
    // The boxes pile up from the cursor check above, so the newest one is read.
    EXPECT_EQ(BoxTexts().last(), "Невозможно применить цвет");
    EXPECT_EQ(Sheet()->Value(3), "IDI_QUESTION");

    // Any other sheet takes no icon, and nothing is said.
    Menu("nCrImage");
    Show("image1");
    const QStringList sheet = Sheet()->Strings();
    MessageBoxHook::Clear();
    frmIcon->show();
    frmIcon->btnOKClick();
    EXPECT_EQ(Sheet()->Strings(), sheet);
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_FALSE(frmIcon->isVisible());
}

TEST_F(PictureDialogsTest, ColourOkAndKeys) {
    frmFormEdit->FormClick(frmFormEdit);
    frmColor->show();
    frmColor->edColorStr->clear();
    // Return acts as OK, and OK without a colour asks for one and stays open.
    frmColor->FormKeyPress(Qt::Key_Return);
    EXPECT_EQ(BoxTexts(), QStringList{"Необходимо сделать выбор"});
    EXPECT_TRUE(frmColor->isVisible());
    SelectIndex(frmColor->ListBox, IndexOfEntry(frmColor->ListBox, "COLOR_INFOBK"));
    frmColor->ListBoxClick();
    frmColor->FormKeyPress(Qt::Key_Escape);
    EXPECT_FALSE(frmColor->isVisible());
    // Escape closes the dialog without writing the colour picked in the list.
    EXPECT_NE(Sheet()->Value(4), "COLOR_INFOBK");
    // The keypad's Enter works like Return. The colour clicked before Escape is still in the edit,
    // so this OK writes it, and the form takes it at once with no Apply.
    frmColor->FormKeyPress(Qt::Key_Enter);
    EXPECT_EQ(Sheet()->Value(4), "COLOR_INFOBK");
    EXPECT_EQ(frmFormEdit->Color(), clInfoBk);
}

TEST_F(PictureDialogsTest, TextAndFilterOkApply) {
    Menu("nCrMemo");
    Show("memo1");
    frmTextEdit->Memo->setPlainText("one\ntwo\n\nfour");
    frmTextEdit->btnOKClick();
    // The memo separates lines with a line feed alone; the sheet and the project file get carriage
    // return and line feed, the empty line included.
    EXPECT_EQ(Sheet()->Value(4), "one\r\ntwo\r\n\r\nfour");
    EXPECT_EQ(ProjectIni->ReadString("memo1", "Text", ""), "one\r\ntwo\r\n\r\nfour");

    Menu("nCrOpenDialog");
    Show("opendlg1");
    // Each pair is name, equals sign, pattern, closing bar. These two characters separate the
    // parts, which is why a cell may not contain them.
    frmFltEdit->PresetFilter("Text=*.txt|All=*.*|");
    frmFltEdit->btnOKClick();
    EXPECT_EQ(Sheet()->Value(3), "Text=*.txt|All=*.*|");
    EXPECT_EQ(ProjectIni->ReadString("opendlg1", "Filter", ""), "Text=*.txt|All=*.*|");

    // A cell with a bar or an equals sign is refused, its row selected.
    const struct {
        int row;
        bool name;
        const char* text;
    } bad[] = {{1, true, "a|b"}, {2, false, "*.c=x"}, {2, true, "x=y"}, {1, false, "*.a|"}};
    // The four cases put each of the two characters once in the name column and once in the
    // pattern column.
    for (const auto& c : bad) {
        SCOPED_TRACE(c.text);
        MessageBoxHook::Clear();
        // Preset again each round, because the refused text of the round before is still in the
        // grid.
        frmFltEdit->PresetFilter("Text=*.txt|All=*.*|");
        frmFltEdit->show();
        QTableWidget* grid = frmFltEdit->vle->Grid();
        grid->item(c.row, c.name ? 0 : 1)->setText(c.text);
        // Selects the other row first, so the check below passes only if OK itself moved the
        // selection to the bad cell's row.
        frmFltEdit->vle->SetRow(c.row == 1 ? 2 : 1);
        frmFltEdit->btnOKClick();
        EXPECT_EQ(BoxTexts(), QStringList{"Символы '|' и '=' недопустимы в фильтре"});
        EXPECT_EQ(frmFltEdit->vle->Row(), c.row);
        EXPECT_TRUE(frmFltEdit->isVisible());
        EXPECT_EQ(ProjectIni->ReadString("opendlg1", "Filter", ""), "Text=*.txt|All=*.*|");
    }

    // No pairs at all: one empty pair.
    frmFltEdit->PresetFilter("");
    frmFltEdit->btnOKClick();
    // An empty name and an empty pattern still get their equals sign and bar.
    EXPECT_EQ(Sheet()->Value(3), "=|");
}

TEST_F(PictureDialogsTest, BareNamesAreSoughtInTheSourceFolder) {
    Put("c:\\work\\demo.asm", "");
    Put("c:\\work\\here.bmp", Bitmap(4, 4));
    frmMain->SaveDialog1->SetFileName("c:\\work\\demo.asm");
    // A bare name is joined to the folder of the source; a name with a drive, as on the next line,
    // comes back unchanged.
    EXPECT_EQ(ResolveProjectFile("here.bmp"), "c:\\work\\here.bmp");
    EXPECT_EQ(ResolveProjectFile("d:\\x\\here.bmp"), "d:\\x\\here.bmp");
    Menu("nCrImage");
    Show("image1");
    frmLoadImage->edPic->clear();
    frmLoadImage->PresetImage("here.bmp");
    EXPECT_EQ(frmLoadImage->edPic->text(), "here.bmp");
    // The load succeeds because the bare name is looked up beside the source, while the edit keeps
    // it bare.
    frmLoadImage->btnOKClick();
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(Sheet()->Value(3), "SS_BITMAP");

    frmMain->SaveDialog1->SetFileName("");
    // Without a named source, the Project folder beside the application takes its place. The test
    // puts no such file there, so the path is built without looking for it.
    EXPECT_EQ(ResolveProjectFile("here.bmp"), AppDir + "/Project/here.bmp");
}

TEST_F(PictureDialogsTest, TypeFollowsTheExtensionOfThePicture) {
    Menu("nCrImage");
    Show("image1");
    const struct {
        const char* file;
        QByteArray bytes;
        const char* type;
    } cases[] = {
        {"c:\\p\\A.BMP", Bitmap(8, 8), "SS_BITMAP"},
        {"c:\\p\\a.Ico", iconfile::Ico({iconfile::Png(16, iconfile::kBlue)}), "SS_ICON"},
        {"c:\\p\\a.jpeg", Jpeg(8, 8), "UNKNOWN"},
        {"c:\\p\\a.wmf", iconfile::PlaceableWmf(0, 0, 1440, 1440, 1440), "SS_META"},
        {"c:\\p\\a.emf", iconfile::Emf(0, 0, 15, 15), "UNKNOWN"},
    };
    // The type goes by the extension in any case of letters, as A.BMP and a.Ico show. The bytes
    // are real pictures because OK loads the file first; the empty list of boxes shows that each
    // one loaded.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Put(c.file, c.bytes);
        frmLoadImage->rbtnPic->setChecked(true);
        frmLoadImage->edPic->setText(c.file);
        frmLoadImage->btnOKClick();
        EXPECT_EQ(Sheet()->Value(3), c.type);
        EXPECT_TRUE(Boxes().isEmpty());
    }
}

TEST(FormatByteCountWide, CountsBeyondTwoGigabytes) {
    // Three times 2^30, above the signed 32-bit limit of 2147483647. Narrowed to 32 bits it would
    // turn into -1073741824, so the count must stay 64-bit all the way.
    EXPECT_EQ(FormatByteCount(3221225472LL), "3 221 225 472 байт");
    EXPECT_EQ(FormatByteCount(0), "0 байт");
}

}  // namespace
}  // namespace qx::test

// Saving, opening and starting projects on the running application.
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>

#include <functional>

#include "app/MainUnit.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/Cp1251.h"
#include "platform/FileDialog.h"
#include "project/ProjectFile.h"
#include "settings/TfrmOptions.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

// A file that cannot be opened gives an empty array, the same as an empty file, so a comparison
// with real content also proves that the file is there.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives the bytes a saved text file should have: CP1251, CRLF between the lines and one more CRLF
// after the last. {"a", "b"} becomes a, CRLF, b, CRLF.
QByteArray Crlf(const QStringList& lines) { return EncodeCp1251(lines.join(QStringLiteral("\r\n")) + "\r\n"); }

// Each test runs against a started application and drives it through its global forms, either by
// triggering menu actions or by calling the click handlers. Dialog and message box answers have to
// be queued before the command that asks for them. Results are then read from the files on disk,
// the boxes recorded, the editors, the object list and the global counters.
class ProjectCommandsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Start();
        // Boxes shown while starting are dropped, so a test that counts Boxes() sees those of its
        // own commands.
        MessageBoxHook::Clear();
    }
    static SynEdit* Main() { return frmCodeEdit->MainEdit; }
    static SynEdit* Res() { return frmCodeEdit->ResEdit; }
    static TValueListEditor* Sheet() { return frmObjInspector->vle; }
    // Answers are used up in the order they were queued. A save-as asks for the source first and
    // the project second, so the .asm name has to be queued before the .qxb name.
    static void Answer(const QString& name) { FileDialog::QueueAnswer({true, name, 0}); }
    static void Cancel() { FileDialog::QueueAnswer({false, {}, 0}); }
    static void Menu(const char* item) { frmMain->MenuItem(item)->trigger(); }
    // Keeps the order of the list box, and the tests compare that order as well as the names.
    static QStringList ListNames() {
        QStringList out;
        for (int i = 0; i < frmObjInspector->ListBox->count(); ++i)
            out.append(frmObjInspector->ListBox->item(i)->text());
        return out;
    }
    // Sets rows of the sheet shown (by key) and applies it.
    static void SetRows(const QList<QPair<QString, QString>>& rows) {
        // A key the sheet does not show is passed over without a failure, so the control or form
        // that owns the rows must already be on the sheet.
        for (const auto& [key, value] : rows)
            for (int r = 0; r < Sheet()->RowCount(); ++r)
                if (Sheet()->Key(r) == key)
                    Sheet()->SetValue(r, value);
        // Applied once after all rows are set, so the control takes position, size and caption in
        // one step.
        frmMain->nApplyPropClick(frmMain);
    }
    // Relies on a newly created control being put on the sheet: SetRows writes to whatever the
    // sheet shows and never selects the button itself.
    void MakeOkButton() {
        Menu("nCrButton");
        SetRows({{"Caption", "OK"}, {"Left", "8"}, {"Top", "8"}, {"Width", "75"}, {"Height", "25"}});
    }
    // Scenario: one button saved as <d>/demo.qxb with <d>/demo.asm.
    void SaveDemo() {
        // With an empty resource editor the save writes no rsrc.rc, which the exact-file test
        // below checks.
        Res()->Lines().LoadLines({});
        MakeOkButton();
        Answer(Demo("demo.asm"));
        Answer(Demo("demo.qxb"));
        frmMain->nSaveProjectAsClick(frmMain);
    }
    // Only builds the path. The folder d must exist before anything is written there, so tests
    // call SetUpDemoFolder first.
    QString Demo(const QString& name) const { return WorkPath("d/" + name); }
    // A fresh program: shut down and started again.
    void Restart() {
        Shutdown();
        MessageBoxHook::Clear();
        Start();
        MessageBoxHook::Clear();
    }
    // Presets the dialog's name and passes the main form as sender, which opens that path without
    // running the dialog; passing the menu item instead runs it. Success is read from SaveDialog2,
    // which takes the project's name when a load goes through and keeps its old one when the load
    // is refused.
    bool Open(const QString& path) {
        frmMain->OpenPrjDlg->SetFileName(path);
        frmMain->nOpenProjectClick(frmMain);
        return frmMain->SaveDialog2->FileName() == path;
    }
    void SetUpDemoFolder() { QDir().mkpath(WorkPath("d")); }
};

// What one button on an untouched form saves as. Of the per-kind counters only button_h is
// written, as no other kind was created. button_h and equ are both 1 after a single control, and
// equ_res stays at 8191 because there is no image. The order of sections and keys is part of the
// expectation.
const QStringList kDemoFile = {
    "[main]", "filename=demo.asm", "button_h=1", "equ=1", "equ_res=8191", "version=1.2", "[form]",
    "BorderStyle=Single", "BorderIcons=WS_SYSMENU or WS_MINIMIZEBOX", "Caption=Form", "Color=clBtnFace",
    "Cursor=IDC_ARROW", "Enabled=True", "Font=MS Sans Serif|8|", "FormStyle=0", "Height=200", "Icon=IDI_APPLICATION",
    "Left=350", "Position=Designed", "Top=80", "Visible=True", "Width=315", "[button1]", "Name=button1", "ID=1",
    "Caption=OK", "Height=25", "Left=8", "Top=8", "Visible=True", "Width=75"};

TEST_F(ProjectCommandsTest, SavingOneButtonWritesTheProjectFileExactly) {
    SetUpDemoFolder();
    SaveDemo();
    // Comparing bytes rather than parsed values also pins the key order, the encoding and the
    // final line break.
    EXPECT_EQ(Bytes(Demo("demo.qxb")), Crlf(kDemoFile));
    EXPECT_FALSE(QFile::exists(Demo("rsrc.rc")));
    EXPECT_EQ(Bytes(Demo("demo.asm")), Crlf(Main()->Lines().ToStringList()));
    EXPECT_EQ(frmMain->Caption(), QStringLiteral("demo.asm - Quarrix"));
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(6), Demo("demo.asm"));
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(4), QString());
    EXPECT_FALSE(Main()->Modified());
    EXPECT_EQ(AssociatePickList, (QStringList{"WM_CREATE", "button1"}));  // the save leaves it
}

TEST_F(ProjectCommandsTest, AFreshProgramOpensTheSavedProjectAsItWas) {
    SetUpDemoFolder();
    SaveDemo();
    // Taken before the restart, because Main() refers to the new program's editor afterwards.
    const QStringList source = Main()->Lines().ToStringList();
    Restart();
    ASSERT_TRUE(Open(Demo("demo.qxb")));
    // No version warning either, since the saved file carries version=1.2.
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(ListNames(), QStringList{"button1"});
    auto* b = qobject_cast<TMyButton*>(frmFormEdit->FindDesignedControl("button1"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), QStringLiteral("OK"));
    EXPECT_EQ(b->geometry(), QRect(8, 8, 75, 25));
    EXPECT_EQ(ControlTag(b), 1);
    EXPECT_EQ(AssociatePickList, (QStringList{"WM_CREATE", "button1"}));
    EXPECT_EQ(ButtonCount, 1);
    // Despite its name the counter holds the last ID given out, not the next one: it is 1 with one
    // control, and the next control gets 2. NextImageID works alike, standing at 8191 while there
    // is no image.
    EXPECT_EQ(NextControlID, 1);
    EXPECT_EQ(NextImageID, 8191);
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), Demo("demo.asm"));
    EXPECT_EQ(frmMain->SaveDialog2->FileName(), Demo("demo.qxb"));
    EXPECT_EQ(Main()->Lines().ToStringList(), source);
    // After a load the sheet shows the form and not the last control loaded.
    EXPECT_EQ(Sheet()->RowCount(), 16);
    EXPECT_EQ(Sheet()->Value(0), QStringLiteral("Form"));
    // A colour has two spellings: the project file says clBtnFace and the working store
    // COLOR_BTNFACE. The load translates one into the other, and the save below has to translate
    // it back.
    EXPECT_EQ(ProjectIni->ReadString("Form", "Color", ""), QStringLiteral("COLOR_BTNFACE"));
    EXPECT_EQ(frmMain->Caption(), QStringLiteral("demo.asm - Quarrix"));

    // Both names are known from the load, so no dialog answer is queued. Equal bytes show that a
    // load followed by a save loses nothing and adds nothing.
    frmMain->nSaveProjectClick(frmMain);
    EXPECT_EQ(Bytes(Demo("demo.qxb")), Crlf(kDemoFile));
    EXPECT_TRUE(frmMain->Close());
    EXPECT_TRUE(Boxes().isEmpty());  // nothing changed, nothing asked
}

TEST_F(ProjectCommandsTest, TheNextButtonAfterALoadGetsTheNextNameAndID) {
    SetUpDemoFolder();
    SaveDemo();
    Restart();
    ASSERT_TRUE(Open(Demo("demo.qxb")));
    // The load takes button_h=1 and equ=1 from the file, so this button becomes button2 with ID 2.
    Menu("nCrButton");
    ASSERT_NE(frmFormEdit->FindDesignedControl("button2"), nullptr);
    EXPECT_EQ(ControlTag(frmFormEdit->FindDesignedControl("button2")), 2);
}

TEST_F(ProjectCommandsTest, GapsLineBreaksAndBackslashesComeBack) {
    SetUpDemoFolder();
    Res()->Lines().LoadLines({});
    Menu("nCrButton");
    Menu("nCrButton");
    Menu("nCrButton");
    // Delete acts on the control the sheet names, so filling the sheet by hand selects button2
    // without a click on it.
    Sheet()->SetStrings({"Name=button2", "ID=2"});
    frmMain->pDeleteClick(frmMain);
    ASSERT_EQ(frmFormEdit->FindDesignedControl("button2"), nullptr);
    Menu("nCrLabel");
    Menu("nCrMemo");
    // The second line of this text looks like a section header. Written as it is, it would start a
    // new [Form] section and cut the memo's own section short.
    SetRows({{"Text", "a\r\n[Form]"}});
    Menu("nCrEdit");
    SetRows({{"Text", "C:\\temp\\new"}});
    Answer(Demo("demo.asm"));
    Answer(Demo("demo.qxb"));
    frmMain->nSaveProjectAsClick(frmMain);
    const ProjectFileModel m = ProjectFileModel::Parse(Bytes(Demo("demo.qxb")));
    QStringList names;
    for (const ProjectSection& s : m.sections)
        names.append(s.name);
    // Sections are grouped by kind and do not follow creation order: edit1 comes before memo1
    // although the memo was made first. The deleted button2 leaves no section behind.
    EXPECT_EQ(names, (QStringList{"main", "form", "button1", "button3", "label1", "edit1", "memo1"}));
    // The counter is the highest number used, not how many buttons remain. Two are left, yet 3 is
    // saved, or button3 would be out of reach for the next load.
    EXPECT_EQ(m.ReadString("main", "button_h", ""), QStringLiteral("3"));
    EXPECT_EQ(m.ReadString("label1", "Visible", ""), QStringLiteral("True"));
    const QString file = DecodeCp1251(Bytes(Demo("demo.qxb")));
    EXPECT_TRUE(file.contains("Text=a\\r\\n[Form]\r\nTop=")) << file.toStdString();
    // IDs follow creation order and a deleted one is not reused: buttons 1 to 3, label 4, memo 5,
    // edit 6.
    EXPECT_TRUE(file.contains("[edit1]\r\nName=edit1\r\nID=6\r\nHeight=21\r\nLeft=0\r\nText=C:\\temp\\new\r\n"));
    // The Escaped key marks a section whose values hold escape sequences. edit1 goes without it,
    // so its backslashes are read literally; treated as escapes, the \t and \n in C:\temp\new
    // would turn into a tab and a line break.
    EXPECT_EQ(m.Find("memo1")->keys.last().key, QStringLiteral("Escaped"));
    EXPECT_EQ(m.Find("edit1")->Find("Escaped"), nullptr);

    Restart();
    ASSERT_TRUE(Open(Demo("demo.qxb")));
    EXPECT_EQ(ListNames(), (QStringList{"button1", "button3", "label1", "edit1", "memo1"}));
    auto* memo = qobject_cast<TMemo*>(frmFormEdit->FindDesignedControl("memo1"));
    ASSERT_NE(memo, nullptr);
    // The text widget reports line breaks as a single \n, so the saved CR LF pair reads back this
    // way.
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("a\n[Form]"));
    auto* edit = qobject_cast<TEdit*>(frmFormEdit->FindDesignedControl("edit1"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("C:\\temp\\new"));
}

TEST_F(ProjectCommandsTest, HandMadeCountersAndIDs) {
    SetUpDemoFolder();
    WriteFile(Demo("h.asm"), {"src"});
    // button_h=3 bounds the names looked for: button2 has no section and is skipped, and button5
    // lies past the counter and is not loaded.
    WriteFile(Demo("h.qxb"), {"[main]", "filename=h.asm", "button_h=3", "equ=4", "version=1.2", "[button1]", "ID=1",
                              "[button3]", "ID=7", "[button5]", "ID=9"});
    ASSERT_TRUE(Open(Demo("h.qxb")));
    EXPECT_EQ(ListNames(), (QStringList{"button1", "button3"}));
    EXPECT_EQ(ButtonCount, 3);
    // The saved equ=4 is lower than button3's ID of 7, so the counter is raised to 7 to keep new
    // IDs unique. The ID 9 of button5 plays no part, as that button was not loaded.
    EXPECT_EQ(NextControlID, 7);
    // h.asm holds just the line src, so the template's source goes into the editor before a
    // control is created.
    Main()->Lines().LoadLines(ReadFile(AppPath("new.asm")));
    Menu("nCrButton");
    QWidget* b4 = frmFormEdit->FindDesignedControl("button4");
    ASSERT_NE(b4, nullptr);
    // The name continues from button_h (3 + 1 = 4) and the ID from the raised counter (7 + 1 = 8).
    EXPECT_EQ(ControlTag(b4), 8);
}

TEST_F(ProjectCommandsTest, ARefusedLoadChangesNothing) {
    SetUpDemoFolder();
    // Typed text and two buttons give every refused load something to destroy.
    Main()->insertPlainText("typed ");
    Menu("nCrButton");
    Menu("nCrButton");
    const QStringList text = Main()->Lines().ToStringList();
    // project.ini is compared as it stands on disk, so a load that clears or rewrites the store
    // before it has checked the whole file would be noticed.
    const QString store = DecodeCp1251(Bytes(AppPath("project.ini")));
    QFile png(Demo("x.qxb"));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    // The length is given because the data contains zero bytes; without it the array would end at
    // the first of them.
    png.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20));
    png.close();
    WriteFile(Demo("s.asm"), {"s"});
    WriteFile(Demo("shape.qxb"), {"[main]", "filename=s.asm", "shape_h=1", "version=1.2", "[shape1]", "BrushColor=xyz"});
    WriteFile(Demo("nosrc.qxb"), {"[main]", "filename=missing.asm", "version=1.2"});
    WriteFile(Demo("big.qxb"), {"[main]", "filename=s.asm", "button_h=70000", "version=1.2"});
    // The cases are refused for different reasons: a file that is no project, a bad value in a
    // control's section, a source that cannot be read and a counter out of range. The reason
    // becomes the second part of the box text.
    const struct {
        const char* file;
        QString reason;
    } cases[] = {
        {"x.qxb", "Файл не является проектом Quarrix."},
        {"shape.qxb", "Раздел [shape1], ключ BrushColor: недопустимое значение 'xyz'."},
        {"nosrc.qxb", "Неудается прочитать файл '" + Demo("missing.asm") + "'."},
        {"big.qxb", "Раздел [main], ключ button_h: недопустимое значение '70000'."},
    };
    // Open() sets the dialog's name before the handler runs. Starting from an empty name lets the
    // loop see that a refusal puts the earlier one back.
    frmMain->OpenPrjDlg->SetFileName(QString());
    // Nothing is restored between the rounds, so the same state has to survive all four refusals
    // in a row.
    for (const auto& c : cases) {
        MessageBoxHook::Clear();
        EXPECT_FALSE(Open(Demo(c.file)));
        ASSERT_EQ(Boxes().size(), 1) << c.file;
        EXPECT_EQ(Boxes()[0].caption, QStringLiteral("Ошибка при открытии проекта"));
        EXPECT_EQ(Boxes()[0].text, "Неудается открыть проект '" + Demo(c.file) + "'.\n" + c.reason);
        EXPECT_EQ(Main()->Lines().ToStringList(), text);
        EXPECT_TRUE(Main()->Modified());
        EXPECT_EQ(ListNames(), (QStringList{"button1", "button2"}));
        EXPECT_NE(frmFormEdit->FindDesignedControl("button2"), nullptr);
        EXPECT_EQ(ButtonCount, 2);
        EXPECT_EQ(NextControlID, 2);
        EXPECT_EQ(AssociatePickList, (QStringList{"WM_CREATE", "button1", "button2"}));
        EXPECT_EQ(DecodeCp1251(Bytes(AppPath("project.ini"))), store);
        EXPECT_EQ(frmMain->OpenPrjDlg->FileName(), QString());
        EXPECT_EQ(frmMain->SaveDialog2->FileName(), QString());
    }
}

TEST_F(ProjectCommandsTest, AProjectWithoutVersionWarnsThenLoads) {
    SetUpDemoFolder();
    WriteFile(Demo("v.asm"), {"v"});
    // A file without a version key counts as version 1.0. The button has no ID and no bounds
    // either, and it still loads.
    WriteFile(Demo("v.qxb"), {"[main]", "filename=v.asm", "button_h=1", "[button1]", "Caption=Go"});
    ASSERT_TRUE(Open(Demo("v.qxb")));
    // Further boxes are allowed; the version warning has to come first.
    ASSERT_GE(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Версия открываемого проекта [v 1.0] не соответствует версии "
                                              "программы.\nПри открытии могут возникнуть ошибки"));
    EXPECT_EQ(ListNames(), QStringList{"button1"});
}

TEST_F(ProjectCommandsTest, SourceAndProjectInDifferentFolders) {
    // A non-empty resource editor makes the save write rsrc.rc, which goes beside the source and
    // not beside the project.
    Res()->Lines().LoadLines({"1 ICON \"a.ico\""});
    MakeOkButton();
    QDir().mkpath(WorkPath("d/src"));
    QDir().mkpath(WorkPath("d/prj"));
    Answer(WorkPath("d/src/demo.asm"));
    Answer(WorkPath("d/prj/demo.qxb"));
    frmMain->nSaveProjectAsClick(frmMain);
    const ProjectFileModel m = ProjectFileModel::Parse(Bytes(WorkPath("d/prj/demo.qxb")));
    // The source is stored relative to the project's folder, with backslashes: from d/prj, the
    // file d/src/demo.asm is ..\src\demo.asm. The load below turns it back into the full path.
    EXPECT_EQ(m.ReadString("main", "filename", ""), QStringLiteral("..\\src\\demo.asm"));
    EXPECT_TRUE(QFile::exists(WorkPath("d/src/rsrc.rc")));
    const QStringList source = Main()->Lines().ToStringList();
    Restart();
    ASSERT_TRUE(Open(WorkPath("d/prj/demo.qxb")));
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), WorkPath("d/src/demo.asm"));
    EXPECT_EQ(Main()->Lines().ToStringList(), source);
    EXPECT_EQ(Res()->Lines().ToStringList(), QStringList{"1 ICON \"a.ico\""});
    EXPECT_EQ(ListNames(), QStringList{"button1"});
}

TEST_F(ProjectCommandsTest, ClosingAfterADesignChangeAsksAndSavesTheProject) {
    SetUpDemoFolder();
    SaveDemo();
    Restart();
    ASSERT_TRUE(Open(Demo("demo.qxb")));
    QWidget* b = frmFormEdit->FindDesignedControl("button1");
    // The button is selected first, and the key is then sent straight to it, so the test does not
    // depend on which window has the focus.
    frmFormEdit->ShowSizeHandles("button1");
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(b, &right);
    // One key press moves the button by 8, from 8 to 16. If it had not moved there would be no
    // change to ask about, hence the assert.
    ASSERT_EQ(b->x(), 16);
    MessageBoxHook::Answer(mrYes);
    EXPECT_TRUE(frmMain->Close());
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, "Сохранить изменения в файле:\n" + Demo("demo.asm") + "?");
    // The question names the source file, but answering yes saves the project too.
    const ProjectFileModel m = ProjectFileModel::Parse(Bytes(Demo("demo.qxb")));
    EXPECT_EQ(m.ReadString("button1", "Left", ""), QStringLiteral("16"));
}

TEST_F(ProjectCommandsTest, NewCodeWithACancelledSaveAsChangesNothing) {
    Main()->insertPlainText("typed ");
    const QStringList text = Main()->Lines().ToStringList();
    // Two answers are used in turn: yes to saving, then a cancel in the file dialog this leads to.
    // The cancel has to stop the whole command, or the typed text would be replaced without having
    // been saved.
    MessageBoxHook::Answer(mrYes);
    Cancel();
    frmMain->nsNewCodeClick(frmMain);
    EXPECT_EQ(Main()->Lines().ToStringList(), text);
    EXPECT_TRUE(Main()->Modified());
    EXPECT_EQ(Boxes().size(), 1);
    // The question carries no file name because the source has not been given one yet.
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Сохранить изменения?"));
}

TEST_F(ProjectCommandsTest, NewProjectStartsAgainFromTheScheme) {
    SetUpDemoFolder();
    SaveDemo();
    Restart();
    ASSERT_TRUE(Open(Demo("demo.qxb")));
    // Nothing changed since the load, so the design is replaced without a question.
    frmMain->nsNewProjectClick(frmMain);
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(ButtonCount, 0);
    EXPECT_EQ(NextControlID, 0);
    EXPECT_EQ(NextImageID, 8191);
    EXPECT_TRUE(ListNames().isEmpty());
    EXPECT_EQ(frmFormEdit->FindDesignedControl("button1"), nullptr);
    EXPECT_EQ(frmMain->Caption(), QStringLiteral("Quarrix"));
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(0), QStringLiteral("Строка: 1:98"));
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(1), QStringLiteral("Символ: 1:2640"));
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), QString());
    EXPECT_EQ(frmMain->SaveDialog2->FileName(), QString());
    EXPECT_EQ(frmMain->OpenPrjDlg->FileName(), QString());
    EXPECT_EQ(AssociatePickList, QStringList{"WM_CREATE"});
    EXPECT_EQ(frmFormEdit->OuterWidth(), 315);
    EXPECT_EQ(Main()->Lines().ToStringList(), ReadFile(AppPath("new.asm")));

    Menu("nCrButton");  // the cleared design's names are free again at once
    EXPECT_NE(frmFormEdit->FindDesignedControl("button1"), nullptr);
    EXPECT_EQ(ButtonCount, 1);
    // Creating the button left its rows on the sheet. Clicking the form brings the form's rows
    // back, otherwise the width of 400 would go to the button.
    frmFormEdit->FormClick(frmFormEdit);
    SetRows({{"Width", "400"}});
    frmMain->nSavePosClick(frmMain);
    EXPECT_TRUE(ReadFile(AppPath("scheme")).contains("Width=400"));
    // The form is resized to 300 after the scheme was saved, so the 400 found at the end can only
    // have come from the scheme.
    frmFormEdit->SetOuterGeometry(frmFormEdit->OuterLeft(), frmFormEdit->OuterTop(), 300, frmFormEdit->OuterHeight());
    MessageBoxHook::Answer(mrNo);  // the changed design is dropped
    frmMain->nsNewProjectClick(frmMain);
    EXPECT_EQ(frmFormEdit->OuterWidth(), 400);
}

TEST_F(ProjectCommandsTest, CloseWritesTheCodeEditorsGeometryOnlyWhenItIsNormal) {
    frmCodeEdit->SetState(WindowState::Normal);
    frmCodeEdit->setGeometry(10, 20, 500, 300);
    Pump();
    // Read back after the events are processed, because the platform may adjust the requested
    // geometry.
    const QRect g = frmCodeEdit->geometry();
    Main()->Lines().LoadLines(Main()->Lines().ToStringList());
    EXPECT_TRUE(frmMain->Close());
    EXPECT_EQ(SettingsIni->ReadInteger("Positions", "CodeEditWidth", 0), g.width());
    EXPECT_EQ(SettingsIni->ReadInteger("Positions", "CodeEditHeight", 0), g.height());
    EXPECT_EQ(SettingsIni->ReadInteger("Positions", "CodeEditTop", 0), frmCodeEdit->Top());
    EXPECT_EQ(SettingsIni->ReadInteger("Positions", "CodeEditLeft", 0), frmCodeEdit->Left());
    EXPECT_TRUE(SettingsIni->ValueExists("VarEdit", "LineW"));
    // A planted value: if closing while maximized wrote the width, the 1 would be overwritten.
    SettingsIni->WriteInteger("Positions", "CodeEditWidth", 1);
    frmCodeEdit->SetState(WindowState::Maximized);
    Pump();
    frmMain->FormCloseQuery(*new bool(true));
    EXPECT_EQ(SettingsIni->ReadInteger("Positions", "CodeEditWidth", 0), 1);
}

TEST_F(ProjectCommandsTest, OpenProjectFromTheMenuAsksOnceTheDialogGaveAName) {
    SetUpDemoFolder();
    SaveDemo();
    Menu("nCrButton");  // the design changed since the save
    Cancel();
    // With the menu item as sender the file dialog really runs. It comes before the question about
    // unsaved changes, so cancelling it shows no box at all.
    frmMain->nOpenProjectClick(frmMain->MenuItem("nOpenProject"));
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(frmMain->OpenPrjDlg->FileName(), QString());
    Answer(Demo("demo.qxb"));
    // Now a name is chosen and the question appears; cancelling there keeps the unsaved button2.
    MessageBoxHook::Answer(mrCancel);
    frmMain->nOpenProjectClick(frmMain->MenuItem("nOpenProject"));
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_NE(frmFormEdit->FindDesignedControl("button2"), nullptr);
    Answer(Demo("demo.qxb"));
    // Answering no drops the changes, and the load brings back the saved design with its one
    // button.
    MessageBoxHook::Answer(mrNo);
    frmMain->nOpenProjectClick(frmMain->MenuItem("nOpenProject"));
    EXPECT_EQ(frmFormEdit->FindDesignedControl("button2"), nullptr);
    EXPECT_EQ(ListNames(), QStringList{"button1"});
}

TEST_F(ProjectCommandsTest, AutoSaveWaitsWhileADialogRuns) {
    SetUpDemoFolder();
    Main()->insertPlainText("typed ");
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    // The timer's handler is called directly, so the test need not wait for an interval. While a
    // modal dialog is visible it must not put a file dialog on top, even though there is modified
    // text to save.
    frmMain->TimAutoSaveTimer();
    EXPECT_TRUE(FileDialog::Executed().isEmpty());
    dialog.hide();
    Answer(Demo("auto.asm"));
    frmMain->TimAutoSaveTimer();
    EXPECT_TRUE(QFile::exists(Demo("auto.asm")));
}


TEST_F(ProjectCommandsTest, EveryKindComesBackAndSavesAgainTheSame) {
    SetUpDemoFolder();
    // One control of each kind, in an order that fixes the IDs used below. The image takes no
    // number from the control counter, so the tray icon gets 13, the shape 14 and the bevel 15,
    // and equ is saved as 15.
    for (const char* item : {"nCrButton", "nCrLabel", "nCrEdit", "nCrMemo", "nCrRichEdit", "nCrCheckBox",
                             "nCrRadioButton", "nCrComboBox", "nCrListBox", "nCrGroupBox", "nCrImage", "nCrOpenDialog",
                             "nCrSaveDialog", "nCrTrayIcon", "nCrShape", "nCrBevel"})
        Menu(item);
    frmFormEdit->trayicon->show();
    // Replaces the sheet with a full set of rows for shape1, its ID included. The two colours are
    // given as hex numbers and are expected in the file as clWhite and clBlack.
    Sheet()->SetStrings({"Name=shape1", "ID=14", "BrushColor=0x00FFFFFF", "BrushStyle=BS_SOLID", "Height=65", "Left=0",
                         "PenColor=0x00000000", "PenStyle=PS_DOT", "PenWidth=3", "ShapeType=Ellipse", "Top=0",
                         "Width=65"});
    frmMain->nApplyPropClick(frmMain);
    Answer(Demo("all.asm"));
    Answer(Demo("all.qxb"));
    frmMain->nSaveProjectAsClick(frmMain);
    const QByteArray first = Bytes(Demo("all.qxb"));
    ProjectFileModel m = ProjectFileModel::Parse(first);
    EXPECT_EQ(m.ReadString("shape1", "BrushColor", ""), QStringLiteral("clWhite"));
    EXPECT_EQ(m.ReadString("shape1", "PenColor", ""), QStringLiteral("clBlack"));
    EXPECT_EQ(m.ReadString("main", "equ", ""), QStringLiteral("15"));

    Restart();
    // Planted in the store before the load: a section has to be replaced as a whole, or keys left
    // from another design would mix with the loaded ones.
    ProjectIni->WriteString("shape1", "Stale", "from an earlier design");
    ASSERT_TRUE(Open(Demo("all.qxb")));
    EXPECT_EQ(ListNames(), (QStringList{"button1", "label1", "edit1", "memo1", "richedit1", "checkbox1", "radiobtn1",
                                        "combobox1", "listbox1", "groupbox1", "image1", "opendlg1", "savedlg1",
                                        "trayicon", "shape1", "bevel1"}));
    EXPECT_FALSE(ProjectIni->ValueExists("shape1", "Stale"));
    auto* shape = qobject_cast<TShape*>(frmFormEdit->FindDesignedControl("shape1"));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->ShapeType(), TShape::Type::Ellipse);
    EXPECT_EQ(shape->PenStyle(), Qt::DotLine);
    EXPECT_EQ(shape->PenWidth(), 3);
    EXPECT_EQ(ProjectIni->ReadString("shape1", "PenStyle", ""), QStringLiteral("PS_DOT"));
    EXPECT_EQ(ProjectIni->ReadString("bevel1", "InnerBorder", ""), QStringLiteral("BDR_SUNKENINNER"));
    EXPECT_TRUE(TrayIconCreated);
    // The file's equ of 15 goes up by one for the tray icon, so its saved ID 13 becomes 16 and the
    // counter ends there too.
    EXPECT_EQ(ControlTag(frmFormEdit->trayicon), 16);  // every load moves the tray icon's ID on
    EXPECT_EQ(NextControlID, 16);
    EXPECT_EQ(frmFormEdit->trayicon->toolTip(), QStringLiteral("TrayIconHint"));
    EXPECT_FALSE(frmFormEdit->trayicon->pixmap().isNull());
    EXPECT_EQ(frmFormEdit->FindDesignedControl("opendlg1")->toolTip(), QStringLiteral("Open File Dialog"));

    frmMain->nSaveProjectClick(frmMain);
    m = ProjectFileModel::Parse(Bytes(Demo("all.qxb")));
    EXPECT_EQ(m.ReadString("main", "equ", ""), QStringLiteral("16"));
    EXPECT_EQ(m.ReadString("trayicon", "ID", ""), QStringLiteral("16"));
    QByteArray again = Bytes(Demo("all.qxb"));
    // Undoes the two expected differences so that the rest can be compared byte for byte. The
    // second pattern includes the section header and the name, so no other control's ID can match
    // it.
    again.replace("equ=16\r\n", "equ=15\r\n");
    again.replace("[trayicon]\r\nName=trayicon\r\nID=16\r\n", "[trayicon]\r\nName=trayicon\r\nID=13\r\n");
    EXPECT_EQ(again, first);
}

// The source regenerated after a save and a fresh load equals the one the design gave
// before, apart from the tray icon's ID, which every load moves on.
TEST_F(ProjectCommandsTest, AReloadedDesignRegeneratesTheSameSource) {
    SetUpDemoFolder();
    Res()->Lines().LoadLines({});
    // The list leaves out the tray icon and ends with a second button, so regenerating also has to
    // place a later control of a kind already used.
    for (const char* item : {"nCrButton", "nCrLabel", "nCrEdit", "nCrMemo", "nCrRichEdit", "nCrCheckBox",
                             "nCrRadioButton", "nCrComboBox", "nCrListBox", "nCrGroupBox", "nCrOpenDialog",
                             "nCrSaveDialog", "nCrImage", "nCrShape", "nCrBevel", "nCrButton"})
        Menu(item);
    // The sheet is emptied before both generating runs, so the two results start from the same
    // condition.
    Sheet()->SetStrings({});
    frmMain->nMASMClick(frmMain);
    ASSERT_TRUE(Boxes().isEmpty()) << Boxes()[0].text.toStdString();
    // Shows that the source was really generated from this design; without it, two equally
    // untouched texts would compare as equal.
    ASSERT_TRUE(Main()->Lines().ToStringList().contains("hwndbutton2\t\tHWND ?"));
    Answer(Demo("round.asm"));
    Answer(Demo("round.qxb"));
    frmMain->nSaveProjectAsClick(frmMain);
    const QStringList source = Main()->Lines().ToStringList();
    const QStringList resources = Res()->Lines().ToStringList();

    Restart();
    ASSERT_TRUE(Open(Demo("round.qxb")));
    Sheet()->SetStrings({});
    frmMain->nMASMClick(frmMain);
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(Main()->Lines().ToStringList(), source);
    EXPECT_EQ(Res()->Lines().ToStringList(), resources);
}

TEST_F(ProjectCommandsTest, ImagesTakeTheirPicturesFromBesideTheSource) {
    SetUpDemoFolder();
    QImage picture(12, 7, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(Demo("pic.bmp")));
    WriteFile(Demo("i.asm"), {"src"});
    // image1 names no picture, image2 names one lying beside i.asm, and image3 names one that does
    // not exist.
    WriteFile(Demo("i.qxb"), {"[main]", "filename=i.asm", "image_h=3", "equ_res=8191", "version=1.2", "[image1]",
                              "ID=8192", "[image2]", "ID=8193", "Image=pic.bmp", "[image3]", "ID=8194",
                              "Image=missing.bmp"});
    ASSERT_TRUE(Open(Demo("i.qxb")));
    EXPECT_TRUE(Boxes().isEmpty());
    auto* placeholder = qobject_cast<TImage*>(frmFormEdit->FindDesignedControl("image1"));
    auto* fromFile = qobject_cast<TImage*>(frmFormEdit->FindDesignedControl("image2"));
    auto* missing = qobject_cast<TImage*>(frmFormEdit->FindDesignedControl("image3"));
    ASSERT_TRUE(placeholder && fromFile && missing);
    EXPECT_FALSE(placeholder->pixmap().isNull());
    // A picture that is found sets the size of its image: the 12 by 7 bitmap gives a 12 by 7
    // control.
    EXPECT_EQ(fromFile->size(), QSize(12, 7));
    // A picture file that is not there shows the placeholder, in the image's own bounds.
    EXPECT_EQ(missing->pixmap().toImage(), frmMain->ImageList1.value(2).toImage());
    EXPECT_EQ(missing->size(), QSize(85, 24));
    // As with control IDs, the counter is raised to the highest ID loaded, 8194, although the file
    // says 8191.
    EXPECT_EQ(NextImageID, 8194);
    EXPECT_EQ(ProjectIni->ReadString("image2", "Image", ""), QStringLiteral("pic.bmp"));
}

// Picks the writes that are to fail: those to a project file, while the source beside it is still
// written.
bool FailProjectFile(const QString& path) { return path.endsWith(QLatin1String(".qxb")); }

TEST_F(ProjectCommandsTest, AFailedWriteStopsTheSaveAndTheEditorsStayModified) {
    SetUpDemoFolder();
    // Earlier content that has to survive the failed write.
    WriteFile(Demo("demo.qxb"), {"old"});
    Main()->insertPlainText("typed ");
    SetAtomicWriteFault(&FailProjectFile);
    Answer(Demo("demo.asm"));
    Answer(Demo("demo.qxb"));
    frmMain->nSaveProjectAsClick(frmMain);
    // The fault is shared by the whole process, so it is taken away right after the save; left in
    // place, it would make later project saves fail as well.
    SetAtomicWriteFault(nullptr);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].icon, MsgIcon::Error);
    EXPECT_EQ(ReadFile(Demo("demo.qxb")), QStringList{"old"});
    // The source did reach the disk, but the save as a whole failed, so the editor still counts as
    // modified.
    EXPECT_TRUE(Main()->Modified());
    // demo.asm is there because the source is written before the project. The exact list also
    // shows that the failed write left no temporary file.
    EXPECT_EQ(QDir(WorkPath("d")).entryList(QDir::Files), (QStringList{"demo.asm", "demo.qxb"}));
}

TEST_F(ProjectCommandsTest, ARefusedProjectOnTheCommandLineStartsAsWithoutOne) {
    SetUpDemoFolder();
    WriteFile(Demo("bad.qxb"), {"[main]", "filename=absent.asm", "version=1.2"});
    Shutdown();
    MessageBoxHook::Clear();
    // The boxes of this start are the ones under test, so they are not cleared afterwards as
    // Restart() does.
    Start({Demo("bad.qxb")});
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].caption, QStringLiteral("Ошибка при открытии проекта"));
    EXPECT_EQ(frmMain->SaveDialog2->FileName(), QString());
    EXPECT_EQ(Main()->Lines().ToStringList(), ReadFile(AppPath("new.asm")));
}


TEST_F(ProjectCommandsTest, ACancelledSaveKeepsTheProgramOpenAndTheChosenSourceName) {
    SetUpDemoFolder();
    Main()->insertPlainText("typed ");
    MessageBoxHook::Answer(mrYes);
    Cancel();
    EXPECT_FALSE(frmMain->Close());  // the save-as dialog was cancelled
    EXPECT_TRUE(Main()->Modified());

    // The source name is accepted and the project dialog then cancelled. The name is kept for the
    // next save, but no file is written until both are known.
    Answer(Demo("named.asm"));
    Cancel();
    frmMain->nSaveProjectClick(frmMain);
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), Demo("named.asm"));
    EXPECT_FALSE(QFile::exists(Demo("named.asm")));
    EXPECT_TRUE(Main()->Modified());

    // A cancelled open dialog must leave the name it held before.
    frmMain->OpenPrjDlg->SetFileName(Demo("earlier.qxb"));
    Cancel();
    frmMain->nOpenProjectClick(frmMain->MenuItem("nOpenProject"));
    EXPECT_EQ(frmMain->OpenPrjDlg->FileName(), Demo("earlier.qxb"));
}

// The project file is saved beside its source: the project dialog starts in the folder
// the source dialog just chose, or in the named source's folder.
TEST_F(ProjectCommandsTest, ProjectDialogStartsInTheSourcesFolder) {
    QDir().mkpath(WorkPath("first"));
    QDir().mkpath(WorkPath("second"));
    Res()->Lines().LoadLines({});
    Answer(WorkPath("first/a.asm"));
    Answer(WorkPath("first/a.qxb"));
    frmMain->nSaveProjectAsClick(frmMain);
    ASSERT_TRUE(QFile::exists(WorkPath("first/a.qxb")));

    Answer(WorkPath("second/b.asm"));
    Answer(WorkPath("second/b.qxb"));
    frmMain->nSaveProjectAsClick(frmMain);
    // Each save-as runs two dialogs, source then project, so the entries 0 and 1 belong to the
    // first save and 2 and 3 to the second.
    ASSERT_EQ(FileDialog::ExecutedFolders().size(), 4);
    EXPECT_EQ(FileDialog::ExecutedFolders()[1], WorkPath("first/"));
    EXPECT_EQ(FileDialog::ExecutedFolders()[2], WorkPath("first/"));  // the source dialog: its own name
    EXPECT_EQ(FileDialog::ExecutedFolders()[3], WorkPath("second/"));

    // Save project with a named source and no project: straight to the project dialog.
    frmMain->SaveDialog2->SetFileName(QString());
    Cancel();
    frmMain->nSaveProjectClick(frmMain);
    ASSERT_EQ(FileDialog::ExecutedFolders().size(), 5);
    EXPECT_EQ(FileDialog::Executed().last(), QStringLiteral("Save Project"));
    EXPECT_EQ(FileDialog::ExecutedFolders().last(), WorkPath("second/"));
}

// A preset open (recent files, a drop) that is refused gives the open dialog back the
// name it held before the caller set it, whether or not that one was ever opened.
TEST_F(ProjectCommandsTest, RefusedPresetOpenGivesBackTheNameHeldBefore) {
    SetUpDemoFolder();
    SaveDemo();
    ASSERT_TRUE(Open(Demo("demo.qxb")));
    WriteFile(Demo("bad.qxb"), {"not a project"});
    // Differs from the open project's name on purpose: giving back demo.qxb instead of the name
    // held would go unnoticed if the two were equal.
    const QString held = Demo("chosen but never opened.qxb");
    const struct {
        const char* what;
        std::function<void()> open;
    } ways[] = {
        {"recent files",
         [&] {
             auto* item = new QAction(frmMain);
             // A recent-files entry carries its path in the status tip, and the handler takes the
             // path from the action it is given.
             item->setStatusTip(Demo("bad.qxb"));
             frmMain->RecentFileClick(item);
         }},
        {"drop", [&] { frmCodeEdit->WMDropFiles({Demo("bad.qxb")}); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.what);
        // Set again in each round, so the second way of opening does not depend on what the first
        // one left in the dialog.
        frmMain->OpenPrjDlg->SetFileName(held);
        MessageBoxHook::Clear();
        w.open();
        ASSERT_EQ(Boxes().size(), 1);
        EXPECT_EQ(Boxes()[0].caption, QStringLiteral("Ошибка при открытии проекта"));
        EXPECT_EQ(frmMain->OpenPrjDlg->FileName(), held);
        // The project opened earlier stays the current one, so a later save still goes to
        // demo.qxb.
        EXPECT_EQ(frmMain->SaveDialog2->FileName(), Demo("demo.qxb"));
    }
}

}  // namespace
}  // namespace qx::test

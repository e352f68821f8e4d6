// The form sheet, the default form sheet file and the object inspector's commands.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QValidator>

#include "app/MainUnit.h"
#include "designer/DesignerState.h"
#include "designer/FormScheme.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/Application.h"
#include "platform/ColorDialog.h"
#include "platform/FontDialog.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

// Reads without text translation, so line ends are compared as they are on disk. A file that can't
// be opened gives an empty array, the same as an empty file.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Unlike the surface tests, this fixture doesn't start the application: each test calls Start
// itself, so it can first put a scheme file in place. With the font and colour hooks installed,
// tests queue an answer and read the preset and no real dialog waits for input. Sheet looks up the
// global inspector on each call, so it stays right after a restart within a test.
class FormSheetTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        FontDialog::InstallHook();
        ColorDialog::InstallHook();
    }
    void TearDown() override {
        // The application is taken down while the hooks are still in place; they are removed last.
        AppFixture::TearDown();
        FontDialog::UninstallHook();
        ColorDialog::UninstallHook();
    }
    static TValueListEditor* Sheet() { return frmObjInspector->vle; }
};

// With no scheme file present, start-up writes the built-in lines in Latin-1, each ended by CR LF,
// the last one too. The same lines fill the 16 rows of the form sheet, whose name row can't be
// edited.
TEST_F(FormSheetTest, FirstStartWritesTheBuiltInScheme) {
    Start();
    QByteArray expected;
    for (const QString& line : BuiltInScheme())
        expected += line.toLatin1() + "\r\n";
    EXPECT_EQ(Bytes(AppPath("scheme")), expected);
    EXPECT_EQ(BuiltInScheme()[7], QStringLiteral("Font=MS Sans Serif|8|"));
    EXPECT_EQ(DesignBorderTypePickList.size(), 19);
    EXPECT_EQ(DesignBorderTypePickList.first(), QStringLiteral("BF_ADJUST"));
    EXPECT_EQ(DesignBorderTypePickList.last(), QStringLiteral("BF_TOPRIGHT"));
    ASSERT_EQ(Sheet()->RowCount(), 16);
    EXPECT_EQ(Sheet()->Strings()[0], QStringLiteral("Name=Form"));
    EXPECT_TRUE(Sheet()->IsReadOnly(0));
    EXPECT_GE(frmMain->ApplyPropCalls, 5);  // three passes, the form sheet, the main window's show
    EXPECT_TRUE(frmFormEdit->isVisible());
    // FrameHeight is worked out from the live window: outer height less inner height, less 4. Drop
    // positions on the surface depend on it.
    EXPECT_EQ(FrameHeight, frmFormEdit->OuterHeight() - frmFormEdit->height() - 4);
}

// A valid scheme is read and never written back. The Cyrillic caption would show any re-encoding
// as a changed byte.
TEST_F(FormSheetTest, ExistingSchemeStaysByteForByte) {
    QStringList lines = BuiltInScheme();
    lines[3] = "Caption=Мой проект";
    WriteFile(AppPath("scheme"), lines);
    const QByteArray before = Bytes(AppPath("scheme"));
    Start();
    EXPECT_EQ(Bytes(AppPath("scheme")), before);
    EXPECT_TRUE(Boxes().isEmpty());
}

// Each case breaks one row of an otherwise valid scheme: a wrong key, a value that doesn't
// convert, or a font with too few items. One bad row makes start-up fall back to the defaults for
// the form with one warning. The file on disk keeps the damaged text, so the user's lines are not
// lost.
TEST_F(FormSheetTest, DamagedSchemeIsReplacedByTheBuiltInLines) {
    const struct {
        const char* what;
        int row;
        const char* line;
    } cases[] = {{"a key out of order", 1, "Caption=Single"},
                 {"a height that is no number", 9, "Height=tall"},
                 {"a colour that does not convert", 4, "Color=purplish"},
                 {"a font of one item", 7, "Font=Arial|"},
                 {"a font size that is no number", 7, "Font=Arial|x|"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList lines = BuiltInScheme();
        lines[c.row] = QString::fromLatin1(c.line);
        WriteFile(AppPath("scheme"), lines);
        const QByteArray before = Bytes(AppPath("scheme"));
        // Each round must begin with no boxes, or the count of one would include the previous
        // case.
        MessageBoxHook::Clear();
        Start();
        ASSERT_EQ(Boxes().size(), 1);
        EXPECT_EQ(Boxes()[0].text, QStringLiteral("Файл 'scheme' поврежден. Используются настройки формы по умолчанию"));
        EXPECT_EQ(Boxes()[0].caption, QStringLiteral("Quarrix"));
        EXPECT_EQ(Boxes()[0].icon, MsgIcon::Warning);
        EXPECT_EQ(Bytes(AppPath("scheme")), before);
        Shutdown();
    }
    // 15 lines where 16 are needed: a short file counts as damaged too.
    WriteFile(AppPath("scheme"), BuiltInScheme().mid(0, 15));
    MessageBoxHook::Clear();
    Start();
    EXPECT_EQ(Boxes().size(), 1);
}

// A folder of that name exists but can't be opened as a file, which makes the read fail on any
// platform. Start-up must report it once and still fill the sheet and show the surface.
TEST_F(FormSheetTest, UnreadableSchemeIsReportedOnceAndStartUpGoesOn) {
    QDir().mkpath(AppPath("scheme"));  // a folder where the file should be
    Start();
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes()[0].text.contains(QStringLiteral("scheme")));
    EXPECT_EQ(Sheet()->RowCount(), 16);
    EXPECT_TRUE(frmFormEdit->isVisible());
}

// A click on the surface brings back the form sheet. Without a project file the style, cursor,
// font and similar rows take fixed defaults, while caption, height, left, top and width come from
// the live window.
TEST_F(FormSheetTest, FormClickOnAnEmptyStore) {
    Start();
    SelectedCtrlName = "button7";
    frmFormEdit->ShowSizeHandles("trayicon");
    // Showing handles changes the selection, so the name is set again to check that the click
    // leaves it alone.
    SelectedCtrlName = "button7";
    frmObjInspector->ListBox->addItem("button1");
    frmObjInspector->ListBox->setCurrentRow(0);
    Sheet()->SetStrings({"Name=ghost1"});  // a sheet whose apply writes nothing
    QFile::remove(AppPath("project.ini"));
    frmFormEdit->FormClick(frmMain);
    const QStringList rows = Sheet()->Strings();
    const struct {
        int row;
        const char* value;
    } stored[] = {{1, "WS_SIZEBOX"}, {2, "WS_SYSMENU"}, {5, "IDC_ARROW"}, {6, "True"}, {7, "[Default]"},
                  {8, "0"}, {10, "IDI_APPLICATION"}, {12, "Default"}, {14, "True"}};
    for (const auto& s : stored)
        EXPECT_EQ(Sheet()->Value(s.row), QString::fromLatin1(s.value)) << s.row;
    EXPECT_EQ(Sheet()->Value(3), frmFormEdit->Caption());
    EXPECT_EQ(Sheet()->Value(4), QStringLiteral("COLOR_BTNFACE"));
    EXPECT_EQ(Sheet()->Value(9), QString::number(frmFormEdit->OuterHeight()));
    EXPECT_EQ(Sheet()->Value(11), QString::number(frmFormEdit->OuterLeft()));
    EXPECT_EQ(Sheet()->Value(13), QString::number(frmFormEdit->OuterTop()));
    EXPECT_EQ(Sheet()->Value(15), QString::number(frmFormEdit->OuterWidth()));
    for (int row = 0; row < 16; ++row) {
        // A row offers a pick list, an ellipsis button or neither, never both. Rows 0, 3, 9, 11,
        // 13 and 15 are plain: the name, the caption and the four geometry values.
        const bool pick = row == 1 || row == 2 || row == 6 || row == 8 || row == 12 || row == 14;
        const bool ellipsis = row == 4 || row == 5 || row == 7 || row == 10;
        EXPECT_EQ(!Sheet()->PickList(row).isEmpty(), pick) << row;
        EXPECT_EQ(Sheet()->HasEllipsis(row), ellipsis) << row;
        EXPECT_EQ(Sheet()->IsReadOnly(row), row == 0) << row;
        EXPECT_EQ(Sheet()->Key(row), FormSheetKeys()[row]);
    }
    EXPECT_EQ(Sheet()->PickList(12), PositionPickList);
    EXPECT_EQ(frmObjInspector->ListBox->currentRow(), -1);
    EXPECT_FALSE(frmFormEdit->sLeftTop->isVisible());
    EXPECT_EQ(SelectedCtrlName, QStringLiteral("button7"));
}

// Section and key names match in any case, and a value may hold "=" and "|" without being cut. A
// stored empty value comes back as empty and doesn't give way to the default.
TEST_F(FormSheetTest, SheetReadsTheStoreThroughItsOwnReader) {
    Start();
    ProjectIni->WriteString("TrayIcon", "Hint", "Hello");
    ProjectIni->WriteString("opendlg1", "Filter", "All Files=*.*|Text=*.txt|");
    ProjectIni->WriteString("Form", "Caption", "");
    EXPECT_EQ(ProjectIniReader->ReadString("trayicon", "hint", "x"), QStringLiteral("Hello"));
    EXPECT_EQ(ProjectIniReader->ReadString("opendlg1", "Filter", "x"), QStringLiteral("All Files=*.*|Text=*.txt|"));
    EXPECT_EQ(ProjectIniReader->ReadString("Form", "Caption", "X"), QString());
    // The file is replaced behind the store's back, and the reader must return the new value
    // without a restart.
    WriteFile(AppPath("project.ini"), {"[Form]", "BorderStyle=WS_POPUP"});
    EXPECT_EQ(ProjectIniReader->ReadString("form", "borderstyle", "x"), QStringLiteral("WS_POPUP"));
    // Leaving a ghost's sheet writes nothing, so the click can't overwrite the line just put in
    // the file.
    Sheet()->SetStrings({"Name=ghost1"});
    frmFormEdit->FormClick(frmMain);
    EXPECT_EQ(Sheet()->Value(1), QStringLiteral("WS_POPUP"));
}

// A font value is a name, a size and then any style words, each closed by "|". "[Default]" stands
// for a bold MS Sans Serif. The checks hold on a machine without these fonts because QFont::family
// returns the family asked for, not the one found.
TEST_F(FormSheetTest, SchemeFontSetsTheSurfaceFont) {
    const struct {
        const char* font;
        const char* family;
        bool bold, italic, underline, strikeOut;
    } cases[] = {{"Arial|10|Underline|StrikeOut|", "Arial", false, false, true, true},
                 {"Arial|12|Bold|", "Arial", true, false, false, false},
                 {"[Default]", "MS Sans Serif", true, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.font);
        frmFormEdit = nullptr;
        Start();
        frmFormEdit->ApplySheetFont(QString::fromLatin1(c.font));
        const QFont f = frmFormEdit->font();
        EXPECT_EQ(f.family(), QString::fromLatin1(c.family));
        EXPECT_EQ(f.bold(), c.bold);
        EXPECT_EQ(f.italic(), c.italic);
        EXPECT_EQ(f.underline(), c.underline);
        EXPECT_EQ(f.strikeOut(), c.strikeOut);
        Shutdown();
    }
}

// ---------------------------------------------------------------- inspector

TEST_F(FormSheetTest, EnterAndLeavingTheGridCommit) {
    Start();
    const int calls = frmMain->ApplyPropCalls;
    frmObjInspector->vleKeyPress(QChar(13));
    frmObjInspector->vleKeyPress(QChar('a'));
    EXPECT_EQ(frmMain->ApplyPropCalls, calls + 1);
    EXPECT_EQ(frmMain->LastApplyPropSender, frmMain);
    frmObjInspector->vleExit();
    EXPECT_EQ(frmMain->ApplyPropCalls, calls + 2);
}

// The row's text becomes the dialog's preset. An answer of nullopt keeps the row as it was, yet
// the row is still applied: the surface takes Arial bold italic and the apply count rises by one.
TEST_F(FormSheetTest, FontEllipsisPresetsAndWritesBack) {
    Start();
    Sheet()->SetValue(7, "Arial|12|Bold|Italic|");
    Sheet()->SetRow(7);
    const int calls = frmMain->ApplyPropCalls;
    FontDialog::QueueAnswer(std::nullopt);
    frmObjInspector->vleEditButtonClick();
    ASSERT_EQ(FontDialog::ExecutedCount(), 1);
    const FontRecord preset = FontDialog::LastPreset();
    EXPECT_EQ(preset.name, QStringLiteral("Arial"));
    EXPECT_EQ(preset.size, 12);
    EXPECT_TRUE(preset.bold && preset.italic && !preset.underline);
    // The inspector finishes through a timer, so the loop has to run for a while before the
    // results are there. The timer must have stopped by then.
    Pump(40);
    EXPECT_EQ(Sheet()->Value(7), QStringLiteral("Arial|12|Bold|Italic|"));
    EXPECT_EQ(frmFormEdit->font().family(), QStringLiteral("Arial"));
    EXPECT_TRUE(frmFormEdit->font().bold() && frmFormEdit->font().italic());
    EXPECT_EQ(frmMain->ApplyPropCalls, calls + 1);
    EXPECT_FALSE(frmObjInspector->Timer->isActive());

    Sheet()->SetValue(7, "[Default]");
    FontDialog::QueueAnswer(std::nullopt);
    frmObjInspector->vleEditButtonClick();
    EXPECT_EQ(FontDialog::LastPreset().name, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(FontDialog::LastPreset().size, 10);
    EXPECT_TRUE(FontDialog::LastPreset().bold);
    Pump(40);
    EXPECT_EQ(Sheet()->Value(7), QStringLiteral("[Default]"));
}

// The font dialog itself, driven by clicks and keys: OK on size 12 is refused with a box
// and the dialog stays open; OK on size 8 closes it, and the sheet takes the font.
TEST_F(FormSheetTest, FontDialogTakesOnlySizeEight) {
    Start();
    // This test needs the real dialog, so the hook installed by SetUp has to go before the button
    // is clicked.
    FontDialog::UninstallHook();
    Sheet()->SetValue(7, "Liberation Sans|12|");
    Sheet()->SetRow(7);
    // The ellipsis button belongs to the current row and is fetched after the events that follow
    // SetRow have run.
    Pump();
    QAbstractButton* ellipsis = Sheet()->EllipsisButton();
    ASSERT_NE(ellipsis, nullptr);

    auto click = [](QWidget* w) {
        const QPointF c = QRectF(w->rect()).center();
        for (const auto& [type, buttons] :
             {std::pair{QEvent::MouseButtonPress, Qt::LeftButton}, {QEvent::MouseButtonRelease, Qt::NoButton}}) {
            QMouseEvent e(type, c, w->mapToGlobal(c), Qt::LeftButton, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &e);
        }
    };
    auto key = [](QWidget* w, int k, Qt::KeyboardModifiers mods, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, k, mods, text);
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, k, mods, text);
        QCoreApplication::sendEvent(w, &release);
    };
    // openAfterEight starts as true, the failing value, so a run in which the dialog was never
    // reached can't pass for one that closed it.
    struct Seen {
        bool opened = false, openAfterTwelve = false, openAfterEight = true;
        qsizetype boxesAfterTwelve = 0;
        QString face;
    } seen;
    // Clicking the ellipsis blocks in the dialog's own event loop. The steps are therefore queued
    // beforehand and run inside that loop, once the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        seen.opened = true;
        seen.face = dlg->currentFont().family();
        // The dialog has several line edits, and the size field is told apart by its integer
        // validator.
        QLineEdit* size = nullptr;
        for (QLineEdit* e : dlg->findChildren<QLineEdit*>())
            if (qobject_cast<const QIntValidator*>(e->validator()))
                size = e;
        QPushButton* ok = dlg->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        click(ok);
        seen.boxesAfterTwelve = Boxes().size();
        seen.openAfterTwelve = dlg->isVisible();
        if (size) {
            // Ctrl+A selects the old 12 so that the typed 8 replaces it and isn't added to it.
            key(size, Qt::Key_A, Qt::ControlModifier, QString());
            key(size, Qt::Key_8, Qt::NoModifier, QStringLiteral("8"));
        }
        click(ok);
        seen.openAfterEight = dlg->isVisible();
        // If the dialog is still open it is rejected here; otherwise its loop would keep the test
        // from ever returning.
        if (dlg->isVisible())
            dlg->reject();
    });
    click(ellipsis);
    Pump(40);
    ASSERT_TRUE(seen.opened);
    EXPECT_TRUE(seen.openAfterTwelve);
    ASSERT_EQ(seen.boxesAfterTwelve, 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Размер шрифта должен быть от 8 до 8."));
    EXPECT_EQ(Boxes()[0].icon, MsgIcon::Warning);
    EXPECT_FALSE(seen.openAfterEight);
    EXPECT_EQ(Boxes().size(), 1);
    // The face is the one the dialog reported, because a system without Liberation Sans may show a
    // substitute. The new value must reach both the row and the project file.
    EXPECT_EQ(Sheet()->Value(7), seen.face + QStringLiteral("|8|"));
    EXPECT_EQ(ProjectIni->ReadString("Form", "Font", ""), seen.face + QStringLiteral("|8|"));
}

// The preset is converted before the dialog opens, so a bad value ends in one box and no dialog.
// "Arial|" has a single item, so reading the size at index 1 fails; "Arial|x|" has a size that
// isn't a number.
TEST_F(FormSheetTest, FontPresetThatCannotConvertOpensNoDialog) {
    Start();
    Sheet()->SetRow(7);
    for (const char* bad : {"Arial|x|", "Arial|"}) {
        Sheet()->SetValue(7, QString::fromLatin1(bad));
        MessageBoxHook::Clear();
        EXPECT_FALSE(RunReported([] { frmObjInspector->vleEditButtonClick(); }));
        ASSERT_EQ(Boxes().size(), 1);
    }
    // The box left from the loop belongs to its last value, "Arial|".
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("List index out of bounds (1)"));
    Sheet()->SetValue(7, "Arial|x|");
    MessageBoxHook::Clear();
    RunReported([] { frmObjInspector->vleEditButtonClick(); });
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("'x' is not a valid integer value"));
    EXPECT_EQ(FontDialog::ExecutedCount(), 0);
}

// The chosen colour goes to the row and to the shape at once. The text has blue in the high byte
// and red in the low one, so pure red, 255,0,0, reads 0x000000FF. A nullopt answer changes
// nothing.
TEST_F(FormSheetTest, ShapeColourWritesTheRowAndTheShape) {
    Start();
    auto* shape = new TShape(frmFormEdit);
    shape->setObjectName("shape1");
    frmFormEdit->RegisterDesignedControl(shape, ControlKind::Shape);
    Sheet()->SetStrings({"Name=shape1", "ID=1", "BrushColor=0x00FFFFFF"});
    Sheet()->SetRow(2);
    ColorDialog::QueueAnswer(QColor(255, 0, 0));
    frmObjInspector->vleEditButtonClick();
    EXPECT_EQ(Sheet()->Value(2), QStringLiteral("0x000000FF"));
    EXPECT_EQ(shape->BrushColor(), QColor(255, 0, 0));
    ColorDialog::QueueAnswer(std::nullopt);
    frmObjInspector->vleEditButtonClick();
    EXPECT_EQ(Sheet()->Value(2), QStringLiteral("0x000000FF"));
}

// Three states are tried: an empty list, a line that isn't selected and a selected line. In the
// first two a click keeps the old selection without a box and the popup is refused.
TEST_F(FormSheetTest, ListClickAndPopupNeedASelectedLine) {
    Start();
    SelectedCtrlName = "before";
    frmObjInspector->ListBoxClick();
    EXPECT_FALSE(frmObjInspector->ListBoxContextPopup());
    frmObjInspector->ListBox->addItem("button1");
    EXPECT_FALSE(frmObjInspector->ListBoxContextPopup());
    frmObjInspector->ListBoxClick();
    EXPECT_EQ(SelectedCtrlName, QStringLiteral("before"));
    EXPECT_TRUE(Boxes().isEmpty());
    frmObjInspector->ListBox->setCurrentRow(0);
    EXPECT_TRUE(frmObjInspector->ListBoxContextPopup());
    frmObjInspector->ListBoxClick();  // the show command takes the selected name
    EXPECT_EQ(SelectedCtrlName, QStringLiteral("button1"));
}

// The inspector stands at the left edge with its bottom on the lower edge of the usable screen
// area.
TEST_F(FormSheetTest, InspectorPlacementAndToggle) {
    Start();
    EXPECT_EQ(frmObjInspector->Left(), 0);
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    // y plus height is used because QRect::bottom gives one pixel less for historical reasons.
    EXPECT_EQ(frmObjInspector->Top() + frmObjInspector->Height(), work.y() + work.height());
    EXPECT_EQ(frmObjInspector->Caption(), QStringLiteral("Object Inspector"));
    frmObjInspector->Close();
    EXPECT_FALSE(frmMain->nObjInspector->isChecked());
    frmObjInspector->Show();
    EXPECT_TRUE(frmMain->nObjInspector->isChecked());
}

}  // namespace
}  // namespace qx::test

namespace qx::test {
namespace {

// These rows open the program's own forms, which the modal hook records by name, so the font and
// colour hooks of the fixture above aren't needed.
class EllipsisDialogsTest : public AppFixture {};

// The dialog depends on the sheet as well as the row: row 3 opens the filter editor for opendlg1
// and the icon dialog for trayicon. Fillers such as "a" and "b" just push the tested key down to
// its proper row.
TEST_F(EllipsisDialogsTest, EachRowOpensItsDialogPreset) {
    Start();
    TValueListEditor* vle = frmObjInspector->vle;
    const struct {
        QStringList rows;
        int row;
        const char* dialog;
    } cases[] = {
        {{"Name=Form", "a", "b", "c", "Color=COLOR_WINDOW"}, 4, "frmColor"},
        {{"Name=opendlg1", "ID=1", "Assotiate=WM_CREATE", "Filter=All Files=*.*|"}, 3, "frmFltEdit"},
        {{"Name=image1", "ID=8192", "Image=bitmap.bmp"}, 2, "frmLoadImage"},
        {{"Name=memo1", "ID=1", "Height=1", "Left=1", "Text=a\r\nb"}, 4, "frmTextEdit"},
        {{"Name=trayicon", "ID=1", "Hint=h", "Icon=IDI_WINLOGO"}, 3, "frmIcon"},
        {{"Name=Form", "a", "b", "c", "d", "Cursor=IDC_ARROW"}, 5, "frmCursor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        // Each round expects exactly one name, so nothing shown in an earlier round may be left in
        // the record.
        TForm::SetModalHook(true);
        vle->SetStrings(c.rows);
        vle->SetRow(c.row);
        frmObjInspector->vleEditButtonClick();
        EXPECT_EQ(TForm::ModalShown(), QStringList{QString::fromLatin1(c.dialog)});
    }
    // A value whose preset cannot convert opens nothing.
    TForm::SetModalHook(true);
    vle->SetStrings({"Name=Form", "a", "b", "c", "Color=nonsense"});
    vle->SetRow(4);
    // The failed conversion ends the command before a form is shown, so the record stays empty.
    EXPECT_FALSE(RunReported([] { frmObjInspector->vleEditButtonClick(); }));
    EXPECT_TRUE(TForm::ModalShown().isEmpty());
}

}  // namespace
}  // namespace qx::test

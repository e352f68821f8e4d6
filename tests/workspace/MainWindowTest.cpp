// The main window's shell: menus, palette, hidden components, tool-window toggles, help
// and the source refresh command.
#include <QFile>
#include <QSet>
#include <QToolBar>
#include <QToolTip>

#include "app/MainUnit.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "settings/TfrmOptions.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"
#include "support/RealKeys.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

// Checks the main window right after start-up and then its commands, by triggering a menu action
// or by calling its click handler directly. The two routes differ, since triggering a checkable
// action lets Qt flip its check mark before the handler runs, while a direct call does not.
// Results are read from the global forms, from Boxes() for messages and from OpenedPaths() for
// files handed over for opening; both lists add up within a test. SetUp() starts the application,
// so each test begins with the forms already in place.
class MainWindowTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Start() has to follow the base SetUp(); the tests use frmMain, frmCodeEdit and the other
        // forms without creating them.
        Start();
    }
    // "caption[ shortcut]" of a menu's items, "-" for a separator.
    static QStringList Items(const QString& menu) {
        QStringList out;
        for (QAction* a : frmMain->SubMenu(menu)->actions()) {
            if (a->isSeparator()) {
                out.append("-");
                continue;
            }
            QString text = a->text();
            // The shortcut is appended after a blank when there is one, so "Открыть" with Ctrl+O
            // is listed as "Открыть Ctrl+O" and "Новый" stays as it is.
            if (!a->shortcut().isEmpty())
                text += u' ' + a->shortcut().toString();
            out.append(text);
        }
        return out;
    }
};

TEST_F(MainWindowTest, FileMenuInOrder) {
    EXPECT_EQ(Items("NFile"),
              (QStringList{"Новый", "Открыть Ctrl+O", "Сохранить Ctrl+S", "Сохранить Как...", "Последние Открытые", "-",
                           "Открыть Проект", "Сохранить Проект Ctrl+Shift+S", "Сохранить Проект Как...", "Экспорт", "-",
                           "Выход Alt+F4"}));
    EXPECT_EQ(Items("nsNew"), (QStringList{"Новый Проект", "Новый Код", "Окно редактирования"}));
    EXPECT_EQ(Items("nExport"), (QStringList{"RTF", "HTML", "TEX"}));
    QStringList bar;
    for (QAction* a : frmMain->MainMenu1->actions())
        bar.append(a->text());
    EXPECT_EQ(bar, (QStringList{"&Файл", "&Правка", "П&роект", "&Окно", "&Настройки", "&Помощь"}));
    // Nothing is running after start-up, so there is nothing to terminate; the three tool windows
    // are open, so their menu items begin checked.
    EXPECT_FALSE(frmMain->nTerminatePr->isEnabled());
    for (QAction* a : {frmMain->nFormEd, frmMain->nCodeEd, frmMain->nObjInspector})
        EXPECT_TRUE(a->isChecked());
    EXPECT_EQ(Items("NHelp"), (QStringList{"Win32 Help F1", "Opcodes Ctrl+F1", "MASM Help Shift+F1", "-", "Помощь...",
                                           "О программе..."}));
}

TEST_F(MainWindowTest, EveryMenuItemHasItsName) {
    // A sample of names from different menus. Looking up an unknown name would give a null
    // pointer, and the name is streamed so that a failure says which one.
    for (const char* name : {"nCrButton", "nCrSaveDialog", "nsWsprintf", "nsBigFLetCase", "nGoTo", "nCompileDOS",
                             "nTerminatePr", "nVarEdit", "nStandartProperties", "nAbout", "pDelComment"})
        EXPECT_NE(frmMain->MenuItem(name), nullptr) << name;
    EXPECT_EQ(frmMain->MenuItem("nCompile")->shortcut().toString(), QStringLiteral("F9"));
    EXPECT_EQ(frmMain->MenuItem("nMASM")->text(), QStringLiteral("Обновить исходный код"));
}

TEST_F(MainWindowTest, PaletteButtonsAndTheirGroup) {
    QStringList hints;
    QList<int> pictures;
    for (QAction* a : frmMain->PaletteButtons()) {
        hints.append(a->toolTip());
        // The action's data holds the index of its picture. Pictures do not follow button order to
        // the end: Shape and Bevel use 14 and 15, while OpenDialog and SaveDialog, which come
        // after them, use 12 and 13.
        pictures.append(a->data().toInt());
    }
    EXPECT_EQ(hints, (QStringList{"Button", "Label", "Edit", "Memo", "RichEdit", "CheckBox", "RadioButton", "ComboBox",
                                  "ListBox", "GroupBox", "Image", "TrayIcon", "Shape", "Bevel", "OpenDialog",
                                  "SaveDialog"}));
    EXPECT_EQ(pictures, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 12, 13}));
    EXPECT_EQ(frmMain->ImageList2.size(), 16);
    EXPECT_EQ(frmMain->ImageList2[0].size(), QSize(22, 22));
    EXPECT_EQ(frmMain->ImageList1.size(), 4);
    EXPECT_EQ(frmMain->ImageList1[0].size(), QSize(28, 28));
    QAction* button = frmMain->PaletteButton("CreateButton");
    QAction* edit = frmMain->PaletteButton("CreateEdit");
    // The buttons exclude one another: pressing the second releases the first. Pressing the
    // checked button again releases it as well, so the palette can end up with no button checked,
    // unlike a plain exclusive group.
    button->trigger();
    edit->trigger();
    EXPECT_FALSE(button->isChecked());
    EXPECT_TRUE(edit->isChecked());
    edit->trigger();
    for (QAction* a : frmMain->PaletteButtons())
        EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
}

// Each kind has a picture of its own; the palette's buttons and the design surface's
// placeholders show them.
TEST_F(MainWindowTest, PalettePicturesAreOnePerKind) {
    auto checkSet = [](const QList<QPixmap>& pictures, int size) {
        QSet<QByteArray> distinct;
        for (const QPixmap& pm : pictures) {
            const QImage image = pm.toImage().convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(image.size(), QSize(size, size));
            int drawn = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    drawn += qAlpha(image.pixel(x, y)) > 128;
            EXPECT_GT(drawn, size * size / 8);
            distinct.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
        }
        EXPECT_EQ(distinct.size(), pictures.size());
    };
    checkSet(frmMain->ImageList2, 22);
    checkSet(frmMain->ImageList1, 28);
    for (QAction* a : frmMain->PaletteButtons())
        EXPECT_EQ(a->icon().pixmap(22).toImage().convertToFormat(QImage::Format_ARGB32),
                  frmMain->ImageList2[a->data().toInt()].toImage().convertToFormat(QImage::Format_ARGB32))
            << a->objectName().toStdString();
}

// Qt shows hints only for the active window; the palette's show while the user works in
// another window of the program.
TEST_F(MainWindowTest, PaletteHintsShowWhileAnotherWindowIsActive) {
    for (QWidget* window : {static_cast<QWidget*>(frmCodeEdit), static_cast<QWidget*>(frmFormEdit)}) {
        ASSERT_TRUE(Activate(window));
        QToolTip::hideText();
        for (const char* name : {"CreateEdit", "CreateTrayIcon"}) {
            QAction* a = frmMain->PaletteButton(QString::fromLatin1(name));
            QWidget* button = frmMain->ToolBar->widgetForAction(a);
            QTest::mouseMove(frmMain->windowHandle(), button->mapTo(frmMain, button->rect().center()));
            EXPECT_TRUE(QTest::qWaitFor([&] { return QToolTip::isVisible() && QToolTip::text() == a->toolTip(); }))
                << name;
        }
        EXPECT_EQ(QApplication::activeWindow(), window);
    }
}

TEST_F(MainWindowTest, HiddenComponents) {
    EXPECT_EQ(frmMain->OpenDialog->Title(), QStringLiteral("Open File"));
    EXPECT_EQ(frmMain->SaveDialog1->DefaultExt(), QStringLiteral("*.asm"));
    EXPECT_EQ(frmMain->SaveDialog2->Filter(), QStringLiteral("Проекты Quarrix [*.qxb]|*.qxb|Все файлы [*.*]|*.*"));
    EXPECT_EQ(frmMain->OpenPrjDlg->Title(), QStringLiteral("Open Project"));
    EXPECT_EQ(frmMain->ExpSaveDlg->Title(), QStringLiteral("Экспорт"));
    EXPECT_FALSE(frmMain->EdTmp->isVisible());
    // Both timers exist from the start but stand still until something starts them; the interval
    // of Timer is already set.
    EXPECT_EQ(frmMain->Timer->interval(), 500);
    EXPECT_FALSE(frmMain->Timer->isActive());
    EXPECT_FALSE(frmMain->TimAutoSave->isActive());
    QStringList popup;
    for (QAction* a : frmMain->PopupMenu1->actions())
        popup.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(popup, (QStringList{"Перенести наверх", "Отослать назад", "-", "Показать", "Найти в исходном коде",
                                  "Удалить"}));
}

TEST_F(MainWindowTest, ToolWindowToggles) {
    frmMain->nFormEd->trigger();
    EXPECT_FALSE(frmMain->nFormEd->isChecked());
    EXPECT_FALSE(frmFormEdit->isVisible());
    // Called directly, so the check mark has not been flipped beforehand. The handler still has to
    // show the window, which means it cannot count on Qt having changed the action first.
    frmMain->nFormEdClick(frmMain);
    EXPECT_TRUE(frmFormEdit->isVisible());
    frmMain->nObjInspector->trigger();
    EXPECT_FALSE(frmObjInspector->isVisible());
    frmMain->nCodeEd->trigger();
    EXPECT_FALSE(frmCodeEdit->isVisible());
    EXPECT_FALSE(frmMain->nCodeEd->isChecked());
    frmMain->nCodeEd->trigger();
    EXPECT_TRUE(frmCodeEdit->isVisible());
}

// The Window menu's marks show which windows are up through every change of the code
// editor's mode, so the first click on an item always does what its mark promises; what
// a mode hid comes back when the mode ends, what the user hid stays hidden.
TEST_F(MainWindowTest, WindowMarksFollowTheWindowsThroughTheModes) {
    QAction* formEd = frmMain->nFormEd;
    QAction* inspector = frmMain->nObjInspector;
    QAction* codeEd = frmMain->nCodeEd;
    auto marksMatch = [&] {
        EXPECT_EQ(formEd->isChecked(), frmFormEdit->isVisible());
        EXPECT_EQ(inspector->isChecked(), frmObjInspector->isVisible());
        EXPECT_EQ(codeEd->isChecked(), frmCodeEdit->isVisible() && frmCodeEdit->State() != WindowState::Minimized);
    };
    auto setState = [](WindowState state) {
        frmCodeEdit->SetState(state);
        Pump();
    };

    // The code-only mode hides the designer; its item shows it at the first click.
    frmMain->MenuItem("nsNewCode")->trigger();
    Pump();
    ASSERT_EQ(frmCodeEdit->State(), WindowState::Maximized);
    EXPECT_FALSE(frmFormEdit->isVisible());
    marksMatch();
    formEd->trigger();
    EXPECT_TRUE(frmFormEdit->isVisible());
    marksMatch();
    formEd->trigger();
    setState(WindowState::Normal);
    EXPECT_FALSE(frmFormEdit->isVisible());  // the user hid it
    marksMatch();

    // Back in the code-only mode, then normal again: the designer the mode hid returns.
    formEd->trigger();
    frmMain->MenuItem("nsNewCode")->trigger();
    Pump();
    EXPECT_FALSE(frmFormEdit->isVisible());
    marksMatch();
    inspector->trigger();  // hidden by the user while maximised
    setState(WindowState::Normal);
    EXPECT_TRUE(frmFormEdit->isVisible());
    EXPECT_FALSE(frmObjInspector->isVisible());
    marksMatch();

    // Minimising the maximised editor hides the tool windows; they return with the
    // normal state.
    inspector->trigger();
    setState(WindowState::Maximized);
    setState(WindowState::Minimized);
    EXPECT_FALSE(frmFormEdit->isVisible());
    EXPECT_FALSE(frmObjInspector->isVisible());
    marksMatch();
    setState(WindowState::Maximized);
    marksMatch();
    setState(WindowState::Normal);
    EXPECT_TRUE(frmFormEdit->isVisible());
    EXPECT_TRUE(frmObjInspector->isVisible());
    marksMatch();

    // The normal editor minimised and restored.
    setState(WindowState::Minimized);
    marksMatch();
    setState(WindowState::Normal);
    EXPECT_TRUE(codeEd->isChecked());
    marksMatch();

    // A tool window closed by its own button while maximised stays closed.
    setState(WindowState::Maximized);
    EXPECT_TRUE(frmObjInspector->Close());
    setState(WindowState::Normal);
    EXPECT_FALSE(frmObjInspector->isVisible());
    marksMatch();
}

TEST_F(MainWindowTest, MaximisedCodeEditorCannotBeHidden) {
    // While the code editor is maximised the command changes nothing: the window stays visible and
    // maximised, and the menu item stays checked.
    frmCodeEdit->SetState(WindowState::Maximized);
    Pump();
    frmMain->nCodeEdClick(frmMain);
    EXPECT_TRUE(frmMain->nCodeEd->isChecked());
    EXPECT_EQ(frmCodeEdit->State(), WindowState::Maximized);
    EXPECT_TRUE(frmCodeEdit->isVisible());
}

TEST_F(MainWindowTest, MinimisedCodeEditorIsRestored) {
    frmCodeEdit->SetState(WindowState::Minimized);
    Pump();
    // Minimising clears the check mark although the editor was never hidden through the menu. The
    // next click therefore restores the window to its normal state and checks the item again.
    EXPECT_FALSE(frmMain->nCodeEd->isChecked());
    frmMain->nCodeEdClick(frmMain);
    EXPECT_EQ(frmCodeEdit->State(), WindowState::Normal);
    EXPECT_TRUE(frmMain->nCodeEd->isChecked());
}

TEST_F(MainWindowTest, ProgramHelpNeedsItsFile) {
    frmMain->nHelpPrClick(frmMain);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Отсутствует файл справки help.chm"));
    EXPECT_EQ(Boxes()[0].caption, QStringLiteral("Файл не найден"));
    // The file is written in capitals while the message speaks of help.chm: the look-up ignores
    // case, and the path that is opened carries the spelling found on disk. The box count stays at
    // 1 because the second call succeeds.
    WriteFile(AppPath("HELP.CHM"), {"x"});
    frmMain->nHelpPrClick(frmMain);
    EXPECT_EQ(OpenedPaths(), QStringList{AppPath("HELP.CHM")});
    EXPECT_EQ(Boxes().size(), 1);
}

TEST_F(MainWindowTest, HelpOnTheWordOpensTheHelpFile) {
    frmOptions->edHelp->setText(WorkPath("help"));
    WriteFile(WorkPath("help/Win32.HLP"), {"x"});
    frmCodeEdit->MainEdit->Lines().LoadLines({"invoke CreateWindowEx,0"});
    frmCodeEdit->MainEdit->SetCaretXY(10, 1);
    frmCodeEdit->PageControl->setCurrentIndex(1);
    frmMain->MenuItem("nWin32Help")->trigger();
    EXPECT_EQ(OpenedPaths(), QStringList{WorkPath("help/Win32.HLP")});
    frmMain->nOpcodesClick(frmMain);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Отсутствует файл справки ") + WorkPath("help") + "/OPCODES.hlp");
    EXPECT_EQ(Boxes()[0].caption, QStringLiteral("Файл не найден"));
}

TEST_F(MainWindowTest, HelpFolderResolvesThroughTheWinePrefix) {
    // The help folder setting is left untouched here and leads to drive_c/masm32/help below the
    // wine directory. The name on disk is lower case, so case is ignored in this folder too.
    WriteFile(WorkPath("wine/drive_c/masm32/help/opcodes.hlp"), {"x"});
    frmMain->nOpcodesClick(frmMain);
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(OpenedPaths(), QStringList{WorkPath("wine/drive_c/masm32/help/opcodes.hlp")});
}

TEST_F(MainWindowTest, AboutAndOptionsAreModal) {
    frmMain->nAboutClick(frmMain);
    frmMain->nPropertiesClick(frmMain);
    // Both dialogs return without any input from the test and are recorded in the order they were
    // shown.
    EXPECT_EQ(TForm::ModalShown(), (QStringList{"frmAbout", "frmOptions"}));
}

TEST_F(MainWindowTest, SourceRefreshWhileMaximisedOnlyWritesTheCaretPanels) {
    frmCodeEdit->MainEdit->Lines().LoadLines(QStringList(95, QStringLiteral("x")));
    frmCodeEdit->SetState(WindowState::Maximized);
    Pump();
    frmCodeEdit->MainEdit->SetCaretXY(2, 3);
    // Moving the caret may already have filled the panel. Emptying it first proves that the
    // refresh command writes the text.
    frmCodeEdit->StatusBar->SetText(0, "");
    const int calls = frmMain->ApplyPropCalls;
    frmMain->MenuItem("nMASM")->trigger();
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(0), QStringLiteral("Строка 3:95"));
    // The total counts each line break as two characters and leaves out the one after the last
    // line: 95 lines of "x" give 95 * 3 - 2 = 283.
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(1), QStringLiteral("Символ 2:%1").arg(95 * 3 - 2));
    EXPECT_EQ(frmMain->ApplyPropCalls, calls);
    frmCodeEdit->SetState(WindowState::Normal);
    Pump();
    const int afterRestore = frmMain->ApplyPropCalls;  // showing the main window again applies too
    frmMain->nMASMClick(frmMain);
    // In the normal state one refresh applies the properties once and passes on the sender it was
    // given, here frmMain.
    EXPECT_EQ(frmMain->ApplyPropCalls, afterRestore + 1);
    EXPECT_EQ(frmMain->LastApplyPropSender, frmMain);
}

}  // namespace
}  // namespace qx::test

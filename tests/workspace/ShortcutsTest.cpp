// The main menu's shortcuts typed in every window of the program: keys go to the focused
// control of the active window through the application, as the keyboard sends them.
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>

#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/ValueListEditor.h"
#include "settings/TfrmOptions.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"
#include "support/RealKeys.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmFind.h"
#include "workspace/TfrmGoto.h"
#include "workspace/TfrmMain.h"
#include "workspace/TfrmReplace.h"
#include "workspace/TfrmVarEdit.h"

namespace qx::test {
namespace {

// The item and the key of every shortcut of the main menu.
QList<std::pair<QAction*, QKeySequence>> MenuShortcuts() {
    QList<std::pair<QAction*, QKeySequence>> out;
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            if (!a->shortcut().isEmpty())
                out.append({a, a->shortcut()});
            if (a->menu())
                walk(a->menu()->actions());
        }
    };
    walk(frmMain->MainMenu1->actions());
    return out;
}

void Press(const QKeySequence& key) {
    PressKey(key[0].key(), key[0].keyboardModifiers());
}

// Where the user is when typing the key: the window made active and what was clicked in it.
struct Place {
    const char* name;
    std::function<void()> enter;
};

void PrintTo(const Place& place, std::ostream* os) { *os << place.name; }

void ClickInto(QWidget* w, QPoint at = QPoint(40, 12)) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at); }

void EnterCodeEditor() {
    ASSERT_TRUE(Activate(frmCodeEdit));
    ClickInto(frmCodeEdit->MainEdit->viewport());
    ASSERT_EQ(QApplication::focusWidget(), frmCodeEdit->MainEdit);
}

void EnterMaximisedEditor() {
    frmCodeEdit->SetState(WindowState::Maximized);
    // The menu moves over 10 ms later.
    ASSERT_TRUE(QTest::qWaitFor([] { return frmCodeEdit->Menu() == frmMain->MainMenu1; }, 3000));
    EnterCodeEditor();
}

const Place kPlaces[] = {
    {"the strip", [] { ASSERT_TRUE(Activate(frmMain)); }},
    {"the code editor", EnterCodeEditor},
    {"the maximised code editor", EnterMaximisedEditor},
    {"the resource page",
     [] {
         frmCodeEdit->PageControl->setCurrentIndex(1);
         ASSERT_TRUE(Activate(frmCodeEdit));
         ClickInto(frmCodeEdit->ResEdit->viewport());
     }},
    {"the design surface", [] { ASSERT_TRUE(Activate(frmFormEdit)); }},
    {"a designed button",
     [] {
         frmMain->MenuItem("nCrButton")->trigger();
         ASSERT_TRUE(Activate(frmFormEdit));
         auto* button = frmFormEdit->findChild<QWidget*>(QStringLiteral("button1"));
         ASSERT_NE(button, nullptr);
         button->setFocus();
         ASSERT_EQ(QApplication::focusWidget(), button);
     }},
    {"the inspector's list",
     [] {
         ASSERT_TRUE(Activate(frmObjInspector));
         frmObjInspector->ListBox->setFocus();
     }},
    {"the inspector's sheet",
     [] {
         ASSERT_TRUE(Activate(frmObjInspector));
         QTableWidget* grid = frmObjInspector->vle->Grid();
         ClickInto(grid->viewport(), grid->visualRect(grid->model()->index(3, 1)).center());
     }},
    {"the message list",
     [] {
         frmCodeEdit->err1->addItem(QStringLiteral("Project.asm(12) : error A2008: syntax error"));
         frmCodeEdit->Splitter1->SetHeight(3);
         frmCodeEdit->err1->setFixedHeight(56);
         ASSERT_TRUE(Activate(frmCodeEdit));
         ClickInto(frmCodeEdit->err1->viewport(), QPoint(20, 5));
         ASSERT_EQ(QApplication::focusWidget(), frmCodeEdit->err1);
     }},
    {"the find dialog",
     [] {
         frmMain->nFindClick(frmMain);
         ASSERT_TRUE(Activate(frmFind));
     }},
    {"the replace dialog",
     [] {
         frmMain->nReplaceClick(frmMain);
         ASSERT_TRUE(Activate(frmReplace));
     }},
    {"the variable editor",
     [] {
         frmMain->nVarEditClick(frmMain);
         ASSERT_TRUE(Activate(frmVarEdit));
         frmVarEdit->sg->setFocus();
     }},
};

class ShortcutsTest : public AppFixture, public ::testing::WithParamInterface<Place> {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Start();
    }
};

// Every key of the menu reaches its item from every place, but those the place keeps:
// an editor's own undo and redo keys (its own undo is the menu's anyway), and a window's
// own shortcut for the same key.
TEST_P(ShortcutsTest, EveryMenuKeyReachesItsItem) {
    const auto shortcuts = MenuShortcuts();
    ASSERT_EQ(shortcuts.size(), 21);
    // Only which item the key reaches is looked at here: the items' work is taken away.
    QStringList fired;
    for (const auto& [item, key] : shortcuts) {
        QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
        QObject::connect(item, &QAction::triggered, [&fired, item] { fired.append(item->objectName()); });
        item->setEnabled(true);
        item->setVisible(true);  // help items without their files are hidden
    }
    int refreshes = 0;
    QObject::connect(frmVarEdit->pRefresh, &QAction::triggered, [&refreshes] { ++refreshes; });

    GetParam().enter();
    ASSERT_FALSE(HasFatalFailure());
    QWidget* window = QApplication::activeWindow();
    ASSERT_NE(window, nullptr);
    const QWidget* focus = QApplication::focusWidget();
    const auto* combo = qobject_cast<const QComboBox*>(focus);
    const bool editorFocused = qobject_cast<const SynEdit*>(focus) || qobject_cast<const QLineEdit*>(focus) ||
                               (combo && combo->isEditable());
    for (const auto& [item, key] : shortcuts) {
        fired.clear();
        refreshes = 0;
        Press(key);
        const bool editingKey = QKeySequence::keyBindings(QKeySequence::Undo).contains(key) ||
                                QKeySequence::keyBindings(QKeySequence::Redo).contains(key);
        if (editorFocused && editingKey) {
            EXPECT_EQ(fired, QStringList()) << key.toString().toStdString();
        } else if (window == frmVarEdit && key == QKeySequence(QStringLiteral("Ctrl+R"))) {
            EXPECT_EQ(fired, QStringList());
            EXPECT_EQ(refreshes, 1);
        } else {
            EXPECT_EQ(fired, QStringList{item->objectName()}) << key.toString().toStdString();
        }
        EXPECT_EQ(QApplication::activeWindow(), window) << key.toString().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Places, ShortcutsTest, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<Place>& info) {
                             QString name = QString::fromUtf8(info.param.name);
                             name.remove(QRegularExpression(QStringLiteral("[^A-Za-z]")));
                             return name.toStdString();
                         });

class MenuKeysTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Start();
    }
    static void SpoilCaretPanels() {
        frmCodeEdit->StatusBar->SetText(0, QStringLiteral("-"));
        frmCodeEdit->StatusBar->SetText(1, QStringLiteral("-"));
    }
    static bool CaretPanelsWritten() {
        return frmCodeEdit->StatusBar->Text(0).startsWith(QStringLiteral("Строка ")) &&
               frmCodeEdit->StatusBar->Text(1).startsWith(QStringLiteral("Символ "));
    }
    // Find opens on Ctrl+F and closes on Esc, F8 refreshes the source and rewrites the
    // caret panels, Ctrl+G opens the go-to dialog; each time the keys go back where the
    // user was.
    void FindRefreshGoTo(QWidget* window) {
        PressKey(Qt::Key_F, Qt::ControlModifier);
        EXPECT_TRUE(frmFind->isVisible());
        EXPECT_EQ(frmFind->Caption(), QStringLiteral("Найти"));
        ASSERT_TRUE(QTest::qWaitForWindowActive(frmFind));
        PressKey(Qt::Key_Escape);
        EXPECT_FALSE(frmFind->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        SpoilCaretPanels();
        PressKey(Qt::Key_F8);
        EXPECT_TRUE(CaretPanelsWritten());
        PressKey(Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(TForm::ModalShown(), QStringList{QStringLiteral("frmGoto")});
    }
};

TEST_F(MenuKeysTest, FindRefreshAndGoToFromTheCodeEditor) {
    EnterCodeEditor();
    FindRefreshGoTo(frmCodeEdit);
}

TEST_F(MenuKeysTest, FindRefreshAndGoToFromTheDesignSurface) {
    ASSERT_TRUE(Activate(frmFormEdit));
    FindRefreshGoTo(frmFormEdit);
}

TEST_F(MenuKeysTest, FindRefreshAndGoToFromTheMaximisedEditor) {
    EnterMaximisedEditor();
    ASSERT_FALSE(HasFatalFailure());
    FindRefreshGoTo(frmCodeEdit);
}

// The menu's undo and redo act on the active page's editor, wherever they are typed.
TEST_F(MenuKeysTest, UndoAndRedoActOnTheActiveEditorFromOtherWindows) {
    SynEdit* main = frmCodeEdit->MainEdit;
    EnterCodeEditor();
    const QString before = main->Text();
    TypeKeys(QStringLiteral("x"));
    ASSERT_NE(main->Text(), before);
    ASSERT_TRUE(Activate(frmFormEdit));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(main->Text(), before);
    ASSERT_TRUE(Activate(frmObjInspector));
    frmObjInspector->ListBox->setFocus();
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_NE(main->Text(), before);
}

// While a modal dialog is open its keys are its own: the menu is not asked, and once it
// is closed the keys reach the menu again from the window the user came from.
TEST_F(MenuKeysTest, ModalDialogKeepsTheKeys) {
    EnterCodeEditor();
    ASSERT_FALSE(HasFatalFailure());
    TForm::SetModalHook(false);
    SpoilCaretPanels();
    bool findShown = true, panelsWritten = true, optionsAsked = true;
    QTimer::singleShot(0, [&] {
        if (Activate(frmGoto)) {
            PressKey(Qt::Key_F, Qt::ControlModifier);
            findShown = frmFind->isVisible();
            PressKey(Qt::Key_F8);
            panelsWritten = CaretPanelsWritten();
            PressKey(Qt::Key_P, Qt::ControlModifier);
            optionsAsked = frmOptions->isVisible();
            PressKey(Qt::Key_Escape);
        }
        frmGoto->Hide();
    });
    frmGoto->ShowModal();
    TForm::SetModalHook(true);
    EXPECT_FALSE(findShown);
    EXPECT_FALSE(panelsWritten);
    EXPECT_FALSE(optionsAsked);
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmCodeEdit));
    PressKey(Qt::Key_F8);
    EXPECT_TRUE(CaretPanelsWritten());
}

// A command from the strip that maximises the code editor leaves the keys with the
// editor, which now stands in for the strip.
TEST_F(MenuKeysTest, KeysGoToTheEditorThatACommandMaximised) {
    ASSERT_TRUE(Activate(frmMain));
    frmMain->MenuItem("nsNewCode")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return frmCodeEdit->Menu() == frmMain->MainMenu1; }, 3000));
    EXPECT_FALSE(frmMain->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmCodeEdit));
    PressKey(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(frmFind->isVisible());
}

// A message box that closes gives the keys back to the window the user typed in.
TEST_F(MenuKeysTest, KeysGoBackToTheWindowAfterAMessageBox) {
    EnterCodeEditor();
    ASSERT_FALSE(HasFatalFailure());
    frmFind->ComboBox->setEditText(QString());
    MessageBoxHook::Uninstall();
    bool boxShown = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        boxShown = box && QTest::qWaitForWindowActive(box);
        PressKey(Qt::Key_Return);
    });
    PressKey(Qt::Key_F3);  // no search text: an error box
    MessageBoxHook::Install();
    EXPECT_TRUE(boxShown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmCodeEdit));
    SpoilCaretPanels();
    PressKey(Qt::Key_F8);
    EXPECT_TRUE(CaretPanelsWritten());
}

}  // namespace
}  // namespace qx::test

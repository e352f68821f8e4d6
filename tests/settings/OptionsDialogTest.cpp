// The options dialog: the confirmation (checks first, then associations, file, timers and
// editors), the pages, keys and pickers, the variable types, the reset, the MASM32 folder
// check and the About box.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/MainUnit.h"
#include "platform/ColorDialog.h"
#include "platform/FileAssociations.h"
#include "platform/FontDialog.h"
#include "platform/IniFile.h"
#include "settings/TfrmAbout.h"
#include "settings/TfrmMasm.h"
#include "settings/TfrmOptions.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"
#include "workspace/TfrmVarEdit.h"

namespace qx::test {
namespace {

// A file that is absent or cannot be opened gives the same empty result as an empty file. Callers
// that must tell these apart check for existence or for content themselves.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The old value is a null array when the variable was not set, and an empty but non-null one when
// it was set to nothing. TearDown() relies on this difference.
struct Env {
    const char* name;
    QByteArray old;
};

class OptionsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The association store lives under the user's folders: give the test its own.
        for (Env& e : m_env) {
            // The old value has to be read before the next line overwrites it.
            e.old = qgetenv(e.name);
            qputenv(e.name, WorkPath(QStringLiteral("home/") + QLatin1String(e.name)).toLocal8Bit());
        }
        qputenv("HOME", WorkPath("home").toLocal8Bit());
        QDir().mkpath(WorkPath("home"));
        ColorDialog::InstallHook();
        FontDialog::InstallHook();
        // Stands in for the folder browser: notes the title and start folder as one text with a
        // bar between them, and hands out the queued answers from the front. With no answer left
        // it returns a null string, which counts as a cancelled choice.
        FolderBrowser::SetHook([this](const QString& title, const QString& start) {
            m_browsed.append(title + QLatin1Char('|') + start);
            return m_folderAnswers.isEmpty() ? QString() : m_folderAnswers.takeFirst();
        });
        // Clicked links are collected here and no browser is started.
        SetLinkOpener([this](const QString& address) { m_links.append(address); });
    }
    void TearDown() override {
        AppFixture::TearDown();
        // Both this hook and the folder hook hold a pointer to the fixture, and gtest creates a
        // new fixture for each test. They must be gone before this one is destroyed.
        SetLinkOpener({});
        FolderBrowser::SetHook({});
        FontDialog::UninstallHook();
        ColorDialog::UninstallHook();
        qputenv("HOME", m_oldHome);
        // A variable that was not set is removed again, since putting back an empty value would
        // leave it set.
        for (Env& e : m_env)
            if (e.old.isNull())
                qunsetenv(e.name);
            else
                qputenv(e.name, e.old);
    }

    QString Ini() const { return AppPath("Quarrix.ini"); }
    QString IniValue(const QString& section, const QString& key) const {
        // The file is opened anew on each call, so the tests see what was written and not what the
        // dialog holds. The default <missing> sets an absent key apart from an empty value.
        return IniFile(Ini()).ReadString(section, key, QStringLiteral("<missing>"));
    }
    // This is the folder that the start-up check finds for c:\masm32; with it in place frmMasm is
    // not shown.
    void MakeMasmFolder() { QDir().mkpath(WorkPath("wine/drive_c/masm32")); }

    // Starts the program; when start-up does not run the settings' creation and the
    // MASM32 check itself yet, runs them where start-up would.
    void StartApp(bool masmFolder = true) {
        if (masmFolder)
            MakeMasmFolder();
        else
            QDir(WorkPath("wine/drive_c/masm32")).removeRecursively();
        // The state before the start is kept for comparison in the callback. Existence is noted
        // separately, because Bytes() cannot tell an absent file from an empty one.
        const QByteArray before = Bytes(Ini());
        const bool existed = QFile::exists(Ini());
        Start({}, [&] {
            // An unchanged settings file is taken as the sign that start-up did not create the
            // settings. The options form comes first, so its paths are read before frmMasm does
            // its check.
            if (QFile::exists(Ini()) == existed && Bytes(Ini()) == before) {
                frmOptions->FormCreate();
                frmMasm->FormCreate();
            }
        });
        // Drops the boxes of the start-up, so the tests find just those that their own steps
        // raise.
        MessageBoxHook::Clear();
    }
    void ShowOptions() {
        frmOptions->Show();
        Pump();
    }
    static QStringList BoxTexts() {
        QStringList t;
        for (const MessageBoxRecord& b : Boxes())
            t.append(b.text);
        return t;
    }
    // Reads the list control itself, so the result has the order the user sees.
    static QStringList VarTypes() {
        QStringList t;
        for (int i = 0; i < frmOptions->ListBox->count(); ++i)
            t.append(frmOptions->ListBox->item(i)->text());
        return t;
    }
    // The event goes straight to the target, whichever widget has the focus. If the target ignores
    // the key, Qt passes it on to the parents, and so a key sent to an edit can reach the form. No
    // release is sent.
    static void Key(QWidget* target, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }
    // Sends a press and a release at the same point inside the widget. The button state differs
    // between them as in a real click: left on the press, none on the release.
    static void Press(QWidget* target) {
        const QPointF at(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }

    Env m_env[3] = {{"XDG_DATA_HOME", {}}, {"XDG_CONFIG_HOME", {}}, {"XDG_CACHE_HOME", {}}};
    // Initialised when the fixture is constructed, which is before SetUp() replaces HOME.
    QByteArray m_oldHome = qgetenv("HOME");
    // Answers for the folder browser, used up from the front, one for each time it opens.
    QStringList m_folderAnswers;
    QStringList m_browsed;
    QStringList m_links;
};

// ---------------------------------------------------------------------------------------
// The confirmation applies the profiles

TEST_F(OptionsTest, MainProfileReachesMainEditOnlyAndIsWritten) {
    StartApp();
    SynEdit* main = frmCodeEdit->MainEdit;
    SynEdit* res = frmCodeEdit->ResEdit;
    // The gutters are copied by value before the confirmation, so they keep the old settings for
    // the comparisons below.
    const SynGutter mainBefore = main->Gutter();
    const SynGutter resBefore = res->Gutter();
    const int resEdge = res->RightEdge(), resTab = res->TabWidth();

    // Controls starting with C belong to the main editor, those with R to the resource editor and
    // those with A to the added pages. Only C controls are changed here, so ResEdit must stay as
    // it was.
    frmOptions->CGutZeroNumb->setChecked(true);
    frmOptions->CGutBorder->setCurrentIndex(2);
    frmOptions->CredgeSize->setText("80");
    frmOptions->CedTabSize->setText("8");
    frmOptions->CGutGrad->setChecked(false);
    frmOptions->CshBColor->SetBrushColor(Qt::red);
    ASSERT_TRUE(frmOptions->btnOKClick());
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join('\n').toStdString();

    const SynGutter g = main->Gutter();
    EXPECT_TRUE(g.zeroStart);
    EXPECT_EQ(g.borderStyle, GutterBorderStyle::Right);
    EXPECT_EQ(g.borderColor, QColor(Qt::red));
    // One square supplies two colours: CshBColor sets the border and the gutter itself.
    EXPECT_EQ(g.color, QColor(Qt::red));
    EXPECT_EQ(main->RightEdge(), 80);
    EXPECT_EQ(main->TabWidth(), 8);
    // Switching the gradient off leaves its two colours alone.
    EXPECT_FALSE(g.gradient);
    EXPECT_EQ(g.gradientStartColor, mainBefore.gradientStartColor);
    EXPECT_EQ(g.gradientEndColor, mainBefore.gradientEndColor);

    const SynGutter r = res->Gutter();
    EXPECT_EQ(r.zeroStart, resBefore.zeroStart);
    EXPECT_EQ(r.borderStyle, resBefore.borderStyle);
    EXPECT_EQ(r.color, resBefore.color);
    EXPECT_EQ(r.gradient, resBefore.gradient);
    EXPECT_EQ(res->RightEdge(), resEdge);
    EXPECT_EQ(res->TabWidth(), resTab);

    const QString s = QStringLiteral("MainCodeEdit");
    EXPECT_EQ(IniValue(s, "GrZeroNumber"), "1");
    EXPECT_EQ(IniValue(s, "GrBrType"), "2");
    EXPECT_EQ(IniValue(s, "RightEdge"), "80");
    EXPECT_EQ(IniValue(s, "TabWidth"), "8");
    EXPECT_EQ(IniValue(s, "GrGradient"), "0");
    // Colours are stored as a decimal number with red in the lowest byte, so pure red is 255. Pure
    // blue would be 0xFF0000.
    EXPECT_EQ(IniValue(s, "GrBorderColor"), "255");
}

TEST_F(OptionsTest, OtherProfileReachesEveryAddedPage) {
    StartApp();
    frmCodeEdit->AddEditorPage("Default");
    frmCodeEdit->AddEditorPage("Default");
    frmOptions->AredgeSize->setText("100");
    ASSERT_TRUE(frmOptions->btnOKClick());
    for (const char* name : {"SynEdit3", "SynEdit4"}) {
        // The pages are made at run time, so their editors are found by component name. The check
        // for null must stop the test, since the next line uses the pointer.
        auto* editor = qobject_cast<SynEdit*>(frmCodeEdit->FindComponent(QLatin1String(name)));
        ASSERT_NE(editor, nullptr) << name;
        EXPECT_EQ(editor->RightEdge(), 100) << name;
    }
    // The two fixed editors keep the defaults of their own profiles, 150 and 120.
    EXPECT_EQ(frmCodeEdit->MainEdit->RightEdge(), 150);
    EXPECT_EQ(frmCodeEdit->ResEdit->RightEdge(), 120);
}

TEST_F(OptionsTest, OptionSetFollowsTheBoxesOverTheBaseSet) {
    StartApp();
    frmOptions->CDragDrop->setChecked(false);
    frmOptions->CSpecialSymb->setChecked(true);
    frmOptions->CWordWrap->setChecked(true);
    frmOptions->CScrollBars->setChecked(true);
    ASSERT_TRUE(frmOptions->btnOKClick());
    SynEdit* main = frmCodeEdit->MainEdit;
    EXPECT_FALSE(main->HasOption(eoDragDropEditing));
    EXPECT_TRUE(main->HasOption(eoShowSpecialChars));
    // No box for these two options is touched in this test; they come from the base set, which the
    // boxes must not wipe out.
    EXPECT_TRUE(main->HasOption(eoAutoIndent));
    EXPECT_TRUE(main->HasOption(eoSmartTabDelete));
    // The box works in reverse: checking it takes the scroll bars away.
    EXPECT_EQ(main->ScrollBars(), ScrollStyle::None);
    EXPECT_TRUE(main->WordWrap());

    // Unchecking word wrap leaves a wrapping editor wrapping; no border item keeps the style.
    frmOptions->CWordWrap->setChecked(false);
    // The first confirmation puts the border in the middle. That gives the second one, made with
    // no item chosen, a known style to preserve; the file nevertheless records the -1.
    frmOptions->CGutBorder->setCurrentIndex(0);
    ASSERT_TRUE(frmOptions->btnOKClick());
    frmOptions->CGutBorder->setCurrentIndex(-1);
    ASSERT_TRUE(frmOptions->btnOKClick());
    EXPECT_TRUE(main->WordWrap());
    EXPECT_EQ(main->Gutter().borderStyle, GutterBorderStyle::Middle);
    EXPECT_EQ(IniValue("MainCodeEdit", "GrBrType"), "-1");
}

TEST_F(OptionsTest, TimersFollowTheirBoxesAndIntervals) {
    StartApp();
    // An expected interval of -1 means that the timer is off and its interval is not looked at.
    // The fields are in minutes and seconds, the timers in milliseconds: 2 minutes are 120000, 5
    // seconds 5000. An interval of 0 leaves the timer stopped even with its box checked. In the
    // last row 100000 minutes would be 6000000000 ms, more than an int holds, so the largest int
    // is used.
    struct Case {
        bool autoSave;
        const char* minutes;
        bool saveActive;
        int saveMs;
        bool refresh;
        const char* seconds;
        bool refreshActive;
        int refreshMs;
    } cases[] = {
        {true, "2", true, 120000, true, "5", true, 5000},
        {false, "2", false, -1, false, "5", false, -1},
        {true, "0", false, -1, true, "0", false, -1},
        {true, "100000", true, 2147483647, true, "3000000", true, 2147483647},
    };
    // The cases run one after another on the same forms, so the second one also shows that a
    // running timer is stopped.
    for (const Case& c : cases) {
        frmOptions->chAutoSave->setChecked(c.autoSave);
        frmOptions->edAutoSaveInterval->setText(c.minutes);
        frmOptions->chAutoRefresh->setChecked(c.refresh);
        frmOptions->edAutoUpdSec->setText(c.seconds);
        ASSERT_TRUE(frmOptions->btnOKClick()) << c.minutes;
        EXPECT_EQ(frmMain->TimAutoSave->isActive(), c.saveActive) << c.minutes;
        if (c.saveMs > 0)
            EXPECT_EQ(frmMain->TimAutoSave->interval(), c.saveMs) << c.minutes;
        EXPECT_EQ(frmVarEdit->Timer->isActive(), c.refreshActive) << c.seconds;
        if (c.refreshMs > 0)
            EXPECT_EQ(frmVarEdit->Timer->interval(), c.refreshMs) << c.seconds;
        // The number is written as it was typed, even when the box is off or the timer had to use
        // a smaller interval.
        EXPECT_EQ(IniValue("Program", "AutoSaveTime"), c.minutes);
        EXPECT_EQ(IniValue("VarEdit", "AutoRefresh"), c.seconds);
    }
}

// ---------------------------------------------------------------------------------------
// The confirmation refuses bad fields before it changes anything

TEST_F(OptionsTest, BadNumberFieldsChangeNothing) {
    StartApp();
    frmOptions->chQXB->setChecked(true);  // a confirmation would register it
    frmOptions->chAutoSave->setChecked(true);
    frmOptions->chAutoRefresh->setChecked(true);
    // This good confirmation comes first, so the settings file, the association store and a
    // running timer exist as the state that the bad fields must not alter.
    ASSERT_TRUE(frmOptions->btnOKClick());
    const int saveMs = frmMain->TimAutoSave->interval();
    struct Case {
        // A pointer to member lets each row name the field it spoils; it is applied to frmOptions
        // in the loop.
        QLineEdit* TfrmOptions::*field;
        const char* text;
        const char* box;
    } cases[] = {
        {&TfrmOptions::RredgeSize, "12a", "'12a' is not a valid integer value"},
        {&TfrmOptions::edAutoSaveInterval, "x", "'x' is not a valid integer value"},
        {&TfrmOptions::edAutoSaveInterval, "", "Необходимо ввести интервал"},
        {&TfrmOptions::edAutoSaveInterval, "-1", "Недопустимое значение: '-1'"},
        {&TfrmOptions::edRecentCount, "-3", "Недопустимое значение: '-3'"},
        {&TfrmOptions::edRecentCount, "", "'' is not a valid integer value"},
        {&TfrmOptions::CredgeSize, "-1", "Недопустимое значение: '-1'"},
        {&TfrmOptions::CedTabSize, "0", "Недопустимое значение: '0'"},
        {&TfrmOptions::RedTabSize, "4.5", "'4.5' is not a valid integer value"},
        {&TfrmOptions::AredgeSize, "1e3", "'1e3' is not a valid integer value"},
        {&TfrmOptions::AedTabSize, "-8", "Недопустимое значение: '-8'"},
        {&TfrmOptions::edAutoUpdSec, "-2", "Недопустимое значение: '-2'"},
        {&TfrmOptions::edAutoUpdSec, "5s", "'5s' is not a valid integer value"},
    };
    const QByteArray ini = Bytes(Ini());
    const QByteArray store = Bytes(AssociationStorePath());
    // Bytes() is empty for an absent file too, so without this check two empty results could pass
    // as an unchanged file.
    ASSERT_FALSE(ini.isEmpty());
    for (const Case& c : cases) {
        QLineEdit* edit = frmOptions->*(c.field);
        const QString old = edit->text();
        edit->setText(QString::fromUtf8(c.text));
        // A valid change is put beside the bad one. If any setting were applied before all the
        // fields are checked, the right edge would move from 150 to 77. When CredgeSize is itself
        // the bad field, its text is kept.
        frmOptions->CredgeSize->setText(edit == frmOptions->CredgeSize ? edit->text() : "77");
        frmOptions->edBin->setText("d:\\x");
        // The dialog has to be on screen for the checks that it stays open and that the focus
        // moves to the bad field.
        ShowOptions();
        MessageBoxHook::Clear();
        EXPECT_FALSE(frmOptions->btnOKClick()) << c.text;
        // Comparing the whole list also proves that a single box was shown.
        EXPECT_EQ(BoxTexts(), QStringList{QString::fromUtf8(c.box)}) << edit->objectName().toStdString();
        EXPECT_EQ(frmOptions->focusWidget(), edit) << edit->objectName().toStdString();
        EXPECT_TRUE(frmOptions->isVisible());
        EXPECT_EQ(Bytes(Ini()), ini) << c.text;
        EXPECT_EQ(Bytes(AssociationStorePath()), store) << c.text;
        EXPECT_EQ(frmCodeEdit->MainEdit->RightEdge(), 150) << c.text;
        EXPECT_EQ(frmMain->TimAutoSave->interval(), saveMs);
        // The refusal keeps what was typed: the new path stays in the edit, though it did not
        // reach the file.
        EXPECT_EQ(frmOptions->edBin->text(), "d:\\x");
        // The good text goes back, or this field would be reported again in the following cases.
        edit->setText(old);
    }
}

// Four fields are bad, and they are filled in the reverse of the order in which they are checked.
// The one box must name CedTabSize, which is filled last, so neither the order of typing nor the
// last bad field decides.
TEST_F(OptionsTest, TheFirstBadFieldInConfirmationOrderIsNamed) {
    StartApp();
    frmOptions->edAutoUpdSec->setText("late");
    frmOptions->AedTabSize->setText("0");
    frmOptions->RredgeSize->setText("mid");
    frmOptions->CedTabSize->setText("first");
    EXPECT_FALSE(frmOptions->btnOKClick());
    EXPECT_EQ(BoxTexts(), QStringList{"'first' is not a valid integer value"});
}

// ---------------------------------------------------------------------------------------
// Pages and keys

TEST_F(OptionsTest, ChosenPageIsKeptAndEnterConfirmsFromAnyControl) {
    StartApp();
    ShowOptions();
    EXPECT_EQ(frmOptions->TreeView->topLevelItemCount(), 7);
    EXPECT_EQ(frmOptions->Pages->currentWidget(), frmOptions->gbProgram);
    // Choosing a tree item switches the page and records its index in the Tag property; item 6 is
    // the MASM32 page.
    frmOptions->TreeView->setCurrentItem(frmOptions->TreeView->topLevelItem(6));
    EXPECT_EQ(frmOptions->Pages->currentWidget(), frmOptions->gbMasm);
    EXPECT_EQ(frmOptions->TreeView->property("Tag").toInt(), 6);
    frmOptions->Close();
    // Focus is put on an edit while the form is closed. Showing the form must bring back the last
    // page, but move the focus to the tree.
    frmOptions->edAutoUpdSec->setFocus();
    ShowOptions();
    EXPECT_EQ(frmOptions->Pages->currentWidget(), frmOptions->gbMasm);
    EXPECT_EQ(frmOptions->focusWidget(), frmOptions->TreeView);

    // Escape closes without writing; Enter in the type edit confirms, adding nothing.
    const QByteArray ini = Bytes(Ini());
    frmOptions->CredgeSize->setText("90");
    // Escape leaves the file alone but does not undo the typing: 90 stays in the edit, and the
    // later confirmation with Enter writes it.
    Key(frmOptions->CredgeSize, Qt::Key_Escape);
    EXPECT_FALSE(frmOptions->isVisible());
    EXPECT_EQ(Bytes(Ini()), ini);
    ShowOptions();
    frmOptions->edVarTypeAdd->setText("dw");
    // Enter means confirming the dialog even in the edit for a new type, so dw is not added to the
    // list.
    Key(frmOptions->edVarTypeAdd, Qt::Key_Return);
    EXPECT_FALSE(frmOptions->isVisible());
    EXPECT_EQ(VarTypes(), (QStringList{"db", "dd", "equ"}));
    EXPECT_EQ(IniValue("MainCodeEdit", "RightEdge"), "90");
    EXPECT_EQ(frmCodeEdit->MainEdit->RightEdge(), 90);
}

TEST_F(OptionsTest, CheckBoxesEnableTheirEdits) {
    StartApp();
    const std::pair<QCheckBox*, QLineEdit*> pairs[] = {{frmOptions->chAutoSave, frmOptions->edAutoSaveInterval},
                                                       {frmOptions->chRecent, frmOptions->edRecentCount},
                                                       {frmOptions->chAutoRefresh, frmOptions->edAutoUpdSec}};
    for (auto [box, edit] : pairs)
        for (bool on : {true, false, true}) {
            box->setChecked(on);
            EXPECT_EQ(edit->isEnabled(), on) << box->objectName().toStdString();
        }
}

// ---------------------------------------------------------------------------------------
// Variable types

TEST_F(OptionsTest, VariableTypesAreAddedAndDeletedByTheRules) {
    StartApp();
    auto* o = frmOptions;
    o->edVarTypeAdd->clear();
    // An empty name is passed over without a box.
    o->btnVarAddClick();
    EXPECT_TRUE(Boxes().isEmpty());
    // The comparison ignores case, so DB counts as the db that is already listed.
    o->edVarTypeAdd->setText("DB");
    o->btnVarAddClick();
    EXPECT_EQ(BoxTexts(), QStringList{"Такая переменная уже есть в списке"});
    EXPECT_EQ(VarTypes(), (QStringList{"db", "dd", "equ"}));
    o->edVarTypeAdd->setText("dw");
    o->btnVarAddClick();
    EXPECT_EQ(VarTypes(), (QStringList{"db", "dd", "equ", "dw"}));
    EXPECT_TRUE(o->edVarTypeAdd->text().isEmpty());

    MessageBoxHook::Clear();
    // Row 1 is dd, one of the basic types that cannot be deleted. Row 2 below is equ, which can.
    o->ListBox->setCurrentRow(1);
    o->btnVarDelClick();
    EXPECT_EQ(BoxTexts(), QStringList{"Это основная переменная. Ее удалить нельзя"});
    o->ListBox->setCurrentRow(2);
    o->btnVarDelClick();
    EXPECT_EQ(VarTypes(), (QStringList{"db", "dd", "dw"}));
    ASSERT_TRUE(o->btnOKClick());
    // The types are numbered anew when they are written: dw was row 3, but after equ is deleted it
    // becomes Var2, so the count and the numbers agree without a gap.
    EXPECT_EQ(IniValue("VarEdit", "VarCount"), "3");
    EXPECT_EQ(IniValue("VarEdit", "Var0"), "db");
    EXPECT_EQ(IniValue("VarEdit", "Var1"), "dd");
    EXPECT_EQ(IniValue("VarEdit", "Var2"), "dw");
}

// ---------------------------------------------------------------------------------------
// Reading

TEST_F(OptionsTest, CreationReadsTheFileIntoControlsAndTheVariableEditor) {
    // The file must be written before StartApp(), because the controls are filled during start-up.
    // It leaves out most keys, so the same run shows both read values and defaults.
    WriteFile(Ini(), {"[Program]", "AutoSave=1", "AutoSaveTime=3", "Recent=0", "RecentCount=7", "[ResEdit]",
                      "GrFontStyle=Bold", "GrFontSize=11", "[VarEdit]", "FindVisble=0", "ViewVisble=1", "OnTop=0",
                      "AutoRefresh=4", "VarCount=2", "Var0=db", "Var1=dq"});
    StartApp();
    EXPECT_TRUE(frmOptions->edAutoSaveInterval->isEnabled());
    EXPECT_EQ(frmOptions->edAutoSaveInterval->text(), "3");
    EXPECT_FALSE(frmOptions->edRecentCount->isEnabled());
    EXPECT_EQ(frmOptions->edRecentCount->text(), "7");
    EXPECT_TRUE(frmOptions->RstGutterFont->font().bold());
    EXPECT_EQ(frmOptions->RstGutterFont->font().pointSize(), 11);
    // The file has no section for the main editor, so its sample has the default font and takes
    // nothing from the Bold and 11 of [ResEdit].
    EXPECT_FALSE(frmOptions->CstGutterFont->font().bold());
    EXPECT_EQ(frmOptions->CstGutterFont->font().pointSize(), 9);
    EXPECT_FALSE(frmVarEdit->pFind->isChecked());
    EXPECT_TRUE(frmVarEdit->pView->isChecked());
    EXPECT_FALSE(frmVarEdit->psOnTop->isChecked());
    // isHidden() tells whether the panel itself was hidden. isVisible() would also be false
    // whenever the window around it is not on screen.
    EXPECT_TRUE(frmVarEdit->Panel->isHidden());
    EXPECT_FALSE(frmVarEdit->SynsView->isHidden());
    EXPECT_FALSE(frmVarEdit->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(frmOptions->edAutoUpdSec->text(), "4");
    // AutoRefresh=4 fills in the seconds but does not check the box, and so the timer stays off.
    EXPECT_FALSE(frmOptions->chAutoRefresh->isChecked());
    EXPECT_FALSE(frmVarEdit->Timer->isActive());
    EXPECT_EQ(VarTypes(), (QStringList{"db", "dq"}));
    EXPECT_EQ(IniValue("ResEdit", "GrFontStyle"), "Bold");
    // Creation also completes the file: this key was not in it and now holds the default, while
    // the Bold given above is kept.
    EXPECT_EQ(IniValue("MainCodeEdit", "GrFontSize"), "9");
}

TEST_F(OptionsTest, UnreadableFileIsReportedOnceAndReadsAsDefaults) {
    StartApp();
    frmOptions->CredgeSize->setText("77");
    // The file has to go first, since no folder can be made under a name that is taken by a file.
    QFile::remove(Ini());
    QDir().mkpath(Ini());  // exists, but no file can be read from it
    frmOptions->FormCreate();
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Не удается прочитать файл ") + AppFile("Quarrix.ini")});
    // A failed read sets the default of 150 and does not leave the earlier 77 in the field.
    EXPECT_EQ(frmOptions->CredgeSize->text(), "150");
}

TEST_F(OptionsTest, AssociationBoxesFollowTheStoreAndDriveIt) {
    StartApp();
    RegisterFileType(".qxb", "MASMProject", 0);
    RegisterFileType(".asm", "OtherEditor", 1);
    RegisterFileType(".rc", "Resources", 2);
    // These three boxes are checked in advance, because reading the store can clear them but not
    // set them. Without that, a cleared box could not be told from one that was never checked.
    frmOptions->chASM->setChecked(true);
    frmOptions->chRC->setChecked(true);
    frmOptions->chINC->setChecked(true);
    frmOptions->FormCreate();
    // The project box follows the store; the others are only ever cleared by it.
    EXPECT_TRUE(frmOptions->chQXB->isChecked());
    EXPECT_FALSE(frmOptions->chASM->isChecked());  // names another program
    EXPECT_TRUE(frmOptions->chRC->isChecked());
    EXPECT_FALSE(frmOptions->chINC->isChecked());  // missing
    // The box is unchecked and the type registered again. It stays unchecked on the next read,
    // which shows that the store does not set it.
    UnregisterFileType(".rc");
    frmOptions->chRC->setChecked(false);
    RegisterFileType(".rc", "Resources", 2);
    frmOptions->FormCreate();
    EXPECT_FALSE(frmOptions->chRC->isChecked());

    frmOptions->chQXB->setChecked(false);
    frmOptions->chRC->setChecked(false);
    frmOptions->chINC->setChecked(true);
    // Confirming writes the boxes back to the store. An unchecked box removes its extension, but
    // .asm names another program and is left as it is. For .rc the extension goes while the
    // Resources key stays.
    ASSERT_TRUE(frmOptions->btnOKClick());
    EXPECT_FALSE(AssociationKeyExists(".qxb"));
    EXPECT_EQ(AssociationValue(".asm"), "OtherEditor");
    EXPECT_FALSE(AssociationKeyExists(".rc"));
    EXPECT_TRUE(AssociationKeyExists("Resources"));
    EXPECT_EQ(AssociationValue(".inc"), "Includes");
}

// ---------------------------------------------------------------------------------------
// Pickers

TEST_F(OptionsTest, ColourSquaresPickTheirOwnColour) {
    StartApp();
    auto* o = frmOptions;
    // The three font colour squares are not in this list, as they are tied to a sample label and
    // have a test of their own.
    ColorShape* squares[] = {o->CshSColor, o->CshEColor, o->CshBColor, o->CshREdgeColor,
                             o->RshStartColor, o->RshEndColor, o->RshBorderColor, o->RshREdgeColor,
                             o->AshSColor, o->AshEColor, o->AshBColor, o->AshREdgeColor};
    for (ColorShape* s : squares) {
        const QColor before = s->BrushColor();
        // An empty answer is a cancelled dialog: the square keeps its colour, and the dialog must
        // have been opened with that same colour.
        ColorDialog::QueueAnswer(std::nullopt);
        Press(s);
        EXPECT_EQ(s->BrushColor(), before) << s->objectName().toStdString();
        EXPECT_EQ(ColorDialog::Presets().last(), before);
        ColorDialog::QueueAnswer(QColor(1, 2, 3));
        Press(s);
        EXPECT_EQ(s->BrushColor(), QColor(1, 2, 3)) << s->objectName().toStdString();
    }
    EXPECT_EQ(o->CshFontColor->BrushColor(), QColor(Qt::black));
}

TEST_F(OptionsTest, FontPickersKeepSquareAndSampleTogether) {
    StartApp();
    auto* o = frmOptions;
    ColorDialog::QueueAnswer(QColor(Qt::green));
    // Choosing a font colour has to change two things, the square and the text colour of the
    // sample next to it.
    Press(o->RshFontColor);
    EXPECT_EQ(o->RshFontColor->BrushColor(), QColor(Qt::green));
    EXPECT_EQ(o->RstGutterFont->palette().color(QPalette::WindowText), QColor(Qt::green));

    FontRecord chosen;
    chosen.name = "Arial";
    chosen.size = 12;
    chosen.italic = true;
    ColorDialog::QueueAnswer(QColor(Qt::blue));
    // Here the handler is called directly, and further down AstGutterFontClick() is too; the other
    // picks go through mouse events. Both ways must give the same result.
    o->AshFontColorMouseDown();
    FontDialog::QueueAnswer(chosen);
    Press(o->AstGutterFont);
    // The font dialog opens with what the sample shows, including the colour picked a moment ago.
    EXPECT_EQ(FontDialog::LastPreset().name, "Courier New");
    EXPECT_EQ(FontDialog::LastPreset().size, 9);
    EXPECT_EQ(FontDialog::LastPreset().color, QColor(Qt::blue));
    EXPECT_EQ(o->AstGutterFont->font().family(), "Arial");
    EXPECT_TRUE(o->AstGutterFont->font().italic());
    // The font dialog offers no colour: square and sample keep theirs.
    EXPECT_EQ(o->AshFontColor->BrushColor(), QColor(Qt::blue));
    EXPECT_EQ(o->AstGutterFont->palette().color(QPalette::WindowText), QColor(Qt::blue));

    // A size of 0 is refused with a box, and the sample keeps the 12 points chosen before.
    chosen.size = 0;
    FontDialog::QueueAnswer(chosen);
    o->AstGutterFontClick();
    EXPECT_EQ(BoxTexts(), QStringList{"Недопустимое значение: '0'"});
    EXPECT_EQ(o->AstGutterFont->font().pointSize(), 12);

    ASSERT_TRUE(o->btnOKClick());
    EXPECT_EQ(IniValue("OtherEdit", "GrFontName"), "Arial");
    EXPECT_EQ(IniValue("OtherEdit", "GrFontSize"), "12");
    EXPECT_EQ(IniValue("OtherEdit", "GrFontStyle"), "Italic");
    // Blue is in the highest of the three colour bytes, so it is stored as 0xFF0000, the reverse
    // of the usual RGB notation.
    EXPECT_EQ(IniValue("OtherEdit", "GrFontColor"), QString::number(0xFF0000));
    EXPECT_EQ(IniValue("ResEdit", "GrFontColor"), QString::number(0x00FF00));
    EXPECT_EQ(frmCodeEdit->ResEdit->Gutter().fontColor, QColor(Qt::green));
}

TEST_F(OptionsTest, FolderBrowsersReplaceOnlyOnChoice) {
    StartApp();
    // The empty first answer is a cancelled choice and leaves the path alone. The second click
    // therefore starts from c:\masm32\bin again, as the recorded calls show.
    m_folderAnswers = {"", "/opt/masm/bin"};
    frmOptions->btnMasmBinBrowse->click();
    EXPECT_EQ(frmOptions->edBin->text(), "c:\\masm32\\bin");
    frmOptions->btnMasmBinBrowse->click();
    EXPECT_EQ(frmOptions->edBin->text(), "/opt/masm/bin");
    m_folderAnswers = {"/opt/masm/help"};
    frmOptions->btnMasmHelpBrowse->click();
    EXPECT_EQ(frmOptions->edHelp->text(), "/opt/masm/help");
    EXPECT_EQ(m_browsed, (QStringList{"Укажите путь к bin-папке пакета MASM32|c:\\masm32\\bin",
                                      "Укажите путь к bin-папке пакета MASM32|c:\\masm32\\bin",
                                      "Укажите путь к help-папке пакета MASM32|c:\\masm32\\help"}));
}

// ---------------------------------------------------------------------------------------
// Reset

TEST_F(OptionsTest, ResetAsksThenWritesDefaultsKeepingTheTypes) {
    StartApp();
    frmOptions->CredgeSize->setText("77");
    frmOptions->edVarTypeAdd->setText("dw");
    frmOptions->btnVarAddClick();
    // Confirming puts the changed edge and the added type into the file, so there is something
    // that a refused reset must preserve.
    ASSERT_TRUE(frmOptions->btnOKClick());
    const QByteArray before = Bytes(Ini());

    // The answer is queued before the click because the question is asked inside the handler,
    // which waits for it.
    MessageBoxHook::Answer(mrNo);
    frmMain->nStandartPropertiesClick(nullptr);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, "Загрузить настройки по умолчанию?");
    EXPECT_EQ(Boxes()[0].caption, "Подтверждение сброса настроек");
    EXPECT_EQ(Boxes()[0].icon, MsgIcon::Question);
    EXPECT_EQ(Boxes()[0].buttons, mbYes | mbNo);
    EXPECT_EQ(Bytes(Ini()), before);
    EXPECT_EQ(frmOptions->CredgeSize->text(), "77");

    MessageBoxHook::Answer(mrYes);
    frmMain->nStandartPropertiesClick(nullptr);
    EXPECT_EQ(frmOptions->CredgeSize->text(), "150");
    EXPECT_EQ(IniValue("MainCodeEdit", "RightEdge"), "150");
    EXPECT_EQ(frmCodeEdit->MainEdit->RightEdge(), 150);
    // The reset spares the variable types: db, dd and equ are followed by the added dw, which
    // makes four.
    EXPECT_EQ(IniValue("VarEdit", "VarCount"), "4");
    EXPECT_EQ(IniValue("VarEdit", "Var3"), "dw");
}

// ---------------------------------------------------------------------------------------
// The MASM32 folder check

TEST_F(OptionsTest, MissingMasmFolderAsksForIt) {
    // Without the folder, start-up still goes through: the settings are written and the main
    // window is shown, and frmMasm has been shown as a modal form.
    StartApp(false);
    EXPECT_TRUE(QFile::exists(Ini()));
    EXPECT_TRUE(frmMain->isVisible());
    EXPECT_TRUE(TForm::ModalShown().contains("frmMasm"));
    EXPECT_EQ(frmMasm->Caption(), "Настройка MASM32");

    frmMasm->Edit->clear();
    frmMasm->btnOKClick();
    EXPECT_EQ(BoxTexts(), QStringList{"Укажите папку с пакетом MASM32"});
    EXPECT_EQ(frmOptions->edBin->text(), "c:\\masm32\\bin");

    // With or without a closing backslash the result is the same; a second separator must not get
    // in before bin and help.
    for (const char* typed : {"D:\\masm32", "D:\\masm32\\"}) {
        frmMasm->Edit->setText(typed);
        frmMasm->btnOKClick();
        EXPECT_EQ(frmOptions->edBin->text(), "D:\\masm32\\bin") << typed;
        EXPECT_EQ(frmOptions->edHelp->text(), "D:\\masm32\\help") << typed;
        // Confirming this form writes the paths to the file at once, with no confirmation of the
        // options dialog.
        EXPECT_EQ(IniValue("MASM", "BinPath"), "D:\\masm32\\bin");
        EXPECT_EQ(IniValue("MASM", "HelpPath"), "D:\\masm32\\help");
    }

    m_folderAnswers = {"/opt/masm32"};
    frmMasm->btnBrowseClick();
    EXPECT_EQ(frmMasm->Edit->text(), "/opt/masm32");
    // The browser starts from the text in the edit, which is the last path typed in the loop, with
    // its closing backslash.
    EXPECT_EQ(m_browsed.last(), "Укажите путь к папке с MASM32|D:\\masm32\\");
    // A native folder, as the folder browser gives it, keeps its own separator.
    frmMasm->Edit->setText("/opt/masm32/");
    frmMasm->btnOKClick();
    EXPECT_EQ(frmOptions->edBin->text(), "/opt/masm32/bin");
    EXPECT_EQ(frmOptions->edHelp->text(), "/opt/masm32/help");
}

TEST_F(OptionsTest, PresentMasmFolderIsNotAskedForAndIgnoreConfirms) {
    StartApp(true);
    EXPECT_FALSE(TForm::ModalShown().contains("frmMasm"));
    EXPECT_TRUE(QFile::exists(Ini()));
    frmMasm->Show();
    frmOptions->edRC->setText("/v /x rsrc.rc");
    // Escape in this form acts as a confirmation of the options: the changed edRC text reaches the
    // file. In the options dialog itself Escape writes nothing.
    Key(frmMasm, Qt::Key_Escape);
    EXPECT_FALSE(frmMasm->isVisible());
    EXPECT_EQ(IniValue("MASM", "cOptRc"), "/v /x rsrc.rc");
}

TEST_F(OptionsTest, LinksTurnBlueAndOpenTheirAddress) {
    StartApp();
    struct Link {
        QLabel* label;
        std::function<void()> enter, leave, click;
    } links[] = {
        {frmMasm->lblURL, [] { frmMasm->lblURLMouseEnter(); }, [] { frmMasm->lblURLMouseLeave(); },
         [] { frmMasm->lblURLClick(); }},
        {frmAbout->lblLHomepage, [] { frmAbout->lblLHomepageMouseEnter(); },
         [] { frmAbout->lblLHomepageMouseLeave(); }, [] { frmAbout->lblLHomepageClick(); }},
    };
    // The captions serve as the addresses, so the recorded link must equal the text of the label.
    for (Link& l : links) {
        l.enter();
        EXPECT_EQ(l.label->palette().color(QPalette::WindowText), QColor(Qt::blue));
        l.leave();
        // The colour outside the link depends on the palette, so the check is just that it is no
        // longer blue.
        EXPECT_NE(l.label->palette().color(QPalette::WindowText), QColor(Qt::blue));
        l.click();
        EXPECT_EQ(m_links.last(), l.label->text());
    }
    EXPECT_EQ(frmAbout->Caption(), "О программе");
    EXPECT_EQ(frmAbout->ProductName->text(), "Quarrix");
    EXPECT_TRUE(frmAbout->Version->text().startsWith("Версия "));
    frmAbout->Show();
    frmAbout->OKButton->click();
    EXPECT_FALSE(frmAbout->isVisible());
}

}  // namespace
}  // namespace qx::test

/*
 * Builds the main window, a low strip with the menu bar and the component palette, and routes menu
 * commands to the other windows. The constructor creates the popup, menu, palette and file
 * dialogs; FormCreate then sizes the strip and reads the command line, and the first FormShow
 * loads a project named there and fills the recent-files menu. Menu and popup items share the map
 * m_items, through which names in the tables become actions and handlers. An event filter on the
 * tool windows keeps the check marks true and remembers which windows were hidden by the code
 * editor's mode and not by the user.
 */
#include "workspace/TfrmMain.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/MainUnit.h"
#include "designer/DesignerState.h"
#include "platform/Exceptions.h"
#include "platform/Convert.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/SynExporterHTML.h"
#include "platform/SynExporterRTF.h"
#include "platform/SynExporterTeX.h"
#include "platform/WinPath.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "settings/TfrmAbout.h"
#include "workspace/PalettePictures.h"
#include "settings/TfrmOptions.h"
#include "workspace/TfrmCodeEdit.h"

namespace qx {

TfrmMain* frmMain = nullptr;

namespace {

// Labels and patterns alternate between the bars, so each entry takes two fields and a new one
// must bring both.
const QString kSourceFilter = QStringLiteral(
    "Исходные коды ассемблера [*.asm]|*.asm|Include-файлы [*.inc]|*.inc|Ресурсы [*.rc]|*.rc|"
    "Текстовые файлы [*.txt]|*.txt|Все файлы [*.*]|*.*");
const QString kProjectFilter = QStringLiteral("Проекты Quarrix [*.qxb]|*.qxb|Все файлы [*.*]|*.*");

// One row of the main menu: the item's parent ("" for the menu bar), name, caption,
// shortcut and whether it is a submenu. A name beginning with "-" is a separator.
struct MenuRow {
    // Refers to the name of a submenu row that stands earlier in the table.
    const char* parent;
    const char* name;
    const char* caption;
    const char* shortcut;
    bool submenu;
};

// BuildMenu reads the rows once from top to bottom, so a submenu must come before its children,
// and siblings appear in the order written here. Names are keys of m_items and must be unique,
// which is why the separators are numbered: a second "-1" would replace the first in the map.
const MenuRow kMenu[] = {
    {"", "NFile", "&Файл", "", true},
    {"NFile", "nsNew", "Новый", "", true},
    {"nsNew", "nsNewProject", "Новый Проект", "", false},
    {"nsNew", "nsNewCode", "Новый Код", "", false},
    {"nsNew", "nsNewOtherEdit", "Окно редактирования", "", false},
    {"NFile", "nOpen", "Открыть", "Ctrl+O", false},
    {"NFile", "nSave", "Сохранить", "Ctrl+S", false},
    {"NFile", "nSaveAs", "Сохранить Как...", "", false},
    {"NFile", "nsRecent", "Последние Открытые", "", true},
    {"NFile", "-1", "", "", false},
    {"NFile", "nOpenProject", "Открыть Проект", "", false},
    {"NFile", "nSaveProject", "Сохранить Проект", "Ctrl+Shift+S", false},
    {"NFile", "nSaveProjectAs", "Сохранить Проект Как...", "", false},
    {"NFile", "nExport", "Экспорт", "", true},
    {"nExport", "nsRTF", "RTF", "", false},
    {"nExport", "nsHTML", "HTML", "", false},
    {"nExport", "nsTEX", "TEX", "", false},
    {"NFile", "-2", "", "", false},
    {"NFile", "nExit", "Выход", "Alt+F4", false},
    {"", "NEdit", "&Правка", "", true},
    {"NEdit", "nUndo", "Отменить", "Ctrl+Z", false},
    {"NEdit", "nRedo", "Повторить", "Ctrl+Y", false},
    {"NEdit", "-3", "", "", false},
    {"NEdit", "nCut", "Вырезать", "", false},
    {"NEdit", "nCopy", "Копировать", "", false},
    {"NEdit", "nPaste", "Вставить", "", false},
    {"NEdit", "-4", "", "", false},
    {"NEdit", "nCreateCtrl", "Создать контрол", "", true},
    {"nCreateCtrl", "N1", "Стандартные", "", true},
    {"N1", "nCrButton", "Button", "", false},
    {"N1", "nCrLabel", "Static", "", false},
    {"N1", "nCrEdit", "Edit", "", false},
    {"nCreateCtrl", "N2", "Расширенные", "", true},
    {"N2", "nCrMemo", "Memo", "", false},
    {"N2", "nCrRichEdit", "RichEdit", "", false},
    {"N2", "nCrCheckBox", "CheckBox", "", false},
    {"N2", "nCrRadioButton", "RadioButton", "", false},
    {"N2", "nCrComboBox", "ComboBox", "", false},
    {"N2", "nCrListBox", "ListBox", "", false},
    {"N2", "nCrGroupBox", "GroupBox", "", false},
    {"nCreateCtrl", "N10", "Дополнительные", "", true},
    {"N10", "nCrImage", "Image", "", false},
    {"N10", "nCrTrayIcon", "TrayIcon", "", false},
    {"N10", "nCrShape", "Shape", "", false},
    {"N10", "nCrBevel", "Bevel", "", false},
    {"N10", "nCrOpenDialog", "OpenDialog", "", false},
    {"N10", "nCrSaveDialog", "SaveDialog", "", false},
    {"NEdit", "nSpecialPaste", "Специальная вставка", "", true},
    {"nSpecialPaste", "nsIfelse", "if-else", "", false},
    {"nSpecialPaste", "nsWhile", "while", "", false},
    {"nSpecialPaste", "nsRepeat", "repeat", "", false},
    {"nSpecialPaste", "-5", "", "", false},
    {"nSpecialPaste", "nsWsprintf", "wsprintf", "", false},
    {"nSpecialPaste", "nsMessageBox", "MessageBox", "", false},
    {"NEdit", "nFindAPI", "Найти API-функцию", "F2", false},
    {"NEdit", "-6", "", "", false},
    {"NEdit", "nTextReg", "Регистр букв", "", true},
    {"nTextReg", "nsLowerCase", "нижний регистр", "", false},
    {"nTextReg", "nsUpperCase", "ВЕРХНИЙ РЕГИСТР", "", false},
    {"nTextReg", "nsInvertCase", "иНВЕРТИРОВАТЬ рЕГИСТР", "", false},
    {"nTextReg", "nsBigFLetCase", "Каждое С Большой Буквы", "", false},
    {"NEdit", "nTextAdd", "Добавление и сдвиг", "", true},
    {"nTextAdd", "nsAddCharLeft", "Добавить символы слева", "", false},
    {"nTextAdd", "nsAddCharRight", "Добавить символы справа", "", false},
    {"NEdit", "nTextDel", "Удаление и сдвиг", "", true},
    {"nTextDel", "nsDelCharLeft", "Удалить символы слева", "", false},
    {"nTextDel", "nsDelCharRight", "Удалить символы справа", "", false},
    {"nTextDel", "-7", "", "", false},
    {"nTextDel", "nsDelSpLeft", "Удалить пробелы слева", "", false},
    {"nTextDel", "nsDelSpRight", "Удалить пробелы справа", "", false},
    {"NEdit", "pComment", "Комментарии", "", true},
    {"pComment", "pAddComment", "Закомментировать", "", false},
    {"pComment", "pDelComment", "Убрать комментарии", "", false},
    {"NEdit", "-8", "", "", false},
    {"NEdit", "nFind", "Найти...", "Ctrl+F", false},
    {"NEdit", "nFindNext", "Найти далее", "F3", false},
    {"NEdit", "nReplace", "Заменить...", "Ctrl+R", false},
    {"NEdit", "nGoTo", "Перейти...", "Ctrl+G", false},
    {"", "NProject", "П&роект", "", true},
    {"NProject", "nMASM", "Обновить исходный код", "F8", false},
    {"NProject", "nCompile", "Компилировать", "F9", false},
    {"NProject", "nCompileDOS", "Компилировать [DOS]", "F10", false},
    {"NProject", "nRun", "Запустить", "F11", false},
    {"NProject", "-9", "", "", false},
    {"NProject", "nOpenPrFiles", "Открыть файлы проекта", "", false},
    {"NProject", "nSavePrFiles", "Сохранить файлы проекта", "", false},
    {"NProject", "nOpenPrFolder", "Открыть папку проекта", "", false},
    {"NProject", "-10", "", "", false},
    {"NProject", "nApplyProp", "Применить настройки", "", false},
    {"NProject", "nTerminatePr", "Завершить задачу", "Alt+X", false},
    {"", "NWindow", "&Окно", "", true},
    {"NWindow", "nFormEd", "Редактор формы", "", false},
    {"NWindow", "nCodeEd", "Редактор кода", "", false},
    {"NWindow", "nObjInspector", "Инспектор объектов", "", false},
    {"NWindow", "-11", "", "", false},
    {"NWindow", "nVarEdit", "Редактор переменных", "Alt+V", false},
    {"", "NOptions", "&Настройки", "", true},
    {"NOptions", "nSavePos", "Сохранить позицию", "", false},
    {"NOptions", "-12", "", "", false},
    {"NOptions", "nStandartProperties", "Стандартные настройки", "", false},
    {"NOptions", "nProperties", "Настройки", "Ctrl+P", false},
    {"", "NHelp", "&Помощь", "", true},
    {"NHelp", "nWin32Help", "Win32 Help", "F1", false},
    {"NHelp", "nOpcodes", "Opcodes", "Ctrl+F1", false},
    {"NHelp", "nMASMHelp", "MASM Help", "Shift+F1", false},
    {"NHelp", "-13", "", "", false},
    {"NHelp", "nHelpPr", "Помощь...", "", false},
    {"NHelp", "nAbout", "О программе...", "", false},
};

// The caption is taken by value, so the action's own text keeps its mark: "&Файл" and "П&роект"
// come back as "Файл" and "Проект" for the comparison.
QString StripAccelerator(QString caption) { return caption.remove(u'&'); }

// The item captioned `caption` (accelerator marks aside) among the menu's actions.
QAction* FindByCaption(const QList<QAction*>& actions, const QString& caption) {
    for (QAction* a : actions)
        if (StripAccelerator(a->text()) == caption)
            return a;
    return nullptr;
}

}  // namespace

TfrmMain::TfrmMain() : TForm(QStringLiteral("frmMain")) {
    SetCaption(QStringLiteral("Quarrix"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Keeps the menu bar inside the window on platforms that would move it to a bar of the system.
    // FormCreate counts its height as part of the strip.
    MainMenu1->setNativeMenuBar(false);
    BuildHiddenComponents();  // the design popup's items are wired with the menu's
    BuildMenu();
    SetMenu(MainMenu1);
    SetApplicationMenu(MainMenu1);
    BuildPalette();

    OpenDialog = std::make_unique<FileDialog>(FileDialog::Kind::Open, QStringLiteral("Open File"), kSourceFilter);
    SaveDialog1 = std::make_unique<FileDialog>(FileDialog::Kind::Save, QStringLiteral("Save source code"),
                                               kSourceFilter, QStringLiteral("*.asm"));
    SaveDialog2 = std::make_unique<FileDialog>(FileDialog::Kind::Save, QStringLiteral("Save Project"),
                                               kProjectFilter, QStringLiteral("*.qxb"));
    OpenPrjDlg = std::make_unique<FileDialog>(FileDialog::Kind::Open, QStringLiteral("Open Project"), kProjectFilter);
    ExpSaveDlg = std::make_unique<FileDialog>(FileDialog::Kind::Save, QStringLiteral("Экспорт"),
                                              QStringLiteral("RTF-файлы|*.rtf|HTML-файлы|*.html|TEX-файлы|*.tex|Все файлы|*.*"));
    // Inside the class the member hides the type of the same name, so the type has to be written
    // with qx:: here and in the next two lines.
    SynExporterRTF = std::make_unique<qx::SynExporterRTF>();
    SynExporterHTML = std::make_unique<qx::SynExporterHTML>();
    SynExporterTeX = std::make_unique<qx::SynExporterTeX>();
}

void TfrmMain::BuildPalette() {
    // The palette's hints show while any window of the program is active, not only the
    // strip (Qt's own rule).
    auto hintsFollow = [this](Qt::ApplicationState state) {
        setAttribute(Qt::WA_AlwaysShowToolTips, state == Qt::ApplicationActive);
    };
    connect(qApp, &QGuiApplication::applicationStateChanged, this, hintsFollow);
    // The signal reports changes only, so the slot is called once by hand to take the state that
    // already holds.
    hintsFollow(QGuiApplication::applicationState());
    ImageList2 = PalettePictures();
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setWindowTitle(QString());
    ToolBar->setIconSize(QSize(22, 22));
    ToolBar->setMovable(false);
    ToolBar->setStyleSheet(QStringLiteral("QToolBar { border: 1px solid palette(mid); } "
                                          "QToolButton { width: 29px; height: 28px; padding: 0px; }"));
    ClientLayout()->addWidget(ToolBar);
    PaletteGroup = new QActionGroup(this);
    // At most one palette button is down, and a click on the pressed one releases it. Plain
    // exclusivity would not let the user return to having no component chosen.
    PaletteGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // Name, hint and picture of each button; a divider before the names that follow "|".
    const struct {
        const char* name;
        const char* hint;
        // Index into ImageList2, which is not the place on the strip: Shape is the thirteenth
        // button but takes picture 14, while OpenDialog, the fifteenth, takes 12. Moving a row is
        // therefore harmless to its picture, but renumbering by position would swap pictures.
        int picture;
        bool dividerBefore;
    } buttons[] = {
        {"CreateButton", "Button", 0, false},         {"CreateLabel", "Label", 1, false},
        {"CreateEdit", "Edit", 2, false},             {"CreateMemo", "Memo", 3, true},
        {"CreateRichEdit", "RichEdit", 4, false},     {"CreateCheckBox", "CheckBox", 5, false},
        {"CreateRadioButton", "RadioButton", 6, false}, {"CreateComboBox", "ComboBox", 7, false},
        {"CreateListBox", "ListBox", 8, false},       {"CreateGroupBox", "GroupBox", 9, false},
        {"CreateImage", "Image", 10, true},           {"CreateTrayIcon", "TrayIcon", 11, false},
        {"CreateShape", "Shape", 14, false},          {"CreateBevel", "Bevel", 15, false},
        {"CreateOpenDialog", "OpenDialog", 12, false}, {"CreateSaveDialog", "SaveDialog", 13, false},
    };
    auto* spacer = new QWidget(ToolBar);
    spacer->setFixedWidth(8);
    ToolBar->addWidget(spacer);
    for (const auto& b : buttons) {
        if (b.dividerBefore)
            ToolBar->addSeparator();
        QAction* a = ToolBar->addAction(QIcon(ImageList2.value(b.picture)), QString::fromLatin1(b.hint));
        // The name, not the hint, is what PaletteButton searches for. The two differ, as in
        // "CreateLabel" with the hint "Label".
        a->setObjectName(QString::fromLatin1(b.name));
        a->setToolTip(QString::fromLatin1(b.hint));
        a->setCheckable(true);
        // The action carries its picture number, so code that holds the action can get the picture
        // without this local table.
        a->setData(b.picture);
        PaletteGroup->addAction(a);
    }
}

// Has to run before BuildMenu: the popup items entered into m_items here are looked up there by
// name when the handlers are connected, and would otherwise come back as null.
void TfrmMain::BuildHiddenComponents() {
    EdTmp = new QLineEdit(this);
    EdTmp->setObjectName(QStringLiteral("EdTmp"));
    EdTmp->hide();
    ImageList1 = PlaceholderPictures();
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const struct {
        const char* name;
        const char* caption;
    } popup[] = {{"pBringToFront", "Перенести наверх"}, {"pSendToBack", "Отослать назад"}, {"pSeparator", ""},
                 {"pShowCtrl", "Показать"}, {"pFindCtrl", "Найти в исходном коде"}, {"pDelete", "Удалить"}};
    for (const auto& item : popup) {
        // An empty caption makes a separator. It is named and entered into m_items like the
        // others, so it too can be found through MenuItem.
        QAction* a = *item.caption ? PopupMenu1->addAction(QString::fromUtf8(item.caption)) : PopupMenu1->addSeparator();
        a->setObjectName(QString::fromLatin1(item.name));
        m_items.insert(a->objectName(), a);
    }
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    // In this method Timer gets its interval of half a second and TimAutoSave its slot; neither is
    // started here.
    Timer->setInterval(500);
    TimAutoSave = new QTimer(this);
    TimAutoSave->setObjectName(QStringLiteral("TimAutoSave"));
    connect(TimAutoSave, &QTimer::timeout, this, [this] { TimAutoSaveTimer(); });
}

// Compares object names one by one and gives nullptr for a name that no palette button has, so
// callers need to test the result.
QAction* TfrmMain::PaletteButton(const QString& name) const {
    for (QAction* a : PaletteGroup->actions())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

bool TfrmMain::event(QEvent* e) {
    // Dispatch sees the event first. When it returns true, the event counts as handled and the
    // base form never gets it.
    if (Dispatch(e))
        return true;
    return TForm::event(e);
}

// Defined in this file, where the exporters' headers are included, since a unique_ptr needs the
// complete type to delete its object.
TfrmMain::~TfrmMain() = default;

// Works in two passes. The first turns the rows of kMenu into menus, items and separators and
// enters them into m_items; the second connects names to methods. Handlers can be attached only
// after the first pass, because they are found through that map.
void TfrmMain::BuildMenu() {
    QHash<QString, QMenu*> menus;
    for (const MenuRow& row : kMenu) {
        const QString parent = QString::fromUtf8(row.parent);
        const QString name = QString::fromUtf8(row.name);
        // Null stands for the menu bar. In kMenu the rows with an empty parent are all submenus,
        // and that branch alone tests for null; a plain item or separator placed at the top level
        // would call through a null pointer.
        QMenu* parentMenu = parent.isEmpty() ? nullptr : menus.value(parent);
        QAction* action = nullptr;
        if (name.startsWith(u'-')) {
            action = parentMenu->addSeparator();
        } else if (row.submenu) {
            auto* menu = new QMenu(QString::fromUtf8(row.caption), this);
            menu->setObjectName(name);
            // Entered at once, so that the rows after this one can already name the menu as their
            // parent.
            menus.insert(name, menu);
            action = parentMenu ? parentMenu->addMenu(menu) : MainMenu1->addMenu(menu);
        } else {
            action = parentMenu->addAction(QString::fromUtf8(row.caption));
            // Tests the first character: the empty string means no shortcut, so no empty key
            // sequence is set.
            if (*row.shortcut)
                action->setShortcut(QKeySequence(QString::fromUtf8(row.shortcut)));
        }
        action->setObjectName(name);
        // For a submenu the stored action is the one that opens it, which lets SubMenu reach the
        // menu through the same map.
        m_items.insert(name, action);
    }
    nsRecent = MenuItem("nsRecent");
    nCodeEd = MenuItem("nCodeEd");
    nFormEd = MenuItem("nFormEd");
    nObjInspector = MenuItem("nObjInspector");
    nMASMHelp = MenuItem("nMASMHelp");
    nOpcodes = MenuItem("nOpcodes");
    nTerminatePr = MenuItem("nTerminatePr");
    // The marks start on as a default. WatchToolWindows later replaces them with the real
    // visibility of the three windows.
    for (QAction* a : {nFormEd, nCodeEd, nObjInspector}) {
        a->setCheckable(true);
        a->setChecked(true);
    }
    nTerminatePr->setEnabled(false);

    using Handler = void (TfrmMain::*)(QObject*);
    const struct {
        // Must match a name in kMenu or in the design popup, since the action found for it is
        // connected without a test for null. The compiler cannot notice a misspelt name.
        const char* item;
        Handler handler;
    } handlers[] = {
        {"nOpen", &TfrmMain::nOpenClick},
        {"nExit", &TfrmMain::nExitClick},
        {"nsRTF", &TfrmMain::nsRTFClick},
        {"nsHTML", &TfrmMain::nsHTMLClick},
        {"nsTEX", &TfrmMain::nsTEXClick},
        {"nOpenProject", &TfrmMain::nOpenProjectClick},
        {"nApplyProp", &TfrmMain::nApplyPropClick},
        {"nUndo", &TfrmMain::nUndoClick},
        {"nRedo", &TfrmMain::nRedoClick},
        {"nCut", &TfrmMain::nCutClick},
        {"nCopy", &TfrmMain::nCopyClick},
        {"nPaste", &TfrmMain::nPasteClick},
        {"nsNewOtherEdit", &TfrmMain::nsNewOtherEditClick},
        {"nFormEd", &TfrmMain::nFormEdClick},
        {"nCodeEd", &TfrmMain::nCodeEdClick},
        {"nObjInspector", &TfrmMain::nObjInspectorClick},
        {"nWin32Help", &TfrmMain::nWin32HelpClick},
        {"nOpcodes", &TfrmMain::nOpcodesClick},
        {"nMASMHelp", &TfrmMain::nMASMHelpClick},
        {"nHelpPr", &TfrmMain::nHelpPrClick},
        {"nAbout", &TfrmMain::nAboutClick},
        {"nProperties", &TfrmMain::nPropertiesClick},
        {"nMASM", &TfrmMain::nMASMClick},
        {"nOpenPrFiles", &TfrmMain::nOpenPrFilesClick},
        {"pBringToFront", &TfrmMain::pBringToFrontClick},
        {"pSendToBack", &TfrmMain::pSendToBackClick},
        {"pShowCtrl", &TfrmMain::pShowCtrlClick},
        {"pFindCtrl", &TfrmMain::pFindCtrlClick},
        {"pDelete", &TfrmMain::pDeleteClick},
        {"nsNewProject", &TfrmMain::nsNewProjectClick},
        {"nsNewCode", &TfrmMain::nsNewCodeClick},
        {"nSaveProject", &TfrmMain::nSaveProjectClick},
        {"nSaveProjectAs", &TfrmMain::nSaveProjectAsClick},
        {"nCrButton", &TfrmMain::nCrButtonClick},
        {"nCrLabel", &TfrmMain::nCrLabelClick},
        {"nCrEdit", &TfrmMain::nCrEditClick},
        {"nCrMemo", &TfrmMain::nCrMemoClick},
        {"nCrRichEdit", &TfrmMain::nCrRichEditClick},
        {"nCrCheckBox", &TfrmMain::nCrCheckBoxClick},
        {"nCrRadioButton", &TfrmMain::nCrRadioButtonClick},
        {"nCrComboBox", &TfrmMain::nCrComboBoxClick},
        {"nCrListBox", &TfrmMain::nCrListBoxClick},
        {"nCrGroupBox", &TfrmMain::nCrGroupBoxClick},
        {"nCrImage", &TfrmMain::nCrImageClick},
        {"nCrTrayIcon", &TfrmMain::nCrTrayIconClick},
        {"nCrShape", &TfrmMain::nCrShapeClick},
        {"nCrBevel", &TfrmMain::nCrBevelClick},
        {"nCrOpenDialog", &TfrmMain::nCrOpenDialogClick},
        {"nCrSaveDialog", &TfrmMain::nCrSaveDialogClick},
        {"nsIfelse", &TfrmMain::nsIfelseClick},
        {"nsWhile", &TfrmMain::nsWhileClick},
        {"nsRepeat", &TfrmMain::nsRepeatClick},
        {"nsWsprintf", &TfrmMain::nsWsprintfClick},
        {"nsMessageBox", &TfrmMain::nsMessageBoxClick},
        {"nFindAPI", &TfrmMain::nFindAPIClick},
        {"nsLowerCase", &TfrmMain::nsLowerCaseClick},
        {"nsUpperCase", &TfrmMain::nsUpperCaseClick},
        {"nsInvertCase", &TfrmMain::nsInvertCaseClick},
        {"nsBigFLetCase", &TfrmMain::nsBigFLetCaseClick},
        {"nsAddCharLeft", &TfrmMain::nsAddCharLeftClick},
        {"nsAddCharRight", &TfrmMain::nsAddCharRightClick},
        {"nsDelCharLeft", &TfrmMain::nsDelCharLeftClick},
        {"nsDelCharRight", &TfrmMain::nsDelCharRightClick},
        {"nsDelSpLeft", &TfrmMain::nsDelSpLeftClick},
        {"nsDelSpRight", &TfrmMain::nsDelSpRightClick},
        {"pAddComment", &TfrmMain::pAddCommentClick},
        {"pDelComment", &TfrmMain::pDelCommentClick},
        {"nFind", &TfrmMain::nFindClick},
        {"nFindNext", &TfrmMain::nFindNextClick},
        {"nReplace", &TfrmMain::nReplaceClick},
        {"nGoTo", &TfrmMain::nGoToClick},
        {"nCompile", &TfrmMain::nCompileClick},
        {"nCompileDOS", &TfrmMain::nCompileDOSClick},
        {"nRun", &TfrmMain::nRunClick},
        {"nSavePrFiles", &TfrmMain::nSavePrFilesClick},
        {"nOpenPrFolder", &TfrmMain::nOpenPrFolderClick},
        {"nTerminatePr", &TfrmMain::nTerminatePrClick},
        {"nVarEdit", &TfrmMain::nVarEditClick},
        {"nSavePos", &TfrmMain::nSavePosClick},
        {"nStandartProperties", &TfrmMain::nStandartPropertiesClick},
    };
    for (const auto& h : handlers) {
        QAction* a = MenuItem(QString::fromLatin1(h.item));
        // Copied out because the lambda outlives this method, while the table and the loop's
        // reference into it end with it.
        const Handler handler = h.handler;
        // Qt flips a checkable action before it emits triggered. The lambda flips it back, so the
        // handler starts from the mark the user saw: with nFormEd on, Qt turns it off, this turns
        // it on, and nFormEdClick turns it off and hides the window. Without this step the two
        // flips would cancel out and the click would change nothing.
        connect(a, &QAction::triggered, this, [this, a, handler] {
            // The handlers set their own check marks.
            if (a->isCheckable())
                a->setChecked(!a->isChecked());
            (this->*handler)(a);
        });
    }
    // Saving is connected by direct calls and not through the table. Neither item is made
    // checkable, so the step that restores the mark is not needed for them.
    QAction* save = MenuItem("nSave");
    connect(save, &QAction::triggered, this, [this, save] { nSaveClick(save); });
    QAction* saveAs = MenuItem("nSaveAs");
    connect(saveAs, &QAction::triggered, this, [this, saveAs] { nSaveAsClick(saveAs); });
}

// Covers menu items, submenus, separators and the design popup's items alike; an unknown name
// gives nullptr.
QAction* TfrmMain::MenuItem(const QString& name) const { return m_items.value(name); }

// Gives nullptr both for an unknown name and for an item that opens no submenu.
QMenu* TfrmMain::SubMenu(const QString& name) const {
    QAction* a = MenuItem(name);
    return a ? a->menu() : nullptr;
}

void TfrmMain::FormCreate() {
    // The window is a strip: its height allows the menu bar and the palette only.
    const int nonClient = (frameGeometry().height() - height()) + MainMenu1->sizeHint().height();
    const int sideBorder = (frameGeometry().width() - width()) / 2;
    const int f = nonClient - sideBorder;
    const int frame = frameGeometry().height() - height();
    setMinimumHeight(f + 33 - frame);
    setMaximumHeight(f + 38 - frame);

    const QString arg = CommandLineArguments.isEmpty() ? QString() : CommandLineArguments.first();
    // Upper case makes the comparison independent of how the name was typed. Without an argument
    // the extension is empty and the last branch runs.
    const QString ext = ExtractFileExt(arg).toUpper();
    if (ext == QLatin1String(".ASM") || ext == QLatin1String(".RC") || ext == QLatin1String(".INC")) {
        // The palette's window title serves as a store for the kind of start-up file: "asm", "rc"
        // or "inc" here, "masm" for a project, and still empty from BuildPalette when neither was
        // given. For ".INC", mid(1) drops the dot and leaves "inc". The path itself waits in
        // OpenDialog.
        ToolBar->setWindowTitle(ext.mid(1).toLower());
        OpenDialog->SetFileName(arg);
    } else if (ext == QLatin1String(".QXB") || ext == QLatin1String(".MASM")) {
        SetState(WindowState::Maximized);
        // The project is only noted at this point; the first FormShow loads it. Both project
        // extensions get the kind "masm", which is what FormShow tests.
        StartupProjectPath = arg;
        StartupFileKind = QStringLiteral("masm");
        ToolBar->setWindowTitle(QStringLiteral("masm"));
    } else {
        SetState(WindowState::Maximized);
    }

    BoolPickList = {"True", "False"};
    AssociatePickList = {"WM_CREATE"};
    RestoreOnPickList = RestoreOnEntries();
    ShapeTypePickList = {"Circle", "Ellipse", "Rectangle", "RoundRect", "RoundSquare", "Square"};
    PenStylePickList = PenStyleEntries();
    BrushStylePickList = BrushStyleEntries();
    InnerBorderPickList = {"BDR_RAISEDINNER", "BDR_SUNKENINNER"};
    OuterBorderPickList = {"BDR_RAISEDOUTER", "BDR_SUNKENOUTER"};
    BorderTypePickList = BorderTypeEntries();
}

// Marks the end of start-up and takes the present design as the state that later changes are
// measured against. FormShow relies on the flag to recognise a first showing that comes after this
// call.
void TfrmMain::StartupFinished() {
    m_startupFinished = true;
    SetDesignBaseline();
    // A window manager frames the design window after it was shown, which moves its
    // outer edges: the start's design is taken again once that has happened, unless a
    // command began, loaded or saved one since.
    QTimer::singleShot(500, this, [this, atStart = m_designBaseline] {
        // atStart is a copy made when the timer was set, so equality means that the baseline has
        // not been replaced by a different one during the half second. A changed baseline belongs
        // to a newer design and is left alone.
        if (m_designBaseline == atStart)
            SetDesignBaseline();
    });
}

void TfrmMain::FormShow() {
    // The command-line project and the recent-files items belong to the first showing
    // only; the main window is shown again each time the code editor leaves its
    // maximised mode.
    const bool first = !m_shownOnce;
    // Set before the project is loaded, so that a showing which happens during the load already
    // counts as a later one and does not load it again.
    m_shownOnce = true;
    if (first && StartupFileKind == QLatin1String("masm"))
        LoadProject(StartupProjectPath);
    // Shown first after start-up (a command-line source kept it hidden), its apply of
    // the sheet is no change of the user's.
    const bool unchanged = first && m_startupFinished && !DesignChanged();
    nApplyPropClick(this);
    // The comparison was made before the sheet was applied. A design that already differed from
    // the baseline keeps its old baseline, so the user's change still counts as a change.
    if (unchanged)
        SetDesignBaseline();

    if (first) {
        if (!frmOptions->chRecent->isChecked()) {
            nsRecent->setVisible(false);
        } else {
            // The key names of the section are the file paths themselves; the values are not read
            // here.
            const QStringList keys = SettingsIni->ReadSection(QStringLiteral("Recent"));
            if (keys.isEmpty()) {
                nsRecent->setVisible(false);
            } else {
                // This search goes by caption and not by m_items, so both texts must equal those
                // in kMenu without the accelerator mark. If either is reworded in one place only,
                // recent stays null and the loop adds nothing.
                QAction* file = FindByCaption(MainMenu1->actions(), QStringLiteral("Файл"));
                QAction* recent = file && file->menu()
                                      ? FindByCaption(file->menu()->actions(), QStringLiteral("Последние Открытые"))
                                      : nullptr;
                const int count = StrToInt(frmOptions->edRecentCount->text());
                // The smaller number wins: a setting of 10 with 3 stored paths gives 3 items. Zero
                // or a negative setting adds none, because the loop's test fails at once.
                const int k = std::min<int>(count, int(keys.size()));
                for (int i = 0; recent && recent->menu() && i < k; ++i) {
                    const QString& path = keys[i];
                    // A path such as C:\src\a.asm is shown as "[a.asm] - C:\src\a.asm".
                    QAction* item = recent->menu()->addAction(
                        QStringLiteral("[") + ExtractFileName(path) + QStringLiteral("] - ") + path);
                    // The bare path travels with the action, since the caption mixes it with the
                    // file name. The slot passes on the item, not the path.
                    item->setStatusTip(path);
                    item->setToolTip(path);
                    connect(item, &QAction::triggered, this, [this, item] { RecentFileClick(item); });
                }
            }
        }
    }

    // Done at every showing, not just the first, so a help folder changed in the options takes
    // effect the next time this window appears.
    const QString help = frmOptions->edHelp->text();
    nMASMHelp->setVisible(FileExists(JoinPath(help, QStringLiteral("Masm32.hlp"))));
    nOpcodes->setVisible(FileExists(JoinPath(help, QStringLiteral("Opcodes.hlp"))));
}

void TfrmMain::FormDestroy() {
    DeleteFile(AppFile(QStringLiteral("project.ini")));
    // These files need not exist, for example after a session without a build, so each is tested
    // before it is deleted.
    for (const char* name : {"assemble.bat", "err_asm.log", "err_rc.log", "Project\\rsrc.rc", "Project\\rsrc.obj"})
        if (FileExists(AppFile(QString::fromLatin1(name))))
            DeleteFile(AppFile(QString::fromLatin1(name)));
    FreeSharedLists();
}


// ---------------------------------------------------------------- tool windows

void TfrmMain::nFormEdClick(QObject*) {
    // The handler flips the mark itself and then lets the window follow it, so a direct call from
    // code has the same effect as a click on the menu.
    nFormEd->setChecked(!nFormEd->isChecked());
    frmFormEdit->SetVisible(nFormEd->isChecked());
    m_hiddenForMode.removeAll(frmFormEdit);  // the user's choice, not the mode's
}

void TfrmMain::nObjInspectorClick(QObject*) {
    nObjInspector->setChecked(!nObjInspector->isChecked());
    frmObjInspector->SetVisible(nObjInspector->isChecked());
    // Hiding or showing the inspector by this command must also outlast the end of the code
    // editor's mode, so its entry is dropped here.
    m_hiddenForMode.removeAll(frmObjInspector);
}

// Needs the three windows to exist already. Each is filtered and has its mark set once by hand,
// since the filter reports only later changes. The code editor is watched for its mark, but does
// not go into m_hiddenForMode.
void TfrmMain::WatchToolWindows() {
    const QList<TForm*> tools = {frmFormEdit, frmObjInspector};
    for (TForm* w : tools + QList<TForm*>{frmCodeEdit}) {
        w->installEventFilter(this);
        SyncWindowCheck(w);
    }
    // A tool window that starts hidden under a maximised code editor is the mode's doing.
    if (frmCodeEdit->State() == WindowState::Maximized)
        for (TForm* w : tools)
            if (!w->isVisible())
                m_hiddenForMode.append(w);
}

// A minimised code editor counts as not shown, although Qt still calls it visible. With the mark
// off, the next click in nCodeEdClick turns it on and brings the window back; with the mark on,
// that click would hide it.
void TfrmMain::SyncWindowCheck(QObject* window) {
    if (window == frmFormEdit)
        nFormEd->setChecked(frmFormEdit->isVisible());
    else if (window == frmObjInspector)
        nObjInspector->setChecked(frmObjInspector->isVisible());
    else if (window == frmCodeEdit)
        nCodeEd->setChecked(frmCodeEdit->isVisible() && frmCodeEdit->State() != WindowState::Minimized);
}

// Tells why a tool window vanished. A close by the user sends Close and then Hide, while a hide
// from code sends Hide alone, so m_closing carries the difference from one event to the next. The
// events are only observed: each one still goes on to the base class.
bool TfrmMain::eventFilter(QObject* watched, QEvent* e) {
    const bool toolWindow = watched == frmFormEdit || watched == frmObjInspector;
    switch (e->type()) {
        case QEvent::Close:
            if (toolWindow)
                m_closing = watched;
            break;
        case QEvent::Hide:
            // A spontaneous hide comes from the window system, as when a window is minimised, and
            // says nothing about the mode, so it is not recorded.
            if (toolWindow && !e->spontaneous()) {
                const bool closed = m_closing == watched;
                // Cleared once used, so that an earlier close is not taken for the cause of the
                // next hide.
                m_closing = nullptr;
                const WindowState mode = frmCodeEdit->State();
                // A hide is put down to the mode only if it was no close and the code editor is
                // maximised or minimised at that moment. The contains test keeps a window from
                // being listed twice.
                if (!closed && mode != WindowState::Normal && !m_hiddenForMode.contains(watched))
                    m_hiddenForMode.append(static_cast<QWidget*>(watched));
            }
            SyncWindowCheck(watched);
            break;
        case QEvent::Show:
            // A window that is on screen again has nothing left to restore, whoever showed it.
            m_hiddenForMode.removeAll(static_cast<QWidget*>(watched));
            SyncWindowCheck(watched);
            break;
        case QEvent::WindowStateChange:
            SyncWindowCheck(watched);
            break;
        default: break;
    }
    return TForm::eventFilter(watched, e);
}

void TfrmMain::ShowToolWindowsAfterMode() {
    // The list is taken out before anything is shown, because SetVisible sends a Show event and
    // eventFilter then edits m_hiddenForMode. The copy stays whole for both windows, and the
    // member starts empty for the next mode.
    const QList<QPointer<QWidget>> hidden = std::exchange(m_hiddenForMode, {});
    // The mark alone is not enough, since eventFilter turned it off when the mode hid the window.
    // Hidden by the mode, the mark is off but the list has the window, so it returns; closed by
    // the user, it is in neither and stays hidden.
    frmFormEdit->SetVisible(nFormEd->isChecked() || hidden.contains(frmFormEdit));
    frmObjInspector->SetVisible(nObjInspector->isChecked() || hidden.contains(frmObjInspector));
}

void TfrmMain::nCodeEdClick(QObject*) {
    nCodeEd->setChecked(!nCodeEd->isChecked());
    if (!nCodeEd->isChecked()) {
        // Putting the mark back cancels the flip at the top, so the menu keeps showing the window
        // as open.
        if (frmCodeEdit->State() == WindowState::Maximized)
            nCodeEd->setChecked(true);  // the maximised code editor cannot be hidden
        else
            frmCodeEdit->Hide();
        return;
    }
    // Restored before Show, because showing a minimised window does not by itself bring it back
    // from that state.
    if (frmCodeEdit->State() == WindowState::Minimized)
        frmCodeEdit->SetState(WindowState::Normal);
    frmCodeEdit->Show();
}

// ---------------------------------------------------------------- help

bool TfrmMain::ShowHelpKeyword(QWidget*, const QString& helpFile, const QString& keyword) {
    Q_UNUSED(keyword);  // no help viewer here takes a keyword: the file is opened as a whole
    // The two failures differ: a missing file is reported in a box and gives false, while a file
    // that exists but cannot be opened throws. A caller that tests only the result does not see
    // the second case.
    if (!FileExists(helpFile)) {
        MessageDlg(QStringLiteral("Отсутствует файл справки ") + helpFile, QStringLiteral("Файл не найден"),
                   MsgIcon::Error, mbOK, this);
        return false;
    }
    if (!ShellOpen(helpFile))
        throw Exception(QStringLiteral("Не удается открыть файл справки ") + helpFile);
    return true;
}

// The word comes from MainEdit whichever page is active, as in the two commands below. The folder
// is read from the options at each click, so a new setting works at once.
void TfrmMain::nWin32HelpClick(QObject*) {
    ShowHelpKeyword(this, JoinPath(frmOptions->edHelp->text(), QStringLiteral("win32.hlp")),
                    frmCodeEdit->MainEdit->WordAtCursor());
}

void TfrmMain::nOpcodesClick(QObject*) {
    ShowHelpKeyword(this, JoinPath(frmOptions->edHelp->text(), QStringLiteral("OPCODES.hlp")),
                    frmCodeEdit->MainEdit->WordAtCursor());
}

void TfrmMain::nMASMHelpClick(QObject*) {
    ShowHelpKeyword(this, JoinPath(frmOptions->edHelp->text(), QStringLiteral("MASM32.hlp")),
                    frmCodeEdit->MainEdit->WordAtCursor());
}

// The program's own help is found through AppFile and does not depend on the help folder in the
// options. It has its own check because its message names the file without the path.
void TfrmMain::nHelpPrClick(QObject*) {
    const QString chm = AppFile(QStringLiteral("help.chm"));
    if (!FileExists(chm)) {
        MessageDlg(QStringLiteral("Отсутствует файл справки help.chm"), QStringLiteral("Файл не найден"),
                   MsgIcon::Error, mbOK, this);
        return;
    }
    if (!ShellOpen(chm))
        throw Exception(QStringLiteral("Не удается открыть файл справки ") + chm);
}

void TfrmMain::nAboutClick(QObject*) { frmAbout->ShowModal(); }

void TfrmMain::nPropertiesClick(QObject*) { frmOptions->ShowModal(); }

// ---------------------------------------------------------------- source refresh

void TfrmMain::nMASMClick(QObject*) { UpdateSourceCode(); }


namespace {
// The Edit menu acts on the editor of the active page.
template <typename F>
void OnActiveEditor(F&& f) {
    // With no editor on the active page the command does nothing, so the handlers below need no
    // test of their own.
    if (SynEdit* ed = frmCodeEdit->ActiveEditor())
        f(ed);
}
}  // namespace

void TfrmMain::nUndoClick(QObject*) { OnActiveEditor([](SynEdit* ed) { ed->Undo(); }); }
void TfrmMain::nRedoClick(QObject*) { OnActiveEditor([](SynEdit* ed) { ed->Redo(); }); }
void TfrmMain::nCutClick(QObject*) { OnActiveEditor([](SynEdit* ed) { ed->CutToClipboard(); }); }
void TfrmMain::nCopyClick(QObject*) { OnActiveEditor([](SynEdit* ed) { ed->CopyToClipboard(); }); }
void TfrmMain::nPasteClick(QObject*) { OnActiveEditor([](SynEdit* ed) { ed->PasteFromClipboard(); }); }

// The code editor owns the pages and does the work; this window is passed on as the sender in
// place of the menu action.
void TfrmMain::nsNewOtherEditClick(QObject*) { frmCodeEdit->pNewPageClick(this); }

}  // namespace qx

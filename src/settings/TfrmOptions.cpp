#include "settings/TfrmOptions.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>

#include <limits>
#include <tuple>

#include "app/MainUnit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/Application.h"
#include "platform/Colors.h"
#include "platform/Convert.h"
#include "platform/Exceptions.h"
#include "platform/FileAssociations.h"
#include "platform/MessageBox.h"
#include "platform/WinPath.h"
#include "settings/EditorSettings.h"
#include "settings/SettingsFile.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"
#include "workspace/TfrmVarEdit.h"

namespace qx {

TfrmOptions* frmOptions = nullptr;

// ---------------------------------------------------------------------------------------
// Folder browser

namespace {
// While this is set, Browse returns its answer unchanged and shows no dialog.
FolderBrowser::Hook g_folderHook;
}  // namespace

QString FolderBrowser::Browse(QWidget* owner, const QString& title, const QString& start) {
    if (g_folderHook)
        return g_folderHook(title, start);
    // A start folder that does not exist is replaced by an empty string, which leaves the choice
    // of the first folder to QFileDialog. A cancelled dialog returns a null string, so callers
    // test the result with isEmpty() before they overwrite a field.
    const QString from = DirectoryExists(start) ? NativePath(start) : QString();
    return QFileDialog::getExistingDirectory(owner, title, from, QFileDialog::ShowDirsOnly);
}

void FolderBrowser::SetHook(Hook hook) { g_folderHook = std::move(hook); }

// ---------------------------------------------------------------------------------------
// Building the dialog

namespace {

// A bare name: AppFile makes the path from it, both for reading in FormCreate and for writing in
// btnOKClick, so the two sides cannot drift apart.
const QString kSettingsFile = QStringLiteral("Quarrix.ini");

QCheckBox* Check(QWidget* parent, const QString& name, const QString& text, bool checked) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    c->setChecked(checked);
    return c;
}
QLineEdit* Edit(QWidget* parent, const QString& name, const QString& text) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    return e;
}
ColorShape* Square(QWidget* parent, const QString& name, int color) {
    auto* s = new ColorShape(ColorFromValue(color), parent);
    s->setObjectName(name);
    s->setCursor(Qt::PointingHandCursor);
    return s;
}
QGroupBox* Group(QWidget* parent, const QString& name, const QString& title) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    return g;
}
QPushButton* Button(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // An auto-default button in a QDialog answers Enter itself. Here Enter confirms the whole
    // dialog through FormKeyDown, so the buttons must not claim it.
    b->setAutoDefault(false);
    return b;
}
QFrame* Line(QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// A QFont carries no colour, so the sample label's palette is where the gutter font's colour
// lives. ProfileOf reads it from there, and whatever changes it must also repaint the shFont
// square to keep the two equal.
QColor SampleColor(const QLabel* sample) { return sample->palette().color(QPalette::WindowText); }
void SetSampleColor(QLabel* sample, const QColor& c) {
    QPalette p = sample->palette();
    p.setColor(QPalette::WindowText, c);
    sample->setPalette(p);
}

// Gives the word kept in grFontStyle. The combined case is tested first, because a bold italic
// font would otherwise stop at "Bold" and lose its slant. Underline and strike-out have no word
// and are not kept.
QString StyleWord(const QFont& f) {
    if (f.bold() && f.italic())
        return QStringLiteral("Bold+Italic");
    if (f.bold())
        return QStringLiteral("Bold");
    if (f.italic())
        return QStringLiteral("Italic");
    return QStringLiteral("Normal");
}

// An interval in milliseconds that a QTimer can hold.
int TimerInterval(int count, int unitMs) {
    // The product is formed in 64 bits and then cut to the int range. For example, 40000 minutes
    // at 60000 ms are 2400000000 ms, above the int limit of 2147483647, so the result is
    // 2147483647 and not a negative number. Negative counts are not handled here;
    // CheckNumberFields refuses them earlier.
    const qint64 ms = qint64(count) * unitMs;
    return int(qMin<qint64>(ms, std::numeric_limits<int>::max()));
}

// Ties a check box to the file type it controls. The box is a pointer to member, so the table can
// be a constant that exists before the form does, and a method reaches its own box with
// this->*a.box.
struct Association {
    QCheckBox* TfrmOptions::*box;
    const char* extension;
    const char* fileType;
    int icon;
};
// Both ReadAssociations and UpdateAssociations walk this table, so a new file type needs a row
// here and a check box created in the constructor.
const Association kAssociations[] = {
    {&TfrmOptions::chQXB, ".qxb", "MASMProject", 0},
    {&TfrmOptions::chASM, ".asm", "AsmCode", 1},
    {&TfrmOptions::chRC, ".rc", "Resources", 2},
    {&TfrmOptions::chINC, ".inc", "Includes", 1},
};

// Lists a profile's controls in one fixed order, which the three std::tie lists in the constructor
// must repeat exactly. The first thirteen entries are all check boxes, so two swapped names there
// would still compile and silently bind the wrong controls.
auto AsTuple(const auto& c) {
    return std::make_tuple(c.smartTabs, c.tabsToSpaces, c.wordWrap, c.scrollHint, c.dragDrop, c.scrollBars,
                           c.specialSymb, c.gutVisible, c.gutAutosize, c.gutNumber, c.gutZeroNumb, c.gutZeroBegin,
                           c.gutGrad, c.shStart, c.shEnd, c.shBorder, c.shFont, c.gutBorder, c.sample, c.edgeSize,
                           c.tabSize, c.shEdge);
}

}  // namespace

// Creates one editor page and stores its controls in c, which the copy functions use from then on.
// The prefix goes in front of the object names, so "C" gives CSmartTabs and "R" gives RSmartTabs;
// rightEdge is the first text of the edge field. The page itself gets no name here, and the caller
// sets it and later adds the page to Pages.
QGroupBox* TfrmOptions::BuildProfilePage(const QString& title, ProfileControls& c, const QString& prefix,
                                         const QString& rightEdge) {
    const QString& p = prefix;
    auto* page = Group(Pages, QString(), title);
    auto* v = new QVBoxLayout(page);

    auto* general = new QGroupBox(QStringLiteral(" Общие настройки "), page);
    auto* gg = new QGridLayout(general);
    c.smartTabs = Check(general, p + "SmartTabs", QStringLiteral("\"Умные\" табуляторы"), false);
    c.tabsToSpaces = Check(general, p + "TabsToSpaces", QStringLiteral("Табулятор -> Пробел"), false);
    c.wordWrap = Check(general, p + "WordWrap", QStringLiteral("Переносить строки"), false);
    c.scrollHint = Check(general, p + "ScrollHint", QStringLiteral("Показывать ScrollHint"), false);
    c.dragDrop = Check(general, p + "DragDrop", QStringLiteral("Drag Drop редактирование"), true);
    c.scrollBars = Check(general, p + "ScrollBars", QStringLiteral("Прятать Scroolbars"), false);
    c.specialSymb = Check(general, p + "SpecialSymb", QStringLiteral("Показывать спец. символы"), false);
    gg->addWidget(c.smartTabs, 0, 0);
    gg->addWidget(c.tabsToSpaces, 1, 0);
    gg->addWidget(c.wordWrap, 2, 0);
    gg->addWidget(c.scrollHint, 3, 0);
    gg->addWidget(c.dragDrop, 0, 1);
    gg->addWidget(c.scrollBars, 1, 1);
    gg->addWidget(c.specialSymb, 2, 1);

    auto* gutter = new QGroupBox(QStringLiteral(" Gutter "), page);
    auto* gl = new QGridLayout(gutter);
    c.gutVisible = Check(gutter, p + "GutVisible", QStringLiteral("Видимый"), true);
    c.gutAutosize = Check(gutter, p + "GutAutosize", QStringLiteral("Авторазмер"), false);
    c.gutNumber = Check(gutter, p + "GutNumber", QStringLiteral("Нумеровать строки"), true);
    c.gutZeroNumb = Check(gutter, p + "GutZeroNumb", QStringLiteral("Нумерация с нуля"), false);
    c.gutZeroBegin = Check(gutter, p + "GutZeroBegin", QStringLiteral("Ноли перед номером"), false);
    c.gutGrad = Check(gutter, p + "GutGrad", QStringLiteral("Градиент"), true);
    c.gutBorder = new QComboBox(gutter);
    c.gutBorder->setObjectName(p + "GutBorder");
    c.gutBorder->addItems({QStringLiteral("gbsMiddle"), QStringLiteral("gbsNone"), QStringLiteral("gbsRight")});
    // Adding items to an empty combo box selects the first one, so the selection is taken back.
    // Until a profile with a border type from 0 to 2 is loaded, ProfileOf reports -1.
    c.gutBorder->setCurrentIndex(-1);
    // The resource page names three of its squares differently: the gradient start is
    // RshStartColor there, but CshSColor and AshSColor on the other two pages. Code that finds
    // controls by object name depends on this.
    const bool r = prefix == QLatin1String("R");
    c.shStart = Square(gutter, p + (r ? "shStartColor" : "shSColor"), 6974058);
    c.shEnd = Square(gutter, p + (r ? "shEndColor" : "shEColor"), 11842740);
    c.shBorder = Square(gutter, p + (r ? "shBorderColor" : "shBColor"), 6974058);
    c.shFont = Square(gutter, p + "shFontColor", 0);
    c.shFont->setStyleSheet(QStringLiteral("QFrame { border: 1px solid silver; }"));
    c.sample = new QLabel(QStringLiteral("0123456789"), gutter);
    c.sample->setObjectName(p + "stGutterFont");
    c.sample->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    c.sample->setAlignment(Qt::AlignCenter);
    c.sample->setCursor(Qt::PointingHandCursor);
    QFont sampleFont(QStringLiteral("Courier New"));
    sampleFont.setPixelSize(13);
    c.sample->setFont(sampleFont);
    const QWidget* left[] = {c.gutVisible, c.gutAutosize, c.gutNumber, c.gutZeroNumb, c.gutZeroBegin, c.gutGrad};
    for (int i = 0; i < 6; ++i)
        gl->addWidget(const_cast<QWidget*>(left[i]), i, 0);
    gl->addWidget(new QLabel(QStringLiteral("Тип границы:"), gutter), 6, 0);
    gl->addWidget(c.gutBorder, 7, 0);
    const std::pair<const char*, ColorShape*> squares[] = {{"Начало градиента:", c.shStart},
                                                            {"Конец градиента:", c.shEnd},
                                                            {"Цвет границы:", c.shBorder},
                                                            {"Цвет шрифта:", c.shFont}};
    for (int i = 0; i < 4; ++i) {
        // The captions are narrow literals with Cyrillic text, so they need fromUtf8;
        // QLatin1String would turn each byte into a character of its own.
        gl->addWidget(new QLabel(QString::fromUtf8(squares[i].first), gutter), i, 1);
        gl->addWidget(squares[i].second, i, 2);
    }
    // The four squares use rows 0 to 3 of these columns, so the sample can span rows 4 and 5
    // beside the last two gutter check boxes.
    gl->addWidget(c.sample, 4, 1, 2, 2);

    auto* other = new QGroupBox(QStringLiteral(" Другие настройки "), page);
    auto* ol = new QGridLayout(other);
    c.edgeSize = Edit(other, p + "redgeSize", rightEdge);
    c.tabSize = Edit(other, p + "edTabSize", QStringLiteral("4"));
    c.shEdge = Square(other, p + "shREdgeColor", clSilver);
    ol->addWidget(new QLabel(QStringLiteral("Правый край:"), other), 0, 0);
    ol->addWidget(c.edgeSize, 0, 1);
    ol->addWidget(new QLabel(QStringLiteral("Размер таб."), other), 0, 2);
    ol->addWidget(c.tabSize, 0, 3);
    ol->addWidget(new QLabel(QStringLiteral("Цвет правого края:"), other), 1, 0);
    ol->addWidget(c.shEdge, 1, 1);

    v->addWidget(general);
    v->addWidget(gutter);
    v->addWidget(other);
    v->addStretch(1);
    return page;
}

TfrmOptions::TfrmOptions() : TForm(QStringLiteral("frmOptions")) {
    SetCaption(QStringLiteral("Настройки"));
    SetPosition(FormPosition::ScreenCenter);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont dialogFont(QStringLiteral("MS Sans Serif"));
    dialogFont.setPointSize(8);
    setFont(dialogFont);

    auto* row = new QHBoxLayout;
    auto* leftColumn = new QVBoxLayout;
    TreeView = new QTreeWidget(this);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setHeaderHidden(true);
    TreeView->setRootIsDecorated(false);
    TreeView->setItemsExpandable(false);
    TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView->setFixedWidth(153);
    TreeView->setProperty("Tag", 0);
    btnOK = Button(this, QStringLiteral("btnOK"), QStringLiteral("OK"));
    btnOK->setFixedWidth(153);
    leftColumn->addWidget(TreeView, 1);
    leftColumn->addWidget(btnOK);
    Pages = new QStackedWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    row->addLayout(leftColumn);
    row->addWidget(Pages, 1);
    ClientLayout()->addLayout(row);

    // Программа
    gbProgram = Group(Pages, QStringLiteral("gbProgram"), QStringLiteral(" Программа "));
    {
        auto* v = new QVBoxLayout(gbProgram);
        auto* assoc = Group(gbProgram, QStringLiteral("gbPrAssotiations"), QStringLiteral(" Асоциации "));
        auto* av = new QVBoxLayout(assoc);
        chQXB = Check(assoc, "chQXB", QStringLiteral("qxb - файлы проекта"), true);
        chASM = Check(assoc, "chASM", QStringLiteral("asm - файлы кода"), true);
        chRC = Check(assoc, "chRC", QStringLiteral("rc - файлы ресурсов"), true);
        chINC = Check(assoc, "chINC", QStringLiteral("inc - include файлы"), true);
        for (QWidget* w : {chQXB, chASM, chRC, chINC})
            av->addWidget(w);
        auto* other = Group(gbProgram, QStringLiteral("gbPrOther"), QStringLiteral(" Другие настройки "));
        auto* og = new QGridLayout(other);
        chRunComp = Check(other, "chRunComp", QStringLiteral("Запуск программы после компиляции"), true);
        chOpenGroup = Check(other, "chOpenGroup", QStringLiteral("Открывать группу файлов"), true);
        chExport = Check(other, "chExport", QStringLiteral("Экспортировать фон"), true);
        chWindowsPos = Check(other, "chWindowsPos", QStringLiteral("Загружать положение окон"), false);
        chRecent = Check(other, "chRecent", QStringLiteral("Помнить список последних исп. файлов"), true);
        edRecentCount = Edit(other, "edRecentCount", QStringLiteral("10"));
        chAutoSave = Check(other, "chAutoSave", QStringLiteral("Автосохранение каждые"), false);
        edAutoSaveInterval = Edit(other, "edAutoSaveInterval", QStringLiteral("5"));
        edAutoSaveInterval->setEnabled(false);
        og->addWidget(chRunComp, 0, 0, 1, 3);
        og->addWidget(chOpenGroup, 1, 0, 1, 3);
        og->addWidget(chExport, 2, 0, 1, 3);
        og->addWidget(chWindowsPos, 3, 0, 1, 3);
        og->addWidget(chRecent, 4, 0);
        og->addWidget(edRecentCount, 4, 1);
        og->addWidget(new QLabel(QStringLiteral("шт."), other), 4, 2);
        og->addWidget(chAutoSave, 5, 0);
        og->addWidget(edAutoSaveInterval, 5, 1);
        og->addWidget(new QLabel(QStringLiteral("минут"), other), 5, 2);
        v->addWidget(assoc);
        v->addWidget(other);
        v->addStretch(1);
    }

    // The three editor profiles
    gbMainCodeEdit = BuildProfilePage(QStringLiteral(" Редактор кода "), m_profiles[0], QStringLiteral("C"),
                                      QStringLiteral("150"));
    gbMainCodeEdit->setObjectName(QStringLiteral("gbMainCodeEdit"));
    gbResCodeEdit = BuildProfilePage(QStringLiteral(" Редактор ресурсов "), m_profiles[1], QStringLiteral("R"),
                                     QStringLiteral("120"));
    gbResCodeEdit->setObjectName(QStringLiteral("gbResCodeEdit"));
    gbOtherCodeEdit = BuildProfilePage(QStringLiteral(" Другой редактор "), m_profiles[2], QStringLiteral("A"),
                                       QStringLiteral("120"));
    gbOtherCodeEdit->setObjectName(QStringLiteral("gbOtherCodeEdit"));
    std::tie(CSmartTabs, CTabsToSpaces, CWordWrap, CScrollHint, CDragDrop, CScrollBars, CSpecialSymb, CGutVisible,
             CGutAutosize, CGutNumber, CGutZeroNumb, CGutZeroBegin, CGutGrad, CshSColor, CshEColor, CshBColor,
             CshFontColor, CGutBorder, CstGutterFont, CredgeSize, CedTabSize, CshREdgeColor) = AsTuple(m_profiles[0]);
    std::tie(RSmartTabs, RTabsToSpaces, RWordWrap, RScrollHint, RDragDrop, RScrollBars, RSpecialSymb, RGutVisible,
             RGutAutosize, RGutNumber, RGutZeroNumb, RGutZeroBegin, RGutGrad, RshStartColor, RshEndColor,
             RshBorderColor, RshFontColor, RGutBorder, RstGutterFont, RredgeSize, RedTabSize, RshREdgeColor) =
        AsTuple(m_profiles[1]);
    std::tie(ASmartTabs, ATabsToSpaces, AWordWrap, AScrollHint, ADragDrop, AScrollBars, ASpecialSymb, AGutVisible,
             AGutAutosize, AGutNumber, AGutZeroNumb, AGutZeroBegin, AGutGrad, AshSColor, AshEColor, AshBColor,
             AshFontColor, AGutBorder, AstGutterFont, AredgeSize, AedTabSize, AshREdgeColor) = AsTuple(m_profiles[2]);

    // Редактор переменных
    gbVarEdit = Group(Pages, QStringLiteral("gbVarEdit"), QStringLiteral(" Редактор переменных "));
    {
        auto* v = new QVBoxLayout(gbVarEdit);
        auto* vars = new QGroupBox(QStringLiteral(" Переменные "), gbVarEdit);
        auto* vg = new QGridLayout(vars);
        ListBox = new QListWidget(vars);
        ListBox->setObjectName(QStringLiteral("ListBox"));
        ListBox->addItems({QStringLiteral("db"), QStringLiteral("dd"), QStringLiteral("equ")});
        btnVarAdd = Button(vars, QStringLiteral("btnVarAdd"), QStringLiteral("Добавить"));
        btnVarDel = Button(vars, QStringLiteral("btnVarDel"), QStringLiteral("Удалить"));
        edVarTypeAdd = Edit(vars, "edVarTypeAdd", QString());
        vg->addWidget(new QLabel(QStringLiteral("Здесь можно настроить типы переменных"), vars), 0, 0, 1, 2);
        vg->addWidget(ListBox, 1, 0, 4, 1);
        vg->addWidget(btnVarAdd, 1, 1);
        vg->addWidget(btnVarDel, 2, 1);
        vg->addWidget(new QLabel(QStringLiteral("Тип переменной:"), vars), 3, 1);
        vg->addWidget(edVarTypeAdd, 4, 1);
        auto* other = new QGroupBox(QStringLiteral(" Другие настройки "), gbVarEdit);
        auto* oh = new QHBoxLayout(other);
        chAutoRefresh = Check(other, "chAutoRefresh", QStringLiteral("Автообновление каждые:"), false);
        edAutoUpdSec = Edit(other, "edAutoUpdSec", QStringLiteral("0"));
        edAutoUpdSec->setEnabled(false);
        oh->addWidget(chAutoRefresh);
        oh->addWidget(edAutoUpdSec);
        oh->addWidget(new QLabel(QStringLiteral("сек."), other));
        v->addWidget(vars);
        v->addWidget(other);
        v->addStretch(1);
    }

    // Контролы
    gbComponents = Group(Pages, QStringLiteral("gbComponents"), QStringLiteral(" Контролы "));
    {
        auto* f = new QFormLayout(gbComponents);
        f->addRow(new QLabel(QStringLiteral("Здесь можно настроить свойства некоторых компонентов"), gbComponents));
        const QStringList styles = DefaultSettings().styles;
        const char* names[] = {"Button",   "Static",      "Edit",     "Memo",     "RichEdit", "CheckBox",
                               "RadioButton", "ComboBox", "ListBox", "GroupBox", "Image"};
        QLineEdit** edits[] = {&edButton,   &edStatic,   &edEdit,     &edMemo,     &edRichEdit, &edCheckBox,
                               &edRadioButton, &edComboBox, &edListBox, &edGroupBox, &edImage};
        for (int i = 0; i < 11; ++i) {
            *edits[i] = Edit(gbComponents, QStringLiteral("ed") + QLatin1String(names[i]), styles.value(i));
            f->addRow(QLatin1String(names[i]) + QLatin1Char(':'), *edits[i]);
        }
    }

    // MASM
    gbMasm = Group(Pages, QStringLiteral("gbMasm"), QStringLiteral(" MASM "));
    {
        auto* g = new QGridLayout(gbMasm);
        edBin = Edit(gbMasm, "edBin", QStringLiteral("c:\\masm32\\bin"));
        edHelp = Edit(gbMasm, "edHelp", QStringLiteral("c:\\masm32\\help"));
        btnMasmBinBrowse = Button(gbMasm, QStringLiteral("btnMasmBinBrowse"), QStringLiteral("..."));
        btnMasmHelpBrowse = Button(gbMasm, QStringLiteral("btnMasmHelpBrowse"), QStringLiteral("..."));
        edRC = Edit(gbMasm, "edRC", QStringLiteral("/v rsrc.rc"));
        edCVTRES = Edit(gbMasm, "edCVTRES", QStringLiteral("/machine:ix86 rsrc.res"));
        edML = Edit(gbMasm, "edML", QStringLiteral("/c /coff %1.asm"));
        edLINK = Edit(gbMasm, "edLINK", QStringLiteral("/SUBSYSTEM:WINDOWS %1.obj"));
        g->addWidget(new QLabel(QStringLiteral("Настройка опций компилятора и каталогов с доп. файлами"), gbMasm), 0,
                     0, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Папка bin:"), gbMasm), 1, 0);
        g->addWidget(edBin, 1, 1);
        g->addWidget(btnMasmBinBrowse, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Папка help:"), gbMasm), 2, 0);
        g->addWidget(edHelp, 2, 1);
        g->addWidget(btnMasmHelpBrowse, 2, 2);
        g->addWidget(Line(gbMasm), 3, 0, 1, 3);
        const std::pair<const char*, QLineEdit*> tools[] = {
            {"rc:", edRC}, {"cvtres:", edCVTRES}, {"ml:", edML}, {"link:", edLINK}};
        for (int i = 0; i < 4; ++i) {
            g->addWidget(new QLabel(QLatin1String(tools[i].first), gbMasm), 4 + i, 0);
            g->addWidget(tools[i].second, 4 + i, 1, 1, 2);
        }
        g->setRowStretch(8, 1);
    }

    QGroupBox* pages[] = {gbProgram, gbMainCodeEdit, gbResCodeEdit, gbOtherCodeEdit, gbVarEdit, gbComponents, gbMasm};
    const char* nodes[] = {"Программа",           "Редактор кода", "Редактор ресурсов", "Другой редактор",
                           "Редактор переменных", "Контролы",      "MASM"};
    for (int i = 0; i < 7; ++i) {
        Pages->addWidget(pages[i]);
        TreeView->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromUtf8(nodes[i])}));
    }
    setTabOrder(TreeView, btnOK);

    // Handlers
    connect(TreeView, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* now, QTreeWidgetItem*) { TreeViewChanging(now); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(btnOK); });
    connect(chAutoSave, &QCheckBox::toggled, this, [this] { chAutoSaveClick(chAutoSave); });
    connect(chRecent, &QCheckBox::toggled, this, [this] { chRecentClick(chRecent); });
    connect(chAutoRefresh, &QCheckBox::toggled, this, [this] { chAutoRefreshClick(chAutoRefresh); });
    connect(btnVarAdd, &QPushButton::clicked, this, [this] { btnVarAddClick(btnVarAdd); });
    connect(btnVarDel, &QPushButton::clicked, this, [this] { btnVarDelClick(btnVarDel); });
    connect(btnMasmBinBrowse, &QPushButton::clicked, this, [this] { btnMasmBinBrowseClick(btnMasmBinBrowse); });
    connect(btnMasmHelpBrowse, &QPushButton::clicked, this, [this] { btnMasmHelpBrowseClick(btnMasmHelpBrowse); });
    // Key preview: the dialog sees every key before its controls do; the squares and the
    // samples report their mouse presses and clicks here.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// ---------------------------------------------------------------------------------------
// Controls <-> record

EditorProfile TfrmOptions::ProfileOf(const ProfileControls& c) {
    // Reads one page into a profile without checking anything: the edge and tab sizes stay text,
    // and an empty border choice goes out as -1. SetProfile is the counterpart, so a field added
    // to one belongs in the other too.
    EditorProfile p;
    p.smartTabs = c.smartTabs->isChecked();
    p.tabsToSpaces = c.tabsToSpaces->isChecked();
    p.wordWrap = c.wordWrap->isChecked();
    p.scrollHint = c.scrollHint->isChecked();
    p.dragDrop = c.dragDrop->isChecked();
    p.scrollBarsHide = c.scrollBars->isChecked();
    p.specialChars = c.specialSymb->isChecked();
    p.grVisible = c.gutVisible->isChecked();
    p.grAutosize = c.gutAutosize->isChecked();
    p.grNumbers = c.gutNumber->isChecked();
    p.grZeroNumber = c.gutZeroNumb->isChecked();
    p.grZeroBegin = c.gutZeroBegin->isChecked();
    p.grGradient = c.gutGrad->isChecked();
    p.grStColor = ValueFromColor(c.shStart->BrushColor());
    p.grEndColor = ValueFromColor(c.shEnd->BrushColor());
    p.grBorderColor = ValueFromColor(c.shBorder->BrushColor());
    p.grBrType = c.gutBorder->currentIndex();
    // FontRecord supplies the name and size, while colour and style are taken separately below,
    // from the label's palette and from StyleWord.
    const FontRecord font = FontRecord::FromQFont(c.sample->font());
    p.grFontName = font.name;
    p.grFontSize = font.size;
    p.grFontColor = ValueFromColor(SampleColor(c.sample));
    p.grFontStyle = StyleWord(c.sample->font());
    p.rightEdge = c.edgeSize->text();
    p.tabWidth = c.tabSize->text();
    p.rightEdgeColor = ValueFromColor(c.shEdge->BrushColor());
    return p;
}

void TfrmOptions::SetProfile(const ProfileControls& c, const EditorProfile& p) {
    c.smartTabs->setChecked(p.smartTabs);
    c.tabsToSpaces->setChecked(p.tabsToSpaces);
    c.wordWrap->setChecked(p.wordWrap);
    c.scrollHint->setChecked(p.scrollHint);
    c.dragDrop->setChecked(p.dragDrop);
    c.scrollBars->setChecked(p.scrollBarsHide);
    c.specialSymb->setChecked(p.specialChars);
    c.gutVisible->setChecked(p.grVisible);
    c.gutAutosize->setChecked(p.grAutosize);
    c.gutNumber->setChecked(p.grNumbers);
    c.gutZeroNumb->setChecked(p.grZeroNumber);
    c.gutZeroBegin->setChecked(p.grZeroBegin);
    c.gutGrad->setChecked(p.grGradient);
    c.shStart->SetBrushColor(ToQColor(p.grStColor));
    c.shEnd->SetBrushColor(ToQColor(p.grEndColor));
    c.shBorder->SetBrushColor(ToQColor(p.grBorderColor));
    c.shFont->SetBrushColor(ToQColor(p.grFontColor));
    // The square and the sample both show the font colour. ProfileOf reads the sample, so setting
    // the square alone would lose the loaded colour at the next save.
    SetSampleColor(c.sample, ToQColor(p.grFontColor));
    QFont font = c.sample->font();
    font.setFamily(p.grFontName);
    // QFont accepts only point sizes above zero, so with 0 or a negative value the sample keeps
    // the size it already has.
    if (p.grFontSize > 0)
        font.setPointSize(p.grFontSize);
    // ProfileGutterFont interprets the stored style for this method. Bold and italic are the parts
    // taken from its result; family and size were set above, which preserves the earlier size when
    // the stored one is unusable.
    const QFont styled = ProfileGutterFont(p);
    font.setBold(styled.bold());
    font.setItalic(styled.italic());
    // The sample's previous font is the starting point, so decorations left over from an earlier
    // choice are cleared; the profile has no style word for them.
    font.setUnderline(false);
    font.setStrikeOut(false);
    c.sample->setFont(font);
    // The combo box has three rows, so 0 to 2 are selected as they are, while a stored 3 or -5
    // clears the selection.
    c.gutBorder->setCurrentIndex(p.grBrType >= 0 && p.grBrType <= 2 ? p.grBrType : -1);
    c.edgeSize->setText(p.rightEdge);
    c.tabSize->setText(p.tabWidth);
    c.shEdge->SetBrushColor(ToQColor(p.rightEdgeColor));
}

// Takes a snapshot of the controls without validating it. The file associations are not part of
// the record; they are read from and written to their own store by the two association methods.
SettingsRecord TfrmOptions::ToRecord() const {
    SettingsRecord r;
    r.runComp = chRunComp->isChecked();
    r.openGroup = chOpenGroup->isChecked();
    r.exportBackground = chExport->isChecked();
    r.loadWinPos = chWindowsPos->isChecked();
    r.autoSave = chAutoSave->isChecked();
    r.autoSaveTime = edAutoSaveInterval->text();
    r.recent = chRecent->isChecked();
    r.recentCount = edRecentCount->text();
    r.mainCodeEdit = ProfileOf(m_profiles[0]);
    r.resEdit = ProfileOf(m_profiles[1]);
    r.otherEdit = ProfileOf(m_profiles[2]);
    r.binPath = edBin->text();
    r.helpPath = edHelp->text();
    r.optRc = edRC->text();
    r.optCvtRes = edCVTRES->text();
    r.optMl = edML->text();
    r.optLink = edLINK->text();
    r.styles = {edButton->text(),      edStatic->text(),   edEdit->text(),    edMemo->text(),
                edRichEdit->text(),    edCheckBox->text(), edRadioButton->text(), edComboBox->text(),
                edListBox->text(),     edGroupBox->text(), edImage->text()};
    // These three flags live in the menu of another window. If that window does not exist, the
    // record keeps the values it was constructed with.
    if (frmVarEdit) {
        r.findVisible = frmVarEdit->pFind->isChecked();
        r.viewVisible = frmVarEdit->pView->isChecked();
        r.onTop = frmVarEdit->psOnTop->isChecked();
    }
    r.autoRefresh = edAutoUpdSec->text();
    // The list is emptied first so that it ends up with exactly the rows of the list box, in their
    // order.
    r.varTypes.clear();
    for (int i = 0; i < ListBox->count(); ++i)
        r.varTypes.append(ListBox->item(i)->text());
    return r;
}

// Fills the dialog's own controls and nothing else. The three flags that belong to frmVarEdit are
// applied by FormCreate, which also restores the window positions.
void TfrmOptions::FromRecord(const SettingsRecord& r) {
    chRunComp->setChecked(r.runComp);
    chOpenGroup->setChecked(r.openGroup);
    chExport->setChecked(r.exportBackground);
    chWindowsPos->setChecked(r.loadWinPos);
    chAutoSave->setChecked(r.autoSave);
    edAutoSaveInterval->setText(r.autoSaveTime);
    chRecent->setChecked(r.recent);
    edRecentCount->setText(r.recentCount);
    // Called directly because toggled stays silent when the loaded state equals the current one;
    // the call makes the interval field match the box in both cases.
    chAutoSaveClick(chAutoSave);
    chRecentClick(chRecent);
    SetProfile(m_profiles[0], r.mainCodeEdit);
    SetProfile(m_profiles[1], r.resEdit);
    SetProfile(m_profiles[2], r.otherEdit);
    edBin->setText(r.binPath);
    edHelp->setText(r.helpPath);
    edRC->setText(r.optRc);
    edCVTRES->setText(r.optCvtRes);
    edML->setText(r.optMl);
    edLINK->setText(r.optLink);
    QLineEdit* styles[] = {edButton,   edStatic,   edEdit,     edMemo,     edRichEdit, edCheckBox,
                           edRadioButton, edComboBox, edListBox, edGroupBox, edImage};
    // Both limits are needed: a short list leaves the remaining fields as they were, and entries
    // beyond the eleventh are ignored.
    for (int i = 0; i < 11 && i < r.styles.size(); ++i)
        styles[i]->setText(r.styles[i]);
    edAutoUpdSec->setText(r.autoRefresh);
    ListBox->clear();
    ListBox->addItems(r.varTypes);
}

// ---------------------------------------------------------------------------------------
// Reading

void TfrmOptions::ReadAssociations() {
    // The project box follows the store; the others start checked and are only cleared.
    chQXB->setChecked(AssociationValue(QStringLiteral(".qxb")) == QLatin1String("MASMProject"));
    for (const Association& a : kAssociations) {
        // The project box was already set in both directions above, so it is left out of the loop
        // that can only clear.
        if (a.box == &TfrmOptions::chQXB)
            continue;
        // Clearing the box when another type is registered also protects that type: at the next
        // confirmation UpdateAssociations sees an unticked box with a foreign value and leaves it
        // alone, where a ticked box would overwrite it.
        if (AssociationValue(QLatin1String(a.extension)) != QLatin1String(a.fileType))
            (this->*a.box)->setChecked(false);
    }
}

void TfrmOptions::FormCreate() {
    const QString path = AppFile(kSettingsFile);
    ReadAssociations();
    bool unreadable = false;
    // The present control values go in as a record, so the reader has a complete set of values at
    // hand beside the path. The returned record is applied even when the file was reported
    // unreadable, since the message below does not end the method.
    const SettingsRecord record = ReadSettings(path, ToRecord(), &unreadable);
    if (unreadable)
        MessageDlg(QStringLiteral("Не удается прочитать файл ") + path, ApplicationTitle(), MsgIcon::Error, mbOK,
                   this);
    FromRecord(record);

    // The positions are restored only while the save dialog has no file name and all the windows
    // involved exist. The check box is examined after FromRecord, so it already shows the loaded
    // choice.
    if (frmMain && frmMain->SaveDialog1 && frmMain->SaveDialog1->FileName().isEmpty() && chWindowsPos->isChecked() &&
        frmCodeEdit && frmObjInspector) {
        // The fields are filled by position, and all of them are plain sizes or coordinates, so a
        // changed order would go unnoticed by the types: width before height, then top before
        // left. The main window contributes its place but not its size.
        const WindowPositions now{frmCodeEdit->Width(), frmCodeEdit->Height(), frmObjInspector->Width(),
                                  frmObjInspector->Height(), frmMain->Top(), frmMain->Left(),
                                  frmCodeEdit->Top(), frmCodeEdit->Left(), frmObjInspector->Top(),
                                  frmObjInspector->Left()};
        const WindowPositions p = ReadWindowPositions(path, now);
        frmCodeEdit->SetWidth(p.codeEditWidth);
        frmCodeEdit->SetHeight(p.codeEditHeight);
        frmObjInspector->SetWidth(p.objInspWidth);
        frmObjInspector->SetHeight(p.objInspHeight);
        frmMain->SetTop(p.mainTop);
        frmMain->SetLeft(p.mainLeft);
        frmCodeEdit->SetTop(p.codeEditTop);
        frmCodeEdit->SetLeft(p.codeEditLeft);
        frmObjInspector->SetTop(p.objInspTop);
        frmObjInspector->SetLeft(p.objInspLeft);
    }

    if (frmVarEdit) {
        frmVarEdit->pFind->setChecked(record.findVisible);
        frmVarEdit->pView->setChecked(record.viewVisible);
        frmVarEdit->psOnTop->setChecked(record.onTop);
        // Runs after all three flags are set, so the window's look is updated from the complete
        // state.
        frmVarEdit->ApplyLook();
    }
}

// ---------------------------------------------------------------------------------------
// The confirmation

bool TfrmOptions::CheckNumberFields() {
    // Pairs a number field with the smallest value it accepts.
    struct Field {
        QLineEdit* edit;
        int minimum;
    };
    // Tab sizes start at 1, while the other fields accept 0; for the autosave and refresh
    // intervals, 0 is what leaves the timer stopped. The order here decides which field is
    // reported when several are wrong, because the first failure ends the check.
    const Field fields[] = {
        {edAutoSaveInterval, 0}, {edRecentCount, 0},
        {CredgeSize, 0},         {CedTabSize, 1},
        {RredgeSize, 0},         {RedTabSize, 1},
        {AredgeSize, 0},         {AedTabSize, 1},
        {edAutoUpdSec, 0},
    };
    // Fields are checked even when their box is unticked and they are disabled. btnOKClick
    // converts both interval texts before it looks at the boxes, so an unconvertible text in a
    // disabled field would still raise an error there.
    for (const Field& f : fields) {
        const QString text = f.edit->text();
        // A missing interval gets its own message while autosave is on. With autosave off, an
        // empty field goes on to StrToInt like other text.
        if (f.edit == edAutoSaveInterval && chAutoSave->isChecked() && text.trimmed().isEmpty()) {
            MessageDlg(QStringLiteral("Необходимо ввести интервал"), ApplicationTitle(), MsgIcon::Warning, mbOK,
                       this);
            f.edit->setFocus();
            return false;
        }
        int value = 0;
        try {
            value = StrToInt(text);
        } catch (const EConvertError& e) {
            ShowException(e.Message());
            f.edit->setFocus();
            return false;
        }
        // The text was a number but lies under the limit: "0" passes for the right edge, with
        // minimum 0, and is refused for a tab size, with minimum 1.
        if (value < f.minimum) {
            MessageDlg(QStringLiteral("Недопустимое значение: '") + text + QLatin1Char('\''), ApplicationTitle(),
                       MsgIcon::Warning, mbOK, this);
            f.edit->setFocus();
            return false;
        }
    }
    return true;
}

// Runs at every confirmation, not only after a change, so ticked types are registered again each
// time. For an unticked .asm box, a stored "AsmCode" is removed and a different value is kept.
void TfrmOptions::UpdateAssociations() {
    for (const Association& a : kAssociations) {
        const QString ext = QLatin1String(a.extension);
        const QString type = QLatin1String(a.fileType);
        if ((this->*a.box)->isChecked())
            RegisterFileType(ext, type, a.icon);
        else if (AssociationValue(ext) == type)  // another program's association stays
            UnregisterFileType(ext);
    }
}

// Returns true only after every step has succeeded. The caller depends on this: TfrmMasm uses the
// result to decide whether to go on at start and whether to close its own window.
bool TfrmOptions::btnOKClick(QObject*) {
    if (!CheckNumberFields())
        return false;
    // Taken once, after the check, so the file and the open windows receive the same values.
    const SettingsRecord record = ToRecord();
    // The steps run in order and are not undone. An exception while the associations or the file
    // are written means that the timers and editors below are not reached, and the dialog then
    // stays open with its entries.
    const bool done = RunReported([&] {
        UpdateAssociations();
        WriteSettings(AppFile(kSettingsFile), record);

        if (frmMain && frmMain->TimAutoSave) {
            const int minutes = StrToInt(record.autoSaveTime);
            // Autosave needs both the tick and an interval above zero; 5 minutes become 300000 ms.
            // Starting a QTimer that already runs restarts it, so each confirmation begins the
            // waiting time anew.
            if (record.autoSave && minutes > 0) {
                frmMain->TimAutoSave->setInterval(TimerInterval(minutes, 60000));
                frmMain->TimAutoSave->start();
            } else {
                frmMain->TimAutoSave->stop();
            }
        }

        if (frmCodeEdit) {
            ApplyEditorProfile(frmCodeEdit->MainEdit, record.mainCodeEdit);
            ApplyEditorProfile(frmCodeEdit->ResEdit, record.resEdit);
            // Counting starts at 2 because the main and resource editors have just received their
            // own profiles. PageEditor can give null for a page, and such a page is skipped.
            for (int k = 2; k < frmCodeEdit->PageControl->count(); ++k)
                if (SynEdit* editor = frmCodeEdit->PageEditor(k))
                    ApplyEditorProfile(editor, record.otherEdit);
        }

        if (frmVarEdit) {
            const int interval = TimerInterval(StrToInt(record.autoRefresh), 1000);
            // The tick is read from the box because ToRecord copies only the interval text. An
            // entry of 2 gives 2000 ms, and 0 stops the timer just as an unticked box does.
            if (chAutoRefresh->isChecked() && interval > 0) {
                frmVarEdit->Timer->setInterval(interval);
                frmVarEdit->Timer->start();
            } else {
                frmVarEdit->Timer->stop();
            }
        }
    });
    if (!done)
        return false;
    Close();
    return true;
}

// ---------------------------------------------------------------------------------------
// Pages, keys and small editors

void TfrmOptions::TreeViewChanging(QTreeWidgetItem* node) {
    // The tree can report a null current item; that becomes -1 and leaves the visible page as it
    // is.
    const int index = node ? TreeView->indexOfTopLevelItem(node) : -1;
    if (index < 0)
        return;
    Pages->setCurrentIndex(index);
    TreeView->setProperty("Tag", index);
}

// On the first showing, choosing the top node runs TreeViewChanging through the signal and so
// selects page 0 with Tag 0. Later showings keep the page that was open, and the tree takes the
// focus if that is not the first one.
void TfrmOptions::FormShow() {
    if (!TreeView->currentItem())
        TreeView->setCurrentItem(TreeView->topLevelItem(0));
    if (TreeView->property("Tag").toInt() != 0)
        TreeView->setFocus();
}

// The common end point for keys caught by the event filter and keys sent to the form itself.
// Escape closes without writing or applying anything, and the edited controls are not reset here.
void TfrmOptions::FormKeyDown(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        btnOKClick(this);
    else if (key == Qt::Key_Escape)
        Close();
}

void TfrmOptions::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    // The filter is installed on the children and not on the form, so keys that reach the form
    // directly have to be handled here as well.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        FormKeyDown(key);
        e->accept();
        return;
    }
    TForm::keyPressEvent(e);
}

bool TfrmOptions::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
                FormKeyDown(key);
                // Returning true keeps the key from the focused control, so Enter confirms the
                // dialog even while a browse button or the variable type field has the focus.
                return true;
            }
            break;
        }
        // Squares react to the press and font samples to the release. A press on a sample
        // therefore passes through to the base class, and the dialog opens when the button comes
        // up.
        case QEvent::MouseButtonPress: {
            for (const ProfileControls& c : m_profiles) {
                if (watched == c.shStart || watched == c.shEnd || watched == c.shBorder || watched == c.shEdge) {
                    AshSColorMouseDown(watched);
                    return true;
                }
                // The font square is kept apart from the other four because its colour must also
                // be carried over to the sample text.
                if (watched == c.shFont) {
                    PickFontColor(c);
                    return true;
                }
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            for (const ProfileControls& c : m_profiles)
                if (watched == c.sample) {
                    PickFont(c);
                    return true;
                }
            break;
        }
        default: break;
    }
    return TForm::eventFilter(watched, event);
}

// A disabled field keeps its text, which is still saved by ToRecord and still has to pass
// CheckNumberFields.
void TfrmOptions::chAutoSaveClick(QObject*) { edAutoSaveInterval->setEnabled(chAutoSave->isChecked()); }
void TfrmOptions::chRecentClick(QObject*) { edRecentCount->setEnabled(chRecent->isChecked()); }
void TfrmOptions::chAutoRefreshClick(QObject*) { edAutoUpdSec->setEnabled(chAutoRefresh->isChecked()); }

// Serves the start, end, border and edge squares of all three profiles, despite its prefix; the
// sender tells which one was pressed. A null sender or one of another type ends the call without a
// dialog.
void TfrmOptions::AshSColorMouseDown(QObject* sender) {
    auto* square = qobject_cast<ColorShape*>(sender);
    if (!square)
        return;
    // The same dialog object serves all squares, so it is given this square's colour first;
    // otherwise it would open with the last colour picked elsewhere.
    colorDialog.SetColor(square->BrushColor());
    if (colorDialog.Execute(this))
        square->SetBrushColor(colorDialog.Color());
}

// Changes the font colour in both places that hold it, the square and the sample. On cancel
// neither is touched.
void TfrmOptions::PickFontColor(const ProfileControls& c) {
    colorDialog.SetColor(c.shFont->BrushColor());
    if (!colorDialog.Execute(this))
        return;
    c.shFont->SetBrushColor(colorDialog.Color());
    SetSampleColor(c.sample, colorDialog.Color());
}

void TfrmOptions::PickFont(const ProfileControls& c) {
    // The colour is passed separately because the font object has none, and it comes back in the
    // chosen record next to name and size.
    fontDialog.Font = FontRecord::FromQFont(c.sample->font(), SampleColor(c.sample));
    if (!fontDialog.Execute(this))
        return;
    const FontRecord chosen = fontDialog.Font;
    // A size below 1 is refused before anything changes. SetProfile ignores such sizes when
    // loading, so a saved one would not come back.
    if (chosen.size < 1) {
        MessageDlg(QStringLiteral("Недопустимое значение: '") + QString::number(chosen.size) + QLatin1Char('\''),
                   ApplicationTitle(), MsgIcon::Warning, mbOK, this);
        return;
    }
    c.sample->setFont(chosen.ToQFont());
    SetSampleColor(c.sample, chosen.color);
    c.shFont->SetBrushColor(chosen.color);
}

// These six handlers fix the page by index: 0 for code, 1 for resources, 2 for the other editor.
// The event filter does not pass through them but calls PickFontColor and PickFont with the
// profile it found.
void TfrmOptions::CshFontColorMouseDown(QObject*) { PickFontColor(m_profiles[0]); }
void TfrmOptions::RshFontColorMouseDown(QObject*) { PickFontColor(m_profiles[1]); }
void TfrmOptions::AshFontColorMouseDown(QObject*) { PickFontColor(m_profiles[2]); }
void TfrmOptions::CstGutterFontClick(QObject*) { PickFont(m_profiles[0]); }
void TfrmOptions::RstGutterFontClick(QObject*) { PickFont(m_profiles[1]); }
void TfrmOptions::AstGutterFontClick(QObject*) { PickFont(m_profiles[2]); }

void TfrmOptions::btnVarAddClick(QObject*) {
    const QString text = edVarTypeAdd->text();
    // An empty entry is not reported; the focus simply moves to the field where the type has to be
    // typed.
    if (text.isEmpty()) {
        edVarTypeAdd->setFocus();
        return;
    }
    for (int i = 0; i < ListBox->count(); ++i)
        if (ListBox->item(i)->text().compare(text, Qt::CaseInsensitive) == 0) {
            // The comparison ignores case, so "DB" is refused while "db" is listed. The typed text
            // stays in the field for correction, as it is cleared only after a successful
            // addition.
            MessageDlg(QStringLiteral("Такая переменная уже есть в списке"), ApplicationTitle(), MsgIcon::Error, mbOK,
                       this);
            return;
        }
    ListBox->addItem(text);
    edVarTypeAdd->clear();
}

void TfrmOptions::btnVarDelClick(QObject*) {
    const int row = ListBox->currentRow();
    // The row is -1 when nothing is selected, and item(-1) would give a null pointer to the line
    // below.
    if (row < 0)
        return;
    const QString text = ListBox->item(row)->text();
    // Only the exact lower-case names are protected; "equ" can be removed although it belongs to
    // the starting list.
    if (text == QLatin1String("db") || text == QLatin1String("dd")) {
        MessageDlg(QStringLiteral("Это основная переменная. Ее удалить нельзя"), ApplicationTitle(),
                   MsgIcon::Warning, mbOK, this);
        return;
    }
    // takeItem removes the row from the list and hands ownership to the caller, so the item has to
    // be deleted here or it would leak.
    delete ListBox->takeItem(row);
}

// The present text serves as the start folder, and the answer replaces it unless the user cancels.
// The new path stays in the control until btnOKClick writes it.
void TfrmOptions::btnMasmBinBrowseClick(QObject*) {
    const QString dir =
        FolderBrowser::Browse(this, QStringLiteral("Укажите путь к bin-папке пакета MASM32"), edBin->text());
    if (!dir.isEmpty())
        edBin->setText(dir);
}

void TfrmOptions::btnMasmHelpBrowseClick(QObject*) {
    const QString dir =
        FolderBrowser::Browse(this, QStringLiteral("Укажите путь к help-папке пакета MASM32"), edHelp->text());
    if (!dir.isEmpty())
        edHelp->setText(dir);
}

}  // namespace qx

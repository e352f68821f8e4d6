/*
 * Runs the code editor window: a tab control whose first two pages hold the source and resource
 * editors, followed by pages added at run time, with a status bar, popup menus and build message
 * lists. The constructor builds and wires the widgets; FormCreate then loads the highlighting
 * schemes and the first text, and needs frmMain and frmObjInspector to exist. Opening a file
 * replaces the texts through LoadSourceWithResources or LoadResourceFile. While maximised, the
 * window takes over the menu of frmMain and hides that form; a short timer makes the switch in
 * both directions.
 */
#include "workspace/TfrmCodeEdit.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include "app/MainUnit.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/Application.h"
#include "platform/Colors.h"
#include "platform/Convert.h"
#include "platform/Cp1251.h"
#include "platform/MessageBox.h"
#include "platform/SynEditSearch.h"
#include "platform/WinPath.h"
#include "workspace/StatusText.h"
#include "settings/TfrmOptions.h"
#include "workspace/SourceSkeleton.h"
#include "workspace/TextToolCommands.h"
#include "workspace/TfrmMain.h"

namespace qx {

TfrmCodeEdit* frmCodeEdit = nullptr;
// FormCreate clears this when a start file opens in the maximised editor; FormStateChange sets it
// again when that editor is minimised.
bool ShowMainFormOnStart = true;

namespace {

const QString kMainCaption = QStringLiteral(" - Quarrix");

QFont CourierNew13() {
    QFont f(QStringLiteral("Courier New"));
    // A size in pixels does not vary with the logical DPI as a point size would. The style hint
    // steers the choice of a substitute when Courier New is not installed.
    f.setPixelSize(13);
    f.setStyleHint(QFont::Monospace);
    return f;
}

QAction* AddItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

QMenu* AddSubMenu(QMenu* menu, const QString& name, const QString& caption) {
    QMenu* sub = menu->addMenu(caption);
    sub->setObjectName(name);
    // Menu and menu action share the name, so a lookup for either object type finds the submenu.
    sub->menuAction()->setObjectName(name);
    return sub;
}

// An editor page with its editor filling it and, on the first two pages, a splitter and
// a message list under it.
QWidget* MakePage(const QString& name, SynEdit* editor, TSplitter* splitter = nullptr, QListWidget* list = nullptr) {
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout makes the page the parent of the editor, splitter and list, which is why they can
    // be created without one. PageEditor relies on the editor being a direct child, and deleting
    // the page deletes them all. Stretch 1 gives the editor the height the list does not take.
    layout->addWidget(editor, 1);
    if (list) {
        layout->addWidget(splitter);
        layout->addWidget(list);
    }
    return page;
}

// A build message list: bold Verdana on the gutters' dark grey, hidden at 0 pixels high.
QListWidget* MakeMessageList(const QString& name) {
    auto* list = new QListWidget;
    list->setObjectName(name);
    list->setFixedHeight(0);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(11);
    f.setBold(true);
    list->setFont(f);
    list->setUniformItemSizes(true);
    list->setStyleSheet(QStringLiteral("QListWidget { background-color: #6a6a6a; } QListWidget::item { height: 13px; }"));
    return list;
}

}  // namespace

TfrmCodeEdit::TfrmCodeEdit() : TForm(QStringLiteral("frmCodeEdit")) {
    SetCaption(QStringLiteral("Main Code"));
    setGeometry(188, 234, 800, 305);

    MainEdit = new SynEdit(nullptr, QStringLiteral("MainEdit"));
    ResEdit = new SynEdit(nullptr, QStringLiteral("ResEdit"));
    // A hidden scratch editor. Macro lookup in err1DblClick and copying in pErrCopyClick work on
    // it, so the visible editors keep their text, caret and selection.
    SynTmp = new SynEdit(this, QStringLiteral("SynTmp"));
    SynTmp->hide();
    SynTmp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SynGutter noGutter;
    noGutter.visible = false;
    SynTmp->SetGutter(noGutter);

    SynUniSyn1 = new SynUniSyn(this);
    SynUniSyn1->setObjectName(QStringLiteral("SynUniSyn1"));
    SynUniSyn2 = new SynUniSyn(this);
    SynUniSyn2->setObjectName(QStringLiteral("SynUniSyn2"));
    MainEdit->SetHighlighter(SynUniSyn1);
    ResEdit->SetHighlighter(SynUniSyn2);

    const SynEditorOptions mainOptions = eoAutoIndent | eoDragDropEditing | eoEnhanceEndKey | eoGroupUndo |
                                         eoHideShowScrollbars | eoScrollPastEol | eoSmartTabDelete;
    SetupDesignEditor(MainEdit, mainOptions);
    SetupDesignEditor(ResEdit, mainOptions & ~eoHideShowScrollbars);
    MainEdit->Lines().LoadLines(SourceSkeleton());

    err1 = MakeMessageList(QStringLiteral("err1"));
    err2 = MakeMessageList(QStringLiteral("err2"));
    // Each splitter is constructed with the list it belongs to, so the lists have to exist first.
    Splitter1 = new TSplitter(err1);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter2 = new TSplitter(err2);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    SaveDialog1 = std::make_unique<FileDialog>(FileDialog::Kind::Save, QStringLiteral("Сохранить как"));

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // The order is fixed: index 0 is the source page and index 1 the resource page throughout this
    // class, and added pages start at index 2.
    Page1 = MakePage(QStringLiteral("Page1"), MainEdit, Splitter1, err1);
    Page2 = MakePage(QStringLiteral("Page2"), ResEdit, Splitter2, err2);
    PageControl->addTab(Page1, QStringLiteral("Main Code"));
    PageControl->addTab(Page2, QStringLiteral("Resources"));
    PageControl->setCurrentIndex(0);

    // The panels are addressed by index: 0 and 1 show the caret, 2 the insert mode, 4 the changed
    // mark and 6 the file path. Inserting a panel in the middle would shift the later ones.
    StatusBar = new TStatusBar({100, 120, 55, 80, 60, 100, 50}, this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->SetText(0, QStringLiteral("Строка:"));
    StatusBar->SetText(1, QStringLiteral("Символ:"));
    StatusBar->SetText(2, QStringLiteral("Insert"));
    ClientLayout()->addWidget(PageControl, 1);
    ClientLayout()->addWidget(StatusBar);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    pCut = AddItem(PopupMenu1, "pCut", QStringLiteral("Вырезать"));
    pCopy = AddItem(PopupMenu1, "pCopy", QStringLiteral("Копировать"));
    pPaste = AddItem(PopupMenu1, "pPaste", QStringLiteral("Вставить"));
    PopupMenu1->addSeparator();
    AddSubMenu(PopupMenu1, "pRegME", QStringLiteral("Регистр"));
    AddSubMenu(PopupMenu1, "pAddChME", QStringLiteral("Добавление и сдвиг"));
    AddSubMenu(PopupMenu1, "pDelChME", QStringLiteral("Удаление и сдвиг"));
    AddSubMenu(PopupMenu1, "pCommentME", QStringLiteral("Комментарии"));
    PopupMenu1->addSeparator();
    AddSubMenu(PopupMenu1, "psSpPaste", QStringLiteral("Специальная вставка"));
    pFindAPI = AddItem(PopupMenu1, "pFindAPI", QStringLiteral("Найти API-функцию"));

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    pResCut = AddItem(PopupMenu2, "pResCut", QStringLiteral("Вырезать"));
    pResCopy = AddItem(PopupMenu2, "pResCopy", QStringLiteral("Копировать"));
    pResPaste = AddItem(PopupMenu2, "pResPaste", QStringLiteral("Вставить"));
    PopupMenu2->addSeparator();
    AddSubMenu(PopupMenu2, "nRegRE", QStringLiteral("Регистр"));
    AddSubMenu(PopupMenu2, "nAddChRE", QStringLiteral("Добавление и сдвиг"));
    AddSubMenu(PopupMenu2, "nDelChRE", QStringLiteral("Удаление и сдвиг"));
    AddSubMenu(PopupMenu2, "nCommentsRE", QStringLiteral("Комментарии"));
    // Comes after both popup menus and their named submenus are built; up to this point those
    // submenus have no entries.
    AddEditorPopupItems(this);

    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    pNewPage = AddItem(PopupMenu4, "pNewPage", QStringLiteral("Новая страница"));
    pDelPage = AddItem(PopupMenu4, "pDelPage", QStringLiteral("Закрыть текущую"));
    pDelPage->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    pDelPage->setShortcutContext(Qt::WindowShortcut);
    // An action that sits only in a popup menu does not react to its shortcut. Adding it to the
    // window makes Ctrl+W work without opening the menu.
    addAction(pDelPage);
    pDelAllPags = AddItem(PopupMenu4, "pDelAllPags", QStringLiteral("Закрыть все"));

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    pErrSelAll = AddItem(PopupMenu3, "pErrSelAll", QStringLiteral("Выделить все"));
    pErrCopy = AddItem(PopupMenu3, "pErrCopy", QStringLiteral("Копировать"));
    PopupMenu3->addSeparator();
    pErrSaveAs = AddItem(PopupMenu3, "pErrSaveAs", QStringLiteral("Сохранить как"));
    pErrClose = AddItem(PopupMenu3, "pErrClose", QStringLiteral("Закрыть"));
    PopupMenu3->setDefaultAction(pErrClose);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(10);
    connect(Timer, &QTimer::timeout, this, &TfrmCodeEdit::TimerTimer);

    // Events
    MainEdit->OnClick = [this](SynEdit* s) { MainEditClick(s); };
    MainEdit->OnChange = [this](SynEdit* s) { MainEditChange(s); };
    MainEdit->OnStatusChange = [this](SynEdit* s) { MainEditStatusChange(s); };
    ResEdit->OnStatusChange = [this](SynEdit* s) { MainEditStatusChange(s); };
    for (SynEdit* ed : {MainEdit, ResEdit})
        ed->OnReplaceText = [this](SynEdit* s, const QString& search, const QString& replace, int line, int column,
                                   SynReplaceAction& action) {
            MainEditReplaceText(s, search, replace, line, column, action);
        };
    for (SynEdit* ed : {MainEdit, ResEdit})
        ed->OnDropFiles = [this](const QStringList& files) { WMDropFiles(files); };
    // Connected after the tabs are in place, because adding the first tab already emits
    // currentChanged and PageControlChange may read frmMain.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });

    auto popupOn = [](QWidget* w, QMenu* menu) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        // The request brings a position local to the widget, while popup expects screen
        // coordinates. The menu is the context object, so the connection ends with it.
        connect(w, &QWidget::customContextMenuRequested, menu,
                [w, menu](const QPoint& p) { menu->popup(w->mapToGlobal(p)); });
    };
    popupOn(MainEdit, PopupMenu1);
    popupOn(err1, PopupMenu3);
    connect(err1, &QListWidget::itemDoubleClicked, this, [this] { err1DblClick(); });
    connect(err2, &QListWidget::itemDoubleClicked, this, [this] { err2DblClick(); });
    popupOn(ResEdit, PopupMenu2);
    popupOn(PageControl->tabBar(), PopupMenu4);
    popupOn(this, PopupMenu4);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TfrmCodeEdit::PopupMenu1Popup);

    // Connects an action to a member handler and passes the action itself as the sender.
    auto wire = [this](QAction* a, void (TfrmCodeEdit::*handler)(QObject*)) {
        connect(a, &QAction::triggered, this, [this, a, handler] { (this->*handler)(a); });
    };
    wire(pCut, &TfrmCodeEdit::pCutClick);
    wire(pCopy, &TfrmCodeEdit::pCopyClick);
    wire(pPaste, &TfrmCodeEdit::pPasteClick);
    wire(pResCut, &TfrmCodeEdit::pResCutClick);
    wire(pResCopy, &TfrmCodeEdit::pResCopyClick);
    wire(pResPaste, &TfrmCodeEdit::pResPasteClick);
    wire(pNewPage, &TfrmCodeEdit::pNewPageClick);
    wire(pDelPage, &TfrmCodeEdit::pDelPageClick);
    wire(pDelAllPags, &TfrmCodeEdit::pDelAllPagsClick);
    wire(pErrSelAll, &TfrmCodeEdit::pErrSelAllClick);
    wire(pErrCopy, &TfrmCodeEdit::pErrCopyClick);
    wire(pErrSaveAs, &TfrmCodeEdit::pErrSaveAsClick);
    wire(pErrClose, &TfrmCodeEdit::pErrCloseClick);
}

void TfrmCodeEdit::SetupDesignEditor(SynEdit* editor, SynEditorOptions options) {
    editor->SetEditorFont(CourierNew13());
    editor->SetTabWidth(4);
    editor->SetRightEdge(120);
    editor->SetWantTabs(true);
    SynGutter g;
    // 6974058 is 0x6A6A6A, the same dark grey that the message lists have as their background. The
    // gradient runs from the lighter 0xB4B4B4 to this value.
    g.color = ColorFromValue(6974058);
    g.borderColor = ColorFromValue(6974058);
    g.font = CourierNew13();
    g.leftOffset = 2;
    g.rightOffset = 4;
    g.showLineNumbers = true;
    g.width = 10;
    g.gradient = true;
    g.gradientStartColor = ColorFromValue(11842740);
    g.gradientEndColor = ColorFromValue(6974058);
    g.gradientSteps = 64;
    editor->SetGutter(g);
    editor->SetOptions(options);
}

// ---------------------------------------------------------------- pages

QWidget* TfrmCodeEdit::AddedPage(int index) const {
    // The two fixed pages give null here, and so does an index out of range: with four tabs, only
    // 2 and 3 return a page.
    return index >= 2 && index < PageControl->count() ? PageControl->widget(index) : nullptr;
}

// The fixed pages answer from the members, an added page from its direct child. The result is null
// when the index names no page, so callers have to test it.
SynEdit* TfrmCodeEdit::PageEditor(int index) const {
    if (index == 0)
        return MainEdit;
    if (index == 1)
        return ResEdit;
    QWidget* page = AddedPage(index);
    return page ? page->findChild<SynEdit*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

SynUniSyn* TfrmCodeEdit::PageHighlighter(int index) const {
    if (index == 0)
        return SynUniSyn1;
    if (index == 1)
        return SynUniSyn2;
    QWidget* page = AddedPage(index);
    // AddEditorPage makes the page the highlighter's parent, which is what this search depends on.
    return page ? page->findChild<SynUniSyn*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

SynEdit* TfrmCodeEdit::ActiveEditor() const { return PageEditor(PageControl->currentIndex()); }

QString TfrmCodeEdit::ActiveEditorName() const {
    const SynEdit* ed = ActiveEditor();
    return ed ? ed->Name() : QString();
}

QObject* TfrmCodeEdit::FindComponent(const QString& name) const {
    // findChild treats a null name as matching every object and would return an arbitrary child,
    // so an empty name ends here.
    if (name.isEmpty())
        return nullptr;
    // A tab page wins over another descendant of the same name; only then does the recursive
    // search run.
    for (int i = 0; i < PageControl->count(); ++i) {
        QWidget* page = PageControl->widget(i);
        if (page->objectName() == name)
            return page;
    }
    return findChild<QObject*>(name);
}

// Page, editor and highlighter share one number, so a number is free only when none of the three
// names is in use. With just the fixed pages the search starts at 3. If Page3 was closed and Page4
// remains, there are three tabs, the search starts at 4, finds it taken and settles on 5. The
// result is the editor's name, here SynEdit5, which FindComponent can resolve.
QString TfrmCodeEdit::AddEditorPage(const QString& caption) {
    int n = PageControl->count() + 1;
    auto taken = [this](int k) {
        const QString num = QString::number(k);
        return FindComponent(QStringLiteral("Page") + num) || FindComponent(QStringLiteral("SynEdit") + num) ||
               FindComponent(QStringLiteral("SynUniSyn") + num);
    };
    while (taken(n))
        ++n;
    const QString num = QString::number(n);

    // The scheme is loaded before the page exists, so a bad scheme adds nothing.
    auto highlighter = std::make_unique<SynUniSyn>();
    highlighter->setObjectName(QStringLiteral("SynUniSyn") + num);
    highlighter->SetEnabled(true);
    highlighter->LoadFromFile(AppFile(QStringLiteral("masm_edit.hgl")));

    auto* editor = new SynEdit(nullptr, QStringLiteral("SynEdit") + num);
    QWidget* page = MakePage(QStringLiteral("Page") + num, editor);
    // With the page as parent, PageHighlighter finds the highlighter and deleting the page frees
    // it. The release below then ends the unique_ptr's ownership, which would otherwise delete the
    // highlighter when this function returns.
    highlighter->setParent(page);
    editor->SetWantTabs(true);
    editor->SetHighlighter(highlighter.release());
    // These handlers work with the editor passed to them or with the window, so any page can share
    // them. OnChange is not among them, because MainEditChange acts on MainEdit alone.
    editor->OnClick = MainEdit->OnClick;
    editor->OnStatusChange = MainEdit->OnStatusChange;
    editor->OnDropFiles = MainEdit->OnDropFiles;
    editor->OnReplaceText = MainEdit->OnReplaceText;
    ApplyOtherEditSettings(editor);
    // The caption "Default" stands for the page's own name, for example Page3; any other caption
    // is shown as given.
    PageControl->addTab(page, caption == QLatin1String("Default") ? QStringLiteral("Page") + num : caption);
    return editor->Name();
}

void TfrmCodeEdit::ApplyOtherEditSettings(SynEdit* editor) {
    const TfrmOptions* o = frmOptions;
    // Starts from the flags the editor already has, and checked boxes add theirs to them. The
    // gutter switches further down follow their boxes in both directions.
    SynEditorOptions options = editor->Options();
    if (o->ASmartTabs->isChecked())
        options |= eoSmartTabs;
    if (o->ATabsToSpaces->isChecked())
        options |= eoTabsToSpaces;
    if (o->AScrollHint->isChecked())
        options |= eoShowScrollHint;
    if (o->ADragDrop->isChecked())
        options |= eoDragDropEditing;
    if (o->ASpecialSymb->isChecked())
        options |= eoShowSpecialChars;
    editor->SetOptions(options);
    if (o->AWordWrap->isChecked())
        editor->SetWordWrap(true);
    // This box works the other way round from its neighbours: checked means no scroll bars.
    editor->SetScrollBars(o->AScrollBars->isChecked() ? ScrollStyle::None : ScrollStyle::Both);

    SynGutter g = editor->Gutter();
    g.visible = o->AGutVisible->isChecked();
    g.autoSize = o->AGutAutosize->isChecked();
    g.showLineNumbers = o->AGutNumber->isChecked();
    g.zeroStart = o->AGutZeroNumb->isChecked();
    g.gradient = o->AGutGrad->isChecked();
    // The gradient colours are taken over only when the gradient is on; otherwise the gutter keeps
    // those it had.
    if (g.gradient) {
        g.gradientStartColor = o->AshSColor->BrushColor();
        g.gradientEndColor = o->AshEColor->BrushColor();
    }
    // An index outside 0 to 2, such as -1 for no selection, leaves the border style unchanged.
    switch (o->AGutBorder->currentIndex()) {
        case 0: g.borderStyle = GutterBorderStyle::Middle; break;
        case 1: g.borderStyle = GutterBorderStyle::None; break;
        case 2: g.borderStyle = GutterBorderStyle::Right; break;
        default: break;
    }
    g.borderColor = o->AshBColor->BrushColor();
    g.color = o->AshBColor->BrushColor();
    g.font = MainEdit->font();
    g.leftOffset = 2;
    g.rightOffset = 4;
    editor->SetGutter(g);
    editor->SetRightEdge(StrToInt(o->AredgeSize->text()));
    editor->SetRightEdgeColor(o->AshREdgeColor->BrushColor());
    editor->SetTabWidth(StrToInt(o->AedTabSize->text()));
}

bool TfrmCodeEdit::EditorPageExists(const QString& caption) const {
    // Starts behind the fixed pages, so their captions do not count as existing added pages.
    for (int i = 2; i < PageControl->count(); ++i)
        if (PageControl->tabText(i) == caption)
            return true;
    return false;
}

void TfrmCodeEdit::SyncCodeEditCaption(const QString& text) {
    // In the normal state the window shows the caption of the current tab, so a file caption is
    // taken over only while maximised.
    if (State() == WindowState::Maximized)
        SetCaption(text);
}

void TfrmCodeEdit::pNewPageClick(QObject*) {
    const QString name = AddEditorPage(QStringLiteral("Default"));
    if (auto* ed = qobject_cast<SynEdit*>(FindComponent(name))) {
        ed->Lines().LoadLines({});
    }
}

// Asks about each page from first to last that has a file path and unsaved changes; a negative
// last means up to the final tab. Returns false after a cancel or a failed save, and the caller
// must then leave all the pages open.
bool TfrmCodeEdit::ConfirmAddedPages(int first, int last) {
    if (last < 0)
        last = PageControl->count() - 1;
    // Pages answered with No are only collected at first. If page 2 gets No and page 3 gets
    // Cancel, nothing is closed, and page 2 must still count as modified. Pages answered with Yes
    // are written at once and stay saved even if a later answer cancels.
    QList<SynEdit*> dropped;
    for (int k = first; k <= last; ++k) {
        SynEdit* editor = PageEditor(k);
        const QString path = editor ? editor->property("filePath").toString() : QString();
        if (path.isEmpty() || !editor->Modified())
            continue;
        const int answer = MessageDlg(QStringLiteral("Сохранить изменения в файле\n") + path + u'?',
                                      QStringLiteral("Quarrix"), MsgIcon::Question, mbYes | mbNo | mbCancel, this);
        if (answer == mrYes) {
            // A save that fails ends the whole request just as Cancel does, so the page and its
            // text remain.
            if (!RunReported([&] { editor->Lines().SaveToFile(path); }))
                return false;
            editor->SetModified(false);
        } else if (answer == mrNo) {
            dropped.append(editor);
        } else {
            return false;
        }
    }
    for (SynEdit* editor : dropped)
        editor->SetModified(false);  // its changes go with the page
    return true;
}

void TfrmCodeEdit::pDelPageClick(QObject*) {
    const int k = PageControl->currentIndex();
    if (k < 2) {
        MessageDlg(QStringLiteral("Невозможно закрыть эту страницу"), ApplicationTitle(), MsgIcon::Error, mbOK, this);
        return;
    }
    if (!ConfirmAddedPages(k, k))
        return;
    QWidget* page = PageControl->widget(k);
    // k is at least 2 here, so there is a tab to the left; closing the first added page leads to
    // the resource page.
    PageControl->setCurrentIndex(k - 1);
    // removeTab only detaches the page from the tab control. The delete that follows frees it
    // together with its editor and highlighter.
    PageControl->removeTab(k);
    delete page;
}

void TfrmCodeEdit::pDelAllPagsClick(QObject*) {
    if (!ConfirmAddedPages())
        return;
    // Each removal moves the following pages down by one, so index 2 is the next added page until
    // only the fixed two remain.
    while (PageControl->count() > 2) {
        QWidget* page = PageControl->widget(2);
        PageControl->removeTab(2);
        delete page;
    }
}

void TfrmCodeEdit::PageControlChange() {
    // The maximised editor stands in for the main window and therefore carries its caption instead
    // of the tab's.
    SetCaption(State() == WindowState::Maximized ? frmMain->Caption()
                                                 : PageControl->tabText(PageControl->currentIndex()));
    if (PageControl->currentIndex() == 0)
        MainEdit->setFocus();
    else if (PageControl->currentIndex() == 1)
        ResEdit->setFocus();
}

// ---------------------------------------------------------------- creation and showing

void TfrmCodeEdit::FormCreate() {
    SynUniSyn1->LoadFromFile(AppFile(QStringLiteral("masm.hgl")));
    SynUniSyn2->LoadFromFile(AppFile(QStringLiteral("masm_rsrc.hgl")));
    StatusBar->SetText(2, MainEdit->InsertMode() ? QStringLiteral("Insert") : QStringLiteral("Replace"));
    setAcceptDrops(true);

    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    // The window starts at the right edge of the object inspector and takes the remaining width: a
    // work area 1920 wide at x 0 and an inspector 200 wide leave 1720.
    SetLeft(frmObjInspector->Width());
    SetHeight(work.y() + work.height() - Height() + 71);
    SetWidth(work.x() + work.width() - frmObjInspector->Width());

    const QString f = frmMain->OpenDialog->FileName();
    // The toolbar's window title carries the kind of the start file and OpenDialog its path. The
    // title is emptied below once it has been recognised, so it does not stay behind as a visible
    // caption or a second request.
    const QString kind = frmMain->ToolBar->windowTitle();
    if (kind == QLatin1String("asm") || kind == QLatin1String("inc") || kind == QLatin1String("rc")) {
        frmMain->ToolBar->setWindowTitle(QString());
        const bool ok = RunReported([&] {
            if (kind == QLatin1String("rc"))
                LoadResourceFile(f);
            else
                LoadSourceWithResources(f);
        });
        if (ok) {
            // Has to precede SetFileCaptions, which passes the caption on to this window only in
            // the maximised state.
            SetState(WindowState::Maximized);
            ShowMainFormOnStart = false;
            if (kind == QLatin1String("rc")) {
                PageControl->setCurrentIndex(1);
            } else {
                PageControl->setCurrentIndex(0);
                frmMain->SaveDialog1->SetFileName(f);
            }
            SetFileCaptions(f);
            SetCaption(frmMain->Caption());
            StatusBar->SetText(6, f);
            Show();
            return;
        }
        // An unreadable source: start as without one.
        frmMain->SetState(WindowState::Maximized);
    }
    const QString newAsm = AppFile(QStringLiteral("New.asm"));
    const QString newRc = AppFile(QStringLiteral("New.rc"));
    // Both New files are optional. Without New.asm the skeleton loaded by the constructor stays in
    // the source editor.
    if (FileExists(newAsm))
        MainEdit->Lines().LoadFromFile(newAsm);
    if (FileExists(newRc))
        LoadResourceFile(newRc);
    Show();
}

void TfrmCodeEdit::LoadSourceWithResources(const QString& path) {
    // Both files are read before either editor is changed, so a read that throws leaves the
    // present texts alone. The resources are looked for in the source's own folder: C:\src\a.asm
    // goes with C:\src\rsrc.rc. If that file does not exist, the resource editor is emptied.
    const QStringList source = ReadTextFileLines(path);
    const QString rc = ExtractFilePath(path) + QStringLiteral("rsrc.rc");
    const bool hasResources = FileExists(rc);
    const QStringList resources = hasResources ? ReadTextFileLines(rc) : QStringList();
    MainEdit->Lines().LoadLines(source);
    ShowResources(resources, hasResources ? rc : QString());
    WriteCaretPanels(MainEdit);
    // The messages refer to line numbers of the text that has just been replaced.
    ForgetBuildResult();
}

void TfrmCodeEdit::ShowResources(const QStringList& lines, const QString& readFrom) {
    ResEdit->Lines().LoadLines(lines);
    // ResourceFiles is told only about lines that really came from a file; an empty readFrom means
    // there was none.
    if (!readFrom.isEmpty())
        ResourceFiles.NoteLoaded(readFrom, lines);
}

void TfrmCodeEdit::LoadResourceFile(const QString& path) { ShowResources(ReadTextFileLines(path), path); }

void TfrmCodeEdit::SaveResourcePage(const QString& source) {
    SaveResourcesBeside(ResourceFiles, source, ResEdit->Lines().ToStringList());
}

void TfrmCodeEdit::ForgetBuildResult() {
    err1->clear();
    err2->clear();
    HideMessageList(err1, Splitter1);
    HideMessageList(err2, Splitter2);
    StatusBar->SetText(3, QString());
}

void TfrmCodeEdit::HideMessageList(QListWidget* list, TSplitter* splitter) {
    // The widgets stay in the layout and the list keeps its messages; only the heights drop to 0,
    // so giving them a height again brings both back.
    list->setFixedHeight(0);
    splitter->SetHeight(0);
}

void TfrmCodeEdit::SetFileCaptions(const QString& path) {
    // For C:\src\a.asm the caption is a.asm followed by kMainCaption.
    frmMain->SetCaption(ExtractFileName(path) + kMainCaption);
    SyncCodeEditCaption(frmMain->Caption());
}

void TfrmCodeEdit::FormShow() {
    // The menu item mirrors whether this window is open: checked here, cleared when it is closed
    // in the normal state or minimised.
    frmMain->nCodeEd->setChecked(true);
    WriteCaretPanels(MainEdit);
    activateWindow();
    setFocus();
}

// ---------------------------------------------------------------- maximised mode

void TfrmCodeEdit::FormResize() { Timer->start(); }

// Starting a running timer restarts its interval, so a burst of resizes leads to one call 10 ms
// after the last of them, and the stop at the end keeps it from repeating. The tests for a present
// menu tell whether the switch has already been made, so resizing within the same mode moves
// nothing.
void TfrmCodeEdit::TimerTimer() {
    const WindowState state = State();
    if (state == WindowState::Maximized && !Menu()) {
        // The menu is taken from one window before the other gets it, so the two do not hold
        // MainMenu1 at the same time.
        frmMain->SetMenu(nullptr);
        SetMenu(frmMain->MainMenu1);
        SetCaption(frmMain->Caption());
        frmMain->Hide();
    } else if (state == WindowState::Normal && !frmMain->Menu()) {
        SetMenu(nullptr);
        frmMain->SetMenu(frmMain->MainMenu1);
        SetCaption(PageControl->tabText(PageControl->currentIndex()));
        // frmMain was hidden on entering the maximised mode and has to be visible again now that
        // it owns the menu.
        if (!frmMain->Visible()) {
            frmMain->SetState(WindowState::Maximized);
            frmMain->Show();
        }
        frmMain->ShowToolWindowsAfterMode();
    } else if (state == WindowState::Minimized) {
        frmMain->nCodeEd->setChecked(false);
    }
    Timer->stop();
}

void TfrmCodeEdit::FormStateChange(WindowState old, WindowState now) {
    // The minimise button of the maximised editor minimises the whole application.
    if (old == WindowState::Maximized && now == WindowState::Minimized) {
        ShowMainFormOnStart = true;
        // TimerTimer hid frmMain when the editor was maximised, so that form needs no call here.
        frmObjInspector->Hide();
        frmFormEdit->Hide();
    }
}

void TfrmCodeEdit::FormClose(CloseAction& action) {
    if (State() == WindowState::Maximized) {
        // The maximised editor stands in for the main window: closing it closes the
        // program, and a cancelled close leaves everything as it was.
        action = frmMain->Close() ? CloseAction::Hide : CloseAction::None;
        return;
    }
    // In the normal state closing merely hides the window; its pages and texts remain for the next
    // showing.
    frmMain->nCodeEd->setChecked(false);
    action = CloseAction::Hide;
}

void TfrmCodeEdit::FormDeactivate() {
    // frmMain is hidden while the editor is maximised, so if this window vanished too, unsaved
    // source would be left with no window showing it.
    if (!Visible() && State() == WindowState::Maximized && MainEdit->Modified())
        Show();
}

// ---------------------------------------------------------------- dropped files

void TfrmCodeEdit::dragEnterEvent(QDragEnterEvent* e) {
    // Qt delivers the drop only if the drag was accepted on entering, so drags without URLs end
    // here.
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TfrmCodeEdit::dropEvent(QDropEvent* e) {
    // URLs that are not local files are skipped. The list can therefore be empty, which
    // WMDropFiles takes as nothing to do.
    QStringList files;
    for (const QUrl& url : e->mimeData()->urls())
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    e->acceptProposedAction();
    WMDropFiles(files);
}

void TfrmCodeEdit::WMDropFiles(const QStringList& files) {
    if (files.isEmpty())
        return;
    if (files.size() > 1) {
        MessageDlg(QStringLiteral("Программа неможет открыть несколько файлов одновременно"),
                   QStringLiteral("Ошибка при открытии файла"), MsgIcon::Warning, mbOK, this);
        return;
    }
    const QString p = files.first();
    // The extension decides what happens and is compared in upper case, so a.Rc counts as a
    // resource file. Project files go to frmMain, resource files to the second page, and every
    // other extension is opened as source.
    const QString e = ExtractFileExt(p).toUpper();
    if (e == QLatin1String(".MASM") || e == QLatin1String(".QXB")) {
        // Each of the three kinds asks with its own flags before anything is replaced; a refusal
        // leaves the texts and captions as they are.
        if (!frmMain->ConfirmDiscard(true, true, true))
            return;
        frmMain->OpenPrjDlg->SetFileName(p);
        frmMain->nOpenProjectClick(frmMain);
        return;
    }
    if (e == QLatin1String(".RC")) {
        if (!frmMain->ConfirmDiscard(false, true))
            return;
        LoadResourceFile(p);
        WriteCaretPanels(ResEdit);
        SetFileCaptions(p);
        StatusBar->SetText(4, QString());
        StatusBar->SetText(6, p);
        PageControl->setCurrentIndex(1);
        // The page switch sets the focus only when the current tab really changes. This call
        // covers a drop made while the resource page was already in front.
        ResEdit->setFocus();
        return;
    }
    if (!frmMain->ConfirmDiscard(true, true))
        return;
    LoadSourceWithResources(p);
    SetFileCaptions(p);
    StatusBar->SetText(4, QString());
    StatusBar->SetText(6, p);
    frmMain->SaveDialog1->SetFileName(p);
    PageControl->setCurrentIndex(0);
    if (e == QLatin1String(".ASM"))
        MainEdit->setFocus();
}

// ---------------------------------------------------------------- edit commands and panels

void TfrmCodeEdit::PopupMenu1Popup() { pFindAPI->setEnabled(!MainEdit->WordAtCursor().isEmpty()); }

// The clipboard commands act on the editor their popup menu belongs to, whichever page is current.
void TfrmCodeEdit::pCutClick(QObject*) { MainEdit->CutToClipboard(); }
void TfrmCodeEdit::pCopyClick(QObject*) { MainEdit->CopyToClipboard(); }
void TfrmCodeEdit::pPasteClick(QObject*) { MainEdit->PasteFromClipboard(); }
void TfrmCodeEdit::pResCutClick(QObject*) { ResEdit->CutToClipboard(); }
void TfrmCodeEdit::pResCopyClick(QObject*) { ResEdit->CopyToClipboard(); }
void TfrmCodeEdit::pResPasteClick(QObject*) { ResEdit->PasteFromClipboard(); }

void TfrmCodeEdit::WriteCaretPanels(SynEdit* editor) {
    StatusBar->SetText(0, QStringLiteral("Строка %1:%2").arg(editor->CaretY()).arg(editor->LineCount()));
    StatusBar->SetText(1, QStringLiteral("Символ %1:%2").arg(editor->CaretX()).arg(editor->TextLength()));
}

// Shared by all editors, so the panels describe the one that reported last.
void TfrmCodeEdit::MainEditStatusChange(SynEdit* sender) {
    if (!sender)
        return;
    WriteCaretPanels(sender);
    StatusBar->SetText(2, sender->InsertMode() ? QStringLiteral("Insert") : QStringLiteral("Replace"));
}

void TfrmCodeEdit::MainEditClick(SynEdit* sender) {
    if (sender)
        WriteCaretPanels(sender);
}

void TfrmCodeEdit::MainEditChange(SynEdit*) {
    // Once the flag is set, further changes return at once; the panel is written again only after
    // something has cleared the flag.
    if (MainEdit->Modified())
        return;
    StatusBar->SetText(4, QStringLiteral("Изменен"));
    MainEdit->SetModified(true);
}

// ---------------------------------------------------------------- message lists

void SelectEditorLine(SynEdit* editor, int line) {
    editor->setFocus();
    const int top = editor->TopLine();
    const bool outside = line < top || line > top + editor->LinesInWindow();
    const int count = std::max(1, editor->LineCount());
    const int y = std::clamp(line, 1, count);
    // The end column lies one past the last character: a line of 3 characters ends at column 4. In
    // an editor without lines the size is taken as 0, and Strings is not called.
    const int end = (y <= editor->LineCount() ? int(editor->Lines().Strings(y - 1).size()) : 0) + 1;
    if (outside)
        editor->SetSelection(1, y, end, y);  // the caret at the line's end scrolls it into view
    else
        editor->SetBlock(1, y, end, y);  // caret and view stay
}

namespace {
QString CurrentLine(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item ? item->text() : QString();
}
}  // namespace

// An ordinary message leads straight to its line number. If the clicked row or the one below it
// mentions a macro call, the number is counted from the macro's definition, which is first
// searched for in a copy of the source.
void TfrmCodeEdit::err1DblClick() {
    const int row = err1->currentRow();
    if (row < 0)
        return;
    const QString s = err1->item(row)->text();
    // The last row has no successor; an empty string then stands in for it and matches nothing.
    const QString t = row + 1 < err1->count() ? err1->item(row + 1)->text() : QString();
    const QString macroCall = QStringLiteral("Macro Called From");
    int number = 0;
    if (!s.contains(macroCall) && !t.contains(macroCall)) {
        if (MessageLineNumber(s, number))
            SelectEditorLine(MainEdit, number);
        return;
    }
    const QString m = s.contains(macroCall) ? s : t;
    if (!MessageLineNumber(m, number))
        return;
    const QString name = MessageMacroName(m);
    // Searching in the copy leaves the caret and selection of MainEdit alone, and the caret reset
    // below makes the search begin at the top.
    SynTmp->Lines().LoadLines(MainEdit->Lines().ToStringList());
    SynTmp->SetCaretXY(1, 1);
    int target = number;
    const SynSearchOptions opts = ssoMatchCase | ssoWholeWord;
    // The search is case-sensitive, so the two spellings of the keyword are tried in turn, the
    // second only if the first finds nothing.
    if (SearchReplace(SynTmp, name + QStringLiteral(" MACRO"), QString(), opts) > 0 ||
        SearchReplace(SynTmp, name + QStringLiteral(" macro"), QString(), opts) > 0) {
        target = number + SynTmp->CaretY();
    } else {
        MessageDlg(QStringLiteral("Невозможно найти указанный макрос в коде"), ApplicationTitle(), MsgIcon::Error,
                   mbOK, this);
    }
    SelectEditorLine(MainEdit, target);
}

void TfrmCodeEdit::err2DblClick() {
    int number = 0;
    if (MessageLineNumber(CurrentLine(err2), number))
        SelectEditorLine(ResEdit, number);
}

void TfrmCodeEdit::pErrSelAllClick(QObject*) { err1->selectAll(); }

void TfrmCodeEdit::pErrCopyClick(QObject*) {
    QStringList lines;
    // Going through the rows by index keeps the list's order, which selectedItems does not
    // promise.
    for (int i = 0; i < err1->count(); ++i)
        if (err1->item(i)->isSelected())
            lines.append(err1->item(i)->text());
    SynTmp->Lines().LoadLines(lines);
    SynTmp->SelectAll();
    QGuiApplication::clipboard()->setText(SynTmp->SelText());
}

void TfrmCodeEdit::pErrSaveAsClick(QObject*) {
    if (!SaveDialog1->Execute(this) || SaveDialog1->FileName().isEmpty())
        return;
    const int page = PageControl->currentIndex();
    const QListWidget* list = page == 0 ? err1 : page == 1 ? err2 : nullptr;
    if (!list)
        return;
    // Takes all the rows of the list, selected or not, unlike the copy command.
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    WriteTextFileLines(SaveDialog1->FileName(), lines);
}

void TfrmCodeEdit::pErrCloseClick(QObject*) {
    const int page = PageControl->currentIndex();
    if (page == 0 || page == 1) {
        // Closing drops only the heights to 0; the messages themselves stay until
        // ForgetBuildResult clears them.
        HideMessageList(page == 0 ? err1 : err2, page == 0 ? Splitter1 : Splitter2);
        return;
    }
    // An added page has no list of its own; its number is the one in its name.
    QString number = PageControl->widget(page)->objectName();
    // Page3 becomes 3, which leads to the names err3 and Splitter3; each one that is missing is
    // reported separately.
    number.remove(QStringLiteral("Page"));
    auto notFound = [this](const QString& name) {
        MessageDlg(QStringLiteral("Неудалось найти компонент с именем '") + name + u'\'', ApplicationTitle(),
                   MsgIcon::Error, mbOK, this);
    };
    // qobject_cast gives null for a null pointer as well as for an object that is not a widget, so
    // both cases end in the message.
    if (auto* list = qobject_cast<QWidget*>(FindComponent(QStringLiteral("err") + number)))
        list->setFixedHeight(0);
    else
        notFound(QStringLiteral("err") + number);
    if (auto* splitter = qobject_cast<QWidget*>(FindComponent(QStringLiteral("Splitter") + number)))
        splitter->setFixedHeight(0);
    else
        notFound(QStringLiteral("Splitter") + number);
}

}  // namespace qx

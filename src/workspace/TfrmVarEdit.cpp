/*
 * Lists the variable declarations of the main source in a four-column grid and writes edits back
 * to the source while they are typed. A refresh scans the source into VarRow records; each record
 * remembers the text of its source line. Cell edits arrive through the delegate in sgSetEditText,
 * and edits of the whole line arrive in SynsViewChange. Before they change an existing line, these
 * and the delete and move commands call CheckedSourceLine, which compares that line with the
 * remembered text and refreshes the list if they differ. Window methods count grid rows from 1,
 * with 0 as the header, while the model counts from 0.
 */
#include "workspace/TfrmVarEdit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>

#include "app/MainUnit.h"
#include "platform/Application.h"
#include "platform/Colors.h"
#include "platform/Convert.h"
#include "platform/Cp1251.h"
#include "platform/IniFile.h"
#include "platform/KeyPreview.h"
#include "platform/MessageBox.h"
#include "settings/TfrmOptions.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx {

TfrmVarEdit* frmVarEdit = nullptr;

namespace {

// Indexed by grid column, as is kWidthKeys below: type, name, value, line. The two arrays must
// keep the same order and length.
const int kDesignWidths[] = {29, 66, 117, 32};
const char* const kWidthKeys[] = {"TypeW", "NameW", "ValueW", "LineW"};
// The same grey as the #6a6a6a background in the grid's style sheet, so painted cells blend into
// the empty area around them.
const QColor kGridColor = ColorFromValue(6974058);

// Unlike Item, this does not put the action into a menu; the caller adds it where it belongs.
QAction* CheckItem(QObject* owner, const char* name, const QString& text, bool checked) {
    auto* a = new QAction(text, owner);
    a->setObjectName(QLatin1String(name));
    a->setCheckable(true);
    a->setChecked(checked);
    return a;
}

QAction* Item(QMenu* menu, const char* name, const QString& text, const char* shortcut = nullptr) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QLatin1String(name));
    if (shortcut) {
        a->setShortcut(QKeySequence(QLatin1String(shortcut)));
        // The shortcut works anywhere in the window that holds the action, not just where the menu
        // has focus.
        a->setShortcutContext(Qt::WindowShortcut);
    }
    return a;
}

// Gives an empty string when the split yields no lines, because value(0) tolerates an empty list.
QString FirstLine(const QString& text) { return SplitTextLines(text).value(0); }

// The declaration keywords to scan for come from the options window's list; without that window
// three built-in ones are used.
QStringList TypeList() {
    QStringList types;
    if (frmOptions)
        for (int i = 0; i < frmOptions->ListBox->count(); ++i)
            types.append(frmOptions->ListBox->item(i)->text());
    else
        types = {QStringLiteral("db"), QStringLiteral("dd"), QStringLiteral("equ")};
    return types;
}

// The grid works on MainEdit whichever page of the code editor is active.
SynEdit* Source() { return frmCodeEdit->MainEdit; }

}  // namespace

// ---------------------------------------------------------------- model

QString VarGridModel::CellText(const VarRow& row, int column) {
    // The default branch serves column 3, the line number, which is kept as text like the other
    // cells.
    switch (column) {
        case 0: return row.type;
        case 1: return row.name;
        case 2: return row.value;
        default: return row.line;
    }
}

QVariant VarGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const VarRow& row = m_rows[index.row()];
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return CellText(row, index.column());
    // The colour depends on the type alone, so all four cells of a row share it.
    if (role == Qt::ForegroundRole)
        return TypeColor(row.type);
    return {};
}

QVariant VarGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* const titles[] = {" Тип", " Имя", " Значение", " Стр."};
    return section >= 0 && section < 4 ? QString::fromUtf8(titles[section]) : QString();
}

Qt::ItemFlags VarGridModel::flags(const QModelIndex& index) const {
    // Every column can be edited, including the line number: typing a new number there moves the
    // declaration.
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool VarGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The write-backs keep the record current while the cell is edited; committing the
    // editor only stores what the cell shows.
    if (role != Qt::EditRole || !index.isValid())
        return false;
    VarRow& row = m_rows[index.row()];
    const QString text = value.toString();
    switch (index.column()) {
        case 0: row.type = text; break;
        case 1: row.name = text; break;
        case 2: row.value = text; break;
        default: row.line = text; break;
    }
    RowChanged(index.row());
    return true;
}

void VarGridModel::SetRows(QList<VarRow> rows) {
    // A reset makes attached views drop their current cell, so a caller that wants to keep the
    // position must read it first and set it again afterwards, as pRefreshClick does.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void VarGridModel::AppendRow(const VarRow& row) {
    const int n = int(m_rows.size());
    // The views must be told before the list grows; the new row's index equals the old size.
    beginInsertRows({}, n, n);
    m_rows.append(row);
    endInsertRows();
}

// Announces the whole row even for one changed cell, because a new type recolours the other cells
// too.
void VarGridModel::RowChanged(int i) { emit dataChanged(index(i, 0), index(i, 3)); }

// ---------------------------------------------------------------- delegate and line view

VarGridDelegate::VarGridDelegate(TfrmVarEdit* owner) : QStyledItemDelegate(owner), m_owner(owner) {}

QWidget* VarGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    // Row and column are fixed when the editor opens, and the row is turned into the window's
    // count from 1.
    const int col = index.column(), row = index.row() + 1;
    TfrmVarEdit* owner = m_owner;
    // textEdited reports the user's input but not setText, so cutting a paste down to its first
    // line does not call this handler again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [owner, edit, col, row](QString text) {
        if (text.contains(u'\n') || text.contains(u'\r')) {
            text = FirstLine(text);  // a paste keeps its first line
            edit->setText(text);
        }
        RunReported([&] { owner->sgSetEditText(col, row, text); });
    });
    return edit;
}

void VarGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The cell's background, and its text at the left edge one pixel below the top in
    // the colour of the row's type.
    const bool selected = option.state & QStyle::State_Selected;
    // The base class's paint is not called, so selection and background are drawn here and nowhere
    // else.
    painter->fillRect(option.rect, selected ? option.palette.highlight().color() : kGridColor);
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
}

void OneLineSynEdit::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Keeps the view at one line: Enter never reaches the editor, and ignoring the event lets
        // the parent widgets handle it.
        e->ignore();
        return;
    }
    SynEdit::keyPressEvent(e);
}

void OneLineSynEdit::insertFromMimeData(const QMimeData* source) {
    // Pasted or dropped text is cut to its first line for the same reason; data that carries URLs
    // inserts nothing.
    if (source->hasText() && !source->hasUrls())
        insertPlainText(FirstLine(source->text()));
}

// ---------------------------------------------------------------- window

TfrmVarEdit::TfrmVarEdit() : TForm(QStringLiteral("frmVarEdit")) {
    SetCaption(QStringLiteral("Редактор переменных"));
    setWindowFlags(Qt::Tool | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    // The starting geometry matches the defaults in FormCreate, which replaces it with the saved
    // one.
    setGeometry(502, 70, 275, 252);

    Model = new VarGridModel(this);
    sg = new QTableView(this);
    sg->setObjectName(QStringLiteral("sg"));
    sg->setModel(Model);
    sg->setItemDelegate(new VarGridDelegate(this));
    sg->verticalHeader()->hide();
    sg->verticalHeader()->setDefaultSectionSize(16);
    sg->verticalHeader()->setMinimumSectionSize(16);
    sg->horizontalHeader()->setMinimumSectionSize(8);
    sg->horizontalHeader()->setHighlightSections(false);
    sg->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: silver; }"));
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    sg->setSelectionBehavior(QAbstractItemView::SelectItems);
    sg->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
    sg->setTabKeyNavigation(true);
    sg->setStyleSheet(QStringLiteral("QTableView { background-color: #6a6a6a; }"));
    for (int i = 0; i < 4; ++i)
        sg->setColumnWidth(i, kDesignWidths[i]);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    pRefresh = Item(PopupMenu, "pRefresh", QStringLiteral("Обновить"), "Ctrl+R");
    PopupMenu->addSeparator();
    pAddVar = Item(PopupMenu, "pAddVar", QStringLiteral("Добавить"), "Ctrl+Ins");
    pDelVar = Item(PopupMenu, "pDelVar", QStringLiteral("Удалить"), "Ctrl+Del");
    pMove = PopupMenu->addMenu(QStringLiteral("Переместить в секцию"));
    pMove->setObjectName(QStringLiteral("pMove"));
    data1 = Item(pMove, "data1", QStringLiteral(".data"));
    data2 = Item(pMove, "data2", QStringLiteral(".data?"));
    const1 = Item(pMove, "const1", QStringLiteral(".const"));
    pFind = CheckItem(this, "pFind", QStringLiteral("Поиск"), true);
    pFind->setShortcut(QKeySequence(QStringLiteral("Alt+F")));
    pView = CheckItem(this, "pView", QStringLiteral("Просмотр строки"), false);
    psOnTop = CheckItem(this, "psOnTop", QStringLiteral("Поверх всех окон"), true);
    PopupMenu->addAction(pFind);
    PopupMenu->addAction(pView);
    PopupMenu->addAction(psOnTop);
    // Actions that sit only in a closed popup menu do not answer their shortcuts; adding them to
    // the window as well makes the keys work at any time. The submenu's actions need their own
    // loop.
    for (QAction* a : PopupMenu->actions())
        addAction(a);
    for (QAction* a : pMove->actions())
        addAction(a);
    sg->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sg, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu->popup(sg->viewport()->mapToGlobal(p)); });

    SynsView = new OneLineSynEdit(this, QStringLiteral("SynsView"));
    SynsView->setVisible(false);
    SynGutter noGutter;
    noGutter.visible = false;
    SynsView->SetGutter(noGutter);
    SynsView->SetScrollBars(ScrollStyle::None);
    SynsView->SetWantTabs(true);
    SynsView->setFixedHeight(22);
    QPalette viewColours = SynsView->palette();
    viewColours.setColor(QPalette::Base, kGridColor);
    SynsView->setPalette(viewColours);

    Panel = new QWidget(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    auto* bar = new QHBoxLayout(Panel);
    bar->setContentsMargins(2, 2, 2, 2);
    ComboBox = new QComboBox(Panel);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    ComboBox->addItems({QStringLiteral("Имя"), QStringLiteral("Значение")});
    // No column is chosen until ShowSearchBar picks the first one.
    ComboBox->setCurrentIndex(-1);
    Edit = new QLineEdit(Panel);
    Edit->setObjectName(QStringLiteral("Edit"));
    btnFindNext = new QPushButton(QStringLiteral("=>"), Panel);
    btnFindNext->setObjectName(QStringLiteral("btnFindNext"));
    btnFindNext->setToolTip(QStringLiteral("Искать далее"));
    btnFindNext->setFlat(true);
    btnFindNext->setAutoDefault(false);
    bar->addWidget(ComboBox);
    bar->addWidget(Edit, 1);
    bar->addWidget(btnFindNext);

    ClientLayout()->addWidget(sg, 1);
    ClientLayout()->addWidget(SynsView);
    ClientLayout()->addWidget(Panel);
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));

    auto wire = [this](QAction* a, void (TfrmVarEdit::*handler)(QObject*)) {
        connect(a, &QAction::triggered, this, [this, a, handler] { RunReported([&] { (this->*handler)(a); }); });
    };
    wire(pRefresh, &TfrmVarEdit::pRefreshClick);
    wire(pAddVar, &TfrmVarEdit::pAddVarClick);
    wire(pDelVar, &TfrmVarEdit::pDelVarClick);
    wire(data1, &TfrmVarEdit::data1Click);
    wire(data2, &TfrmVarEdit::data2Click);
    wire(const1, &TfrmVarEdit::const1Click);
    // The handlers set the ticks themselves.
    auto wireTick = [this](QAction* a, void (TfrmVarEdit::*handler)(QObject*)) {
        // Qt has already flipped a checkable action when triggered arrives. This flips it back, so
        // that the handler's own flip is the one that counts: a ticked pFind is unticked by Qt,
        // ticked again here and unticked by pFindClick. Without this step a click would leave the
        // tick unchanged.
        connect(a, &QAction::triggered, this, [this, a, handler] {
            a->setChecked(!a->isChecked());
            (this->*handler)(a);
        });
    };
    wireTick(pFind, &TfrmVarEdit::pFindClick);
    wireTick(pView, &TfrmVarEdit::pViewClick);
    wireTick(psOnTop, &TfrmVarEdit::psOnTopClick);
    connect(Timer, &QTimer::timeout, this, &TfrmVarEdit::TimerTimer);
    connect(sg, &QAbstractItemView::clicked, this, [this] { sgClick(); });
    connect(sg, &QAbstractItemView::doubleClicked, this, [this] { RunReported([this] { sgDblClick(); }); });
    SynsView->OnChange = [this](SynEdit*) { RunReported([this] { SynsViewChange(); }); };
    connect(Edit, &QLineEdit::textChanged, this, [this] { EditChange(); });
    connect(btnFindNext, &QPushButton::clicked, this, [this] { btnFindNextClick(btnFindNext); });
    // While the search field has focus its own keys come first: Up and Down choose the column and
    // Enter finds the next match. Other keys go on to FormKeyPress.
    auto* keys = new KeyPreview(this, [this](QKeyEvent* e) {
        if (focusWidget() == Edit && (EditKeyDown(e) || EditKeyPress(e)))
            return true;
        return FormKeyPress(e);
    });
    Q_UNUSED(keys);
}

QList<int> TfrmVarEdit::ColumnWidths() const {
    QList<int> widths;
    for (int i = 0; i < 4; ++i)
        widths.append(sg->columnWidth(i));
    return widths;
}

void TfrmVarEdit::ApplyLook() {
    // Brings the window into line with the three ticks; the tick handlers call it after changing
    // their action.
    const bool onTop = psOnTop->isChecked();
    // The flags are touched just when they differ, which spares the window a needless hide and
    // show.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
        // Changing the window flags hides the window; show it again when it was shown.
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (shown)
            show();
    }
    Panel->setVisible(pFind->isChecked());
    SynsView->setVisible(pView->isChecked());
}

// Needs SettingsIni and the code editor's MainEdit to exist already. A column width missing from
// the settings keeps its current value.
void TfrmVarEdit::FormCreate() {
    const QString section = QStringLiteral("VarEdit");
    const IniFile& ini = *SettingsIni;
    setGeometry(ini.ReadInteger(section, QStringLiteral("Left"), 502), ini.ReadInteger(section, QStringLiteral("Top"), 70),
                ini.ReadInteger(section, QStringLiteral("Width"), 275),
                ini.ReadInteger(section, QStringLiteral("Height"), 252));
    for (int i = 0; i < 4; ++i)
        sg->setColumnWidth(i, ini.ReadInteger(section, QLatin1String(kWidthKeys[i]), sg->columnWidth(i)));
    SynEdit* main = frmCodeEdit->MainEdit;
    // The line view takes over the main editor's highlighter, options, tab width and font, so a
    // line looks the same in both places.
    SynsView->SetHighlighter(main->Highlighter());
    SynsView->SetOptions(main->Options());
    SynsView->SetTabWidth(main->TabWidth());
    SynsView->SetEditorFont(main->font());
}

// ---------------------------------------------------------------- cells

QString TfrmVarEdit::Cells(int col, int row) const {
    // Row 0 is the header, and row 1 is the first record, Rows()[0]. Rows past the end give an
    // empty string.
    if (row == 0)
        return Model->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    if (row < 1 || row > Model->Rows().size())
        return {};
    return VarGridModel::CellText(Model->Rows()[row - 1], col);
}

int TfrmVarEdit::Row() const {
    const QModelIndex i = sg->currentIndex();
    // 0 means that no cell is current, which is why the commands stop when the row is below 1.
    return i.isValid() ? i.row() + 1 : 0;
}

int TfrmVarEdit::Col() const {
    const QModelIndex i = sg->currentIndex();
    // Column 0 is also the answer when no cell is current; Row tells the two cases apart.
    return i.isValid() ? i.column() : 0;
}

void TfrmVarEdit::SetCurrent(int col, int row) {
    // Rows outside the list, the header included, leave the current cell as it is, so callers may
    // pass an unchecked row.
    if (row >= 1 && row <= Model->Rows().size())
        sg->setCurrentIndex(Model->index(row - 1, col));
}

// ---------------------------------------------------------------- refresh

void TfrmVarEdit::pRefreshClick(QObject*) {
    // The position, the current record and the last search hit are copied before SetRows, which
    // replaces the records and clears the current cell.
    const int row = Row(), col = Col();
    VarRow current;
    const bool had = row > 0;
    if (had)
        current = Model->Rows()[row - 1];
    const bool searching = !m_searchCells.isEmpty() && m_searchRow >= 0 && m_searchRow < Model->Rows().size();
    const VarRow lastHit = searching ? Model->Rows()[m_searchRow] : VarRow();
    Model->SetRows(ScanVariables(Source()->Lines().ToStringList(), TypeList()));
    const QList<VarRow>& rows = Model->Rows();
    if (!m_searchCells.isEmpty()) {
        // "=>" goes on among the same column of the new list, after the same
        // declaration (its line number may have moved).
        m_searchCells.clear();
        for (const VarRow& r : rows)
            m_searchCells.append(VarGridModel::CellText(r, m_searchColumn));
        if (searching) {
            m_searchRow = -1;
            // The line number is left out of the comparison on purpose. Of several equal
            // declarations the first is taken.
            for (int i = 0; i < rows.size() && m_searchRow < 0; ++i)
                if (rows[i].type == lastHit.type && rows[i].name == lastHit.name && rows[i].value == lastHit.value)
                    m_searchRow = i;
            // The declaration is gone, so the next search begins at the top of the list and at the
            // start of the cell.
            if (m_searchRow < 0)
                m_searchOffset = 0;
        }
    }
    int at = -1;
    // First choice is the first record with the same cells as before.
    for (int i = 0; had && i < rows.size() && at < 0; ++i)
        if (rows[i].SameCells(current))
            at = i;
    // Otherwise the same position is kept, limited to the new end: with row 5 current and four
    // records left, min(4, 3) gives index 3, which is row 4. An empty list gives -1 and no cell is
    // selected.
    if (at < 0 && had)
        at = std::min<int>(row - 1, int(rows.size()) - 1);
    if (at >= 0)
        SetCurrent(col, at + 1);
}

void TfrmVarEdit::FormShow() {
    pRefreshClick(this);
    if (Panel->isVisible())
        ShowSearchBar();
}

void TfrmVarEdit::TimerTimer() {
    // A cell being typed into keeps its editor until the next tick.
    for (const QLineEdit* editor : sg->viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return;
    pRefreshClick(this);
}

bool TfrmVarEdit::FormKeyPress(QKeyEvent* key) {
    // Escape closes the window; other keys are reported as not handled.
    if (KeyChar(key) != QChar(0x1b))
        return false;
    Close();
    return true;
}

// ---------------------------------------------------------------- commands

int TfrmVarEdit::CheckedSourceLine(int dataRow, int number) {
    // Takes a record index and a line number counted from 1, and returns the line's index counted
    // from 0, or -1. A line counts as unchanged when its text equals the record's remembered
    // source. On -1 the list has already been rebuilt, so the caller must return without using any
    // reference or index into the old records.
    const VarRow& row = Model->Rows()[dataRow];
    const SynEditLines& lines = Source()->Lines();
    if (number >= 1 && number <= lines.Count() && lines.Strings(number - 1) == row.source)
        return number - 1;
    MessageDlg(QStringLiteral("Строка ") + QString::number(number) +
                   QStringLiteral(" изменилась. Список переменных обновлен"),
               ApplicationTitle(), MsgIcon::Information, mbOK, this);
    pRefreshClick(this);
    return -1;
}

void TfrmVarEdit::pAddVarClick(QObject*) {
    const int at = AddDeclaration(Source()->Lines());
    if (at < 0) {
        MessageDlg(QStringLiteral("Секция .code не найдена"), ApplicationTitle(), MsgIcon::Error, mbOK, this);
        return;
    }
    // AddDeclaration has already changed the source; the record is appended to match, without a
    // new scan, so it stands last in the grid until the next refresh.
    Model->AppendRow(NewDeclarationRow(at));
    SetCurrent(Col(), RowCount() - 1);
}

void TfrmVarEdit::pDelVarClick(QObject*) {
    const int row = Row();
    if (row < 1)
        return;
    const int line = CheckedSourceLine(row - 1, StrToInt(Model->Rows()[row - 1].line));
    if (line < 0)
        return;
    // Read before the refresh, which can change the current cell.
    const int col = Col();
    Source()->Lines().Delete(line);
    pRefreshClick(this);
    // The row number is kept, so the cursor lands on the record that moved up into the deleted
    // one's place, or on the last one.
    SetCurrent(col, std::min(row, RowCount() - 1));
}

void TfrmVarEdit::MoveVariableToSection(const QString& header) {
    const int row = Row();
    if (row < 1)
        return;
    SynEditLines& lines = Source()->Lines();
    // The target section is looked up first, so a missing header is reported before the line is
    // checked or the source touched.
    if (lines.IndexOf(header) < 0) {
        MessageDlg(QStringLiteral("Секция ") + header + QStringLiteral(" не найдена"), ApplicationTitle(),
                   MsgIcon::Error, mbOK, this);
        return;
    }
    const int line = CheckedSourceLine(row - 1, StrToInt(Model->Rows()[row - 1].line));
    if (line < 0)
        return;
    const int col = Col();
    // Groups the edits of the move into one undo step, which lasts until the block leaves scope.
    SynUndoBlock group(Source());
    MoveBelowHeader(lines, line, header);
    pRefreshClick(this);
    SetCurrent(col, std::min(row, RowCount() - 1));
}

void TfrmVarEdit::data1Click(QObject*) { MoveVariableToSection(QStringLiteral(".data")); }
void TfrmVarEdit::data2Click(QObject*) { MoveVariableToSection(QStringLiteral(".data?")); }
void TfrmVarEdit::const1Click(QObject*) { MoveVariableToSection(QStringLiteral(".const")); }

// Runs on each edit of the open cell editor, so the source follows the typing rather than waiting
// for the cell to be committed.
void TfrmVarEdit::sgSetEditText(int col, int row, const QString& value) {
    if (row < 1 || row > Model->Rows().size())
        return;
    const int i = row - 1;
    VarRow& r = Model->Row(i);
    if (col == 3) {
        // An emptied number is a pause in typing, not a target, so the declaration stays where it
        // is.
        if (value.isEmpty())
            return;
        const int to = StrToInt(value);  // the conversion error leaves the source as it is
        r.line = value;
        const int from = CheckedSourceLine(i, r.lineAt);
        if (from < 0)
            return;
        SynUndoBlock group(Source());
        const bool moved = MoveLine(Source()->Lines(), from, to - 1);
        // lineAt changes only after a real move; otherwise the next keystroke would look for the
        // declaration in the wrong line.
        if (moved)
            Model->Row(i).lineAt = to;
        return;
    }
    const int line = CheckedSourceLine(i, StrToInt(r.line));
    if (line < 0)
        return;
    // The current text of the line is the base for the new one; the Write function for the edited
    // column returns the full replacement line.
    const QString s = Source()->Lines().Strings(line);
    VarRow& w = Model->Row(i);
    const QString out = col == 0 ? WriteType(w, s, value) : col == 1 ? WriteName(w, s, value) : WriteValue(w, s, value);
    Source()->Lines().Set(line, out);
    Model->RowChanged(i);
    // The line view shows the current row, so it is reloaded only when that row is the one being
    // edited.
    if (SynsView->isVisible() && Row() == row)
        SynsView->Lines().LoadLines({out});
}

// ---------------------------------------------------------------- line jump and view

void TfrmVarEdit::sgDblClick() {
    const int row = Row();
    // Only the line number column jumps to the source; a double click in the other columns does
    // nothing here.
    if (row < 1 || Col() != 3)
        return;
    SelectEditorLine(Source(), StrToInt(Model->Rows()[row - 1].line));
}

void TfrmVarEdit::sgClick() {
    const int row = Row();
    if (!SynsView->isVisible() || row < 1)
        return;
    // A line cell that is not a number raises its conversion error inside RunReported. A number
    // outside the source shows an empty line.
    RunReported([&] {
        const int n = StrToInt(Model->Rows()[row - 1].line);
        const SynEditLines& lines = Source()->Lines();
        SynsView->Lines().LoadLines({n >= 1 && n <= lines.Count() ? lines.Strings(n - 1) : QString()});
    });
}

void TfrmVarEdit::SynsViewChange() {
    const int row = Row();
    if (row < 1)
        return;
    const int i = row - 1;
    const int line = CheckedSourceLine(i, StrToInt(Model->Rows()[i].line));
    if (line < 0)
        return;
    // An emptied view may hold no lines at all; the source line then becomes empty but is not
    // deleted.
    const QString text = SynsView->Lines().Count() ? SynsView->Lines().Strings(0) : QString();
    Source()->Lines().Set(line, text);
    // The row follows what now stands in the line: its keyword nearest where it was.
    VarRow& r = Model->Row(i);
    QList<VarRow> hits;
    // Scans just the edited line and just for the row's own type. With no hit the name and value
    // keep their old text.
    ScanVariablesOfType({text}, r.type, hits);
    if (!hits.isEmpty()) {
        const VarRow* best = &hits[0];
        // A line can hold several declarations. With the record at column 10 and hits at 0 and 14,
        // the distances are 10 and 4, so the one at 14 is taken. On a tie the earlier hit stays,
        // because the comparison is strict.
        for (const VarRow& h : hits)
            if (std::abs(h.column - r.column) < std::abs(best->column - r.column))
                best = &h;
        r.name = best->name;
        r.value = best->value;
        r.column = best->column;
    }
    // Must follow every write to the line, hit or not; otherwise the next CheckedSourceLine would
    // take the user's own edit for a foreign change and refresh the list.
    r.source = text;
    Model->RowChanged(i);
}

// ---------------------------------------------------------------- search bar

void TfrmVarEdit::ShowSearchBar() {
    if (ComboBox->currentIndex() < 0)
        ComboBox->setCurrentIndex(0);
    Edit->setFocus();
}

bool TfrmVarEdit::FindFrom(int row, int offset) {
    const QString text = Edit->text();
    // The offset applies to the first row searched only; later rows start at 0. A negative row
    // counts as the top.
    for (int r = std::max(0, row); r < m_searchCells.size(); ++r, offset = 0) {
        const qsizetype at = m_searchCells[r].indexOf(text, offset, Qt::CaseInsensitive);
        if (at >= 0) {
            m_searchRow = r;
            // The next search starts behind this match: looking for "ab" in "abcab" finds position
            // 0 and stores 2, then finds 3 and stores 5, after which it goes on to the next row.
            m_searchOffset = int(at + text.size());
            SetCurrent(m_searchColumn, r + 1);
            return true;
        }
    }
    // The search does not wrap, and a failure leaves the last hit in place, so a repeated search
    // fails again from the same spot.
    return false;
}

void TfrmVarEdit::EditChange() {
    // Clearing the field keeps the previous search state and the current cell.
    if (Edit->text().isEmpty())
        return;
    // Grid column 2 is the value and 1 the name; a box with no choice counts as the name.
    m_searchColumn = ComboBox->currentIndex() == 1 ? 2 : 1;
    // The search runs over a copy of the column's cells, which pRefreshClick rebuilds when the
    // list changes.
    m_searchCells.clear();
    for (const VarRow& r : Model->Rows())
        m_searchCells.append(VarGridModel::CellText(r, m_searchColumn));
    m_searchRow = -1;
    m_searchOffset = 0;
    // No match puts the cursor in the first cell of the list.
    if (!FindFrom(0, 0))
        SetCurrent(0, 1);
}

void TfrmVarEdit::btnFindNextClick(QObject*) {
    // Without an earlier hit the search starts at the top. Empty text is caught before FindFrom,
    // since it would match everywhere.
    if (Edit->text().isEmpty() || !FindFrom(m_searchRow < 0 ? 0 : m_searchRow, m_searchRow < 0 ? 0 : m_searchOffset))
        MessageBeep();
}

bool TfrmVarEdit::EditKeyPress(QKeyEvent* key) {
    if (KeyChar(key) != u'\r')
        return false;
    btnFindNextClick(this);
    return true;
}

// Up chooses the name and Down the value. Returning true keeps the key from reaching the search
// field.
bool TfrmVarEdit::EditKeyDown(QKeyEvent* key) {
    if (key->key() == Qt::Key_Up)
        ComboBox->setCurrentIndex(0);
    else if (key->key() == Qt::Key_Down)
        ComboBox->setCurrentIndex(1);
    else
        return false;
    return true;
}

// ---------------------------------------------------------------- menu ticks

void TfrmVarEdit::pFindClick(QObject*) {
    pFind->setChecked(!pFind->isChecked());
    ApplyLook();
    // Opening the bar also moves the focus into its field, so typing can begin at once.
    if (pFind->isChecked())
        ShowSearchBar();
}

void TfrmVarEdit::pViewClick(QObject*) {
    pView->setChecked(!pView->isChecked());
    ApplyLook();
}

void TfrmVarEdit::psOnTopClick(QObject*) {
    psOnTop->setChecked(!psOnTop->isChecked());
    ApplyLook();
}

void TfrmMain::nVarEditClick(QObject*) {
    // A window already open is refreshed and brought to the front instead of being shown again.
    if (frmVarEdit->isVisible()) {
        frmVarEdit->pRefreshClick(this);
        frmVarEdit->activateWindow();
        return;
    }
    frmVarEdit->Show();
}

}  // namespace qx

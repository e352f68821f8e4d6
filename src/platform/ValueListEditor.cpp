/*
 * Shows Name=Value rows in a two-column table and lays a live editor over the current row's value
 * cell. The table items hold the texts, and m_rows runs parallel to them with the row settings, so
 * both must keep the same length. Text accepted from the editor goes straight into the item;
 * m_syncing marks text the sheet itself puts into the editor. Changing the row, or a setting that
 * shapes the editor, tears it down and builds another, raising m_editorGeneration. Key handlers
 * compare that number before and after their callback to learn whether the editor they served is
 * gone.
 */
#include "platform/ValueListEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

#include "platform/Cp1251.h"
#include "platform/Exceptions.h"

namespace qx {

namespace {

constexpr int kNameCol = 0;
constexpr int kValueCol = 1;
// How close to the line between the columns the mouse starts a resize.
constexpr int kSizingSlack = 3;
// Keeps a dragged names column from shrinking to nothing, so its edge can still be grabbed.
constexpr int kMinColWidth = 8;

// The character a key press stands for, as a key-press event reports it: Enter 13,
// Escape 27, Backspace 8, Tab 9, otherwise the typed text's first character.
bool KeyChar(const QKeyEvent* e, QChar* out) {
    // These keys are mapped by key code, so the result does not depend on what text the event
    // carries for them.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: *out = QChar(13); return true;
    case Qt::Key_Escape: *out = QChar(27); return true;
    case Qt::Key_Backspace: *out = QChar(8); return true;
    case Qt::Key_Tab: *out = QChar(9); return true;
    default: break;
    }
    const QString text = e->text();
    // Arrow and function keys carry no text, and Delete may carry 0x7F; neither counts as a
    // character. *out is left untouched when the result is false.
    if (text.isEmpty() || text.at(0) == QChar(0x7F))
        return false;
    *out = text.at(0);
    return true;
}

bool IsNavigationKey(const QKeyEvent* e) {
    if (e->modifiers() & Qt::AltModifier)
        return false;  // Alt+Down opens a drop-down
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

// The flags leave out ItemIsEditable, so the table opens no editor of its own. The caller hands
// the item to the table, which then owns it.
QTableWidgetItem* NewItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

// The table under the sheet: its key presses go through the sheet first.
class TValueListEditor::Table : public QTableWidget {
public:
    explicit Table(TValueListEditor* owner) : QTableWidget(owner), m_owner(owner) {}
    // Gives the sheet the table's built-in key handling. Calling keyPressEvent instead would land
    // in the override below and come back to GridKeyPress without end.
    void Navigate(QKeyEvent* e) { QTableWidget::keyPressEvent(e); }

protected:
    void keyPressEvent(QKeyEvent* e) override { m_owner->GridKeyPress(e); }

private:
    TValueListEditor* m_owner;
};

TValueListEditor::TValueListEditor(QWidget* parent) : QWidget(parent) {
    m_grid = new Table(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    // Focus given to the sheet passes to the grid, and from there to the open editor, because
    // BuildEditor makes the editor the grid's own focus proxy.
    setFocusProxy(m_grid);

    m_grid->setColumnCount(2);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(false);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->setShowGrid(true);
    m_grid->setGridStyle(Qt::SolidLine);
    m_grid->setWordWrap(false);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setTabKeyNavigation(false);  // Tab leaves the sheet
    m_grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_grid->setColumnWidth(kNameCol, 64);
    m_grid->setColumnWidth(kValueCol, 64);
    SetDefaultRowHeight(m_rowHeight);
    // The filter sees mouse events before the table does, so a drag of the column line can be kept
    // from selecting rows. Mouse tracking delivers moves with no button down, which the resize
    // cursor needs.
    m_grid->viewport()->installEventFilter(this);
    m_grid->viewport()->setMouseTracking(true);

    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { OnCurrentCellChanged(row); });
    // Focus is watched application-wide because leaving the sheet may mean entering another
    // window, which no event of the sheet's own widgets would tell apart.
    m_focusConnection = connect(qApp, &QApplication::focusChanged, this,
                                [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

// The child widgets are destroyed later, by the QWidget base, when this class's members no longer
// exist. Signals and filtered events raised during that destruction would call into a
// half-destroyed sheet, so the connections and filters are cut first.
TValueListEditor::~TValueListEditor() {
    disconnect(m_focusConnection);
    for (const auto& c : m_editorConnections)
        disconnect(c);
    m_editorConnections.clear();
    if (m_line)
        m_line->removeEventFilter(this);
    if (m_combo)
        m_combo->removeEventFilter(this);
    m_grid->viewport()->removeEventFilter(this);
}

QTableWidget* TValueListEditor::Grid() const { return m_grid; }

QAbstractButton* TValueListEditor::EllipsisButton() const { return m_button; }

// ---------------------------------------------------------------- rows

void TValueListEditor::CheckRow(int row) const {
    // Callers index m_rows and the table items directly after this check, relying on both having
    // RowCount() entries.
    if (row < 0 || row >= RowCount())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(row));
}

int TValueListEditor::RowCount() const { return m_grid->rowCount(); }

QStringList TValueListEditor::Strings() const {
    QStringList out;
    const int n = RowCount();
    out.reserve(n);
    for (int row = 0; row < n; ++row) {
        const QString value = Value(row);
        // The bare mark survives editing: a row read from "Title" is saved as "Title=abc" once it
        // has a value, and as "Title" again when the value is emptied. A row read from "Title=" is
        // not bare and keeps its "=".
        if (m_rows[row].bare && value.isEmpty())
            out.append(Key(row));
        else
            out.append(Key(row) + u'=' + value);
    }
    return out;
}

void TValueListEditor::SetStrings(const QStringList& lines) {
    // The current row is read before the row count changes, since removing rows can move it. The
    // old editor also has to go now, while its row index still refers to the old rows.
    const int keepRow = m_grid->currentRow();
    TearDownEditor();

    // Changing the row count and the current cell below can emit currentCellChanged while items
    // are still missing. The flag keeps OnCurrentCellChanged from building an editor on such rows
    // and from calling OnSelectCell.
    m_updating = true;
    const int n = int(lines.size());
    // Rows that exist already keep their items and only take the new texts: the sheet
    // is replaced on every selection, mostly by one of the same length.
    const int kept = std::min(n, m_grid->rowCount());
    m_grid->setRowCount(n);
    m_rows.assign(n, RowInfo{});
    for (int row = 0; row < n; ++row) {
        const QString& line = lines.at(row);
        // "A=b=c" gives key "A" and value "b=c"; "=x" gives an empty key and is not bare; "A"
        // gives key "A", an empty value and a bare row.
        const qsizetype eq = line.indexOf(u'=');
        m_rows[row].bare = eq < 0;
        const QString key = eq < 0 ? line : line.left(eq);
        const QString value = eq < 0 ? QString() : line.mid(eq + 1);
        if (row < kept) {
            m_grid->item(row, kNameCol)->setText(key);
            m_grid->item(row, kValueCol)->setText(value);
            continue;
        }
        m_grid->setItem(row, kNameCol, NewItem(key));
        m_grid->setItem(row, kValueCol, NewItem(value));
        m_grid->setRowHeight(row, m_rowHeight);
    }
    // With row 4 current and three new lines, clamp(4, 0, 2) selects row 2. With no current row
    // before, -1 becomes row 0.
    if (n > 0)
        m_grid->setCurrentCell(std::clamp(keepRow, 0, n - 1), kValueCol);
    m_updating = false;

    // Row-change handling was off, so the editor is built here by hand. If the old editor had the
    // focus, tearing it down left that focus on the grid, and it now moves on to the new editor.
    BuildEditor();
    FocusEditorIfGridHasFocus();
}

QString TValueListEditor::Key(int row) const {
    CheckRow(row);
    return m_grid->item(row, kNameCol)->text();
}

QString TValueListEditor::Value(int row) const {
    CheckRow(row);
    return m_grid->item(row, kValueCol)->text();
}

// Works on read-only rows too, as that setting only limits typing. The item is written first, then
// an open editor is brought in line; m_syncing keeps its textChanged signal from being handled as
// typing.
void TValueListEditor::SetValue(int row, const QString& value) {
    CheckRow(row);
    m_grid->item(row, kValueCol)->setText(value);
    if (row == m_editorRow && m_line && m_line->text() != value) {
        m_syncing = true;
        m_line->setText(value);
        m_syncing = false;
    }
}

// The file is read in full before SetStrings starts, so an exception from the read leaves the rows
// and the editor untouched.
void TValueListEditor::LoadFromFile(const QString& path) { SetStrings(ReadTextFileLines(path)); }

void TValueListEditor::SaveToFile(const QString& path) const { WriteTextFileLines(path, Strings()); }

// ---------------------------------------------------------------- row settings

void TValueListEditor::SetReadOnly(int row, bool on) {
    CheckRow(row);
    m_rows[row].readOnly = on;
    // Read-only only changes the editor's line; the rest of the editor stays as it is.
    if (row == m_editorRow && m_line)
        m_line->setReadOnly(on);
    else if (row == m_editorRow)
        RebuildEditor();
}

bool TValueListEditor::IsReadOnly(int row) const {
    CheckRow(row);
    return m_rows[row].readOnly;
}

void TValueListEditor::SetPickList(int row, const QStringList& values) {
    CheckRow(row);
    m_rows[row].pickList = values;
    // The drop-down is filled only when the editor is built, so the current row needs a new one.
    // Doing this from OnKeyPress ends the handling of that key.
    if (row == m_editorRow)
        RebuildEditor();
}

QStringList TValueListEditor::PickList(int row) const {
    CheckRow(row);
    return m_rows[row].pickList;
}

void TValueListEditor::SetEllipsis(int row, bool on) {
    CheckRow(row);
    m_rows[row].ellipsis = on;
    if (row == m_editorRow)
        RebuildEditor();
}

bool TValueListEditor::HasEllipsis(int row) const {
    CheckRow(row);
    return m_rows[row].ellipsis;
}

// ---------------------------------------------------------------- current row

int TValueListEditor::Row() const { return RowCount() > 0 ? m_grid->currentRow() : -1; }

// Works through the table's currentCellChanged signal, which rebuilds the editor and calls
// OnSelectCell. Setting the row that is already current does neither.
void TValueListEditor::SetRow(int row) {
    CheckRow(row);
    m_grid->setCurrentCell(row, kValueCol);
}

void TValueListEditor::OnCurrentCellChanged(int row) {
    // A move between the two columns of one row also arrives here; the editor already belongs to
    // that row and stays.
    if (m_updating || row == m_editorRow)
        return;
    // The editor is replaced before the callback runs, so OnSelectCell finds the new row's editor
    // in place and may change that row's settings.
    RebuildEditor();
    if (row >= 0 && OnSelectCell)
        OnSelectCell(row);
}

// ---------------------------------------------------------------- look

void TValueListEditor::SetDefaultRowHeight(int height) {
    m_rowHeight = height;
    QHeaderView* rows = m_grid->verticalHeader();
    // The header does not make rows smaller than its minimum section size, so the minimum is
    // lowered first when needed: height 18 with a minimum of 23 sets it to 18. A greater height
    // leaves it alone.
    rows->setMinimumSectionSize(std::min(height, rows->minimumSectionSize()));
    rows->setDefaultSectionSize(height);
    for (int row = 0; row < RowCount(); ++row)
        m_grid->setRowHeight(row, height);
}

int TValueListEditor::DefaultRowHeight() const { return m_rowHeight; }

void TValueListEditor::SetColWidths(int names, int values) {
    m_grid->setColumnWidth(kNameCol, names);
    m_grid->setColumnWidth(kValueCol, values);
}

int TValueListEditor::ColWidth(int column) const { return m_grid->columnWidth(column); }

// ---------------------------------------------------------------- the cell editor

void TValueListEditor::BuildEditor() {
    // Expects that no editor is open; callers tear the old one down first. Without a current row
    // nothing is built and m_editorRow stays -1.
    const int row = m_grid->currentRow();
    if (row < 0 || row >= RowCount())
        return;
    const RowInfo& info = m_rows[row];
    const QString value = Value(row);

    // A plain row's editor is its line alone; a pick list or an ellipsis button needs a
    // box to hold the parts.
    const bool plain = info.pickList.isEmpty() && !info.ellipsis;
    QWidget* box = nullptr;
    QHBoxLayout* layout = nullptr;
    if (plain) {
        m_line = TakeLineEditor();
        // The text is set before textChanged is connected, so filling the field does not count as
        // typing.
        m_line->setText(value);
        m_line->setReadOnly(info.readOnly);
        m_line->installEventFilter(this);
        m_editorConnections.push_back(
            connect(m_line, &QLineEdit::textChanged, this, [this](const QString& text) { WriteFromEditor(text); }));
        m_editor = m_line;
        m_editorRow = row;
        // The table takes ownership of the widget, places it over the cell and shows it. With the
        // focus proxy set next, focus given to the grid lands in the field.
        m_grid->setIndexWidget(m_grid->model()->index(row, kValueCol), m_line);
        m_grid->setFocusProxy(m_line);
        return;
    }
    box = new QWidget;
    box->setAutoFillBackground(true);
    layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QWidget* focusTarget = nullptr;
    if (!info.pickList.isEmpty()) {
        m_combo = new QComboBox(box);
        m_combo->setEditable(true);
        m_combo->setFrame(false);
        m_combo->setInsertPolicy(QComboBox::NoInsert);
        m_combo->setCompleter(nullptr);  // no inline completion: typed text is the value
        m_combo->addItems(info.pickList);
        // addItems selects the first entry of an empty box, so the index is corrected here. For
        // the list "True", "False" and the value "true" the case-sensitive search gives -1, which
        // blanks the field; the value is therefore written to it afterwards.
        m_combo->setCurrentIndex(m_combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
        m_line = m_combo->lineEdit();
        m_line->setText(value);
        m_line->setReadOnly(info.readOnly);
        layout->addWidget(m_combo, 1);
        focusTarget = m_combo;
        // Both signals are needed: picking the entry that is already current, say after typing
        // over its text, leaves the index unchanged and emits only activated. When both come, the
        // second call finds nothing left to change.
        m_editorConnections.push_back(
            connect(m_combo, &QComboBox::currentIndexChanged, this, [this](int i) { PickFromList(i); }));
        m_editorConnections.push_back(
            connect(m_combo, &QComboBox::activated, this, [this](int i) { PickFromList(i); }));
        m_combo->installEventFilter(this);
    } else {
        m_line = new QLineEdit(box);
        m_line->setFrame(false);
        m_line->setText(value);
        m_line->setReadOnly(info.readOnly);
        layout->addWidget(m_line, 1);
        focusTarget = m_line;
    }
    m_line->installEventFilter(this);
    m_editorConnections.push_back(
        connect(m_line, &QLineEdit::textChanged, this, [this](const QString& text) { WriteFromEditor(text); }));

    if (info.ellipsis) {
        m_button = new QToolButton(box);
        m_button->setText(QStringLiteral("..."));
        // Clicking the button leaves the keyboard focus in the text field.
        m_button->setFocusPolicy(Qt::NoFocus);
        m_button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        m_button->setFixedWidth(std::max(m_rowHeight, 12));
        layout->addWidget(m_button);
        m_editorConnections.push_back(
            connect(m_button, &QToolButton::clicked, this, [this] { FireEditButton(); }));
    }

    m_editor = box;
    m_editorRow = row;
    m_grid->setIndexWidget(m_grid->model()->index(row, kValueCol), box);
    m_grid->setFocusProxy(focusTarget);
}

QLineEdit* TValueListEditor::NewLineEditor() {
    auto* line = new QLineEdit(m_grid->viewport());
    line->hide();
    line->setFrame(false);
    line->setAutoFillBackground(true);
    return line;
}

// Hands out the spare if there is one and books the next. The spare pointer is cleared so that no
// two rows share a field.
QLineEdit* TValueListEditor::TakeLineEditor() {
    QLineEdit* line = m_spareLine ? m_spareLine.data() : NewLineEditor();
    m_spareLine = nullptr;
    PrepareSpareLineEditor();
    return line;
}

void TValueListEditor::PrepareSpareLineEditor() {
    if (m_spareScheduled)
        return;
    m_spareScheduled = true;
    // A zero timer fires once control is back in the event loop, after the current fill is done.
    // The flag allows one pending timer at a time, and the timer is dropped if the sheet is
    // destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_spareScheduled = false;
        if (!m_spareLine)
            m_spareLine = NewLineEditor();
    });
}

void TValueListEditor::TearDownEditor() {
    if (!m_editor)
        return;
    // Tells a key handler further up the call stack that its editor is gone. The connections and
    // filters are cut next, so that hiding the editor and moving the focus cannot write to the
    // row.
    ++m_editorGeneration;
    for (const auto& c : m_editorConnections)
        disconnect(c);
    m_editorConnections.clear();
    if (m_line)
        m_line->removeEventFilter(this);
    if (m_combo) {
        m_combo->removeEventFilter(this);
        m_combo->hidePopup();
    }

    // Hiding a focused widget hands the focus to the next one in the window, which may
    // be outside the sheet; the grid takes it instead.
    m_grid->setFocusProxy(nullptr);
    // The window's focus widget is asked, not the application's, so this also works while the
    // window is inactive. The proxy had to be cleared first, or setFocus on the grid would lead
    // back into the editor.
    const QWidget* focused = window()->focusWidget();
    if (focused && (focused == m_editor || m_editor->isAncestorOf(focused)))
        m_grid->setFocus(Qt::OtherFocusReason);

    QWidget* old = m_editor;
    old->hide();
    // The row may no longer exist, hence the range check. Clearing the index widget makes the
    // table let go of the editor; m_editor is a QPointer, so it turns null if the widget is
    // destroyed on the way.
    if (m_editorRow >= 0 && m_editorRow < RowCount())
        m_grid->setIndexWidget(m_grid->model()->index(m_editorRow, kValueCol), nullptr);
    if (m_editor)
        old->deleteLater();  // it may be dispatching the event that led here
    m_editor = nullptr;
    m_line = nullptr;
    m_combo = nullptr;
    m_button = nullptr;
    m_editorRow = -1;
}

void TValueListEditor::RebuildEditor() {
    TearDownEditor();
    BuildEditor();
    FocusEditorIfGridHasFocus();
}

void TValueListEditor::FocusEditorIfGridHasFocus() {
    QWidget* target = m_grid->focusProxy();
    // Does nothing when the focus is elsewhere in the window, so rebuilding the editor does not
    // steal it.
    if (target && window()->focusWidget() == m_grid)
        target->setFocus(Qt::OtherFocusReason);
}

void TValueListEditor::WriteFromEditor(const QString& text) {
    if (m_syncing || m_editorRow < 0)
        return;
    QTableWidgetItem* item = m_grid->item(m_editorRow, kValueCol);
    if (m_rows[m_editorRow].readOnly) {
        // Only a pick changes a read-only value; anything else put into the field is undone.
        if (text != item->text()) {
            m_syncing = true;
            m_line->setText(item->text());
            m_syncing = false;
        }
        return;
    }
    item->setText(text);
}

void TValueListEditor::PickFromList(int index) {
    if (m_syncing || index < 0 || !m_combo || m_editorRow < 0)
        return;
    const QString text = m_combo->itemText(index);
    // Writes the item directly because WriteFromEditor refuses changes on a read-only row, where a
    // pick still counts. The field is then set to match, as that refusal may have put the old text
    // back.
    m_grid->item(m_editorRow, kValueCol)->setText(text);
    if (m_line->text() != text) {
        m_syncing = true;
        m_line->setText(text);
        m_syncing = false;
    }
}

void TValueListEditor::FireEditButton() {
    if (!OnEditButtonClick)
        return;
    // Counts nested calls and is undone by the destructor, so the count is right even if the
    // callback throws. While it is above zero, FocusChanged does not treat a lost focus as leaving
    // the sheet.
    struct Depth {
        int& d;
        explicit Depth(int& d) : d(d) { ++d; }
        ~Depth() { --d; }
    } depth(m_commandDepth);
    OnEditButtonClick();
}

// ---------------------------------------------------------------- keys

bool TValueListEditor::EditorKeyPress(QKeyEvent* e) {
    const int generation = m_editorGeneration;
    QChar ch;
    if (OnKeyPress && KeyChar(e, &ch)) {
        OnKeyPress(ch);
        if (generation != m_editorGeneration)
            return true;  // the editor it was meant for is gone
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (m_line)
            m_line->selectAll();
        return true;
    }
    if (IsNavigationKey(e)) {
        // Moving to another row replaces the editor whose event is being filtered, so nothing of
        // it may be used after this call. Calling Navigate directly also skips GridKeyPress.
        m_grid->Navigate(e);
        return true;
    }
    return false;
}

void TValueListEditor::GridKeyPress(QKeyEvent* e) {
    // A key the cell editor let through was reported when the editor got it.
    const bool fromEditor = FocusInEditor();
    if (!fromEditor) {
        const int generation = m_editorGeneration;
        QChar ch;
        if (OnKeyPress && KeyChar(e, &ch)) {
            OnKeyPress(ch);
            if (generation != m_editorGeneration)
                return;
        }
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (m_line)
            m_line->selectAll();
        e->accept();
        return;
    }
    const QString text = e->text();
    // The table's own handling of printable keys searches for a row that starts with the typed
    // text, which would move the current row away from the field.
    if (fromEditor && !text.isEmpty() && text.at(0).isPrint()) {
        e->accept();  // typing into a read-only cell goes nowhere
        return;
    }
    m_grid->Navigate(e);
}

// ---------------------------------------------------------------- focus

bool TValueListEditor::FocusInEditor() const {
    // m_editor is the field itself on a plain row and a box around the parts otherwise, so both
    // the widget and its descendants are checked.
    const QWidget* w = QApplication::focusWidget();
    return m_editor && w && (w == m_editor || m_editor->isAncestorOf(w));
}

// The sheet's own widgets, its editors' popups included (they are windows of their own).
bool TValueListEditor::Owns(const QWidget* w) const {
    for (; w; w = w->parentWidget())
        if (w == this)
            return true;
    return false;
}

void TValueListEditor::FocusChanged(QWidget* now) {
    if (!now)
        return;  // no window of the application is active: nothing has the focus yet
    // m_focusInside remembers that the focus was here, so OnExit fires once per visit. The early
    // returns leave it set: after a switch to another application, leaving is reported only when
    // the focus next lands outside the sheet.
    if (Owns(now)) {
        m_focusInside = true;
        return;
    }
    if (m_commandDepth > 0 || now->window()->windowType() == Qt::Popup)
        return;  // the ellipsis command's box or a menu: the focus comes back
    if (m_focusInside) {
        // Cleared before the callback, so that a focus change made inside OnExit does not report
        // the same exit again.
        m_focusInside = false;
        if (OnExit)
            OnExit();
    }
}

// ---------------------------------------------------------------- events

bool TValueListEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid->viewport())
        return ViewportMouse(event);
    // An editable drop-down takes the focus for its field, so keys may arrive at the box or at the
    // line, and both are accepted.
    if (event->type() == QEvent::KeyPress && m_line &&
        (watched == m_line || (m_combo && watched == m_combo)))
        return EditorKeyPress(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

// Dragging the line between the names and the values resizes the names column.
bool TValueListEditor::ViewportMouse(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto* e = static_cast<QMouseEvent*>(event);
    const int x = int(e->position().x());
    // Both positions are in viewport coordinates and move with horizontal scrolling. Scrolled by
    // 10 pixels, left is -10, and a drag to x = 80 gives a width of 90.
    const int left = m_grid->columnViewportPosition(kNameCol);
    const int edge = m_grid->columnViewportPosition(kValueCol);
    QWidget* viewport = m_grid->viewport();

    if (m_sizing) {
        if (type == QEvent::MouseMove) {
            m_grid->setColumnWidth(kNameCol, std::max(kMinColWidth, x - left));
        } else if (type == QEvent::MouseButtonRelease && e->button() == Qt::LeftButton) {
            m_sizing = false;
            viewport->unsetCursor();
        }
        // During a drag presses, moves and releases are all kept from the table, so the selection
        // does not follow the mouse. Only releasing the left button ends the drag.
        return true;
    }
    // With the edge at 64, a left press from x = 61 to 67 starts a resize.
    const bool nearEdge = std::abs(x - edge) <= kSizingSlack;
    if (type == QEvent::MouseMove && e->buttons() == Qt::NoButton) {
        if (nearEdge)
            viewport->setCursor(Qt::SplitHCursor);
        else
            viewport->unsetCursor();
        return false;
    }
    if (type == QEvent::MouseButtonPress && e->button() == Qt::LeftButton && nearEdge) {
        m_sizing = true;
        return true;
    }
    return false;
}

}  // namespace qx

#pragma once
// The object inspector's property sheet: Name=Value rows in two columns, no title row
// (row 0 is the first property). The names column is not editable and can be resized
// by dragging the line between the columns. The current row always shows its value
// cell's editor, and what is typed there is the row's value at once. A row can be read
// only, offer a drop-down list of values and carry an ellipsis ("...") button.
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QTableWidget;
class QToolButton;

namespace qx {

class TValueListEditor : public QWidget {
    Q_OBJECT
public:
    explicit TValueListEditor(QWidget* parent = nullptr);
    ~TValueListEditor() override;

    // ---- rows
    int RowCount() const;
    // One "key=value" line per row; a row read from a line without "=" whose value is
    // still empty comes back as that bare line.
    QStringList Strings() const;
    // Replaces every row; each line splits at its first "=". An open cell editor is
    // dropped without its text going anywhere, and every row setting (read only, pick
    // list, ellipsis) is cleared. The current row stays where it was when it still exists.
    void SetStrings(const QStringList& lines);
    // Row index out of range: EListError "List index out of bounds (N)".
    QString Key(int row) const;
    QString Value(int row) const;
    void SetValue(int row, const QString& value);
    // Whole "key=value" lines in Windows-1251; a failed read throws EFileError and
    // leaves the rows as they were. The save is atomic.
    void LoadFromFile(const QString& path);
    void SaveToFile(const QString& path) const;

    // ---- per-row settings (row out of range: EListError)
    // A read-only row takes no typing; a value picked from its list is still taken.
    void SetReadOnly(int row, bool on);
    bool IsReadOnly(int row) const;
    // A drop-down offering these values; an empty list removes it.
    void SetPickList(int row, const QStringList& values);
    QStringList PickList(int row) const;
    // A "..." button in the value cell; clicking it fires OnEditButtonClick.
    void SetEllipsis(int row, bool on);
    bool HasEllipsis(int row) const;

    // ---- current row (-1 without rows)
    int Row() const;
    void SetRow(int row);

    // ---- look
    void SetDefaultRowHeight(int height);
    int DefaultRowHeight() const;
    void SetColWidths(int names, int values);
    int ColWidth(int column) const;

    // ---- events
    // A character key pressed in the grid or its cell editor: Enter is 13, Escape 27,
    // Backspace 8. The key gets the grid's own handling after the callback, unless the
    // callback replaced the current row's editor (SetStrings, a row setting changed).
    std::function<void(QChar key)> OnKeyPress;
    // Keyboard focus went from the grid and its editors to any other widget, in this
    // window or another. Popups (the row's own drop-down, menus) and whatever
    // OnEditButtonClick opens while it runs do not count as leaving.
    std::function<void()> OnExit;
    std::function<void()> OnEditButtonClick;
    // The current row changed by the user or SetRow (not by SetStrings).
    std::function<void(int row)> OnSelectCell;

    // ---- the parts, for layout and tests
    QTableWidget* Grid() const;
    // The current row's value cell editor; null without rows.
    QWidget* CellEditor() const { return m_editor; }
    // Its text field (on a pick-list row the drop-down's own field).
    QLineEdit* EditorLine() const { return m_line; }
    // Null unless the current row has a pick list / an ellipsis.
    QComboBox* PickBox() const { return m_combo; }
    QAbstractButton* EllipsisButton() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Table;
    friend class Table;

    struct RowInfo {
        bool bare = false;  // read from a line without "="
        bool readOnly = false;
        bool ellipsis = false;
        QStringList pickList;
    };

    void CheckRow(int row) const;
    void OnCurrentCellChanged(int row);
    void BuildEditor();
    // Drops the cell editor without writing anything; keyboard focus that was in it
    // moves to the grid.
    void TearDownEditor();
    void RebuildEditor();
    void FocusEditorIfGridHasFocus();
    void WriteFromEditor(const QString& text);
    void PickFromList(int index);
    void FireEditButton();
    void GridKeyPress(QKeyEvent* e);
    bool EditorKeyPress(QKeyEvent* e);
    bool ViewportMouse(QEvent* event);
    bool FocusInEditor() const;
    bool Owns(const QWidget* w) const;
    void FocusChanged(QWidget* now);
    // A plain row's line editor: the one made ahead while the application was idle, or
    // a new one. Making a line editor costs about as much as reading a small design
    // store, so the next one is made after the sheet is shown, not while it is filled.
    QLineEdit* TakeLineEditor();
    QLineEdit* NewLineEditor();
    void PrepareSpareLineEditor();

    Table* m_grid = nullptr;
    std::vector<RowInfo> m_rows;

    QPointer<QWidget> m_editor;
    QLineEdit* m_line = nullptr;
    QComboBox* m_combo = nullptr;
    QToolButton* m_button = nullptr;
    int m_editorRow = -1;
    int m_editorGeneration = 0;
    std::vector<QMetaObject::Connection> m_editorConnections;
    QPointer<QLineEdit> m_spareLine;  // hidden until taken
    bool m_spareScheduled = false;

    int m_rowHeight = 18;
    bool m_updating = false;  // rows being replaced: no row-change handling
    bool m_syncing = false;   // the editor shows a value set from outside
    bool m_focusInside = false;
    int m_commandDepth = 0;   // OnEditButtonClick running
    bool m_sizing = false;    // the names column is being dragged
    QMetaObject::Connection m_focusConnection;
};

}  // namespace qx

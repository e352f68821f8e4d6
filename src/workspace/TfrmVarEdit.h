#pragma once
// The variable editor "Редактор переменных": the data declarations of MainEdit in a grid
// of type, name, value and line, edited in place and written back to the source at once.
#include <QAbstractTableModel>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include "platform/Form.h"
#include "platform/SynEdit.h"
#include "workspace/VarScan.h"

class QKeyEvent;

namespace qx {

class TfrmVarEdit;

// The rows of the grid; the title row is the view's header.
class VarGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void SetRows(QList<VarRow> rows);
    void AppendRow(const VarRow& row);
    const QList<VarRow>& Rows() const { return m_rows; }
    VarRow& Row(int i) { return m_rows[i]; }
    // The row's cells changed (repaints without resetting an open cell editor).
    void RowChanged(int i);
    static QString CellText(const VarRow& row, int column);

private:
    QList<VarRow> m_rows;
};

// The cells' editor and painter: every change of a cell's text is written back.
class VarGridDelegate : public QStyledItemDelegate {
public:
    explicit VarGridDelegate(TfrmVarEdit* owner);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TfrmVarEdit* m_owner;
};

// The one-line source view: no line breaks, and a paste keeps its first line.
class OneLineSynEdit : public SynEdit {
public:
    using SynEdit::SynEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
};

class TfrmVarEdit : public TForm {
    Q_OBJECT
public:
    TfrmVarEdit();

    // Components
    QTableView* sg;
    VarGridModel* Model;
    QMenu* PopupMenu;
    QAction *pRefresh, *pAddVar, *pDelVar, *data1, *data2, *const1;
    QMenu* pMove;
    QAction* pFind;    // "Поиск", ticked: the search bar is shown
    QAction* pView;    // "Просмотр строки", ticked: the line view is shown
    QAction* psOnTop;  // "Поверх всех окон"
    QWidget* Panel;    // the search bar
    QComboBox* ComboBox;  // "Имя" / "Значение"
    QLineEdit* Edit;
    QPushButton* btnFindNext;
    OneLineSynEdit* SynsView;
    QTimer* Timer;  // the auto-refresh

    // Widths of the grid's four columns (type, name, value, line).
    QList<int> ColumnWidths() const;
    // Brings the window style and the panels in line with the menu items.
    void ApplyLook();

    // The grid as cells: row 0 is the title row, rows 1.. the declarations.
    int RowCount() const { return int(Model->Rows().size()) + 1; }
    QString Cells(int col, int row) const;
    int Row() const;  // the current row (0 when none)
    int Col() const;
    void SetCurrent(int col, int row);

    // Handlers
    void FormCreate();
    bool FormKeyPress(QKeyEvent* key);
    void TimerTimer();
    void pRefreshClick(QObject* sender);
    void pAddVarClick(QObject* sender);
    void pDelVarClick(QObject* sender);
    void data1Click(QObject* sender);
    void data2Click(QObject* sender);
    void const1Click(QObject* sender);
    void pFindClick(QObject* sender);
    void pViewClick(QObject* sender);
    void psOnTopClick(QObject* sender);
    void sgClick();
    void sgDblClick();
    // Every change of a cell's text while it is edited (row counts the title row).
    void sgSetEditText(int col, int row, const QString& value);
    void SynsViewChange();
    void EditChange();
    bool EditKeyPress(QKeyEvent* key);
    bool EditKeyDown(QKeyEvent* key);
    void btnFindNextClick(QObject* sender);

    void MoveVariableToSection(const QString& header);

protected:
    void FormShow() override;

private:
    // The 0-based source line of a data row when that line still holds the row's text;
    // otherwise the source stays, the list is refreshed after the box "Строка N
    // изменилась. Список переменных обновлен", and the result is -1.
    int CheckedSourceLine(int dataRow, int number);
    bool FindFrom(int row, int offset);
    void ShowSearchBar();

    QStringList m_searchCells;  // the column the last change of the search text prepared
    int m_searchColumn = 1;
    int m_searchRow = -1;       // the last hit
    int m_searchOffset = 0;
};

extern TfrmVarEdit* frmVarEdit;

}  // namespace qx

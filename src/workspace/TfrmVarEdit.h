#pragma once
// The variable editor.
#include <QAction>
#include <QTimer>
#include <QWidget>

#include "platform/Form.h"

namespace qx {

class TfrmVarEdit : public TForm {
    Q_OBJECT
public:
    TfrmVarEdit();
    // Widths of the grid's four columns (type, name, value, line).
    QList<int> ColumnWidths() const { return m_columnWidths; }

    // Menu items (checkable): "Поиск", "Просмотр строки", "Поверх всех окон".
    QAction* pFind;
    QAction* pView;
    QAction* psOnTop;
    QWidget* Panel;     // the search panel, shown while pFind is checked
    QWidget* SynsView;  // the one-line source view, shown while pView is checked
    QTimer* Timer;      // the auto-refresh of the variable list

    // Brings the window style and the panels in line with the menu items.
    void ApplyLook();

private:
    QList<int> m_columnWidths = {29, 66, 117, 32};
};

extern TfrmVarEdit* frmVarEdit;

}  // namespace qx

#pragma once
// The variable editor.
#include "platform/Form.h"

namespace qx {

class TfrmVarEdit : public TForm {
    Q_OBJECT
public:
    TfrmVarEdit() : TForm(QStringLiteral("frmVarEdit")) {
        SetCaption(QStringLiteral("Variables"));
        setGeometry(502, 70, 275, 252);
    }
    // Widths of the grid's four columns (type, name, value, line).
    QList<int> ColumnWidths() const { return m_columnWidths; }

private:
    QList<int> m_columnWidths = {29, 66, 117, 32};
};

extern TfrmVarEdit* frmVarEdit;

}  // namespace qx

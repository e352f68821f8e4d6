#pragma once
// The filter editor: the Filter of a designed open or save dialog, one description and
// mask pair per row.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include "platform/Form.h"
#include "platform/ValueListEditor.h"

namespace qx {

class TfrmFltEdit : public TForm {
    Q_OBJECT
public:
    TfrmFltEdit();

    // Components
    // Row 0 is the title row ("Filter Name", "Filter Type"), never current and never
    // edited; the pairs are rows 1 and up, their names edited by double click or F2.
    TValueListEditor* vle;
    QMenu* PopupMenu;
    QAction* nAdd;  // "Добавить", Ins
    QAction* nDel;  // "Удалить", Del
    QWidget* Panel1;
    QPushButton* btnOK;
    QPushButton* btnClose;

    // The number of pairs (rows after the title row).
    int PairCount() const { return vle->RowCount() - 1; }

    // Inserts an empty pair at the current row; "Удалить" is then enabled when there is
    // more than one pair.
    void nAddClick();
    // Deletes the current pair; "Удалить" stays enabled only while more than one pair
    // remains. The last pair is never deleted.
    void nDelClick();
    void btnCloseClick() { Hide(); }
    // The filter value, name "=" mask "|" per pair in order, into row 3 of the sheet,
    // which is applied. A cell holding "|" or "=" would break the value: it is refused
    // with a warning, its row selected, and nothing is written.
    void btnOKClick();

    // Puts a Filter row's value into the grid: one pair per item of the value split at
    // "|" (every "|" ends an item, text after the last one is none), each item split at
    // its first "=" into description and mask. No items leave one empty pair. The menu
    // commands stay as they were.
    void PresetFilter(const QString& value);

private:
    // Replaces the pairs, keeping the title row's look and the pairs' editable names.
    void SetPairs(const QStringList& pairs, int currentRow);
    QStringList Pairs() const;
};

extern TfrmFltEdit* frmFltEdit;

}  // namespace qx

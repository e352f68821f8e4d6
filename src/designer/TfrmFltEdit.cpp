/*
 * Edits a dialog filter as a grid of description and mask pairs. The text form is "name=mask|"
 * repeated: PresetFilter splits it into pairs and btnOKClick joins the rows again and applies the
 * sheet. Adding, deleting and presetting all rebuild the grid through SetPairs, which puts the
 * title row back and keeps at least one pair below it. Grid rows therefore run one ahead of the
 * indexes in the pair list.
 */
#include "designer/TfrmFltEdit.h"

#include <QHBoxLayout>
#include <QTableWidget>

#include <algorithm>

#include "designer/TfrmObjInsp.h"
#include "designer/ValueDialogs.h"
#include "platform/MessageBox.h"
#include "workspace/TfrmMain.h"

namespace qx {

TfrmFltEdit* frmFltEdit = nullptr;

namespace {
// Held in the "key=value" form of the pairs, so it can go through SetStrings with them.
const QString kTitleRow = QStringLiteral("Filter Name=Filter Type");
}

TfrmFltEdit::TfrmFltEdit() : TForm(QStringLiteral("frmFltEdit")) {
    SetCaption(QStringLiteral("Редактор фильтра"));
    SetDialogFrame(this, 260, 258, true, true);

    vle = new TValueListEditor(this);
    vle->setObjectName(QStringLiteral("vle"));
    vle->SetColWidths(121, 125);
    QTableWidget* grid = vle->Grid();
    // A single click or a typed letter only selects, which leaves Insert and Delete free to act on
    // the row.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    nAdd = PopupMenu->addAction(QStringLiteral("Добавить"));
    nAdd->setObjectName(QStringLiteral("nAdd"));
    nAdd->setShortcut(QKeySequence(Qt::Key_Insert));
    nDel = PopupMenu->addAction(QStringLiteral("Удалить"));
    nDel->setObjectName(QStringLiteral("nDel"));
    nDel->setShortcut(QKeySequence(Qt::Key_Delete));
    addAction(nAdd);  // the shortcuts work while the window is active
    addAction(nDel);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in its viewport's coordinates, so the viewport does the
    // mapping to the screen.
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this, grid](const QPoint& at) { PopupMenu->popup(grid->viewport()->mapToGlobal(at)); });

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    NewDialogButtons(Panel1, QStringLiteral("OK"), btnOK, btnClose);
    auto* buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(6, 6, 6, 6);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnClose);

    ClientLayout()->addWidget(vle, 1);
    ClientLayout()->addWidget(Panel1);

    SetPairs({}, 1);

    // The title row is not a row to work on: landing on it moves to the first pair.
    vle->OnSelectCell = [this](int row) {
        if (row == 0 && vle->RowCount() > 1)
            vle->SetRow(1);
    };
    connect(nAdd, &QAction::triggered, this, [this] { nAddClick(); });
    connect(nDel, &QAction::triggered, this, [this] { nDelClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
}

void TfrmFltEdit::btnOKClick() {
    // The text is collected here and written after the loop, so a bad cell in a late row leaves
    // the sheet untouched. Rows Text, *.txt and All, *.* give "Text=*.txt|All=*.*|"; PresetFilter
    // counts on the closing "|".
    QString value;
    for (int row = 1; row < vle->RowCount(); ++row) {
        const QString name = vle->Key(row), mask = vle->Value(row);
        if (name.contains(u'|') || name.contains(u'=') || mask.contains(u'|') || mask.contains(u'=')) {
            vle->SetRow(row);
            MessageDlg(QStringLiteral("Символы '|' и '=' недопустимы в фильтре"), ApplicationTitle(),
                       MsgIcon::Warning, mbOK, this);
            return;
        }
        value += name + u'=' + mask + u'|';
    }
    frmObjInspector->vle->SetValue(3, value);
    Hide();
    frmMain->nApplyPropClick(frmMain);
}

QStringList TfrmFltEdit::Pairs() const { return vle->Strings().mid(1); }

void TfrmFltEdit::SetPairs(const QStringList& pairs, int currentRow) {
    QStringList lines{kTitleRow};
    // With no pairs one blank row is made, so the upper bound of the clamp below is at least 1, as
    // std::clamp needs.
    lines += pairs.isEmpty() ? QStringList{QStringLiteral("=")} : pairs;
    vle->SetStrings(lines);
    vle->SetReadOnly(0, true);
    QTableWidget* grid = vle->Grid();
    for (int col = 0; col < 2; ++col) {
        // The look belongs to the items, so it is set again after the rows are filled.
        QTableWidgetItem* title = grid->item(0, col);
        title->setFlags(Qt::NoItemFlags);
        title->setBackground(palette().button());
        title->setForeground(palette().buttonText());
    }
    for (int row = 1; row < grid->rowCount(); ++row)
        grid->item(row, 0)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    vle->SetRow(std::clamp(currentRow, 1, vle->RowCount() - 1));
}

void TfrmFltEdit::nAddClick() {
    // With no current row the insertion goes to the top. In a grid of four pairs with row 3
    // current, the blank pair goes in at index 2, becomes row 3 and stays current, and the old row
    // 3 moves to 4.
    const int row = std::max(1, vle->Row());
    QStringList pairs = Pairs();
    pairs.insert(std::min<qsizetype>(row - 1, pairs.size()), QStringLiteral("="));
    SetPairs(pairs, row);
    nDel->setEnabled(PairCount() > 1);
    nAdd->setEnabled(true);
}

void TfrmFltEdit::nDelClick() {
    const int row = vle->Row();
    if (PairCount() > 1 && row >= 1) {
        QStringList pairs = Pairs();
        pairs.removeAt(row - 1);
        // The same row number now means the following pair. If the last of three was deleted, the
        // clamp in SetPairs turns 3 into 2.
        SetPairs(pairs, row);
    }
    nDel->setEnabled(PairCount() > 1);
}

void TfrmFltEdit::PresetFilter(const QString& value) {
    // "A=*.a|B=*.b|" splits into three parts, the last one empty. An empty value still gives one
    // part, so removeLast has something to remove, and the empty list becomes one blank pair.
    QStringList items = value.split(u'|');
    items.removeLast();  // text after the last "|" is no item
    SetPairs(items, vle->Row());
}

}  // namespace qx

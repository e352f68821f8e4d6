// The creation commands of the designed controls: each hands out the control's number
// and ID, makes the control on the design surface, lists it, shows its first sheet and
// writes its first source lines.
#include <QApplication>

#include "app/MainUnit.h"
#include "creation/CreationLines.h"
#include "designer/DesignerState.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx {

namespace {

// Only a QAction sender counts as the menu; with another sender, or null, the new control starts
// hidden.
bool FromMenu(QObject* sender) { return qobject_cast<QAction*>(sender) != nullptr; }

// True when a component of the surface already bears the name (letter case aside).
bool NameTaken(const QString& name) {
    // Only direct children count, because the designed controls are parented to frmFormEdit
    // itself; widgets nested inside them do not block a name.
    for (QObject* child : frmFormEdit->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The next free number of a kind: its counter advanced, and again while the name is taken.
int NextNumber(int counter, const QString& prefix) {
    // With ImageCount 2 and an image3 already on the surface, 3 is refused and 4 returned. The
    // counter is left alone: the caller stores n once its source lines are in, so a failed
    // insertion uses up no number.
    int n = counter + 1;
    while (NameTaken(prefix + QString::number(n)))
        ++n;
    return n;
}

// The position arrives in the control's own coordinates and popup() wants global ones. c is also
// the connection's context object, so the connection ends with the control.
void GivePopup(QWidget* c) {
    c->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(c, &QWidget::customContextMenuRequested, c,
                     [c](const QPoint& p) { frmMain->PopupMenu1->popup(c->mapToGlobal(p)); });
}

// The row is looked up by text instead of taken as the last one, so the place addItem gave it does
// not matter; letter case is ignored, as in NameTaken.
void ListAndSelect(const QString& name, bool select = true) {
    QListWidget* list = frmObjInspector->ListBox;
    list->addItem(name);
    if (!select)
        return;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().compare(name, Qt::CaseInsensitive) == 0) {
            list->setCurrentRow(i);
            return;
        }
}

// Fills the inspector's sheet with key=value rows. The numbers in picks and ellipsis are
// zero-based indexes into rows, so adding or moving a row means changing them as well. Rows 0 and
// 1, Name and ID, are read-only.
void ShowFirstRows(const QStringList& rows, QList<std::pair<int, const QStringList*>> picks = {},
                   QList<int> ellipsis = {}) {
    TValueListEditor* vle = frmObjInspector->vle;
    vle->SetStrings(rows);
    vle->SetReadOnly(0, true);
    vle->SetReadOnly(1, true);
    for (const auto& [r, list] : picks)
        vle->SetPickList(r, *list);
    for (int r : ellipsis)
        vle->SetEllipsis(r, true);
}

// What the creation command needs to know about a kind with a window of its own. width and height
// are the widget's on the surface; NewWindowedControl keeps the sizes for the source separately,
// so a label is 48 by 13 here and 75 by 25 there. visibleRow is the index of Visible=True in that
// kind's FirstRows list.
struct WindowedKind {
    ControlKind kind;
    int* counter;
    const char* shownText;  // "" for none
    int width, height;      // the size it is made with
    int visibleRow;
};

// Returns null for a kind outside the table, and CreateWindowedControl uses the result directly,
// so that command may only be given one of these ten kinds. The table is static, which keeps the
// returned pointer valid.
const WindowedKind* WindowedKindOf(ControlKind kind) {
    static const WindowedKind kinds[] = {
        {ControlKind::Button, &ButtonCount, "Button", 75, 25, 6},
        {ControlKind::Label, &LabelCount, "Label", 48, 13, 6},
        {ControlKind::Edit, &EditCount, "Edit", 121, 21, 6},
        {ControlKind::Memo, &MemoCount, "Memo", 185, 89, 6},
        {ControlKind::RichEdit, &RichEditCount, "RichEdit", 185, 89, 6},
        {ControlKind::CheckBox, &CheckBoxCount, "CheckBox", 100, 13, 6},
        {ControlKind::RadioButton, &RadioButtonCount, "RadioButton", 113, 13, 6},
        {ControlKind::ComboBox, &ComboBoxCount, "ComboBox", 145, TComboBox::ShownHeight, 5},
        {ControlKind::ListBox, &ListBoxCount, "", 121, 97, 5},
        {ControlKind::GroupBox, &GroupBoxCount, "GroupBox", 185, 105, 6},
    };
    for (const WindowedKind& k : kinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

// Makes the bare widget as a child of frmFormEdit, which therefore owns it. Size, name, tag and
// visibility are left to the caller. The combo box, list box and group box ignore text here.
QWidget* MakeWindowed(ControlKind kind, const QString& text) {
    switch (kind) {
        case ControlKind::Button: {
            auto* b = new TMyButton(frmFormEdit);
            b->setText(text);
            b->OnDblClick = [](QObject* s) { frmMain->DesignButtonDblClick(s); };
            frmMain->NewButton = b;
            return b;
        }
        case ControlKind::Label: {
            auto* l = new TStaticText(frmFormEdit);
            l->setText(text);
            return l;
        }
        case ControlKind::Edit: {
            auto* e = new TEdit(frmFormEdit);
            e->setText(text);
            e->setCursor(Qt::ArrowCursor);
            return e;
        }
        case ControlKind::Memo: {
            auto* m = new TMemo(frmFormEdit);
            m->setPlainText(text);
            // The mouse is over the viewport, a child with a cursor of its own, so a cursor set on
            // the memo itself would not show.
            m->viewport()->setCursor(Qt::ArrowCursor);
            return m;
        }
        case ControlKind::RichEdit: {
            auto* r = new TRichEdit(frmFormEdit);
            r->setPlainText(text);
            r->viewport()->setCursor(Qt::ArrowCursor);
            return r;
        }
        case ControlKind::CheckBox: return new TCheckBox(text, frmFormEdit);
        case ControlKind::RadioButton: return new TRadioButton(text, frmFormEdit);
        case ControlKind::ComboBox: {
            auto* c = new TComboBox(frmFormEdit);
            c->setEditable(false);  // a drop-down list, moved by dragging
            return c;
        }
        case ControlKind::ListBox: return new TListBox(frmFormEdit);
        case ControlKind::GroupBox: return new TGroupBox(frmFormEdit);
        default: return nullptr;
    }
}

// Name and ID come first, then the other keys in alphabetical order. This puts Visible at row 6
// where there is a Caption or Text row and at 5 for the combo box and list box, which visibleRow
// repeats; Text of the memo and rich edit is row 4, the one given the ellipsis.
QStringList FirstRows(ControlKind kind, const QString& name, int id, const QString& text) {
    const QString n = QStringLiteral("Name=") + name, i = QStringLiteral("ID=%1").arg(id);
    switch (kind) {
        case ControlKind::Button:
            return {n, i, "Caption=" + text, "Height=25", "Left=0", "Top=0", "Visible=True", "Width=75"};
        case ControlKind::Label:
            return {n, i, "Caption=" + text, "Height=13", "Left=0", "Top=0", "Visible=True", "Width=48"};
        case ControlKind::Edit:
            return {n, i, "Height=21", "Left=0", "Text=" + text, "Top=0", "Visible=True", "Width=121"};
        case ControlKind::Memo:
        case ControlKind::RichEdit:
            return {n, i, "Height=89", "Left=0", "Text=" + text, "Top=0", "Visible=True", "Width=185"};
        case ControlKind::CheckBox:
            return {n, i, "Caption=" + text, "Height=13", "Left=0", "Top=0", "Visible=True", "Width=100"};
        case ControlKind::RadioButton:
            return {n, i, "Caption=" + text, "Height=13", "Left=0", "Top=0", "Visible=True", "Width=113"};
        case ControlKind::ComboBox: return {n, i, "Height=64", "Left=0", "Top=0", "Visible=True", "Width=145"};
        case ControlKind::ListBox: return {n, i, "Height=97", "Left=0", "Top=0", "Visible=True", "Width=121"};
        case ControlKind::GroupBox:
            return {n, i, "Caption=" + text, "Height=105", "Left=0", "Top=0", "Visible=True", "Width=185"};
        default: return {};
    }
}

SynEditLines& Source() { return frmCodeEdit->MainEdit->Lines(); }

}  // namespace

// Works in three stages: number, ID and source lines are worked out and inserted, then the
// counters advance, and last come the widget, its list entry and its sheet. An exception from the
// insertion leaves counters and surface as they were.
void TfrmMain::CreateWindowedControl(ControlKind kind, QObject* sender) {
    const WindowedKind* k = WindowedKindOf(kind);
    const QString prefix = KindPrefix(kind);
    const int n = NextNumber(*k->counter, prefix);
    const int id = NextControlID + 1;
    const QString name = prefix + QString::number(n);
    // The source lines go first: a creation without its places in the source changes nothing.
    const WindowedControl lines = NewWindowedControl(kind, n, id);
    // A form without a stored Font reads as [Default] and gets no font line.
    InsertWindowedControlLines(Source(), lines,
                               WantsFontLine(ProjectIni->ReadString(QStringLiteral("Form"), QStringLiteral("Font"),
                                                                    QStringLiteral("[Default]"))));
    *k->counter = n;
    // Windowed controls, file dialogs, the tray icon and painted controls share this one sequence
    // of IDs; images use NextImageID.
    NextControlID = id;
    // A section an earlier design left under this name must not reach the new control.
    ProjectIni->EraseSection(name);

    // The list box has an empty shownText and so gets no number either; a button with n = 2 shows
    // Button2.
    const QString text = *k->shownText ? QString::fromLatin1(k->shownText) + QString::number(n) : QString();
    QWidget* c = MakeWindowed(kind, kind == ControlKind::GroupBox ? QString() : text);
    c->resize(k->width, k->height);
    c->move(0, 0);
    // An explicit setVisible(false) also keeps the control hidden when the surface itself is shown
    // later.
    c->setVisible(FromMenu(sender));
    GivePopup(c);
    c->setObjectName(name);
    if (auto* g = qobject_cast<QGroupBox*>(c))
        g->setTitle(text);  // the group box gets its Name before its caption
    // The tag carries the ID to later commands: delete and the jump to the click branch read it
    // back.
    SetControlTag(c, id);
    frmFormEdit->RegisterDesignedControl(c, kind);
    frmObjInspector->ListBox->addItem(name);
    ShowFirstRows(FirstRows(kind, name, id, text), {{k->visibleRow, &BoolPickList}},
                  kind == ControlKind::Memo || kind == ControlKind::RichEdit ? QList<int>{4} : QList<int>{});
    // Of these kinds only buttons join AssociatePickList, the choices for the Assotiate row of a
    // file dialog's first sheet.
    if (kind == ControlKind::Button) {
        nApplyPropClick(this);
        AssociatePickList.append(name);
    }
    // The same search as in ListAndSelect, but run last, so the sheet is filled and a button's
    // properties are applied before the current row changes.
    QListWidget* list = frmObjInspector->ListBox;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().compare(name, Qt::CaseInsensitive) == 0) {
            list->setCurrentRow(i);
            break;
        }
}

void TfrmMain::nCrButtonClick(QObject* s) { CreateWindowedControl(ControlKind::Button, s); }
void TfrmMain::nCrLabelClick(QObject* s) { CreateWindowedControl(ControlKind::Label, s); }
void TfrmMain::nCrEditClick(QObject* s) { CreateWindowedControl(ControlKind::Edit, s); }
void TfrmMain::nCrMemoClick(QObject* s) { CreateWindowedControl(ControlKind::Memo, s); }
void TfrmMain::nCrRichEditClick(QObject* s) { CreateWindowedControl(ControlKind::RichEdit, s); }
void TfrmMain::nCrCheckBoxClick(QObject* s) { CreateWindowedControl(ControlKind::CheckBox, s); }
void TfrmMain::nCrRadioButtonClick(QObject* s) { CreateWindowedControl(ControlKind::RadioButton, s); }
void TfrmMain::nCrComboBoxClick(QObject* s) { CreateWindowedControl(ControlKind::ComboBox, s); }
void TfrmMain::nCrListBoxClick(QObject* s) { CreateWindowedControl(ControlKind::ListBox, s); }
void TfrmMain::nCrGroupBoxClick(QObject* s) { CreateWindowedControl(ControlKind::GroupBox, s); }

// ---------------------------------------------------------------- images, dialogs, tray, shapes

void TfrmMain::nCrImageClick(QObject*) {
    // An image has two numbers: the first one is named image1 but has ID 8192, and its source and
    // resource lines are built from the ID, not from the name.
    const int n = NextNumber(ImageCount, QStringLiteral("image"));
    const int id = NextImageID + 1;
    const QString name = QStringLiteral("image") + QString::number(n);
    InsertImageLines(Source(), frmCodeEdit->ResEdit->Lines(), id);
    ImageCount = n;
    NextImageID = id;
    ProjectIni->EraseSection(name);
    auto* image = new TImage(frmFormEdit);
    image->setPixmap(ImageList1.value(2));
    image->setGeometry(0, 0, 28, 28);
    GivePopup(image);
    image->setObjectName(name);
    SetControlTag(image, id);
    image->show();
    frmFormEdit->RegisterDesignedControl(image, ControlKind::Image);
    ListAndSelect(name);
    ShowFirstRows({"Name=" + name, QStringLiteral("ID=%1").arg(id), "Image=bitmap.bmp", "Type=SS_BITMAP", "Height=28",
                   "Left=0", "Top=0", "Visible=True", "Width=28"},
                  {{7, &BoolPickList}}, {2});
    ProjectIni->WriteString(name, QStringLiteral("Image"), QStringLiteral("bitmap.bmp"));
}

// Makes an open or save dialog, which the surface shows as a 28 by 28 icon. It takes an ID from
// the common sequence for its tag and sheet, though its source lines are built from the name
// alone.
void TfrmMain::CreateFileDialog(ControlKind kind) {
    const bool open = kind == ControlKind::OpenDialog;
    int& counter = open ? OpenDialogCount : SaveDialogCount;
    const QString prefix = KindPrefix(kind);
    const int n = NextNumber(counter, prefix);
    const int id = NextControlID + 1;
    const QString name = prefix + QString::number(n);
    InsertFileDialogLines(Source(), kind, name);
    counter = n;
    NextControlID = id;
    ProjectIni->EraseSection(name);
    auto* icon = new TImage(frmFormEdit);
    icon->setPixmap(ImageList1.value(open ? 0 : 1));
    icon->setGeometry(0, 0, 28, 28);
    GivePopup(icon);
    icon->setObjectName(name);
    SetControlTag(icon, id);
    icon->show();
    frmFormEdit->RegisterDesignedControl(icon, kind);
    ListAndSelect(name);
    const QString title = open ? QStringLiteral("Open File Dialog") : QStringLiteral("Save File Dialog");
    ShowFirstRows({"Name=" + name, QStringLiteral("ID=%1").arg(id), "Assotiate=WM_CREATE", "Filter=All Files=*.*|",
                   "Title=" + title},
                  {{2, &AssociatePickList}}, {3});
    // The sheet's defaults are stored as well, under the same key spelling as the rows. Erase goes
    // to the store only and has no row in this sheet.
    ProjectIni->WriteString(name, QStringLiteral("Assotiate"), QStringLiteral("WM_CREATE"));
    ProjectIni->WriteString(name, QStringLiteral("Filter"), QStringLiteral("All Files=*.*|"));
    ProjectIni->WriteString(name, QStringLiteral("Title"), title);
    ProjectIni->WriteInteger(name, QStringLiteral("Erase"), 1);
}

void TfrmMain::nCrOpenDialogClick(QObject*) { CreateFileDialog(ControlKind::OpenDialog); }
void TfrmMain::nCrSaveDialogClick(QObject*) { CreateFileDialog(ControlKind::SaveDialog); }

void TfrmMain::nCrTrayIconClick(QObject*) {
    if (TrayIconCreated)
        return;  // one tray icon per design
    // The tray icon is an image the surface already has, so none is created here. TrayIconCreated
    // is set only after the insertion has succeeded, and deleting the icon clears it, which lets
    // the command run again.
    const int id = NextControlID + 1;
    InsertTrayIconLines(Source(), id);
    NextControlID = id;
    TrayIconCreated = true;
    ProjectIni->EraseSection(QStringLiteral("trayicon"));
    TImage* tray = frmFormEdit->trayicon;
    SetControlTag(tray, id);
    tray->setPixmap(ImageList1.value(3));
    tray->setToolTip(QStringLiteral("TrayIconHint"));
    // The name is not selected, so the current row and the sheet stay with the control chosen
    // before.
    ListAndSelect(QStringLiteral("trayicon"), /*select=*/false);
}

// Makes a shape or a bevel, both drawn by TShape on the surface. In the generated program they are
// not windows but drawing calls in the WM_PAINT branch, so their lines carry the name and not the
// ID.
void TfrmMain::CreatePaintedControl(ControlKind kind, QObject* sender) {
    const bool shape = kind == ControlKind::Shape;
    int& counter = shape ? ShapeCount : BevelCount;
    const QString prefix = KindPrefix(kind);
    const int n = NextNumber(counter, prefix);
    const int id = NextControlID + 1;
    const QString name = prefix + QString::number(n);
    if (shape)
        InsertShapeLines(Source(), name);
    else
        InsertBevelLines(Source(), name);
    counter = n;
    NextControlID = id;
    ProjectIni->EraseSection(name);
    auto* s = new TShape(frmFormEdit);
    if (shape) {
        s->setGeometry(0, 0, 65, 65);
        s->SetBrushColor(Qt::white);
        s->SetPenColor(Qt::black);
    } else {
        s->setGeometry(0, 0, 32, 32);
        s->SetBrushClear(true);
        s->SetPenColor(QColor(241, 244, 250));
    }
    s->setVisible(FromMenu(sender));
    s->setObjectName(name);
    SetControlTag(s, id);
    frmFormEdit->RegisterDesignedControl(s, kind);
    ListAndSelect(name);
    const QString i = QStringLiteral("ID=%1").arg(id);
    if (shape) {
        // The colours repeat as text the white brush and black pen set above. A shape returns
        // after this with nothing written to its section, while a bevel stores three keys.
        ShowFirstRows({"Name=" + name, i, "BrushColor=0x00FFFFFF", "BrushStyle=BS_SOLID", "Height=65", "Left=0",
                       "PenColor=0x00000000", "PenStyle=PS_SOLID", "PenWidth=1", "ShapeType=Rectangle", "Top=0",
                       "Width=65"});
        return;
    }
    ShowFirstRows({"Name=" + name, i, "BorderType=BF_RECT", "Height=32", "InnerBorder=BDR_SUNKENINNER", "Left=0",
                   "OuterBorder=", "Top=0", "Width=32"});
    ProjectIni->WriteString(name, QStringLiteral("BorderType"), QStringLiteral("BF_RECT"));
    ProjectIni->WriteString(name, QStringLiteral("InnerBorder"), QStringLiteral("BDR_SUNKENINNER"));
    ProjectIni->WriteString(name, QStringLiteral("OuterBorder"), QString());
}

void TfrmMain::nCrShapeClick(QObject* s) { CreatePaintedControl(ControlKind::Shape, s); }
void TfrmMain::nCrBevelClick(QObject* s) { CreatePaintedControl(ControlKind::Bevel, s); }

}  // namespace qx

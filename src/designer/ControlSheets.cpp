// The property sheets of designed controls: each kind's rows, filled from the live
// control and the working design store.
#include "app/MainUnit.h"
#include "designer/DesignerState.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "workspace/TfrmMain.h"

namespace qx {

namespace {

// Shown for a dialog whose section has no Filter key yet.
const QString kDefaultFilter = QStringLiteral("All Files=*.*|");

// Reads back what SetCaption in the apply step sets, through the same three classes. Other widgets
// give an empty string.
QString ControlCaption(QWidget* c) {
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(c))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(c))
        return g->title();
    return QString();
}

// A memo's lines separated by CR LF, as the sheet and the store keep them.
QString Text(QWidget* c) {
    QString text;
    if (auto* e = qobject_cast<QLineEdit*>(c))
        return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(c))
        text = m->toPlainText();
    else if (auto* r = qobject_cast<QTextEdit*>(c))
        text = r->toPlainText();
    // Qt's toPlainText separates lines with a line feed, so "a\nb" becomes "a\r\nb" here, and
    // SetText in the apply step reverses it. A widget of another class gives an empty string.
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

QString Hex(const QColor& c) { return ColorToHexText(ValueFromColor(c), 0); }

// Borrowed pointers to the pick lists that depend on the sheet's source. The lists themselves live
// elsewhere and are not owned here.
struct Lists {
    const QStringList *boolean, *brushStyle, *penStyle, *shapeType, *borderType, *innerBorder, *outerBorder;
};

}  // namespace

// An unknown name or sMove leaves the sheet already in the grid untouched.
void TfrmFormEdit::ShowControlProperties(const QString& name) {
    QWidget* c = FindDesignedControl(name);
    if (!c || c == sMove)
        return;
    FillSheet(c, SheetSource::Surface, QStringLiteral("bitmap.bmp"));
}

// Works in two stages: the switch gathers the rows and their editing aids for the kind, then the
// end of the function hands them to the grid. The row order is a contract with ApplyControlSheet,
// which reads the values back by number, so a row added or moved here must be renumbered there.
void TfrmFormEdit::FillSheet(QWidget* c, SheetSource source, const QString& imageDefault) {
    const ControlKind kind = KindOf(c->objectName());
    if (kind == ControlKind::None)
        return;
    const QString name = c->objectName();
    // The source picks the store and the pick lists together. ShowCommand reads ProjectIni, the
    // store the apply step writes to, while Surface reads through ProjectIniReader.
    const DesignStore& store = source == SheetSource::Surface ? *ProjectIniReader : *ProjectIni;
    const bool own = source == SheetSource::Surface;
    const Lists lists = own ? Lists{&DesignBoolPickList, &DesignBrushStylePickList, &DesignPenStylePickList,
                                    &DesignShapeTypePickList, &DesignBorderTypePickList, &DesignInnerBorderPickList,
                                    &DesignOuterBorderPickList}
                            : Lists{&BoolPickList, &BrushStylePickList, &PenStylePickList, &ShapeTypePickList,
                                    &BorderTypePickList, &InnerBorderPickList, &OuterBorderPickList};
    // The apply step writes the tray icon's keys to this fixed section, not to one named after the
    // control.
    const QString section = kind == ControlKind::TrayIcon ? QStringLiteral("trayicon") : name;
    auto stored = [&](const char* key, const QString& def) {
        return store.ReadString(section, QString::fromLatin1(key), def);
    };
    // A value may itself contain an equals sign: the default filter makes "Filter=All Files=*.*|",
    // where the key ends at the first one.
    auto row = [](const char* key, const QString& value) { return QString::fromLatin1(key) + u'=' + value; };
    const QString tag = QString::number(ControlTag(c));
    // Position and size come from the live widget, so the sheet shows where the control stands now
    // even if the store holds older numbers.
    const QString h = QString::number(c->height()), l = QString::number(c->x()), t = QString::number(c->y()),
                  w = QString::number(c->width());
    // The apply step only stores this value and does not hide the widget, so the widget's own
    // visibility would be no guide. With no stored key the row reads True.
    const QString visible = stored("Visible", QStringLiteral("True"));

    QStringList rows;
    // Both lists hold row indexes and are used only after SetStrings, once the grid has the rows
    // they refer to.
    QList<std::pair<int, const QStringList*>> picks;
    QList<int> ellipsis;
    bool dialogRowTwo = false;
    switch (kind) {
        case ControlKind::Button:
        case ControlKind::Label:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::GroupBox:
            // Only a button's ID is taken from the store first, with its tag as the fallback. The
            // other kinds show the tag directly.
            rows = {row("Name", name), row("ID", kind == ControlKind::Button ? stored("ID", tag) : tag),
                    row("Caption", ControlCaption(c)), row("Height", h), row("Left", l), row("Top", t),
                    row("Visible", visible), row("Width", w)};
            picks = {{6, lists.boolean}};
            break;
        case ControlKind::Edit:
        case ControlKind::Memo:
        case ControlKind::RichEdit:
            rows = {row("Name", name), row("ID", tag), row("Height", h), row("Left", l), row("Text", Text(c)),
                    row("Top", t), row("Visible", visible), row("Width", w)};
            picks = {{6, lists.boolean}};
            // Row 4 is Text. The two multi-line kinds get the ellipsis there, and a single-line
            // edit does not.
            if (kind != ControlKind::Edit)
                ellipsis = {4};
            break;
        case ControlKind::ComboBox:
        case ControlKind::ListBox:
            // A combo box shows its stored Height, or 64 when none is stored, because the apply
            // step does not put that number on the widget. A list box shows its real height.
            rows = {row("Name", name), row("ID", tag),
                    row("Height", kind == ControlKind::ComboBox ? stored("Height", QStringLiteral("64")) : h),
                    row("Left", l), row("Top", t), row("Visible", visible), row("Width", w)};
            picks = {{5, lists.boolean}};
            break;
        case ControlKind::Image:
            // With no stored name an image shows the caller's default: "bitmap.bmp" from
            // ShowControlProperties, an empty value from pShowCtrlClick.
            rows = {row("Name", name), row("ID", tag), row("Image", stored("Image", imageDefault)),
                    row("Type", stored("Type", QStringLiteral("SS_BITMAP"))), row("Height", h), row("Left", l),
                    row("Top", t), row("Visible", visible), row("Width", w)};
            picks = {{7, lists.boolean}};
            ellipsis = {2};
            break;
        case ControlKind::OpenDialog:
        case ControlKind::SaveDialog:
            // Filter must stay at row 3, as the apply step recognises a dialog's sheet by it.
            rows = {row("Name", name), row("ID", tag), row("Assotiate", stored("Assotiate", QStringLiteral("WM_CREATE"))),
                    row("Filter", stored("Filter", kDefaultFilter)), row("Title", stored("Title", QStringLiteral("Dialog")))};
            picks = {{2, &AssociatePickList}};
            ellipsis = {3};
            dialogRowTwo = true;
            break;
        case ControlKind::TrayIcon:
            // The name is fixed to match the section, and the hint falls back to the widget's
            // tooltip until one is stored.
            rows = {row("Name", QStringLiteral("trayicon")), row("ID", tag), row("Hint", stored("Hint", c->toolTip())),
                    row("Icon", stored("Icon", QStringLiteral("IDI_WINLOGO"))),
                    row("RestoreOn", stored("RestoreOn", QStringLiteral("WM_LBUTTONUP")))};
            picks = {{4, &DesignRestoreOnPickList}};
            ellipsis = {3};
            break;
        case ControlKind::Shape: {
            auto* s = static_cast<TShape*>(c);
            // The colours are read from the shape, but the styles come from the store. The shape
            // alone would not do for them as they are kept: PS_SOLID and PS_INSIDEFRAME, for one,
            // both set a solid Qt line.
            rows = {row("Name", name), row("ID", tag), row("BrushColor", Hex(s->BrushColor())),
                    row("BrushStyle", stored("BrushStyle", QStringLiteral("BS_SOLID"))), row("Height", h),
                    row("Left", l), row("PenColor", Hex(s->PenColor())),
                    row("PenStyle", stored("PenStyle", QStringLiteral("PS_SOLID"))),
                    row("PenWidth", stored("PenWidth", QStringLiteral("1"))),
                    row("ShapeType", stored("ShapeType", QStringLiteral("Rectangle"))), row("Top", t), row("Width", w)};
            picks = {{3, lists.brushStyle}, {7, lists.penStyle}, {9, lists.shapeType}};
            ellipsis = {2, 6};
            break;
        }
        case ControlKind::Bevel:
            rows = {row("Name", name), row("ID", tag), row("BorderType", stored("BorderType", QStringLiteral("BF_RECT"))),
                    row("Height", h), row("InnerBorder", stored("InnerBorder", QStringLiteral("BDR_SUNKENINNER"))),
                    row("Left", l), row("OuterBorder", stored("OuterBorder", QString())), row("Top", t), row("Width", w)};
            picks = {{2, lists.borderType}, {4, lists.innerBorder}, {6, lists.outerBorder}};
            break;
        case ControlKind::None: return;
    }
    TValueListEditor* vle = frmObjInspector->vle;
    vle->SetStrings(rows);
    // Name is how the apply step finds the control and its section, so it must not be edited here.
    // The ID is locked as well.
    vle->SetReadOnly(0, true);
    vle->SetReadOnly(1, true);
    if (dialogRowTwo)
        vle->SetReadOnly(2, true);  // chosen from its list, never typed
    for (const auto& [r, list] : picks)
        vle->SetPickList(r, *list);
    for (int r : ellipsis)
        vle->SetEllipsis(r, true);
    // Keeps the names of the last 16 sheets filled. The seventeenth pushes out the oldest, and a
    // control filled twice is listed twice.
    SheetRequests.append(name);
    if (SheetRequests.size() > 16)
        SheetRequests.removeFirst();
}

void TfrmMain::pShowCtrlClick(QObject*) {
    QListWidget* list = frmObjInspector->ListBox;
    // Both tests are needed, because a Qt list can have a current row with nothing selected.
    if (list->currentRow() < 0 || list->selectedItems().isEmpty())
        return;
    const QString name = list->currentItem()->text();
    // The name goes through the Edit box and its click handler before the lookup, so this happens
    // even when no control has that name.
    frmFormEdit->Edit->setText(name);
    frmFormEdit->EditClick(frmFormEdit->Edit);
    QWidget* c = frmFormEdit->FindDesignedControl(name);
    if (!c)
        return;
    frmFormEdit->HideSizeHandles();
    frmFormEdit->ShowSizeHandles(name);
    // Only kinds the user can type into or operate take the focus. Labels, images, dialogs, the
    // tray icon, shapes and bevels get the handles alone.
    switch (frmFormEdit->KindOf(name)) {
        case ControlKind::Button: case ControlKind::Edit: case ControlKind::Memo: case ControlKind::RichEdit:
        case ControlKind::CheckBox: case ControlKind::RadioButton: case ControlKind::ComboBox:
        case ControlKind::ListBox: case ControlKind::GroupBox:
            c->setFocus();
            break;
        default: break;
    }
    // Filled last, so that this sheet, with the ShowCommand store and lists, is the one left in
    // the grid.
    frmFormEdit->FillSheet(c, TfrmFormEdit::SheetSource::ShowCommand, QString());
}

}  // namespace qx

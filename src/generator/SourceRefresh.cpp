// The regeneration run on the open design: it copies what the blocks need of the design,
// runs them over a copy of MainEdit's lines and commits the result as one edit.
#include "app/MainUnit.h"
#include "designer/ApplySheet.h"
#include "designer/TfrmFormEdit.h"
#include "generator/Regeneration.h"
#include "platform/Colors.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/WinPath.h"
#include "settings/TfrmOptions.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx {

namespace {

// Tests the widget by class and returns the text from that class's own accessor. QAbstractButton
// covers push buttons, check boxes and radio buttons in one test, while QPlainTextEdit and
// QTextEdit need one each because neither derives from the other.
QString CaptionOf(const QWidget* c) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(c))
        return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(c))
        return l->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(c))
        return g->title();
    if (const auto* e = qobject_cast<const QLineEdit*>(c))
        return e->text();
    if (const auto* m = qobject_cast<const QPlainTextEdit*>(c))
        return m->toPlainText();
    if (const auto* r = qobject_cast<const QTextEdit*>(c))
        return r->toPlainText();
    if (const auto* b = qobject_cast<const QComboBox*>(c))
        return b->currentText();
    // A control of any other class, such as a list box, has no single caption and gets an empty
    // string.
    return QString();
}

MainWindowDesign CurrentWindow(const DesignStoreSnapshot& store, const QString& sourceFileName) {
    MainWindowDesign w;
    auto form = [&store](const char* key, const char* fallback) {
        return store.ReadString(QStringLiteral("Form"), QLatin1String(key), QLatin1String(fallback));
    };
    w.caption = frmFormEdit->Caption();
    w.rgb = ColorToRGB(frmFormEdit->Color());
    w.color = form("Color", "COLOR_BTNFACE");
    w.icon = form("Icon", "IDI_APPLICATION");
    w.cursor = form("Cursor", "IDC_ARROW");
    w.borderStyle = form("BorderStyle", "WS_OVERLAPPEDWINDOW");
    w.borderIcons = form("BorderIcons", "WS_SYSMENU");
    w.formStyle = form("FormStyle", "0");
    w.position = form("Position", "Default");
    w.visible = form("Visible", "True");
    w.enabled = form("Enabled", "True");
    w.left = frmFormEdit->OuterLeft();
    w.top = frmFormEdit->OuterTop();
    w.width = frmFormEdit->OuterWidth();
    w.height = frmFormEdit->OuterHeight();
    // The window's icon and cursor files are compared with the source's folder as the
    // resource compiler reaches both.
    w.sourceFolder = FolderPart(WindowsFileValue(sourceFileName));
    return w;
}

// Gathers everything the run needs into one value, so Regenerate can work without touching a
// widget or global. It reads live widgets and therefore belongs on the GUI thread.
DesignSnapshot CurrentDesign(const QString& sourceFileName) {
    DesignSnapshot design;
    // One read of the store for the whole run.
    design.store = DesignStoreSnapshot(ProjectIni->FileName());
    const DesignStoreSnapshot& store = design.store;
    for (QWidget* c : frmFormEdit->DesignedControls()) {
        WindowedControlDesign d;
        // The object name does double duty: it selects the kind here and names the control's store
        // section in the reads below.
        d.kind = frmFormEdit->KindOf(c->objectName());
        d.name = c->objectName();
        d.tag = ControlTag(c);
        d.left = c->x();
        d.top = c->y();
        d.width = c->width();
        d.height = c->height();
        d.caption = CaptionOf(c);
        d.visible = store.ReadString(d.name, QStringLiteral("Visible"), QStringLiteral("True"));
        if (const auto* shape = qobject_cast<const TShape*>(c)) {
            d.penColor = ValueFromColor(shape->PenColor());
            d.brushColor = ValueFromColor(shape->BrushColor());
        }
        // Reads from the section d.name, so the name must be set before the first call. The
        // callers pass the field's present value as fallback, which leaves the defaults in
        // WindowedControlDesign.
        auto key = [&](const char* name, const QString& fallback) {
            return store.ReadString(d.name, QLatin1String(name), fallback);
        };
        if (d.kind == ControlKind::ComboBox)
            d.storeHeight = key("Height", d.storeHeight);
        if (d.kind == ControlKind::OpenDialog || d.kind == ControlKind::SaveDialog) {
            d.associate = key("Assotiate", d.associate);
            d.title = key("Title", d.title);
            d.filter = key("Filter", d.filter);
        }
        design.controls.append(d);
    }
    // For buttons the counter is the upper bound of the numbers to try, not a count of existing
    // controls: with ButtonCount 3 and no button2, refreshes are built for button1 and button3
    // only.
    ControlCounters& n = design.counters;
    n.buttonCount = ButtonCount;
    n.labelCount = LabelCount;
    n.editCount = EditCount;
    n.memoCount = MemoCount;
    n.richEditCount = RichEditCount;
    n.checkBoxCount = CheckBoxCount;
    n.radioButtonCount = RadioButtonCount;
    n.comboBoxCount = ComboBoxCount;
    n.listBoxCount = ListBoxCount;
    n.groupBoxCount = GroupBoxCount;
    n.imageCount = ImageCount;
    n.openDialogCount = OpenDialogCount;
    n.saveDialogCount = SaveDialogCount;
    n.shapeCount = ShapeCount;
    n.bevelCount = BevelCount;
    design.trayIconCreated = TrayIconCreated;
    // Tag and hint are read even when TrayIconCreated is false, so the trayicon object must exist
    // either way.
    design.trayIcon.tag = ControlTag(frmFormEdit->trayicon);
    design.trayIcon.hint = frmFormEdit->trayicon->toolTip();
    design.formFont = store.ReadString(QStringLiteral("Form"), QStringLiteral("Font"), QStringLiteral("[Default]"));
    // The style texts come straight from the option form's edit fields, so what stands there at
    // this moment is what the run uses.
    StyleTexts& styles = design.styles;
    styles.button = frmOptions->edButton->text();
    styles.label = frmOptions->edStatic->text();
    styles.edit = frmOptions->edEdit->text();
    styles.memo = frmOptions->edMemo->text();
    styles.richEdit = frmOptions->edRichEdit->text();
    styles.checkBox = frmOptions->edCheckBox->text();
    styles.radioButton = frmOptions->edRadioButton->text();
    styles.comboBox = frmOptions->edComboBox->text();
    styles.listBox = frmOptions->edListBox->text();
    styles.groupBox = frmOptions->edGroupBox->text();
    styles.image = frmOptions->edImage->text();
    design.window = CurrentWindow(store, sourceFileName);
    return design;
}

}  // namespace

// Returns false only for a bad font, before either editor is changed. Kept font code and missing
// markers merely warn, and the result is still committed.
bool TfrmMain::RefreshSource() {
    SynEditLines& lines = frmCodeEdit->MainEdit->Lines();
    SynEditLines& resources = frmCodeEdit->ResEdit->Lines();
    const DesignSnapshot design = CurrentDesign(SaveDialog1->FileName());
    const RegenerationResult r = Regenerate(lines.ToStringList(), resources.ToStringList(), design);
    // Must stay ahead of ApplyDesignFont and both Replace calls, since a bad font voids the whole
    // run.
    if (r.badFont) {
        MessageDlg(QStringLiteral("Неверное значение шрифта: ") + *r.badFont, Caption(), MsgIcon::Error, mbOK, this);
        return false;
    }
    // The design surface shows the font the source now uses.
    ApplyDesignFont(design.formFont);
    if (r.fontCodeKept)
        MessageDlg(QStringLiteral("Неудается применить шрифт"), Caption(), MsgIcon::Warning, mbOK, this);
    // Each editor takes the result as one edit of the lines that differ; an unchanged one
    // is not touched.
    lines.Replace(r.source);
    resources.Replace(r.resources);
    if (!r.missingMarkers.isEmpty())
        MessageDlg(MissingMarkersWarning(r.missingMarkers), Caption(), MsgIcon::Warning, mbOK, this);
    return true;
}

// True means that nothing failed, not that code was regenerated: with the code editor maximized
// the run is skipped and only the caret panels are rewritten.
bool TfrmMain::UpdateSourceCode() {
    if (frmCodeEdit->State() != WindowState::Maximized) {
        // A sheet row that does not convert stops the run with its error box; nothing
        // is committed then.
        if (!RunReported([this] { nApplyPropClick(this); }))
            return false;
        // Follows the sheet's apply step so that the design snapshot is taken with the applied
        // values.
        if (!RefreshSource())
            return false;
    }
    frmCodeEdit->WriteCaretPanels(frmCodeEdit->MainEdit);
    return true;
}

}  // namespace qx

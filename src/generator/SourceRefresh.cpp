// The regeneration run on the open design: it copies what the blocks need of the design,
// runs them over a copy of MainEdit's lines and commits the result as one edit.
#include "app/MainUnit.h"
#include "designer/TfrmFormEdit.h"
#include "generator/Regeneration.h"
#include "platform/MessageBox.h"
#include "settings/TfrmOptions.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx {

namespace {

QString CaptionOf(const QWidget* c) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(c))
        return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(c))
        return l->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(c))
        return g->title();
    return QString();
}

DesignSnapshot CurrentDesign() {
    DesignSnapshot design;
    for (QWidget* c : frmFormEdit->DesignedControls()) {
        WindowedControlDesign d;
        d.kind = frmFormEdit->KindOf(c->objectName());
        d.name = c->objectName();
        d.tag = ControlTag(c);
        d.left = c->x();
        d.top = c->y();
        d.width = c->width();
        d.height = c->height();
        d.caption = CaptionOf(c);
        d.visible = ProjectIni->ReadString(d.name, QStringLiteral("Visible"), QStringLiteral("True"));
        design.controls.append(d);
    }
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
    design.formFont = ProjectIni->ReadString(QStringLiteral("Form"), QStringLiteral("Font"), QStringLiteral("[Default]"));
    design.styles.button = frmOptions->edButton->text();
    return design;
}

}  // namespace

void TfrmMain::RefreshSource() {
    SynEditLines& lines = frmCodeEdit->MainEdit->Lines();
    QStringList missing;
    const QStringList now = RegenerateSource(lines.ToStringList(), CurrentDesign(), &missing);
    lines.Replace(now);
    if (!missing.isEmpty())
        MessageDlg(MissingMarkersWarning(missing), Caption(), MsgIcon::Warning, mbOK, this);
}

}  // namespace qx

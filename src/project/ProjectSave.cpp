// Saving a project: the design surface read into a design state, the project file
// composed from it, and the three files written, the project file last.
#include "app/MainUnit.h"
#include "designer/TfrmFormEdit.h"
#include "platform/Application.h"
#include "platform/Cp1251.h"
#include "platform/WinPath.h"
#include "project/DesignCounters.h"
#include "project/ProjectDesign.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx {

namespace {

// Whether the live control is of the class its kind is made of.
bool OfKindClass(QWidget* w, ControlKind kind) {
    // The cast's pointer becomes the answer, so null or another class gives false. Three kinds
    // share TImage and two share TShape; within these groups the test cannot tell a wrong kind.
    // The tray icon falls to the default, as it is saved apart.
    switch (kind) {
        case ControlKind::Button: return qobject_cast<TMyButton*>(w);
        case ControlKind::Label: return qobject_cast<TStaticText*>(w);
        case ControlKind::Edit: return qobject_cast<TEdit*>(w);
        case ControlKind::Memo: return qobject_cast<TMemo*>(w);
        case ControlKind::RichEdit: return qobject_cast<TRichEdit*>(w);
        case ControlKind::CheckBox: return qobject_cast<TCheckBox*>(w);
        case ControlKind::RadioButton: return qobject_cast<TRadioButton*>(w);
        case ControlKind::ComboBox: return qobject_cast<TComboBox*>(w);
        case ControlKind::ListBox: return qobject_cast<TListBox*>(w);
        case ControlKind::GroupBox: return qobject_cast<TGroupBox*>(w);
        case ControlKind::Image:
        case ControlKind::OpenDialog:
        case ControlKind::SaveDialog: return qobject_cast<TImage*>(w);
        case ControlKind::Shape:
        case ControlKind::Bevel: return qobject_cast<TShape*>(w);
        default: return false;
    }
}

// Windows text: the lines of a memo end with CR LF.
QString WindowsText(QString text) { return text.replace(u'\n', QStringLiteral("\r\n")); }

// Tests the Qt base classes, so one branch serves every class derived from it. QPlainTextEdit and
// QTextEdit are unrelated classes and need a branch each. A widget that fits none gives an empty
// text.
QString LiveText(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return WindowsText(m->toPlainText());
    if (auto* r = qobject_cast<QTextEdit*>(w))
        return WindowsText(r->toPlainText());
    return QString();
}

// Reads everything afresh from the globals and the live widgets. The file name is left for
// ComposeProjectFile to fill in.
DesignState CurrentDesignState() {
    DesignState d;
    for (ControlKind kind : ProjectKindOrder())
        if (int* counter = KindCounter(kind))
            d.counters[int(kind)] = *counter;
    d.trayIconCreated = TrayIconCreated;
    d.nextControlID = NextControlID;
    d.nextImageID = NextImageID;
    d.caption = frmFormEdit->Caption();
    d.color = frmFormEdit->Color();
    d.left = frmFormEdit->OuterLeft();
    d.top = frmFormEdit->OuterTop();
    d.width = frmFormEdit->OuterWidth();
    d.height = frmFormEdit->OuterHeight();
    for (QWidget* w : frmFormEdit->DesignedControls()) {
        DesignedControlState c;
        c.name = w->objectName();
        c.kind = frmFormEdit->KindOf(c.name);
        // A widget whose class does not fit the kind found under its name is left out of the
        // state.
        if (!OfKindClass(w, c.kind))
            continue;
        c.tag = ControlTag(w);
        c.left = w->x();
        c.top = w->y();
        c.width = w->width();
        c.height = w->height();
        c.text = LiveText(w);
        if (auto* s = qobject_cast<TShape*>(w)) {
            c.brushColor = ValueFromColor(s->BrushColor());
            c.penColor = ValueFromColor(s->PenColor());
            c.penWidth = s->PenWidth();
        }
        d.controls.append(c);
    }
    // Filled in even when no tray icon has been created; trayIconCreated travels along to tell the
    // two cases apart.
    TImage* tray = frmFormEdit->trayicon;
    d.trayTag = ControlTag(tray);
    d.trayLeft = tray->x();
    d.trayTop = tray->y();
    d.trayHint = tray->toolTip();
    return d;
}

}  // namespace

QByteArray TfrmMain::ComposeProjectFile(const QString& fileValue) const {
    DesignState d = CurrentDesignState();
    d.fileName = fileValue;
    // The widgets give only part of the design; the rest is the keys in the file of ProjectIni,
    // which LoadProject fills through WriteStore.
    return BuildProjectFile(d, DesignStoreSnapshot(ProjectIni->FileName())).ToBytes();
}

// Compares whole files byte for byte. Both sides are composed with an empty file value, so saving
// under another name is no change in itself. Text typed in the code editors does not enter the
// comparison. Each call composes the file anew.
bool TfrmMain::DesignChanged() const { return ComposeProjectFile(QString()) != m_designBaseline; }

void TfrmMain::SetDesignBaseline() { m_designBaseline = ComposeProjectFile(QString()); }

bool TfrmMain::SaveProject(const QString& projectPath, const QString& sourcePath) {
    m_saving = true;
    // The order matters: an exception in one step skips all that follow, so a source that cannot
    // be written leaves the old project file in place.
    const bool ok = RunReported([&] {
        frmCodeEdit->MainEdit->Lines().SaveToFile(sourcePath);
        frmCodeEdit->SaveResourcePage(sourcePath);
        CaptionsFor(sourcePath);
        frmCodeEdit->StatusBar->SetText(6, sourcePath);
        // The file is composed whole and written once, replacing the old one.
        WriteFileAtomic(projectPath, ComposeProjectFile(SourceFileValue(projectPath, sourcePath)));
        // Reached only after the files are written, so after a failed write the editors still
        // count as modified and the old baseline stays.
        frmCodeEdit->MainEdit->SetModified(false);
        frmCodeEdit->ResEdit->SetModified(false);
        frmCodeEdit->StatusBar->SetText(4, QString());
        SetDesignBaseline();
    });
    m_saving = false;
    return ok;
}

}  // namespace qx

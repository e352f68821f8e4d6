/*
 * Runs the form designer's work surface, where placed controls are selected, dragged on a grid,
 * resized and described in the inspector's property sheet. Controls are registered by name and
 * kind; an event filter on each one looks up the handlers for its kind and calls them with
 * positions in the control's own coordinates. A press starts a move or resize that drags the
 * outline sMove, and the control takes over the outline's geometry on release. SelectedCtrlName,
 * MoveActive, ResizeActive and the Move and Resize fields are shared by these steps, so begin,
 * track and end must run in that order. A gesture cut short by a new press or by deactivation is
 * ended early, and its late release is then swallowed.
 */
#include "designer/TfrmFormEdit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <array>

#include "designer/DesignerState.h"
#include "app/MainUnit.h"
#include "designer/DragSteps.h"
#include "designer/FontValue.h"
#include "designer/FormScheme.h"
#include "platform/Application.h"
#include "platform/Convert.h"
#include "platform/Cp1251.h"
#include "platform/Exceptions.h"
#include "platform/WinPath.h"
#include "designer/TfrmObjInsp.h"
#include "platform/MessageBox.h"
#include "workspace/TfrmMain.h"

namespace qx {

TfrmFormEdit* frmFormEdit = nullptr;

namespace {
// Starting value of m_color. Its top bit is set, so it is negative once held as an int.
constexpr int kBtnFace = int(0x8000000F);
// Manhattan distance in pixels that a pressed combo box must exceed before a drag starts: 3 across
// and 1 down is still a click, 3 across and 2 down is a drag.
constexpr int kDragThreshold = 4;
}  // namespace

// Feeds the designed controls' events to the surface's handlers; the control's own
// handling of the event follows unless a handler consumed it.
class DesignEventFilter : public QObject {
public:
    // The surface is also the QObject parent, so the filter is destroyed with it and m_surface
    // needs no null check.
    explicit DesignEventFilter(TfrmFormEdit* surface) : QObject(surface), m_surface(surface) {}

    // The designed control an event's receiver belongs to (itself or a viewport of it).
    QWidget* ControlOf(QObject* receiver) const {
        // The nearest ancestor carrying designKind wins, so a control inside a group box is found
        // before the box. The property is tested before the window check, and the climb ends at
        // the first window, which keeps the surface and separate popup windows from being taken
        // for a control.
        for (QObject* o = receiver; o; o = o->parent()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w->property("designKind").isValid())
                return w;
            if (w && w->isWindow())
                break;
        }
        return nullptr;
    }

    // Returning true keeps the event from the control, which is needed when a handler has consumed
    // it or has destroyed the control.
    bool eventFilter(QObject* receiver, QEvent* e) override;

private:
    // A control is entered and left when the focus moves within the surface; the surface
    // window losing or regaining activation, or a menu popping up, leaves the selection
    // and its handles as they are.
    static bool WithinWindow(const QFocusEvent* e) {
        // Both reasons would otherwise run the exit handler, which hides the handles although the
        // selection has not changed.
        return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
    }
    // Returns true when the combo box must not see the event; false hands it on to the general
    // handling by kind.
    bool ComboEvent(QWidget* combo, QEvent* e);
    TfrmFormEdit* m_surface;
    // Guarded, because the combo box may be deleted between press and release. Null means no combo
    // box press is being followed.
    QPointer<QWidget> m_pressedCombo;
    // Global position of the press. Global coordinates are used so that the distance does not
    // depend on where the box stands.
    QPoint m_pressPos;
    bool m_comboDragging = false;
};

// ---------------------------------------------------------------- construction

TShape* TfrmFormEdit::MakeHandle(const QString& name, Qt::CursorShape cursor) {
    // The name must be one of the keys in HandleHandlers, since events are matched to a handle by
    // its object name.
    auto* h = new TShape(this);
    h->setObjectName(name);
    // ShowSizeHandles relies on this 5 by 5 size for its offsets of 5 and 2.
    h->resize(5, 5);
    h->SetBrushColor(QColor(0x80, 0x80, 0x80));
    h->SetPenColor(QColor(0x80, 0x80, 0x80));
    h->setCursor(cursor);
    h->hide();
    // A mouse event the handle leaves unhandled must not go on to the surface below, where it
    // would count as a click on the form.
    h->setAttribute(Qt::WA_NoMousePropagation);
    h->installEventFilter(this);
    return h;
}

TfrmFormEdit::TfrmFormEdit() : TForm(QStringLiteral("frmFormEdit")), m_color(kBtnFace) {
    SetCaption(QStringLiteral("Form"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(14);
    f.setBold(true);
    setFont(f);
    setGeometry(958, 111, 320, 171);
    // paintEvent fills the whole client area itself, so Qt need not paint a background first.
    setAutoFillBackground(false);
    // A click on the bare surface gives it the keyboard focus, which is how Delete reaches
    // FormKeyDown.
    setFocusPolicy(Qt::ClickFocus);
    // With tracking on, mouse moves arrive without a button held down too.
    setMouseTracking(true);
    // Must exist before the first RegisterDesignedControl call further down, which installs it on
    // the control.
    m_filter = new DesignEventFilter(this);

    // The outline dragged in place of the control during a move or resize. Its brush is clear so
    // that what lies below stays visible.
    sMove = new TShape(this);
    sMove->setObjectName(QStringLiteral("sMove"));
    sMove->SetBrushClear(true);
    sMove->SetPenWidth(2);
    sMove->SetPenStyle(Qt::DotLine);
    sMove->hide();
    sMove->setAttribute(Qt::WA_NoMousePropagation);
    sMove->installEventFilter(this);
    sLeftTop = MakeHandle("sLeftTop", Qt::SizeFDiagCursor);
    sLeftCent = MakeHandle("sLeftCent", Qt::SizeHorCursor);
    sLeftBot = MakeHandle("sLeftBot", Qt::SizeBDiagCursor);
    sCentTop = MakeHandle("sCentTop", Qt::SizeVerCursor);
    sRightTop = MakeHandle("sRightTop", Qt::SizeBDiagCursor);
    sRightCent = MakeHandle("sRightCent", Qt::SizeHorCursor);
    sRightBot = MakeHandle("sRightBot", Qt::SizeFDiagCursor);
    sCentBot = MakeHandle("sCentBot", Qt::SizeVerCursor);

    // One tray icon widget lives as long as the surface. It is registered like a placed control
    // but is shown and hidden instead of created and deleted, which is why DesignedControls and
    // ClearDesignedControls treat it apart.
    trayicon = new TImage(this);
    trayicon->setObjectName(QStringLiteral("trayicon"));
    trayicon->resize(25, 25);
    trayicon->hide();
    RegisterDesignedControl(trayicon, ControlKind::TrayIcon);

    // A helper that is not registered as a designed control; EditClick reads a control name from
    // its text.
    Edit = new TEdit(this);
    Edit->setObjectName(QStringLiteral("Edit"));
    Edit->setText(QStringLiteral("Edit"));
    Edit->hide();
}

// m_dockFloat is created without a parent, so nothing else deletes it. It may still be null here,
// which delete accepts.
TfrmFormEdit::~TfrmFormEdit() { delete m_dockFloat; }

// Lists the eight handles for the loops that show or hide them together; sMove is not among them.
QList<TShape*> TfrmFormEdit::Handles() const {
    return {sLeftTop, sLeftCent, sLeftBot, sCentBot, sRightBot, sRightCent, sRightTop, sCentTop};
}

// The new colour shows at the next repaint, where paintEvent reads m_color for both the fill and
// the dots.
void TfrmFormEdit::SetColor(int color) {
    m_color = color;
    update();
}

// Takes the size with the window frame and converts it to the client size that resize expects. If
// the frame adds 8 to the width, an outer width of 328 gives a client width of 320.
void TfrmFormEdit::SetOuterGeometry(int left, int top, int width, int height) {
    const QRect frame = frameGeometry();
    const int dw = frame.width() - this->width(), dh = frame.height() - this->height();
    move(left, top);
    resize(width - dw, height - dh);
    // A hidden window has no frame yet: the outer size is set again once it is shown.
    if (isVisible())
        m_wantedOuter.reset();
    else
        m_wantedOuter = QRect(left, top, width, height);
}

// ---------------------------------------------------------------- registry

void TfrmFormEdit::RegisterDesignedControl(QWidget* control, ControlKind kind) {
    // Marks the widget for ControlOf, which recognises a designed control by this property alone.
    control->setProperty("designKind", int(kind));
    // A designed control's mouse is its own, as in a Windows window: a press or release
    // it does not take (a button dragged off itself, a static text) never reaches the
    // surface, where it would click the form or place the armed palette kind.
    control->setAttribute(Qt::WA_NoMousePropagation);
    // The key is the lower-case object name, so the name must be set before registering, and
    // lookups ignore case. A second control whose name differs only in case would replace the
    // first entry.
    m_registry.insert(control->objectName().toLower(), {control, kind});
    control->installEventFilter(m_filter);
    // The mouse events of a scroll area arrive at its viewport, so the filter has to sit there as
    // well.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
        area->viewport()->installEventFilter(m_filter);
    // Text typed into a control is reflected in the sheet at once. The lambda keeps the control
    // pointer safely, since the connection ends when the control, its sender, is destroyed.
    if (auto* edit = qobject_cast<QLineEdit*>(control); edit && kind == ControlKind::Edit)
        connect(edit, &QLineEdit::textChanged, this, [this, control] { EditChange(control); });
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        connect(memo, &QPlainTextEdit::textChanged, this, [this, control] { MemoChange(control); });
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        connect(rich, &QTextEdit::textChanged, this, [this, control] { MemoChange(control); });
}

// Searches by pointer and not by name, so it also works after the object name has changed. Entries
// for other controls are untouched.
void TfrmFormEdit::UnregisterDesignedControl(QWidget* control) {
    for (auto it = m_registry.begin(); it != m_registry.end(); ++it)
        if (it->control == control) {
            // Erasing invalidates the iterator, so the loop must stop here.
            m_registry.erase(it);
            break;
        }
    // An invalid QVariant removes the dynamic property. The filter stays installed, but ControlOf
    // no longer finds the widget and its events pass through.
    control->setProperty("designKind", QVariant());
}

QWidget* TfrmFormEdit::FindDesignedControl(const QString& name) const {
    // The outline is not in the registry, yet it can be looked up by name. sMoveMouseMove depends
    // on this when it tracks the outline through TrackMove. KindOf has no such case and returns
    // None for it.
    if (name.compare(QLatin1String("sMove"), Qt::CaseInsensitive) == 0)
        return sMove;
    const auto it = m_registry.constFind(name.toLower());
    // Null for an unknown name; callers check for it.
    return it != m_registry.constEnd() ? it->control.data() : nullptr;
}

ControlKind TfrmFormEdit::KindOf(const QString& name) const {
    const auto it = m_registry.constFind(name.toLower());
    // An entry whose control is gone counts as None, the same as a name that was never registered.
    return it != m_registry.constEnd() && it->control ? it->kind : ControlKind::None;
}

// The tray icon is left out because it stays registered even when the design has none. The order
// follows the registry, not the order of placing.
QList<QWidget*> TfrmFormEdit::DesignedControls() const {
    QList<QWidget*> out;
    for (const Entry& e : m_registry)
        if (e.control && e.control != trayicon)
            out.append(e.control);
    return out;
}

// ---------------------------------------------------------------- handles

void TfrmFormEdit::ShowSizeHandles(const QString& name) {
    // An unknown name leaves the handles and SelectedCtrlName as they were, so callers may pass a
    // stale name.
    QWidget* c = FindDesignedControl(name);
    if (!c)
        return;
    // Whoever frames a control also selects it, so a handle drag resizes what it frames.
    SelectedCtrlName = c->objectName();
    // Raised each time, because a control created or raised later would otherwise cover them.
    for (TShape* h : Handles()) {
        h->show();
        h->raise();
    }
    // The handles sit just outside the edges: 5 back on the left and top, no gap on the right and
    // bottom, and 2 back at the middles to centre a 5 pixel square. A control at 40,24 sized 80 by
    // 25 gets sLeftTop at 35,19, sCentBot at 78,49 and sRightBot at 120,49.
    const int l = c->x(), t = c->y(), w = c->width(), hh = c->height();
    sLeftTop->move(l - 5, t - 5);
    sLeftCent->move(l - 5, hh / 2 + t - 2);
    sLeftBot->move(l - 5, t + hh);
    sCentBot->move(w / 2 + l - 2, t + hh);
    sRightBot->move(l + w, t + hh);
    sRightCent->move(l + w, hh / 2 + t - 2);
    sRightTop->move(l + w, t - 5);
    sCentTop->move(w / 2 + l - 2, t - 5);
}

void TfrmFormEdit::HideSizeHandles() {
    for (TShape* h : Handles())
        h->hide();
}

void TfrmFormEdit::ShowHandlesFor(QObject* sender) {
    // Hidden first, so that a sender whose name is no longer registered leaves no handles around
    // the previous control.
    HideSizeHandles();
    ShowSizeHandles(sender->objectName());
}

// Empties the design by walking the inspector's list of names. Controls are taken out of the
// registry first and deleted later; the list is cleared at the end so that row numbers stay valid
// during the loop.
void TfrmFormEdit::ClearDesignedControls() {
    QListWidget* list = frmObjInspector->ListBox;
    for (int i = 0; i < list->count(); ++i) {
        list->setCurrentRow(i);
        const QString name = list->item(i)->text();
        QWidget* c = FindDesignedControl(name);
        // A name without a control is skipped, and so is the outline, which FindDesignedControl
        // would return but which belongs to the surface.
        if (!c || c == sMove)
            continue;
        if (c == trayicon) {
            trayicon->hide();
            TrayIconCreated = false;  // the design has no tray icon any more
            continue;
        }
        UnregisterDesignedControl(c);
        c->hide();
        c->setObjectName(QString());  // its Name is free for the next design at once
        // Deletion waits for the event loop, so a handler of this control that is still running
        // does not lose its object.
        c->deleteLater();
    }
    list->clear();
}

void TfrmFormEdit::LookupError(const QString& name) {
    // Does nothing when no handle is being dragged, so a failed lookup outside a resize may call
    // it as well.
    EndHandleGrab();  // the box needs the mouse
    MessageDlg(QStringLiteral("Произошла ошибка при поиске компонента с именем '") + name + u'\'', ApplicationTitle(),
               MsgIcon::Error, mbOK, this);
}

// ---------------------------------------------------------------- moving

void TfrmFormEdit::BeginMove(const QString& name, int x, int y) {
    // Set even when a move is already running. The group box handlers read it as a sign that a
    // press began a move.
    m_showHint = true;
    // A second call must not reset the starting cell and rectangle of the move in progress.
    if (MoveActive)
        return;
    SelectedCtrlName = name;
    sMove->show();
    QWidget* c = FindDesignedControl(name);
    if (!c) {
        LookupError(name);
        return;
    }
    // The outline has to share the control's parent, since both positions are relative to it; for
    // a control in a group box that is the box. Changing the parent hides a widget, so the outline
    // is shown again below.
    sMove->setParent(c->parentWidget());
    sMove->setGeometry(c->geometry());
    sMove->show();
    sMove->raise();
    // x and y are relative to the control; adding its position gives the pointer in the parent's
    // coordinates. TrackMove does the same, so the two cells can be compared.
    MoveGridCol = GridCell(x + c->x());
    MoveGridRow = GridCell(y + c->y());
    // The running corner of the outline, which TrackMove advances while the control itself stays
    // in place.
    MoveRectLeft = c->x();
    MoveRectTop = c->y();
    MoveActive = true;
}

// Moves the outline, not the control. Because the control stays still until EndMove, x + c->x()
// remains the pointer's place in the parent for the whole drag.
void TfrmFormEdit::TrackMove(const QString& name, int x, int y, bool active) {
    QWidget* c = FindDesignedControl(name);
    if (!active || !c)
        return;
    // The two axes are stepped separately, so a drag straight down changes only MoveRectTop. The
    // outline and the hint are updated just when MoveStep reports a step, not at every mouse
    // event.
    if (MoveStep(GridCell(y + c->y()), MoveGridRow, MoveRectTop)) {
        sMove->move(sMove->x(), MoveRectTop);
        ShowCoordHint(x, y, MoveRectLeft, MoveRectTop);
    }
    if (MoveStep(GridCell(x + c->x()), MoveGridCol, MoveRectLeft)) {
        sMove->move(MoveRectLeft, sMove->y());
        ShowCoordHint(x, y, MoveRectLeft, MoveRectTop);
    }
}

void TfrmFormEdit::EndMove(const QString& name) {
    // The control jumps to the outline's place, which works because BeginMove gave both the same
    // parent. If the name is not found, MoveActive and the outline are left alone.
    if (QWidget* c = FindDesignedControl(name)) {
        c->setGeometry(sMove->geometry());
        // Runs after the geometry is set and may adjust it, so the handles must be placed after
        // EndMove and not before.
        FitToContent(c, KindOf(name));
        MoveActive = false;
        sMove->hide();
    }
    m_showHint = false;
}

void TfrmFormEdit::SelectListItem(const QString& name) {
    QListWidget* list = frmObjInspector->ListBox;
    // The whole text must match and case counts, unlike in the registry.
    const QList<QListWidgetItem*> hits = list->findItems(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    // Without a match the row becomes -1, which clears the current item.
    list->setCurrentRow(hits.isEmpty() ? -1 : list->row(hits.first()));
}

void TfrmFormEdit::FinishMove(const QString& name) {
    // Comes first, so that the handles and the sheet show the final geometry.
    EndMove(name);
    ShowSizeHandles(name);
    SelectListItem(name);
    ShowControlProperties(name);
}

void TfrmFormEdit::FormMouseMove(int x, int y) {
    // List boxes take this extra path, in which the outline follows the pointer over the surface
    // itself.
    if (!MoveActive || KindOf(SelectedCtrlName) != ControlKind::ListBox)
        return;
    // One pixel up and left of the pointer, so the pointer lies on the outline, which from then on
    // gets the mouse events through sMoveMouseMove and sMoveMouseUp.
    sMove->move(x - 1, y - 1);
}

void TfrmFormEdit::sMoveMouseMove(int x, int y) {
    // Here x and y are relative to the outline, so TrackMove is given the outline's own name and
    // adds the outline's position to them.
    if (MoveActive && KindOf(SelectedCtrlName) == ControlKind::ListBox)
        TrackMove(QStringLiteral("sMove"), x, y, true);
}

void TfrmFormEdit::sMoveMouseUp() {
    // The outline received the release, but the move is finished for the selected control.
    if (MoveActive && KindOf(SelectedCtrlName) == ControlKind::ListBox)
        FinishMove(SelectedCtrlName);
}

// ---------------------------------------------------------------- resizing

void TfrmFormEdit::BeginResize(const QString& name) {
    // Works on SelectedCtrlName; the name passed in serves just for the error message. While a
    // resize is active the starting values are kept.
    if (!ResizeActive) {
        QWidget* c = FindDesignedControl(SelectedCtrlName);
        if (c) {
            ResizeActive = true;
            sMove->show();
            sMove->setGeometry(c->x(), c->y(), c->width(), c->height());
            sMove->raise();
            // Starting size in grid cells of 8 pixels: 80 wide gives 10, and 85 also gives 10.
            // HandleMouseMove compares later cells with these.
            ResizeGridCols = c->width() / 8;
            ResizeGridRows = c->height() / 8;
            // The running size of the outline. The control keeps its old size until EndResize,
            // which HandleMouseMove needs as its fixed base.
            ResizeRectWidth = c->width();
            ResizeRectHeight = c->height();
        } else {
            LookupError(name);
        }
    }
    m_showHint = true;
}

// Lets a resize begun without a grabbed handle follow the pointer as if the lower right handle
// were dragged.
void TfrmFormEdit::TrackResize(int x, int y) { HandleMouseMove(sRightBot, x, y); }

// Turns a pointer position relative to the handle into a new outline. A handle belongs to one side
// or, at a corner, to two, and each axis is worked out by itself; a corner can therefore change
// both in one call.
void TfrmFormEdit::HandleMouseMove(TShape* handle, int x, int y) {
    // Plain hovering over a handle also ends up here and must change nothing.
    if (!ResizeActive)
        return;
    QWidget* c = FindDesignedControl(SelectedCtrlName);
    if (!c) {
        LookupError(SelectedCtrlName);
        return;
    }
    const bool left = handle == sLeftTop || handle == sLeftCent || handle == sLeftBot;
    const bool right = handle == sRightTop || handle == sRightCent || handle == sRightBot;
    const bool top = handle == sLeftTop || handle == sCentTop || handle == sRightTop;
    const bool bottom = handle == sLeftBot || handle == sCentBot || handle == sRightBot;
    // The middle handles of the right and bottom edges report no movement on their other axis.
    const int hx = handle == sCentBot ? 0 : x;
    // The width block below does not depend on this, and the height block does not run for the
    // middle handles of the left and right sides.
    const int hy = handle == sRightCent ? 0 : y;
    if (left || right) {
        int pos = sMove->x();
        // The offset is added to the control's original width: at 80 wide, a pointer 16 to the
        // right of the handle gives the cell of 96. For left handles the flag is true and pos, the
        // outline's left edge, is taken back from the call so that the opposite edge can stay put.
        if (ResizeStep(GridCell(hx + c->width()), ResizeGridCols, ResizeRectWidth, pos, left)) {
            sMove->setGeometry(pos, sMove->y(), ResizeRectWidth, sMove->height());
            ShowCoordHint(x, y, ResizeRectWidth, ResizeRectHeight);
        }
    }
    if (top || bottom) {
        int pos = sMove->y();
        // The same for the height, with the outline's top edge in pos. It reads the outline after
        // the width block has set it, so a corner keeps both changes.
        if (ResizeStep(GridCell(hy + c->height()), ResizeGridRows, ResizeRectHeight, pos, top)) {
            sMove->setGeometry(sMove->x(), pos, sMove->width(), ResizeRectHeight);
            ShowCoordHint(x, y, ResizeRectWidth, ResizeRectHeight);
        }
    }
}

void TfrmFormEdit::EndResize(const QString& name) {
    // Looked up again, because the control may have gone since BeginResize.
    QWidget* c = FindDesignedControl(SelectedCtrlName);
    if (ResizeActive && c) {
        ResizeActive = false;
        c->setGeometry(sMove->geometry());
        FitToContent(c, KindOf(SelectedCtrlName));  // before the handles frame it
        // The outline goes before the handles come back, and the sheet is filled last, when the
        // size is final.
        sMove->hide();
        ShowSizeHandles(SelectedCtrlName);
        ShowControlProperties(SelectedCtrlName);
    } else if (!c) {
        LookupError(name);
    }
    m_showHint = false;
}

void TfrmFormEdit::HandleMouseDown() {
    // The handles are hidden during the drag, as they would stay at the old edges while the
    // outline changes. HandleMouseUp brings them back through EndResize.
    HideSizeHandles();
    BeginResize(SelectedCtrlName);
}

void TfrmFormEdit::HandleMouseUp() {
    HideSizeHandles();
    EndResize(SelectedCtrlName);
}

// The pair a,b is whatever the caller is tracking: left and top during a move, width and height
// during a resize. The last argument keeps the tip up for as long as 30000 milliseconds unless it
// is replaced or hidden.
void TfrmFormEdit::ShowCoordHint(int x, int y, int a, int b) {
    m_hintText = QStringLiteral("%1,%2").arg(a).arg(b);
    QToolTip::showText(QPoint(x + 205, y + 140), m_hintText, this, QRect(), 30000);
}

void TfrmFormEdit::EditClick(QObject*) { SelectedCtrlName = Edit->text(); }

// Moves the keyboard focus to the surface itself, so that key presses go to keyPressEvent.
void TfrmFormEdit::TakeKeys() { setFocus(Qt::OtherFocusReason); }

// ---------------------------------------------------------------- keys

void TfrmFormEdit::DesignKeyDown(QWidget* control, int key) {
    const QString name = control->objectName();
    switch (key) {
        case Qt::Key_Down: control->move(control->x(), control->y() + 8); break;
        case Qt::Key_Up: control->move(control->x(), control->y() - 8); break;
        case Qt::Key_Left: control->move(control->x() - 8, control->y()); break;
        case Qt::Key_Right: control->move(control->x() + 8, control->y()); break;
        default: break;
    }
    // The handles and the inspector's list stay with the control the keys move.
    ShowSizeHandles(name);
    SelectListItem(name);
    ShowControlProperties(name);
}

void TfrmFormEdit::FormKeyDown(int key) {
    // The surface itself cannot be deleted, so nothing happens while the selected name is its own.
    if (key == Qt::Key_Delete && SelectedCtrlName != objectName())
        frmMain->pDeleteClick(frmMain);
}

// The base class gets the key as well, after the designer has acted on it.
void TfrmFormEdit::keyPressEvent(QKeyEvent* e) {
    FormKeyDown(e->key());
    TForm::keyPressEvent(e);
}

// ---------------------------------------------------------------- group boxes, combo boxes, shapes

void TfrmFormEdit::GroupBoxMouseDown(QObject* sender, int x, int y) {
    // A palette button down places a control in the box; otherwise the box moves.
    if (frmMain->PaletteGroup->checkedAction()) {
        // Returns without BeginMove, so the press that places a control does not also drag the
        // box.
        PlaceInGroupBox(static_cast<QWidget*>(sender), x, y);
        return;
    }
    BeginMove(sender->objectName(), x, y);
}


void TfrmFormEdit::GroupBoxMouseMove(QObject* sender, int x, int y) {
    // Needs both flags: m_showHint from a press that began a move, and MoveActive for a move still
    // running.
    if (m_showHint && MoveActive)
        TrackMove(sender->objectName(), x, y, true);
}

void TfrmFormEdit::GroupBoxMouseUp(QObject* sender, int, int) {
    // Without this check the release after placing a control would count as the end of a move of
    // the box.
    if (m_showHint)
        FinishMove(sender->objectName());
}

void TfrmFormEdit::ComboBoxEnter(QObject* sender) {
    const QString name = sender->objectName();
    // Hidden first because the list selection changes before the new handles are placed.
    HideSizeHandles();
    SelectListItem(name);
    SelectedCtrlName = name;
    ShowSizeHandles(name);
    ShowControlProperties(name);
}

// Images, dialogs and the tray icon end a move like the others and then build their own
// sheets.
void TfrmFormEdit::EndMoveWithoutSheet(const QString& name) {
    // The same order as in FinishMove, without ShowControlProperties; the callers fill the sheet
    // themselves.
    EndMove(name);
    ShowSizeHandles(name);
    SelectListItem(name);
}

void TfrmFormEdit::ImageMouseUp(QObject* sender, int, int) {
    // Must come before FillSheet, so that the sheet is built from the control's final place.
    EndMoveWithoutSheet(sender->objectName());
    FillSheet(static_cast<QWidget*>(sender), SheetSource::Surface, /*imageDefault=*/QString());
}

void TfrmFormEdit::DialogsMouseUp(QObject* sender, int, int) {
    EndMoveWithoutSheet(sender->objectName());
    FillSheet(static_cast<QWidget*>(sender), SheetSource::Surface, QString());
}

void TfrmFormEdit::trayiconClick(QObject*) { ShowHandlesFor(trayicon); }
// The tray icon is a single widget, so its handlers use the fixed name and ignore the sender.
void TfrmFormEdit::trayiconMouseDown(QObject*, int x, int y) { BeginMove(QStringLiteral("trayicon"), x, y); }

void TfrmFormEdit::trayiconMouseMove(QObject*, int x, int y) {
    if (MoveActive)
        TrackMove(QStringLiteral("trayicon"), x, y, true);
}

void TfrmFormEdit::trayiconMouseUp(QObject*, int, int) {
    EndMoveWithoutSheet(QStringLiteral("trayicon"));
    FillSheet(trayicon, SheetSource::Surface, QString());
}

// ---------------------------------------------------------------- family handlers

void TfrmFormEdit::ButtonEnter(QObject* sender) { ShowHandlesFor(sender); }
// Exit handlers hide whatever handles are showing. When the focus moves to another control, that
// control's enter handler shows them again.
void TfrmFormEdit::ButtonExit(QObject* sender) { Q_UNUSED(sender); HideSizeHandles(); }
void TfrmFormEdit::ButtonKeyDown(QObject* sender, int key) { DesignKeyDown(static_cast<QWidget*>(sender), key); }
// The handles go after BeginMove has selected the control, and the release brings them back
// through FinishMove. Labels and edits leave the handles in place during the drag.
void TfrmFormEdit::ButtonMouseDown(QObject* sender, int x, int y) { BeginMove(sender->objectName(), x, y); HideSizeHandles(); }
void TfrmFormEdit::ButtonMouseMove(QObject* sender, int x, int y) { if (MoveActive) TrackMove(sender->objectName(), x, y, true); }
// Runs for a plain click as well: the outline still has the control's own geometry, so the
// position stays and the control becomes the selected one.
void TfrmFormEdit::ButtonMouseUp(QObject* sender, int x, int y) { Q_UNUSED(x); Q_UNUSED(y); FinishMove(sender->objectName()); }
// Labels have no enter handler in the table, so a click, reported after the release, shows the
// handles instead.
void TfrmFormEdit::LabelClick(QObject* sender) { ShowHandlesFor(sender); }
void TfrmFormEdit::LabelDblClick(QObject* sender) { GoToClickBranch(sender); }
void TfrmFormEdit::LabelMouseDown(QObject* sender, int x, int y) { BeginMove(sender->objectName(), x, y); }
void TfrmFormEdit::LabelMouseMove(QObject* sender, int x, int y) { if (MoveActive) TrackMove(sender->objectName(), x, y, true); }
void TfrmFormEdit::LabelMouseUp(QObject* sender, int x, int y) { Q_UNUSED(x); Q_UNUSED(y); FinishMove(sender->objectName()); }
// While the sheet's values are being written into controls, their text changes must not rebuild
// the sheet.
void TfrmFormEdit::EditChange(QObject* sender) {
    if (!SheetBeingApplied)
        ShowControlProperties(sender->objectName());
}
void TfrmFormEdit::EditEnter(QObject* sender) { ShowHandlesFor(sender); }
void TfrmFormEdit::EditExit(QObject* sender) { Q_UNUSED(sender); HideSizeHandles(); }
void TfrmFormEdit::EditKeyDown(QObject* sender, int key) { DesignKeyDown(static_cast<QWidget*>(sender), key); }
void TfrmFormEdit::EditMouseDown(QObject* sender, int x, int y) { BeginMove(sender->objectName(), x, y); }
void TfrmFormEdit::EditMouseMove(QObject* sender, int x, int y) { if (MoveActive) TrackMove(sender->objectName(), x, y, true); }
void TfrmFormEdit::EditMouseUp(QObject* sender, int x, int y) { Q_UNUSED(x); Q_UNUSED(y); FinishMove(sender->objectName()); }
void TfrmFormEdit::MemoChange(QObject* sender) {
    if (!SheetBeingApplied)
        ShowControlProperties(sender->objectName());
}
// The Memo handlers also serve rich edits, which have the same entries in the table.
void TfrmFormEdit::MemoEnter(QObject* sender) { ShowHandlesFor(sender); }
void TfrmFormEdit::MemoExit(QObject* sender) { Q_UNUSED(sender); HideSizeHandles(); }
void TfrmFormEdit::MemoKeyDown(QObject* sender, int key) { DesignKeyDown(static_cast<QWidget*>(sender), key); }
void TfrmFormEdit::MemoMouseDown(QObject* sender, int x, int y) { BeginMove(sender->objectName(), x, y); }
void TfrmFormEdit::MemoMouseMove(QObject* sender, int x, int y) { if (MoveActive) TrackMove(sender->objectName(), x, y, true); }
void TfrmFormEdit::MemoMouseUp(QObject* sender, int x, int y) { Q_UNUSED(x); Q_UNUSED(y); FinishMove(sender->objectName()); }
void TfrmFormEdit::CheckBoxEnter(QObject* sender) { ShowHandlesFor(sender); }
void TfrmFormEdit::CheckBoxExit(QObject* sender) { Q_UNUSED(sender); HideSizeHandles(); }
void TfrmFormEdit::CheckBoxKeyDown(QObject* sender, int key) { DesignKeyDown(static_cast<QWidget*>(sender), key); }
void TfrmFormEdit::CheckBoxMouseDown(QObject* sender, int x, int y) { BeginMove(sender->objectName(), x, y); }
void TfrmFormEdit::CheckBoxMouseMove(QObject* sender, int x, int y) { if (MoveActive) TrackMove(sender->objectName(), x, y, true); }
void TfrmFormEdit::CheckBoxMouseUp(QObject* sender, int x, int y) { Q_UNUSED(x); Q_UNUSED(y); FinishMove(sender->objectName()); }
void TfrmFormEdit::RadioButtonDblClick(QObject* sender) { GoToClickBranch(sender); }
void TfrmFormEdit::RadioButtonEnter(QObject* sender) { ShowHandlesFor(sender); }
void TfrmFormEdit::RadioButtonExit(QObject* sender) { Q_UNUSED(sender); HideSizeHandles(); }
void TfrmFormEdit::RadioButtonKeyDown(QObject* sender, int key) { DesignKeyDown(static_cast<QWidget*>(sender), key); }
void TfrmFormEdit::RadioButtonMouseDown(QObject* sender, int x, int y) { BeginMove(sender->objectName(), x, y); }
void TfrmFormEdit::RadioButtonMouseMove(QObject* sender, int x, int y) { if (MoveActive) TrackMove(sender->objectName(), x, y, true); }
void TfrmFormEdit::RadioButtonMouseUp(QObject* sender, int x, int y) { Q_UNUSED(x); Q_UNUSED(y); FinishMove(sender->objectName()); }
void TfrmFormEdit::ListBoxEnter(QObject* sender) { ShowHandlesFor(sender); }
void TfrmFormEdit::ListBoxExit(QObject* sender) { Q_UNUSED(sender); HideSizeHandles(); }
void TfrmFormEdit::ListBoxKeyDown(QObject* sender, int key) { DesignKeyDown(static_cast<QWidget*>(sender), key); }
void TfrmFormEdit::ListBoxMouseDown(QObject* sender, int x, int y) { BeginMove(sender->objectName(), x, y); HideSizeHandles(); }
void TfrmFormEdit::ListBoxMouseMove(QObject* sender, int x, int y) { if (MoveActive) TrackMove(sender->objectName(), x, y, true); }
void TfrmFormEdit::ListBoxMouseUp(QObject* sender, int x, int y) { Q_UNUSED(x); Q_UNUSED(y); FinishMove(sender->objectName()); }
void TfrmFormEdit::ComboBoxExit(QObject* sender) { Q_UNUSED(sender); HideSizeHandles(); }
void TfrmFormEdit::ComboBoxKeyDown(QObject* sender, int key) { DesignKeyDown(static_cast<QWidget*>(sender), key); }
void TfrmFormEdit::GroupBoxEnter(QObject* sender) { ShowHandlesFor(sender); }
void TfrmFormEdit::GroupBoxExit(QObject* sender) { Q_UNUSED(sender); HideSizeHandles(); }
void TfrmFormEdit::ImageClick(QObject* sender) { ShowHandlesFor(sender); }
void TfrmFormEdit::ImageDblClick(QObject* sender) { GoToClickBranch(sender); }
void TfrmFormEdit::ImageMouseDown(QObject* sender, int x, int y) { BeginMove(sender->objectName(), x, y); HideSizeHandles(); }
void TfrmFormEdit::ImageMouseMove(QObject* sender, int x, int y) { if (MoveActive) TrackMove(sender->objectName(), x, y, true); }
void TfrmFormEdit::DialogsClick(QObject* sender) { ShowHandlesFor(sender); }
void TfrmFormEdit::DialogsMouseDown(QObject* sender, int x, int y) { BeginMove(sender->objectName(), x, y); }
void TfrmFormEdit::DialogsMouseMove(QObject* sender, int x, int y) { if (MoveActive) TrackMove(sender->objectName(), x, y, true); }
void TfrmFormEdit::ShapeBevMouseDown(QObject* sender, int x, int y) { BeginMove(sender->objectName(), x, y); }
void TfrmFormEdit::ShapeBevMouseMove(QObject* sender, int x, int y) { if (MoveActive) TrackMove(sender->objectName(), x, y, true); }
void TfrmFormEdit::ShapeBevMouseUp(QObject* sender, int x, int y) { Q_UNUSED(x); Q_UNUSED(y); FinishMove(sender->objectName()); }
// Each handle has its own three handlers so that they fit the Mouse signature in HandleHandlers.
// The press and release are the same for every handle; the move passes on which handle it is, and
// with that which edges follow.
void TfrmFormEdit::sLeftTopMouseDown(QObject*, int, int) { HandleMouseDown(); }
void TfrmFormEdit::sLeftTopMouseMove(QObject*, int x, int y) { HandleMouseMove(sLeftTop, x, y); }
void TfrmFormEdit::sLeftTopMouseUp(QObject*, int, int) { HandleMouseUp(); }
void TfrmFormEdit::sLeftCentMouseDown(QObject*, int, int) { HandleMouseDown(); }
void TfrmFormEdit::sLeftCentMouseMove(QObject*, int x, int y) { HandleMouseMove(sLeftCent, x, y); }
void TfrmFormEdit::sLeftCentMouseUp(QObject*, int, int) { HandleMouseUp(); }
void TfrmFormEdit::sLeftBotMouseDown(QObject*, int, int) { HandleMouseDown(); }
void TfrmFormEdit::sLeftBotMouseMove(QObject*, int x, int y) { HandleMouseMove(sLeftBot, x, y); }
void TfrmFormEdit::sLeftBotMouseUp(QObject*, int, int) { HandleMouseUp(); }
void TfrmFormEdit::sCentTopMouseDown(QObject*, int, int) { HandleMouseDown(); }
void TfrmFormEdit::sCentTopMouseMove(QObject*, int x, int y) { HandleMouseMove(sCentTop, x, y); }
void TfrmFormEdit::sCentTopMouseUp(QObject*, int, int) { HandleMouseUp(); }
void TfrmFormEdit::sRightTopMouseDown(QObject*, int, int) { HandleMouseDown(); }
void TfrmFormEdit::sRightTopMouseMove(QObject*, int x, int y) { HandleMouseMove(sRightTop, x, y); }
void TfrmFormEdit::sRightTopMouseUp(QObject*, int, int) { HandleMouseUp(); }
void TfrmFormEdit::sRightCentMouseDown(QObject*, int, int) { HandleMouseDown(); }
void TfrmFormEdit::sRightCentMouseMove(QObject*, int x, int y) { HandleMouseMove(sRightCent, x, y); }
void TfrmFormEdit::sRightCentMouseUp(QObject*, int, int) { HandleMouseUp(); }
void TfrmFormEdit::sRightBotMouseDown(QObject*, int, int) { HandleMouseDown(); }
void TfrmFormEdit::sRightBotMouseMove(QObject*, int x, int y) { HandleMouseMove(sRightBot, x, y); }
void TfrmFormEdit::sRightBotMouseUp(QObject*, int, int) { HandleMouseUp(); }
void TfrmFormEdit::sCentBotMouseDown(QObject*, int, int) { HandleMouseDown(); }
void TfrmFormEdit::sCentBotMouseMove(QObject*, int x, int y) { HandleMouseMove(sCentBot, x, y); }
void TfrmFormEdit::sCentBotMouseUp(QObject*, int, int) { HandleMouseUp(); }

// ---------------------------------------------------------------- event routing

namespace {
using Sender = void (TfrmFormEdit::*)(QObject*);
using Key = void (TfrmFormEdit::*)(QObject*, int);
using Mouse = void (TfrmFormEdit::*)(QObject*, int, int);
// The handlers of one control kind. A null member means that the kind does not react to that
// event, so each must be tested before the call. The table fills the members by position, so their
// order matters.
struct Family {
    Sender enter, exit, click, dblClick;
    Key keyDown;
    Mouse mouseDown, mouseMove, mouseUp;
};
const Family* FamilyOf(ControlKind kind) {
    // Built at the first call and constant afterwards, so the returned pointers stay valid. Combo
    // boxes have no mouse entries, because ComboEvent deals with their left button.
    static const QHash<ControlKind, Family> families = {
        {ControlKind::Button, {&TfrmFormEdit::ButtonEnter, &TfrmFormEdit::ButtonExit, nullptr, nullptr, &TfrmFormEdit::ButtonKeyDown, &TfrmFormEdit::ButtonMouseDown, &TfrmFormEdit::ButtonMouseMove, &TfrmFormEdit::ButtonMouseUp}},
        {ControlKind::Label, {nullptr, nullptr, &TfrmFormEdit::LabelClick, &TfrmFormEdit::LabelDblClick, nullptr, &TfrmFormEdit::LabelMouseDown, &TfrmFormEdit::LabelMouseMove, &TfrmFormEdit::LabelMouseUp}},
        {ControlKind::Edit, {&TfrmFormEdit::EditEnter, &TfrmFormEdit::EditExit, nullptr, nullptr, &TfrmFormEdit::EditKeyDown, &TfrmFormEdit::EditMouseDown, &TfrmFormEdit::EditMouseMove, &TfrmFormEdit::EditMouseUp}},
        {ControlKind::Memo, {&TfrmFormEdit::MemoEnter, &TfrmFormEdit::MemoExit, nullptr, nullptr, &TfrmFormEdit::MemoKeyDown, &TfrmFormEdit::MemoMouseDown, &TfrmFormEdit::MemoMouseMove, &TfrmFormEdit::MemoMouseUp}},
        {ControlKind::RichEdit, {&TfrmFormEdit::MemoEnter, &TfrmFormEdit::MemoExit, nullptr, nullptr, &TfrmFormEdit::MemoKeyDown, &TfrmFormEdit::MemoMouseDown, &TfrmFormEdit::MemoMouseMove, &TfrmFormEdit::MemoMouseUp}},
        {ControlKind::CheckBox, {&TfrmFormEdit::CheckBoxEnter, &TfrmFormEdit::CheckBoxExit, nullptr, nullptr, &TfrmFormEdit::CheckBoxKeyDown, &TfrmFormEdit::CheckBoxMouseDown, &TfrmFormEdit::CheckBoxMouseMove, &TfrmFormEdit::CheckBoxMouseUp}},
        {ControlKind::RadioButton, {&TfrmFormEdit::RadioButtonEnter, &TfrmFormEdit::RadioButtonExit, nullptr, &TfrmFormEdit::RadioButtonDblClick, &TfrmFormEdit::RadioButtonKeyDown, &TfrmFormEdit::RadioButtonMouseDown, &TfrmFormEdit::RadioButtonMouseMove, &TfrmFormEdit::RadioButtonMouseUp}},
        {ControlKind::ListBox, {&TfrmFormEdit::ListBoxEnter, &TfrmFormEdit::ListBoxExit, nullptr, nullptr, &TfrmFormEdit::ListBoxKeyDown, &TfrmFormEdit::ListBoxMouseDown, &TfrmFormEdit::ListBoxMouseMove, &TfrmFormEdit::ListBoxMouseUp}},
        {ControlKind::ComboBox, {&TfrmFormEdit::ComboBoxEnter, &TfrmFormEdit::ComboBoxExit, nullptr, nullptr, &TfrmFormEdit::ComboBoxKeyDown, nullptr, nullptr, nullptr}},
        {ControlKind::GroupBox, {&TfrmFormEdit::GroupBoxEnter, &TfrmFormEdit::GroupBoxExit, nullptr, nullptr, nullptr, &TfrmFormEdit::GroupBoxMouseDown, &TfrmFormEdit::GroupBoxMouseMove, &TfrmFormEdit::GroupBoxMouseUp}},
        {ControlKind::Image, {nullptr, nullptr, &TfrmFormEdit::ImageClick, &TfrmFormEdit::ImageDblClick, nullptr, &TfrmFormEdit::ImageMouseDown, &TfrmFormEdit::ImageMouseMove, &TfrmFormEdit::ImageMouseUp}},
        {ControlKind::OpenDialog, {nullptr, nullptr, &TfrmFormEdit::DialogsClick, nullptr, nullptr, &TfrmFormEdit::DialogsMouseDown, &TfrmFormEdit::DialogsMouseMove, &TfrmFormEdit::DialogsMouseUp}},
        {ControlKind::SaveDialog, {nullptr, nullptr, &TfrmFormEdit::DialogsClick, nullptr, nullptr, &TfrmFormEdit::DialogsMouseDown, &TfrmFormEdit::DialogsMouseMove, &TfrmFormEdit::DialogsMouseUp}},
        {ControlKind::TrayIcon, {nullptr, nullptr, &TfrmFormEdit::trayiconClick, nullptr, nullptr, &TfrmFormEdit::trayiconMouseDown, &TfrmFormEdit::trayiconMouseMove, &TfrmFormEdit::trayiconMouseUp}},
        {ControlKind::Shape, {nullptr, nullptr, nullptr, nullptr, nullptr, &TfrmFormEdit::ShapeBevMouseDown, &TfrmFormEdit::ShapeBevMouseMove, &TfrmFormEdit::ShapeBevMouseUp}},
        {ControlKind::Bevel, {nullptr, nullptr, nullptr, nullptr, nullptr, &TfrmFormEdit::ShapeBevMouseDown, &TfrmFormEdit::ShapeBevMouseMove, &TfrmFormEdit::ShapeBevMouseUp}},
    };
    const auto it = families.constFind(kind);
    // Null for a kind without an entry, such as None; the filter then lets the event through.
    return it == families.constEnd() ? nullptr : &*it;
}
}  // namespace

bool DesignEventFilter::eventFilter(QObject* receiver, QEvent* e) {
    QWidget* control = ControlOf(receiver);
    if (!control)
        return false;
    // Stored as an int by RegisterDesignedControl, hence the conversion back.
    const auto kind = ControlKind(control->property("designKind").toInt());
    const Family* f = FamilyOf(kind);
    if (!f)
        return false;
    // Goes first, so that a followed combo box press does not reach the general handling below.
    if (kind == ControlKind::ComboBox && ComboEvent(control, e))
        return true;
    // A handler may delete the control. This pointer then turns null, and the code below must test
    // it before using control again.
    QPointer<QWidget> alive(control);
    auto pos = [&](QEvent* ev) {
        // The receiver may be a viewport that is set in by a border, so its position is mapped to
        // the control, as the handlers expect.
        const QPointF p = static_cast<QMouseEvent*>(ev)->position();
        const QPoint local = static_cast<QWidget*>(receiver)->mapTo(control, p.toPoint());
        return local;
    };
    switch (e->type()) {
        case QEvent::FocusIn:
            // A viewport carries the same filter, so focus and keys are accepted from the control
            // itself alone.
            if (receiver == control && f->enter && WithinWindow(static_cast<QFocusEvent*>(e)))
                (m_surface->*f->enter)(control);
            break;
        case QEvent::FocusOut:
            if (receiver == control && f->exit && WithinWindow(static_cast<QFocusEvent*>(e)))
                (m_surface->*f->exit)(control);
            break;
        case QEvent::KeyPress:
            if (receiver == control && f->keyDown) {
                const int key = static_cast<QKeyEvent*>(e)->key();
                if (key == Qt::Key_Delete) {
                    // Delete removes the control and nothing more happens to it.
                    frmMain->pDeleteClick(frmMain);
                    // Stops here because the key handler would select and frame the control that
                    // has just been deleted.
                    return true;
                }
                (m_surface->*f->keyDown)(control, key);
                // A Windows push button, check box or radio button does nothing with the
                // arrows; Qt's would pass the focus to a sibling, away from the control
                // the handles and the sheet are on.
                const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
                                   key == Qt::Key_Down;
                // Edits, memos and lists still get their arrows, so the text cursor or the current
                // row moves along with the control.
                return !alive || (arrow && qobject_cast<QAbstractButton*>(control));
            }
            break;
        case QEvent::MouseButtonPress:
            // Checked for any button: a press during a running gesture ends that gesture and is
            // used up by it.
            if (m_surface->PressEndsGesture())
                return true;
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && f->mouseDown) {
                const QPoint p = pos(e);
                (m_surface->*f->mouseDown)(control, p.x(), p.y());
            }
            break;
        case QEvent::MouseMove:
            if (f->mouseMove) {
                const QPoint p = pos(e);
                (m_surface->*f->mouseMove)(control, p.x(), p.y());
            }
            break;
        case QEvent::MouseButtonRelease:
            // Leaves without calling the handlers, yet the control still receives the release, so
            // a button does not stay pressed.
            if (m_surface->TakeEndedRelease(static_cast<QMouseEvent*>(e)))
                break;
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                // Taken before the release handler runs, as that may move or resize the control.
                const QPoint p = pos(e);
                if (f->mouseUp)
                    (m_surface->*f->mouseUp)(control, p.x(), p.y());
                // A click is a release inside the control, and it follows the release handler,
                // which has already finished the move.
                if (alive && f->click && control->rect().contains(p))
                    (m_surface->*f->click)(control);
            }
            break;
        case QEvent::MouseButtonDblClick:
            if (f->dblClick)
                (m_surface->*f->dblClick)(control);
            break;
        case QEvent::ContextMenu:
            // Shapes and bevels get the designer's popup menu; other kinds keep their own
            // handling.
            if (kind == ControlKind::Shape || kind == ControlKind::Bevel) {
                const QPoint p = static_cast<QContextMenuEvent*>(e)->pos();
                m_surface->ShapeBevContextPopup(control, p.x(), p.y());
                return true;
            }
            break;
        default: break;
    }
    // True for a destroyed control, so that Qt does not deliver the event to it.
    return !alive;
}

// A combo box is moved by dragging it: a press and a drag beyond a few pixels start the
// drag, the release drops it where the mouse is; a click without a drag opens it, which
// the designer takes as entering it.
bool DesignEventFilter::ComboEvent(QWidget* combo, QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseButtonPress:
            // Other buttons are not followed and go through the general handling.
            if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
                return false;
            m_pressedCombo = combo;
            m_pressPos = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
            m_comboDragging = false;
            // The combo box does not see the press, so its list does not drop down under the drag.
            return true;
        case QEvent::MouseMove:
            if (const QPoint at = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
                m_pressedCombo == combo && !m_comboDragging && (at - m_pressPos).manhattanLength() > kDragThreshold) {
                // Set once per press, so ComboBoxStartDock runs a single time, with the position
                // at which the threshold was passed.
                m_comboDragging = true;
                m_surface->ComboBoxStartDock(combo, at);
            }
            return m_pressedCombo == combo;
        case QEvent::MouseButtonRelease: {
            // This is also the case after Escape, which forgets the press, so the late release
            // drops nothing.
            if (m_pressedCombo != combo)
                return false;
            // Cleared before the handlers run, so the gesture is over whatever they do.
            m_pressedCombo = nullptr;
            const QPoint at = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
            if (m_comboDragging) {
                m_comboDragging = false;
                m_surface->DropCombo(combo, at.x(), at.y());
            } else {
                // No drag took place: the box is selected, and its handles and sheet are shown.
                m_surface->ComboBoxEnter(combo);
            }
            return true;
        }
        case QEvent::KeyPress:
            if (m_comboDragging && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
                m_comboDragging = false;  // a cancelled drag leaves the box where it was
                m_pressedCombo = nullptr;
                return true;
            }
            // Keys outside a drag go on to the key handler of the kind.
            return false;
        default: return false;
    }
}

// The dragged combo box floats until it is dropped; the drop puts it back on the surface.
void TfrmFormEdit::DropCombo(QWidget* combo, int x, int y) {
    // Created at the first drop and reused after that; the surface's destructor deletes it.
    if (!m_dockFloat) {
        m_dockFloat = new QWidget;
        m_dockFloat->setObjectName(QStringLiteral("ComboDockFloat"));
    }
    // The parent must differ from the surface here, or ComboBoxEndDock returns at once without
    // placing the box.
    combo->setParent(m_dockFloat);
    ComboBoxEndDock(combo, x, y);
    // Leaving the surface passed the keyboard focus on to another control; the keys belong
    // to the dropped box, which the handles and the sheet are on.
    combo->setFocus(Qt::OtherFocusReason);
}

namespace {
// The three mouse handlers of each sizing handle: down, move, up.
const std::array<Mouse, 3>* HandleHandlers(const QString& handle) {
    // Keyed by the object names given in the constructor; a new handle needs an entry here. Index
    // 0 is the press, 1 the move and 2 the release.
    static const QHash<QString, std::array<Mouse, 3>> handlers = {
        {"sLeftTop", {&TfrmFormEdit::sLeftTopMouseDown, &TfrmFormEdit::sLeftTopMouseMove, &TfrmFormEdit::sLeftTopMouseUp}},
        {"sLeftCent", {&TfrmFormEdit::sLeftCentMouseDown, &TfrmFormEdit::sLeftCentMouseMove, &TfrmFormEdit::sLeftCentMouseUp}},
        {"sLeftBot", {&TfrmFormEdit::sLeftBotMouseDown, &TfrmFormEdit::sLeftBotMouseMove, &TfrmFormEdit::sLeftBotMouseUp}},
        {"sCentTop", {&TfrmFormEdit::sCentTopMouseDown, &TfrmFormEdit::sCentTopMouseMove, &TfrmFormEdit::sCentTopMouseUp}},
        {"sRightTop", {&TfrmFormEdit::sRightTopMouseDown, &TfrmFormEdit::sRightTopMouseMove, &TfrmFormEdit::sRightTopMouseUp}},
        {"sRightCent", {&TfrmFormEdit::sRightCentMouseDown, &TfrmFormEdit::sRightCentMouseMove, &TfrmFormEdit::sRightCentMouseUp}},
        {"sRightBot", {&TfrmFormEdit::sRightBotMouseDown, &TfrmFormEdit::sRightBotMouseMove, &TfrmFormEdit::sRightBotMouseUp}},
        {"sCentBot", {&TfrmFormEdit::sCentBotMouseDown, &TfrmFormEdit::sCentBotMouseMove, &TfrmFormEdit::sCentBotMouseUp}},
    };
    const auto it = handlers.constFind(handle);
    // Null for a shape that is not a handle.
    return it == handlers.constEnd() ? nullptr : &*it;
}
}  // namespace

bool TfrmFormEdit::eventFilter(QObject* watched, QEvent* e) {
    // Watches the outline and the handles. Anything else, and any event but press, move and
    // release, goes to the base class.
    auto* shape = qobject_cast<TShape*>(watched);
    if (!shape || !(e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
                    e->type() == QEvent::MouseButtonRelease))
        return TForm::eventFilter(watched, e);
    auto* me = static_cast<QMouseEvent*>(e);
    const QPoint p = me->position().toPoint();

    // Comes before the split into outline and handles, so that either of them can end a stale
    // gesture or swallow its late release.
    if ((e->type() == QEvent::MouseButtonPress && PressEndsGesture()) ||
        (e->type() == QEvent::MouseButtonRelease && TakeEndedRelease(me)))
        return true;
    if (shape == sMove) {
        if (e->type() == QEvent::MouseMove)
            sMoveMouseMove(p.x(), p.y());
        else if (e->type() == QEvent::MouseButtonRelease)
            sMoveMouseUp();
        // The outline does not use the event up, unlike the handles below.
        return false;
    }
    const std::array<Mouse, 3>* h = HandleHandlers(shape->objectName());
    if (!h)
        return false;
    if (e->type() == QEvent::MouseButtonPress) {
        // Swallowed, so that another button on a handle neither starts a resize nor goes further.
        if (me->button() != Qt::LeftButton)
            return true;
        // From here on the surface holds the mouse, and the drag continues in HandleDragEvent.
        BeginHandleDrag(shape);
        return true;
    }
    // Reached when no grab sends the events to the surface; the handlers test ResizeActive
    // themselves.
    const int which = e->type() == QEvent::MouseMove ? 1 : 2;
    (this->*(*h)[which])(shape, p.x(), p.y());
    return true;
}

// Expects one of the eight handles, as the handler lookup is used without a null test; eventFilter
// has checked it before.
void TfrmFormEdit::BeginHandleDrag(TShape* handle) {
    // The grab is taken before the handle hides, so no event of the drag is lost.
    m_dragHandle = handle;
    grabMouse();
    (this->*(*HandleHandlers(handle->objectName()))[0])(handle, 0, 0);
    // BeginResize found no control, so no release would come to end the grab.
    if (!ResizeActive)  // nothing to resize
        EndHandleGrab();
}

void TfrmFormEdit::EndHandleGrab() {
    // May be called at any time; the mouse is released once per grab because the pointer is
    // cleared first.
    if (!m_dragHandle)
        return;
    m_dragHandle = nullptr;
    releaseMouse();
}

void TfrmFormEdit::HandleDragEvent(QMouseEvent* e) {
    // A copy, since EndHandleGrab clears m_dragHandle before the release handler is called with
    // the handle.
    QPointer<TShape> handle = m_dragHandle;
    const std::array<Mouse, 3>* h = HandleHandlers(handle->objectName());
    // The handle keeps its place while hidden: the events are given in its coordinates.
    const QPoint p = e->position().toPoint() - handle->pos();
    if (e->type() == QEvent::MouseMove) {
        (this->*(*h)[1])(handle, p.x(), p.y());
        return;
    }
    // Another button does not end the drag.
    if (e->button() != Qt::LeftButton)
        return;
    // The mouse is freed first, because the release handler may open a message box.
    EndHandleGrab();
    (this->*(*h)[2])(handle, p.x(), p.y());
}

// Ends a running resize or move as if the button had been released, and returns whether there was
// one. The button may still be down, so m_gestureEndedEarly marks its release as already dealt
// with.
bool TfrmFormEdit::EndInterruptedGesture() {
    if (ResizeActive) {
        EndHandleGrab();
        HandleMouseUp();
        m_gestureEndedEarly = true;
        return true;
    }
    if (!MoveActive)
        return false;
    // Copied, because the handlers below assign SelectedCtrlName again.
    const QString name = SelectedCtrlName;
    QWidget* c = FindDesignedControl(name);
    const Family* f = c ? FamilyOf(KindOf(name)) : nullptr;
    m_gestureEndedEarly = true;
    // The control's own release ends it, as if the mouse had been let go where it is.
    if (f && f->mouseUp)
        (this->*f->mouseUp)(c, 0, 0);
    else
        FinishMove(name);
    // The release handler leaves these as they are when it cannot find the control, or when a
    // group box has m_showHint off. The gesture has to be over in those cases too.
    MoveActive = false;
    sMove->hide();
    return true;
}

// A window that loses activation may not get the release, so the gesture ends here.
void TfrmFormEdit::FormDeactivate() { EndInterruptedGesture(); }

// A new press while a gesture is active means that its release was missed. True tells the caller
// to drop the press.
bool TfrmFormEdit::PressEndsGesture() {
    if (EndInterruptedGesture())
        return true;
    m_gestureEndedEarly = false;  // a fresh press: the releases that follow are its own
    return false;
}

bool TfrmFormEdit::TakeEndedRelease(QMouseEvent* e) {
    if (!m_gestureEndedEarly)
        return false;
    // buttons() no longer includes the button just released, so this is the last one up and later
    // releases count again. With two buttons down, both releases are swallowed.
    if (e->buttons() == Qt::NoButton)
        m_gestureEndedEarly = false;
    return true;
}

// Reuses the MoveRect fields as the pointer's offset within the box, to be subtracted again at the
// drop. With the surface at 100, the box at 40 and the pointer at 160, the offset is 160 - 100 -
// 40 - 4 = 16.
void TfrmFormEdit::ComboBoxStartDock(QWidget* combo, QPoint c) {
    MoveRectLeft = c.x() - OuterLeft() - combo->x() - 4;
    MoveRectTop = c.y() - OuterTop() - combo->y() - FrameHeight;
}

void TfrmFormEdit::ComboBoxEndDock(QWidget* combo, int x, int y) {
    if (combo->parentWidget() == this)
        return;
    // Snaps to the grid. Continuing the example, a drop at 203 gives 203 - 100 - 16 = 87, which
    // becomes 80; a drop at 160 gives 44 and so the old 40, as the 4 is lost in the rounding.
    // Division rounds toward zero, so -5 becomes 0.
    const int left = (x - OuterLeft() - MoveRectLeft) / 8 * 8;
    const int top = (y - OuterTop() - FrameHeight - MoveRectTop) / 8 * 8;
    combo->setParent(this);
    combo->move(left, top);
    // Changing the parent has hidden the box.
    combo->show();
    const QString name = combo->objectName();
    ShowSizeHandles(name);
    SelectListItem(name);
    ShowControlProperties(name);
}

void TfrmFormEdit::ShapeBevContextPopup(QWidget* shape, int x, int y) {
    // x and y are relative to the shape, while a menu opens at a screen position, so the window's
    // origin and the shape's place are added.
    frmMain->PopupMenu1->popup(QPoint(OuterLeft() + shape->x() + x + 5, OuterTop() + shape->y() + y + 30));
}

// ---------------------------------------------------------------- the surface itself

void TfrmFormEdit::FormCreate() {
    // Comes before FormClick, which hands these lists to the sheet.
    FillDesignerPickLists();
    const QString path = AppFile(QStringLiteral("scheme"));
    // The fallback is loaded first: it stays in use when the file is missing, in which case it is
    // also written out, and when reading fails.
    QStringList lines = BuiltInScheme();
    // A scheme that cannot be read or written is reported once; the built-in lines serve.
    const bool readable = RunReported([&] {
        if (!FileExists(path))
            WriteTextFileLines(path, BuiltInScheme());
        else
            lines = ReadTextFileLines(path);
    });
    // The content is checked just when reading succeeded, so one failure does not bring two
    // messages.
    if (readable && !IsUsableScheme(lines)) {
        lines = BuiltInScheme();
        MessageDlg(QStringLiteral("Файл 'scheme' поврежден. Используются настройки формы по умолчанию"),
                   QStringLiteral("Quarrix"), MsgIcon::Warning, mbOK, this);
    }
    // Applying the geometry rows moves and resizes the surface, whose handlers rewrite the
    // rows not yet read; each further pass brings in the next of them.
    for (int pass = 0; pass < 3; ++pass) {
        frmObjInspector->vle->SetStrings(lines);
        frmMain->nApplyPropClick(frmMain);
    }
    // Builds the form's sheet, whose row 7 is the font read on the next line.
    FormClick(this);
    ApplySheetFont(frmObjInspector->SheetValue(7));
    Show();  // the frame exists once the window is shown
    // Height of the frame above and below the client area, less 4: an outer height of 204 and a
    // client height of 171 give 29. The combo box drop uses it to convert screen positions.
    FrameHeight = OuterHeight() - height() - 4;
}

void TfrmFormEdit::ApplySheetFont(const QString& value) {
    QFont f = font();
    // Starts from a new font, so nothing of the previous size or style remains.
    if (value == QLatin1String("[Default]")) {
        f = QFont(QStringLiteral("MS Sans Serif"));
        f.setBold(true);
        setFont(f);
        return;
    }
    const QStringList items = FontValueItems(value);
    // Checks the items before items[1] is read as the point size.
    RequireFontSize(items);
    f.setFamily(items[0]);
    f.setPointSize(StrToInt(items[1]));
    // Switches one style by its name; an unknown word changes nothing.
    auto styled = [&](const QString& word, bool on) {
        if (word == QLatin1String("Bold"))
            f.setBold(on);
        else if (word == QLatin1String("Italic"))
            f.setItalic(on);
        else if (word == QLatin1String("Underline"))
            f.setUnderline(on);
        else if (word == QLatin1String("StrikeOut"))
            f.setStrikeOut(on);
    };
    // Family and size alone mean a plain font, so every style of the old font is cleared.
    if (items.size() == 2) {
        f.setBold(false);
        f.setItalic(false);
        f.setUnderline(false);
        f.setStrikeOut(false);
    } else if (items.size() == 3) {
        if (items[2] == QLatin1String("Bold") || items[2] == QLatin1String("Italic")) {
            f.setBold(false);
            f.setItalic(false);
            styled(items[2], true);
        }
    } else if (items.size() == 4) {
        // Two styles are given. The old ones are cleared first, so that the items Arial, 10, Bold,
        // Underline yield exactly those two.
        f.setBold(false);
        f.setItalic(false);
        f.setUnderline(false);
        f.setStrikeOut(false);
        styled(items[2], true);
        styled(items[3], true);
    }
    setFont(f);
}

void TfrmFormEdit::FormClick(QObject*) {
    // Edits pending in the sheet are applied before SetStrings replaces its rows.
    frmMain->nApplyPropClick(frmMain);
    // Reads a property the surface does not hold itself from the Form section of the project's ini
    // file, with the default when the key is absent. Caption, colour and geometry come from the
    // live window instead.
    auto store = [](const char* key, const char* def) {
        return ProjectIniReader->ReadString(QStringLiteral("Form"), QString::fromLatin1(key), QString::fromLatin1(def));
    };
    TValueListEditor* vle = frmObjInspector->vle;
    // The order of these 16 rows is fixed: the row numbers below, WriteGeometryRows and the font
    // row in FormCreate all count on it. Counting from 0, Font is 7, Height 9, Left 11, Top 13 and
    // Width 15.
    vle->SetStrings({
        QStringLiteral("Name=Form"),
        QStringLiteral("BorderStyle=") + store("BorderStyle", "WS_SIZEBOX"),
        QStringLiteral("BorderIcons=") + store("BorderIcons", "WS_SYSMENU"),
        QStringLiteral("Caption=") + Caption(),
        QStringLiteral("Color=") + ColorToConstName(m_color),
        QStringLiteral("Cursor=") + store("Cursor", "IDC_ARROW"),
        QStringLiteral("Enabled=") + store("Enabled", "True"),
        QStringLiteral("Font=") + store("Font", "[Default]"),
        QStringLiteral("FormStyle=") + store("FormStyle", "0"),
        QStringLiteral("Height=%1").arg(OuterHeight()),
        QStringLiteral("Icon=") + store("Icon", "IDI_APPLICATION"),
        QStringLiteral("Left=%1").arg(OuterLeft()),
        QStringLiteral("Position=") + store("Position", "Default"),
        QStringLiteral("Top=%1").arg(OuterTop()),
        QStringLiteral("Visible=") + store("Visible", "True"),
        QStringLiteral("Width=%1").arg(OuterWidth()),
    });
    vle->SetReadOnly(0, true);
    vle->SetPickList(1, BorderStylePickList);
    vle->SetPickList(2, BorderIconsPickList);
    vle->SetPickList(6, DesignBoolPickList);
    vle->SetPickList(8, FormStylePickList);
    vle->SetPickList(12, PositionPickList);
    vle->SetPickList(14, DesignBoolPickList);
    // Color, Cursor, Font and Icon.
    for (int row : {4, 5, 7, 10})
        vle->SetEllipsis(row, true);
    // The form itself is now described, so no control stays marked in the list or framed.
    frmObjInspector->ListBox->setCurrentRow(-1);
    HideSizeHandles();
}


void TfrmFormEdit::FormShow() {
    frmMain->nFormEd->setChecked(true);
    // Applies the size asked for while the window was hidden, now that the frame can be measured.
    // SetOuterGeometry clears the wish once the window counts as visible.
    if (m_wantedOuter) {
        const QRect r = *m_wantedOuter;
        SetOuterGeometry(r.x(), r.y(), r.width(), r.height());
    }
}

void TfrmFormEdit::FormClose(CloseAction& action) {
    frmMain->nFormEd->setChecked(false);
    // The surface is hidden and not destroyed, so the design on it remains.
    action = CloseAction::Hide;
}

void TfrmFormEdit::WriteGeometryRows(bool withSize) {
    // Sixteen rows is the test for the form's own sheet. With another count FormClick builds that
    // sheet, including the current geometry, so nothing more is written. A row added to FormClick
    // has to be counted here too.
    if (frmObjInspector->SheetRowCount() != 16) {
        FormClick(this);
        return;
    }
    // A plain move leaves the size rows alone; a resize writes all four.
    if (withSize)
        frmObjInspector->SetSheetValue(9, QString::number(OuterHeight()));
    frmObjInspector->SetSheetValue(11, QString::number(OuterLeft()));
    frmObjInspector->SetSheetValue(13, QString::number(OuterTop()));
    if (withSize)
        frmObjInspector->SetSheetValue(15, QString::number(OuterWidth()));
    ShowSizeHandles(SelectedCtrlName);
}

void TfrmFormEdit::WMMove() { WriteGeometryRows(false); }

void TfrmFormEdit::FormResize() {
    // The surface can be resized before the inspector exists, and then there is no sheet to write
    // to.
    if (frmObjInspector)
        WriteGeometryRows(true);
}

void TfrmFormEdit::moveEvent(QMoveEvent* e) {
    TForm::moveEvent(e);
    // The same holds for moves.
    if (frmObjInspector)
        WMMove();
}

void TfrmFormEdit::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(m_color));
    // On a black form the dots are white, as black ones would not show.
    p.setPen(m_color == 0 ? Qt::white : Qt::black);
    const int w = OuterWidth(), h = OuterHeight();
    QList<QPoint> dots;
    // The exact count for the loops below, which include both ends: 320 wide gives 320 / 8 + 1 =
    // 41 columns.
    dots.reserve((w / 8 + 1) * (h / 8 + 1));
    for (int c = 0; c <= w; c += 8)
        for (int r = 0; r <= h; r += 8)
            dots.append(QPoint(c + 1, r + 1));
    p.drawPoints(dots.constData(), int(dots.size()));
}

void TfrmFormEdit::mousePressEvent(QMouseEvent* e) {
    // A press that ended a stale gesture must not also click the form.
    if (PressEndsGesture())
        return;
    TForm::mousePressEvent(e);
}

void TfrmFormEdit::mouseMoveEvent(QMouseEvent* e) {
    // During a handle drag the surface has grabbed the mouse, so its moves belong to the handle
    // and not to the form.
    if (m_dragHandle) {
        HandleDragEvent(e);
        return;
    }
    FormMouseMove(int(e->position().x()), int(e->position().y()));
    TForm::mouseMoveEvent(e);
}


}  // namespace qx

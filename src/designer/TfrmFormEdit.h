#pragma once
// The design surface: the window of the program being written. It owns every designed
// control, paints the 8-pixel grid, shows the sizing handles around the selected control
// and moves and resizes controls in 8-pixel steps, keeping the object inspector in step.
#include <QHash>
#include <QPointer>

#include <optional>

#include "designer/DesignedControls.h"
#include "platform/Colors.h"
#include "platform/Form.h"

namespace qx {

class DesignEventFilter;

class TfrmFormEdit : public TForm {
    Q_OBJECT
public:
    TfrmFormEdit();
    ~TfrmFormEdit() override;

    // Components
    TShape* sMove;
    TShape *sLeftTop, *sLeftCent, *sLeftBot, *sCentTop, *sRightTop, *sRightCent, *sRightBot, *sCentBot;
    TImage* trayicon;
    // The hidden edit whose text the inspector's show command sets before EditClick.
    TEdit* Edit;

    // The designed window's colour, a 32-bit colour value (clBtnFace at start).
    int Color() const { return m_color; }
    void SetColor(int color);
    // Outer geometry of the surface, the values of the form sheet.
    int OuterLeft() const { return frameGeometry().x(); }
    int OuterTop() const { return frameGeometry().y(); }
    int OuterWidth() const { return frameGeometry().width(); }
    int OuterHeight() const { return frameGeometry().height(); }
    void SetOuterGeometry(int left, int top, int width, int height);
    // The hint flag that marks a move or resize under way.
    bool ShowHint() const { return m_showHint; }
    QString HintText() const { return m_hintText; }

    // Designed controls: registering gives a new control its kind's handlers.
    void RegisterDesignedControl(QWidget* control, ControlKind kind);
    void UnregisterDesignedControl(QWidget* control);
    // The designed control, tray icon or band of that Name, letter case aside; nullptr.
    QWidget* FindDesignedControl(const QString& name) const;
    ControlKind KindOf(const QString& name) const;
    QList<QWidget*> DesignedControls() const;

    // Operations
    void ShowSizeHandles(const QString& name);
    void HideSizeHandles();
    void ClearDesignedControls();
    void BeginMove(const QString& name, int x, int y);
    void TrackMove(const QString& name, int x, int y, bool active);
    void EndMove(const QString& name);
    void BeginResize(const QString& name);
    void TrackResize(int x, int y);
    void EndResize(const QString& name);
    void ShowCoordHint(int x, int y, int a, int b);
    void EditClick(QObject* sender);
    void WMMove();
    // The surface itself takes the keyboard focus (at once while its window is active,
    // else when it next is): keys typed then act on no designed control until the user
    // selects one.
    void TakeKeys();

    // Handlers of the surface
    void FormCreate();
    void FormClick(QObject* sender);
    // The surface's font from a Font value of the sheet (the end of its creation).
    void ApplySheetFont(const QString& value);
    void FormKeyDown(int key);
    void FormMouseMove(int x, int y);
    void sMoveMouseMove(int x, int y);
    void sMoveMouseUp();
    // The drag of a combo box starts with the mouse at the screen point cursor.
    void ComboBoxStartDock(QWidget* combo, QPoint cursor);
    void ComboBoxEndDock(QWidget* combo, int x, int y);
    void ShapeBevContextPopup(QWidget* shape, int x, int y);
    // Drops a dragged combo box at the screen point (x, y).
    void DropCombo(QWidget* combo, int x, int y);

    // The families' shared behaviours.
    void ShowHandlesFor(QObject* sender);
    void FinishMove(const QString& name);
    // The inspector's list selects the item equal to the Name (none when there is none).
    void SelectListItem(const QString& name);
    // The double-click of a static text, image or radio button: to its click branch in the
    // source, written first as a stub when it is missing.
    void GoToClickBranch(QObject* sender);
    void DesignKeyDown(QWidget* control, int key);
    void GroupBoxMouseDown(QObject* sender, int x, int y);
    // A palette button was down when a group box was pressed: the placement in the box.
    void PlaceInGroupBox(QWidget* box, int x, int y);
    // The surface's mouse-up: places the armed palette kinds at the snapped point.
    void FormMouseUp(int x, int y);
    // Places the single tray icon at (p, q), or refuses a second one.
    void PlaceTrayIcon(int p, int q);
    // The handlers of the designed controls, by family.
    void ButtonEnter(QObject* sender);
    void ButtonExit(QObject* sender);
    void ButtonKeyDown(QObject* sender, int key);
    void ButtonMouseDown(QObject* sender, int x, int y);
    void ButtonMouseMove(QObject* sender, int x, int y);
    void ButtonMouseUp(QObject* sender, int x, int y);
    void LabelClick(QObject* sender);
    void LabelDblClick(QObject* sender);
    void LabelMouseDown(QObject* sender, int x, int y);
    void LabelMouseMove(QObject* sender, int x, int y);
    void LabelMouseUp(QObject* sender, int x, int y);
    void EditChange(QObject* sender);
    void EditEnter(QObject* sender);
    void EditExit(QObject* sender);
    void EditKeyDown(QObject* sender, int key);
    void EditMouseDown(QObject* sender, int x, int y);
    void EditMouseMove(QObject* sender, int x, int y);
    void EditMouseUp(QObject* sender, int x, int y);
    void MemoChange(QObject* sender);
    void MemoEnter(QObject* sender);
    void MemoExit(QObject* sender);
    void MemoKeyDown(QObject* sender, int key);
    void MemoMouseDown(QObject* sender, int x, int y);
    void MemoMouseMove(QObject* sender, int x, int y);
    void MemoMouseUp(QObject* sender, int x, int y);
    void CheckBoxEnter(QObject* sender);
    void CheckBoxExit(QObject* sender);
    void CheckBoxKeyDown(QObject* sender, int key);
    void CheckBoxMouseDown(QObject* sender, int x, int y);
    void CheckBoxMouseMove(QObject* sender, int x, int y);
    void CheckBoxMouseUp(QObject* sender, int x, int y);
    void RadioButtonDblClick(QObject* sender);
    void RadioButtonEnter(QObject* sender);
    void RadioButtonExit(QObject* sender);
    void RadioButtonKeyDown(QObject* sender, int key);
    void RadioButtonMouseDown(QObject* sender, int x, int y);
    void RadioButtonMouseMove(QObject* sender, int x, int y);
    void RadioButtonMouseUp(QObject* sender, int x, int y);
    void ListBoxEnter(QObject* sender);
    void ListBoxExit(QObject* sender);
    void ListBoxKeyDown(QObject* sender, int key);
    void ListBoxMouseDown(QObject* sender, int x, int y);
    void ListBoxMouseMove(QObject* sender, int x, int y);
    void ListBoxMouseUp(QObject* sender, int x, int y);
    void ComboBoxEnter(QObject* sender);
    void ComboBoxExit(QObject* sender);
    void ComboBoxKeyDown(QObject* sender, int key);
    void GroupBoxEnter(QObject* sender);
    void GroupBoxExit(QObject* sender);
    void GroupBoxMouseMove(QObject* sender, int x, int y);
    void GroupBoxMouseUp(QObject* sender, int x, int y);
    void ImageClick(QObject* sender);
    void ImageDblClick(QObject* sender);
    void ImageMouseDown(QObject* sender, int x, int y);
    void ImageMouseMove(QObject* sender, int x, int y);
    void ImageMouseUp(QObject* sender, int x, int y);
    void DialogsClick(QObject* sender);
    void DialogsMouseDown(QObject* sender, int x, int y);
    void DialogsMouseMove(QObject* sender, int x, int y);
    void DialogsMouseUp(QObject* sender, int x, int y);
    void trayiconClick(QObject* sender);
    void trayiconMouseDown(QObject* sender, int x, int y);
    void trayiconMouseMove(QObject* sender, int x, int y);
    void trayiconMouseUp(QObject* sender, int x, int y);
    void ShapeBevMouseDown(QObject* sender, int x, int y);
    void ShapeBevMouseMove(QObject* sender, int x, int y);
    void ShapeBevMouseUp(QObject* sender, int x, int y);
    // The sizing handles' mouse events.
    void sLeftTopMouseDown(QObject* sender, int x, int y);
    void sLeftTopMouseMove(QObject* sender, int x, int y);
    void sLeftTopMouseUp(QObject* sender, int x, int y);
    void sLeftCentMouseDown(QObject* sender, int x, int y);
    void sLeftCentMouseMove(QObject* sender, int x, int y);
    void sLeftCentMouseUp(QObject* sender, int x, int y);
    void sLeftBotMouseDown(QObject* sender, int x, int y);
    void sLeftBotMouseMove(QObject* sender, int x, int y);
    void sLeftBotMouseUp(QObject* sender, int x, int y);
    void sCentTopMouseDown(QObject* sender, int x, int y);
    void sCentTopMouseMove(QObject* sender, int x, int y);
    void sCentTopMouseUp(QObject* sender, int x, int y);
    void sRightTopMouseDown(QObject* sender, int x, int y);
    void sRightTopMouseMove(QObject* sender, int x, int y);
    void sRightTopMouseUp(QObject* sender, int x, int y);
    void sRightCentMouseDown(QObject* sender, int x, int y);
    void sRightCentMouseMove(QObject* sender, int x, int y);
    void sRightCentMouseUp(QObject* sender, int x, int y);
    void sRightBotMouseDown(QObject* sender, int x, int y);
    void sRightBotMouseMove(QObject* sender, int x, int y);
    void sRightBotMouseUp(QObject* sender, int x, int y);
    void sCentBotMouseDown(QObject* sender, int x, int y);
    void sCentBotMouseMove(QObject* sender, int x, int y);
    void sCentBotMouseUp(QObject* sender, int x, int y);


    // Handlers whose work comes with the inspector's sheets, the palette and the source
    // stubs; until then they record or do nothing.
    void ShowControlProperties(const QString& name);
    // Where a sheet's stored values and pick lists come from: the surface's own handlers
    // read through ProjectIniReader with the designer's lists, the list's show command
    // through ProjectIni with the main window's lists.
    enum class SheetSource { Surface, ShowCommand };
    // Fills the sheet of a designed control in its kind's layout.
    void FillSheet(QWidget* control, SheetSource source, const QString& imageDefault);
    // Names whose sheets were filled, the latest last (the last few only).
    QStringList SheetRequests;
    // True while the apply step sets a control, so its change handlers leave the sheet.
    bool SheetBeingApplied = false;

    bool MoveActive = false;
    bool ResizeActive = false;
    int MoveGridCol = 0, MoveGridRow = 0, MoveRectLeft = 0, MoveRectTop = 0;
    int ResizeGridCols = 0, ResizeGridRows = 0, ResizeRectWidth = 0, ResizeRectHeight = 0;

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FormResize() override;
    void paintEvent(QPaintEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void FormDeactivate() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend class DesignEventFilter;
    TShape* MakeHandle(const QString& name, Qt::CursorShape cursor);
    void HandleMouseDown();
    void HandleMouseMove(TShape* handle, int x, int y);
    void HandleMouseUp();
    // A handle hides itself when pressed, and a hidden widget loses the mouse: the surface
    // holds the grab for the whole resize and hands the events to the pressed handle.
    void BeginHandleDrag(TShape* handle);
    void HandleDragEvent(QMouseEvent* e);
    void EndHandleGrab();
    // Ends a move or resize whose release will not come (the window lost activation, or a
    // press arrived while it lasted): the control takes the band's last bounds.
    bool EndInterruptedGesture();
    // A press: true when it ended such a gesture (and is taken by that), else it starts a
    // click of its own.
    bool PressEndsGesture();
    // A release of the buttons of a gesture that ended early: true (it clicks nothing).
    bool TakeEndedRelease(QMouseEvent* e);
    void EndMoveWithoutSheet(const QString& name);
    void LookupError(const QString& name);
    QList<TShape*> Handles() const;
    void WriteGeometryRows(bool withSize);

    struct Entry {
        QPointer<QWidget> control;
        ControlKind kind;
    };
    QHash<QString, Entry> m_registry;  // by Name in lower case
    DesignEventFilter* m_filter;
    int m_color;
    bool m_showHint = false;
    QString m_hintText;
    QPointer<QWidget> m_dockFloat;
    QPointer<TShape> m_dragHandle;     // the handle whose resize the surface tracks
    // A gesture ended before its buttons were let go: their releases are its own and
    // click nothing. A fresh press ends this.
    bool m_gestureEndedEarly = false;
    std::optional<QRect> m_wantedOuter;  // the combo box's parent while it is dragged
};

extern TfrmFormEdit* frmFormEdit;

}  // namespace qx

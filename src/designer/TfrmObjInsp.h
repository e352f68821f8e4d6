#pragma once
// The object inspector: the property sheet of the selected designed control or of the
// designed window, and the list of designed controls.
#include <QListWidget>
#include <QSplitter>
#include <QTimer>

#include <memory>

#include "platform/ColorDialog.h"
#include "platform/FontDialog.h"
#include "platform/Form.h"
#include "platform/ValueListEditor.h"

namespace qx {

class TfrmObjInspector : public TForm {
    Q_OBJECT
public:
    TfrmObjInspector();

    // Components
    TValueListEditor* vle;
    QSplitter* Splitter;
    QListWidget* ListBox;
    std::unique_ptr<FontDialog> fontDialog;  // the component FontDialog
    QTimer* Timer;
    std::unique_ptr<ColorDialog> ColorShapeDlg;

    // Placed at the left edge under the main window strip, down to the work area's bottom.
    void FormCreate();
    void vleKeyPress(QChar key);
    void vleExit();
    void vleEditButtonClick();
    void FontDialogClose();
    void TimerTimer();
    void ListBoxClick();
    // Whether the list's context menu may open now (a line is selected).
    bool ListBoxContextPopup();

    int SheetRowCount() const { return vle->RowCount(); }
    QString SheetValue(int row) const { return vle->Value(row); }
    void SetSheetValue(int row, const QString& value) { vle->SetValue(row, value); }
    QString SheetKey(int row) const { return vle->Key(row); }

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void PresetFont(const QString& value);
    void PresetShapeColor(int row);
};

extern TfrmObjInspector* frmObjInspector;

}  // namespace qx

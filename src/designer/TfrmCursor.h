#pragma once
// The cursor dialog: the Cursor of the designed window, either one of the standard
// cursors or a cursor file.
#include <QLabel>
#include <QString>

#include <memory>

#include "designer/StandardOrFileDialog.h"
#include "platform/FileDialog.h"

namespace qx {

class TfrmCursor : public StandardOrFileDialog {
    Q_OBJECT
public:
    TfrmCursor();

    // Components beyond the shared ones: ListBox holds the fourteen standard cursor
    // names and RadioButton3 "Из ресурсов" is visible but disabled, like its combo box.
    std::unique_ptr<FileDialog>& OpenDialog1;
    QLabel*& Image1;  // the preview

    // ListBoxClick previews the selected standard cursor; the value is got as the icon
    // dialog's GetIconSpec.
    QString GetCursorSpec() const { return ChosenValue(); }
    // The chosen cursor into row 5 of the designed window's sheet; any other sheet gets
    // the error "Невозможно применить курсор". Nothing chosen: a warning, and the dialog
    // stays open.
    void btnOKClick() override;

    // Puts the Cursor row's value into the dialog: an "IDC..." value selects the
    // standard choice and the entry of that name (none when it is not in the list);
    // anything else selects the file choice with the value in the file box. The preview
    // stays as it was.
    void PresetCursor(const QString& value) { Preset(value); }
};

extern TfrmCursor* frmCursor;

}  // namespace qx

#pragma once
// The icon dialog: the Icon of the designed window or of the tray icon, either one of
// the standard icons or an icon file.
#include <QLabel>
#include <QString>

#include <memory>

#include "designer/StandardOrFileDialog.h"
#include "platform/FileDialog.h"

namespace qx {

class TfrmIcon : public StandardOrFileDialog {
    Q_OBJECT
public:
    TfrmIcon();

    // Components beyond the shared ones: ListBox holds the six standard icon names and
    // RadioButton3 "Из ресурсов" is disabled and hidden, like its combo box.
    std::unique_ptr<FileDialog>& OpenDialog;
    QLabel*& Image;  // the preview

    // ListBoxClick previews the selected standard icon.
    QString GetIconSpec() const { return ChosenValue(); }
    // The chosen icon into the sheet's Icon row: row 10 of the designed window's sheet,
    // row 3 of the tray icon's; no other sheet takes it. Nothing chosen: a warning, and
    // the dialog stays open.
    void btnOKClick() override;

    // Puts an Icon row's value into the dialog: an "IDI..." value selects the standard
    // choice and the entry of that name (none when it is not in the list) and previews
    // it; anything else selects the file choice with the value in the file box.
    void PresetIcon(const QString& value) { Preset(value); }
};

extern TfrmIcon* frmIcon;

}  // namespace qx

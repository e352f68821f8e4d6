#pragma once
// The icon dialog: the Icon of the designed window or of the tray icon, either one of
// the standard icons or an icon file.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

#include "platform/FileDialog.h"
#include "platform/Form.h"

namespace qx {

class TfrmIcon : public TForm {
    Q_OBJECT
public:
    TfrmIcon();

    // Components
    QRadioButton* RadioButton1;  // "Стандартный"
    QListWidget* ListBox;        // the six standard icon names
    QRadioButton* RadioButton2;  // "Из файла"
    QLineEdit* Edit;
    QPushButton* Button1;
    std::unique_ptr<FileDialog> OpenDialog;
    QRadioButton* RadioButton3;  // "Из ресурсов": disabled and hidden, like its combo box
    QComboBox* ComboBox;
    QLabel* Label1;
    QLabel* Label2;  // the file size
    QLabel* Label3;
    QFrame* Bevel1;
    QLabel* Image;  // the preview
    QPushButton* btnOK;
    QPushButton* btnClose;

    // The standard choice with the selected entry's icon in the preview; a name that is
    // no standard icon gives an error box. With no entry selected the preview is emptied.
    void ListBoxClick();
    void btnCloseClick() { Hide(); }
    // The chosen value: the selected standard name, the file box's text or the combo
    // box's text, by the choice that is on; "-1" when that gives nothing.
    QString GetIconSpec() const;

    // Puts an Icon row's value into the dialog: an "IDI..." value selects the standard
    // choice and the entry of that name (none when it is not in the list) and previews
    // it; anything else selects the file choice with the value in the file box.
    void PresetIcon(const QString& value);
};

extern TfrmIcon* frmIcon;

}  // namespace qx

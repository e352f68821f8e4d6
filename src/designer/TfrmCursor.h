#pragma once
// The cursor dialog: the Cursor of the designed window, either one of the standard
// cursors or a cursor file.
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

class TfrmCursor : public TForm {
    Q_OBJECT
public:
    TfrmCursor();

    // Components
    QRadioButton* RadioButton1;  // "Стандартный"
    QListWidget* ListBox;        // the fourteen standard cursor names
    QRadioButton* RadioButton2;  // "Из файла"
    QLineEdit* Edit;
    QPushButton* Button1;
    std::unique_ptr<FileDialog> OpenDialog1;
    QRadioButton* RadioButton3;  // "Из ресурсов": visible, disabled, like its combo box
    QComboBox* ComboBox;
    QLabel* Label1;
    QLabel* Label2;  // the file size
    QLabel* Label3;
    QFrame* Bevel1;
    QLabel* Image1;  // the preview
    QPushButton* btnOK;
    QPushButton* btnClose;

    // The standard choice with the selected entry's cursor in the preview; a name that
    // is no standard cursor gives an error box. With no entry selected the preview is
    // emptied.
    void ListBoxClick();
    void btnCloseClick() { Hide(); }
    // As the icon dialog's GetIconSpec.
    QString GetCursorSpec() const;

    // Puts the Cursor row's value into the dialog: an "IDC..." value selects the
    // standard choice and the entry of that name (none when it is not in the list);
    // anything else selects the file choice with the value in the file box. The preview
    // stays as it was.
    void PresetCursor(const QString& value);
};

extern TfrmCursor* frmCursor;

}  // namespace qx

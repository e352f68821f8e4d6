#pragma once
// The common ground of the icon and the cursor dialog: the value is one of the standard
// names of a list (previewed when picked), a file or a resource, with the file size and
// a framed preview beside the choices.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include <functional>
#include <memory>

#include "platform/FileDialog.h"
#include "platform/Form.h"

namespace qx {

class StandardOrFileDialog : public TForm {
    Q_OBJECT
public:
    // What one such dialog has of its own.
    struct Kind {
        QString formName;
        QString caption;
        int width = 0;
        int height = 0;
        QStringList standardNames;  // the list's entries
        QString standardPrefix;     // a preset value starting with it is a standard name
        QString fileFilter;
        QString previewName;  // the preview's object name
        // The "Из ресурсов" choice (always disabled) is shown beside its combo box, or
        // hidden with it.
        bool resourceShown = false;
        // The picture of a standard name; null for a name that is none.
        std::function<QPixmap(const QString&)> standardPicture;
        // The error box's text for a name without a picture: this, the name, a quote.
        QString loadError;
        // A preset with a standard name previews it as a click on the entry does.
        bool presetPreviews = false;
    };

    explicit StandardOrFileDialog(Kind kind);

    // Components
    QRadioButton* RadioButton1;  // "Стандартный"
    QListWidget* ListBox;        // the standard names
    QRadioButton* RadioButton2;  // "Из файла"
    QLineEdit* Edit;
    QPushButton* Button1;
    QRadioButton* RadioButton3;  // "Из ресурсов"
    QComboBox* ComboBox;
    QLabel* Label1;
    QLabel* Label2;  // the file size
    QLabel* Label3;
    QFrame* Bevel1;
    QPushButton* btnOK;
    QPushButton* btnClose;

    // The standard choice with the selected entry's picture in the preview; a name
    // without a picture gives an error box. With no entry selected the preview is
    // emptied.
    void ListBoxClick();
    // Picks a file with the file dialog, started from the file box's file: the file
    // choice, the file's size and its picture in the preview. A file other than the one
    // the dialog had goes into the file box as OfferCopyToProject makes it. A cancelled
    // dialog changes nothing.
    void Button1Click();
    virtual void btnOKClick() = 0;
    void btnCloseClick() { Hide(); }

protected:
    // "Необходимо сделать выбор" when value is "-1"; true when it is a value, a file of
    // the file choice in the form the design keeps (DesignFileValue, put into the file box
    // as well). False, with the box that says why, for a file no wine drive reaches.
    bool CheckChosen(QString& value);

    // The chosen value: the selected standard name, the file box's text or the combo
    // box's text, by the choice that is on; "-1" when that gives nothing.
    QString ChosenValue() const;
    // A value with the standard prefix selects the standard choice and the entry of that
    // name (none when it is not in the list), previewed when the kind says so; anything
    // else selects the file choice with the value in the file box.
    void Preset(const QString& value);

    QLabel* m_preview;
    std::unique_ptr<FileDialog> m_openDialog;

private:
    Kind m_kind;
};

}  // namespace qx

#pragma once
// The image dialog: the Image (and Type) of a designed image, either a picture file or
// one icon of a file of icons (.exe, .dll, .icl).
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

#include "platform/FileDialog.h"
#include "platform/Form.h"

namespace qx {

class TfrmLoadImage : public TForm {
    Q_OBJECT
public:
    TfrmLoadImage();

    // Components
    QRadioButton* rbtnPic;  // "Из файла"
    QLineEdit* edPic;
    QPushButton* btnPic;
    std::unique_ptr<FileDialog> OpenPic;
    QLabel* lblSize;
    QLabel* lblSizeNumber;
    QLabel* lblPrew;
    QFrame* Bevel1;
    // The preview; its tool tip is the remembered icon number (text, empty at start).
    QLabel* Image;
    QRadioButton* rbtnRes;  // "Из ресурсов": disabled and hidden, like its combo box
    QComboBox* ComboBox;
    QRadioButton* rbtnDll;  // "Из файла с картинками"
    QLineEdit* edDll;
    QPushButton* btnDll;
    std::unique_ptr<FileDialog> OpenDll;
    QWidget* Panel1;
    QRadioButton* rbtnBig;    // "Большие"
    QRadioButton* rbtnSmall;  // "Маленькие"
    // The icons of the file of icons, captioned with their numbers from 0; its tool tip
    // is "Количество: " and the number of icons.
    QListWidget* ListView;
    QList<QPixmap> ImageList;    // 32 x 32
    QList<QPixmap> ImageListSm;  // 16 x 16
    QPushButton* btnOK;
    QPushButton* btnClose;

    // The remembered icon number.
    QString IconNumber() const { return Image->toolTip(); }

    // Picks a picture file: its picture in the preview, the choice "Из файла", the file
    // (as OfferCopyToProject makes it) in edPic and its size. A cancelled dialog, or a
    // file without a picture (with the error box), changes nothing.
    void btnPicClick();
    // Picks a file of icons: the choice "Из файла с картинками" with its icons in the
    // view, shown as large or small icons as before; no icon is picked yet. A cancelled
    // dialog changes nothing; a file that cannot be read as a file of icons gives the
    // error box and leaves edDll and the view as they were.
    void btnDllClick();
    // The choice "Из файла с картинками", then OK.
    void ListViewDblClick();
    // Loads the chosen picture or icon first (a failure: the error box, nothing written,
    // the dialog stays open), then writes the Image row and applies the sheet; for a
    // designed image also its picture and its Type row (by edPic's extension, or
    // "EXTRACTED"), applied again.
    void btnOKClick();
    // The selected entry's icon (large or small, as the view shows) in the preview; its
    // number becomes the remembered one. Also after every key released in the view.
    void ListViewClick();
    void ListViewKeyUp() { ListViewClick(); }
    // The view shows the large / small icons again, numbered from 0.
    void rbtnBigClick();
    void rbtnSmallClick();
    // With an icon number remembered and the choice "Из файла с картинками" on, its entry
    // is selected, scrolled into view and focused.
    void FormShow() override;
    void btnCloseClick() { Hide(); }
    // The chosen value: edPic's text, or "b|" / "s|", the remembered number, "|" and
    // edDll's text; "-1" when the chosen path box is empty or no icon is picked.
    QString GetImageSpec() const;

    // Puts an Image row's value into the dialog. "b|N|file" and "s|N|file" (any first
    // character but "b" is small) choose the file of icons: its icons fill the view and
    // both lists, large or small as given, icon N is remembered and previewed. Any other
    // value chooses "Из файла", with the value in edPic only when such a file exists.
    void PresetImage(const QString& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Empties the view and both lists and fills them with every icon of file; false,
    // with nothing changed, when the file is no sound file of icons.
    bool LoadIcons(const QString& file);
    // The view's entries from the list the size choice names.
    void FillView();
    const QList<QPixmap>& ShownList() const { return rbtnBig->isChecked() ? ImageList : ImageListSm; }
    // The preview: centred, scaled down in proportion when it is larger than the frame.
    void ShowPreview(const QPixmap& picture);
};

extern TfrmLoadImage* frmLoadImage;

}  // namespace qx

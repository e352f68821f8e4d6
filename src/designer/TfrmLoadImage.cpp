#include "designer/TfrmLoadImage.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>

#include "designer/DesignedControls.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "designer/ValueDialogs.h"
#include "platform/IconReader.h"
#include "platform/MessageBox.h"
#include "platform/PictureLoader.h"
#include "platform/WinPath.h"
#include "workspace/TfrmMain.h"

namespace qx {

TfrmLoadImage* frmLoadImage = nullptr;

namespace {

QString IconFileError(const QString& path) {
    return QStringLiteral("Неудается прочитать значки из файла '") + path + u'\'';
}

// Stands in for an icon that has no image; the fill is needed because a new QPixmap starts with
// undefined content.
QPixmap BlankPixmap(int size) {
    QPixmap p(size, size);
    p.fill(Qt::transparent);
    return p;
}

}  // namespace

TfrmLoadImage::TfrmLoadImage() : TForm(QStringLiteral("frmLoadImage")) {
    SetCaption(QStringLiteral("Загрузить картинку"));
    SetDialogFrame(this, 433, 225);

    rbtnPic = new QRadioButton(QStringLiteral("Из файла"), this);
    rbtnPic->setObjectName(QStringLiteral("rbtnPic"));
    // Qt makes radio buttons with the same parent exclude each other, so the source choices all
    // belong to the dialog. The two size buttons need Panel1 as parent, or choosing a size would
    // uncheck the source.
    rbtnPic->setChecked(true);
    edPic = new QLineEdit(this);
    edPic->setObjectName(QStringLiteral("edPic"));
    btnPic = new QPushButton(QStringLiteral("..."), this);
    btnPic->setObjectName(QStringLiteral("btnPic"));
    btnPic->setFixedWidth(24);
    OpenPic = std::make_unique<FileDialog>(
        FileDialog::Kind::Open, QStringLiteral("Открыть"),
        QStringLiteral("Bitmaps [*.bmp]|*.bmp|Icons [*.ico]|*.ico|Metafiles [*.wmf]|*.wmf|"
                       "All Graphic|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|All Files|*.*"));

    // The helper fills in the label and image pointers passed to it, so it must run before the
    // layout code below uses them.
    Bevel1 = NewPicturePreview(this, {lblSize, QStringLiteral("lblSize")},
                               {lblSizeNumber, QStringLiteral("lblSizeNumber")}, {lblPrew, QStringLiteral("lblPrew")},
                               {Image, QStringLiteral("Image")}, QSize(145, 86), 2);

    rbtnRes = new QRadioButton(QStringLiteral("Из ресурсов"), this);
    rbtnRes->setObjectName(QStringLiteral("rbtnRes"));
    rbtnRes->setEnabled(false);
    rbtnRes->hide();
    ComboBox = new QComboBox(this);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    ComboBox->setEnabled(false);
    ComboBox->hide();

    rbtnDll = new QRadioButton(QStringLiteral("Из файла с картинками"), this);
    rbtnDll->setObjectName(QStringLiteral("rbtnDll"));
    edDll = new QLineEdit(this);
    edDll->setObjectName(QStringLiteral("edDll"));
    btnDll = new QPushButton(QStringLiteral("..."), this);
    btnDll->setObjectName(QStringLiteral("btnDll"));
    btnDll->setFixedWidth(24);
    OpenDll = std::make_unique<FileDialog>(
        FileDialog::Kind::Open, QStringLiteral("Открыть"),
        QStringLiteral("Win32 PE Files [*.exe]|*.exe|Dll files [*.dll]|*.dll|Icon Libraries [*.icl]|*.icl|"
                       "All Known|*.exe;*.dll;*.icl|All Files [*.*]|*.*"));
    OpenDll->SetFilterIndex(4);

    Panel1 = new QWidget(this);  // its own group of choice buttons
    Panel1->setObjectName(QStringLiteral("Panel1"));
    rbtnBig = new QRadioButton(QStringLiteral("Большие"), Panel1);
    rbtnBig->setObjectName(QStringLiteral("rbtnBig"));
    rbtnBig->setChecked(true);
    rbtnSmall = new QRadioButton(QStringLiteral("Маленькие"), Panel1);
    rbtnSmall->setObjectName(QStringLiteral("rbtnSmall"));
    auto* sizes = new QHBoxLayout(Panel1);
    sizes->setContentsMargins(0, 0, 0, 0);
    sizes->addWidget(rbtnBig);
    sizes->addWidget(rbtnSmall);
    sizes->addStretch(1);

    ListView = new QListWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setViewMode(QListView::IconMode);
    // Icon mode lets items be dragged by default; Static keeps the icons in number order. Editing
    // is switched off because the item text is read back as the icon number.
    ListView->setMovement(QListView::Static);
    ListView->setResizeMode(QListView::Adjust);
    ListView->setWrapping(true);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView->setIconSize(QSize(kLargeIconSize, kLargeIconSize));
    ListView->installEventFilter(this);

    NewDialogButtons(this, QStringLiteral("OK"), btnOK, btnClose);

    // Left: the picture file with its size and preview; right: the file of icons.
    auto* grid = new QGridLayout;
    grid->setContentsMargins(8, 8, 8, 8);
    grid->addWidget(rbtnPic, 0, 0);
    auto* pic = new QHBoxLayout;
    pic->addWidget(edPic, 1);
    pic->addWidget(btnPic);
    grid->addLayout(pic, 1, 0);
    auto* size = new QHBoxLayout;
    size->addWidget(lblSize);
    size->addWidget(lblSizeNumber, 1);
    grid->addLayout(size, 2, 0);
    grid->addWidget(lblPrew, 3, 0);
    grid->addWidget(Bevel1, 4, 0, Qt::AlignCenter);
    grid->addWidget(rbtnRes, 5, 0);
    grid->addWidget(ComboBox, 6, 0);
    grid->addWidget(rbtnDll, 0, 1);
    auto* dll = new QHBoxLayout;
    dll->addWidget(edDll, 1);
    dll->addWidget(btnDll);
    grid->addLayout(dll, 1, 1);
    grid->addWidget(Panel1, 2, 1);
    // The list spans rows 3 to 6, beside the preview and the two hidden resource controls, which
    // take up no room. Row 4 gets the spare height.
    grid->addWidget(ListView, 3, 1, 4, 1);
    grid->setRowStretch(4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnClose);
    grid->addLayout(buttons, 7, 0, 1, 2);
    ClientLayout()->addLayout(grid);

    connect(btnPic, &QPushButton::clicked, this, [this] { btnPicClick(); });
    connect(btnDll, &QPushButton::clicked, this, [this] { btnDllClick(); });
    connect(ListView, &QListWidget::itemDoubleClicked, this, [this] { ListViewDblClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(ListView, &QListWidget::itemClicked, this, [this] { ListViewClick(); });
    // The clicked signal comes from the user's action and not from setChecked, so PresetImage can
    // set the size buttons without refilling the view.
    connect(rbtnBig, &QRadioButton::clicked, this, [this] { rbtnBigClick(); });
    connect(rbtnSmall, &QRadioButton::clicked, this, [this] { rbtnSmallClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
}

bool TfrmLoadImage::eventFilter(QObject* watched, QEvent* event) {
    // On key release the list has already handled the key press, so the current item is the one
    // the user moved to. The event is not consumed here.
    if (watched == ListView && event->type() == QEvent::KeyRelease)
        ListViewKeyUp();
    return TForm::eventFilter(watched, event);
}

// Returns false before touching the lists or the view, so a failed load leaves the previous icons
// in place. btnDllClick relies on that, while PresetImage empties them itself.
bool TfrmLoadImage::LoadIcons(const QString& file) {
    IconFile icons;
    if (!icons.Load(ResolveProjectFile(file)))
        return false;
    ListView->clear();
    ImageList.clear();
    ImageListSm.clear();
    for (int i = 0; i < icons.Count(); ++i) {
        // An icon without a readable image keeps its number with an empty picture.
        const QImage large = icons.Image(i, kLargeIconSize), small = icons.Image(i, kSmallIconSize);
        // Both lists get exactly one entry per icon, so an index means the same icon in either
        // size. With three icons of which the second is unreadable, number 2 still picks the
        // third.
        ImageList.append(large.isNull() ? BlankPixmap(kLargeIconSize) : QPixmap::fromImage(large));
        ImageListSm.append(small.isNull() ? BlankPixmap(kSmallIconSize) : QPixmap::fromImage(small));
    }
    FillView();
    ListView->setToolTip(QStringLiteral("Количество: ") + QString::number(ImageList.size()));
    return true;
}

// Rebuilds the view from the list of the current size. Clearing it loses the selection, but the
// picked number survives a change of size because it is held in the tooltip of Image.
void TfrmLoadImage::FillView() {
    ListView->clear();
    const int side = rbtnBig->isChecked() ? kLargeIconSize : kSmallIconSize;
    ListView->setIconSize(QSize(side, side));
    const QList<QPixmap>& list = ShownList();
    for (int i = 0; i < list.size(); ++i)
        ListView->addItem(new QListWidgetItem(QIcon(list[i]), QString::number(i)));
}

// Shrinks a picture that is too wide or too high for the label and never enlarges one. In a label
// of 140 by 80, a picture of 280 by 80 becomes 140 by 40, while one of 32 by 32 keeps its size. A
// null picture empties the preview.
void TfrmLoadImage::ShowPreview(const QPixmap& picture) {
    if (picture.isNull()) {
        Image->clear();
        return;
    }
    const QSize frame = Image->size();
    if (picture.width() > frame.width() || picture.height() > frame.height())
        Image->setPixmap(picture.scaled(frame, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        Image->setPixmap(picture);
}

void TfrmLoadImage::btnPicClick() {
    if (!edPic->text().isEmpty())
        OpenPic->SetFileName(ResolveProjectFile(edPic->text()));
    if (!OpenPic->Execute(this) || OpenPic->FileName().isEmpty())
        return;
    const QString file = OpenPic->FileName();
    const QImage picture = LoadPictureFile(file);
    if (picture.isNull()) {
        MessageDlg(PictureLoadError(file), ApplicationTitle(), MsgIcon::Error, mbOK, this);
        return;
    }
    const QString value = DesignFileValue(file, this);
    if (value.isEmpty())
        return;
    ShowPreview(QPixmap::fromImage(picture));
    edPic->setText(value);
    rbtnPic->setChecked(true);
    edPic->setText(OfferCopyToProject(value));
    lblSizeNumber->setText(FormatByteCount(FileByteCount(file)));
}

void TfrmLoadImage::btnDllClick() {
    if (!edDll->text().isEmpty())
        OpenDll->SetFileName(ResolveProjectFile(edDll->text()));
    if (!OpenDll->Execute(this) || OpenDll->FileName().isEmpty())
        return;
    const QString file = OpenDll->FileName();
    const QString value = DesignFileValue(file, this);
    if (value.isEmpty())
        return;
    if (!LoadIcons(file)) {
        MessageDlg(IconFileError(file), ApplicationTitle(), MsgIcon::Error, mbOK, this);
        return;
    }
    rbtnDll->setChecked(true);
    edDll->setText(value);
    Image->setToolTip(QString());  // no icon of this file is picked yet
}

// The first click of the pair has already run ListViewClick and stored the icon number. The source
// button must be set here because GetImageSpec looks at it first, and a checked picture file would
// otherwise win.
void TfrmLoadImage::ListViewDblClick() {
    rbtnDll->setChecked(true);
    btnOKClick();
}

void TfrmLoadImage::btnOKClick() {
    // A file typed into a path box enters the design as a picked one does.
    if ((rbtnPic->isChecked() && !PutDesignFileValue(edPic, this)) ||
        (rbtnDll->isChecked() && !PutDesignFileValue(edDll, this)))
        return;
    const QString value = GetImageSpec();
    if (value == QLatin1String("-1")) {
        MessageDlg(QStringLiteral("Необходимо сделать выбор"), ApplicationTitle(), MsgIcon::Warning, mbOK, this);
        return;
    }
    const bool fromFile = rbtnPic->isChecked();
    QPixmap picture;
    QString type;
    if (fromFile) {
        const QImage image = LoadPictureFile(ResolveProjectFile(edPic->text()));
        if (image.isNull()) {
            MessageDlg(PictureLoadError(edPic->text()), ApplicationTitle(), MsgIcon::Error, mbOK, this);
            return;
        }
        picture = QPixmap::fromImage(image);
        const QString ext = ExtractFileExt(edPic->text()).toLower();
        type = ext == QLatin1String(".bmp")   ? QStringLiteral("SS_BITMAP")
               : ext == QLatin1String(".ico") ? QStringLiteral("SS_ICON")
               : ext == QLatin1String(".wmf") ? QStringLiteral("SS_META")
                                              : QStringLiteral("UNKNOWN");
    } else if (rbtnDll->isChecked()) {
        bool ok = false;
        const int number = IconNumber().toInt(&ok);
        if (ok)
            picture = ExtractIconPixmap(ResolveProjectFile(edDll->text()), number, rbtnBig->isChecked());
        if (picture.isNull()) {
            MessageDlg(IconFileError(edDll->text()), ApplicationTitle(), MsgIcon::Error, mbOK, this);
            return;
        }
        type = QStringLiteral("EXTRACTED");
    }

    TValueListEditor* sheet = frmObjInspector->vle;
    sheet->SetValue(2, value);
    frmMain->nApplyPropClick(frmMain);
    const QString owner = sheet->Value(0);
    if (!type.isEmpty() && frmFormEdit->KindOf(owner) == ControlKind::Image) {
        if (auto* image = qobject_cast<TImage*>(frmFormEdit->FindDesignedControl(owner)))
            image->setPixmap(picture);
        sheet->SetValue(3, type);
    }
    frmMain->nApplyPropClick(frmMain);
    Hide();
}

void TfrmLoadImage::ListViewClick() {
    const QListWidgetItem* item = ListView->currentItem();
    // An item can be current without being selected, for example after a Ctrl-click has deselected
    // it; that does not count as a pick.
    if (!item || !item->isSelected())
        return;
    bool ok = false;
    const int number = item->text().toInt(&ok);
    const QList<QPixmap>& list = ShownList();
    if (ok && number >= 0 && number < list.size())
        ShowPreview(list[number]);
    Image->setToolTip(item->text());
}

// The button's state has already changed when clicked arrives, so FillView reads the new size.
void TfrmLoadImage::rbtnBigClick() { FillView(); }

void TfrmLoadImage::rbtnSmallClick() { FillView(); }

// Selects the icon picked earlier, so that a preset value is visible when the dialog opens. The
// comparison is by text, so the number must be written as FillView writes it: "7" matches and "07"
// does not. Without a match nothing is selected.
void TfrmLoadImage::FormShow() {
    const QString number = IconNumber();
    if (number.isEmpty() || !rbtnDll->isChecked())
        return;
    for (int i = 0; i < ListView->count(); ++i) {
        QListWidgetItem* item = ListView->item(i);
        if (item->text() != number)
            continue;
        ListView->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
        ListView->scrollToItem(item);
        ListView->setFocus(Qt::OtherFocusReason);
        return;
    }
}

QString TfrmLoadImage::GetImageSpec() const {
    if (rbtnPic->isChecked())
        return edPic->text().isEmpty() ? QStringLiteral("-1") : edPic->text();
    if (rbtnDll->isChecked()) {
        if (edDll->text().isEmpty() || IconNumber().isEmpty())
            return QStringLiteral("-1");  // no file, or no icon of it picked
        // Large icon 3 of icons.dll becomes "b|3|icons.dll"; the small one starts with "s". The
        // file comes last, so PresetImage can take everything after the second bar as its name.
        return (rbtnBig->isChecked() ? QStringLiteral("b|") : QStringLiteral("s|")) + IconNumber() + u'|' +
               edDll->text();
    }
    if (rbtnRes->isChecked() && !ComboBox->currentText().isEmpty())
        return ComboBox->currentText();
    return QStringLiteral("-1");
}

void TfrmLoadImage::PresetImage(const QString& value) {
    // A bar as the second character marks an icon value. A plain path such as "C:\pic.bmp" has a
    // colon there and is taken as a picture file.
    if (value.size() < 2 || value[1] != u'|') {
        rbtnPic->setChecked(true);
        if (FileExists(ResolveProjectFile(value)))
            edPic->setText(value);
        return;
    }
    // "b|N|file": without a second "|" the number is empty and the rest is the file.
    const bool big = value[0] == u'b';
    // For "s|12|icons.dll" the rest is "12|icons.dll", the bar is at 2, the number is "12" and the
    // file is "icons.dll". A first letter other than "b" selects the small size.
    const QString rest = value.mid(2);
    const qsizetype bar = rest.indexOf(u'|');
    const QString number = bar < 0 ? QString() : rest.left(bar);
    const QString file = bar < 0 ? rest : rest.mid(bar + 1);

    rbtnDll->setChecked(true);
    edDll->setText(file);
    (big ? rbtnBig : rbtnSmall)->setChecked(true);
    // The size button has to be set before this call, because LoadIcons ends in FillView, which
    // chooses the list and icon size by it.
    if (!LoadIcons(file)) {
        // A file that cannot be read shows no icons.
        ImageList.clear();
        ImageListSm.clear();
        FillView();
        ListView->setToolTip(QStringLiteral("Количество: 0"));
    }
    // The number is stored even when the file has no such icon; in that case, or when it is not a
    // number, the null pixmap below empties the preview.
    Image->setToolTip(number);
    bool ok = false;
    const int n = number.toInt(&ok);
    const QList<QPixmap>& list = ShownList();
    ShowPreview(ok && n >= 0 && n < list.size() ? list[n] : QPixmap());
}

}  // namespace qx

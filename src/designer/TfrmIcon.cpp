#include "designer/TfrmIcon.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>

#include "designer/ValueDialogs.h"
#include "platform/MessageBox.h"

namespace qx {

TfrmIcon* frmIcon = nullptr;

namespace {

constexpr int kPictureSize = 32;

QPixmap NewPicture() {
    QPixmap p(kPictureSize, kPictureSize);
    p.fill(Qt::transparent);
    return p;
}

// A round sign with a glyph, for the message icons the style cannot give.
QPixmap DrawnSign(const QColor& fill, const QString& glyph) {
    QPixmap p = NewPicture();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(fill);
    g.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(20);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(p.rect(), Qt::AlignCenter, glyph);
    return p;
}

// The application icon: a small window with its caption bar.
QPixmap DrawnApplication() {
    QPixmap p = NewPicture();
    QPainter g(&p);
    g.setPen(Qt::black);
    g.setBrush(Qt::white);
    g.drawRect(2, 4, 27, 23);
    g.fillRect(3, 5, 26, 5, QColor(0, 0, 128));
    return p;
}

// The Windows logo: four coloured panes.
QPixmap DrawnLogo() {
    QPixmap p = NewPicture();
    QPainter g(&p);
    g.fillRect(3, 3, 12, 12, QColor(0xF2, 0x50, 0x22));
    g.fillRect(17, 3, 12, 12, QColor(0x7F, 0xBA, 0x00));
    g.fillRect(3, 17, 12, 12, QColor(0x00, 0xA4, 0xEF));
    g.fillRect(17, 17, 12, 12, QColor(0xFF, 0xB9, 0x00));
    return p;
}

QPixmap StylePicture(QStyle::StandardPixmap which, const QColor& fill, const QString& glyph) {
    const QIcon icon = QApplication::style()->standardIcon(which);
    const QPixmap p = icon.pixmap(kPictureSize, kPictureSize);
    return p.isNull() ? DrawnSign(fill, glyph) : p;
}

// The standard icon of an IDI_ name; null for any other text.
QPixmap StandardIcon(const QString& name) {
    if (name == QLatin1String("IDI_APPLICATION"))
        return DrawnApplication();
    if (name == QLatin1String("IDI_ASTERISK"))
        return StylePicture(QStyle::SP_MessageBoxInformation, QColor(0, 0, 200), QStringLiteral("i"));
    if (name == QLatin1String("IDI_EXCLAMATION"))
        return StylePicture(QStyle::SP_MessageBoxWarning, QColor(220, 180, 0), QStringLiteral("!"));
    if (name == QLatin1String("IDI_HAND"))
        return StylePicture(QStyle::SP_MessageBoxCritical, QColor(200, 0, 0), QStringLiteral("X"));
    if (name == QLatin1String("IDI_QUESTION"))
        return StylePicture(QStyle::SP_MessageBoxQuestion, QColor(0, 0, 200), QStringLiteral("?"));
    if (name == QLatin1String("IDI_WINLOGO"))
        return DrawnLogo();
    return {};
}

}  // namespace

TfrmIcon::TfrmIcon() : TForm(QStringLiteral("frmIcon")) {
    SetCaption(QStringLiteral("Выбор значка"));
    SetDialogFrame(this, 292, 216);

    RadioButton1 = new QRadioButton(QStringLiteral("Стандартный"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    ListBox = new QListWidget(this);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    ListBox->addItems({QStringLiteral("IDI_APPLICATION"), QStringLiteral("IDI_ASTERISK"),
                       QStringLiteral("IDI_EXCLAMATION"), QStringLiteral("IDI_HAND"), QStringLiteral("IDI_QUESTION"),
                       QStringLiteral("IDI_WINLOGO")});
    RadioButton2 = new QRadioButton(QStringLiteral("Из файла"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    Edit = new QLineEdit(this);
    Edit->setObjectName(QStringLiteral("Edit"));
    Button1 = new QPushButton(QStringLiteral("..."), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFixedWidth(24);
    OpenDialog = std::make_unique<FileDialog>(FileDialog::Kind::Open, QStringLiteral("Открыть"),
                                              QStringLiteral("Icons [*.ico]|*.ico|All Files [*.*]|*.*"));
    RadioButton3 = new QRadioButton(QStringLiteral("Из ресурсов"), this);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton3->setEnabled(false);
    RadioButton3->hide();
    ComboBox = new QComboBox(this);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    ComboBox->setEnabled(false);
    ComboBox->hide();

    Label1 = new QLabel(QStringLiteral("Размер:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(FormatByteCount(0), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QStringLiteral("Просмотр:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Image = new QLabel(Bevel1);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setFixedSize(49, 49);
    Image->setAlignment(Qt::AlignCenter);
    auto* bevelLayout = new QVBoxLayout(Bevel1);
    bevelLayout->setContentsMargins(4, 4, 4, 4);
    bevelLayout->addWidget(Image, 0, Qt::AlignCenter);

    btnOK = new QPushButton(QStringLiteral("ОК"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnClose = new QPushButton(QStringLiteral("Закрыть"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setShortcut(QKeySequence(Qt::Key_Escape));

    auto* grid = new QGridLayout;
    grid->setContentsMargins(8, 8, 8, 8);
    grid->addWidget(RadioButton1, 0, 0);
    grid->addWidget(ListBox, 1, 0, 3, 1);
    auto* file = new QHBoxLayout;
    file->addWidget(Edit, 1);
    file->addWidget(Button1);
    grid->addWidget(RadioButton2, 4, 0);
    grid->addLayout(file, 5, 0);
    grid->addWidget(RadioButton3, 6, 0);
    grid->addWidget(ComboBox, 7, 0);
    auto* size = new QHBoxLayout;
    size->addWidget(Label1);
    size->addWidget(Label2, 1);
    grid->addLayout(size, 0, 1);
    grid->addWidget(Label3, 1, 1);
    grid->addWidget(Bevel1, 2, 1, Qt::AlignCenter);
    grid->setRowStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnClose);
    grid->addLayout(buttons, 8, 0, 1, 2);
    ClientLayout()->addLayout(grid);

    OnListClick(ListBox, this, [this] { ListBoxClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
}

void TfrmIcon::ListBoxClick() {
    RadioButton1->setChecked(true);
    const int index = SelectedIndex(ListBox);
    if (index < 0) {
        Image->clear();
        return;
    }
    const QString name = ListBox->item(index)->text();
    const QPixmap icon = StandardIcon(name);
    if (icon.isNull()) {
        MessageDlg(QStringLiteral("Неудается загрузить значок с именем '") + name + u'\'', ApplicationTitle(),
                   MsgIcon::Error, mbOK, this);
        return;
    }
    Image->setPixmap(icon);
}

QString TfrmIcon::GetIconSpec() const {
    QString spec;
    if (RadioButton1->isChecked()) {
        const int index = SelectedIndex(ListBox);
        if (index >= 0)
            spec = ListBox->item(index)->text();
    } else if (RadioButton2->isChecked()) {
        spec = Edit->text();
    } else if (RadioButton3->isChecked()) {
        spec = ComboBox->currentText();
    }
    return spec.isEmpty() ? QStringLiteral("-1") : spec;
}

void TfrmIcon::PresetIcon(const QString& value) {
    if (value.startsWith(QLatin1String("IDI"))) {
        RadioButton1->setChecked(true);
        SelectIndex(ListBox, IndexOfEntry(ListBox, value));
        ListBoxClick();
    } else {
        RadioButton2->setChecked(true);
        Edit->setText(value);
    }
}

}  // namespace qx

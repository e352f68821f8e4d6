#include "designer/TfrmCursor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

#include "designer/ValueDialogs.h"
#include "platform/MessageBox.h"

namespace qx {

TfrmCursor* frmCursor = nullptr;

namespace {

constexpr int kPictureSize = 32;

// A filled arrow head at tip, pointing away from from.
void ArrowHead(QPainter& g, QPointF tip, QPointF from) {
    const QLineF back(tip, from);
    const double len = back.length();
    if (len <= 0)
        return;
    const QPointF unit = (from - tip) / len;
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = tip + unit * 6;
    g.drawPolygon(QPolygonF({tip, base + normal * 4, base - normal * 4}));
}

void DoubleArrow(QPainter& g, QPointF a, QPointF b) {
    g.drawLine(a, b);
    ArrowHead(g, a, b);
    ArrowHead(g, b, a);
}

void Arrow(QPainter& g) {
    g.drawPolygon(QPolygonF({{2, 2}, {2, 22}, {7, 17}, {11, 26}, {14, 25}, {10, 16}, {17, 16}}));
}

void Hourglass(QPainter& g, QRectF r) {
    g.drawPolygon(QPolygonF({r.topLeft(), r.topRight(), r.center(), r.bottomRight(), r.bottomLeft(), r.center()}));
}

// A picture of the system cursor of an IDC_ name; null for any other text.
QPixmap StandardCursor(const QString& name) {
    QPixmap p(kPictureSize, kPictureSize);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1.5));
    g.setBrush(Qt::white);
    const QPointF c(16, 16);
    if (name == QLatin1String("IDC_ARROW")) {
        Arrow(g);
    } else if (name == QLatin1String("IDC_APPSTARTING")) {
        Arrow(g);
        Hourglass(g, QRectF(18, 16, 10, 14));
    } else if (name == QLatin1String("IDC_CROSS")) {
        g.drawLine(QPointF(16, 3), QPointF(16, 29));
        g.drawLine(QPointF(3, 16), QPointF(29, 16));
    } else if (name == QLatin1String("IDC_IBEAM")) {
        g.drawLine(QPointF(16, 5), QPointF(16, 27));
        g.drawLine(QPointF(12, 5), QPointF(20, 5));
        g.drawLine(QPointF(12, 27), QPointF(20, 27));
    } else if (name == QLatin1String("IDC_ICON")) {
        g.drawRect(QRectF(7, 7, 18, 18));
    } else if (name == QLatin1String("IDC_NO")) {
        g.setPen(QPen(Qt::black, 3));
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(c, 11, 11);
        g.drawLine(QPointF(8, 8), QPointF(24, 24));
    } else if (name == QLatin1String("IDC_SIZE") || name == QLatin1String("IDC_SIZEALL")) {
        g.setBrush(Qt::black);
        DoubleArrow(g, QPointF(16, 2), QPointF(16, 30));
        DoubleArrow(g, QPointF(2, 16), QPointF(30, 16));
    } else if (name == QLatin1String("IDC_SIZENESW")) {
        g.setBrush(Qt::black);
        DoubleArrow(g, QPointF(5, 27), QPointF(27, 5));
    } else if (name == QLatin1String("IDC_SIZENS")) {
        g.setBrush(Qt::black);
        DoubleArrow(g, QPointF(16, 3), QPointF(16, 29));
    } else if (name == QLatin1String("IDC_SIZENWSE")) {
        g.setBrush(Qt::black);
        DoubleArrow(g, QPointF(5, 5), QPointF(27, 27));
    } else if (name == QLatin1String("IDC_SIZEWE")) {
        g.setBrush(Qt::black);
        DoubleArrow(g, QPointF(3, 16), QPointF(29, 16));
    } else if (name == QLatin1String("IDC_UPARROW")) {
        g.setBrush(Qt::black);
        g.drawLine(QPointF(16, 4), QPointF(16, 29));
        ArrowHead(g, QPointF(16, 3), QPointF(16, 29));
    } else if (name == QLatin1String("IDC_WAIT")) {
        Hourglass(g, QRectF(8, 4, 16, 24));
    } else {
        return {};
    }
    return p;
}

}  // namespace

TfrmCursor::TfrmCursor() : TForm(QStringLiteral("frmCursor")) {
    SetCaption(QStringLiteral("Выбор курсора"));
    SetDialogFrame(this, 315, 219);

    RadioButton1 = new QRadioButton(QStringLiteral("Стандартный"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    ListBox = new QListWidget(this);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    ListBox->addItems({QStringLiteral("IDC_APPSTARTING"), QStringLiteral("IDC_ARROW"), QStringLiteral("IDC_CROSS"),
                       QStringLiteral("IDC_IBEAM"), QStringLiteral("IDC_ICON"), QStringLiteral("IDC_NO"),
                       QStringLiteral("IDC_SIZE"), QStringLiteral("IDC_SIZEALL"), QStringLiteral("IDC_SIZENESW"),
                       QStringLiteral("IDC_SIZENS"), QStringLiteral("IDC_SIZENWSE"), QStringLiteral("IDC_SIZEWE"),
                       QStringLiteral("IDC_UPARROW"), QStringLiteral("IDC_WAIT")});
    RadioButton2 = new QRadioButton(QStringLiteral("Из файла"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    Edit = new QLineEdit(this);
    Edit->setObjectName(QStringLiteral("Edit"));
    Button1 = new QPushButton(QStringLiteral("..."), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFixedWidth(24);
    OpenDialog1 = std::make_unique<FileDialog>(
        FileDialog::Kind::Open, QStringLiteral("Открыть"),
        QStringLiteral("Cursors [*.cur]|*.cur|Animated Cursors [*.ani]|*.ani|All Files [*.*]|*.*"));
    RadioButton3 = new QRadioButton(QStringLiteral("Из ресурсов"), this);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton3->setEnabled(false);
    ComboBox = new QComboBox(this);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    ComboBox->setEnabled(false);

    Label1 = new QLabel(QStringLiteral("Размер:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(FormatByteCount(0), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QStringLiteral("Просмотр:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Image1 = new QLabel(Bevel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(49, 49);
    Image1->setAlignment(Qt::AlignCenter);
    auto* bevelLayout = new QVBoxLayout(Bevel1);
    bevelLayout->setContentsMargins(4, 4, 4, 4);
    bevelLayout->addWidget(Image1, 0, Qt::AlignCenter);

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
    auto* res = new QHBoxLayout;
    res->addWidget(RadioButton3);
    res->addWidget(ComboBox, 1);
    grid->addLayout(res, 6, 0);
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
    grid->addLayout(buttons, 7, 0, 1, 2);
    ClientLayout()->addLayout(grid);

    OnListClick(ListBox, this, [this] { ListBoxClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
}

void TfrmCursor::ListBoxClick() {
    RadioButton1->setChecked(true);
    const int index = SelectedIndex(ListBox);
    if (index < 0) {
        Image1->clear();
        return;
    }
    const QString name = ListBox->item(index)->text();
    const QPixmap cursor = StandardCursor(name);
    if (cursor.isNull()) {
        MessageDlg(QStringLiteral("Неудается загрузить значок с именем '") + name + u'\'', ApplicationTitle(),
                   MsgIcon::Error, mbOK, this);
        return;
    }
    Image1->setPixmap(cursor);
}

QString TfrmCursor::GetCursorSpec() const {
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

void TfrmCursor::PresetCursor(const QString& value) {
    if (value.startsWith(QLatin1String("IDC"))) {
        RadioButton1->setChecked(true);
        SelectIndex(ListBox, IndexOfEntry(ListBox, value));
    } else {
        RadioButton2->setChecked(true);
        Edit->setText(value);
    }
}

}  // namespace qx

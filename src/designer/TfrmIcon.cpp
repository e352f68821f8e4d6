#include "designer/TfrmIcon.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "designer/TfrmObjInsp.h"

namespace qx {

TfrmIcon* frmIcon = nullptr;

namespace {

constexpr int kPictureSize = 32;

// The fill is needed because a new QPixmap has undefined content, and the callers paint only part
// of the square.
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
    // The half-pixel offset lets the 1-pixel pen cover 1 to 31 on both axes, leaving one clear
    // pixel at each edge of the 32-pixel picture.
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
    // The frame's lines lie at x = 2 and x = 29, so a bar 26 pixels wide from x = 3 ends at 28,
    // just inside it.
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

// A style without a picture for this message icon yields a null pixmap, and only then are the
// colour and glyph used.
QPixmap StylePicture(QStyle::StandardPixmap which, const QColor& fill, const QString& glyph) {
    const QIcon icon = QApplication::style()->standardIcon(which);
    const QPixmap p = icon.pixmap(kPictureSize, kPictureSize);
    return p.isNull() ? DrawnSign(fill, glyph) : p;
}

// The standard icon of an IDI_ name; null for any other text.
QPixmap StandardIcon(const QString& name) {
    // The match is exact and respects letter case, so these spellings must agree with the
    // standardNames list in the constructor.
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

// OpenDialog and Image are references bound to members of the base class, which is fully
// constructed before they are initialised.
TfrmIcon::TfrmIcon()
    : StandardOrFileDialog({.formName = QStringLiteral("frmIcon"),
                            .caption = QStringLiteral("Выбор значка"),
                            .width = 292,
                            .height = 216,
                            .standardNames = {QStringLiteral("IDI_APPLICATION"), QStringLiteral("IDI_ASTERISK"),
                                              QStringLiteral("IDI_EXCLAMATION"), QStringLiteral("IDI_HAND"),
                                              QStringLiteral("IDI_QUESTION"), QStringLiteral("IDI_WINLOGO")},
                            .standardPrefix = QStringLiteral("IDI"),
                            .fileFilter = QStringLiteral("Icons [*.ico]|*.ico|All Files [*.*]|*.*"),
                            .previewName = QStringLiteral("Image"),
                            .resourceShown = false,
                            .standardPicture = StandardIcon,
                            .loadError = QStringLiteral("Неудается загрузить значок с именем '"),
                            .presetPreviews = true}),
      OpenDialog(m_openDialog),
      Image(m_preview) {}

void TfrmIcon::btnOKClick() {
    QString value = GetIconSpec();
    if (!CheckChosen(value))
        return;
    TValueListEditor* sheet = frmObjInspector->vle;
    const QString owner = sheet->Value(0);
    if (owner == QLatin1String("Form"))
        sheet->SetValue(10, value);
    else if (owner == QLatin1String("trayicon"))
        sheet->SetValue(3, value);
    Hide();
}

}  // namespace qx

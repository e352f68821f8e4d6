#include "designer/TfrmCursor.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

#include "designer/TfrmObjInsp.h"
#include "platform/MessageBox.h"

namespace qx {

TfrmCursor* frmCursor = nullptr;

namespace {

constexpr int kPictureSize = 32;

// A filled arrow head at tip, pointing away from from.
void ArrowHead(QPainter& g, QPointF tip, QPointF from) {
    // The unit vector runs from the tip back along the shaft, and the head is 6 long and 8 wide.
    // For tip (16,3) and from (16,29) unit is (0,1), the base centre is (16,9) and the corners are
    // (12,9) and (20,9).
    const QLineF back(tip, from);
    const double len = back.length();
    // Two equal points give no direction, and the division below would be by zero.
    if (len <= 0)
        return;
    const QPointF unit = (from - tip) / len;
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = tip + unit * 6;
    g.drawPolygon(QPolygonF({tip, base + normal * 4, base - normal * 4}));
}

// Each end serves as the tail of the other, so the heads point outwards.
void DoubleArrow(QPainter& g, QPointF a, QPointF b) {
    g.drawLine(a, b);
    ArrowHead(g, a, b);
    ArrowHead(g, b, a);
}

void Arrow(QPainter& g) {
    g.drawPolygon(QPolygonF({{2, 2}, {2, 22}, {7, 17}, {11, 26}, {14, 25}, {10, 16}, {17, 16}}));
}

// The outline passes through the centre twice, which makes two triangles that meet there.
void Hourglass(QPainter& g, QRectF r) {
    g.drawPolygon(QPolygonF({r.topLeft(), r.topRight(), r.center(), r.bottomRight(), r.bottomLeft(), r.center()}));
}

// A picture of the system cursor of an IDC_ name; null for any other text.
QPixmap StandardCursor(const QString& name) {
    QPixmap p(kPictureSize, kPictureSize);
    // A new pixmap has undefined content, so it is cleared before anything is drawn.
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
        // The ring has radius 11 around (16,16). The bar from (8,8) to (24,24) reaches about 11.3
        // from the centre, so its ends meet the ring.
        g.setPen(QPen(Qt::black, 3));
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(c, 11, 11);
        g.drawLine(QPointF(8, 8), QPointF(24, 24));
    } else if (name == QLatin1String("IDC_SIZE") || name == QLatin1String("IDC_SIZEALL")) {
        // The arrow heads are filled with the current brush; the white set above would leave them
        // hollow.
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

// The base class is built first, so m_openDialog and m_preview exist when the two references are
// bound to them. Each name listed here has a branch in StandardCursor; a name added without one
// would get a null picture.
TfrmCursor::TfrmCursor()
    : StandardOrFileDialog(
          {.formName = QStringLiteral("frmCursor"),
           .caption = QStringLiteral("Выбор курсора"),
           .width = 315,
           .height = 219,
           .standardNames = {QStringLiteral("IDC_APPSTARTING"), QStringLiteral("IDC_ARROW"),
                             QStringLiteral("IDC_CROSS"), QStringLiteral("IDC_IBEAM"), QStringLiteral("IDC_ICON"),
                             QStringLiteral("IDC_NO"), QStringLiteral("IDC_SIZE"), QStringLiteral("IDC_SIZEALL"),
                             QStringLiteral("IDC_SIZENESW"), QStringLiteral("IDC_SIZENS"),
                             QStringLiteral("IDC_SIZENWSE"), QStringLiteral("IDC_SIZEWE"),
                             QStringLiteral("IDC_UPARROW"), QStringLiteral("IDC_WAIT")},
           .standardPrefix = QStringLiteral("IDC"),
           .fileFilter = QStringLiteral("Cursors [*.cur]|*.cur|Animated Cursors [*.ani]|*.ani|All Files [*.*]|*.*"),
           .previewName = QStringLiteral("Image1"),
           .resourceShown = true,
           .standardPicture = StandardCursor,
           .loadError = QStringLiteral("Неудается загрузить значок с именем '"),
           .presetPreviews = false}),
      OpenDialog1(m_openDialog),
      Image1(m_preview) {}

void TfrmCursor::btnOKClick() {
    QString value = GetCursorSpec();
    if (!CheckChosen(value))
        return;
    TValueListEditor* sheet = frmObjInspector->vle;
    if (sheet->Value(0) == QLatin1String("Form"))
        sheet->SetValue(5, value);
    else
        MessageDlg(QStringLiteral("Невозможно применить курсор"), ApplicationTitle(), MsgIcon::Error, mbOK, this);
    Hide();
}

}  // namespace qx

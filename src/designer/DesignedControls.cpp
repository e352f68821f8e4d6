#include "designer/DesignedControls.h"

#include <QMouseEvent>
#include <QPainter>

namespace qx {

// None gives an empty prefix. The switch has no default label, which lets a compiler warn when a
// new kind is added without one.
QString KindPrefix(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button: return QStringLiteral("button");
        case ControlKind::Label: return QStringLiteral("label");
        case ControlKind::Edit: return QStringLiteral("edit");
        case ControlKind::Memo: return QStringLiteral("memo");
        case ControlKind::RichEdit: return QStringLiteral("richedit");
        case ControlKind::CheckBox: return QStringLiteral("checkbox");
        case ControlKind::RadioButton: return QStringLiteral("radiobtn");
        case ControlKind::ComboBox: return QStringLiteral("combobox");
        case ControlKind::ListBox: return QStringLiteral("listbox");
        case ControlKind::GroupBox: return QStringLiteral("groupbox");
        case ControlKind::Image: return QStringLiteral("image");
        case ControlKind::OpenDialog: return QStringLiteral("opendlg");
        case ControlKind::SaveDialog: return QStringLiteral("savedlg");
        case ControlKind::TrayIcon: return QStringLiteral("trayicon");
        case ControlKind::Shape: return QStringLiteral("shape");
        case ControlKind::Bevel: return QStringLiteral("bevel");
        case ControlKind::None: break;
    }
    return QString();
}

void FitToContent(QWidget* control, ControlKind kind) {
    switch (kind) {
        case ControlKind::Label: control->adjustSize(); break;
        case ControlKind::OpenDialog:
        case ControlKind::SaveDialog:
        case ControlKind::TrayIcon:
            if (auto* picture = qobject_cast<QLabel*>(control); picture && !picture->pixmap().isNull())
                control->resize(picture->pixmap().size());
            break;
        default: break;
    }
}

// The tag is a Qt dynamic property, so any QObject can carry it without a common base class. A
// null control or one never tagged reads as 0, but SetControlTag needs a real object.
int ControlTag(const QObject* control) { return control ? control->property("Tag").toInt() : 0; }
void SetControlTag(QObject* control, int tag) { control->setProperty("Tag", tag); }

TMyButton::TMyButton(QWidget* owner) : QPushButton(owner) {}

void TMyButton::mouseDoubleClickEvent(QMouseEvent* e) {
    // The double click goes to the handler alone, when one is set.
    if (e->button() == Qt::LeftButton) {
        if (OnDblClick)
            OnDblClick(this);
        // A left double click ends here even with no handler set. The base class would otherwise
        // treat it as another press.
        return;
    }
    QPushButton::mouseDoubleClickEvent(e);
}

TShape::TShape(QWidget* owner) : QWidget(owner) {}

void TShape::SetShapeType(Type t) {
    m_type = t;
    update();
}
void TShape::SetBrushColor(const QColor& c) {
    m_brush = c;
    update();
}
// Clear overrides the brush colour without losing it, so turning it off brings the last colour
// back.
void TShape::SetBrushClear(bool on) {
    m_brushClear = on;
    update();
}
void TShape::SetPenColor(const QColor& c) {
    m_pen = c;
    update();
}
void TShape::SetPenWidth(int w) {
    m_penWidth = w;
    update();
}
void TShape::SetPenStyle(Qt::PenStyle s) {
    m_penStyle = s;
    update();
}

void TShape::SetInsideFrame(bool on) {
    m_insideFrame = on;
    update();
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen pen(m_pen, m_penWidth, m_penStyle);
    p.setPen(m_penStyle == Qt::NoPen ? Qt::NoPen : pen);
    p.setBrush(m_brushClear ? QBrush(Qt::NoBrush) : QBrush(m_brush));
    // A wide pen is centred on the outline; inside the frame it stays within the bounds.
    const int half = m_insideFrame ? m_penWidth / 2 + m_penWidth % 2 : m_penWidth / 2;
    // The extra 1 is there because Qt draws an outline one pixel beyond a rectangle's right and
    // bottom edges. For a 100 by 50 widget and pen width 3, half is 1 and the rectangle is 97 by
    // 47. Inside the frame half is 2, which gives 95 by 45.
    QRect r = rect().adjusted(half, half, -half - 1, -half - 1);
    if (m_type == Type::Square || m_type == Type::RoundSquare || m_type == Type::Circle) {
        // The equal-sided types take the shorter side and are centred: 97 by 47 at (1, 1) becomes
        // 47 by 47 at (26, 1).
        const int side = std::min(r.width(), r.height());
        r = QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
    }
    // Square falls to the default with Rectangle, as its sides are already equal. The rounded
    // types use a quarter of each side as corner radius.
    switch (m_type) {
        case Type::Ellipse:
        case Type::Circle: p.drawEllipse(r); break;
        case Type::RoundRect:
        case Type::RoundSquare: p.drawRoundedRect(r, r.width() / 4.0, r.height() / 4.0); break;
        default: p.drawRect(r); break;
    }
}

}  // namespace qx

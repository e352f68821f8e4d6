#pragma once
// A small square that shows a colour (its brush colour); the options dialog keeps
// colour settings in these.
#include <QColor>
#include <QFrame>

namespace qx {

class ColorShape : public QFrame {
    Q_OBJECT
public:
    explicit ColorShape(const QColor& color, QWidget* parent = nullptr) : QFrame(parent) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setFixedSize(20, 20);
        setAutoFillBackground(true);
        SetBrushColor(color);
    }
    QColor BrushColor() const { return m_color; }
    void SetBrushColor(const QColor& c) {
        m_color = c;
        QPalette p = palette();
        p.setColor(QPalette::Window, c);
        setPalette(p);
    }

private:
    QColor m_color;
};

}  // namespace qx

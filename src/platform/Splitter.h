#pragma once
// A horizontal splitter bar that resizes the control below it while it is dragged.
// The bar and its control are hidden by making both 0 pixels high.
#include <QPointer>
#include <QWidget>

namespace qx {

class TSplitter : public QWidget {
    Q_OBJECT
public:
    TSplitter(QWidget* below, QWidget* parent = nullptr);
    int Height() const { return height(); }
    void SetHeight(int h) { setFixedHeight(h); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QPointer<QWidget> m_below;
    int m_pressY = 0;
    int m_startHeight = 0;
};

}  // namespace qx

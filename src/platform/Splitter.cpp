/*
 * Lets a drag resize the control below: the press stores the pointer's y and the control's height,
 * and moves work from those.
 */
#include "platform/Splitter.h"

#include <QMouseEvent>

namespace qx {

TSplitter::TSplitter(QWidget* below, QWidget* parent) : QWidget(parent), m_below(below) {
    setCursor(Qt::SplitVCursor);
    setFixedHeight(0);
}

void TSplitter::mousePressEvent(QMouseEvent* e) {
    m_pressY = int(e->globalPosition().y());
    m_startHeight = m_below ? m_below->height() : 0;
}

void TSplitter::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton) || !m_below)
        return;
    // From height 100, dragging up 30 pixels gives 130.
    const int h = std::max(0, m_startHeight - (int(e->globalPosition().y()) - m_pressY));
    m_below->setFixedHeight(h);
}

}  // namespace qx

/*
 * Builds a row of sunken labels, one per given width; the trailing stretch takes the spare room,
 * so panels stay at the left and are addressed by index.
 */
#include "platform/StatusBar.h"

#include <QHBoxLayout>

namespace qx {

TStatusBar::TStatusBar(const QList<int>& widths, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    for (int w : widths) {
        auto* panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFixedWidth(w);
        layout->addWidget(panel);
        m_panels.append(panel);
    }
    layout->addStretch(1);
}

}  // namespace qx

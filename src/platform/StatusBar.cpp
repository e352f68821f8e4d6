#include "platform/StatusBar.h"

#include <QHBoxLayout>

namespace qx {

TStatusBar::TStatusBar(const QList<int>& widths, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    for (int i = 0; i < widths.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        const bool last = i == widths.size() - 1;
        if (last) {
            // Its text never widens the bar (and with it the window): it is cut instead.
            panel->setMinimumWidth(widths[i]);
            panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        } else {
            panel->setFixedWidth(widths[i]);
        }
        layout->addWidget(panel, last ? 1 : 0);
        m_panels.append(panel);
    }
    if (widths.isEmpty())
        layout->addStretch(1);
}

}  // namespace qx

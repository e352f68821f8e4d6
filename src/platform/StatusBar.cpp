#include "platform/StatusBar.h"

#include <QHBoxLayout>

#include <algorithm>
#include <cmath>

namespace qx {

namespace {
// The panel widths are pixels of a Windows status bar, whose 8-point font draws a digit 5
// pixels wide; they grow with a wider font, so that "Строка 12345:20000" fits where it
// would fit there.
constexpr double kDesignedDigitWidth = 5.0;
}  // namespace

TStatusBar::TStatusBar(const QList<int>& designed, QWidget* parent) : QWidget(parent) {
    const double scale = std::max(1.0, fontMetrics().horizontalAdvance(u'0') / kDesignedDigitWidth);
    QList<int> widths;
    for (int w : designed)
        widths.append(int(std::lround(w * scale)));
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

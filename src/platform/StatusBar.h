#pragma once
// A status bar of text panels side by side: fixed widths, and the last one takes the rest
// of the bar (at least its own width), so a long text there shows whole while it fits.
#include <QLabel>
#include <QList>
#include <QWidget>

namespace qx {

class TStatusBar : public QWidget {
    Q_OBJECT
public:
    // Panels of the given widths (the last one takes the rest of the bar).
    TStatusBar(const QList<int>& widths, QWidget* parent = nullptr);

    int PanelCount() const { return int(m_panels.size()); }
    QString Text(int panel) const { return m_panels.at(panel)->text(); }
    void SetText(int panel, const QString& text) { m_panels.at(panel)->setText(text); }
    const QLabel* Panel(int panel) const { return m_panels.at(panel); }

private:
    QList<QLabel*> m_panels;
};

}  // namespace qx

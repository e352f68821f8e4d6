#pragma once
// A status bar of fixed-width text panels side by side.
#include <QLabel>
#include <QList>
#include <QWidget>

namespace qx {

class TStatusBar : public QWidget {
    Q_OBJECT
public:
    TStatusBar(const QList<int>& widths, QWidget* parent = nullptr);

    int PanelCount() const { return int(m_panels.size()); }
    QString Text(int panel) const { return m_panels.at(panel)->text(); }
    void SetText(int panel, const QString& text) { m_panels.at(panel)->setText(text); }

private:
    QList<QLabel*> m_panels;
};

}  // namespace qx

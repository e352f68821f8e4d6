#pragma once
// The colour dialog as an object that keeps its colour between uses. Tests answer
// Execute from a queue instead of showing a dialog.
#include <QColor>
#include <QList>
#include <optional>

class QWidget;

namespace qx {

class ColorDialog {
public:
    QColor Color() const { return m_color; }
    void SetColor(const QColor& c) { m_color = c; }
    // True with Color set when the user confirmed; Cancel leaves Color as it was.
    bool Execute(QWidget* owner = nullptr);

    static void InstallHook();
    static void UninstallHook();
    // nullopt answers Cancel.
    static void QueueAnswer(std::optional<QColor> answer);
    // The colours the dialog was opened with while hooked.
    static const QList<QColor>& Presets();

private:
    QColor m_color = Qt::black;
};

}  // namespace qx

/*
 * Lets the user pick a colour in a QColorDialog, or takes the answer from a queue while the hook
 * is installed. The hook state is one static object shared by all dialogs. Installing resets it,
 * so answers must be queued after InstallHook.
 */
#include "platform/ColorDialog.h"

#include "platform/Application.h"

#include <QColorDialog>

namespace qx {

namespace {
struct Hook {
    bool installed = false;
    QList<std::optional<QColor>> answers;
    QList<QColor> presets;
};
Hook& TheHook() {
    static Hook h;
    return h;
}
}  // namespace

bool ColorDialog::Execute(QWidget* owner) {
    Hook& hook = TheHook();
    if (hook.installed) {
        hook.presets.append(m_color);
        // An empty queue counts as Cancel, so Execute does not block.
        const std::optional<QColor> a = hook.answers.isEmpty() ? std::nullopt : hook.answers.takeFirst();
        if (!a)
            return false;
        m_color = *a;
        return true;
    }
    QColorDialog dlg(m_color, owner);
    if (ExecDialog(dlg) != QDialog::Accepted)
        return false;
    m_color = dlg.selectedColor();
    return true;
}

void ColorDialog::InstallHook() {
    TheHook() = Hook{};
    TheHook().installed = true;
}
void ColorDialog::UninstallHook() { TheHook() = Hook{}; }
void ColorDialog::QueueAnswer(std::optional<QColor> answer) { TheHook().answers.append(answer); }
const QList<QColor>& ColorDialog::Presets() { return TheHook().presets; }

}  // namespace qx

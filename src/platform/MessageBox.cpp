/*
 * Shows a message box through Qt or, while the hook is installed, records the call and answers it
 * at once without creating a widget. Both ways take and return the same button and result codes,
 * so callers need no test branch. The hook's state is one object shared by the whole process, and
 * queued answers are used up in call order.
 */
#include "platform/MessageBox.h"

#include "platform/Application.h"

#include <QApplication>
#include <QMessageBox>

namespace qx {

namespace {

struct HookState {
    bool installed = false;
    QList<int> answers;
    QList<MessageBoxRecord> shown;
    int beeps = 0;
};

HookState& Hook() {
    // Built on first use, so even a call during static initialization finds it ready.
    static HookState state;
    return state;
}

QString& Title() {
    static QString title;
    return title;
}

// The order of the tests decides: mbYes | mbNo | mbCancel (14) gives mrCancel, mbYes | mbNo (12)
// gives mrNo.
int DefaultAnswer(int buttons) {
    if (buttons & mbCancel)
        return mrCancel;
    if (buttons & mbNo)
        return mrNo;
    return mrOk;
}

}  // namespace

QString ApplicationTitle() { return Title(); }
void SetApplicationTitle(const QString& title) { Title() = title; }

int MessageDlg(const QString& text, const QString& caption, MsgIcon icon, int buttons, QWidget* owner) {
    HookState& hook = Hook();
    if (hook.installed) {
        // A queued answer is returned as it is, without a check that its button was offered.
        const int result = hook.answers.isEmpty() ? DefaultAnswer(buttons) : hook.answers.takeFirst();
        hook.shown.append({text, caption, icon, buttons, result});
        return result;
    }
    QMessageBox box(owner);
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
        case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::None: break;
    }
    // Button bits and results are separate numberings: 8 is mbNo as a button but mrAll as a
    // result.
    struct Pair { int button; QMessageBox::StandardButton std; int result; };
    const Pair pairs[] = {{mbYes, QMessageBox::Yes, mrYes}, {mbNo, QMessageBox::No, mrNo},
                          {mbOK, QMessageBox::Ok, mrOk}, {mbCancel, QMessageBox::Cancel, mrCancel},
                          {mbAll, QMessageBox::YesToAll, mrAll}};
    QMessageBox::StandardButtons std;
    for (const Pair& p : pairs)
        if (buttons & p.button)
            std |= p.std;
    box.setStandardButtons(std);
    const int pressed = ExecDialog(box);
    for (const Pair& p : pairs)
        if (pressed == p.std)
            return p.result;
    // Reached when the dialog's code matches no row of the table.
    return DefaultAnswer(buttons);
}

void MessageBeep() {
    if (Hook().installed)
        ++Hook().beeps;
    else
        QApplication::beep();
}

void ShowException(const QString& message) {
    MessageDlg(message, ApplicationTitle(), MsgIcon::Error, mbOK);
}

void MessageBoxHook::Install() {
    Hook().installed = true;
    // Answers queued before this call are dropped, so queue them after installing.
    Clear();
}

void MessageBoxHook::Uninstall() {
    Hook().installed = false;
    Clear();
}

bool MessageBoxHook::Installed() { return Hook().installed; }
void MessageBoxHook::Answer(int result) { Hook().answers.append(result); }
// The reference is to the live list: later boxes add to it and Clear empties it.
const QList<MessageBoxRecord>& MessageBoxHook::Shown() { return Hook().shown; }

void MessageBoxHook::Clear() {
    Hook().answers.clear();
    Hook().shown.clear();
    Hook().beeps = 0;
}

int MessageBoxHook::Beeps() { return Hook().beeps; }

}  // namespace qx

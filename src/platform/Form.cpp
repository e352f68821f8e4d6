/*
 * Turns Qt's show, close, resize and state events into the Form... calls that a form reacts to.
 * Closing runs in two steps, first the query and then the choice of an action, and either can keep
 * the window open. The main form, the terminated flag and the modal hook are static state shared
 * by all forms; closing the main form sets the flag and quits the application.
 */
#include "platform/Form.h"

#include "platform/Application.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QWindowStateChangeEvent>

namespace qx {

namespace {
// A QPointer becomes null when the form is destroyed, so MainForm() does not return a dangling
// pointer.
QPointer<TForm> g_mainForm;
bool g_terminated = false;
bool g_modalHook = false;
QStringList g_modalShown;

WindowState FromQt(Qt::WindowStates s) {
    // Qt can set both flags at once for a maximized window that was minimized, so the order
    // decides: such a window counts as Minimized.
    if (s & Qt::WindowMinimized)
        return WindowState::Minimized;
    if (s & Qt::WindowMaximized)
        return WindowState::Maximized;
    return WindowState::Normal;
}
}  // namespace

TForm::TForm(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(name);
    setWindowTitle(name);
    m_outer = new QVBoxLayout(this);
    m_outer->setContentsMargins(0, 0, 0, 0);
    m_outer->setSpacing(0);
    m_client = new QVBoxLayout;
    m_client->setContentsMargins(0, 0, 0, 0);
    m_client->setSpacing(0);
    m_outer->addLayout(m_client, 1);
}

WindowState TForm::State() const { return FromQt(windowState()); }

void TForm::SetState(WindowState state) {
    // Only the size states are cleared; other flags, such as the active one, are kept.
    Qt::WindowStates s = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    if (state == WindowState::Maximized)
        s |= Qt::WindowMaximized;
    else if (state == WindowState::Minimized)
        s |= Qt::WindowMinimized;
    setWindowState(s);
}

int TForm::ClientHeight() const { return height() - (m_menu ? m_menu->sizeHint().height() : 0); }

void TForm::SetMenu(QMenuBar* menu) {
    if (m_menu == menu)
        return;
    // The menu is released only while it is still this form's child; one already moved to another
    // form must not be hidden there.
    if (m_menu && m_menu->parentWidget() == this) {
        m_outer->setMenuBar(nullptr);
        m_menu->hide();
    }
    m_menu = menu;
    if (!menu)
        return;
    // The former owner has to let go before setParent below, because its own SetMenu detaches only
    // a menu whose parent it still is.
    if (auto* owner = qobject_cast<TForm*>(menu->parentWidget()); owner && owner != this)
        owner->SetMenu(nullptr);
    m_outer->setMenuBar(menu);
    menu->setParent(this);
    // Changing the parent hides a widget, so the menu must be shown again.
    menu->show();
}

void TForm::ShowModal() {
    if (g_modalHook) {
        g_modalShown.append(objectName());
        return;
    }
    // Must precede show(): Qt applies a change of modality to a visible window only after it is
    // hidden and shown again.
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    // The caller waits here until the form is hidden, while the nested loop sleeps between events.
    while (isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    setWindowModality(Qt::NonModal);
}

void TForm::SetModalHook(bool installed) {
    g_modalHook = installed;
    g_modalShown.clear();
}

QStringList TForm::ModalShown() { return g_modalShown; }

TForm* TForm::MainForm() { return g_mainForm; }
void TForm::SetMainForm(TForm* form) { g_mainForm = form; }
bool TForm::Terminated() { return g_terminated; }
void TForm::ResetTerminated() { g_terminated = false; }

void TForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, for instance on restoring a minimized
    // window, and must not run FormShow again.
    if (!e->spontaneous())
        FormShow();
}

void TForm::closeEvent(QCloseEvent* e) {
    bool canClose = true;
    // A close query that fails (a save that could not be written) keeps the window open.
    if (!RunReported([&] { FormCloseQuery(canClose); }))
        canClose = false;
    if (!canClose) {
        e->ignore();
        return;
    }
    CloseAction action = CloseAction::Hide;
    FormClose(action);
    // Any action other than None accepts the close; Hide is the preset for a FormClose that
    // changes nothing.
    if (action == CloseAction::None) {
        e->ignore();
        return;
    }
    e->accept();
    if (this == g_mainForm) {
        g_terminated = true;
        QCoreApplication::quit();
    }
}

void TForm::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    FormResize();
}

void TForm::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        const auto* se = static_cast<QWindowStateChangeEvent*>(e);
        const WindowState old = FromQt(se->oldState());
        const WindowState now = State();
        // The event also reports states that FromQt does not tell apart: going from normal to full
        // screen is Normal both times and calls nothing.
        if (old != now) {
            FormStateChange(old, now);
            FormResize();
        }
    } else if (e->type() == QEvent::ActivationChange && !isActiveWindow()) {
        // The event comes on gaining and on losing activation; only the loss is passed on.
        FormDeactivate();
    }
}

}  // namespace qx

#include "platform/Form.h"

#include "platform/Application.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QWindowStateChangeEvent>

namespace qx {

namespace {
// A QPointer becomes null when the form is destroyed, so MainForm() does not return a dangling
// pointer.
QPointer<TForm> g_mainForm;
bool g_terminated = false;
bool g_modalHook = false;
QStringList g_modalShown;

// Every item of a menu tree, submenus included.
void CollectItems(const QList<QAction*>& actions, QList<QAction*>& out) {
    for (QAction* a : actions) {
        out.append(a);
        if (a->menu())
            CollectItems(a->menu()->actions(), out);
    }
}

// The window's own shortcut for the key (an item of its own menus or controls, or a
// shortcut object), run; false when it has none.
bool RunOwnShortcut(QWidget* window, const QKeySequence& key) {
    if (!window)
        return false;
    QList<QAction*> actions = window->actions() + window->findChildren<QAction*>();
    for (const QWidget* w : window->findChildren<QWidget*>())
        actions += w->actions();
    for (QAction* a : actions)
        if (a->shortcutContext() != Qt::ApplicationShortcut && a->isEnabled() && a->isVisible() &&
            a->shortcuts().contains(key)) {
            a->trigger();
            return true;
        }
    for (QShortcut* s : window->findChildren<QShortcut*>())
        if (s->isEnabled() && s->keys().contains(key)) {
            emit s->activated();
            return true;
        }
    return false;
}

// The items of the application menu are application-wide shortcuts, so Qt offers a key
// to them from any window that no modal window blocks, once the focused control has
// declined it. When the active window has a shortcut of its own for the same key, Qt
// finds two and calls the key ambiguous: then the window's own one runs.
class ApplicationMenuKeys : public QObject {
public:
    explicit ApplicationMenuKeys(QMenuBar* menu) : QObject(menu), m_menu(menu) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        if (e->type() != QEvent::Shortcut || !static_cast<QShortcutEvent*>(e)->isAmbiguous())
            return QObject::eventFilter(receiver, e);
        const QKeySequence key = static_cast<QShortcutEvent*>(e)->key();
        QList<QAction*> items;
        CollectItems(m_menu->actions(), items);
        const auto item = std::find_if(items.begin(), items.end(), [&](QAction* a) {
            return a->isEnabled() && a->isVisible() && a->shortcuts().contains(key);
        });
        if (item == items.end())
            return QObject::eventFilter(receiver, e);  // not the menu's key
        if (!RunOwnShortcut(QApplication::activeWindow(), key))
            (*item)->trigger();
        return true;
    }

private:
    QMenuBar* m_menu;
};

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
    Qt::WindowStates s = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    if (state == WindowState::Maximized)
        s |= Qt::WindowMaximized;
    else if (state == WindowState::Minimized)
        s |= Qt::WindowMinimized;
    setWindowState(s);
    // As on Windows, a shown window that is restored or maximised becomes the active one;
    // a window system without a window manager would leave the keyboard where it was.
    if (state != WindowState::Minimized && isVisible())
        activateWindow();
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

void TForm::SetApplicationMenu(QMenuBar* menu) {
    QList<QAction*> items;
    CollectItems(menu->actions(), items);
    for (QAction* a : items)
        if (!a->shortcuts().isEmpty())
            a->setShortcutContext(Qt::ApplicationShortcut);
    new ApplicationMenuKeys(menu);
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
    if (e->spontaneous())
        return;
    QWidget* active = QApplication::activeWindow();
    m_activeBefore = active != this ? active : nullptr;
    // A window that is shown becomes the active one, likewise.
    activateWindow();
    if (m_position == FormPosition::ScreenCenter) {
        const QWidget* main = g_mainForm ? static_cast<QWidget*>(g_mainForm) : this;
        if (const QScreen* s = main->screen() ? main->screen() : QGuiApplication::primaryScreen()) {
            QRect r = frameGeometry();
            r.moveCenter(s->geometry().center());
            move(r.topLeft());
        }
    }
    FormShow();
}

void TForm::setVisible(bool visible) {
    const bool wasActive = !visible && isVisible() && isActiveWindow();
    QWidget::setVisible(visible);
    if (visible)
        return;
    // As with a dialog's owner on Windows: the window the user came from is active again,
    // so that the keys typed next go where they went before.
    if (wasActive && m_activeBefore && m_activeBefore->isVisible())
        m_activeBefore->activateWindow();
    m_activeBefore = nullptr;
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

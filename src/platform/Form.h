#pragma once
// The base of Quarrix's windows: a top-level widget with a caption, a window state, an
// optional menu bar that can move between windows, and the form events the windows
// implement (show, close query, close, resize, deactivate).
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

namespace qx {

enum class WindowState { Normal, Minimized, Maximized };
enum class CloseAction { None, Hide, Free };
// Where a window opens: where it was put, or centred on the screen of the main window
// (each time it is shown).
enum class FormPosition { Designed, ScreenCenter };

class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(const QString& name, QWidget* parent = nullptr);

    QString Name() const { return objectName(); }
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    WindowState State() const;
    void SetState(WindowState state);

    bool Visible() const { return isVisible(); }
    void SetVisible(bool on) { setVisible(on); }
    void setVisible(bool visible) override;
    void Show() { show(); }
    void Hide() { hide(); }
    // Shows the window modally and returns when it is hidden again. While the test hook
    // is installed it only records the window's name.
    void ShowModal();
    static void SetModalHook(bool installed);
    static QStringList ModalShown();

    // Asks the window to close (close query, then close event); true when it closed.
    bool Close() { return close(); }

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int v) { move(v, y()); }
    void SetTop(int v) { move(x(), v); }
    void SetWidth(int v) { resize(v, height()); }
    void SetHeight(int v) { resize(width(), v); }
    FormPosition Position() const { return m_position; }
    void SetPosition(FormPosition position) { m_position = position; }
    // Width and height of the area below the menu bar.
    int ClientWidth() const { return width(); }
    int ClientHeight() const;

    // The menu bar shown in this window (none = nullptr). Setting one takes it over from
    // the window that showed it.
    QMenuBar* Menu() const { return m_menu; }
    void SetMenu(QMenuBar* menu);

    // The area below the menu bar that holds the window's controls.
    QVBoxLayout* ClientLayout() const { return m_client; }

    // The menu whose shortcuts work from every window of the application, wherever its
    // menu bar is shown: a key goes to the menu unless the focused control takes it as
    // its own, a modal window is open (the key is that window's alone) or the active
    // window has a shortcut of its own for the same key (which comes first). Called once,
    // when the menu holds its items.
    static void SetApplicationMenu(QMenuBar* menu);

    // The application's main window: closing it ends the program.
    static TForm* MainForm();
    static void SetMainForm(TForm* form);
    static bool Terminated();
    static void ResetTerminated();

protected:
    virtual void FormShow() {}
    virtual void FormCloseQuery(bool& canClose) { Q_UNUSED(canClose); }
    virtual void FormClose(CloseAction& action) { Q_UNUSED(action); }
    virtual void FormResize() {}
    virtual void FormDeactivate() {}
    // The window state changed from old to now (maximise, minimise, restore).
    virtual void FormStateChange(WindowState old, WindowState now) { Q_UNUSED(old); Q_UNUSED(now); }

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QVBoxLayout* m_outer;
    QVBoxLayout* m_client;
    QPointer<QMenuBar> m_menu;
    FormPosition m_position = FormPosition::Designed;
    // The window that was active when this one was shown; it gets the activation back
    // when this one is hidden while active.
    QPointer<QWidget> m_activeBefore;
};

}  // namespace qx

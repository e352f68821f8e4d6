/*
 * Boots the application inside the test process on temporary folders and puts the environment back
 * afterwards. SetUp copies the data files, redirects three environment variables and installs the
 * dialog hooks. Start then creates the windows, runs the test's callback and shows the main
 * window. TearDown ends the application first and only then removes the hooks and restores the
 * variables.
 */
#include "support/AppFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include "app/Startup.h"
#include "platform/Cp1251.h"
#include "platform/FileDialog.h"
#include "platform/Form.h"
#include "workspace/TfrmCodeEdit.h"

namespace qx::test {

QStringList AppFixture::DataFiles() const {
    return QDir(QStringLiteral(QX_DATA_DIR)).entryList(QDir::Files);
}

void AppFixture::SetUp() {
    ASSERT_TRUE(m_appDir.isValid());
    ASSERT_TRUE(m_workDir.isValid());
    for (const QString& name : DataFiles())
        ASSERT_TRUE(QFile::copy(QStringLiteral(QX_DATA_DIR "/") + name, m_appDir.filePath(name))) << name.toStdString();
    // qgetenv gives a null array for an unset variable, which TearDown uses to tell "unset it
    // again" from "restore the old, perhaps empty, value".
    m_oldWinePrefix = qgetenv("WINEPREFIX");
    // The program's own data (the file associations) stays in the test's folder.
    m_oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", m_workDir.filePath(QStringLiteral("data")).toLocal8Bit());
    // The MASM32 package's folder, so start-up does not ask for it.
    QDir(m_workDir.path()).mkpath(QStringLiteral("wine/drive_c/masm32"));
    qputenv("WINEPREFIX", m_workDir.filePath(QStringLiteral("wine")).toLocal8Bit());
    // A stand-in desktop opener that records what it was asked to open.
    QDir(m_workDir.path()).mkpath(QStringLiteral("bin"));
    const QString opener = WorkPath("bin/xdg-open");
    QFile script(opener);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The log is found through $0, so it lands beside the script whatever the opener's working
    // folder is.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened.log\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_oldPath = qgetenv("PATH");
    qputenv("PATH", WorkPath("bin").toLocal8Bit() + ":" + m_oldPath);
    MessageBoxHook::Install();
    FileDialog::InstallHook();
    TForm::SetModalHook(true);
}

QStringList AppFixture::OpenedPaths() const {
    const QString log = WorkPath("bin/opened.log");
    // The opener runs as a process of its own, so its log can appear late. Up to 200 pumps of 10
    // ms wait for it, and a log that never appears gives an empty list.
    for (int i = 0; i < 200 && !QFile::exists(log); ++i)
        Pump(10);
    QFile f(log);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void AppFixture::TearDown() {
    Shutdown();
    MessageBoxHook::Uninstall();
    FileDialog::UninstallHook();
    TForm::SetModalHook(false);
    qputenv("PATH", m_oldPath);
    if (m_oldDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", m_oldDataHome);
    if (m_oldWinePrefix.isNull())
        qunsetenv("WINEPREFIX");
    else
        qputenv("WINEPREFIX", m_oldWinePrefix);
}

void AppFixture::Start(const QStringList& arguments, const std::function<void()>& beforeShow) {
    StartApplication(m_appDir.path(), arguments);
    // Set before the callback, so that TearDown still shuts the application down when beforeShow
    // fails.
    m_started = true;
    if (beforeShow)
        beforeShow();
    ShowMainWindowOnStart();
    Pump();
}

void AppFixture::Shutdown() {
    if (!m_started)
        return;
    // Cleared first, so a test may call Shutdown itself and the call from TearDown then does
    // nothing.
    m_started = false;
    ShutdownApplication();
}

QString AppFixture::AppPath(const QString& name) const { return m_appDir.filePath(name); }
QString AppFixture::WorkPath(const QString& name) const { return m_workDir.filePath(name); }

void AppFixture::WriteFile(const QString& path, const QStringList& lines) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteTextFileLines(path, lines);
}

QStringList AppFixture::ReadFile(const QString& path) { return ReadTextFileLines(path); }

void AppFixture::Pump(int ms) {
    QElapsedTimer t;
    t.start();
    // On a busy machine the code editor's 10 ms maximised-mode check may still be
    // pending when the time is up; it is waited for, within a generous bound.
    auto checkPending = [] { return frmCodeEdit && frmCodeEdit->Timer->isActive(); };
    // Pump(10) returns after about 10 ms when the timer is idle, and otherwise goes on until it
    // stops or 5 seconds have passed.
    while (t.elapsed() < ms || (checkPending() && t.elapsed() < 5000))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace qx::test

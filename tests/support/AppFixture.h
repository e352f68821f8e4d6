#pragma once
// Runs the whole start-up in-process on a temporary program folder holding copies of
// the data files, with message boxes and file dialogs answered by the test.
#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <QTemporaryDir>

#include "platform/MessageBox.h"

namespace qx::test {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Which data files the program folder gets (all shipped ones by default).
    virtual QStringList DataFiles() const;

    // Starts the application with these arguments and runs the loop's first step;
    // beforeShow runs between the windows' creation and the main window's showing.
    void Start(const QStringList& arguments = {}, const std::function<void()>& beforeShow = {});
    void Shutdown();

    // A file in the program folder / a scratch folder outside it.
    QString AppPath(const QString& name) const;
    QString WorkPath(const QString& name) const;
    // Writes a Windows-1251 text file (lines joined by CR LF).
    static void WriteFile(const QString& path, const QStringList& lines);
    static QStringList ReadFile(const QString& path);

    // Boxes shown so far.
    static QList<MessageBoxRecord> Boxes() { return MessageBoxHook::Shown(); }
    // Lets queued events run (timers of 10 ms included).
    static void Pump(int ms = 30);

    // The paths the desktop opener was started with (a stand-in records them).
    QStringList OpenedPaths() const;

    QTemporaryDir m_appDir;
    QTemporaryDir m_workDir;
    QByteArray m_oldWinePrefix;
    QByteArray m_oldPath;
    QByteArray m_oldDataHome;
    bool m_started = false;
};

}  // namespace qx::test

#pragma once
// Start-up and shut-down of the application: the shared state, the eighteen windows in
// their fixed order, and the message loop.
#include <QString>
#include <QStringList>

namespace qx {

// Puts Qt's Russian texts in force, initialises the shared state and creates the windows
// in order, running each one's creation handler; an exception in a handler is reported
// and start-up goes on.
void StartApplication(const QString& appDir, const QStringList& arguments);
// What the message loop does first: shows the main window unless the code editor
// opened a source from the command line; then start-up is over.
void ShowMainWindowOnStart();
// Destroys the windows (the main window's destruction handler last), runs the unit's
// finaliser and takes Qt's Russian texts out of force.
void ShutdownApplication();
// The whole program: start-up, the message loop, shut-down; returns 0.
int RunApplication(int argc, char** argv);

}  // namespace qx

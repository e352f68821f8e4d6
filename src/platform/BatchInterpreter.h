#pragma once
// A small interpreter for the build script outside Windows. It knows exactly the lines the
// build script is made of: "@echo off", ":label", "goto L", "if [not] exist NAME goto L",
// "if exist NAME del NAME", "if errorlevel N goto L", "dir PATTERN", "Pause" and a tool line
// (a quoted program path, its arguments and an optional final " > FILE" or " >> FILE").
// Nothing else: no variables but %1 and %~1 (the parameter without its surrounding
// quotes), no chaining, no pipes.
#include <QString>
#include <QStringList>

#include <functional>

namespace qx {

// One run of a tool line.
struct BatchToolCall {
    QString program;        // native path of the program file, as found
    QStringList arguments;  // the line's arguments, quotes removed
    QString workingFolder;  // the interpreter's working folder, as given
    QString outputFile;     // native path for standard output; empty: the interpreter's own
    bool append = false;    // ">>" rather than ">"
};

struct BatchEnvironment {
    QString workingFolder;  // names without a folder are taken from here
    // Runs a tool and returns its exit code; a tool that cannot start returns -1 after
    // reporting why. The output file has been created (or opened for appending) already.
    std::function<int(const BatchToolCall&)> runTool;
    std::function<void(const QString&)> out;  // standard output of the script's own lines
    std::function<void(const QString&)> err;  // its error output
    // The script's own faults (a line it does not know, a missing label, a tool that is
    // not there or cannot start, a file it cannot open or delete), each also sent to err.
    std::function<void(const QString&)> fault;
    // Waits for one key; returns at once at the end of the input.
    std::function<void()> waitKey;
    // Lines executed before the run is cut off (goto loops); 0 means no limit.
    int stepLimit = 0;
};

// Splits a line into words the way Windows programs read their command line: blanks
// separate, double quotes group and are removed, text next to quotes joins the word.
QStringList SplitBatchWords(const QString& text);

// The native path of a script name: drive paths through the wine prefix, relative names in
// the working folder, any letter case.
QString ResolveBatchName(const QString& name, const QString& workingFolder);

// The line with %~1 and %1 put in: the parameter without its surrounding quotes, and as
// given. The parameter's own text is not read again.
QString SubstituteBatchParameter(const QString& line, const QString& parameter);

// Runs the script text with its parameter and returns the final error level.
int RunBatchScript(const QString& script, const QString& parameter, const BatchEnvironment& env);

// Runs a tool program for a tool line: a Windows program (starting with "MZ") through wine,
// a script ("#!") or ELF program directly, with standard output to the call's output file
// and the working folder also given to it as PWD. Returns the exit code, -1 when it could
// not start (the reason goes to err, a fault of the script).
int RunBatchTool(const BatchToolCall& call, const std::function<void(const QString&)>& err);

// The program that runs Windows programs here; empty when wine is not installed.
QString WineProgram();
// True when the file is a Windows program (its first two bytes are "MZ").
bool IsWindowsProgram(const QString& nativePath);

}  // namespace qx

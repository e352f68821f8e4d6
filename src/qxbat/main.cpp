// qxbat: runs the build script outside Windows.
//   qxbat [--mark FILE] [--log FILE] SCRIPT [PARAMETER...]
// The working folder is the current one (as the caller named it through PWD). With --mark
// the file gets this process's id at the start and is removed at the end, so that a caller
// that started it through a terminal can tell when it ends. With --log the script's own
// faults are added to that file when the script ends (the build's assembler log, which the
// user sees). The script takes one parameter; words after the script are joined by blanks
// into it, as a terminal that splits a name with blanks passes them.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <termios.h>
#include <unistd.h>

#include "platform/BatchInterpreter.h"
#include "platform/Cp1251.h"

namespace {

// Adds the faults to the log: below what a tool wrote there, or, in a log that is empty,
// below two lines of its own, as a tool's log begins with its banner.
void AppendFaults(const QString& log, const QStringList& faults) {
    if (log.isEmpty() || faults.isEmpty())
        return;
    QFile f(log);
    const bool empty = !f.exists() || f.size() == 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QStringList lines;
    if (empty)
        lines << QStringLiteral("qxbat: assemble.bat") << QStringLiteral("Ошибки сценария сборки:");
    lines += faults;
    f.write(qx::EncodeCp1251(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString mark;
    QString log;
    while (args.size() >= 2 && (args[0] == QLatin1String("--mark") || args[0] == QLatin1String("--log"))) {
        (args[0] == QLatin1String("--mark") ? mark : log) = args[1];
        args = args.mid(2);
    }
    if (args.isEmpty()) {
        std::fputs("usage: qxbat [--mark FILE] [--log FILE] SCRIPT [PARAMETER...]\n", stderr);
        return 2;
    }
    const QString parameter = args.mid(1).join(u' ');
    if (!mark.isEmpty()) {
        QFile m(mark);
        if (m.open(QIODevice::WriteOnly | QIODevice::Truncate))
            m.write(QByteArray::number(qint64(getpid())));
    }
    QFile file(args[0]);
    int level = 1;
    QStringList faults;
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "qxbat: cannot read %s\n", qPrintable(args[0]));
        faults.append(QStringLiteral("Не удается прочитать сценарий сборки ") + args[0]);
    } else {
        QString folder = QDir::currentPath();
        const QString pwd = qEnvironmentVariable("PWD");
        if (!pwd.isEmpty() && QFileInfo(pwd).canonicalFilePath() == QDir::current().canonicalPath())
            folder = pwd;
        qx::BatchEnvironment env;
        env.workingFolder = folder;
        env.out = [](const QString& t) {
            std::fputs(t.toLocal8Bit().constData(), stdout);
            std::fflush(stdout);
        };
        env.err = [](const QString& t) {
            std::fprintf(stderr, "qxbat: %s\n", t.toLocal8Bit().constData());
            std::fflush(stderr);
        };
        env.fault = [&faults](const QString& t) { faults.append(t); };
        env.waitKey = [] {
            std::fflush(stdout);
            termios old{};
            const bool tty = isatty(0) && tcgetattr(0, &old) == 0;
            if (tty) {
                termios raw = old;  // one key, without waiting for Enter
                raw.c_lflag &= ~tcflag_t(ICANON | ECHO);
                raw.c_cc[VMIN] = 1;
                raw.c_cc[VTIME] = 0;
                tcsetattr(0, TCSANOW, &raw);
            }
            char c = 0;
            if (read(0, &c, 1) < 0) {
                // the end of the input also ends the wait
            }
            if (tty)
                tcsetattr(0, TCSANOW, &old);
        };
        env.runTool = [&env](const qx::BatchToolCall& call) {
            std::fflush(stdout);
            return qx::RunBatchTool(call, [&env](const QString& t) {
                env.err(t);
                env.fault(t);
            });
        };
        level = qx::RunBatchScript(qx::DecodeCp1251(file.readAll()), parameter, env);
    }
    AppendFaults(log, faults);
    if (!mark.isEmpty())
        QFile::remove(mark);
    return level;
}

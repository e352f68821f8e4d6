// qxbat: runs the build script outside Windows.
//   qxbat [--mark FILE] SCRIPT [PARAMETER]
// The working folder is the current one (as the caller named it through PWD). With --mark
// the file gets this process's id at the start and is removed at the end, so that a caller
// that started it through a terminal can tell when it ends.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <termios.h>
#include <unistd.h>

#include "platform/BatchInterpreter.h"
#include "platform/Cp1251.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString mark;
    if (args.size() >= 2 && args[0] == QLatin1String("--mark")) {
        mark = args[1];
        args = args.mid(2);
    }
    if (args.isEmpty() || args.size() > 2) {
        std::fputs("usage: qxbat [--mark FILE] SCRIPT [PARAMETER]\n", stderr);
        return 2;
    }
    if (!mark.isEmpty()) {
        QFile m(mark);
        if (m.open(QIODevice::WriteOnly | QIODevice::Truncate))
            m.write(QByteArray::number(qint64(getpid())));
    }
    QFile file(args[0]);
    int level = 1;
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "qxbat: cannot read %s\n", qPrintable(args[0]));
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
            return qx::RunBatchTool(call, env.err);
        };
        level = qx::RunBatchScript(qx::DecodeCp1251(file.readAll()), args.value(1), env);
    }
    if (!mark.isEmpty())
        QFile::remove(mark);
    return level;
}

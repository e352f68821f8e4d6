// The seeded mutation replay of the picture loader and the icon reader, run under the
// address and undefined-behaviour sanitizers by ./test.sh.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

#include "fuzz/PictureInput.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // "--seeds DIR": writes the seeds as fuzzer inputs into DIR and stops.
    if (argc == 3 && QByteArray(argv[1]) == "--seeds") {
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        int n = 0;
        for (const qx::fuzz::Sample& s : qx::fuzz::Seeds()) {
            QFile f(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("seed%1").arg(++n)));
            if (!f.open(QIODevice::WriteOnly) || f.write(qx::fuzz::FuzzInputOf(s)) < 0)
                return 1;
        }
        return 0;
    }
    const int decoded = qx::fuzz::ReplayMutations(2000);
    std::printf("picture replay: %d samples decoded\n", decoded);
    return 0;
}

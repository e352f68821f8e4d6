// The seeded mutation replay: every seed project file, and fixed mutations of each
// (truncations, bit flips, huge and negative numbers, long lines, duplicate sections,
// "Escaped=1" with a lone "\"), through the fuzz target's check. The same inputs on every
// run; a violation or a crash fails the run.
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <random>

#include "fuzz/ProjectFileCheck.h"

namespace {

// The generator comes by reference so that its state runs on from seed to seed; a copy would flip
// the same sequence for each of them.
QList<QByteArray> Mutations(const QByteArray& seed, std::mt19937& random) {
    QList<QByteArray> out{seed};
    // Gives about 400 cuts for a long seed: 4000 bytes make a step of 10. Below 800 bytes the step
    // is 1, so the seed is cut at every length.
    const int step = qMax(1, int(seed.size() / 400));
    for (qsizetype n = 0; n < seed.size(); n += step)
        out.append(seed.left(n));
    // An empty seed is skipped because the position is taken modulo the size.
    for (int i = 0; i < 300 && !seed.isEmpty(); ++i) {
        QByteArray b = seed;
        const int flips = 1 + int(random() % 4);
        for (int f = 0; f < flips; ++f)
            b[qsizetype(random() % b.size())] ^= char(1 << (random() % 8));
        out.append(b);
    }
    static const char* numbers[] = {"99999999999999999999", "-1", "-2147483648", "2147483648", "65535", "65536",
                                    "$FFFFFFFF", "0x7fffffff", "-99999999999999999999", "", "1e9", "$", "0x"};
    // The CR LF must follow the digits directly, so just values that are whole decimal numbers
    // match.
    static const QRegularExpression number(QStringLiteral("=(-?[0-9]+)\r\n"));
    // Latin-1 turns each byte into one character, so the match positions are byte offsets into the
    // seed as well.
    QRegularExpressionMatchIterator it = number.globalMatch(QString::fromLatin1(seed));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        for (const char* v : numbers) {
            // Each value goes into a fresh copy; replacing in an already changed one would shift
            // the offsets of the match.
            QByteArray b = seed;
            b.replace(m.capturedStart(1), m.capturedLength(1), v);
            out.append(b);
        }
    }
    out.append(QByteArray(seed).replace("=", "=" + QByteArray(100000, 'x')));
    out.append(seed + QByteArray(1 << 20, 'y') + "\r\n");
    out.append(seed + seed);
    out.append(QByteArray(seed).replace("\r\n[", "\r\nEscaped=1\r\nTail=\\\r\n["));
    out.append(QByteArray(seed).replace("\r\n", "\\\r\nEscaped=1\r\n"));
    out.append(QByteArray(seed).replace("\r\n", "\n"));
    out.append(QByteArray(seed).replace("\r\n", "\r"));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    const QDir seeds(QString::fromLocal8Bit(argv[1]));
    // Sorted by name because all seeds share one generator: another order would give other bit
    // flips.
    const QStringList names = seeds.entryList(QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        std::fprintf(stderr, "no seeds in %s\n", argv[1]);
        return 2;
    }
    // A fixed start value makes a failing run repeatable.
    std::mt19937 random(12345);
    long inputs = 0;
    for (const QString& name : names) {
        QFile f(seeds.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return 2;
        for (const QByteArray& input : Mutations(f.readAll(), random)) {
            qx::fuzz::CheckProjectBytes(input);
            ++inputs;
        }
    }
    std::printf("%ld inputs from %lld seeds: no fault\n", inputs, static_cast<long long>(names.size()));
    return 0;
}

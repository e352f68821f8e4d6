/*
 * Turns seed files into a fixed series of inputs and runs a target's check on each. ReplaySeeds
 * collects the files, takes CommonMutations of each one, adds the target's own mutations when
 * there are some, and hands the inputs to the check one after another. A check reports a violation
 * by ending the process, so the closing count is printed only when none did.
 */
#include "fuzz/FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace qx::fuzz {

namespace {

// Takes one CR off each line so that JoinLines can put CRLF everywhere. An empty seed still gives
// one empty line, and a final line break gives a last empty line that restores the break on
// joining.
QList<QByteArray> SplitLines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

QByteArray JoinLines(const QList<QByteArray>& lines) { return lines.join("\r\n"); }

}  // namespace

QList<QByteArray> CommonMutations(const QByteArray& seed, int count, std::mt19937& random) {
    QList<QByteArray> out{seed};
    // count must be above zero. With 1000 bytes and a count of 150 the step is 6, which makes 167
    // cuts; a seed shorter than count is cut at each byte. The first cut, at 0, is the empty
    // input.
    const int step = qMax(1, int(seed.size() / count));
    for (qsizetype n = 0; n < seed.size(); n += step)
        out.append(seed.left(n));
    for (int i = 0; i < count && !seed.isEmpty(); ++i) {
        QByteArray b = seed;
        const int flips = 1 + int(random() % 4);
        for (int f = 0; f < flips; ++f)
            b[qsizetype(random() % b.size())] ^= char(1 << (random() % 8));
        out.append(b);
    }
    const QList<QByteArray> lines = SplitLines(seed);
    for (int i = 0; i < count && !lines.isEmpty(); ++i) {
        QList<QByteArray> m = lines;
        const qsizetype at = qsizetype(random() % m.size());
        switch (random() % 5) {
            case 0: m.removeAt(at); break;
            case 1: m.insert(at, m[qsizetype(random() % m.size())]); break;
            case 2: m.move(at, qsizetype(random() % m.size())); break;
            case 3:
                // The last line has no next one to join; the input is then the seed with its line
                // breaks made CRLF.
                if (at + 1 < m.size())
                    m[at] += ' ' + m.takeAt(at + 1);
                break;
            default: {
                QByteArray& line = m[at];  // a piece of another line put in
                const QByteArray& other = m[qsizetype(random() % m.size())];
                const qsizetype from = other.isEmpty() ? 0 : qsizetype(random() % other.size());
                // mid copies the piece, so other may be the very line it goes into.
                line.insert(line.isEmpty() ? 0 : qsizetype(random() % line.size()), other.mid(from, 1 + random() % 8));
            }
        }
        out.append(JoinLines(m));
    }
    out.append(QByteArray(seed).replace("\r\n", "\n"));
    out.append(QByteArray(seed).replace("\r\n", "\r"));
    out.append(QByteArray(seed).replace("\r\n", "\n\r"));
    // Without a '=' indexOf gives -1 and eq is 0, so the long run goes in front of the seed.
    const qsizetype eq = seed.indexOf('=') + 1;
    out.append(seed.left(eq) + QByteArray(100000, 'x') + seed.mid(eq));
    out.append(seed + QByteArray(1 << 18, 'y') + "\r\n");
    out.append(seed + QByteArray(1000, '\0'));
    out.append(seed + seed);
    return out;
}

QList<QByteArray> EachReplaced(const QByteArray& seed, std::initializer_list<std::pair<const char*, const char*>> edits) {
    QList<QByteArray> out;
    for (const auto& [from, to] : edits)
        out.append(QByteArray(seed).replace(from, to));
    return out;
}

int ReplaySeeds(int argc, char** argv, const char* name, int count, const ByteCheck& check,
                const std::function<QList<QByteArray>(const QByteArray&)>& own) {
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(arg).isDir()) {
            const QDir dir(arg);
            for (const QString& f : dir.entryList(QDir::Files, QDir::Name))
                files.append(dir.filePath(f));
        } else {
            files.append(arg);
        }
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: %s <seed file or folder>...\n", argv[0]);
        return 2;
    }
    // The seeds draw on it in turn, so a seed run alone gets other mutations than after other
    // files: to repeat a failure, pass the same files in the same order.
    std::mt19937 random(12345);
    long inputs = 0;
    for (const QString& file : files) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
            return 2;
        }
        const QByteArray seed = f.readAll();
        QList<QByteArray> inputsOfSeed = CommonMutations(seed, count, random);
        if (own)
            inputsOfSeed += own(seed);
        for (const QByteArray& input : inputsOfSeed) {
            check(input);
            ++inputs;
        }
    }
    std::printf("%s replay: %ld inputs from %lld seeds: no fault\n", name, inputs,
                static_cast<long long>(files.size()));
    return 0;
}

QString ScratchFolder() {
    // Made at the first call; later calls give the same path. An abort destroys no static objects,
    // so the folder then stays on disk.
    static const QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                       ? QStringLiteral("/dev/shm/qxfuzz-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/qxfuzz-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "no scratch folder\n");
        std::abort();
    }
    return dir.path();
}

}  // namespace qx::fuzz

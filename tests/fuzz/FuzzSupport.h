#pragma once
// What the scheme, INI and batch script targets share. Their seeded mutation replay runs
// every seed file, and fixed mutations of each (cuts, bit flips, lines dropped, doubled,
// moved and joined, line breaks of every kind, long lines, the seed twice), through the
// target's check: the same inputs on every run; a violation or a crash fails the run.
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>
#include <random>
#include <utility>

namespace qx::fuzz {

using ByteCheck = std::function<void(const QByteArray&)>;

// The mutations every replay makes of a seed, the seed itself first: about count cuts,
// count bit flips and count line edits, and a few more.
QList<QByteArray> CommonMutations(const QByteArray& seed, int count, std::mt19937& random);

// The seed with each edit made in turn: every occurrence of the first text replaced by
// the second, one input an edit.
QList<QByteArray> EachReplaced(const QByteArray& seed, std::initializer_list<std::pair<const char*, const char*>> edits);

// Runs check on the common mutations of every seed, and on the target's own ones when
// given. argv names seed files or folders of them (every file in a folder). Prints the
// number of inputs and returns 0; 2 when a seed cannot be read or there is none.
int ReplaySeeds(int argc, char** argv, const char* name, int count, const ByteCheck& check,
                const std::function<QList<QByteArray>(const QByteArray&)>& own = {});

// A folder of the process's own for the files a target works on, removed at exit: in
// memory where the machine has /dev/shm, since every write of the INI file is synced.
QString ScratchFolder();

}  // namespace qx::fuzz

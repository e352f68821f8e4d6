// The seeded mutation replay of the INI file (seeds: settings and project files), run
// under the address and undefined-behaviour sanitizers by ./test.sh.
#include "fuzz/FuzzSupport.h"
#include "fuzz/IniFileCheck.h"

namespace {

// Headers and key lines bent the ways a hand-edited file goes wrong.
QList<QByteArray> IniMutations(const QByteArray& seed) {
    QList<QByteArray> out = qx::fuzz::EachReplaced(seed, {
        {"]", ""},      {"[", "[["},     {"[", " ["},      {"=", " = "},     {"=", ""},
        {"\r\n", "\r\n;"}, {"\r\n", "\r\n\t"}, {"\r\n[", "\r\n[]\r\n["}, {"]\r\n", "] tail\r\n"},
    });
    out.append("key=before any section\r\n" + seed);
    out.append(seed.toUpper() + seed.toLower());
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    return qx::fuzz::ReplaySeeds(argc, argv, "INI", 40, qx::fuzz::CheckIniBytes, IniMutations);
}

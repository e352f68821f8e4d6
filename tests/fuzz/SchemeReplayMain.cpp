// The seeded mutation replay of the highlighting scheme loader (seeds: the shipped
// schemes), run under the address and undefined-behaviour sanitizers by ./test.sh.
#include "fuzz/SchemeCheck.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Rules and sections cut, doubled and bent the ways a hand-edited scheme goes wrong.
QList<QByteArray> SchemeMutations(const QByteArray& seed) {
    QList<QByteArray> out = qx::fuzz::EachReplaced(seed, {
        {"[Rules]", "[Rules"},        {"[Rules]", "[]"},           {"[Rules]", "[Keywords:]"},
        {"[Attributes]", "[Rules]"},  {"Numbers=", "Numbers= "},   {"String=", "Range="},
        {"Range=", "String="},        {"LineComment=", "Range="},  {"=", "=="},
        {",,", ",,,"},                {"#", "#G"},                 {"bold", "bald"},
        {"WordChars=", "WordChars=;\"'/*"}, {"[Keywords:", "[Keywords: "}, {"\r\n", "\r\n\t"},
    });
    out.append(seed + "\r\n[Rules]\r\nRange=a a Default\r\nString=\xe0 Default\r\nLineComment=_ Default\r\n");
    out.append(seed + "\r\n[Rules]\r\nRange=" + QByteArray(5000, '/') + " * Default\r\n");
    out.append(seed + "\r\n[Keywords:Default]\r\n" + QByteArray(20000, 'w') + "\r\n");
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    return qx::fuzz::ReplaySeeds(argc, argv, "scheme", 300, qx::fuzz::CheckSchemeBytes, SchemeMutations);
}

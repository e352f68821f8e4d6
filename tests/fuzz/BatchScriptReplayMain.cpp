// The seeded mutation replay of the build script's interpreter (seeds: build scripts of
// both modes and scripts of every kind of line), run under the address and
// undefined-behaviour sanitizers by ./test.sh.
#include "fuzz/BatchScriptCheck.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Lines bent the ways that reach outside, loop or confuse the words.
QList<QByteArray> ScriptMutations(const QByteArray& seed) {
    QList<QByteArray> out = qx::fuzz::EachReplaced(seed, {
        {"del %1", "del ..\\..\\%1"},    {"del %1", "del /tmp/%1"},      {"del %1", "del \"C:\\%1\""},
        {"> ", "> ..\\"},                {">> ", ">> /"},                {"goto TheEnd", "goto over1"},
        {":TheEnd", ":TheEnd\r\ngoto TheEnd"}, {"\"", ""},               {"%1", "%1%1"},
        {"if exist", "if not exist"},    {"errorlevel 1", "errorlevel -1"}, {"dir %1", "dir ..\\*"},
    });
    for (const char* parameter : {"", "%1", "\"a b\"", "..\\..\\x", "/", "C:\\", "a > b"})
        out.append(QByteArray(parameter) + '\0' + seed);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    return qx::fuzz::ReplaySeeds(argc, argv, "batch script", 150, qx::fuzz::CheckBatchBytes, ScriptMutations);
}

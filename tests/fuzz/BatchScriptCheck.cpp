#include "fuzz/BatchScriptCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

#include "fuzz/FuzzSupport.h"
#include "platform/BatchInterpreter.h"
#include "platform/Cp1251.h"

namespace {

// The folder a script's run may change, as a canonical path, and whether a run is on.
// ".." is resolved by name, which is where the kernel takes it: nothing in the folder is
// a link.
std::string g_root;
std::atomic<bool> g_guarding{false};

bool Allowed(const char* path) {
    if (!g_guarding.load() || path == nullptr)
        return true;
    std::string full = path;
    if (full.empty() || full[0] != '/') {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd) == nullptr)
            return false;
        full = std::string(cwd) + '/' + full;
    }
    std::string normal;
    size_t i = 0;
    while (i < full.size()) {
        size_t j = full.find('/', i);
        if (j == std::string::npos)
            j = full.size();
        const std::string part = full.substr(i, j - i);
        if (part == "..") {
            const size_t slash = normal.rfind('/');
            normal.erase(slash == std::string::npos ? 0 : slash);
        } else if (!part.empty() && part != ".") {
            normal += '/' + part;
        }
        i = j + 1;
    }
    return normal.size() > g_root.size() && normal.compare(0, g_root.size(), g_root) == 0 &&
           normal[g_root.size()] == '/';
}

int Refuse() {
    errno = EACCES;
    return -1;
}

bool Changes(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0; }

int Open(const char* path, int flags, va_list args) {
    const bool made = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
    const mode_t mode = made ? mode_t(va_arg(args, int)) : 0;
    if (Changes(flags) && !Allowed(path))
        return Refuse();
    return int(syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

}  // namespace

// Qt opens, removes and renames files through these; a script's run goes through Qt.
extern "C" int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const int fd = Open(path, flags, args);
    va_end(args);
    return fd;
}
extern "C" int open64(const char* path, int flags, ...) __attribute__((alias("open")));
extern "C" int unlink(const char* path) {
    return Allowed(path) ? int(syscall(SYS_unlinkat, AT_FDCWD, path, 0)) : Refuse();
}
extern "C" int rename(const char* from, const char* to) {
    return Allowed(from) && Allowed(to) ? int(syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0)) : Refuse();
}
extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    if (g_guarding.load() && ((fromDir != AT_FDCWD && from[0] != '/') || (toDir != AT_FDCWD && to[0] != '/')))
        return Refuse();
    return Allowed(from) && Allowed(to) ? int(syscall(SYS_renameat2, fromDir, from, toDir, to, flags)) : Refuse();
}

namespace qx::fuzz {

namespace {

constexpr int kStepLimit = 200;

[[noreturn]] void Fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.toUtf8().constData());
    std::abort();
}

void Put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        Fail("cannot lay out the scratch folder", path);
}

// The scratch folder as a build finds it: the tools and the program's folder with its
// logs in the prefix's drive C, a source with its resource script and the outputs of an
// earlier build in the working folder.
QString LayOut() {
    static const QString root = [] {
        // Names holding NUL make Qt warn at every file test; thousands of them say nothing here.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        const QString folder = QFileInfo(ScratchFolder()).canonicalFilePath();
        g_root = QFile::encodeName(folder + QStringLiteral("/root")).toStdString();
        qputenv("WINEPREFIX", QFile::encodeName(folder + QStringLiteral("/root/wine")));
        return folder + QStringLiteral("/root");
    }();
    QDir(root).removeRecursively();
    for (const char* tool : {"rc.exe", "cvtres.exe", "ml.exe", "Link.exe"})
        Put(root + QStringLiteral("/wine/drive_c/masm32/bin/") + QLatin1String(tool), "MZ\x90");
    for (const char* file : {"demo.asm", "demo.obj", "demo.exe", "rsrc.rc", "rsrc.res", "rsrc.obj", "a b.asm",
                             "Sub/Tool.exe", "Sub/notes.txt"})
        Put(root + QStringLiteral("/work/") + QLatin1String(file), QByteArray("MZ ") + file);
    Put(root + QStringLiteral("/wine/drive_c/Quarrix/err_asm.log"), "an earlier build's log");
    return root;
}

// The guard holds: with it on, a file just outside the folder can be neither written
// nor deleted. Checked once, so that a platform where the calls are not this process's
// own fails at once instead of letting scripts loose on the disk.
void CheckGuard(const QString& root) {
    static const bool checked = [&root] {
        const QString outside = root + QStringLiteral("-outside");
        Put(outside, "kept");
        g_guarding = true;
        QFile f(outside);
        const bool written = f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.close();
        const bool removed = QFile::remove(outside);
        const bool insideWritten = QFile(root + QStringLiteral("/work/new.txt")).open(QIODevice::WriteOnly);
        g_guarding = false;
        if (written || removed || !insideWritten || !QFile::exists(outside))
            Fail("the guard of the scratch folder does not hold", outside);
        QFile::remove(outside);
        return true;
    }();
    (void)checked;
}

}  // namespace

void CheckBatchBytes(const QByteArray& bytes) {
    const QString root = LayOut();
    CheckGuard(root);
    const qsizetype nul = bytes.indexOf('\0');
    const QString parameter = nul < 0 ? QStringLiteral("demo") : DecodeCp1251(bytes.left(nul));
    const QString script = DecodeCp1251(nul < 0 ? bytes : bytes.mid(nul + 1));

    BatchEnvironment env;
    env.workingFolder = root + QStringLiteral("/work");
    env.stepLimit = kStepLimit;
    env.out = [](const QString&) {};
    env.err = [](const QString&) {};
    env.waitKey = [] {};
    int calls = 0;
    env.runTool = [&](const BatchToolCall& call) {
        ++calls;
        if (!QFileInfo(call.program).isFile())
            Fail("a tool call names no program file", call.program);
        if (call.workingFolder != env.workingFolder)
            Fail("a tool call in another folder", call.workingFolder);
        // Qt opens a name holding NUL up to the NUL, while its file tests refuse such a name.
        if (!call.outputFile.isEmpty() && !call.outputFile.contains(QChar(0)) && !QFileInfo::exists(call.outputFile))
            Fail("a tool call's output file was not made", call.outputFile);
        return int(call.arguments.size() % 3);  // errorlevel 0, 1 or 2
    };
    g_guarding = true;
    const int level = RunBatchScript(script, parameter, env);
    g_guarding = false;
    if (level < 0 || level > 2)
        Fail("an error level no line gives", QString::number(level));
    if (calls > kStepLimit)
        Fail("more tool calls than steps", QString::number(calls));
}

}  // namespace qx::fuzz

/*
 * Writes sh scripts that take the place of the assembler tools, each made of a shared logging head
 * and a body of its own. The linker's body copies program.sh from its own folder, so that file has
 * to be installed along with the tools.
 */
#include "support/MasmStandIns.h"

#include <QDir>
#include <QFile>

namespace qx::test {

namespace {

// basename drops the ".exe", so ml.exe is logged as "ml".
const char kLogCall[] =
    "#!/bin/sh\n"
    "{ printf '%s' \"$(basename \"$0\" .exe)\"; for a in \"$@\"; do printf '|%s' \"$a\"; done; printf '\\n'; }"
    " >> calls.log\n";

const char kRc[] = "printf 'res' > rsrc.res\n";
const char kCvtres[] = "printf 'obj' > rsrc.obj\n";
// The last .asm argument is the source. Carriage returns are stripped before the comparison, and
// the extra test in the loop also catches a last line without a newline.
const char kMl[] =
    "name=''\n"
    "for a in \"$@\"; do case \"$a\" in *.asm|*.ASM) name=\"$a\";; esac; done\n"
    "case \"$PWD/\" in \"$WINEPREFIX\"/drive_c/*) ;; *)\n"
    "  printf '%s(4) : fatal error A1000: cannot open file : \\\\masm32\\\\include\\\\windows.inc\\n' \"$name\"\n"
    "  exit 1;; esac\n"
    "printf 'ml stand-in\\ntest tool\\n\\n Assembling: %s\\n' \"$name\"\n"
    "k=0; bad=0\n"
    "while IFS= read -r line || [ -n \"$line\" ]; do\n"
    "  k=$((k+1)); line=$(printf '%s' \"$line\" | tr -d '\\r')\n"
    "  if [ \"$line\" = '.err' ]; then printf '%s(%s) : error A2052: forced error\\n' \"$name\" \"$k\"; bad=1; fi\n"
    "done < \"$name\"\n"
    "[ $bad = 1 ] && exit 1\n"
    "printf 'obj' > \"${name%.*}.obj\"\n";
const char kLink[] =
    "printf 'Link stand-in\\ntest tool\\n\\n'\n"
    "first=''\n"
    "for a in \"$@\"; do case \"$a\" in /*) ;; *)\n"
    "  if [ ! -f \"$a\" ]; then printf 'LINK : fatal error LNK1181: cannot open input file \"%s\"\\n' \"$a\"; exit 1; fi\n"
    "  [ -z \"$first\" ] && first=\"$a\";; esac; done\n"
    "cp \"$(dirname \"$0\")/program.sh\" \"${first%.*}.exe\"\n"
    "chmod +x \"${first%.*}.exe\"\n";

// Truncating lets ReplaceStandIn overwrite an installed tool.
void WriteScript(const QString& path, const QByteArray& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    f.write(text);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

void InstallMasmStandIns(const QString& bin) {
    QDir().mkpath(bin);
    WriteScript(bin + "/rc.exe", QByteArray(kLogCall) + kRc);
    WriteScript(bin + "/cvtres.exe", QByteArray(kLogCall) + kCvtres);
    WriteScript(bin + "/ml.exe", QByteArray(kLogCall) + kMl);
    WriteScript(bin + "/Link.exe", QByteArray(kLogCall) + kLink);
    QByteArray program = "#!/bin/sh\nexec sleep 600\n#";
    // The filler follows a "#", so sh ignores it. The script's 26 bytes, 2533 fillers and a
    // newline make 2560.
    program += QByteArray(2560 - program.size() - 1, 'x') + "\n";
    WriteScript(bin + "/program.sh", program);
}

void ReplaceStandIn(const QString& bin, const QString& tool, const QByteArray& body) {
    WriteScript(bin + "/" + tool, QByteArray(kLogCall) + body);
}

}  // namespace qx::test

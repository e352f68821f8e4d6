#include "support/MasmStandIns.h"

#include <QDir>
#include <QFile>

namespace qx::test {

namespace {

const char kLogCall[] =
    "#!/bin/sh\n"
    "{ printf '%s' \"$(basename \"$0\" .exe)\"; for a in \"$@\"; do printf '|%s' \"$a\"; done; printf '\\n'; }"
    " >> calls.log\n";

// rc opens every file a resource line names (a line whose second word is a resource type),
// a drive path through the prefix's drive mapping as wine resolves it, a bare name in the
// working folder, and stops at the first it cannot open with the real tool's message.
const char kRc[] =
    "printf 'rc stand-in\\ntest tool\\n\\n'\n"
    "rc=rsrc.rc\n"
    "for a in \"$@\"; do case \"$a\" in *.rc|*.RC) rc=\"$a\";; esac; done\n"
    "resolve() {\n"
    "  case \"$1\" in\n"
    "  [A-Za-z]:*)\n"
    "    l=$(printf '%s' \"$1\" | cut -c1 | tr 'A-Z' 'a-z'); rest=$(printf '%s' \"$1\" | cut -c3- | tr '\\\\' '/')\n"
    "    if [ -L \"$WINEPREFIX/dosdevices/$l:\" ]; then printf '%s%s' \"$WINEPREFIX/dosdevices/$l:\" \"$rest\"\n"
    "    elif [ \"$l\" = c ]; then printf '%s%s' \"$WINEPREFIX/drive_c\" \"$rest\"\n"
    "    elif [ \"$l\" = z ]; then printf '%s' \"$rest\"\n"
    "    else return 1; fi;;\n"
    "  *) printf '%s' \"$1\" | tr '\\\\' '/';;\n"
    "  esac\n"
    "}\n"
    "set -f\n"
    "iconv -f CP1251 -t UTF-8 \"$rc\" | tr -d '\\r' | {\n"
    "  k=0\n"
    "  while IFS= read -r line || [ -n \"$line\" ]; do\n"
    "    k=$((k+1))\n"
    "    set -- $line\n"
    "    [ $# -ge 3 ] || continue\n"
    "    case \"$2\" in BITMAP|ICON|CURSOR|METAFILE|RCDATA|[0-9]*) ;; *) continue;; esac\n"
    "    case \"$line\" in *\\\") file=${line%\\\"}; file=${file##*\\\"};; *) eval \"file=\\${$#}\";; esac\n"
    "    path=$(resolve \"$file\") && [ -f \"$path\" ] && continue\n"
    "    printf '%s (%s): error RC2135 : file not found: %s\\n' \"$rc\" \"$k\" \"$file\"\n"
    "    exit 1\n"
    "  done\n"
    "} || exit 1\n"
    "printf 'res' > rsrc.res\n";
const char kCvtres[] = "printf 'obj' > rsrc.obj\n";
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
    // A file where a stock icon's name belongs is no symbol the assembler knows.
    "  case \"$line\" in *LoadIcon,NULL,*) v=${line##*LoadIcon,NULL,}; case \"$v\" in IDI_*) ;; *)\n"
    "    printf '%s(%s) : error A2006: undefined symbol : %s\\n' \"$name\" \"$k\" \"$v\"; bad=1;; esac;; esac\n"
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
    program += QByteArray(2560 - program.size() - 1, 'x') + "\n";
    WriteScript(bin + "/program.sh", program);
}

void ReplaceStandIn(const QString& bin, const QString& tool, const QByteArray& body) {
    WriteScript(bin + "/" + tool, QByteArray(kLogCall) + body);
}

}  // namespace qx::test

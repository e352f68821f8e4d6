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

// Wine's Windows ANSI code page comes from the locale (LC_ALL, else LC_CTYPE, else LANG): 1251
// only under an installed UTF-8 locale of ru_RU, uk_UA, be_BY or bg_BG, else 1252. A tool
// then gets a name with letters outside its code page with "?" in their place.
const char kWine[] = R"SH(
cp1251() {
  v=${LC_ALL:-${LC_CTYPE:-${LANG:-}}}
  case "$v" in ru_RU.*|uk_UA.*|be_BY.*|bg_BG.*) ;; *) return 1;; esac
  [ "$(LC_ALL=$v locale charmap 2>/dev/null)" = UTF-8 ]
}
ansi() {
  if cp1251; then printf '%s' "$1"; else printf '%s' "$1" | LC_ALL=C.UTF-8 sed 's/[^ -~]/?/g'; fi
}
)SH";

// rc opens every file a resource line names (a line whose second word is a resource type),
// a drive path through the prefix's drive mapping as wine resolves it, a bare name in the
// working folder, and stops at the first it cannot open with the real tool's message. It
// reads rsrc.rc in the ANSI code page and a quoted name with C escapes, as the real one:
// "\\" is a backslash, \t \n \r \a \b \f \v control characters, \" and "" a quote, and a
// backslash before anything else stays.
const char kRc[] = R"SH(
printf 'rc stand-in\ntest tool\n\n'
rc=rsrc.rc
for a in "$@"; do case "$a" in *.rc|*.RC) rc="$a";; esac; done
resolve() {
  case "$1" in
  [A-Za-z]:*)
    l=$(printf '%s' "$1" | cut -c1 | tr 'A-Z' 'a-z'); rest=$(printf '%s' "$1" | cut -c3- | tr '\\' '/')
    if [ -L "$WINEPREFIX/dosdevices/$l:" ]; then printf '%s%s' "$WINEPREFIX/dosdevices/$l:" "$rest"
    elif [ "$l" = c ]; then printf '%s%s' "$WINEPREFIX/drive_c" "$rest"
    elif [ "$l" = z ]; then printf '%s' "$rest"
    else return 1; fi;;
  *) printf '%s' "$1" | tr '\\' '/';;
  esac
}
decode() {
  printf '%s' "$1" | LC_ALL=C awk '{
    s = $0; out = ""; n = length(s)
    for (i = 1; i <= n; i++) {
      c = substr(s, i, 1); d = substr(s, i + 1, 1)
      if (c == "\\" && i < n) {
        e = ""
        if (d == "\\") e = "\\"; else if (d == "t") e = "\t"; else if (d == "n") e = "\n"
        else if (d == "r") e = "\r"; else if (d == "a") e = "\007"; else if (d == "b") e = "\b"
        else if (d == "f") e = "\f"; else if (d == "v") e = "\v"; else if (d == "\"") e = "\""
        if (e != "") { out = out e; i++; continue }
      } else if (c == "\"" && d == "\"") { out = out "\""; i++; continue }
      out = out c
    }
    printf "%s", out
  }'
}
if cp1251; then cp=CP1251; else cp=CP1252; fi
set -f
iconv -c -f $cp -t UTF-8 "$rc" | tr -d '\r' | {
  k=0
  while IFS= read -r line || [ -n "$line" ]; do
    k=$((k+1))
    set -- $line
    [ $# -ge 3 ] || continue
    case "$2" in BITMAP|ICON|CURSOR|METAFILE|RCDATA|[0-9]*) ;; *) continue;; esac
    case "$line" in
    *\"*\"*) quoted=${line#*\"}; file=$(decode "${quoted%\"*}");;
    *) eval "file=\${$#}";;
    esac
    path=$(resolve "$file") && [ -f "$path" ] && continue
    printf '%s (%s): error RC2135 : file not found: %s\n' "$rc" "$k" "$file"
    exit 1
  done
} || exit 1
printf 'res' > rsrc.res
)SH";
const char kCvtres[] = "printf 'obj' > rsrc.obj\n";
const char kMl[] =
    "name=''\n"
    "for a in \"$@\"; do case \"$a\" in *.asm|*.ASM) name=\"$a\";; esac; done\n"
    // A name it receives with "?" for letters is a file it cannot open.
    "got=$(ansi \"$name\")\n"
    "if [ \"$got\" != \"$name\" ]; then\n"
    "  printf 'ml stand-in\\ntest tool\\n\\n Assembling: %s\\nMASM : fatal error A1000: cannot open file : %s\\n' \"$got\" \"$got\"\n"
    "  exit 1; fi\n"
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
    "  g=$(ansi \"$a\")\n"
    "  if [ \"$g\" != \"$a\" ] || [ ! -f \"$a\" ]; then\n"
    "    printf 'LINK : fatal error LNK1181: cannot open input file \"%s\"\\n' \"$g\"; exit 1; fi\n"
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
    const QByteArray head = QByteArray(kLogCall) + kWine;
    WriteScript(bin + "/rc.exe", head + kRc);
    WriteScript(bin + "/cvtres.exe", head + kCvtres);
    WriteScript(bin + "/ml.exe", head + kMl);
    WriteScript(bin + "/Link.exe", head + kLink);
    // The program notes the locale it runs under and the code page wine would give it.
    QByteArray program = QByteArray("#!/bin/sh\n") + kWine +
                         "if cp1251; then cp=1251; else cp=1252; fi\n"
                         "printf '%s %s\\n' \"${LC_ALL:-${LC_CTYPE:-${LANG:-}}}\" $cp >> \"$(dirname \"$0\")/program.log\"\n"
                         "exec sleep 600\n#";
    program += QByteArray(2560 - program.size() - 1, 'x') + "\n";
    WriteScript(bin + "/program.sh", program);
}

void ReplaceStandIn(const QString& bin, const QString& tool, const QByteArray& body) {
    WriteScript(bin + "/" + tool, QByteArray(kLogCall) + kWine + body);
}

}  // namespace qx::test

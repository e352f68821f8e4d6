// The build script's lines and the tool check.
#include "project/BuildScript.h"

#include "platform/Cp1251.h"
#include "platform/WinPath.h"

namespace qx {

// Drops the last word of the switches, which the script does when there is no rsrc.obj to link:
// "/DEBUG %1.obj rsrc.obj" becomes "/DEBUG %1.obj". The resource object therefore has to be the
// last word of the setting, with no blank after it.
QString LinkOptCut(const QString& linkOpt) {
    const qsizetype blank = linkOpt.lastIndexOf(u' ');
    return blank < 0 ? QString() : linkOpt.left(blank);
}

// These characters split a parameter or act as operators on a cmd command line unless they stand
// inside quotes.
bool NeedsBatchQuotes(const QString& text) {
    for (const QChar c : text)
        if (QStringView(u" &()^,;=").contains(c))
            return true;
    return false;
}

QString BatchParameter(const QString& text) {
    return NeedsBatchQuotes(text) ? QLatin1Char('"') + text + QLatin1Char('"') : text;
}

namespace {

// A log's path after a redirection, quoted when the folder would break the line.
QString LogPath(const QString& appDir, const char* name) {
    // Testing the folder alone is enough, since the log names passed in hold none of the special
    // characters.
    const QString path = JoinPath(appDir, QLatin1String(name));
    return NeedsBatchQuotes(appDir) ? QLatin1Char('"') + path + QLatin1Char('"') : path;
}

}  // namespace

// Copies blanks as they are and handles the text word by word. "/c %1.asm" gives /c "%~1.asm", and
// /Fo"%1.obj" gives /Fo"%~1.obj" with its own quotes kept.
QString QuoteSourceNames(const QString& switches) {
    const QString parameter = QStringLiteral("%1");
    QString out;
    out.reserve(switches.size() + 8);
    qsizetype i = 0;
    while (i < switches.size()) {
        if (switches[i] == u' ' || switches[i] == u'\t') {
            out += switches[i++];
            continue;
        }
        // One word: up to the next blank outside quotes.
        const qsizetype start = i;
        // A blank inside quotes belongs to the word; a quote that is never closed carries the word
        // to the end of the text.
        bool quoted = false;
        for (; i < switches.size(); ++i) {
            if (switches[i] == u'"')
                quoted = !quoted;
            else if (!quoted && (switches[i] == u' ' || switches[i] == u'\t'))
                break;
        }
        QString word = switches.mid(start, i - start);
        if (!word.contains(parameter)) {
            out += word;
            continue;
        }
        // cmd strips surrounding quotes from %~1, so the quotes written here are the only ones,
        // even when the script was given a quoted name.
        word.replace(parameter, QStringLiteral("%~1"));
        // The whole word is quoted, switch included: /OUT:%1.exe becomes "/OUT:%~1.exe".
        out += word.contains(u'"') ? word : QLatin1Char('"') + word + QLatin1Char('"');
    }
    return out;
}

QStringList AssembleBatLines(const BuildToolSettings& t, const QString& appDir, unsigned char mode) {
    const bool hidden = mode == BuildHidden;
    const QString q = QStringLiteral("\"");
    const QString bin = t.bin;
    const QString asmLog = LogPath(appDir, "err_asm.log");
    // What the tools write reaches the log that the assembler's list shows; a tool that
    // fails ends the build, so no object of an earlier build is linked in its place.
    auto logged = [&](const QString& line, const char* redirection, const QString& log) {
        // In console mode the line stays bare, so the tool's output appears in the window.
        return hidden ? line + QLatin1String(redirection) + log : line;
    };
    // cmd takes "errorlevel 1" as 1 or higher, so an exit code of 2 stops the script too. The line
    // must directly follow its tool, before another command can change the code.
    const QString stop = QStringLiteral("if errorlevel 1 goto TheEnd");
    QStringList lines;
    lines << QStringLiteral("@echo off") << QStringLiteral("if not exist rsrc.rc goto over1")
          << logged(q + bin + QStringLiteral("\\rc") + q + u' ' + QuoteSourceNames(t.rcOpt), " > ", asmLog) << stop
          << logged(q + bin + QStringLiteral("\\cvtres") + q + u' ' + QuoteSourceNames(t.cvtresOpt), " >> ", asmLog)
          << stop << QStringLiteral(":over1") << QStringLiteral("if exist \"%~1.obj\" del \"%~1.obj\"")
          << QStringLiteral("if exist \"%~1.exe\" del \"%~1.exe\"")
          << logged(q + bin + QStringLiteral("\\ml") + q + u' ' + QuoteSourceNames(t.mlOpt), " > ", asmLog) << stop
          << QStringLiteral("if not exist rsrc.obj goto nores")
          << logged(q + bin + QStringLiteral("\\Link") + q + u' ' + QuoteSourceNames(t.linkOpt), " >> ",
                    LogPath(appDir, "err_rc.log"))
          << stop << QStringLiteral("dir \"%~1.*\"") << QStringLiteral("goto TheEnd") << QStringLiteral(":nores")
          << q + bin + QStringLiteral("\\Link") + q + u' ' + QuoteSourceNames(LinkOptCut(t.linkOpt)) << stop
          << QStringLiteral("dir \"%~1\"") << QStringLiteral("goto TheEnd") << QStringLiteral(":TheEnd");
    // Pause comes after the TheEnd label, so failed steps reach it as well and the console window
    // stays open to be read.
    if (!hidden)
        lines << QStringLiteral("Pause");
    return lines;
}

// FileExists and DirectoryExists resolve names through NativePath, so LINK.EXE on disk satisfies
// Link.exe. The first missing tool ends the check.
bool BuildToolsPresent(const QString& bin) {
    if (!DirectoryExists(bin + QLatin1Char('\\')))
        return false;
    for (const char* tool : {"rc.exe", "cvtres.exe", "ml.exe", "Link.exe"})
        if (!FileExists(bin + QLatin1Char('\\') + QLatin1String(tool)))
            return false;
    return true;
}

// The check comes before the write, so a missing tool leaves an existing assemble.bat as it was.
bool WriteAssembleBat(const BuildToolSettings& tools, const QString& appDir, unsigned char mode) {
    if (!BuildToolsPresent(tools.bin))
        return false;
    WriteTextFileLines(JoinPath(appDir, QStringLiteral("assemble.bat")), AssembleBatLines(tools, appDir, mode));
    return true;
}

// The tool names repeat the list in BuildToolsPresent; a change to one has to be made in the
// other.
QString BuildToolMessage(const QString& bin) {
    return QStringLiteral("Файлы, необходимые для сборки проекта не найдены\nВозможно пакет MASM32 не установлен\n"
                          "или в настройках программы неправильно указан путь\n\nПуть к папке: ") +
           bin + QStringLiteral("\nНеобходимые файлы:\nrc.exe\ncvtres.exe\nml.exe\nLink.exe");
}

}  // namespace qx

// The build script's lines and the tool check.
#include "project/BuildScript.h"

#include "platform/Cp1251.h"
#include "platform/WinPath.h"

namespace qx {

// Serves the link without resources, where the last word is taken to be the resource object: "/OPT
// %1.obj rsrc.obj" becomes "/OPT %1.obj". A single word has no blank and gives an empty string.
QString LinkOptCut(const QString& linkOpt) {
    const qsizetype blank = linkOpt.lastIndexOf(u' ');
    return blank < 0 ? QString() : linkOpt.left(blank);
}

bool NeedsBatchQuotes(const QString& text) {
    for (const QChar c : text)
        if (QStringView(u" &()^,;=").contains(c))
            return true;
    return false;
}

// "My Prog" comes back in quotes and "Prog" unchanged. The quotes travel into the script with %1,
// so %1.obj reads "My Prog".obj there.
QString BatchParameter(const QString& text) {
    return NeedsBatchQuotes(text) ? QLatin1Char('"') + text + QLatin1Char('"') : text;
}

namespace {

// A log's path after a redirection, quoted when the folder would break the line.
QString LogPath(const QString& appDir, const char* name) {
    // Only the folder is tested, as the two log names passed in hold no such character; the quotes
    // still go around the whole path.
    const QString path = appDir + QLatin1Char('\\') + QLatin1String(name);
    return NeedsBatchQuotes(appDir) ? QLatin1Char('"') + path + QLatin1Char('"') : path;
}

}  // namespace

QStringList AssembleBatLines(const BuildToolSettings& t, const QString& appDir, unsigned char mode) {
    const bool hidden = mode == BuildHidden;
    const QString q = QStringLiteral("\"");
    const QString bin = t.bin;
    QStringList lines;
    // The file names are relative, so the script must run in the build folder. Deleting %1.obj and
    // %1.exe first means that an executable found afterwards is from this run. Whether rsrc.obj
    // exists decides between the full link switches and the cut ones.
    lines << QStringLiteral("@echo off") << QStringLiteral("if not exist rsrc.rc goto over1")
          << q + bin + QStringLiteral("\\rc") + q + u' ' + t.rcOpt
          << q + bin + QStringLiteral("\\cvtres") + q + u' ' + t.cvtresOpt << QStringLiteral(":over1")
          << QStringLiteral("if exist %1.obj del %1.obj") << QStringLiteral("if exist %1.exe del %1.exe")
          << q + bin + QStringLiteral("\\ml") + q + u' ' + t.mlOpt +
                 (hidden ? QStringLiteral(" > ") + LogPath(appDir, "err_asm.log") : QString())
          << QStringLiteral("if errorlevel 1 goto TheEnd") << QStringLiteral("if not exist rsrc.obj goto nores")
          << q + bin + QStringLiteral("\\Link") + q + u' ' + t.linkOpt +
                 (hidden ? QStringLiteral(" >> ") + LogPath(appDir, "err_rc.log") : QString())
          << QStringLiteral("if errorlevel 1 goto TheEnd") << QStringLiteral("dir %1.*")
          << QStringLiteral("goto TheEnd") << QStringLiteral(":nores")
          << q + bin + QStringLiteral("\\Link") + q + u' ' + LinkOptCut(t.linkOpt)
          << QStringLiteral("if errorlevel 1 goto TheEnd") << QStringLiteral("dir %1")
          << QStringLiteral("goto TheEnd") << QStringLiteral(":TheEnd");
    // Added after :TheEnd, so the window waits for a key after failed builds as well as good ones.
    if (!hidden)
        lines << QStringLiteral("Pause");
    return lines;
}

bool BuildToolsPresent(const QString& bin) {
    if (!DirectoryExists(bin + QLatin1Char('\\')))
        return false;
    for (const char* tool : {"rc.exe", "cvtres.exe", "ml.exe", "Link.exe"})
        if (!FileExists(bin + QLatin1Char('\\') + QLatin1String(tool)))
            return false;
    return true;
}

bool WriteAssembleBat(const BuildToolSettings& tools, const QString& appDir, unsigned char mode) {
    // A missing tool leaves any earlier assemble.bat as it was; RunBuild then shows the message.
    if (!BuildToolsPresent(tools.bin))
        return false;
    WriteTextFileLines(appDir + QStringLiteral("\\assemble.bat"), AssembleBatLines(tools, appDir, mode));
    return true;
}

QString BuildToolMessage(const QString& bin) {
    return QStringLiteral("Файлы, необходимые для сборки проекта не найдены\nВозможно пакет MASM32 не установлен\n"
                          "или в настройках программы неправильно указан путь\n\nПуть к папке: ") +
           bin + QStringLiteral("\nНеобходимые файлы:\nrc.exe\ncvtres.exe\nml.exe\nLink.exe");
}

}  // namespace qx

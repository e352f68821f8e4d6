// The build script's interpreter: reads the whole script, then walks its lines.
#include "platform/BatchInterpreter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/Cp1251.h"
#include "platform/WinPath.h"

namespace qx {

// Quotes group and are dropped, wherever in a word they stand: "my dir"\a.asm /c gives the two
// words my dir\a.asm and /c. A quote left open runs to the end of the text.
QStringList SplitBatchWords(const QString& text) {
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"') {
            quoted = !quoted;
            // Set by the quote itself, so that "" still counts as a word, an empty one.
            inWord = true;
        } else if (!quoted && (c == u' ' || c == u'\t')) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);
    return words;
}

// A leading slash, backslash or drive letter makes a name absolute. Other names go below the
// working folder: a.obj with /work becomes /work/a.obj before NativePath sees it. With an empty
// working folder the name stays relative.
QString ResolveBatchName(const QString& name, const QString& workingFolder) {
    const bool absolute = name.startsWith(u'/') || name.startsWith(u'\\') ||
                          (name.size() >= 2 && name[1] == u':' && name[0].isLetter());
    if (absolute || workingFolder.isEmpty())
        return NativePath(name);
    QString folder = workingFolder;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return NativePath(folder + name);
}

QString WineProgram() { return QStandardPaths::findExecutable(QStringLiteral("wine")); }

namespace {

// Gives fewer than n bytes for a shorter file and none for one that cannot be opened, so the
// callers' signature tests simply fail then.
QByteArray Head(const QString& nativePath, int n) {
    QFile f(nativePath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(n);
}

}  // namespace

bool IsWindowsProgram(const QString& nativePath) { return Head(nativePath, 2) == "MZ"; }

// The file's first bytes, not its extension, decide how it is started. Returns the tool's exit
// code, 1 after a crash, or -1 after telling err why nothing was started. err is called without a
// check, so it must be set.
int RunBatchTool(const BatchToolCall& call, const std::function<void(const QString&)>& err) {
    const QByteArray head = Head(call.program, 4);
    QString program = call.program;
    QStringList arguments = call.arguments;
    if (head.startsWith("MZ")) {
        const QString wine = WineProgram();
        if (wine.isEmpty()) {
            err(QStringLiteral("Для запуска программ Windows нужен wine: он не установлен: ") + call.program);
            return -1;
        }
        // Wine takes the Windows program as its first argument, with the script's own arguments
        // after it.
        arguments.prepend(program);
        program = wine;
    } else if (!head.startsWith("#!") && !head.startsWith("\x7f" "ELF")) {
        err(QStringLiteral("Не является программой: ") + call.program);
        return -1;
    }
    QProcess p;
    p.setProgram(program);
    p.setArguments(arguments);
    p.setWorkingDirectory(call.workingFolder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PWD"), call.workingFolder);  // the folder as given, links unresolved
    p.setProcessEnvironment(env);
    p.setInputChannelMode(QProcess::ForwardedInputChannel);
    if (call.outputFile.isEmpty()) {
        p.setProcessChannelMode(QProcess::ForwardedChannels);
    } else {
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Only standard output goes to the file; error output still reaches the console.
        p.setStandardOutputFile(call.outputFile, call.append ? QIODevice::Append : QIODevice::Truncate);
    }
    p.start();
    // -1 means no time limit, here and in the wait for the end: the script's next line may need
    // this tool's result.
    if (!p.waitForStarted(-1)) {
        err(QStringLiteral("Не удается запустить ") + call.program + QStringLiteral(": ") + p.errorString());
        return -1;
    }
    p.waitForFinished(-1);
    // Qt gives a meaningful exit code only after a normal exit, so a crash gets a fixed failure
    // code.
    if (p.exitStatus() != QProcess::NormalExit)
        return 1;
    return p.exitCode();
}

namespace {

bool Is(const QString& word, const char* keyword) {
    return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

// The label a ":" line defines: its first word, in lower case.
QString LabelOf(const QString& line) {
    // For ": Loop again" the result is "loop".
    const QString rest = line.mid(1).trimmed();
    const qsizetype end = rest.indexOf(QRegularExpression(QStringLiteral("[ \\t]")));
    return (end < 0 ? rest : rest.left(end)).toLower();
}

// Position of the first ">" outside quotes, or -1.
qsizetype RedirectionStart(const QString& line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'"')
            quoted = !quoted;
        else if (line[i] == u'>' && !quoted)
            return i;
    }
    return -1;
}

class Run {
public:
    Run(const BatchEnvironment& env) : m_env(env) {}

    int Execute(const QStringList& lines) {
        QHash<QString, int> labels;
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(u':') && !labels.contains(LabelOf(lines[i])))
                labels.insert(LabelOf(lines[i]), i);
        int steps = 0;
        for (int i = 0; i < lines.size(); ++i) {
            if (m_env.stepLimit > 0 && ++steps > m_env.stepLimit) {
                Fault(QStringLiteral("Слишком много шагов: выполнение прервано"));
                return 1;
            }
            QString target;
            if (!Line(lines[i], target))
                continue;
            const auto it = labels.constFind(target.toLower());
            if (it == labels.constEnd()) {
                Fault(QStringLiteral("Метка не найдена: ") + target);
                return 1;
            }
            i = it.value();
        }
        return m_level;
    }

private:
    void Err(const QString& text) const {
        if (m_env.err)
            m_env.err(text);
    }
    void Out(const QString& text) const {
        if (m_env.out)
            m_env.out(text);
    }
    QString Resolve(const QString& name) const { return ResolveBatchName(name, m_env.workingFolder); }

    void Fault(const QString& text) const {
        Err(text);
        if (m_env.fault)
            m_env.fault(text);
    }

    void Unknown(const QString& line) {
        Fault(QStringLiteral("Неизвестная строка: ") + line);
        m_level = 1;
    }

    // Runs one line; true when it jumps, with the label in target.
    bool Line(const QString& raw, QString& target) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u':'))
            return false;
        // Tested on the raw line, because SplitBatchWords drops the quotes that mark a tool call.
        if (line.startsWith(u'"')) {
            Tool(line);
            return false;
        }
        QStringList w = SplitBatchWords(line);
        if (w.size() == 2 && Is(w[0], "@echo") && Is(w[1], "off"))
            return false;
        if (w.size() == 1 && Is(w[0], "pause")) {
            Out(QStringLiteral("Для продолжения нажмите любую клавишу . . ."));
            if (m_env.waitKey)
                m_env.waitKey();
            Out(QStringLiteral("\n"));
            return false;
        }
        if (w.size() == 2 && Is(w[0], "goto")) {
            target = w[1];
            return true;
        }
        if (w.size() == 2 && Is(w[0], "dir")) {
            Dir(w[1]);
            return false;
        }
        if (w.size() >= 5 && Is(w[0], "if")) {
            const bool negated = Is(w[1], "not");
            // Without "not" both forms have the same five words, so the tests below use the same
            // positions.
            if (negated)
                w.removeAt(1);
            if (w.size() == 5 && Is(w[1], "exist") && Is(w[3], "goto")) {
                // Differing from negated means the condition holds: a file that exists jumps for
                // "if exist", a missing one for "if not exist".
                if (QFileInfo::exists(Resolve(w[2])) != negated) {
                    target = w[4];
                    return true;
                }
                return false;
            }
            if (w.size() == 5 && !negated && Is(w[1], "exist") && Is(w[3], "del")) {
                if (QFileInfo::exists(Resolve(w[2])))
                    Delete(w[4]);
                return false;
            }
            // Becomes true only for a five-word errorlevel line whose level is a number, which
            // also makes w[3] and w[4] valid below. Any other if line falls through to Unknown.
            bool number = false;
            const int level = w.size() == 5 && Is(w[1], "errorlevel") ? w[2].toInt(&number) : 0;
            if (number && Is(w[3], "goto")) {
                // The test is "at least": at level 2, "if errorlevel 1 goto bad" jumps, while "if
                // not errorlevel 1 goto ok" does not.
                if ((m_level >= level) != negated) {
                    target = w[4];
                    return true;
                }
                return false;
            }
        }
        Unknown(line);
        return false;
    }

    void Delete(const QString& name) {
        const QString path = Resolve(name);
        const QFileInfo info(path);
        if (info.isDir() || !QFile::remove(path))
            Fault(QStringLiteral("Не удается удалить ") + name);
    }

    // The wildcard applies to the name part only and ignores case; without a folder part the
    // working folder is searched. The level becomes 1 when nothing matches and 0 otherwise.
    void Dir(const QString& pattern) {
        const QString folderPart = ExtractFilePath(pattern);
        const QString namePart = ExtractFileName(pattern);
        const QString folder = folderPart.isEmpty() ? Resolve(QStringLiteral(".")) : Resolve(folderPart);
        const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(namePart),
                                       QRegularExpression::CaseInsensitiveOption);
        QDir dir(folder);
        qint64 total = 0;
        int count = 0;
        QString listing;
        for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
            if (!match.match(fi.fileName()).hasMatch())
                continue;
            listing += fi.lastModified().toString(QStringLiteral("dd.MM.yyyy  HH:mm")) +
                       QStringLiteral("%1 ").arg(fi.size(), 18) + fi.fileName() + u'\n';
            total += fi.size();
            ++count;
        }
        if (count == 0) {
            Err(QStringLiteral("Файл не найден"));
            m_level = 1;
            return;
        }
        Out(QStringLiteral(" Содержимое папки ") + QDir::toNativeSeparators(m_env.workingFolder) +
            QStringLiteral("\n\n") + listing +
            QStringLiteral("%1 файлов %2 байт\n").arg(count, 16).arg(total, 14));
        m_level = 0;
    }

    void Tool(const QString& line) {
        BatchToolCall call;
        call.workingFolder = m_env.workingFolder;
        QString command = line;
        const qsizetype r = RedirectionStart(line);
        if (r >= 0) {
            command = line.left(r);
            QString rest = line.mid(r + 1);
            call.append = rest.startsWith(u'>');
            if (call.append)
                rest = rest.mid(1);
            const QStringList file = SplitBatchWords(rest);
            if (file.size() != 1 || file[0].isEmpty() || rest.contains(u'>')) {
                Unknown(line);
                return;
            }
            call.outputFile = Resolve(file[0]);
        }
        const QStringList words = SplitBatchWords(command);
        if (words.isEmpty() || words[0].isEmpty()) {
            Unknown(line);
            return;
        }
        if (!call.outputFile.isEmpty()) {
            // The output file exists (empty when replaced) even when the tool cannot start.
            QFile f(call.outputFile);
            if (!f.open(call.append ? QIODevice::Append : (QIODevice::WriteOnly | QIODevice::Truncate))) {
                Fault(QStringLiteral("Не удается открыть файл ") + call.outputFile);
                m_level = 1;
                return;
            }
        }
        call.program = Resolve(words[0]);
        if (!QFileInfo(call.program).isFile())
            call.program = Resolve(words[0] + QStringLiteral(".exe"));
        if (!QFileInfo(call.program).isFile()) {
            Fault(QStringLiteral("Программа не найдена: ") + words[0]);
            m_level = 1;
            return;
        }
        call.arguments = words.mid(1);
        const int code = m_env.runTool ? m_env.runTool(call) : -1;
        m_level = code < 0 ? 1 : code;
    }

    const BatchEnvironment& m_env;
    // Set by tool calls, dir and unknown lines; the other commands leave it alone.
    int m_level = 0;
};

}  // namespace

QString SubstituteBatchParameter(const QString& line, const QString& parameter) {
    QString bare = parameter;
    if (bare.size() >= 2 && bare.startsWith(u'"') && bare.endsWith(u'"'))
        bare = bare.mid(1, bare.size() - 2);
    QString out;
    out.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'%' && QStringView(line).mid(i + 1).startsWith(QLatin1String("~1"))) {
            out += bare;
            i += 2;
        } else if (line[i] == u'%' && i + 1 < line.size() && line[i + 1] == u'1') {
            out += parameter;
            i += 1;
        } else {
            out += line[i];
        }
    }
    return out;
}

int RunBatchScript(const QString& script, const QString& parameter, const BatchEnvironment& env) {
    QStringList lines = SplitTextLines(script);
    for (QString& line : lines)
        line = SubstituteBatchParameter(line, parameter);
    return Run(env).Execute(lines);
}

}  // namespace qx

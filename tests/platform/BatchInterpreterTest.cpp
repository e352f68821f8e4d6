// The build script's interpreter: each kind of line, the tool lines' words and
// redirections, errors of the script, and a run over randomly mutated scripts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "platform/BatchInterpreter.h"
#include "project/BuildScript.h"
#include "support/QtPrinters.h"

namespace qx::test {
namespace {

// Runs small build scripts through the batch interpreter and compares its exit level, output,
// reported errors and requested tool calls with what is expected. The fixture's temporary folder
// serves both as a Wine prefix holding stub tools and as the place of the script's working folder.
// The interpreter reaches the outside through the callbacks in m_env, which fill m_out, m_err,
// m_keys and m_calls. Tests swap runTool to change how a tool ends, or to start a real process.
// The records add up over several Run calls within one test, so a test clears them where it wants
// one run alone.
class BatchInterpreterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_oldPrefix = qgetenv("WINEPREFIX");
        // The scripts name tools as c:\masm32\bin\..., and the prefix decides which folder is
        // drive C. With it set here, c:\masm32\bin\ml is found as wine/drive_c/masm32/bin/ml.exe
        // in the temporary folder, whatever the machine has installed.
        qputenv("WINEPREFIX", m_dir.filePath("wine").toLocal8Bit());
        QDir().mkpath(m_dir.filePath("wine/drive_c/masm32/bin"));
        QDir().mkpath(m_dir.filePath("work"));
        for (const char* tool : {"rc.exe", "cvtres.exe", "ml.exe", "Link.exe"})
            Put("wine/drive_c/masm32/bin/" + QString(tool), "#!/bin/sh\n");
        m_env.workingFolder = m_dir.filePath("work");
        m_env.out = [this](const QString& t) { m_out += t; };
        m_env.err = [this](const QString& t) { m_err.append(t); };
        m_env.waitKey = [this] { ++m_keys; };
        // Records the call and starts no process, so a build leaves no object or program file
        // behind. A test that needs such a file must write it itself.
        m_env.runTool = [this](const BatchToolCall& call) {
            m_calls.append(call);
            // The program arrives as a file path, so folder and extension are cut off before
            // comparing: .../ml.exe becomes ml.
            const QString name = QFileInfo(call.program).completeBaseName().toLower();
            if (name == "ml" && m_mlFails)
                return 1;
            return 0;
        };
    }
    void TearDown() override {
        // A null array means the variable was not set at all, while an empty one means it was set
        // to nothing. Telling them apart puts the environment back exactly as later tests in the
        // same process expect it.
        if (m_oldPrefix.isNull())
            qunsetenv("WINEPREFIX");
        else
            qputenv("WINEPREFIX", m_oldPrefix);
    }
    // Replaces an existing file's contents. The ASSERT works here because the function returns
    // void; when it fails it leaves Put, not the calling test.
    void Put(const QString& relative, const QByteArray& bytes) {
        QFile f(m_dir.filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    bool Has(const QString& relative) const { return QFile::exists(m_dir.filePath(relative)); }
    // Joins the lines with CR LF and ends the last one too, as in a Windows batch file. The result
    // is the level the script ends with.
    int Run(const QStringList& lines, const QString& parameter = "demo") {
        return RunBatchScript(lines.join("\r\n") + "\r\n", parameter, m_env);
    }
    // One string per call, file name first and then each argument after a bar, such as
    // "ml.exe|/c|demo.asm". The bars show word boundaries, so "my prog.asm" as one argument
    // differs from two. The folder is dropped because the temporary path changes with each run.
    QStringList ToolNames() const {
        QStringList names;
        for (const BatchToolCall& c : m_calls)
            names.append(QFileInfo(c.program).fileName() + "|" + c.arguments.join("|"));
        return names;
    }

    QTemporaryDir m_dir;
    QByteArray m_oldPrefix;
    BatchEnvironment m_env;
    QString m_out;
    QStringList m_err;
    // How often the script waited for a key.
    int m_keys = 0;
    QList<BatchToolCall> m_calls;
    // Makes the fixture's own runTool answer 1 for ml; a test that installs another runTool is not
    // affected by it.
    bool m_mlFails = false;
};

TEST(BatchWords, SplitLikeAWindowsCommandLine) {
    const struct {
        const char* text;
        QStringList words;
    } cases[] = {
        {"a b  c", {"a", "b", "c"}},
        {"\"c:\\masm32\\bin\\ml\" /c", {"c:\\masm32\\bin\\ml", "/c"}},
        {"\"my prog\".asm x", {"my prog.asm", "x"}},
        {"\"\" a", {"", "a"}},
        {"a\t\"b c\"d", {"a", "b cd"}},
        {"R&D.obj", {"R&D.obj"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitBatchWords(c.text), c.words) << c.text;
}

// %1 inserts the parameter as given, %~1 without its surrounding quotes. With "a b" in quotes,
// %1.asm %~1 becomes "a b".asm a b. A percent sign that starts neither form stays as it is.
TEST(BatchParameter, BareAndAsGiven) {
    const struct {
        const char* line;
        const char* parameter;
        const char* result;
    } cases[] = {
        {"if exist \"%~1.obj\" del \"%~1.obj\"", "\"тест 1\"", "if exist \"тест 1.obj\" del \"тест 1.obj\""},
        {"if exist \"%~1.obj\" del \"%~1.obj\"", "тест 1", "if exist \"тест 1.obj\" del \"тест 1.obj\""},
        {"%1.asm %~1", "\"a b\"", "\"a b\".asm a b"},
        {"dir %1", "demo", "dir demo"},
        {"x%~1y", "%1", "x%1y"},  // the parameter's own text is not read again
        {"100%", "demo", "100%"},
        {"%~", "demo", "%~"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubstituteBatchParameter(QString::fromUtf8(c.line), QString::fromUtf8(c.parameter)),
                  QString::fromUtf8(c.result))
            << c.line << " / " << c.parameter;
}

TEST_F(BatchInterpreterTest, ASourceNameWithBlanksAndCyrillicLettersBuilds) {
    const BuildToolSettings t{"c:\\masm32\\bin", "/v rsrc.rc", "/machine:ix86 rsrc.res", "/c /coff %1.asm",
                              "/SUBSYSTEM:WINDOWS %1.obj rsrc.obj"};
    // The base name quoted, as the build passes it, and bare, as a terminal's shell leaves it.
    for (const QString parameter : {QStringLiteral("\"тест 1\""), QStringLiteral("тест 1")}) {
        SCOPED_TRACE(parameter.toStdString());
        m_calls.clear();
        m_err.clear();
        // The stubs write nothing, so if these old files are gone after the run, it was the
        // script's del lines that found the names with blank and Cyrillic letters.
        Put("work/тест 1.obj", "old");
        Put("work/тест 1.exe", "old");
        Run(AssembleBatLines(t, m_dir.filePath("app"), BuildConsole), parameter);
        EXPECT_TRUE(m_err.filter("Неизвестная строка").isEmpty()) << m_err.join('|').toStdString();
        EXPECT_EQ(ToolNames(), QStringList({"ml.exe|/c|/coff|тест 1.asm", "Link.exe|/SUBSYSTEM:WINDOWS|тест 1.obj"}));
        EXPECT_FALSE(Has("work/тест 1.obj"));
        EXPECT_FALSE(Has("work/тест 1.exe"));
    }
}

TEST_F(BatchInterpreterTest, TheScriptsOwnFaultsAreToldApart) {
    QStringList faults;
    m_env.fault = [&faults](const QString& t) { faults.append(t); };
    // The blank in "del %1 .obj" makes two names of one, which is no known form of the line. The
    // first two faults do not stop the script, so the later lines are still reached; the jump
    // stands last because a missing label ends the run.
    Run({"if exist %1.obj del %1 .obj", "\"c:\\masm32\\bin\\none\"", "dir nothing*", "goto nowhere"});
    EXPECT_EQ(faults, QStringList({"Неизвестная строка: if exist demo.obj del demo .obj",
                                   "Программа не найдена: c:\\masm32\\bin\\none", "Метка не найдена: nowhere"}));
    // dir's own "not found" is the command's answer, no fault; every fault also reached err.
    EXPECT_EQ(m_err.size(), faults.size() + 1);
}

TEST_F(BatchInterpreterTest, TheDefaultScriptRunsTheToolsInOrder) {
    // With rsrc.rc present the script also runs rc and cvtres, which the tests without that file
    // do not see.
    Put("work/rsrc.rc", "x");
    Put("work/demo.obj", "old");
    Put("work/demo.exe", "old");
    m_env.runTool = [this](const BatchToolCall& call) {
        m_calls.append(call);
        const QString name = QFileInfo(call.program).completeBaseName();
        // Stands in for the real cvtres: once rsrc.obj exists, the link line keeps that name among
        // its words.
        if (name == "cvtres")
            Put("work/rsrc.obj", "o");
        if (name == "ml")
            EXPECT_FALSE(Has("work/demo.obj"));  // the old object was deleted before
        return 0;
    };
    BuildToolSettings t{"c:\\masm32\\bin", "/v rsrc.rc", "/machine:ix86 rsrc.res", "/c /coff %1.asm",
                        "/SUBSYSTEM:WINDOWS %1.obj rsrc.obj"};
    const QString logs = m_dir.filePath("app");
    // The interpreter opens the log files in this folder, so it must exist before the run.
    QDir().mkpath(logs);
    EXPECT_EQ(Run(AssembleBatLines(t, logs, BuildHidden)), 1);  // the final "dir demo" finds no file
    EXPECT_EQ(ToolNames(), QStringList({"rc.exe|/v|rsrc.rc", "cvtres.exe|/machine:ix86|rsrc.res",
                                        "ml.exe|/c|/coff|demo.asm", "Link.exe|/SUBSYSTEM:WINDOWS|demo.obj|rsrc.obj"}));
    EXPECT_FALSE(Has("work/demo.exe"));
    ASSERT_EQ(m_calls.size(), 4);
    EXPECT_EQ(m_calls[2].outputFile, logs + "/err_asm.log");
    EXPECT_FALSE(m_calls[2].append);
    EXPECT_EQ(m_calls[3].outputFile, logs + "/err_rc.log");
    EXPECT_TRUE(m_calls[3].append);
    EXPECT_TRUE(Has("app/err_asm.log"));  // created before the tool ran
    EXPECT_EQ(m_calls[0].workingFolder, m_env.workingFolder);
}

TEST_F(BatchInterpreterTest, AFailedAssemblyEndsTheScriptAndNoResourcesLinkWithout) {
    m_mlFails = true;
    const QStringList script = AssembleBatLines({"c:\\masm32\\bin", "", "", "/c %1.asm", "/S %1.obj rsrc.obj"},
                                                m_dir.path(), BuildConsole);
    // Both runs in this test end with level 1, one from ml and one from the closing dir, so the
    // list of tools is what tells them apart.
    EXPECT_EQ(Run(script), 1);
    EXPECT_EQ(ToolNames(), QStringList({"ml.exe|/c|demo.asm"}));
    EXPECT_EQ(m_keys, 1);  // Pause still waits
    EXPECT_TRUE(m_out.contains("Для продолжения нажмите любую клавишу . . ."));
    m_mlFails = false;
    // Without this the first run's ml call would still head the list.
    m_calls.clear();
    EXPECT_EQ(Run(script), 1);  // the closing "dir demo" lists no file of that name
    EXPECT_EQ(ToolNames(), QStringList({"ml.exe|/c|demo.asm", "Link.exe|/S|demo.obj"}));
}

// A blank or an & inside the quoted parameter must not split the name, neither for if exist and
// del nor for the tool's arguments. The last check lists the calls of both runs.
TEST_F(BatchInterpreterTest, QuotedParameterStaysOneName) {
    Put("work/my prog.obj", "x");
    Put("work/R&D.obj", "x");
    EXPECT_EQ(Run({"if exist %1.obj del %1.obj", "\"c:\\masm32\\bin\\ml\" %1.asm"}, "\"my prog\""), 0);
    EXPECT_FALSE(Has("work/my prog.obj"));
    EXPECT_EQ(Run({"if exist %1.obj del %1.obj", "\"c:\\masm32\\bin\\ml\" %1.asm"}, "\"R&D\""), 0);
    EXPECT_FALSE(Has("work/R&D.obj"));
    EXPECT_EQ(ToolNames(), QStringList({"ml.exe|my prog.asm", "ml.exe|R&D.asm"}));
}

TEST_F(BatchInterpreterTest, QuotedLogPathWithBlanks) {
    QDir().mkpath(m_dir.filePath("My Tools"));
    const QString logs = m_dir.filePath("My Tools");
    const QStringList script = AssembleBatLines({"c:\\masm32\\bin", "", "", "/c %1.asm", "/S %1.obj rsrc.obj"},
                                                logs, BuildHidden);
    m_mlFails = true;
    EXPECT_EQ(Run(script), 1);
    ASSERT_EQ(m_calls.size(), 1);
    EXPECT_EQ(m_calls[0].outputFile, logs + "/err_asm.log");
    // The redirection and its path are taken off the line and do not reach the tool as arguments.
    EXPECT_EQ(m_calls[0].arguments, QStringList({"/c", "demo.asm"}));
    EXPECT_TRUE(Has("My Tools/err_asm.log"));
}

TEST_F(BatchInterpreterTest, ErrorLevelsAndJumps) {
    const struct {
        int mlCode;
        int expectedLevel;
        const char* expectedOut;
    } cases[] = {{0, 0, "low"}, {1, 1, "high"}, {5, 5, "high"}};
    for (const auto& c : cases) {
        m_out.clear();
        // The capture by reference holds because the callback is used only by the Run of this same
        // round.
        m_env.runTool = [&c](const BatchToolCall&) { return c.mlCode; };
        Put("work/marker", "");
        // "if errorlevel 1" means 1 or more, so 5 jumps as well. With code 0 the script lists
        // marker and jumps to end, which finds :END despite the capitals. With 1 or 5 it goes to
        // :high, where the failing dir replaces the tool's code, so 5 also ends as 1.
        const QStringList script = {
            "@echo off", "\"c:\\masm32\\bin\\ml\"", "if errorlevel 1 goto high", "if not exist marker goto end",
            "dir mark*", "goto end", ":high", "dir nothing*", ":END"};
        const int level = Run(script);
        if (c.mlCode == 0) {
            EXPECT_EQ(level, 0);
            EXPECT_TRUE(m_out.contains("marker"));
        } else {
            EXPECT_EQ(level, 1);  // dir found nothing
            EXPECT_FALSE(m_out.contains("marker"));
        }
    }
}

TEST_F(BatchInterpreterTest, ScriptFaultsAreReportedNotRun) {
    // Unknown commands are reported one by one and the script goes on, hence two errors from two
    // lines.
    EXPECT_EQ(Run({"echo hello", "set X=1"}), 1);
    EXPECT_EQ(m_err.size(), 2);
    m_err.clear();
    // A jump to a missing label ends the script at once: the tool line below it is not run.
    EXPECT_EQ(Run({"goto nowhere", "\"c:\\masm32\\bin\\ml\""}), 1);
    EXPECT_TRUE(m_calls.isEmpty());
    EXPECT_EQ(m_err.size(), 1);
    // Chaining, pipes and variables are no commands here: a tool line keeps them as words.
    EXPECT_EQ(Run({"\"c:\\masm32\\bin\\ml\" a & b | %PATH%"}), 0);
    ASSERT_EQ(m_calls.size(), 1);
    EXPECT_EQ(m_calls[0].arguments, QStringList({"a", "&", "b", "|", "%PATH%"}));
    // A missing tool and a redirection that is not last.
    m_err.clear();
    EXPECT_EQ(Run({"\"c:\\masm32\\bin\\none\" > out.log"}), 1);
    EXPECT_TRUE(Has("work/out.log"));  // created though the tool could not start
    EXPECT_EQ(Run({"\"c:\\masm32\\bin\\ml\" > a.log b"}), 1);
    // Still the one call from the chaining line above: neither the missing tool nor the misplaced
    // redirection reached runTool.
    EXPECT_EQ(m_calls.size(), 1);
}

TEST_F(BatchInterpreterTest, RealToolsRunWithTheirOutputRedirected) {
    Put("wine/drive_c/masm32/bin/ml.exe", "#!/bin/sh\necho \"pwd=$PWD\"\nfor a in \"$@\"; do echo \"[$a]\"; done\nexit 3\n");
    // Put creates a plain file without the right to execute, and the process could not be started
    // without it.
    QFile::setPermissions(m_dir.filePath("wine/drive_c/masm32/bin/ml.exe"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_env.runTool = [this](const BatchToolCall& call) { return RunBatchTool(call, m_env.err); };
    // The first line creates out.log with > and the second adds to it with >>, so the file holds
    // both outputs in order. The capitals in the first path still find ml.exe. The script's exit 3
    // comes back as the level.
    EXPECT_EQ(Run({"\"C:\\MASM32\\BIN\\ML\" \"a b\" & > out.log", "\"c:\\masm32\\bin\\ml\" x >> out.log"}), 3);
    QFile f(m_dir.filePath("work/out.log"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString work = m_dir.filePath("work");
    EXPECT_EQ(QString::fromLocal8Bit(f.readAll()),
              "pwd=" + work + "\n[a b]\n[&]\npwd=" + work + "\n[x]\n");
    // Not a program at all.
    Put("wine/drive_c/masm32/bin/rc.exe", "plain text");
    EXPECT_EQ(Run({"\"c:\\masm32\\bin\\rc\""}), 1);
}

TEST_F(BatchInterpreterTest, WindowsToolWithoutWineIsReported) {
    // Where wine is installed the file would be handed to it, and the message checked below would
    // not be the one reported.
    if (!WineProgram().isEmpty())
        GTEST_SKIP() << "wine is installed here";
    // MZ is the signature at the start of Windows programs, unlike the #! of the shell stubs.
    Put("wine/drive_c/masm32/bin/ml.exe", "MZ\x90");
    m_env.runTool = [this](const BatchToolCall& call) { return RunBatchTool(call, m_env.err); };
    EXPECT_EQ(Run({"\"c:\\masm32\\bin\\ml\" > out.log"}), 1);
    ASSERT_FALSE(m_err.isEmpty());
    EXPECT_TRUE(m_err.last().contains("wine"));
}

TEST_F(BatchInterpreterTest, MutatedScriptsNeverCrash) {
    const QStringList base = AssembleBatLines({"c:\\masm32\\bin", "/v rsrc.rc", "/machine:ix86 rsrc.res",
                                               "/c /coff %1.asm", "/SUBSYSTEM:WINDOWS %1.obj rsrc.obj"},
                                              m_dir.filePath("app"), BuildConsole);
    // Fragments that matter to the parser: quotes, redirections, keywords, line breaks inside a
    // line, and a number too large for a 32-bit int.
    const QString pieces[] = {"\"", ">", ">>", " ", "%1", "goto", ":", "if", "not", "exist", "errorlevel",
                              "del", "dir", "*", "\t", "\r", "\n", "\xff", "::", "9999999999999", "-1"};
    // A fixed seed repeats the same mutations in each run, so a failing round can be reproduced.
    QRandomGenerator rng(20261226);
    // An inserted goto can jump backwards and loop for good; the limit ends such a script.
    m_env.stepLimit = 2000;
    // Gives 0, 1 or 2 by the number of arguments, so that errorlevel lines go both ways.
    m_env.runTool = [](const BatchToolCall& call) { return int(call.arguments.size() % 3); };
    for (int round = 0; round < 400; ++round) {
        QStringList lines = base;
        const int edits = 1 + int(rng.bounded(6));
        for (int e = 0; e < edits; ++e) {
            const int i = int(rng.bounded(lines.size()));
            // Refers into the list, so the cases that insert lines must not use it afterwards.
            // Lines are added but not taken out, which keeps the list from becoming empty.
            QString& line = lines[i];
            switch (rng.bounded(5)) {
                case 0: line.insert(int(rng.bounded(line.size() + 1)), pieces[rng.bounded(int(std::size(pieces)))]); break;
                case 1: if (!line.isEmpty()) line.remove(int(rng.bounded(line.size())), 1 + int(rng.bounded(4))); break;
                case 2: lines.insert(i, lines[int(rng.bounded(lines.size()))]); break;
                // Dropping the first character turns a copied label line such as ":end" into "goto
                // end", a jump that has a target; other lines mostly give jumps to nowhere.
                case 3: lines.insert(i, "goto " + lines[int(rng.bounded(lines.size()))].mid(1)); break;
                default: line = QString(QChar(rng.bounded(0x20, 0x7f))) + line; break;
            }
        }
        // Odd rounds pass a quoted name with a blank, even ones a bare name. Any outcome will do
        // as long as the run returns and its level is not negative.
        const int level = Run(lines, round % 2 ? "\"a b\"" : "demo");
        EXPECT_GE(level, 0);
    }
}

}  // namespace
}  // namespace qx::test

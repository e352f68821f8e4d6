// The build script: its lines in both modes, byte for byte, and the tool check.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Cp1251.h"
#include "project/BuildScript.h"
#include "support/QtPrinters.h"

namespace qx::test {
namespace {

// Checks the generated script at two levels. The plain tests compare the list returned by
// AssembleBatLines, by index, with literal command lines and need no disk. The fixture tests then
// have WriteAssembleBat write into a temporary folder and compare the file's bytes with that same
// list, joined by CR LF and passed through EncodeCp1251. A change to a line's wording therefore
// shows up in the plain tests, and a change to encoding, line ends or file handling in the fixture
// ones. Adding or moving a script line shifts the indexes used throughout.
BuildToolSettings Defaults() {
    return {"c:\\masm32\\bin", "/v rsrc.rc", "/machine:ix86 rsrc.res", "/c /coff %1.asm",
            "/SUBSYSTEM:WINDOWS %1.obj rsrc.obj"};
}

class BuildScriptTest : public ::testing::Test {
protected:
    // The tools are empty files, because the check under test goes by name and nothing here is
    // executed.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_bin = m_dir.filePath("tools");
        QDir().mkpath(m_bin);
        for (const char* tool : {"rc.exe", "cvtres.exe", "ml.exe", "Link.exe"})
            Touch(tool);
    }
    void Touch(const char* tool) {
        QFile f(m_bin + "/" + tool);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // An unreadable or missing script gives an empty array, which can't equal the expected bytes,
    // so the comparison fails without a separate check.
    QByteArray Script() const {
        QFile f(m_dir.filePath("assemble.bat"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Stands in for the program folder as well: assemble.bat lands directly in it, while the tools
    // sit in a subfolder. It is removed with the fixture.
    QTemporaryDir m_dir;
    QString m_bin;
};

// The parameter may arrive in quotes, and %~1 strips them: for "my prog" the text "%~1.obj"
// becomes "my prog.obj" inside one pair. In the log, rc starts err_asm.log with a single >, cvtres
// appends, and ml starts it over, so resource output stays there just when the script leaves
// before ml.
TEST(BuildScriptLines, HiddenModeWithTheDefaultSettings) {
    const QString appDir = "C:\\Quarrix";
    const QStringList expected = {
        "@echo off",
        "if not exist rsrc.rc goto over1",
        "\"c:\\masm32\\bin\\rc\" /v rsrc.rc > C:\\Quarrix\\err_asm.log",
        "if errorlevel 1 goto TheEnd",
        "\"c:\\masm32\\bin\\cvtres\" /machine:ix86 rsrc.res >> C:\\Quarrix\\err_asm.log",
        "if errorlevel 1 goto TheEnd",
        ":over1",
        "if exist \"%~1.obj\" del \"%~1.obj\"",
        "if exist \"%~1.exe\" del \"%~1.exe\"",
        "\"c:\\masm32\\bin\\ml\" /c /coff \"%~1.asm\" > C:\\Quarrix\\err_asm.log",
        "if errorlevel 1 goto TheEnd",
        "if not exist rsrc.obj goto nores",
        "\"c:\\masm32\\bin\\Link\" /SUBSYSTEM:WINDOWS \"%~1.obj\" rsrc.obj >> C:\\Quarrix\\err_rc.log",
        "if errorlevel 1 goto TheEnd",
        "dir \"%~1.*\"",
        "goto TheEnd",
        ":nores",
        "\"c:\\masm32\\bin\\Link\" /SUBSYSTEM:WINDOWS \"%~1.obj\"",
        "if errorlevel 1 goto TheEnd",
        "dir \"%~1\"",
        "goto TheEnd",
        ":TheEnd"};
    EXPECT_EQ(AssembleBatLines(Defaults(), appDir, BuildHidden), expected);
}

TEST(BuildScriptLines, ConsoleModeHasNoLogsAndEndsWithPause) {
    const QStringList lines = AssembleBatLines(Defaults(), "C:\\Quarrix", BuildConsole);
    // One more than the hidden list: Pause follows :TheEnd as index 22, so the window also waits
    // when a failed step jumps to the label.
    ASSERT_EQ(lines.size(), 23);
    EXPECT_EQ(lines[2], "\"c:\\masm32\\bin\\rc\" /v rsrc.rc");
    EXPECT_EQ(lines[4], "\"c:\\masm32\\bin\\cvtres\" /machine:ix86 rsrc.res");
    EXPECT_EQ(lines[9], "\"c:\\masm32\\bin\\ml\" /c /coff \"%~1.asm\"");
    EXPECT_EQ(lines[12], "\"c:\\masm32\\bin\\Link\" /SUBSYSTEM:WINDOWS \"%~1.obj\" rsrc.obj");
    EXPECT_EQ(lines[22], "Pause");
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(".log")) << line.toStdString();
}

// The link line under :nores must not name rsrc.obj, so the switches are cut at their last blank:
// "/SUBSYSTEM:WINDOWS %1.obj rsrc.obj" loses "rsrc.obj", and what is left has its %1 quoted. A
// custom setting must therefore keep the resource object last.
TEST(BuildScriptLines, LinkSwitchesLessTheirLastWord) {
    const struct {
        const char* linkOpt;
        const char* line16;
    } cases[] = {
        {"/SUBSYSTEM:WINDOWS %1.obj rsrc.obj", "\"B\\Link\" /SUBSYSTEM:WINDOWS \"%~1.obj\""},
        {"/SUBSYSTEM:WINDOWS", "\"B\\Link\" "},  // no blank: no switches at all
        {"/a %1.obj ", "\"B\\Link\" /a \"%~1.obj\""},   // a final blank is the one cut
        {"", "\"B\\Link\" "},
    };
    for (const auto& c : cases) {
        BuildToolSettings t = Defaults();
        t.bin = "B";
        t.linkOpt = c.linkOpt;
        EXPECT_EQ(AssembleBatLines(t, "D", BuildHidden)[17], QString(c.line16)) << c.linkOpt;
        // Console mode gives the same text, since this link line has no log redirection in either
        // mode.
        EXPECT_EQ(AssembleBatLines(t, "D", BuildConsole)[17], QString(c.line16)) << c.linkOpt;
    }
}

// Unquoted, a blank would end the redirection target early and an ampersand would start a second
// command. The quotes go around folder and file name together, not around the folder alone.
TEST(BuildScriptLines, FolderThatBreaksACommandLineGetsItsLogPathsQuoted) {
    for (const char* appDir : {"C:\\My Tools\\Quarrix", "C:\\R&D", "C:\\a(1)", "C:\\x;y", "C:\\a=b", "C:\\a,b", "C:\\a^b"}) {
        const QStringList lines = AssembleBatLines(Defaults(), appDir, BuildHidden);
        EXPECT_EQ(lines[2], "\"c:\\masm32\\bin\\rc\" /v rsrc.rc > \"" + QString(appDir) + "\\err_asm.log\"");
        EXPECT_EQ(lines[9], "\"c:\\masm32\\bin\\ml\" /c /coff \"%~1.asm\" > \"" + QString(appDir) + "\\err_asm.log\"");
        EXPECT_EQ(lines[12], "\"c:\\masm32\\bin\\Link\" /SUBSYSTEM:WINDOWS \"%~1.obj\" rsrc.obj >> \"" +
                                 QString(appDir) + "\\err_rc.log\"");
    }
}

TEST(BuildScriptLines, SourceNamesInTheSwitchesStayOneWord) {
    const struct {
        const char* switches;
        const char* quoted;
    } cases[] = {
        {"/c /coff %1.asm", "/c /coff \"%~1.asm\""},
        {"/Fo%1.obj /c", "\"/Fo%~1.obj\" /c"},
        {"\"%1.asm\" /c", "\"%~1.asm\" /c"},  // quoted by the user: the quotes stay
        {"/a \"b c\"  %1\t/z", "/a \"b c\"  \"%~1\"\t/z"},
        {"/c /coff x.asm", "/c /coff x.asm"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuoteSourceNames(c.switches), QString(c.quoted)) << c.switches;
}

// The separator before the log name follows the folder's own style: a slash here, a backslash
// after a drive path.
TEST(BuildScriptLines, NativeProgramFolderGivesNativeLogPaths) {
    const QStringList lines = AssembleBatLines(Defaults(), "/opt/quarrix", BuildHidden);
    EXPECT_TRUE(lines[2].endsWith(" > /opt/quarrix/err_asm.log")) << lines[2].toStdString();
    EXPECT_TRUE(lines[12].endsWith(" >> /opt/quarrix/err_rc.log")) << lines[12].toStdString();
}

// With no %1 in the switches there is nothing to rewrite, so the shell's own operators and
// variables reach the script as typed.
TEST(BuildScriptLines, SwitchesPassUnchanged) {
    BuildToolSettings t = Defaults();
    t.mlOpt = "/c & del x | %PATH% \"q\"";
    EXPECT_EQ(AssembleBatLines(t, "D", BuildConsole)[9], "\"c:\\masm32\\bin\\ml\" /c & del x | %PATH% \"q\"");
}

TEST(BuildScriptParameter, QuotedOnlyWhenNeeded) {
    EXPECT_EQ(BatchParameter("demo"), "demo");
    EXPECT_EQ(BatchParameter("my prog"), "\"my prog\"");
    EXPECT_EQ(BatchParameter("R&D"), "\"R&D\"");
}

TEST_F(BuildScriptTest, WrittenWholeWithCrLfInBothModes) {
    BuildToolSettings t = Defaults();
    // WriteAssembleBat checks the tools before it writes, so the folder must be the one filled by
    // SetUp.
    t.bin = m_bin;
    const QString appDir = m_dir.path();
    ASSERT_TRUE(WriteAssembleBat(t, appDir, BuildHidden));
    const QByteArray hidden = Script();
    // The join puts breaks between lines; the extra one ends the last line.
    EXPECT_EQ(hidden, EncodeCp1251(AssembleBatLines(t, appDir, BuildHidden).join("\r\n") + "\r\n"));
    EXPECT_FALSE(hidden.contains('\t'));
    // Each call replaces the file.
    ASSERT_TRUE(WriteAssembleBat(t, appDir, BuildConsole));
    // The console script is the shorter one, so bytes left over from the hidden script would make
    // this comparison fail.
    EXPECT_EQ(Script(), EncodeCp1251(AssembleBatLines(t, appDir, BuildConsole).join("\r\n") + "\r\n"));
}

TEST(BuildScriptSize, DefaultScriptSizes) {
    const QString appDir = "/tmp/quarrix-app";
    const QByteArray hidden = EncodeCp1251(AssembleBatLines(Defaults(), appDir, BuildHidden).join("\r\n") + "\r\n");
    const QByteArray console = EncodeCp1251(AssembleBatLines(Defaults(), appDir, BuildConsole).join("\r\n") + "\r\n");
    // The folder appears four times, in the rc, cvtres, ml and first Link lines. For this
    // 16-character path that makes 655 + 64 = 719 bytes; a folder needing quotes would add two
    // more at each place.
    EXPECT_EQ(hidden.size(), 655 + 4 * appDir.size());
    // The hidden script's four redirections take 61 bytes besides the folder, and Pause with its
    // line end takes 7 here: 655 - 61 + 7 = 601.
    EXPECT_EQ(console.size(), 601);
}

TEST_F(BuildScriptTest, ToolCheckStopsAtTheFirstMissingPieceAndWritesNothing) {
    BuildToolSettings t = Defaults();
    t.bin = m_bin;
    // The removed tool is put back at the end of the round, so exactly one is missing at a time
    // and each name is shown to be required by itself.
    for (const char* missing : {"ml.exe", "Link.exe", "rc.exe", "cvtres.exe"}) {
        SCOPED_TRACE(missing);
        ASSERT_TRUE(QFile::remove(m_bin + "/" + missing));
        EXPECT_FALSE(BuildToolsPresent(m_bin));
        EXPECT_FALSE(WriteAssembleBat(t, m_dir.path(), BuildHidden));
        EXPECT_FALSE(QFile::exists(m_dir.filePath("assemble.bat")));
        Touch(missing);
    }
    // A folder that doesn't exist counts as one without tools.
    EXPECT_FALSE(BuildToolsPresent(m_dir.filePath("nowhere")));
    // The names are found in any letter case.
    QFile::rename(m_bin + "/Link.exe", m_bin + "/LINK.EXE");
    EXPECT_TRUE(BuildToolsPresent(m_bin));
}

// The text is built from the path alone, so the folder need not exist.
TEST(BuildScriptMessage, NamesTheFolderAndTheTools) {
    EXPECT_EQ(BuildToolMessage("c:\\masm32\\bin"),
              QStringLiteral("Файлы, необходимые для сборки проекта не найдены\nВозможно пакет MASM32 не установлен\n"
                             "или в настройках программы неправильно указан путь\n\nПуть к папке: c:\\masm32\\bin\n"
                             "Необходимые файлы:\nrc.exe\ncvtres.exe\nml.exe\nLink.exe"));
}

}  // namespace
}  // namespace qx::test

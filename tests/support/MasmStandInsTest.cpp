// The stand-in tools keep the real ones' contracts under wine: how rc reads a quoted file
// name, and what the locale's code page does to names with Cyrillic letters.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/Cp1251.h"
#include "platform/WineLocale.h"
#include "support/MasmStandIns.h"
#include "support/QtPrinters.h"

namespace qx::test {
namespace {

class MasmStandInsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        InstallMasmStandIns(Path("wine/drive_c/masm32/bin"));
        QDir().mkpath(Path("wine/drive_c/work"));
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    void Put(const QString& name) {
        QDir().mkpath(QFileInfo(Path(name)).absolutePath());
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Runs a tool in drive_c\work under the locale; gives its output.
    QString Run(const QString& tool, const QStringList& args, const QString& locale, int* code = nullptr) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL and LC_CTYPE outrank LANG, so either one inherited from the host would override
        // the locale under test.
        env.remove("LC_ALL");
        env.remove("LC_CTYPE");
        env.insert("LANG", locale);
        env.insert("WINEPREFIX", Path("wine"));
        // QProcess changes the working directory but not PWD, which would otherwise still name the
        // folder of the test run.
        env.insert("PWD", Path("wine/drive_c/work"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(Path("wine/drive_c/work"));
        p.start(Path("wine/drive_c/masm32/bin/" + tool), args);
        EXPECT_TRUE(p.waitForFinished(10000));
        if (code)
            *code = p.exitCode();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    QString Rc(const QString& line, const QString& locale = "ru_RU.UTF-8") {
        QFile f(Path("wine/drive_c/work/rsrc.rc"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The script is written in code page 1251 whatever the locale, so only the tool's handling
        // of the name varies between runs.
        f.write(EncodeCp1251(line + "\r\n"));
        f.close();
        // The presence of rsrc.res is the sign of success, so one left by an earlier call in the
        // same test would hide a failure.
        QFile::remove(Path("wine/drive_c/work/rsrc.res"));
        QString out = Run("rc.exe", {"/v", "rsrc.rc"}, locale);
        out.chop(1);  // its last line break
        // What follows the three banner lines.
        return QFile::exists(Path("wine/drive_c/work/rsrc.res")) ? QString("opened") : out.section('\n', 3);
    }
    QTemporaryDir m_dir;
};

TEST_F(MasmStandInsTest, RcReadsAQuotedNameWithCEscapes) {
    ASSERT_TRUE(IsCp1251Locale("ru_RU.UTF-8"));
    Put("wine/drive_c/pics/app.ico");
    Put("wine/drive_c/tmp/new/x.bmp");
    // Both the \" row and the doubled quote row must lead to this file, whose name holds a real
    // quote.
    Put("wine/drive_c/pics/a\"b.ico");
    Put(QStringLiteral("wine/drive_c/мои картинки/логотип.bmp"));
    // Expected names pass through C++ escapes themselves. In the third row \p is no escape and
    // keeps its backslash, while \a becomes one bell character. In the fourth, \t and \n become a
    // tab and a line feed, and \x without hex digits stays as written.
    const char* icon = "8190 ICON MOVEABLE PURE LOADONCALL ";
    const struct {
        QString name;
        QString result;
    } cases[] = {
        {"\"C:\\\\pics\\\\app.ico\"", "opened"},
        {"C:\\pics\\app.ico", "opened"},  // unquoted: as it stands
        {"\"C:\\pics\\app.ico\"", "rsrc.rc (1): error RC2135 : file not found: C:\\pics\app.ico"},
        {"\"C:\\tmp\\new\\x.bmp\"", "rsrc.rc (1): error RC2135 : file not found: C:\tmp\new\\x.bmp"},
        {"\"C:\\\\tmp\\\\new\\\\x.bmp\"", "opened"},
        {"\"C:\\\\pics\\\\a\\\"b.ico\"", "opened"},
        {"\"C:\\\\pics\\\\a\"\"b.ico\"", "opened"},
        {"\"C:\\\\pics\\\\b\\\\x.ico\"", "rsrc.rc (1): error RC2135 : file not found: C:\\pics\\b\\x.ico"},
        {QStringLiteral("\"C:\\\\мои картинки\\\\логотип.bmp\""), "opened"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rc(icon + c.name), c.result) << c.name.toStdString();
}

TEST_F(MasmStandInsTest, NamesOutsideTheCodePageArriveAsQuestionMarks) {
    Put(QStringLiteral("wine/drive_c/мои картинки/логотип.bmp"));
    const QString line = QStringLiteral("8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE \"C:\\\\мои картинки\\\\логотип.bmp\"");
    EXPECT_EQ(Rc(line, "ru_RU.UTF-8"), "opened");
    EXPECT_TRUE(Rc(line, "C.UTF-8").startsWith("rsrc.rc (1): error RC2135 : file not found: C:\\"));
    // A locale that is named but not installed is none.
    EXPECT_TRUE(Rc(line, "ru_RU.UTF-8@nowhere").startsWith("rsrc.rc (1): error RC2135"));

    QFile src(Path(QStringLiteral("wine/drive_c/work/тест 1.asm")));
    ASSERT_TRUE(src.open(QIODevice::WriteOnly));
    src.close();
    int code = 0;
    const QString out = Run("ml.exe", {"/c", QStringLiteral("тест 1.asm")}, "C.UTF-8", &code);
    EXPECT_NE(code, 0);
    // The four Cyrillic letters become four question marks; the space, the digit and the extension
    // are ASCII and survive.
    EXPECT_TRUE(out.contains("MASM : fatal error A1000: cannot open file : ???? 1.asm")) << out.toStdString();
    Run("ml.exe", {"/c", QStringLiteral("тест 1.asm")}, "ru_RU.UTF-8", &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("wine/drive_c/work/тест 1.obj"))));
    // The object file exists from the successful run above, so the failure comes from the name and
    // not from a missing file.
    Run("Link.exe", {"/SUBSYSTEM:WINDOWS", QStringLiteral("тест 1.obj")}, "C.UTF-8", &code);
    EXPECT_NE(code, 0);
}

}  // namespace
}  // namespace qx::test

// The build watcher's tick over the message lists, and the executable's name rules.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/Cp1251.h"
#include "project/BuildSteps.h"
#include "support/QtPrinters.h"

namespace qx::test {
namespace {

// Checks the end of a build from two sides: the pure functions that derive base name, folder and
// executable from a source path, and BuildWatcherTick, which turns the files a build left behind
// into message lists, panel texts, heights and a page. The fixture gives each test its own
// temporary folder, and a test writes the executable or logs there, presets m_lists, ticks, then
// reads m_lists and the outcome. A tick changes both the lists and the disk, so presets must come
// before it. The error count is a sum over both lists, which is why several tests fill the list
// they are not loading.
TEST(BuildNames, BaseNameFolderAndExecutable) {
    const struct {
        const char* source;
        const char* base;
        const char* exe;
    } cases[] = {
        {"C:\\work\\demo.asm", "demo", "C:\\work\\demo.exe"},
        {"C:\\work\\prog.s", "prog", "C:\\work\\prog.exe"},
        {"C:\\work\\a.b.masm", "a.b", "C:\\work\\a.b.exe"},
        {"/home/u/my prog.asm", "my prog", "/home/u/my prog.exe"},
        {"/home/u/noext", "noext", "/home/u/noext.exe"},
        {"", "Project", "D:\\Q\\Project\\Project.exe"},
    };
    // Only the last extension goes, so a.b.masm gives a.b. An empty source falls back to the name
    // Project in a Project folder below the program folder, and the separator follows that
    // folder's own style.
    for (const auto& c : cases) {
        EXPECT_EQ(BuildBaseName(c.source), QString(c.base)) << c.source;
        EXPECT_EQ(ExecutablePath(c.source, "D:\\Q"), QString(c.exe)) << c.source;
    }
    EXPECT_EQ(BuildFolder("", "D:\\Q"), "D:\\Q\\Project\\");
    // A native program folder gives native paths throughout.
    EXPECT_EQ(BuildFolder("", "/opt/q"), "/opt/q/Project/");
    EXPECT_EQ(ExecutablePath("", "/opt/q"), "/opt/q/Project/Project.exe");
    EXPECT_EQ(BuildFolder("C:\\work\\demo.asm", "D:\\Q"), "C:\\work\\");
}

class BuildWatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // The notice stays empty here; only the locale test sets it.
        m_job = {m_dir.filePath("demo.exe"), m_dir.filePath("err_asm.log"), m_dir.filePath("err_rc.log")};
    }
    // Replaces earlier content. The file closes when f leaves scope, so the bytes are on disk
    // before the next tick.
    void Log(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Numbers from 0, so Lines(5, "a") gives a0 to a4 and a list that drops its first line starts
    // at a1. The final line break adds no further entry.
    static QByteArray Lines(int n, const char* stem) {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b += QByteArray(stem) + QByteArray::number(i) + "\r\n";
        return b;
    }
    TickOutcome Tick(bool ended = true) { return BuildWatcherTick(m_job, ended, m_lists); }

    QTemporaryDir m_dir;
    BuildJob m_job;
    BuildLists m_lists;
};

TEST_F(BuildWatcherTest, SuccessShowsTheSizeAndDeletesTheLogsUnread) {
    Log(m_job.exePath, QByteArray(2560, 'x'));
    Log(m_job.asmLog, Lines(5, "a"));
    Log(m_job.rcLog, Lines(6, "r"));
    m_lists.err1 = {"old"};
    m_lists.panel3 = "Ошибок: 7";
    // The executable and both logs already exist, so only the ended flag holds the tick back.
    EXPECT_FALSE(Tick(false).stop);  // the script still runs: nothing yet
    const TickOutcome o = Tick();
    EXPECT_TRUE(o.stop);
    EXPECT_TRUE(o.succeeded);
    EXPECT_EQ(m_lists.panel5, QStringLiteral("Размер: 2 560"));
    EXPECT_FALSE(QFile::exists(m_job.asmLog));
    EXPECT_FALSE(QFile::exists(m_job.rcLog));
    EXPECT_EQ(m_lists.err1, QStringList{"old"});
    EXPECT_EQ(m_lists.panel3, QStringLiteral("Ошибок: 7"));
}

TEST_F(BuildWatcherTest, AssemblerLogReplacesErr1LessItsFirstLine) {
    Log(m_job.asmLog, Lines(5, "a"));
    m_lists.err1 = {"x", "y", "z", "w", "v", "u", "t"};
    m_lists.err2 = {};
    m_lists.page = 1;
    const TickOutcome o = Tick();
    EXPECT_TRUE(o.stop);
    EXPECT_FALSE(o.succeeded);
    EXPECT_EQ(m_lists.err1, QStringList({"a1", "a2", "a3", "a4"}));
    EXPECT_EQ(m_lists.splitter1, 3);
    EXPECT_EQ(m_lists.err1Height, 59);
    // Five log lines leave four entries, and one of those is not counted: 4 - 1 = 3, plus nothing
    // from the empty err2.
    EXPECT_EQ(m_lists.panel3, QStringLiteral("Ошибок: 3"));
    EXPECT_EQ(m_lists.page, 0);
    EXPECT_FALSE(QFile::exists(m_job.asmLog));
}

TEST_F(BuildWatcherTest, ShownListKeepsItsHeight) {
    Log(m_job.asmLog, Lines(3, "a"));
    m_lists.splitter1 = 3;
    m_lists.err1Height = 120;
    m_lists.err2 = {"k1", "k2"};  // the other list keeps its lines and counts
    Tick();
    EXPECT_EQ(m_lists.err1Height, 120);
    // Two entries remain from the log, giving 2 - 1 = 1, plus the two lines in err2.
    EXPECT_EQ(m_lists.panel3, QStringLiteral("Ошибок: 3"));
    EXPECT_EQ(m_lists.err2, QStringList({"k1", "k2"}));
}

TEST_F(BuildWatcherTest, LinkLogCountsLessFourAndChoosesItsPage) {
    Log(m_job.rcLog, Lines(6, "r"));
    m_lists.err1 = {"one"};
    const TickOutcome o = Tick();
    EXPECT_TRUE(o.stop);
    EXPECT_EQ(m_lists.err2.size(), 6);
    EXPECT_EQ(m_lists.err2Height, 56);
    EXPECT_EQ(m_lists.splitter2, 3);
    // 6 - 4 = 2 from the link log, plus the one line already in err1.
    EXPECT_EQ(m_lists.panel3, QStringLiteral("Ошибок: 3"));
    EXPECT_EQ(m_lists.page, 1);
}

TEST_F(BuildWatcherTest, BothLogsInOneTickLinkCountWinsAndTheLargeListsKeepThePage) {
    Log(m_job.asmLog, Lines(4, "a"));
    Log(m_job.rcLog, Lines(4, "r"));
    m_lists.page = 1;
    Tick();
    EXPECT_EQ(m_lists.err1.size(), 3);
    // The assembler log alone would give 3 - 1 = 2. The link log then gives 4 - 4 = 0 plus the
    // three entries of err1, so 3 shows that its count was written last.
    EXPECT_EQ(m_lists.panel3, QStringLiteral("Ошибок: 3"));
    EXPECT_EQ(m_lists.page, 1);
}

// Three lines are fewer than the four that are deducted, so the list is filled but closed, even
// though it was open before.
TEST_F(BuildWatcherTest, ShortLinkLogIsNoErrorAndHidesItsList) {
    Log(m_job.rcLog, Lines(3, "r"));
    m_lists.splitter2 = 3;
    m_lists.err2Height = 56;
    Tick();
    EXPECT_EQ(m_lists.err2.size(), 3);
    EXPECT_EQ(m_lists.splitter2, 0);
    EXPECT_EQ(m_lists.err2Height, 0);
}

TEST_F(BuildWatcherTest, EndWithoutAResultStopsWithAFailureLine) {
    const struct {
        const char* name;
        QByteArray asmLog;  // empty: none
        // Tells a log that exists but is empty from one that was not written.
        bool writeAsm;
    } cases[] = {{"no logs (console build)", {}, false}, {"empty log", {}, true}, {"one-line log", "banner\r\n", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs closed, empty lists, or the failure line of the case before would remain
        // in err1.
        m_lists = BuildLists();
        if (c.writeAsm)
            Log(m_job.asmLog, c.asmLog);
        const TickOutcome o = Tick();
        EXPECT_TRUE(o.stop);
        EXPECT_FALSE(o.succeeded);
        EXPECT_EQ(m_lists.err1, QStringList{QStringLiteral("Сборка не удалась: exe-файл не создан")});
        EXPECT_EQ(m_lists.splitter1, 3);
        EXPECT_EQ(m_lists.err1Height, 56);
        EXPECT_EQ(m_lists.panel3, QStringLiteral("Ошибок: 1"));
        EXPECT_FALSE(QFile::exists(m_job.asmLog));
    }
}

TEST_F(BuildWatcherTest, TheLocaleNoticeHeadsErr1AndIsNoError) {
    m_job.notice = "no locale";
    const struct {
        const char* name;
        bool exe;
        QByteArray asmLog;
        QStringList err1;
        int splitter1, height1;
        const char* panel3;
    } cases[] = {
        // Alone, not under an earlier build's lines; the count is the tools'.
        {"built", true, {}, {"no locale"}, 3, 56, "Ошибок: 7"},
        {"assembler log", false, Lines(3, "a"), {"no locale", "a1", "a2"}, 3, 59, "Ошибок: 1"},
        {"no result", false, {}, {"no locale", "old", "Сборка не удалась: exe-файл не создан"}, 3, 56, "Ошибок: 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_lists = BuildLists();
        m_lists.err1 = {"old"};
        m_lists.panel3 = "Ошибок: 7";
        // The executable of the "built" case would make the later cases succeed.
        QFile::remove(m_job.exePath);
        if (c.exe)
            Log(m_job.exePath, "MZ");
        if (!c.asmLog.isEmpty())
            Log(m_job.asmLog, c.asmLog);
        EXPECT_FALSE(Tick(false).stop);
        EXPECT_EQ(m_lists.err1, QStringList{"old"});  // nothing before the script's end
        const TickOutcome o = Tick();
        EXPECT_TRUE(o.stop);
        EXPECT_EQ(o.succeeded, c.exe);
        EXPECT_EQ(m_lists.err1, c.err1);
        EXPECT_EQ(m_lists.splitter1, c.splitter1);
        EXPECT_EQ(m_lists.err1Height, c.height1);
        // The notice is left out of the count: with the assembler log err1 has three entries, yet
        // the result is 2 - 1 = 1.
        EXPECT_EQ(m_lists.panel3, QString(c.panel3));
    }
}

TEST_F(BuildWatcherTest, AnyBytesLoadAsLines) {
    QByteArray junk;
    for (int i = 0; i < 256; ++i)
        junk += char(i);
    Log(m_job.asmLog, "first\n" + junk + "\r\nlast");
    Tick();
    // Bytes 10 and 13 each end a line, so the file splits into "first", bytes 0 to 9, 11 to 12, 14
    // to 255, and "last". Dropping the first leaves four.
    ASSERT_EQ(m_lists.err1.size(), 4);  // the junk holds a CR and an LF of its own
    EXPECT_EQ(m_lists.err1.last(), "last");
}

TEST(BuildStillRunning, AddsBelowTheLines) {
    BuildLists l;
    l.err1 = {"a", "b"};
    StillRunningCase(l);
    EXPECT_EQ(l.err1, QStringList({"a", "b", "Program Still Running?"}));
    EXPECT_EQ(l.splitter1, 3);
    EXPECT_EQ(l.err1Height, 56);
    // The two lines already present are not counted, only the added one.
    EXPECT_EQ(l.panel3, QStringLiteral("Ошибок: 1"));
}

}  // namespace
}  // namespace qx::test

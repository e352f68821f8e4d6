// The size panel's text and the line numbers read out of build messages.
#include <gtest/gtest.h>

#include <climits>

#include "platform/IniFile.h"
#include "support/QtPrinters.h"
#include "workspace/RecentFiles.h"
#include "workspace/StatusText.h"

#include <QTemporaryDir>

namespace qx::test {
namespace {

// Groups of three are cut from the right, so the first group holds one to three digits: 1234567
// becomes 1 234 567, and 999 gets no blank.
TEST(FormatFileSize, GroupsDigitsFromTheRight) {
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {{0, "0"},           {12, "12"},         {999, "999"},           {1000, "1 000"},
                 {100000, "100 000"}, {123456, "123 456"}, {1234567, "1 234 567"}, {2147483647, "2 147 483 647"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatFileSize(c.bytes), QStringLiteral("Размер: ") + QString::fromLatin1(c.text)) << c.bytes;
}

// A group is digits in brackets. Groups in the path are passed over, so dir(3)\prog.asm(40) gives
// 40, and so are those in the message text, so prog.asm(7) : error (12) gives 7. A number too
// large for an int is held at INT_MAX.
TEST(MessageLineNumber, ReadsTheLastGroupBeforeTheMessage) {
    const struct {
        const char* line;
        bool found;
        int number;
    } cases[] = {
        {"C:\\p\\prog.asm(57) : error A2006: undefined symbol : x", true, 57},
        {"C:\\work (v2)\\prog.asm(12) : error A2008", true, 12},
        {"C:\\dir(3)\\prog.asm(40) : error A2008", true, 40},
        {" szText(3): Macro Called From", true, 3},
        {"rsrc.rc (2): error RC2135 : file not found", true, 2},
        {"prog.asm(7) : error (12) in text", true, 7},
        {"no number at all", false, 0},
        {"prog.asm() : empty group", false, 0},
        {"prog.asm(x1) : not digits", false, 0},
        {")(", false, 0},
        {"", false, 0},
        {"prog.asm(99999999999) : big", true, INT_MAX},
    };
    for (const auto& c : cases) {
        int n = -1;
        EXPECT_EQ(MessageLineNumber(QString::fromLatin1(c.line), n), c.found) << c.line;
        // In rows without a group the number is a filler and isn't compared.
        if (c.found)
            EXPECT_EQ(n, c.number) << c.line;
    }
}

TEST(MessageLineNumber, MacroNameRunsFromTheSecondCharacterToTheGroup) {
    EXPECT_EQ(MessageMacroName(" szText(3): Macro Called From"), QStringLiteral("szText"));
    EXPECT_EQ(MessageMacroName(" Foo(2): Macro Called From"), QStringLiteral("Foo"));
    EXPECT_EQ(MessageMacroName(" nothing here"), QString());
}

class RecentListTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    // Builds the old list with each key as its own value, which lets the tests tell a kept entry
    // from a new one, written with an empty value.
    IniFile Ini(const QStringList& keys) {
        IniFile ini(m_dir.filePath("Quarrix.ini"));
        for (const QString& k : keys)
            ini.WriteString("Recent", k, k);
        return ini;
    }
    QStringList Section(const IniFile& ini) const { return ini.ReadSectionValues("Recent"); }
    QTemporaryDir m_dir;
};

TEST_F(RecentListTest, NewestFirstAndListedOnce) {
    IniFile ini = Ini({"/w/a.asm", "/w/b.asm", "/w/c.asm"});
    WriteRecentList(ini, "/w/b.asm");
    EXPECT_EQ(Section(ini), (QStringList{"/w/b.asm=/w/b.asm", "/w/a.asm=/w/a.asm", "/w/c.asm=/w/c.asm"}));
}

// Ten old entries plus the new one make eleven; f9, the last of them, drops off and f8 closes the
// list at ten.
TEST_F(RecentListTest, KeepsTheNewestAndNineEarlier) {
    QStringList old;
    for (int i = 0; i < 10; ++i)
        old.append(QStringLiteral("/w/f%1.asm").arg(i));
    IniFile ini = Ini(old);
    WriteRecentList(ini, "/w/new.asm");
    const QStringList section = Section(ini);
    ASSERT_EQ(section.size(), 10);
    EXPECT_EQ(section.first(), QStringLiteral("/w/new.asm="));
    EXPECT_EQ(section.last(), QStringLiteral("/w/f8.asm=/w/f8.asm"));
}

// An equals sign would split the key, a leading bracket would read as a section and a leading
// semicolon as a comment. Such a name, like an empty one, leaves the list as it was.
TEST_F(RecentListTest, KeysThatWouldBreakTheFileAreLeftOut) {
    IniFile ini = Ini({"/w/a.asm"});
    for (const char* bad : {"/w/x=1.asm", "[x].asm", ";x.asm"}) {
        WriteRecentList(ini, QString::fromLatin1(bad));
        EXPECT_EQ(Section(ini), QStringList{"/w/a.asm=/w/a.asm"}) << bad;
    }
    WriteRecentList(ini, QString());
    EXPECT_EQ(Section(ini), QStringList{"/w/a.asm=/w/a.asm"});
}

// The old entry is found under its other spelling and replaced rather than listed twice: the key
// takes the new spelling, the value stays.
TEST_F(RecentListTest, KeysCompareWithoutCase) {
    IniFile ini = Ini({"/W/A.asm"});
    WriteRecentList(ini, "/w/a.ASM");
    EXPECT_EQ(Section(ini), QStringList{"/w/a.ASM=/W/A.asm"});
}

}  // namespace
}  // namespace qx::test

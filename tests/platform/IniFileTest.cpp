// INI files: reads straight from the file, writes that keep every other line.
#include <gtest/gtest.h>

#include "support/QtPrinters.h"
#include "support/TempFileFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ostream>

#include "platform/Cp1251.h"
#include "platform/Exceptions.h"
#include "platform/IniFile.h"


namespace {

class IniFileTest : public qx::test::TempFileFixture {
protected:
    // The lower-case name matters: one test opens the file by its upper-case name, and another
    // expects this exact name to be all that the directory holds.
    IniFileTest() : TempFileFixture("quarrix.ini") {}
};

TEST_F(IniFileTest, ReadsStrings) {
    // Mixes CRLF with bare LF and holds Cyrillic names as single Windows-1251 bytes, so the reader
    // has to accept both line ends and decode the text before it compares names.
    SetContent(
        "top=ignored\r\n"
        "[Recent]\r\n"
        "File1=c:\\a.asm\r\n"
        "  Spaced Key  = v = w \r\n"
        "Empty=\r\n"
        "; Hidden=1\r\n"
        "no equals sign\r\n"
        "[\xCF\xF0\xEE\xE5\xEA\xF2]\n"          // [Проект], LF only
        "\xC8\xEC\xFF=\xE7\xED\xE0\xF7\xE5\xED\xE8\xE5\n"  // Имя=значение
        "[Recent]\r\n"
        "File1=second section\r\n"
        "Later=only in the second\r\n");
    const qx::IniFile ini(m_path);
    struct Case {
        QString section, key, expected;
    };
    const Case cases[] = {
        {"RECENT", "file1", "c:\\a.asm"},  // names ignore case; the first section wins
        {"Recent", "spaced key", " v = w "},  // the value is all after the first "="
        {"Recent", "Empty", ""},                 // empty, not the default
        {"Recent", "Missing", "<def>"},
        {"Recent", "Hidden", "<def>"},
        {"Recent", "no equals sign", "<def>"},
        {"Recent", "Later", "<def>"},
        {"Nothing", "File1", "<def>"},
        {"", "top", "<def>"},                     // keys before any section belong to none
        {"пРОЕКТ", "ИМЯ", "значение"},
    };
    // The default is a text that no line of the file contains, so an empty value that was found
    // differs from a key that was not.
    for (const Case& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<def>"), c.expected)
            << c.section.toStdString() << "/" << c.key.toStdString();

    // A key with nothing after the "=" still exists; existence does not depend on the value.
    EXPECT_TRUE(ini.ValueExists("recent", "EMPTY"));
    EXPECT_FALSE(ini.ValueExists("recent", "Hidden"));
    EXPECT_TRUE(ini.SectionExists("ПРОЕКТ"));
    EXPECT_FALSE(ini.SectionExists("Nothing"));
    // [Recent] stands twice in the file but is listed once, at its first place and in its first
    // spelling.
    EXPECT_EQ(ini.ReadSections(), QStringList({"Recent", "Проект"}));
    // "Later" is missing because it stands in the second [Recent]; the comment and the line
    // without "=" are no keys.
    EXPECT_EQ(ini.ReadSection("recent"), QStringList({"File1", "Spaced Key", "Empty"}));
    // Blanks around the key go while those of the value stay: "  Spaced Key  = v = w " comes back
    // as "Spaced Key= v = w ".
    EXPECT_EQ(ini.ReadSectionValues("recent"),
              QStringList({"File1=c:\\a.asm", "Spaced Key= v = w ", "Empty="}));
    EXPECT_TRUE(ini.ReadSection("Nothing").isEmpty());
}

TEST_F(IniFileTest, ReadsIntegersAndBools) {
    struct Case {
        const char* text;
        int expected;  // the default is 77
    };
    // Hexadecimal may fill all 32 bits, so $FFFFFFFF wraps to -1, while decimal has to fit the
    // signed range: 2147483648 is one too large and gives the default. The smallest value is
    // written as a subtraction because 2147483648 itself is no int literal.
    const Case cases[] = {
        {"10", 10},         {"-5", -5},          {"+7", 7},          {" 12 ", 12},
        {"$1F", 31},        {"0x1f", 31},        {"0X10", 16},       {"-$10", -16},
        {"$FFFFFFFF", -1},  {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", 77}, {"$100000000", 77},  {"12abc", 77},      {"1 2", 77},
        {"", 77},           {"$", 77},           {"0x", 77},         {"abc", 77},
        {"-", 77},          {"1.5", 77},
    };
    // Puts all cases into one section, with the table index in the key: case 4 becomes "k4=$1F".
    QByteArray content = "[N]\r\n";
    for (int i = 0; i < int(std::size(cases)); ++i)
        content += "k" + QByteArray::number(i) + "=" + cases[i].text + "\r\n";
    SetContent(content);
    const qx::IniFile ini(m_path);
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(ini.ReadInteger("N", QString("k%1").arg(i), 77), cases[i].expected)
            << cases[i].text;

    EXPECT_EQ(ini.ReadInteger("N", "missing", 77), 77);
    // Replaces the file while ini is still open on it. The reads below must see the new text, so
    // the object may not hold on to what it read before.
    SetContent("[B]\r\nyes=1\r\nno=0\r\nodd=-3\r\njunk=yes\r\n");
    EXPECT_TRUE(ini.ReadBool("B", "yes", false));
    EXPECT_FALSE(ini.ReadBool("B", "no", true));
    // A bool is an integer compared with zero, so -3 counts as true.
    EXPECT_TRUE(ini.ReadBool("B", "odd", false));
    // "yes" is no number, so the default comes back; asking with both defaults shows that it is
    // not simply read as true or false.
    EXPECT_TRUE(ini.ReadBool("B", "junk", true));
    EXPECT_FALSE(ini.ReadBool("B", "junk", false));
    EXPECT_TRUE(ini.ReadBool("B", "missing", true));
}

TEST_F(IniFileTest, WritesKeepEveryOtherLine) {
    // The lines end in bare LF and the last has no break at all. Writing turns every break into
    // CRLF and ends the last line too, or "Size" would be joined to "Font=Courier".
    SetContent(
        "; settings\n"
        "\n"
        "[Recent]\n"
        "/A.asm=1\n"
        "odd line\n"
        "Other = x\n"
        "; trailing comment\n"
        "\n"
        "[Editor]\n"
        "Font=Courier");  // no final line break
    qx::IniFile ini(m_path);
    ini.WriteString("RECENT", "/a.ASM", "2");     // existing: spelling and place stay
    ini.WriteString("recent", "New", "n");       // new: after the last key line
    ini.WriteInteger("Editor", "Size", -12);     // new, in the last section
    ini.WriteBool("Tools", "Ask", true);         // new section at the end
    // Writing an empty value keeps the key. The text up to the "=" stays as it was, so "Other = x"
    // becomes "Other =" with its blank before the sign.
    ini.WriteString("Recent", "other", "");
    // The new section is set off by a blank line, and the comments, the odd line and the order of
    // the old lines are unchanged.
    EXPECT_EQ(Content(),
              "; settings\r\n"
              "\r\n"
              "[Recent]\r\n"
              "/A.asm=2\r\n"
              "odd line\r\n"
              "Other =\r\n"
              "New=n\r\n"
              "; trailing comment\r\n"
              "\r\n"
              "[Editor]\r\n"
              "Font=Courier\r\n"
              "Size=-12\r\n"
              "\r\n"
              "[Tools]\r\n"
              "Ask=1\r\n");
    EXPECT_EQ(ini.ReadString("Recent", "Other", "<def>"), "");
    EXPECT_EQ(ini.ReadInteger("editor", "size", 0), -12);
    EXPECT_TRUE(ini.ReadBool("tools", "ask", false));
}

TEST_F(IniFileTest, NewKeyGoesRightAfterAnEmptySectionHeader) {
    SetContent("[A]\r\n; note\r\n[B]\r\nx=1\r\n");
    // The section has no key line to follow, so its header serves as the anchor and the key lands
    // above the note. The object is a temporary: the file is complete once WriteString returns.
    qx::IniFile(m_path).WriteString("a", "k", "v");
    EXPECT_EQ(Content(), "[A]\r\nk=v\r\n; note\r\n[B]\r\nx=1\r\n");
}

TEST_F(IniFileTest, MissingFileReadsEmptyAndWritingCreatesIt) {
    // Building the object on a path without a file neither throws nor creates the file.
    qx::IniFile ini(m_path);
    EXPECT_EQ(ini.ReadString("S", "k", "<def>"), "<def>");
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    ini.DeleteKey("S", "k");
    ini.EraseSection("S");
    EXPECT_FALSE(QFile::exists(m_path));  // nothing to remove, nothing written

    ini.WriteString("S", "k", "Строка");
    // Each Cyrillic letter is stored as one Windows-1251 byte, six for the six letters; UTF-8
    // would take twelve.
    EXPECT_EQ(Content(), "[S]\r\nk=\xD1\xF2\xF0\xEE\xEA\xE0\r\n");
}

TEST_F(IniFileTest, TwoObjectsOnOneFileSeeEachOther) {
    qx::IniFile a(m_path);
    qx::IniFile b(m_path);
    a.WriteString("S", "k", "1");
    // b was built before the file existed, so it must read the file at the time of the call.
    EXPECT_EQ(b.ReadString("S", "k", ""), "1");
    b.WriteString("S", "k", "2");
    // Both objects write in turn, so a write has to start from the current file; a stale copy in b
    // would bring back old lines or lose new ones.
    b.WriteString("S", "j", "3");
    EXPECT_EQ(a.ReadString("S", "k", ""), "2");
    EXPECT_EQ(a.ReadSection("S"), QStringList({"k", "j"}));
    a.EraseSection("S");
    EXPECT_FALSE(b.SectionExists("S"));
}

TEST_F(IniFileTest, EraseSectionAndDeleteKey) {
    SetContent(
        "[Keep]\r\n"
        "a=1\r\n"
        "[Gone]\r\n"
        "x=1\r\n"
        "; comment of Gone\r\n"
        "[Keep2]\r\n"
        "K=1\r\n"
        "other=2\r\n"
        "k=3\r\n"
        "[GONE]\r\n"
        "y=2\r\n");
    qx::IniFile ini(m_path);
    // Takes both [Gone] and [GONE], each from its header to the next one, with the comment inside.
    // Leaving the second would make its keys readable under the same name.
    ini.EraseSection("gone");
    ini.DeleteKey("keep2", "k");  // a repeated key goes whole, or the next would show
    EXPECT_EQ(Content(), "[Keep]\r\na=1\r\n[Keep2]\r\nother=2\r\n");
    EXPECT_FALSE(ini.SectionExists("Gone"));
    EXPECT_FALSE(ini.ValueExists("Keep2", "k"));
}

TEST_F(IniFileTest, EraseSectionsTakesSeveralInOneWrite) {
    SetContent("[a]\r\nx=1\r\n[B]\r\ny=2\r\n[c]\r\nz=3\r\n[A]\r\nw=4\r\n");
    qx::IniFile ini(m_path);
    // [a] and [A] both match "A", [B] matches "b", and the unknown name is passed over without an
    // error, so just [c] is left.
    ini.EraseSections({"A", "b", "missing"});
    EXPECT_EQ(Content(), "[c]\r\nz=3\r\n");
}

TEST_F(IniFileTest, RefusesNamesThatWouldBreakTheFile) {
    SetContent("[S]\r\nk=old\r\n");
    qx::IniFile ini(m_path);
    struct Case {
        QString section, key, value;
    };
    // Each of these would read back as something else. Key "a=b" with value "v" would give key "a"
    // with value "b=v"; "[a" looks like a header and ";a" like a comment, also after a leading
    // blank; a line break starts a new line; and "S]" would close the header early.
    const Case cases[] = {
        {"S", "a=b", "v"}, {"S", "a\rb", "v"}, {"S", "a\nb", "v"}, {"S", "[a", "v"},
        {"S", ";a", "v"},  {"S", "", "v"},     {"S", "k", "x\ny"}, {"S", "k", "x\ry"},
        {"S", "k\n", "v"}, {"S", " ;a", "v"}, {"S]", "k", "v"},  {"S\n", "k", "v"},
    };
    for (const Case& c : cases)
        EXPECT_THROW(ini.WriteString(c.section, c.key, c.value), qx::Exception)
            << c.section.toStdString() << "/" << c.key.toStdString();
    // Compared after all the refused writes, so the names must be checked before the file is
    // touched.
    EXPECT_EQ(Content(), "[S]\r\nk=old\r\n");
}

TEST_F(IniFileTest, UnwritableFileThrowsUnableToWrite) {
    SetContent("x");
    // A regular file cannot have children, so the write fails whatever rights the user running the
    // test has; a read-only file would not stop an administrator.
    const QString bad = m_path + "/sub.ini";  // under a regular file
    qx::IniFile ini(bad);
    try {
        ini.WriteString("S", "k", "v");
        // Reached just when WriteString does not throw. An exception of another type is not caught
        // here and fails the test as well.
        FAIL() << "no error";
    } catch (const qx::EFileError& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + bad);
    }
    // Reading is more lenient than writing: a path that cannot be opened gives the default and no
    // exception.
    EXPECT_EQ(ini.ReadString("S", "k", "<def>"), "<def>");
}

TEST_F(IniFileTest, ReadsAndWritesThroughCaseMatching) {
    SetContent("[S]\r\nk=1\r\n");
    qx::IniFile ini(m_dir.filePath("QUARRIX.INI"));
    EXPECT_EQ(ini.ReadString("S", "k", ""), "1");
    ini.WriteString("S", "k", "2");
    EXPECT_EQ(Content(), "[S]\r\nk=2\r\n");
    // The write must go to the file that was found by its other spelling, not create a second one
    // beside it.
    EXPECT_FALSE(QFile::exists(m_dir.filePath("QUARRIX.INI")));
}

// A batch write is the same file as its writes one after another, in one replacement.
TEST_F(IniFileTest, WriteBatchEqualsItsWritesOneByOne) {
    struct Case {
        const char* name;
        QByteArray before;
        QList<qx::IniWrite> writes;
    };
    // No expected text is given, as the single writes supply it. In the third case "A", "k" is
    // written twice, first "new" and then "last", so a batch has to apply its writes in order and
    // let the later one win. "<missing>" is a mark for no file at all, as opposed to an empty one.
    const Case cases[] = {
        {"missing file", "<missing>", {{"A", "k", "1"}, {"B", "k", "2"}, {"A", "j", "3"}}},
        {"empty file", "", {{"A", "k", "1"}}},
        {"in place and appended",
         "top=1\r\n[a]\r\nK=old\r\n; note\r\n\r\n[B]\r\nx=1\r\n",
         {{"A", "k", "new"}, {"A", "z", "added"}, {"b", "y", "2"}, {"C", "c", "3"}, {"A", "k", "last"}}},
        {"repeated section and key",
         "[S]\r\nk=1\r\nk=2\r\n[T]\r\n[s]\r\nk=3\r\n",
         {{"s", "K", "x"}, {"S", "n", "y"}, {"T", "t", "z"}}},
        {"empty section, no final line break", "[S]\r\n[T]\r\nv=1",
         {{"S", "a", "1"}, {"T", "b", "2"}, {"U", "c", "3"}}},
        {"blank last line, blanks around names", "[S]\r\na=1\r\n\r\n",
         {{" S ", " b ", " 2 "}, {"New", "k", ""}}},
    };
    for (const Case& c : cases) {
        const QString batchPath = m_dir.filePath("batch.ini");
        QFile::remove(m_path);
        // The previous case left its file here, and QFile::copy refuses to overwrite an existing
        // one.
        QFile::remove(batchPath);
        if (c.before != "<missing>") {
            SetContent(c.before);
            ASSERT_TRUE(QFile::copy(m_path, batchPath));
        }
        qx::IniFile one(m_path);
        for (const qx::IniWrite& w : c.writes)
            one.WriteString(w.section, w.key, w.value);
        // Starts from a copy of the same text, so a difference at the end can come only from the
        // way of writing.
        qx::IniFile(batchPath).WriteBatch(c.writes);
        QFile f(batchPath);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(f.readAll(), Content()) << c.name;
    }
}

// Returning true for whatever path it gets makes the write fail, as the EFileError checks below
// show.
bool FailHalfway(const QString&) {
    return true;
}

TEST_F(IniFileTest, WriteBatchChecksEveryNameFirstAndFailsWhole) {
    SetContent("[S]\r\nk=old\r\n");
    qx::IniFile ini(m_path);
    // The first write of the batch is valid; it must not reach the file when a later name is
    // refused.
    EXPECT_THROW(ini.WriteBatch({{"S", "k", "new"}, {"S", "bad=key", "v"}}), qx::Exception);
    EXPECT_EQ(Content(), "[S]\r\nk=old\r\n");

    // The hook is shared by the whole program, so it has to be cleared below or later writes would
    // fail too. EXPECT_THROW does not leave the test on failure, so that line is still reached.
    qx::SetAtomicWriteFault(&FailHalfway);
    EXPECT_THROW(ini.WriteBatch({{"S", "k", "new"}}), qx::EFileError);
    EXPECT_THROW(ini.WriteString("S", "k", "new"), qx::EFileError);
    qx::SetAtomicWriteFault(nullptr);
    EXPECT_EQ(Content(), "[S]\r\nk=old\r\n");
    // A failed write must leave no temporary file behind; Hidden makes the listing show dot files
    // as well.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"quarrix.ini"}));
}

TEST_F(IniFileTest, SnapshotAnswersAsTheFileDoes) {
    SetContent(
        "top=1\r\n[Recent]\r\nFile1=a\r\n  Spaced Key  = v = w \r\nEmpty=\r\n; Hidden=1\r\n"
        "[recent]\r\nFile1=second\r\nLater=x\r\n[N]\r\nhex=$1F\r\nbad=1x\r\nfile1=dup\r\n"
        "File1=dup2\r\n");
    // The file object serves as the reference: the snapshot is compared with its answers, not with
    // literals, so both have to treat repeats, comments and blanks alike.
    const qx::IniFile ini(m_path);
    const qx::IniSnapshot snap(m_path);
    EXPECT_FALSE(snap.Unreadable());
    for (const char* section : {"Recent", "RECENT", "N", "none", ""}) {
        EXPECT_EQ(snap.ReadSection(section), ini.ReadSection(section)) << section;
        for (const char* key : {"file1", "Spaced Key", "Empty", "Hidden", "Later", "hex", "bad", "top"}) {
            EXPECT_EQ(snap.ReadString(section, key, "<def>"), ini.ReadString(section, key, "<def>"))
                << section << "/" << key;
            // "hex" gives 31, while "bad", which holds 1x, and "Empty" are no numbers and give -7.
            EXPECT_EQ(snap.ReadInteger(section, key, -7), ini.ReadInteger(section, key, -7));
            EXPECT_EQ(snap.ValueExists(section, key), ini.ValueExists(section, key));
        }
    }

    // A long section: its keys are found by hash, the first occurrence still winning.
    QByteArray longSection = "[Long]\r\n";
    // Writes Key0 to Key69, each with its own number as value, so a lookup that lands on the wrong
    // key shows at once.
    for (int i = 0; i < 70; ++i)
        longSection += "Key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
    // Repeats two keys in another case after the originals; "key3" must still read 3 and "key60"
    // 60. "Last" follows them, so the repeats must not end the search.
    longSection += "key3=again\r\nKEY60=again\r\nLast=end\r\n";
    SetContent(longSection.constData());
    const qx::IniFile longIni(m_path);
    const qx::IniSnapshot longSnap(m_path);
    EXPECT_EQ(longSnap.ReadSection("long"), longIni.ReadSection("long"));
    // Takes keys from the start, the middle and the end, the two that are repeated, and key70,
    // which does not exist and must give the default.
    for (const char* key : {"key0", "KEY3", "key47", "Key48", "key60", "key69", "last", "key70"}) {
        EXPECT_EQ(longSnap.ReadString("LONG", key, "<def>"), longIni.ReadString("LONG", key, "<def>")) << key;
        EXPECT_EQ(longSnap.ValueExists("Long", key), longIni.ValueExists("Long", key)) << key;
    }
    ASSERT_TRUE(QFile::remove(m_path));
    // A directory now has the name of the file: it exists but cannot be read as one. That counts
    // as unreadable, while a path with nothing there is merely empty.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("quarrix.ini"));
    EXPECT_TRUE(qx::IniSnapshot(m_path).Unreadable());
    EXPECT_FALSE(qx::IniSnapshot(m_dir.filePath("missing.ini")).Unreadable());
}

}  // namespace

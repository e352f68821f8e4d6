// Quarrix.ini: what a first start writes, how unreadable values fall back to their
// defaults, what a write keeps, and that a failed write leaves the old file whole.
#include <gtest/gtest.h>

#include "support/QtPrinters.h"
#include "support/TempFileFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Colors.h"
#include "platform/Cp1251.h"
#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "settings/SettingsFile.h"

namespace {

// Each test runs against one ini path supplied by the base fixture. It plants raw bytes with
// SetContent or leaves the file absent, then calls ReadSettings, WriteSettings, or both through
// Restart. Results are checked at three levels: the returned record, single stored values through
// Stored, and the exact bytes through Content. Reading takes a design-state record that is
// distinct from DefaultSettings(). The write fault is set through a free function and so is shared
// between tests, which is why TearDown clears it.
class SettingsFileTest : public qx::test::TempFileFixture {
protected:
    SettingsFileTest() : TempFileFixture("Quarrix.ini") {}
    // Runs even when a test body leaves early through a failed ASSERT or an exception, so an
    // installed fault cannot make the next test's writes fail.
    void TearDown() override { qx::SetAtomicWriteFault(nullptr); }

    // What a start does: the file read into the holders' design state, then written back.
    qx::SettingsRecord Restart() {
        // The default-constructed record stands for the design state. It differs from
        // DefaultSettings(), for example in openGroup and optLink, so passing the defaults here
        // would hide a reader that merely returned its input.
        const qx::SettingsRecord s = qx::ReadSettings(m_path, qx::SettingsRecord());
        qx::WriteSettings(m_path, s);
        return s;
    }
    // Builds a new IniFile for each lookup instead of reusing one from before a write. The
    // "<missing>" fallback tells an absent key from one stored empty, which the empty cProp Memo
    // case depends on.
    QString Stored(const QString& section, const QString& key) const {
        return qx::IniFile(m_path).ReadString(section, key, "<missing>");
    }

};

TEST_F(SettingsFileTest, FirstStartWritesTheReadersDefaults) {
    // Starts as true so that the later EXPECT_FALSE proves the reader sets the flag itself: a
    // missing file does not count as unreadable.
    bool unreadable = true;
    const qx::SettingsRecord design;
    const qx::SettingsRecord s = qx::ReadSettings(m_path, design, &unreadable);
    EXPECT_FALSE(unreadable);
    EXPECT_EQ(s, qx::DefaultSettings());
    // Where the design state and the reader's default differ, the default wins.
    EXPECT_TRUE(design.openGroup);
    EXPECT_FALSE(s.openGroup);
    EXPECT_EQ(design.optLink, "/SUBSYSTEM:WINDOWS %1.obj");
    EXPECT_EQ(s.optLink, "/SUBSYSTEM:WINDOWS %1.obj rsrc.obj");
    EXPECT_EQ(design.mainCodeEdit.grBrType, -1);
    EXPECT_EQ(s.mainCodeEdit.grBrType, 1);
    EXPECT_EQ(s.varTypes, QStringList({"db", "dd", "equ"}));  // VarCount missing: kept

    qx::WriteSettings(m_path, s);
    struct Case {
        QString section, key, value;
    };
    // Values are compared as stored text, so the form matters as well as the meaning: booleans are
    // 1 or 0 and the gradient colours are decimal, while RightEdgeColor is written by name when it
    // has one.
    std::vector<Case> cases = {
        {"Program", "RunComp", "1"},       {"Program", "OpenGroup", "0"},
        {"Program", "Export", "1"},        {"Program", "LoadWinPos", "0"},
        {"Program", "AutoSave", "0"},      {"Program", "AutoSaveTime", "5"},
        {"Program", "Recent", "1"},        {"Program", "RecentCount", "10"},
        {"VarEdit", "AutoRefresh", "0"},   {"VarEdit", "VarCount", "3"},
        {"VarEdit", "Var0", "db"},         {"VarEdit", "Var1", "dd"},
        {"VarEdit", "Var2", "equ"},        {"MASM", "BinPath", "c:\\masm32\\bin"},
        {"MASM", "HelpPath", "c:\\masm32\\help"}, {"MASM", "cOptRc", "/v rsrc.rc"},
        {"MASM", "cOptCvtRes", "/machine:ix86 rsrc.res"}, {"MASM", "cOptMl", "/c /coff %1.asm"},
        {"MASM", "cOptLink", "/SUBSYSTEM:WINDOWS %1.obj rsrc.obj"},
        {"cProp", "Button", "WS_CHILD or BS_DEFPUSHBUTTON"},
        {"cProp", "Static", "WS_CHILD or SS_LEFT or SS_NOTIFY"},
        {"cProp", "Edit", "WS_CHILD or ES_LEFT or ES_AUTOHSCROLL"},
        {"cProp", "Memo", "WS_CHILD or ES_LEFT or ES_AUTOHSCROLL or ES_AUTOVSCROLL or ES_MULTILINE"},
        {"cProp", "RichEdit",
         "WS_CHILDWINDOW or ES_AUTOHSCROLL or ES_AUTOVSCROLL or ES_NOHIDESEL or ES_SUNKEN or "
         "ES_MULTILINE or WS_VSCROLL or WS_HSCROLL"},
        {"cProp", "CheckBox", "WS_CHILD"},  {"cProp", "RadioButton", "WS_CHILD"},
        {"cProp", "ComboBox", "WS_CHILD or WS_BORDER or CBS_HASSTRINGS or CBS_DROPDOWNLIST or WS_VSCROLL"},
        {"cProp", "ListBox", "WS_CHILD or CBS_HASSTRINGS or LBS_NOINTEGRALHEIGHT"},
        {"cProp", "GroupBox", "WS_CHILD"},  {"cProp", "Image", "WS_CHILD or SS_NOTIFY"},
    };
    // The section is left blank here because the loop below repeats these 23 keys for each of the
    // three editor sections.
    const Case profile[] = {
        {"", "SmartTabs", "0"},        {"", "TabsToSpaces", "0"},     {"", "WordWrap", "0"},
        {"", "ScrollHint", "0"},       {"", "DragDrop", "1"},         {"", "ScrollBarsHide", "0"},
        {"", "SpecialChars", "0"},     {"", "GrVisible", "1"},        {"", "GrAutosize", "0"},
        {"", "GrNumbers", "1"},        {"", "GrZeroNumber", "0"},     {"", "GrZeroBegin", "0"},
        {"", "GrGradient", "1"},       {"", "GrStColor", "11842740"}, {"", "GrEndColor", "6974058"},
        {"", "GrBorderColor", "6974058"}, {"", "GrBrType", "1"},      {"", "GrFontName", "Courier New"},
        {"", "GrFontSize", "9"},       {"", "GrFontColor", "0"},      {"", "GrFontStyle", "Normal"},
        {"", "TabWidth", "4"},         {"", "RightEdgeColor", "clSilver"},
    };
    for (const char* section : {"MainCodeEdit", "ResEdit", "OtherEdit"}) {
        for (const Case& c : profile)
            cases.push_back({section, c.key, c.value});
        // RightEdge is kept out of the shared table because its default depends on the profile:
        // 150 for the main editor, 120 for the other two.
        cases.push_back({section, "RightEdge", QString(section) == "MainCodeEdit" ? "150" : "120"});
    }
    for (const Case& c : cases)
        EXPECT_EQ(Stored(c.section, c.key), c.value) << c.section.toStdString() << "/" << c.key.toStdString();
    // Exactly the owned sections, in the order of the confirmation.
    EXPECT_EQ(qx::IniFile(m_path).ReadSections(),
              QStringList({"Program", "MainCodeEdit", "ResEdit", "OtherEdit", "VarEdit", "cProp", "MASM"}));
    // The 23 keys of the profile table plus RightEdge. The lookups above cannot notice a surplus
    // key, but this count does, so a new profile key must be added both here and to the table.
    EXPECT_EQ(qx::IniFile(m_path).ReadSection("MainCodeEdit").size(), 24);
}

// Each case is a file of one key, read at a start and written back.
TEST_F(SettingsFileTest, UnreadableValuesTakeTheirDefaultsAndAreWrittenBackClean) {
    struct Case {
        QString section, key, stored, written;
    };
    // Fallback rules differ by key. "-5" for AutoSaveTime gives the default 5, not the absolute
    // value, as RecentCount "-1" giving 10 confirms. Zero is kept for RecentCount and RightEdge
    // but refused for TabWidth and GrFontSize. A GrBrType that is a number out of range, such as
    // 7, becomes -1, while text that is no number gives the default 1. An empty cProp value is a
    // valid choice and stays empty, whereas an empty RunComp returns to 1. Style names are
    // case-sensitive, so "bold" becomes Normal.
    const Case cases[] = {
        {"Program", "AutoSave", "$1", "1"},
        {"Program", "AutoSave", "on", "0"},
        {"Program", "RunComp", "", "1"},
        {"Program", "AutoSaveTime", "0x0A", "10"},
        {"Program", "AutoSaveTime", "3", "3"},
        {"Program", "AutoSaveTime", "-5", "5"},
        {"Program", "RecentCount", "abc", "10"},
        {"Program", "RecentCount", "-1", "10"},
        {"Program", "RecentCount", "0", "0"},
        {"MainCodeEdit", "GrStColor", "purple", "11842740"},
        {"MainCodeEdit", "GrStColor", "clRed", "255"},
        {"MainCodeEdit", "GrEndColor", "$00FF0000", "16711680"},
        {"ResEdit", "GrFontColor", "", "0"},
        {"MainCodeEdit", "GrFontStyle", "Italic", "Italic"},
        {"ResEdit", "GrFontStyle", "Bold+Italic", "Bold+Italic"},
        {"ResEdit", "GrFontStyle", "bold", "Normal"},
        {"MainCodeEdit", "GrFontSize", "0", "9"},
        {"MainCodeEdit", "GrFontSize", "12pt", "9"},
        {"MainCodeEdit", "GrFontSize", "14", "14"},
        {"MainCodeEdit", "TabWidth", "x", "4"},
        {"OtherEdit", "TabWidth", "0", "4"},
        {"OtherEdit", "TabWidth", "$8", "8"},
        {"MainCodeEdit", "RightEdge", "-1", "150"},
        {"ResEdit", "RightEdge", "-1", "120"},
        {"OtherEdit", "RightEdge", "wide", "120"},
        {"ResEdit", "RightEdge", "0", "0"},
        {"MainCodeEdit", "GrBrType", "7", "-1"},
        {"MainCodeEdit", "GrBrType", "-1", "-1"},
        {"MainCodeEdit", "GrBrType", "none", "1"},
        {"OtherEdit", "GrBrType", "2", "2"},
        {"MainCodeEdit", "RightEdgeColor", "clRed", "clRed"},
        {"MainCodeEdit", "RightEdgeColor", "1193046", "$00123456"},
        {"MainCodeEdit", "RightEdgeColor", "grey", "clSilver"},
        {"OtherEdit", "GrZeroBegin", "1", "1"},
        {"VarEdit", "AutoRefresh", "-1", "0"},
        {"VarEdit", "AutoRefresh", "0x10", "16"},
        {"cProp", "Memo", "WS_CHILD", "WS_CHILD"},
        {"cProp", "Memo", "", ""},
        {"MASM", "BinPath", "D:\\masm32\\bin", "D:\\masm32\\bin"},
    };
    for (const Case& c : cases) {
        // Planting the content anew for every row keeps the full file written by the previous
        // Restart from supplying values to this one.
        SetContent(qx::EncodeCp1251("[" + c.section + "]\r\n" + c.key + "=" + c.stored + "\r\n"));
        Restart();
        // The stored text is part of the failure message because several rows share the same
        // section and key.
        EXPECT_EQ(Stored(c.section, c.key), c.written)
            << c.section.toStdString() << "/" << c.key.toStdString() << "=" << c.stored.toStdString();
    }
}

TEST_F(SettingsFileTest, ReadsABadFileWithoutStoppingAtTheFirstBadValue) {
    SetContent(
        "[Program]\r\nAutoSave=$1\r\nAutoSaveTime=0x0A\r\nRecentCount=abc\r\n"
        "[MainCodeEdit]\r\nGrStColor=purple\r\nGrFontStyle=Italic\r\nTabWidth=x\r\n"
        "GrZeroBegin=1\r\nGrEndColor=clRed\r\n"
        "[ResEdit]\r\nGrFontStyle=Bold\r\n");
    // Only reads, so the checks below see the record itself. Numbers held as text are already
    // normalised there: "0x0A" arrives as "10", not as it was typed.
    const qx::SettingsRecord s = qx::ReadSettings(m_path, qx::SettingsRecord());
    EXPECT_TRUE(s.autoSave);
    EXPECT_EQ(s.autoSaveTime, "10");
    EXPECT_EQ(s.recentCount, "10");
    EXPECT_EQ(s.mainCodeEdit.grStColor, 11842740);
    EXPECT_EQ(s.mainCodeEdit.grFontStyle, "Italic");
    EXPECT_EQ(s.mainCodeEdit.tabWidth, "4");
    // The keys after the bad colour are read too, and each profile keeps its own.
    EXPECT_TRUE(s.mainCodeEdit.grZeroBegin);
    EXPECT_EQ(s.mainCodeEdit.grEndColor, qx::clRed);
    EXPECT_EQ(s.resEdit.grFontStyle, "Bold");
    EXPECT_FALSE(s.resEdit.grZeroBegin);
    EXPECT_EQ(s.otherEdit.grFontStyle, "Normal");
}

TEST_F(SettingsFileTest, EveryFieldSurvivesARestartUnderItsOwnKey) {
    // Every boolean below is set to the opposite of its default, so a key that is not written or
    // not read comes back as the default and fails the final comparison.
    qx::SettingsRecord s = qx::DefaultSettings();
    s.runComp = false;
    s.openGroup = true;
    s.exportBackground = false;
    s.loadWinPos = true;
    s.autoSave = true;
    s.autoSaveTime = "2";
    s.recent = false;
    s.recentCount = "7";
    int n = 0;
    for (qx::EditorProfile* p : {&s.mainCodeEdit, &s.resEdit, &s.otherEdit}) {
        ++n;
        p->smartTabs = p->tabsToSpaces = p->wordWrap = p->scrollHint = true;
        p->dragDrop = false;
        p->scrollBarsHide = p->specialChars = true;
        p->grVisible = false;
        p->grAutosize = true;
        p->grNumbers = false;
        p->grZeroNumber = p->grZeroBegin = true;
        p->grGradient = false;
        // The multiples keep the five colours apart within a profile and each colour apart between
        // profiles. For n = 2 they are 0x020202, 0x040404, 0x060606, 0x080808 and 0x0A0A0A, so a
        // swapped key or section shows up.
        p->grStColor = 0x010101 * n;
        p->grEndColor = 0x020202 * n;
        p->grBorderColor = 0x030303 * n;
        // Gives 0, 1 and 2. Test values must be ones the reader accepts; a 7 would come back as -1
        // and break the round trip.
        p->grBrType = n - 1;
        p->grFontName = "Font " + QString::number(n);
        p->grFontSize = 10 + n;
        p->grFontColor = 0x040404 * n;
        p->grFontStyle = QStringList({"Bold", "Italic", "Bold+Italic"})[n - 1];
        // Held as text but must spell an integer, since WriteSettings throws EConvertError for
        // text such as "four".
        p->rightEdge = QString::number(80 + n);
        p->tabWidth = QString::number(2 + n);
        p->rightEdgeColor = 0x050505 * n;
    }
    s.binPath = "D:\\masm32\\bin";
    s.helpPath = "D:\\masm32\\help";
    s.optRc = "rc";
    s.optCvtRes = "cvtres";
    s.optMl = "ml";
    s.optLink = "link";
    // Numbering the styles by index makes two exchanged cProp keys visible.
    for (qsizetype i = 0; i < s.styles.size(); ++i)
        s.styles[i] = "STYLE_" + QString::number(i);
    s.autoRefresh = "500";
    s.varTypes = {"db", "dd", "Стр", "dq"};  // Windows-1251 text survives
    // Keys nothing writes keep their defaults.
    qx::WriteSettings(m_path, s);
    // Compares whole records, so a field added to SettingsRecord should also get a non-default
    // value above; otherwise it passes without being stored.
    EXPECT_EQ(qx::ReadSettings(m_path, qx::SettingsRecord()), s);
}

TEST_F(SettingsFileTest, WriteKeepsEverythingItDoesNotOwn) {
    // Each entry is searched for as one contiguous block of bytes, so reordered lines or changed
    // line endings inside it fail as well.
    const QByteArray keep[] = {
        "; written by hand\r\n",
        "[Recent]\r\nC:\\work\\a.qxb=\r\nC:\\work\\b.asm=C:\\work\\b.asm\r\n",
        "[Positions]\r\nMainTop=12\r\nCodeEditWidth=640\r\n",
        "[Plugins]\r\nAnything=goes\r\n",
    };
    // The lower-case [program] and runComp check that owned names are matched without regard to
    // case and are not added a second time.
    SetContent(keep[0] + keep[1] +
               "[program]\r\nrunComp=0\r\nFuture=yes\r\n"
               "[VarEdit]\r\nLeft=502\r\nTypeW=29\r\nVarCount=2\r\nVar0=db\r\nVar1=\r\nVar2=equ\r\n"
               "FindVisble=0\r\n" +
               keep[2] + keep[3]);
    const qx::SettingsRecord s = Restart();
    EXPECT_EQ(s.varTypes, QStringList({"db"}));  // Var1 empty is skipped, Var2 beyond the count
    const QByteArray after = Content();
    for (const QByteArray& lines : keep)
        EXPECT_TRUE(after.contains(lines)) << lines.toStdString();
    // An owned key keeps its spelling and place; unknown and geometry keys stay.
    EXPECT_TRUE(after.contains("[program]\r\nrunComp=0\r\nFuture=yes\r\nOpenGroup=0\r\n")) << after.toStdString();
    // One type was read, so VarCount drops from 2 to 1. The old Var1 and Var2 lines stay but now
    // lie beyond the count, and AutoRefresh, which was absent, is appended at the end of its
    // section.
    EXPECT_TRUE(after.contains("[VarEdit]\r\nLeft=502\r\nTypeW=29\r\nVarCount=1\r\nVar0=db\r\nVar1=\r\n"
                               "Var2=equ\r\nFindVisble=0\r\nAutoRefresh=0\r\n"))
        << after.toStdString();
    // The key in the file is FindVisble, one letter short of the field's name, so searching for
    // the field's spelling will not find it.
    EXPECT_FALSE(s.findVisible);
}

TEST_F(SettingsFileTest, VariableTypesFollowVarCount) {
    const QStringList design = {"db", "dd", "equ"};
    struct Case {
        const char* varEdit;
        QStringList expected;
    };
    // A count that is zero, negative or not a number leaves the design list alone. A positive
    // count replaces it, even with an empty list when no VarN key exists, as VarCount=5 shows.
    // Gaps are skipped without renumbering, names such as Var01 or Var-1 do not count as an index,
    // and the first of two equal keys wins. The huge count requires work that follows the keys
    // present, not the number claimed.
    const Case cases[] = {
        {"", design},
        {"VarCount=0\r\nVar0=dq\r\n", design},
        {"VarCount=-3\r\nVar0=dq\r\n", design},
        {"VarCount=three\r\nVar0=dq\r\n", design},
        {"VarCount=3\r\nVar0=db\r\nVar1=\r\nVar2=dw\r\n", {"db", "dw"}},
        {"VarCount=2\r\nVar0=a\r\nVar1=b\r\nVar2=c\r\n", {"a", "b"}},
        {"VarCount=3\r\nVar2=c\r\nvar0=a\r\n", {"a", "c"}},           // by index, any case
        {"VarCount=2147483647\r\nVar0=a\r\nVar1=b\r\n", {"a", "b"}},  // no hang
        {"VarCount=5\r\n", {}},
        {"VarCount=3\r\nVar01=x\r\nVar1=y\r\nVar=z\r\nVar-1=w\r\nVarX=v\r\n", {"y"}},
        {"VarCount=2\r\nVar0=a\r\nVar0=shadowed\r\nVar1=b\r\n", {"a", "b"}},
    };
    for (const Case& c : cases) {
        SetContent(QByteArray("[VarEdit]\r\n") + c.varEdit);
        EXPECT_EQ(qx::ReadSettings(m_path, qx::SettingsRecord()).varTypes, c.expected) << c.varEdit;
    }
}

TEST_F(SettingsFileTest, MissingAndUnreadableFilesHoldDefaults) {
    bool unreadable = true;
    EXPECT_EQ(qx::ReadSettings(m_path, qx::SettingsRecord(), &unreadable), qx::DefaultSettings());
    EXPECT_FALSE(unreadable);

    // A directory at the ini path exists but cannot be read as a file, which gives the unreadable
    // case without depending on file permissions.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("Quarrix.ini"));  // there, but no file to read
    EXPECT_EQ(qx::ReadSettings(m_path, qx::SettingsRecord(), &unreadable), qx::DefaultSettings());
    // The flag was false after the first read, so true here must come from the second one. Both
    // reads return the same record; only this flag tells the caller which case occurred.
    EXPECT_TRUE(unreadable);
}

TEST_F(SettingsFileTest, NoByteUpsetsTheReader) {
    QByteArray junk;
    for (int i = 0; i < 256; ++i)
        junk.append(char(i));
    // The junk is closed with a line break so that "[Program" starts its own line. The Var0 value
    // begins at byte 14, past both LF (10) and CR (13), and therefore stays on one line, although
    // it contains "=" and "[" characters. GrFontName is given as raw Windows-1251 bytes.
    SetContent(junk + "\r\n[Program\r\nRunComp=0\r\nno key here\r\n=\r\n[]\r\n[MainCodeEdit]x\r\n"
                      "GrFontName=\xCA\xF3\xF0\xFC\xE5\xF0\r\n[VarEdit]\r\nVarCount=2\r\nVar0=" +
               junk.mid(14, 200) + "\r\n");
    bool unreadable = true;
    const qx::SettingsRecord s = qx::ReadSettings(m_path, qx::SettingsRecord(), &unreadable);
    EXPECT_FALSE(unreadable);
    EXPECT_FALSE(s.runComp);  // "[Program" still opens its section
    EXPECT_EQ(s.mainCodeEdit.grFontName, "Курьер");
    // VarCount is 2 but only Var0 exists, so one entry is expected; its odd bytes do not cause it
    // to be dropped.
    EXPECT_EQ(s.varTypes.size(), 1);
    EXPECT_TRUE(s.recent);
}

// Ignores the path and reports a fault for whatever write is made while it is installed.
bool FailHalfway(const QString&) {
    return true;
}

TEST_F(SettingsFileTest, FailedWriteLeavesTheOldFileWhole) {
    // RunComp=0 differs from the default of 1 held in the record, so a write that got through
    // would change these bytes.
    const QByteArray old = "[Recent]\r\nC:\\a.qxb=\r\n[Program]\r\nRunComp=0\r\n";
    qx::SettingsRecord s = qx::DefaultSettings();

    SetContent(old);
    qx::SetAtomicWriteFault(&FailHalfway);
    // A try block instead of EXPECT_THROW because the message, including the path, is checked too;
    // ADD_FAILURE catches the case where nothing is thrown.
    try {
        qx::WriteSettings(m_path, s);
        ADD_FAILURE() << "no error";
    } catch (const qx::EFileError& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + m_path);
    }
    // Cleared before the next steps so that their errors come from the bad number and the blocked
    // path, not from the injected fault.
    qx::SetAtomicWriteFault(nullptr);
    EXPECT_EQ(Content(), old);
    // Hidden entries are listed as well, so a temporary file left behind by the failed write would
    // show up beside the ini file.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"Quarrix.ini"}));

    // A number held as text that is no integer stops the write before the file is touched.
    s.otherEdit.tabWidth = "four";
    EXPECT_THROW(qx::WriteSettings(m_path, s), qx::EConvertError);
    EXPECT_EQ(Content(), old);

    // The parent of this path is a regular file, so nothing can be created below it. This produces
    // a real file system failure without the fault hook, and it must be reported with the same
    // message.
    const QString blocked = m_path + "/Quarrix.ini";  // under a regular file
    try {
        qx::WriteSettings(blocked, qx::DefaultSettings());
        ADD_FAILURE() << "no error";
    } catch (const qx::EFileError& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + blocked);
    }
}

TEST_F(SettingsFileTest, WindowPositionsDefaultToTheCurrentGeometry) {
    SetContent("[Positions]\r\nMainTop=12\r\nMainLeft=wide\r\nobjinspheight=$100\r\n");
    // Ten different numbers, so a fallback taken from the wrong member is noticed. mainLeft is
    // "wide" in the file and must return its own 6; codeEditWidth and objInspLeft are absent and
    // keep 1 and 10.
    const qx::WindowPositions current = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const qx::WindowPositions p = qx::ReadWindowPositions(m_path, current);
    EXPECT_EQ(p.mainTop, 12);
    EXPECT_EQ(p.mainLeft, 6);
    // The key is matched in lower case and "$100" is read as hexadecimal, giving 256.
    EXPECT_EQ(p.objInspHeight, 256);
    EXPECT_EQ(p.codeEditWidth, 1);
    EXPECT_EQ(p.objInspLeft, 10);
}

}  // namespace

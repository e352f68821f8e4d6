// Windows paths resolved against the wine prefix and the disk.
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ostream>

#include "platform/WinPath.h"


namespace {

// A temporary WINEPREFIX holding drive_c/masm32/bin/ml.exe and a native tree
// Src/Main.asm, restoring the environment and the current folder afterwards.
class WinPathDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so no test runs against half a tree.
        // TearDown still runs, and the two temporary folders delete themselves when the fixture is
        // destroyed.
        ASSERT_TRUE(m_prefix.isValid());
        ASSERT_TRUE(m_tree.isValid());
        m_oldPrefix = qgetenv("WINEPREFIX");
        // qgetenv gives an empty array both for an unset variable and for one set to nothing. The
        // flag tells the two apart, so that TearDown can unset the variable instead of leaving it
        // empty.
        m_hadPrefix = qEnvironmentVariableIsSet("WINEPREFIX");
        m_oldHome = qgetenv("HOME");
        m_oldCurrent = QDir::currentPath();
        // Each test has a new prefix folder, so a prefix remembered from an earlier test in the
        // same process would make the expectations fail.
        qputenv("WINEPREFIX", m_prefix.path().toLocal8Bit());

        ASSERT_TRUE(QDir(m_prefix.path()).mkpath("drive_c/masm32/bin"));
        Touch(m_prefix.filePath("drive_c/masm32/bin/ml.exe"));
        ASSERT_TRUE(QDir(m_tree.path()).mkpath("Src"));
        Touch(m_tree.filePath("Src/Main.asm"));
    }
    // Puts back whatever a test may have changed, not only what SetUp set: single tests unset
    // WINEPREFIX, change HOME or move the current folder. The folder is restored here, before the
    // members are destroyed, so the process does not stand in a temporary folder that is being
    // deleted.
    void TearDown() override {
        if (m_hadPrefix)
            qputenv("WINEPREFIX", m_oldPrefix);
        else
            qunsetenv("WINEPREFIX");
        qputenv("HOME", m_oldHome);
        QDir::setCurrent(m_oldCurrent);
    }
    // Creates an empty file, or empties one that is there; the QFile destructor closes it. A
    // failed ASSERT leaves only this helper, and the calling test goes on with the failure
    // recorded.
    static void Touch(const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    }
    QString Prefix() const { return m_prefix.path(); }
    QString Tree() const { return m_tree.path(); }

    QTemporaryDir m_prefix;
    QTemporaryDir m_tree;
    QByteArray m_oldPrefix, m_oldHome;
    bool m_hadPrefix = false;
    QString m_oldCurrent;
};

TEST_F(WinPathDisk, DrivesMapIntoThePrefixMatchingCase) {
    struct Case {
        const char* windows;
        const char* native;  // under the prefix
    };
    // Both separators are accepted and a trailing one survives: "c:\\" becomes "/drive_c/" and
    // "c:/Masm32/bin/" keeps its last slash. D: is mapped to drive_d although no such folder
    // exists, so the mapping does not depend on the drive being there.
    const Case cases[] = {
        {"c:\\MASM32\\Bin", "/drive_c/masm32/bin"},
        {"C:\\masm32\\BIN\\ML.Exe", "/drive_c/masm32/bin/ml.exe"},
        {"c:/Masm32/bin/", "/drive_c/masm32/bin/"},
        {"c:\\", "/drive_c/"},
        // No entry matches: that component and the ones after keep their spelling.
        {"c:\\Masm32\\NoSuch\\Bin", "/drive_c/masm32/NoSuch/Bin"},
        {"c:\\Masm32\\Bin\\New.ASM", "/drive_c/masm32/bin/New.ASM"},
        {"D:\\Work\\A.asm", "/drive_d/Work/A.asm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qx::NativePath(c.windows), Prefix() + c.native) << c.windows;
}

TEST_F(WinPathDisk, PrefixDefaultsToHomeWine) {
    qunsetenv("WINEPREFIX");
    // The native tree plays the home folder here. WINDOWS takes the spelling Windows from the
    // disk, while x.ini, which does not exist, stays as written.
    qputenv("HOME", Tree().toLocal8Bit());
    ASSERT_TRUE(QDir(Tree()).mkpath(".wine/drive_c/Windows"));
    EXPECT_EQ(qx::NativePath("C:\\WINDOWS\\x.ini"), Tree() + "/.wine/drive_c/Windows/x.ini");
}

TEST_F(WinPathDisk, NativeAndRelativePathsOnlyMatchCase) {
    // The test needs a file system that tells case apart, since both spellings have to exist side
    // by side.
    Touch(Tree() + "/Src/main.asm");  // beside Main.asm: an exact name wins
    const QString t = Tree();
    struct Case {
        QString in;
        QString out;
    };
    // MAIN.ASM matches both files when case is ignored, and the expected answer is Main.asm, the
    // first of the two in byte order. A backslash in a native path counts as a separator, and a
    // path with no match at all comes back unchanged.
    const Case cases[] = {
        {t + "/src/MAIN.ASM", t + "/Src/Main.asm"},
        {t + "/Src/main.asm", t + "/Src/main.asm"},
        {t + "/Src/Main.asm", t + "/Src/Main.asm"},
        {t + "\\SRC\\new.asm", t + "/Src/new.asm"},
        {t + "/Other/x", t + "/Other/x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qx::NativePath(c.in), c.out) << c.in.toStdString();

    // Relative input must stay relative: its names are matched from the current folder, but that
    // folder is not put in front of the result.
    ASSERT_TRUE(QDir::setCurrent(Tree()));
    EXPECT_EQ(qx::NativePath("SRC\\main.ASM"), "Src/Main.asm");
    EXPECT_EQ(qx::NativePath("src/x.asm"), "Src/x.asm");
}

TEST_F(WinPathDisk, FileTestsGoThroughNativePath) {
    EXPECT_TRUE(qx::FileExists("C:\\Masm32\\Bin\\ML.EXE"));
    // A folder is not a file and a file is not a folder, so each of the two tests also asks about
    // the other kind. The empty path must give false and not stand for the current folder.
    EXPECT_FALSE(qx::FileExists("C:\\Masm32\\Bin"));
    EXPECT_FALSE(qx::FileExists("C:\\Masm32\\Bin\\link.exe"));
    EXPECT_FALSE(qx::FileExists(""));
    EXPECT_TRUE(qx::DirectoryExists("C:\\MASM32\\BIN"));
    EXPECT_FALSE(qx::DirectoryExists("C:\\Masm32\\Bin\\ml.exe"));

    EXPECT_FALSE(qx::DeleteFile("C:\\Masm32\\Bin"));  // a folder is no file
    EXPECT_TRUE(qx::DeleteFile("c:\\MASM32\\bin\\Ml.exe"));
    // Asked through Qt with the exact native name, so the check does not lean on the path matching
    // under test. The second deletion then returns false because nothing is left to delete.
    EXPECT_FALSE(QFile::exists(Prefix() + "/drive_c/masm32/bin/ml.exe"));
    EXPECT_FALSE(qx::DeleteFile("c:\\MASM32\\bin\\Ml.exe"));
}

// Native paths in their Windows form, as wine's drives reach them, and back.
class WineDrives : public WinPathDisk {
protected:
    // Sets one drive letter of the prefix, replacing an earlier link, because QFile::link does not
    // overwrite an existing name. Removing the link leaves its target alone. A relative target
    // such as ../drive_c is resolved from the dosdevices folder, not from the current one.
    void Link(const QString& drive, const QString& target) {
        QDir().mkpath(Prefix() + "/dosdevices");
        const QString link = Prefix() + "/dosdevices/" + drive;
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(target, link)) << drive.toStdString();
    }
    // A native path under the test's tree in the form the root drive gives it.
    QString UnderRoot(const QString& letter, const QString& rest) const {
        // For a tree at /tmp/t, the letter "Z" and the rest "\\Src" this gives "Z:\\tmp\\t\\Src".
        // The rest has to bring its own leading backslash.
        return letter + ":" + QString(Tree()).replace('/', '\\') + rest;
    }
};

TEST_F(WineDrives, WithoutDosdevicesCIsDriveCAndZTheRoot) {
    EXPECT_EQ(qx::DriveFolder('C'), Prefix() + "/drive_c");
    EXPECT_EQ(qx::DriveFolder('z'), "/");
    // An empty answer means that no such drive is set up, which is stricter than NativePath: that
    // still maps D: to drive_d under the prefix.
    EXPECT_EQ(qx::DriveFolder('d'), "");
    // The file lies below both C: and the root drive Z:, and C: has to win as the closer folder.
    EXPECT_EQ(qx::WindowsPath(Prefix() + "/drive_c/masm32/bin/ml.exe"), "C:\\masm32\\bin\\ml.exe");
    EXPECT_EQ(qx::WindowsPath(Tree() + "/Src/Main.asm"), UnderRoot("Z", "\\Src\\Main.asm"));
    EXPECT_EQ(qx::WindowsPath(Tree() + "/Src/"), UnderRoot("Z", "\\Src\\"));
    EXPECT_EQ(qx::WindowsPath("/"), "Z:\\");
    // Back to the disk, the names matched as wine matches them.
    EXPECT_EQ(qx::NativePath(UnderRoot("z", "\\SRC\\main.ASM")), Tree() + "/Src/Main.asm");
    EXPECT_TRUE(qx::FileExists(UnderRoot("Z", "\\Src\\Main.asm")));
    // A relative path is taken from the current folder.
    ASSERT_TRUE(QDir::setCurrent(Tree()));
    EXPECT_EQ(qx::WindowsPath("Src/Main.asm"), UnderRoot("Z", "\\Src\\Main.asm"));
}

TEST_F(WineDrives, DosdevicesLinksDecideTheLetters) {
    Link("c:", "../drive_c");
    // The Src folder is now reachable in two ways, through d: directly and through y: from the
    // root, which is what the choice of the deepest drive below needs.
    Link("d:", Tree() + "/Src");
    Link("y:", "/");
    EXPECT_EQ(qx::DriveFolder('c'), Prefix() + "/drive_c");
    EXPECT_EQ(qx::DriveFolder('Y'), "/");
    EXPECT_EQ(qx::DriveFolder('z'), "");  // y: is the root drive now
    EXPECT_EQ(qx::WindowsPath(Tree() + "/Src/Main.asm"), "D:\\Main.asm");  // the deepest drive
    EXPECT_EQ(qx::WindowsPath(Tree() + "/x.bmp"), UnderRoot("Y", "\\x.bmp"));
    EXPECT_EQ(qx::WindowsPath(Prefix() + "/drive_c/masm32"), "C:\\masm32");
    EXPECT_EQ(qx::NativePath("d:\\main.ASM"), Tree() + "/Src/Main.asm");
    EXPECT_EQ(qx::NativePath("C:\\MASM32\\BIN\\ML.EXE"), Prefix() + "/drive_c/masm32/bin/ml.exe");

    // z: leads elsewhere and no drive is the root: what lies outside the drives is out
    // of reach.
    QFile::remove(Prefix() + "/dosdevices/y:");
    Link("z:", Tree() + "/Src");
    EXPECT_EQ(qx::WindowsPath("/etc/hosts"), "");
    // WindowsPath reports an unreachable file with an empty string, while WindowsFileValue hands
    // its input back, so a value is never lost.
    EXPECT_EQ(qx::WindowsFileValue("/etc/hosts"), "/etc/hosts");
    EXPECT_EQ(qx::WindowsPath(Tree() + "/Src/Main.asm"), "D:\\Main.asm");  // d: and z: alike: the first
}

TEST_F(WineDrives, FileValuesOnlyChangeWhenNative) {
    // WindowsPath would take icon.ico or IDI_WINLOGO as relative to the current folder and make a
    // full path of it. A value from a form may be such a bare name, so only the absolute native
    // path in the first row is converted.
    const struct {
        QString value;
        QString windows;
    } cases[] = {
        {Tree() + "/my-pics/logo.bmp", UnderRoot("Z", "\\my-pics\\logo.bmp")},
        {"Z:\\home\\u\\i\\tray.ico", "Z:\\home\\u\\i\\tray.ico"},
        {"c:\\pics\\a b.bmp", "c:\\pics\\a b.bmp"},
        {"icon.ico", "icon.ico"},
        {"IDI_WINLOGO", "IDI_WINLOGO"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qx::WindowsFileValue(c.value), c.windows) << c.value.toStdString();
}

TEST(WinPathJoin, TheFolderDecidesTheSeparator) {
    // The name's separators are rewritten to suit the folder: "Project\\Project.exe" under /opt/q
    // gets slashes, and "Project/" under a drive path gets a backslash at its end. No separator is
    // doubled after "/opt/q/", and none is put before the name when the folder is empty.
    const struct {
        const char* folder;
        const char* name;
        const char* joined;
    } cases[] = {
        {"/opt/q", "Project/Project.exe", "/opt/q/Project/Project.exe"},
        {"/opt/q", "Project\\Project.exe", "/opt/q/Project/Project.exe"},
        {"/opt/q/", "err_asm.log", "/opt/q/err_asm.log"},
        {"C:\\Quarrix", "Project/", "C:\\Quarrix\\Project\\"},
        {"D:", "x.asm", "D:\\x.asm"},
        {"a\\b", "c", "a\\b\\c"},
        {"", "x", "x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qx::JoinPath(c.folder, c.name), QString(c.joined)) << c.folder << " + " << c.name;
}

TEST(WinPathParts, SplitsAtEitherSeparator) {
    struct Case {
        const char* path;
        const char* name;
        const char* folder;
        const char* ext;
    };
    // Folder and name put together give the path again in every row, because the folder keeps its
    // last separator, or the colon in "c:x.inc". The extension is looked for in the name alone,
    // from its last dot: "dir.d/file" has none, and "c.tar.gz" has ".gz".
    const Case cases[] = {
        {"D:\\a\\b.asm", "b.asm", "D:\\a\\", ".asm"},
        {"/home/u/x.Masm", "x.Masm", "/home/u/", ".Masm"},
        {"x.Masm", "x.Masm", "", ".Masm"},
        {"dir.d\\file", "file", "dir.d\\", ""},
        {"dir.d/file", "file", "dir.d/", ""},
        {"a/b\\c.tar.gz", "c.tar.gz", "a/b\\", ".gz"},
        {"D:\\a\\", "", "D:\\a\\", ""},
        {"c:x.inc", "x.inc", "c:", ".inc"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qx::ExtractFileName(c.path), c.name) << c.path;
        EXPECT_EQ(qx::ExtractFilePath(c.path), c.folder) << c.path;
        EXPECT_EQ(qx::ExtractFileExt(c.path), c.ext) << c.path;
    }
}

}  // namespace

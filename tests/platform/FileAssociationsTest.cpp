// File associations in the test's own store (its own HOME and data folder).
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/Exceptions.h"
#include "platform/FileAssociations.h"

namespace {

// Points HOME and XDG_DATA_HOME at a temporary folder, so the association store under them belongs
// to the test alone, and puts the variables back afterwards. The tests change the store through
// register and unregister calls, or fill it directly with SetStore, and then read it back by key.
class FileAssociationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
            // The old value is saved before it is overwritten. Whether it was set is kept
            // separately, because qgetenv returns empty bytes both for an unset variable and for
            // an empty one.
            m_saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qputenv(name, m_dir.path().toLocal8Bit());
        }
        // Stops the test before it can write to the user's real store if the path does not follow
        // the variables. TearDown still runs after this failure and restores them.
        ASSERT_TRUE(qx::AssociationStorePath().startsWith(m_dir.path())) << qx::AssociationStorePath().toStdString();
        m_exe = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    }
    void TearDown() override {
        for (const Saved& s : m_saved) {
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }
    // Writes raw bytes past the library, so a test can start from any content. The folder is
    // created first because a fresh temporary directory may not have it yet.
    void SetStore(const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(qx::AssociationStorePath()).absolutePath()));
        QFile f(qx::AssociationStorePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<Saved> m_saved;
    QTemporaryDir m_dir;
    QString m_exe;
};

TEST_F(FileAssociationsTest, RegisterWritesTheLayoutAndUnregisterRemovesOnlyTheExtension) {
    EXPECT_FALSE(qx::AssociationKeyExists(".qxb"));
    qx::RegisterFileType("qxb", "MASMProject", 0);
    qx::RegisterFileType(".inc", "Includes", 1);  // with or without the dot
    // Program and file name are quoted separately, so a path with blanks stays one argument.
    const QString command = '"' + m_exe + "\" \"%1\"";
    struct Case {
        QString key, value;
    };
    const Case cases[] = {
        {".qxb", "MASMProject"},
        {"MASMProject", "MASMProject"},
        {"MASMProject\\Shell\\Open\\Command", command},
        {"MASMProject\\DefaultIcon", m_exe + ",0"},
        {".inc", "Includes"},
        {"Includes", "Includes"},
        {"includes\\shell\\open\\command", command},  // key paths ignore case
        {"Includes\\DefaultIcon", m_exe + ",1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qx::AssociationValue(c.key), c.value) << c.key.toStdString();
    EXPECT_TRUE(qx::AssociationKeyExists("MASMProject\\Shell"));  // the path's keys exist too
    // Keys match by whole path parts: Shell exists as a parent of Open, but its beginning "She"
    // does not.
    EXPECT_FALSE(qx::AssociationKeyExists("MASMProject\\She"));

    qx::UnregisterFileType("qxb");
    EXPECT_FALSE(qx::AssociationKeyExists(".qxb"));
    EXPECT_EQ(qx::AssociationValue(".qxb"), "");
    // Removing the extension leaves the type's own keys, with its command and icon, as they were.
    for (const Case& c : cases) {
        if (c.key != ".qxb")
            EXPECT_EQ(qx::AssociationValue(c.key), c.value) << c.key.toStdString();
    }
}

// An extension is removed just when its stored type is the expected one. The type comparison is
// case-sensitive, so "resources" stays when "Resources" is given, although key paths themselves
// ignore case.
TEST_F(FileAssociationsTest, UnregisterLeavesAnExtensionNamingAnotherType) {
    qx::RegisterFileType("asm", "OtherEditor", 3);
    qx::RegisterFileType("rc", "resources", 2);  // case matters
    qx::UnregisterFileType("asm");
    qx::UnregisterFileType("rc", "Resources");
    EXPECT_EQ(qx::AssociationValue(".asm"), "OtherEditor");
    EXPECT_EQ(qx::AssociationValue(".rc"), "resources");
    qx::UnregisterFileType("inc");  // nothing there: nothing happens
    EXPECT_FALSE(qx::AssociationKeyExists(".inc"));

    // Checking the box again takes the extension over, pointing at this executable.
    qx::RegisterFileType("asm", "AsmCode", 1);
    EXPECT_EQ(qx::AssociationValue(".asm"), "AsmCode");
    EXPECT_EQ(qx::AssociationValue("AsmCode\\DefaultIcon"), m_exe + ",1");
}

TEST_F(FileAssociationsTest, RegisteringRepointsKeysWrittenFromElsewhere) {
    // In this raw string the doubled backslashes are JSON escapes for single ones. Two keys differ
    // in case from those being registered, so a case-sensitive write would leave old entries
    // beside the new ones; "Other" must survive.
    SetStore(R"({".QXB": "Old", "masmproject\\DefaultIcon": "C:\\old\\quarrix.exe,0", "Other": "x"})");
    qx::RegisterFileType("qxb", "MASMProject", 0);
    EXPECT_EQ(qx::AssociationValue(".qxb"), "MASMProject");
    EXPECT_EQ(qx::AssociationValue("MASMProject\\DefaultIcon"), m_exe + ",0");
    EXPECT_EQ(qx::AssociationValue("Other"), "x");
}

TEST_F(FileAssociationsTest, MalformedStoreReadsEmptyAndUnwritableStoreReports) {
    QByteArray junk;
    for (int i = 0; i < 256; ++i)
        junk.append(char(i));
    SetStore(junk);
    EXPECT_EQ(qx::AssociationValue(".qxb"), "");
    EXPECT_FALSE(qx::AssociationKeyExists(".qxb"));
    // Registering over unreadable content starts a usable store instead of failing.
    qx::RegisterFileType("qxb", "MASMProject", 0);
    EXPECT_EQ(qx::AssociationValue(".qxb"), "MASMProject");

    ASSERT_TRUE(QFile::remove(qx::AssociationStorePath()));
    // A folder at the store's path makes the write fail even for a user whom file permissions
    // would not stop.
    ASSERT_TRUE(QDir().mkdir(qx::AssociationStorePath()));  // a folder where the file goes
    try {
        qx::RegisterFileType("inc", "Includes", 1);
        FAIL() << "no error";
    } catch (const qx::Exception& e) {
        // The message shows the extension with its dot although it was passed as "inc".
        EXPECT_EQ(e.Message(), "Не удалось записать ассоциацию файлов .inc");
    }
    // The store still cannot be written; an exception escaping from this call would fail the test.
    qx::UnregisterFileType("inc");  // not reported
}

}  // namespace

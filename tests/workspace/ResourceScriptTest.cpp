// The save of rsrc.rc beside a source: an empty resource text removes only the script
// this session read or wrote, with what the build compiled from it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "platform/Cp1251.h"
#include "platform/Exceptions.h"
#include "platform/WinPath.h"
#include "support/QtPrinters.h"
#include "support/WinePrefixGuard.h"
#include "workspace/ResourceScript.h"

namespace qx::test {
namespace {

// Saves resource text beside a source in a temporary folder and checks which files remain and with
// what bytes. The record carries the state between calls: it learns a script's path and text when
// the script is read or written, and a later save with an empty text deletes the script and its
// compiled files only if both still match. A text with content replaces the script and becomes the
// recorded one.
const QStringList kTrayLine = {"8189 ICON MOVEABLE PURE LOADONCALL \"Z:\\\\i\\\\tray.ico\""};

class ResourceScriptTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    void Put(const QString& name, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(Path(name)).absolutePath());
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The marker keeps an absent file apart from an empty one.
    QByteArray Bytes(const QString& name) const {
        QFile f(Path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // rsrc.rc with the tray icon's line and the two files a build compiled from it.
    void PutBuiltScript(const QString& folder) {
        Put(folder + "/rsrc.rc", TextFileBytes(kTrayLine));
        Put(folder + "/rsrc.res", "res");
        Put(folder + "/rsrc.obj", "obj");
    }

    QTemporaryDir m_dir;
    // Stands for one session's memory of the script; a new one knows no file.
    ResourceScriptRecord m_record;
};

TEST_F(ResourceScriptTest, AnEmptyTextRemovesOnlyTheScriptThisSessionReadOrWrote) {
    // Has to outlive the loop below, because the case with a Windows path converts it only when
    // its step runs.
    const WinePrefixGuard prefix(Path("wine"));  // Z: is the root
    const struct {
        const char* what;
        std::function<void()> before;  // after the built script is in p/
        QString source;
        bool removed;
    } cases[] = {
        {"read and unchanged", [&] { m_record.NoteLoaded(Path("p/rsrc.rc"), kTrayLine); }, Path("p/demo.asm"), true},
        {"written by the page", [&] { m_record.Write(Path("p/rsrc.rc"), kTrayLine); }, Path("p/demo.asm"), true},
        {"read with LF line ends",
         [&] {
             // These bytes differ from the CR LF form a save writes, so the match has to be made
             // on lines, not on raw bytes.
             Put("p/rsrc.rc", "8189 ICON x\n1 24 m.xml\n");
             m_record.NoteLoaded(Path("p/rsrc.rc"), {"8189 ICON x", "1 24 m.xml"});
         },
         Path("p/demo.asm"), true},
        {"read under another letter case", [&] { m_record.NoteLoaded(Path("P/RSRC.RC"), kTrayLine); },
         Path("p/Demo.asm"), true},
        {"read by its Windows path", [&] { m_record.NoteLoaded(WindowsPath(Path("p/rsrc.rc")), kTrayLine); },
         Path("p/demo.asm"), true},
        {"never read (made by hand)", [] {}, Path("p/demo.asm"), false},
        {"changed since it was read",
         [&] {
             m_record.NoteLoaded(Path("p/rsrc.rc"), kTrayLine);
             // Changed after it was noted: the record holds the tray line while the disk holds
             // another text, so the file is kept.
             Put("p/rsrc.rc", TextFileBytes({"1 24 manifest.xml"}));
         },
         Path("p/demo.asm"), false},
        {"the same text read beside another source",
         [&] {
             // The text is equal but the recorded path is in q, so the script in p is not the one
             // that was read.
             PutBuiltScript("q");
             m_record.NoteLoaded(Path("q/rsrc.rc"), kTrayLine);
         },
         Path("p/demo.asm"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record and fresh files for each case; otherwise a script noted by one case could
        // allow a removal in the next.
        m_record = ResourceScriptRecord();
        PutBuiltScript("p");
        c.before();
        // Taken after the case's own step, which may have rewritten the script.
        const QByteArray before = Bytes("p/rsrc.rc");
        SaveResourcesBeside(m_record, c.source, {});
        // The script and its two compiled files go or stay together.
        for (const char* name : {"p/rsrc.rc", "p/rsrc.res", "p/rsrc.obj"})
            EXPECT_EQ(QFile::exists(Path(name)), !c.removed) << name;
        if (!c.removed)
            EXPECT_EQ(Bytes("p/rsrc.rc"), before);
    }
}

TEST_F(ResourceScriptTest, AResourceTextIsWrittenWholeAndCountsAsThePagesOwn) {
    QDir().mkpath(Path("p"));
    // No lines and a single empty line both count as empty, and neither creates a file.
    for (const QStringList& empty : {QStringList(), QStringList{""}}) {
        SaveResourcesBeside(m_record, Path("p/demo.asm"), empty);
        EXPECT_FALSE(QFile::exists(Path("p/rsrc.rc")));
    }
    SaveResourcesBeside(m_record, Path("p/demo.asm"), {"", ""});  // two empty lines are a text
    EXPECT_EQ(Bytes("p/rsrc.rc"), "\r\n\r\n");
    Put("p/rsrc.res", "res");
    Put("p/rsrc.obj", "obj");
    SaveResourcesBeside(m_record, Path("p/demo.asm"), kTrayLine);
    EXPECT_EQ(Bytes("p/rsrc.rc"), kTrayLine[0].toLatin1() + "\r\n");
    EXPECT_EQ(Bytes("p/rsrc.obj"), "obj");  // the next build compiles the script anew
    // Nothing was noted as loaded in this test; the removal is allowed because the save above
    // recorded its own write.
    SaveResourcesBeside(m_record, Path("p/demo.asm"), {});
    // The whole folder is listed, so a leftover temporary file would show up as well.
    EXPECT_EQ(QDir(Path("p")).entryList(QDir::Files), QStringList());
}

// Returns true for any path, so every atomic write fails while it is installed.
bool FailHalfway(const QString&) { return true; }

TEST_F(ResourceScriptTest, AFailedWriteKeepsTheOldScriptAndWhatWasReadOfIt) {
    PutBuiltScript("p");
    m_record.NoteLoaded(Path("p/rsrc.rc"), kTrayLine);
    SetAtomicWriteFault(&FailHalfway);
    EXPECT_THROW(SaveResourcesBeside(m_record, Path("p/demo.asm"), {"1 24 manifest.xml"}), EFileError);
    // The fault is set globally and has to be cleared before anything else is written.
    SetAtomicWriteFault(nullptr);
    EXPECT_EQ(Bytes("p/rsrc.rc"), TextFileBytes(kTrayLine));
    // Shows that the record still holds the tray line. Had the failed save recorded the manifest
    // line, the texts would differ and the script would stay.
    SaveResourcesBeside(m_record, Path("p/demo.asm"), {});
    EXPECT_FALSE(QFile::exists(Path("p/rsrc.rc")));
}

}  // namespace
}  // namespace qx::test

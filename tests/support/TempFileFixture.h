/*
 * Gives a test a file path in its own temporary folder: SetUp builds the path, SetContent replaces
 * the file's bytes and Content reads them back. No text mode is used, so line endings can be
 * compared exactly.
 */
#pragma once
// One file in a temporary folder, written and read back as raw bytes.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace qx::test {

class TempFileFixture : public ::testing::Test {
protected:
    explicit TempFileFixture(const char* fileName) : m_fileName(fileName) {}

    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QString::fromLatin1(m_fileName));
    }
    void SetContent(const QByteArray& bytes) {
        QFile f(m_path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray Content() const {
        QFile f(m_path);
        // The marker keeps a missing file from passing as an empty one.
        if (!f.open(QIODevice::ReadOnly))
            return "<missing>";
        return f.readAll();
    }

    QTemporaryDir m_dir;
    QString m_path;

private:
    // The pointer alone is kept, so the name must live until SetUp has run.
    const char* m_fileName;
};

}  // namespace qx::test

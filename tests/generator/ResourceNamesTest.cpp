// How a line of rsrc.rc names a file: in quotes with every backslash doubled, so that the
// resource compiler, which reads a quoted name with C escapes, gets the Windows path; and
// what a name in that form or in the earlier one stands for.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "generator/BlockLines.h"
#include "support/QtPrinters.h"
#include "support/WinePrefixGuard.h"

namespace qx::test {
namespace {

TEST(ResourceNames, WrittenWithDoubledBackslashes) {
    const QTemporaryDir dir;
    const WinePrefixGuard prefix(dir.filePath("wine"));
    const struct {
        QString value;  // as the design holds it
        QString text;   // as rsrc.rc names it
    } cases[] = {
        {"C:\\pics\\app.ico", "\"C:\\\\pics\\\\app.ico\""},
        {"Z:\\tmp\\new\\rsrc\\a-b.bmp", "\"Z:\\\\tmp\\\\new\\\\rsrc\\\\a-b.bmp\""},
        {QStringLiteral("Z:\\home\\u\\мои картинки\\logo.bmp"),
         QStringLiteral("\"Z:\\\\home\\\\u\\\\мои картинки\\\\logo.bmp\"")},
        {"bitmap.bmp", "\"bitmap.bmp\""},
        {"\\\\srv\\share\\a.bmp", "\"\\\\\\\\srv\\\\share\\\\a.bmp\""},
        // A native path that an earlier version kept: its Windows form.
        {"/home/u/i/app.ico", "\"Z:\\\\home\\\\u\\\\i\\\\app.ico\""},
        // A value typed in quotes, in either form, is the same file.
        {"\"C:\\pics\\app.ico\"", "\"C:\\\\pics\\\\app.ico\""},
        {"\"C:\\\\pics\\\\app.ico\"", "\"C:\\\\pics\\\\app.ico\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResourceFileText(c.value), c.text) << c.value.toStdString();
}

TEST(ResourceNames, BothFormsReadBack) {
    const struct {
        const char* text;
        const char* file;
    } cases[] = {
        {"\"C:\\\\pics\\\\app.ico\"", "C:\\pics\\app.ico"},    // written so
        {"\"C:\\pics\\app.ico\"", "C:\\pics\\app.ico"},        // the earlier form
        {"C:\\pics\\app.ico", "C:\\pics\\app.ico"},            // unquoted
        {"\"\\\\\\\\srv\\\\share\\\\a.bmp\"", "\\\\srv\\share\\a.bmp"},
        {"\"\\\\srv\\share\\a.bmp\"", "\\\\srv\\share\\a.bmp"},  // a single one anywhere: earlier
        {"\"bitmap.bmp\"", "bitmap.bmp"},
        {"\"\"", ""},
        {"\"", "\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResourceFileValue(c.text), QString(c.file)) << c.text;
}

}  // namespace
}  // namespace qx::test

// The editor's gutter: room for the number of the last line, growing and shrinking as
// the line count crosses a power of ten, and the numbers it shows.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include <memory>

#include "platform/SynEdit.h"
#include "support/EditorKeys.h"
#include "support/QtPrinters.h"

namespace qx {
namespace {

QStringList Lines(int count) {
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.append(QStringLiteral("\tmov\t\teax,%1").arg(i));
    return out;
}

// A gutter with line numbers in a fixed-pitch font, offsets 2 and 4.
SynGutter NumberGutter() {
    SynGutter g;
    g.font = QFont(QStringLiteral("Courier New"));
    g.font.setPixelSize(13);
    g.font.setStyleHint(QFont::Monospace);
    g.leftOffset = 2;
    g.rightOffset = 4;
    g.showLineNumbers = true;
    g.width = 10;
    return g;
}

class SynEditGutterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ed = std::make_unique<SynEdit>(nullptr, QStringLiteral("ed"));
        ed->resize(400, 200);
        ed->SetGutter(NumberGutter());
    }
    int DigitWidth() const { return QFontMetrics(ed->Gutter().font).horizontalAdvance(u'0'); }
    std::unique_ptr<SynEdit> ed;
};

TEST_F(SynEditGutterTest, WidthFollowsTheLineCountAcrossPowersOfTen) {
    ed->Lines().LoadLines(Lines(99999));
    EXPECT_EQ(ed->GutterDigits(), 5);
    const int wide = ed->GutterWidth();
    // Typing a line break makes line 100000.
    ed->SetCaretXY(1, 1);
    test::Key(ed.get(), Qt::Key_Return);
    EXPECT_EQ(ed->GutterDigits(), 6);
    EXPECT_EQ(ed->GutterWidth(), wide + DigitWidth());
    EXPECT_EQ(ed->GutterText(99999), QStringLiteral("100000"));
    test::Key(ed.get(), Qt::Key_Backspace);
    EXPECT_EQ(ed->GutterWidth(), wide);
}

// The profile's gutter settings: numbering from 0, the gutter sizing itself, leading
// zeros.
TEST_F(SynEditGutterTest, ProfileSettingsDecideTheDigits) {
    const struct {
        const char* name;
        bool zeroStart, autoSize, leadingZeros;
        int lines;
        int digits;
        const char* firstNumber;
        const char* lastNumber;
    } cases[] = {
        {"from 1, at least four digits", false, false, false, 120, 4, "1", "120"},
        {"from 1, five digits", false, false, false, 10000, 5, "1", "10000"},
        {"from 0: the last number has four digits", true, false, false, 10000, 4, "0", "9999"},
        {"sizing itself", false, true, false, 9, 1, "1", "9"},
        {"sizing itself, two digits", false, true, false, 10, 2, "1", "10"},
        {"leading zeros", false, false, true, 20000, 5, "00001", "20000"},
        {"leading zeros, sizing itself", false, true, true, 120, 3, "001", "120"},
    };
    for (const auto& c : cases) {
        SynGutter g = NumberGutter();
        g.zeroStart = c.zeroStart;
        g.autoSize = c.autoSize;
        g.leadingZeros = c.leadingZeros;
        ed->SetGutter(g);
        ed->Lines().LoadLines(Lines(c.lines));
        EXPECT_EQ(ed->GutterDigits(), c.digits) << c.name;
        EXPECT_EQ(ed->GutterText(0), QString::fromLatin1(c.firstNumber)) << c.name;
        EXPECT_EQ(ed->GutterText(c.lines - 1), QString::fromLatin1(c.lastNumber)) << c.name;
        EXPECT_EQ(ed->GutterWidth(), g.leftOffset + g.rightOffset + c.digits * DigitWidth() + 2) << c.name;
    }
}

}  // namespace
}  // namespace qx

// The font dialog object: hooked answers, Cancel, and the QFont it hands to widgets.
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "platform/FontDialog.h"
#include "platform/MessageBox.h"

namespace {

using qx::FontDialog;
using qx::FontRecord;

// The name passes through QLatin1String, so it must stay within Latin-1. The colour defaults to
// black, so cases that leave it out still compare equal as whole records.
FontRecord Record(const char* name, int size, bool bold, bool italic, bool underline, bool strikeOut,
                  QColor color = Qt::black) {
    FontRecord r;
    r.name = QLatin1String(name);
    r.size = size;
    r.bold = bold;
    r.italic = italic;
    r.underline = underline;
    r.strikeOut = strikeOut;
    r.color = color;
    return r;
}

// Queued answers, the execution count and the recorded presets are reached through static calls,
// so they are shared by all dialogs. Installing and uninstalling around each test keeps one test's
// answers and counts out of the next.
class FontDialogHook : public ::testing::Test {
protected:
    void SetUp() override { FontDialog::InstallHook(); }
    void TearDown() override { FontDialog::UninstallHook(); }
};

TEST_F(FontDialogHook, OkTakesFaceSizeAndStylesAndKeepsTheColour) {
    FontDialog dlg;
    // The preset is red and the answer below is blue, so the final comparison shows which of the
    // two colours survives OK.
    const FontRecord preset = Record("MS Sans Serif", 8, false, false, false, false, Qt::red);
    dlg.Font = preset;
    FontDialog::QueueAnswer(Record("Courier New", 12, true, true, true, true, Qt::blue));

    ASSERT_TRUE(dlg.Execute());
    EXPECT_EQ(FontDialog::ExecutedCount(), 1);
    EXPECT_EQ(FontDialog::LastPreset(), preset);
    EXPECT_EQ(dlg.Font, Record("Courier New", 12, true, true, true, true, Qt::red));
}

TEST_F(FontDialogHook, CancelLeavesThePresetUntouched) {
    FontDialog dlg;
    const FontRecord preset = Record("Tahoma", 10, true, false, true, false, Qt::green);
    dlg.Font = preset;
    // An empty optional in the queue stands for Cancel.
    FontDialog::QueueAnswer(std::nullopt);

    EXPECT_FALSE(dlg.Execute());
    EXPECT_EQ(dlg.Font, preset);
    EXPECT_FALSE(dlg.Execute());  // an empty queue cancels as well
    EXPECT_EQ(dlg.Font, preset);
    EXPECT_EQ(FontDialog::ExecutedCount(), 2);
}

TEST_F(FontDialogHook, AnswersComeInOrderAndEachPresetIsRecorded) {
    FontDialog dlg;
    const FontRecord first = Record("Arial", 9, false, false, false, false);
    const FontRecord second = Record("Verdana", 14, false, true, false, false);
    dlg.Font = first;
    FontDialog::QueueAnswer(second);
    FontDialog::QueueAnswer(std::nullopt);

    EXPECT_TRUE(dlg.Execute());
    EXPECT_FALSE(dlg.Execute());
    // Stops the test here on a wrong count, before the indexing below could run past the end.
    ASSERT_EQ(FontDialog::Presets().size(), 2);
    EXPECT_EQ(FontDialog::Presets()[0], first);
    // The first OK wrote its answer into Font, so the second opening starts from that record and
    // not from the original preset.
    EXPECT_EQ(FontDialog::Presets()[1], second);
    EXPECT_EQ(dlg.Font, second);

    FontDialog::UninstallHook();
    FontDialog::InstallHook();
    EXPECT_EQ(FontDialog::ExecutedCount(), 0);
    EXPECT_TRUE(FontDialog::Presets().isEmpty());
}

// With a size range, an answer outside it is refused with a box, as OK in the dialog is,
// and the dialog goes on to the next answer; without one every size is taken.
TEST_F(FontDialogHook, SizeRangeRefusesOtherSizesAndKeepsTheDialogOpen) {
    qx::MessageBoxHook::Install();
    FontDialog dlg;
    // Equal bounds let only size 8 through, and the refusal text then names 8 twice.
    dlg.MinFontSize = dlg.MaxFontSize = 8;
    const FontRecord preset = Record("MS Sans Serif", 8, false, false, false, false);
    dlg.Font = preset;
    FontDialog::QueueAnswer(Record("Arial", 12, false, false, false, false));
    FontDialog::QueueAnswer(Record("Arial", 8, true, false, false, false));
    // One call uses up both answers: 12 is refused with a box, then 8 is accepted.
    EXPECT_TRUE(dlg.Execute());
    EXPECT_EQ(dlg.Font, Record("Arial", 8, true, false, false, false));
    ASSERT_EQ(qx::MessageBoxHook::Shown().size(), 1);
    EXPECT_EQ(qx::MessageBoxHook::Shown()[0].text, QStringLiteral("Размер шрифта должен быть от 8 до 8."));
    EXPECT_EQ(qx::MessageBoxHook::Shown()[0].caption, QStringLiteral("Шрифт"));
    EXPECT_EQ(qx::MessageBoxHook::Shown()[0].buttons, qx::mbOK);
    EXPECT_EQ(FontDialog::ExecutedCount(), 1);  // one opening

    // Refused, then cancelled: the preset stays.
    dlg.Font = preset;
    FontDialog::QueueAnswer(Record("Arial", 9, false, false, false, false));
    FontDialog::QueueAnswer(std::nullopt);
    EXPECT_FALSE(dlg.Execute());
    EXPECT_EQ(dlg.Font, preset);
    // The count runs on from the first part: one box for size 12 and one for size 9.
    EXPECT_EQ(qx::MessageBoxHook::Shown().size(), 2);

    // A new dialog with no range set takes size 30, and the box count stays at 2.
    FontDialog free;
    FontDialog::QueueAnswer(Record("Arial", 30, false, false, false, false));
    EXPECT_TRUE(free.Execute());
    EXPECT_EQ(free.Font.size, 30);
    EXPECT_EQ(qx::MessageBoxHook::Shown().size(), 2);
    qx::MessageBoxHook::Uninstall();
}

TEST(FontRecord, StylesAndSizeSurviveTheQFontRoundTrip) {
    // Each style is set alone in one row and all four together in the last, so two flags swapped
    // in the conversion would show.
    const FontRecord cases[] = {
        Record("MS Sans Serif", 8, false, false, false, false),
        Record("MS Sans Serif", 10, true, false, false, false),
        Record("Courier New", 11, false, true, false, false),
        Record("Arial", 12, false, false, true, false),
        Record("Times New Roman", 20, false, false, false, true),
        Record("Tahoma", 9, true, true, true, true),
    };
    for (const FontRecord& r : cases) {
        SCOPED_TRACE(r.name.toStdString() + " " + std::to_string(r.size));
        const QFont f = r.ToQFont();
        // QFont reports the family it was asked for, so these fonts need not be installed.
        EXPECT_EQ(f.family(), r.name);
        EXPECT_EQ(f.pointSize(), r.size);
        EXPECT_EQ(f.bold(), r.bold);
        EXPECT_EQ(f.italic(), r.italic);
        EXPECT_EQ(f.underline(), r.underline);
        EXPECT_EQ(f.strikeOut(), r.strikeOut);
        // QFont holds no colour, so it is handed over separately to make the whole record
        // comparable.
        EXPECT_EQ(FontRecord::FromQFont(f, r.color), r);
    }
}

TEST(FontRecord, PixelSizedFontsGivePointsAtNinetySixDpi) {
    QFont f(QStringLiteral("Arial"));
    // After setPixelSize, pointSize() returns -1, so the size has to come from the pixels: 16 * 72
    // / 96 = 12.
    f.setPixelSize(16);
    EXPECT_EQ(FontRecord::FromQFont(f).size, 12);
}

}  // namespace

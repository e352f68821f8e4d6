// The object inspector's value dialogs: how each starts, what the inspector's presets put
// into it, and the handlers that work without the sheet (lists, previews, the colour
// choice, the filter grid's commands, the image dialog's icon view).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <memory>

#include "app/MainUnit.h"
#include "designer/TfrmColor.h"
#include "designer/TfrmCursor.h"
#include "designer/TfrmFltEdit.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmIcon.h"
#include "designer/TfrmLoadImage.h"
#include "designer/TfrmTextEdit.h"
#include "designer/ValueDialogs.h"
#include "platform/ColorDialog.h"
#include "platform/Exceptions.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/WinPath.h"
#include "support/AppFixture.h"
#include "support/IconFiles.h"
#include "support/QtPrinters.h"

namespace qx::test {
namespace {

// FormatByteCount puts a space between groups of three digits counted from the right, so 12345
// becomes "12 345" and 999 stays whole. A minus sign stays in front of the first group. The table
// also covers 2147483647, the largest 32-bit int.
TEST(ValueDialogs, FormatByteCountGroupsThreeDigitsFromTheRight) {
    const struct {
        int count;
        const char* text;
    } cases[] = {{0, "0 байт"},
                 {7, "7 байт"},
                 {999, "999 байт"},
                 {1000, "1 000 байт"},
                 {12345, "12 345 байт"},
                 {123456, "123 456 байт"},
                 {1234567, "1 234 567 байт"},
                 {2147483647, "2 147 483 647 байт"},
                 {-1234, "-1 234 байт"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatByteCount(c.count), QString::fromUtf8(c.text)) << c.count;
}

// Dialogs made on their own, with boxes, file dialogs and the colour dialog answered
// here and a scratch folder as the current folder.
class ValueDialogTest : public ::testing::Test {
protected:
    // The hooks, the current folder and AppDir are shared by the whole process, so whatever is set
    // here has to be undone in TearDown. A failed ASSERT here makes GoogleTest skip the test body.
    void SetUp() override {
        MessageBoxHook::Install();
        FileDialog::InstallHook();
        ColorDialog::InstallHook();
        m_oldCurrent = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        // No source is named: bare file names are sought in AppDir\Project.
        m_oldAppDir = AppDir;
        // With AppDir on the scratch folder, a test decides whether a bare file name is found by
        // writing it under "Project/" or leaving it out.
        AppDir = m_dir.path();
    }
    void TearDown() override {
        AppDir = m_oldAppDir;
        // The process leaves the scratch folder here, before the fixture's members are destroyed
        // and QTemporaryDir removes that folder.
        QDir::setCurrent(m_oldCurrent);
        MessageBoxHook::Uninstall();
        FileDialog::UninstallHook();
        ColorDialog::UninstallHook();
    }
    // Missing parent folders are made first, so a name such as "Project/bitmap.bmp" works. The
    // file is closed when f goes out of scope, so its bytes are on disk before the caller hands
    // the returned full path to a dialog. EXPECT is used because ASSERT cannot stand in a function
    // that returns a value.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Reads the pixel at (16, 16) of a 32x32 preview or (8, 8) of a 16x16 one. The label must hold
    // a picture, since an empty one has no pixel to read; the callers compare the preview's size
    // first.
    static QRgb PreviewMiddle(const QLabel* image) {
        const QImage picture = image->pixmap().toImage();
        return picture.pixel(picture.width() / 2, picture.height() / 2);
    }

    // GoogleTest builds a new fixture object for each test, so files written by one test are not
    // seen by the next.
    QTemporaryDir m_dir;
    QString m_oldCurrent;
    QString m_oldAppDir;
};

// ---------------------------------------------------------------- all six

TEST_F(ValueDialogTest, DialogsStartAsDesigned) {
    TfrmIcon icon;
    EXPECT_EQ(icon.Caption(), QStringLiteral("Выбор значка"));
    EXPECT_TRUE(icon.RadioButton1->isChecked());
    ASSERT_EQ(icon.ListBox->count(), 6);
    EXPECT_EQ(icon.ListBox->item(3)->text(), QStringLiteral("IDI_HAND"));
    EXPECT_EQ(icon.Label2->text(), QStringLiteral("0 байт"));
    EXPECT_FALSE(icon.RadioButton3->isEnabled());
    // isVisibleTo tells whether the box would show if the dialog did. Plain isVisible would be
    // false for every child here, because the dialog has not been shown.
    EXPECT_FALSE(icon.ComboBox->isVisibleTo(&icon));
    EXPECT_EQ(icon.btnOK->text(), QStringLiteral("ОК"));  // Cyrillic letters
    EXPECT_EQ(icon.OpenDialog->Filter(), QStringLiteral("Icons [*.ico]|*.ico|All Files [*.*]|*.*"));
    // "-1" is the result the dialogs give when nothing has been chosen; the preset tests below
    // expect the same text.
    EXPECT_EQ(icon.GetIconSpec(), QStringLiteral("-1"));

    TfrmCursor cursor;
    ASSERT_EQ(cursor.ListBox->count(), 14);
    EXPECT_EQ(cursor.ListBox->item(0)->text(), QStringLiteral("IDC_APPSTARTING"));
    EXPECT_EQ(cursor.ListBox->item(13)->text(), QStringLiteral("IDC_WAIT"));
    EXPECT_FALSE(cursor.RadioButton3->isEnabled());
    EXPECT_TRUE(cursor.ComboBox->isVisibleTo(&cursor));

    TfrmColor color;
    EXPECT_EQ(color.edColorStr->text(), QStringLiteral("COLOR_WINDOW"));
    EXPECT_TRUE(color.edColorRed->isReadOnly() && color.edColorStr->isReadOnly());
    EXPECT_EQ(color.ListBox->count(), 24);
    EXPECT_EQ(color.btnOK->text(), QStringLiteral("OK"));  // Latin letters
    // -1 means that no list entry has been remembered yet for a return to the standard choice.
    EXPECT_EQ(color.StdColorIndex, -1);

    TfrmLoadImage image;
    EXPECT_TRUE(image.rbtnPic->isChecked());
    EXPECT_TRUE(image.rbtnBig->isChecked());
    image.rbtnDll->setChecked(true);  // the size choice is a group of its own
    EXPECT_TRUE(image.rbtnBig->isChecked());
    EXPECT_FALSE(image.rbtnPic->isChecked());
    EXPECT_EQ(image.OpenDll->FilterIndex(), 4);
    EXPECT_EQ(image.lblSizeNumber->text(), QStringLiteral("0 байт"));
    EXPECT_TRUE(image.IconNumber().isEmpty());
    EXPECT_EQ(image.GetImageSpec(), QStringLiteral("-1"));

    TfrmFltEdit filter;
    ASSERT_EQ(filter.vle->RowCount(), 2);  // the title row and one empty pair
    EXPECT_EQ(filter.vle->Key(0), QStringLiteral("Filter Name"));
    EXPECT_EQ(filter.vle->Value(0), QStringLiteral("Filter Type"));
    EXPECT_TRUE(filter.vle->IsReadOnly(0));

    TfrmTextEdit text;
    EXPECT_TRUE(text.Memo->toPlainText().isEmpty());
}

TEST_F(ValueDialogTest, CloseHidesEveryDialog) {
    // The dialogs are held as TForm, so the close button is looked up by its object name below
    // rather than through a member. A renamed button fails the ASSERT instead of crashing the
    // test.
    std::unique_ptr<TForm> dialogs[] = {std::make_unique<TfrmIcon>(),      std::make_unique<TfrmCursor>(),
                                        std::make_unique<TfrmColor>(),     std::make_unique<TfrmTextEdit>(),
                                        std::make_unique<TfrmFltEdit>(),   std::make_unique<TfrmLoadImage>()};
    for (auto& d : dialogs) {
        SCOPED_TRACE(d->Name().toStdString());
        d->Show();
        auto* close = d->findChild<QPushButton*>(QStringLiteral("btnClose"));
        ASSERT_NE(close, nullptr);
        close->click();
        EXPECT_FALSE(d->isVisible());
        // Closing must not raise a question or an error, so the list of boxes has to stay empty
        // through all the dialogs.
        EXPECT_TRUE(MessageBoxHook::Shown().isEmpty());
    }
}

// ---------------------------------------------------------------- icon and cursor

TEST_F(ValueDialogTest, IconPresets) {
    TfrmIcon dlg;
    // The "IDI_" prefix alone selects the standard choice; the list is searched afterwards.
    // "IDI_NOTHING" therefore turns the standard choice on but selects nothing and yields "-1",
    // while "idi_hand" goes to the edit box as a file name and comes back unchanged. One dialog
    // serves all rows, so each preset must also replace what the row before it left.
    const struct {
        const char* value;
        bool standard;
        int selected;  // -1: none
        const char* result;
        bool preview;
    } cases[] = {
        {"IDI_QUESTION", true, 4, "IDI_QUESTION", true},
        {"IDI_APPLICATION", true, 0, "IDI_APPLICATION", true},
        {"IDI_NOTHING", true, -1, "-1", false},  // no entry: the preview is emptied
        {"icon.ico", false, -1, "icon.ico", false},
        {"idi_hand", false, -1, "idi_hand", false},  // the prefix is matched exactly
        {"", false, -1, "-1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Each row starts with an empty preview, so a picture found afterwards was put there by
        // this preset.
        dlg.Image->clear();
        dlg.PresetIcon(QString::fromUtf8(c.value));
        EXPECT_EQ(dlg.RadioButton1->isChecked(), c.standard);
        EXPECT_EQ(dlg.RadioButton2->isChecked(), !c.standard);
        if (c.standard)
            EXPECT_EQ(SelectedIndex(dlg.ListBox), c.selected);
        else
            EXPECT_EQ(dlg.Edit->text(), QString::fromUtf8(c.value));
        EXPECT_EQ(dlg.GetIconSpec(), QString::fromUtf8(c.result));
        EXPECT_EQ(!dlg.Image->pixmap().isNull(), c.preview);
    }
    EXPECT_TRUE(MessageBoxHook::Shown().isEmpty());
}

TEST_F(ValueDialogTest, IconListPreviewsEveryStandardIconAndRejectsOtherNames) {
    TfrmIcon dlg;
    // The other choice is set first, so the first click in the loop has to switch back to the
    // standard one by itself.
    dlg.RadioButton2->setChecked(true);
    for (int i = 0; i < dlg.ListBox->count(); ++i) {
        SCOPED_TRACE(i);
        dlg.Image->clear();
        // Emitting itemClicked by hand does not move the selection as a real click would, so the
        // entry is selected first.
        SelectIndex(dlg.ListBox, i);
        emit dlg.ListBox->itemClicked(dlg.ListBox->item(i));
        EXPECT_TRUE(dlg.RadioButton1->isChecked());
        EXPECT_FALSE(dlg.Image->pixmap().isNull());
    }
    EXPECT_TRUE(MessageBoxHook::Shown().isEmpty());

    // Moving through the list with the keys previews as a click does.
    dlg.Show();
    dlg.activateWindow();
    dlg.ListBox->setFocus();
    // Focus arrives through the event loop, so events are pumped for up to 50 rounds of at most 5
    // ms each. Without focus the test stops at the ASSERT below.
    for (int i = 0; i < 50 && !dlg.ListBox->hasFocus(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_TRUE(dlg.ListBox->hasFocus());
    SelectIndex(dlg.ListBox, 0);
    dlg.Image->clear();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the new selection and its preview can be
    // checked at once.
    QCoreApplication::sendEvent(dlg.ListBox, &down);
    EXPECT_EQ(SelectedIndex(dlg.ListBox), 1);
    EXPECT_FALSE(dlg.Image->pixmap().isNull());
    dlg.Hide();

    // The list has six entries, so the added one gets index 6. Its name is no standard icon, and
    // the handler must answer with a message box.
    dlg.ListBox->addItem(QStringLiteral("IDI_OTHER"));
    SelectIndex(dlg.ListBox, 6);
    dlg.ListBoxClick();
    // No box had been shown up to this point, so a size of 1 belongs to this one click.
    ASSERT_EQ(MessageBoxHook::Shown().size(), 1);
    EXPECT_EQ(MessageBoxHook::Shown()[0].text, QStringLiteral("Неудается загрузить значок с именем 'IDI_OTHER'"));
    EXPECT_EQ(MessageBoxHook::Shown()[0].icon, MsgIcon::Error);
}

TEST_F(ValueDialogTest, CursorPresets) {
    TfrmCursor dlg;
    // The order of the rows matters: "IDC_WAIT" selects entry 13, which gives "IDC_BOGUS" a
    // selection to drop. A value without the "IDC_" prefix goes to the edit box with its
    // backslashes kept.
    const struct {
        const char* value;
        bool standard;
        int selected;
        const char* result;
    } cases[] = {
        {"IDC_WAIT", true, 13, "IDC_WAIT"},
        {"IDC_BOGUS", true, -1, "-1"},  // the entry selected before is dropped
        {"IDC_ARROW", true, 1, "IDC_ARROW"},
        {"c:\\cursors\\hand.cur", false, -1, "c:\\cursors\\hand.cur"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        dlg.PresetCursor(QString::fromUtf8(c.value));
        EXPECT_EQ(dlg.RadioButton1->isChecked(), c.standard);
        if (c.standard)
            EXPECT_EQ(SelectedIndex(dlg.ListBox), c.selected);
        else
            EXPECT_EQ(dlg.Edit->text(), QString::fromUtf8(c.value));
        EXPECT_EQ(dlg.GetCursorSpec(), QString::fromUtf8(c.result));
        EXPECT_TRUE(dlg.Image1->pixmap().isNull());  // selecting from the preset previews nothing
    }
}

TEST_F(ValueDialogTest, CursorListPreviewsEveryStandardCursor) {
    TfrmCursor dlg;
    // ListBoxClick is called directly here; it reads the current selection, so the entry is
    // selected first and the preview emptied before that.
    for (int i = 0; i < dlg.ListBox->count(); ++i) {
        SCOPED_TRACE(dlg.ListBox->item(i)->text().toStdString());
        dlg.Image1->clear();
        SelectIndex(dlg.ListBox, i);
        dlg.ListBoxClick();
        EXPECT_FALSE(dlg.Image1->pixmap().isNull());
    }
    EXPECT_TRUE(MessageBoxHook::Shown().isEmpty());
    // "IDC_HAND" is a Windows cursor name but not one of the 14 entries, so the added entry at
    // index 14 ends in the error box and not in a preview.
    dlg.ListBox->addItem(QStringLiteral("IDC_HAND"));
    SelectIndex(dlg.ListBox, 14);
    dlg.ListBoxClick();
    ASSERT_EQ(MessageBoxHook::Shown().size(), 1);
    EXPECT_EQ(MessageBoxHook::Shown()[0].text, QStringLiteral("Неудается загрузить значок с именем 'IDC_HAND'"));
}

// ---------------------------------------------------------------- colour

TEST_F(ValueDialogTest, ColorOfItsOwnFromTheSystemColourDialog) {
    TfrmColor dlg;
    // A colour value holds red in its lowest byte, so the text lists the bytes in the order blue,
    // green, red. QColor(0x12, 0x34, 0x56) gives "$00563412", and the boxes show 18, 52 and 86 in
    // decimal. A colour with a name of its own, such as pure red, is written with "0x" instead of
    // "$".
    const struct {
        const char* what;
        QColor answer;
        const char* text;
        const char* red;
        const char* green;
        const char* blue;
    } cases[] = {
        {"pure black has a name that is no list entry", QColor(0, 0, 0), "0x00000000", "0", "0", "0"},
        {"pure red likewise", QColor(255, 0, 0), "0x000000FF", "255", "0", "0"},
        {"a colour without a name", QColor(0x12, 0x34, 0x56), "$00563412", "18", "52", "86"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row begins from the standard choice with entry 3 selected, so that the switch to an
        // own colour has an index to store in StdColorIndex and a selection to clear.
        dlg.RadioButton1->setChecked(true);
        SelectIndex(dlg.ListBox, 3);
        // The sample's colour is read before the click because the answer replaces it.
        const QColor before = dlg.Shape->BrushColor();
        // The answer is queued before the click, since the hooked colour dialog takes it while the
        // click is being handled.
        ColorDialog::QueueAnswer(c.answer);
        dlg.btnSelect->click();
        EXPECT_EQ(ColorDialog::Presets().last(), before);  // it starts from the sample
        EXPECT_EQ(dlg.Shape->BrushColor(), c.answer);
        EXPECT_EQ(dlg.edColorStr->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(dlg.edColorRed->text(), QString::fromUtf8(c.red));
        EXPECT_EQ(dlg.edColorGreen->text(), QString::fromUtf8(c.green));
        EXPECT_EQ(dlg.edColorBlue->text(), QString::fromUtf8(c.blue));
        EXPECT_TRUE(dlg.RadioButton2->isChecked());
        EXPECT_EQ(SelectedIndex(dlg.ListBox), -1);
        EXPECT_EQ(dlg.StdColorIndex, 3);
        dlg.RadioButton1->click();  // back to the standard choice: the entry returns
        EXPECT_EQ(SelectedIndex(dlg.ListBox), 3);
    }
    // Cancel keeps the sample's colour; a press on the sample opens the dialog too.
    const QColor kept = dlg.Shape->BrushColor();
    // An empty answer stands for Cancel.
    ColorDialog::QueueAnswer(std::nullopt);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(dlg.Shape, &press);
    // Three presets come from the loop and the fourth from the press on the sample, which shows
    // that the dialog did open although its answer changed nothing.
    EXPECT_EQ(ColorDialog::Presets().size(), 4);
    EXPECT_EQ(dlg.Shape->BrushColor(), kept);
}

TEST_F(ValueDialogTest, ColorChoiceButtonsKeepTheListPosition) {
    TfrmColor dlg;
    // Leaving the standard choice stores index 7 in StdColorIndex and clears the list; coming back
    // selects 7 again from that field.
    SelectIndex(dlg.ListBox, 7);
    dlg.RadioButton2->click();
    EXPECT_EQ(dlg.StdColorIndex, 7);
    EXPECT_EQ(SelectedIndex(dlg.ListBox), -1);
    dlg.RadioButton1->click();
    EXPECT_EQ(SelectedIndex(dlg.ListBox), 7);
    // A click on an entry shows it without touching the number boxes.
    dlg.edColorRed->setText(QStringLiteral("1"));
    SelectIndex(dlg.ListBox, 11);
    emit dlg.ListBox->itemClicked(dlg.ListBox->item(11));
    EXPECT_EQ(dlg.edColorStr->text(), QStringLiteral("COLOR_HIGHLIGHT"));
    // SampleColor returns the system colour constant itself, while the shape is painted with the
    // QColor it converts to.
    EXPECT_EQ(dlg.SampleColor(), clHighlight);
    EXPECT_EQ(dlg.Shape->BrushColor(), ToQColor(clHighlight));
    EXPECT_EQ(dlg.edColorRed->text(), QStringLiteral("1"));
}

// The colour preset changes the design window too, so it runs in the whole program.
class ValueDialogColorPresetTest : public AppFixture {};

TEST_F(ValueDialogColorPresetTest, FormColourSampleNumbersAndText) {
    // Start brings up the program, after which the shared frmColor and frmFormEdit used below can
    // be reached.
    Start();
    const int kKept = 5;  // the entry selected before each preset
    // The number boxes show the bytes of the stored value, not the colour seen on screen. A system
    // colour carries its index in the low byte, so clBtnFace gives 15, 0, 0. For 0x563412 the
    // bytes from the low end are 0x12, 0x34 and 0x56. Own colours match no entry and leave the
    // selection at kKept.
    const struct {
        const char* value;
        TColor color;
        int red, green, blue;  // the three low bytes of the colour value
        const char* text;
        int selected;
    } cases[] = {
        {"COLOR_BTNFACE", clBtnFace, 15, 0, 0, "COLOR_BTNFACE", 1},
        {"clBtnFace", clBtnFace, 15, 0, 0, "COLOR_BTNFACE", 1},
        {"COLOR_3DDKSHADOW", cl3DDkShadow, 21, 0, 0, "COLOR_3DDKSHADOW", 0},
        {"COLOR_WINDOW", clWindow, 5, 0, 0, "COLOR_WINDOW", 21},
        {"0x000000FF", clRed, 255, 0, 0, "0x000000FF", kKept},
        {"0x00000000", clBlack, 0, 0, 0, "0x00000000", kKept},
        {"$00563412", 0x563412, 0x12, 0x34, 0x56, "$00563412", kKept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Entry 5 is none of the entries the table expects a system colour to select (0, 1 and
        // 21), so a kept selection and a moved one cannot be confused.
        SelectIndex(frmColor->ListBox, kKept);
        frmColor->RadioButton2->setChecked(true);
        frmColor->PresetColor(QString::fromUtf8(c.value));
        EXPECT_EQ(frmFormEdit->Color(), c.color);
        EXPECT_EQ(frmColor->SampleColor(), c.color);
        EXPECT_EQ(frmColor->Shape->BrushColor(), ToQColor(c.color));
        EXPECT_EQ(frmColor->edColorRed->text(), QString::number(c.red));
        EXPECT_EQ(frmColor->edColorGreen->text(), QString::number(c.green));
        EXPECT_EQ(frmColor->edColorBlue->text(), QString::number(c.blue));
        EXPECT_EQ(frmColor->edColorStr->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(SelectedIndex(frmColor->ListBox), c.selected);
        // The second choice was set before the preset and must still be set, so the preset changes
        // the sample and the list but not the choice buttons.
        EXPECT_TRUE(frmColor->RadioButton2->isChecked());
    }
    // A system colour that is no list entry shows its colour in the "0x" form.
    frmColor->PresetColor(QStringLiteral("COLOR_BTNHIGHLIGHT"));
    EXPECT_EQ(frmColor->edColorStr->text(), ColorToHexText(clBtnHighlight, 0));

    // A text that is no colour stops the preset before anything changes.
    frmColor->PresetColor(QStringLiteral("COLOR_WINDOW"));
    EXPECT_THROW(frmColor->PresetColor(QStringLiteral("purplish")), EConvertError);
    // COLOR_WINDOW was preset just before the call that throws, so finding it in both the design
    // window and the text box shows that nothing was half applied.
    EXPECT_EQ(frmFormEdit->Color(), clWindow);
    EXPECT_EQ(frmColor->edColorStr->text(), QStringLiteral("COLOR_WINDOW"));
}

// ---------------------------------------------------------------- text and filter

TEST_F(ValueDialogTest, TextPresetBreaksLines) {
    TfrmTextEdit dlg;
    // "\r\n" counts as one break, and a lone "\r" or "\n" as one too. "a\r\n\r\nb\r\n" gives four
    // lines, the last of them empty because the text ends with a break. An empty value gives one
    // empty line, not an empty list.
    const struct {
        const char* value;
        QStringList lines;
    } cases[] = {
        {"one line", {"one line"}},
        {"", {""}},
        {"first\r\nsecond", {"first", "second"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b", ""}},
        {"lone\rcr\nand lf", {"lone", "cr", "and lf"}},
        {"Строка\tс табом", {"Строка\tс табом"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        dlg.PresetText(QString::fromUtf8(c.value));
        EXPECT_EQ(dlg.Memo->toPlainText().split(u'\n'), c.lines);
    }
}

TEST_F(ValueDialogTest, FilterPresetMakesOnePairPerItem) {
    TfrmFltEdit dlg;
    // A "|" ends an item rather than separating two, so "||" makes two empty pairs. Only the first
    // "=" divides name and type: "Eq=x=y" has the name "Eq" and the type "x=y". Semicolons stay
    // inside the type.
    const struct {
        const char* value;
        QStringList pairs;  // key=value of rows 1 and up
    } cases[] = {
        {"Text files=*.txt|All=*.*|", {"Text files=*.txt", "All=*.*"}},
        {"A=*.a|B=*.b", {"A=*.a"}},  // text after the last "|" is no item
        {"", {"="}},                 // no items: one empty pair
        {"No mask|", {"No mask="}},
        {"Two=*.a;*.b|Eq=x=y|", {"Two=*.a;*.b", "Eq=x=y"}},
        {"||", {"=", "="}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        dlg.PresetFilter(QString::fromUtf8(c.value));
        // The loop below reads rows by index, so a wrong number of pairs stops the test here.
        ASSERT_EQ(dlg.PairCount(), c.pairs.size());
        EXPECT_EQ(dlg.vle->Key(0), QStringLiteral("Filter Name"));
        EXPECT_TRUE(dlg.vle->IsReadOnly(0));
        for (int i = 0; i < c.pairs.size(); ++i) {
            // The expected text is cut as the preset cuts it: the part before the first "=" and
            // then all the rest, later "=" signs included.
            const QString key = c.pairs[i].section(u'=', 0, 0), value = c.pairs[i].section(u'=', 1);
            // Row 0 is the title, so pair i sits in row i + 1.
            EXPECT_EQ(dlg.vle->Key(i + 1), key);
            EXPECT_EQ(dlg.vle->Value(i + 1), value);
        }
        EXPECT_GE(dlg.vle->Row(), 1);
    }
}

TEST_F(ValueDialogTest, FilterCommandsKeepOnePairAtLeast) {
    TfrmFltEdit dlg;
    dlg.PresetFilter(QStringLiteral("A=*.a|B=*.b|"));
    dlg.vle->SetRow(0);
    EXPECT_EQ(dlg.vle->Row(), 1);  // the title row is never current

    // Deleting row 2 removes "B" and leaves a single pair, at which point the delete command turns
    // itself off.
    dlg.vle->SetRow(2);
    dlg.nDel->trigger();
    ASSERT_EQ(dlg.PairCount(), 1);
    EXPECT_EQ(dlg.vle->Key(1), QStringLiteral("A"));
    EXPECT_FALSE(dlg.nDel->isEnabled());
    // Triggering a disabled action does nothing, so the handler is called directly to reach its
    // own check.
    dlg.nDelClick();  // the last pair stays even when asked directly
    EXPECT_EQ(dlg.PairCount(), 1);

    dlg.nAdd->trigger();  // an empty pair at the current row
    // The new pair takes row 1 and pushes "A" down to row 2, while the current row stays on the
    // new pair. With two pairs the delete command is available again.
    ASSERT_EQ(dlg.PairCount(), 2);
    EXPECT_EQ(dlg.vle->Key(1), QString());
    EXPECT_EQ(dlg.vle->Key(2), QStringLiteral("A"));
    EXPECT_EQ(dlg.vle->Row(), 1);
    EXPECT_TRUE(dlg.nDel->isEnabled());
    EXPECT_TRUE(dlg.nAdd->isEnabled());
    // Strings starts with the title row, which mid(1) leaves out.
    EXPECT_EQ(dlg.vle->Strings().mid(1), (QStringList{"=", "A=*.a"}));
}

// ---------------------------------------------------------------- image

const QList<QRgb> kFiveColours = {iconfile::kRed, iconfile::kGreen, iconfile::kBlue, iconfile::kYellow,
                                  qRgb(0, 255, 255)};

TEST_F(ValueDialogTest, ImagePresetOnAFileOfIcons) {
    // Icon n of this file has colour n of kFiveColours, so one pixel of a preview tells which icon
    // was drawn.
    const QString file = Write("icons.dll", iconfile::PeFileWithIcons(kFiveColours));
    TfrmLoadImage dlg;
    // A value is a size letter, an icon number counted from 0 and a file, parted by bars:
    // "b|3|file" is the big form of the fourth icon. The result is built anew from the dialog's
    // state, which is why "x|2|" comes back as "s|2|". An empty number gives "-1", but a number
    // past the last icon, such as 9, is kept.
    const struct {
        QString value;
        bool big;
        const char* number;
        int preview;  // the colour previewed, -1: none
        QString result;
    } cases[] = {
        {"b|3|" + file, true, "3", 3, "b|3|" + file},
        {"s|1|" + file, false, "1", 1, "s|1|" + file},
        {"x|2|" + file, false, "2", 2, "s|2|" + file},  // any first character but "b" is small
        {"b||" + file, true, "", -1, "-1"},  // no icon picked
        {"b|9|" + file, true, "9", -1, "b|9|" + file},  // no such icon
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        dlg.PresetImage(c.value);
        EXPECT_TRUE(dlg.rbtnDll->isChecked());
        EXPECT_EQ(dlg.edDll->text(), file);
        EXPECT_EQ(dlg.rbtnBig->isChecked(), c.big);
        EXPECT_EQ(dlg.IconNumber(), QString::fromUtf8(c.number));
        // Both lists are filled whichever size the value asks for, so the size buttons can switch
        // the view later.
        ASSERT_EQ(dlg.ImageList.size(), 5);
        ASSERT_EQ(dlg.ImageListSm.size(), 5);
        EXPECT_EQ(dlg.ImageList[4].size(), QSize(32, 32));
        EXPECT_EQ(dlg.ImageListSm[4].size(), QSize(16, 16));
        ASSERT_EQ(dlg.ListView->count(), 5);
        EXPECT_EQ(dlg.ListView->item(4)->text(), QStringLiteral("4"));
        EXPECT_EQ(dlg.ListView->iconSize(), c.big ? QSize(32, 32) : QSize(16, 16));
        EXPECT_EQ(dlg.ListView->toolTip(), QStringLiteral("Количество: 5"));
        if (c.preview < 0) {
            EXPECT_TRUE(dlg.Image->pixmap().isNull());
        } else {
            EXPECT_EQ(dlg.Image->pixmap().size(), c.big ? QSize(32, 32) : QSize(16, 16));
            EXPECT_EQ(PreviewMiddle(dlg.Image), kFiveColours[c.preview]);
        }
        EXPECT_EQ(dlg.GetImageSpec(), c.result);
    }

    // Showing the dialog selects the remembered icon.
    dlg.PresetImage("b|3|" + file);
    dlg.FormShow();
    EXPECT_EQ(SelectedIndex(dlg.ListView), 3);

    // A file that is not there gives an empty view.
    dlg.PresetImage(QStringLiteral("b|0|nowhere.dll"));
    EXPECT_EQ(dlg.ListView->count(), 0);
    EXPECT_TRUE(dlg.ImageList.isEmpty());
    EXPECT_EQ(dlg.ListView->toolTip(), QStringLiteral("Количество: 0"));
    EXPECT_TRUE(dlg.Image->pixmap().isNull());
    // The number and the file name survive although nothing could be loaded, so the value comes
    // back as it was given.
    EXPECT_EQ(dlg.GetImageSpec(), QStringLiteral("b|0|nowhere.dll"));
}

TEST_F(ValueDialogTest, ImagePresetOnAPictureFile) {
    TfrmLoadImage dlg;
    // The dialog starts on the other choice with a known text, so the next preset shows its two
    // effects apart: the choice changes to the picture, but the text stays because the file is not
    // found.
    dlg.rbtnDll->setChecked(true);
    dlg.edPic->setText(QStringLiteral("before.bmp"));
    Write("bitmap.bmp", "BM");
    dlg.PresetImage(QStringLiteral("bitmap.bmp"));  // in the working folder, not the source's
    EXPECT_TRUE(dlg.rbtnPic->isChecked());
    EXPECT_EQ(dlg.edPic->text(), QStringLiteral("before.bmp"));

    // Now the bare name exists in the Project folder under AppDir, and the same value is accepted.
    Write("Project/bitmap.bmp", "BM");
    // A value with a folder in it is found from the scratch folder itself, not from Project. Its
    // backslash counts as a separator and letter case is ignored, so "sub\pic.bmp" finds
    // "sub/Pic.BMP"; the text box keeps the value as given.
    Write("sub/Pic.BMP", "BM");
    for (const QString& value : {QStringLiteral("bitmap.bmp"), QStringLiteral("sub\\pic.bmp")}) {
        SCOPED_TRACE(value.toStdString());
        dlg.PresetImage(value);
        EXPECT_EQ(dlg.edPic->text(), value);
        EXPECT_EQ(dlg.GetImageSpec(), value);
    }
    // One character, or a bar that is not second, is a file name too.
    dlg.PresetImage(QStringLiteral("b"));
    EXPECT_TRUE(dlg.rbtnPic->isChecked());
    dlg.PresetImage(QStringLiteral("ab|1|x.dll"));
    EXPECT_TRUE(dlg.rbtnPic->isChecked());
}

TEST_F(ValueDialogTest, ImageIconViewClicksAndSizes) {
    const QString file = Write("icons.dll", iconfile::PeFileWithIcons(kFiveColours));
    TfrmLoadImage dlg;
    dlg.PresetImage("b|0|" + file);

    SelectIndex(dlg.ListView, 2);
    emit dlg.ListView->itemClicked(dlg.ListView->item(2));
    EXPECT_EQ(dlg.IconNumber(), QStringLiteral("2"));
    EXPECT_EQ(dlg.Image->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(PreviewMiddle(dlg.Image), kFiveColours[2]);

    dlg.rbtnSmall->click();  // the view shows the small icons again, all of them
    ASSERT_EQ(dlg.ListView->count(), 5);
    EXPECT_EQ(dlg.ListView->iconSize(), QSize(16, 16));
    SelectIndex(dlg.ListView, 4);
    // The key handler takes the selected icon just as a click does: the number becomes 4 and the
    // preview uses the small size now chosen.
    dlg.ListViewKeyUp();
    EXPECT_EQ(dlg.Image->pixmap().size(), QSize(16, 16));
    EXPECT_EQ(PreviewMiddle(dlg.Image), kFiveColours[4]);
    // The size letter follows the size button, so the value preset as "b|0|" now starts with "s"
    // and carries the new number.
    EXPECT_EQ(dlg.GetImageSpec(), "s|4|" + file);

    // Nothing selected: the click changes nothing.
    SelectIndex(dlg.ListView, -1);
    dlg.ListViewClick();
    EXPECT_EQ(dlg.IconNumber(), QStringLiteral("4"));

    dlg.rbtnBig->click();
    EXPECT_EQ(dlg.ListView->iconSize(), QSize(32, 32));
    EXPECT_EQ(dlg.ListView->count(), 5);
}

TEST_F(ValueDialogTest, ImageIconFileButton) {
    const QString five = Write("five.dll", iconfile::PeFileWithIcons(kFiveColours));
    const QString two = Write("two.icl", iconfile::PeFileWithIcons({iconfile::kBlue, iconfile::kRed}));
    TfrmLoadImage dlg;
    dlg.PresetImage("s|4|" + five);

    // A queued answer is the accepted flag and then the file name. A name is given even with the
    // cancelled answer, so the dialog must go by the flag.
    FileDialog::QueueAnswer({false, two});  // cancelled: nothing changes
    dlg.btnDll->click();
    EXPECT_EQ(dlg.edDll->text(), five);
    EXPECT_EQ(dlg.ListView->count(), 5);

    // The picture choice is set first, so picking an icon file has to switch the choice back by
    // itself.
    dlg.rbtnPic->setChecked(true);
    FileDialog::QueueAnswer({true, two});
    dlg.btnDll->click();
    EXPECT_TRUE(dlg.rbtnDll->isChecked());
    EXPECT_EQ(dlg.edDll->text(), WindowsPath(two));  // the file as the program reaches it
    ASSERT_EQ(dlg.ListView->count(), 2);
    EXPECT_EQ(dlg.ListView->iconSize(), QSize(16, 16));  // the size shown before
    EXPECT_EQ(dlg.ImageList.size(), 2);
    EXPECT_EQ(dlg.ListView->toolTip(), QStringLiteral("Количество: 2"));
    // The file dialog keeps the name as it was answered, while the edit box above holds the
    // WindowsPath form of it.
    EXPECT_EQ(dlg.OpenDll->FileName(), two);
    // The cancelled run counts as well as the accepted one, which makes two.
    EXPECT_EQ(FileDialog::Executed().size(), 2);
}

}  // namespace
}  // namespace qx::test

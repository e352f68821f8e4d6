// Qt's Russian texts: put in force from Qt's translations folder, and Qt's English ones
// when the file is missing or unreadable.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/QtTranslations.h"
#include "support/QtPrinters.h"

namespace qx::test {
namespace {

// The texts of a box's standard buttons, in the order of the buttons given.
QStringList ButtonTexts(QMessageBox::StandardButtons buttons, const QList<QMessageBox::StandardButton>& order) {
    QMessageBox box;
    box.setStandardButtons(buttons);
    QStringList texts;
    for (const QMessageBox::StandardButton b : order)
        texts.append(box.button(b)->text().remove(u'&'));
    return texts;
}

const QList<QMessageBox::StandardButton> kOrder = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok,
                                                   QMessageBox::Cancel};
const QMessageBox::StandardButtons kAll = QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel;
const QStringList kEnglish = {"Yes", "No", "OK", "Cancel"};

class QtTranslationsTest : public ::testing::Test {
protected:
    void TearDown() override { RemoveQtTranslations(); }
};

TEST_F(QtTranslationsTest, StandardButtonsAndDialogsSpeakRussian) {
    ASSERT_TRUE(QFile::exists(QDir(QtTranslationsFolder()).filePath("qtbase_ru.qm")))
        << "qt6-translations-l10n is not installed (tools/install-deps.sh)";
    ASSERT_TRUE(InstallQtTranslations());
    // "ОК" in Cyrillic letters, like the rest.
    EXPECT_EQ(ButtonTexts(kAll, kOrder), (QStringList{"Да", "Нет", "ОК", "Отмена"}));
    EXPECT_EQ(QString("ОК").toUtf8(), QByteArray("\xd0\x9e\xd0\x9a"));

    QFontDialog font;
    font.setOption(QFontDialog::DontUseNativeDialog);
    QColorDialog colour;
    colour.setOption(QColorDialog::DontUseNativeDialog);
    for (QDialog* dialog : {static_cast<QDialog*>(&font), static_cast<QDialog*>(&colour)}) {
        QDialogButtonBox* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), "ОК");
        EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "Отмена");
    }
    EXPECT_EQ(font.windowTitle(), "Выбор шрифта");
    EXPECT_EQ(colour.windowTitle(), "Выбор цвета");
    // A regular font opens as regular: the dialog finds its style in the list.
    QFont regular(QStringLiteral("Liberation Sans"));
    regular.setPointSize(12);
    font.setCurrentFont(regular);
    EXPECT_FALSE(font.currentFont().bold());
    EXPECT_FALSE(font.currentFont().italic());

    // Key names are the program's shortcut texts and stay as they are.
    EXPECT_EQ(QKeySequence("Ctrl+Up").toString(QKeySequence::NativeText), "Ctrl+Up");
    EXPECT_EQ(QKeySequence("Ctrl+Space").toString(QKeySequence::NativeText), "Ctrl+Space");

    RemoveQtTranslations();
    EXPECT_EQ(ButtonTexts(kAll, kOrder), kEnglish);
}

TEST_F(QtTranslationsTest, MissingOrUnreadableFileLeavesTheEnglishTexts) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("qtbase_ru.qm");
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"missing", [] {}},
        {"not a translation", [&] {
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("this is no translation file\r\n");
         }},
        {"a folder", [&] {
             QFile::remove(file);
             ASSERT_TRUE(QDir().mkpath(file));
         }},
    };
    for (const auto& c : cases) {
        c.make();
        ASSERT_TRUE(InstallQtTranslations());  // one in force before is replaced too
        EXPECT_FALSE(InstallQtTranslations(folder.path())) << c.what;
        EXPECT_EQ(ButtonTexts(kAll, kOrder), kEnglish) << c.what;
    }
}

}  // namespace
}  // namespace qx::test

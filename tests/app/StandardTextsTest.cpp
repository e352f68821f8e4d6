// After the start-up Qt's standard texts are Russian: a question box and the file dialog,
// shown for real and answered with the mouse.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"

namespace qx::test {
namespace {

class StandardTextsTest : public AppFixture {
protected:
    // Runs show, which opens a modal dialog, and hands the dialog to answer once it is up.
    static void WhileShown(const std::function<void()>& show, const std::function<void(QWidget*)>& answer) {
        QTimer poll;
        bool answered = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (answered || dialog == nullptr || !dialog->isVisible())
                return;
            answered = true;
            answer(dialog);
        });
        poll.start(10);
        show();
        EXPECT_TRUE(answered);
    }
    // The texts of the dialog's push buttons as shown (without the mnemonic mark).
    static QStringList Texts(QWidget* dialog) {
        QStringList texts;
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->isVisible() && !b->text().isEmpty())
                texts.append(b->text().remove(u'&'));
        texts.sort();
        return texts;
    }
    // Clicks the button of this text; closes the dialog when there is none.
    static void ClickButton(QWidget* dialog, const QString& text) {
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text().remove(u'&') == text)
                return Click(b);
        dialog->close();
    }
    static void Click(QWidget* target) {
        const QPointF at = QRectF(target->rect()).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(target, &e);
        }
    }
};

TEST_F(StandardTextsTest, QuestionBoxAndFileDialogReadRussian) {
    Start();
    MessageBoxHook::Uninstall();
    QStringList texts;
    int result = mrNone;
    WhileShown([&] { result = MessageDlg("Сохранить изменения?", "Quarrix", MsgIcon::Question, mbYes | mbNo | mbCancel); },
               [&](QWidget* box) {
                   texts = Texts(box);
                   ClickButton(box, "Нет");
               });
    EXPECT_EQ(texts, (QStringList{"Да", "Нет", "Отмена"}));
    EXPECT_EQ(result, mrNo);
    WhileShown([&] { result = MessageDlg("Готово", "Quarrix", MsgIcon::Information, mbOK); },
               [&](QWidget* box) {
                   texts = Texts(box);
                   ClickButton(box, "ОК");
               });
    EXPECT_EQ(texts, QStringList{"ОК"});
    EXPECT_EQ(result, mrOk);
    MessageBoxHook::Install();

    FileDialog::UninstallHook();
    FileDialog open(FileDialog::Kind::Open, "Открыть", "Исходный код (*.asm)|*.asm");
    QString cancel;
    QString fileNameLabel;
    bool confirmed = true;
    WhileShown([&] { confirmed = open.Execute(); },
               [&](QWidget* dialog) {
                   auto* buttons = dialog->findChild<QDialogButtonBox*>();
                   if (buttons == nullptr || buttons->button(QDialogButtonBox::Cancel) == nullptr) {
                       dialog->close();
                       return;
                   }
                   for (QLabel* label : dialog->findChildren<QLabel*>())
                       if (label->objectName() == QLatin1String("fileNameLabel"))
                           fileNameLabel = label->text();
                   QAbstractButton* b = buttons->button(QDialogButtonBox::Cancel);
                   cancel = b->text();
                   Click(b);
               });
    FileDialog::InstallHook();
    EXPECT_EQ(cancel, "Отмена");
    EXPECT_EQ(fileNameLabel.remove(u'&'), "Имя файла:");
    EXPECT_FALSE(confirmed);
}

}  // namespace
}  // namespace qx::test

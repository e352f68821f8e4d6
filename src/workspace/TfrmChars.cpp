/*
 * Shows a modal dialog that collects either text to add or a number of characters to delete, then
 * applies the resulting line rule through RunLineTool. Prepare puts the mode word into the hidden
 * LblTmp and chooses the visible box before the dialog appears; FormShow then empties both boxes,
 * so nothing typed earlier carries over. btnOKClick reads the mode back from LblTmp, has CharsRule
 * build the rule and closes the dialog.
 */
#include "workspace/TfrmChars.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpressionValidator>

#include "platform/Application.h"
#include "platform/Convert.h"
#include "platform/Cp1251.h"
#include "platform/KeyPreview.h"
#include "platform/MessageBox.h"
#include "workspace/SearchOptions.h"
#include "workspace/TextToolCommands.h"
#include "workspace/TextTools.h"

namespace qx {

TfrmChars* frmChars = nullptr;

OneLineMemo::OneLineMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedHeight(fontMetrics().lineSpacing() + 12);
}

void OneLineMemo::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // An ignored key event travels on to the parent widget, so Enter never splits the text
        // into a second line.
        e->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void OneLineMemo::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText())
        return;
    const QStringList lines = SplitTextLines(source->text());
    // value(0) gives an empty string when the list has no lines, so an empty paste needs no test
    // of its own.
    insertPlainText(lines.value(0));
}

TfrmChars::TfrmChars() : TForm(QStringLiteral("frmChars")) {
    SetCaption(QStringLiteral("Добавить символы"));
    SetPosition(FormPosition::ScreenCenter);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    Label = new QLabel(QStringLiteral("Символы:"), body);
    Label->setObjectName(QStringLiteral("Label"));
    Memo = new OneLineMemo(body);
    Memo->setObjectName(QStringLiteral("Memo"));
    Edit = new QLineEdit(body);
    Edit->setObjectName(QStringLiteral("Edit"));
    // Catches pasted text too, which EditKeyPress does not see as typed characters. The pattern
    // also matches nothing at all, so an empty count can still reach btnOKClick.
    Edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit));
    Edit->hide();
    btnOK = NamedButton(body, "btnOK", QStringLiteral("OK"));
    btnClose = NamedButton(body, "btnClose", QStringLiteral("Закрыть"));
    LblTmp = new QLabel(body);
    LblTmp->setObjectName(QStringLiteral("LblTmp"));
    LblTmp->hide();
    grid->addWidget(Label, 0, 0, 1, 2);
    grid->addWidget(Memo, 1, 0, 1, 2);
    grid->addWidget(Edit, 2, 0, 1, 2);
    grid->addWidget(btnOK, 3, 0);
    grid->addWidget(btnClose, 3, 1);
    ClientLayout()->addWidget(body);
    connect(btnOK, &QPushButton::clicked, this, [this] { RunReported([this] { btnOKClick(btnOK); }); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(btnClose); });
    new KeyPreview(this, [this](QKeyEvent* e) {
        if (FormKeyPress(e))
            return true;
        return focusWidget() == Edit && EditKeyPress(e);
    });
}

void TfrmChars::Prepare(const QString& caption, const QString& label, bool countBox, const QString& mode) {
    SetCaption(caption);
    Label->setText(label);
    Memo->setVisible(!countBox);
    Edit->setVisible(countBox);
    LblTmp->setText(mode);
    ShowModal();
}

void TfrmChars::FormShow() {
    Edit->clear();
    Memo->clear();
    // isHidden reflects the setVisible calls in Prepare; isVisible would also depend on the dialog
    // already being on screen.
    if (!Edit->isHidden())
        Edit->setFocus();
    else
        Memo->setFocus();
}

void TfrmChars::btnOKClick(QObject*) {
    const QString mode = LblTmp->text();
    // A bad count stops here with the conversion error; the dialog stays open.
    const int count = IsDeleteMode(mode) ? StrToInt(Edit->text()) : 0;
    LineRule rule;
    if (!CharsRule(mode, Memo->Text(), count, rule)) {
        MessageDlg(QStringLiteral("Unknown operation: ") + mode, ApplicationTitle(), MsgIcon::Error, mbOK, this);
        // After an unknown mode the tool still runs, but with a rule that returns each line as it
        // got it.
        rule = [](const QString& l) { return l; };
    }
    RunLineTool(rule);
    Close();
}

void TfrmChars::btnCloseClick(QObject*) { Close(); }

bool TfrmChars::FormKeyPress(QKeyEvent* key) {
    return DialogKey(
        key, [this] { RunReported([this] { btnOKClick(this); }); }, [this] { btnCloseClick(this); });
}

bool TfrmChars::EditKeyPress(QKeyEvent* key) {
    const QString text = key->text();
    if (text.isEmpty() || key->key() == Qt::Key_Backspace)
        return false;
    const QChar c = text.at(0);
    // Control characters are not printable and pass, so the key text of Ctrl+V goes through; "7"
    // passes and "a" is dropped.
    if (c.isPrint() && !(c >= u'0' && c <= u'9'))
        return true;  // dropped
    return false;
}

}  // namespace qx

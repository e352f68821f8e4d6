#include "workspace/TfrmReplace.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

#include "platform/KeyPreview.h"
#include "platform/MessageBox.h"
#include "platform/SynEdit.h"
#include "workspace/SearchOptions.h"
#include "workspace/TfrmCodeEdit.h"

namespace qx {

TfrmReplace* frmReplace = nullptr;
SynSearchOptions ReplaceOptions = 0;

TfrmReplace::TfrmReplace() : TForm(QStringLiteral("frmReplace")) {
    SetCaption(QStringLiteral("Заменить текст"));
    SetPosition(FormPosition::ScreenCenter);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    grid->addWidget(new QLabel(QStringLiteral("Искать текст:"), body), 0, 0);
    ComboBox1 = HistoryBox(body, "ComboBox1");
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Заменить на:"), body), 1, 0);
    ComboBox2 = HistoryBox(body, "ComboBox2");
    grid->addWidget(ComboBox2, 1, 1);
    CheckBox3 = NamedCheckBox(body, "CheckBox3", QStringLiteral("Фраза целиком"));
    CheckBox4 = NamedCheckBox(body, "CheckBox4", QStringLiteral("Учитывая регистр"));
    CheckBox5 = NamedCheckBox(body, "CheckBox5", QStringLiteral("Спрашивать о замене"));
    CheckBox5->setChecked(true);
    grid->addWidget(CheckBox3, 2, 0, 1, 2);
    grid->addWidget(CheckBox4, 3, 0, 1, 2);
    grid->addWidget(CheckBox5, 4, 0, 1, 2);
    grid->addWidget(RadioPair(body, QStringLiteral(" Заменять "), RadioButton7, "RadioButton7",
                              QStringLiteral("С начала текста"), RadioButton8, "RadioButton8",
                              QStringLiteral("От курсора"), true),
                    5, 0, 1, 2);
    grid->addWidget(RadioPair(body, QStringLiteral(" Замена "), RadioButton9, "RadioButton9",
                              QStringLiteral("Во всем тексте"), RadioButton10, "RadioButton10",
                              QStringLiteral("В выделенном тексте"), false),
                    6, 0, 1, 2);
    grid->addWidget(RadioPair(body, QStringLiteral(" Направление "), RadioButton12, "RadioButton12",
                              QStringLiteral("Вперед"), RadioButton13, "RadioButton13", QStringLiteral("Назад"),
                              false),
                    7, 0, 1, 2);
    btnReplace = NamedButton(body, "btnReplace", QStringLiteral("Заменить"));
    btnReplaceAll = NamedButton(body, "btnReplaceAll", QStringLiteral("Заменить все"));
    btnClose = NamedButton(body, "btnClose", QStringLiteral("Закрыть"));
    grid->addWidget(btnReplace, 0, 2);
    grid->addWidget(btnReplaceAll, 1, 2);
    grid->addWidget(btnClose, 2, 2);
    ClientLayout()->addWidget(body);
    connect(btnReplace, &QPushButton::clicked, this, [this] { btnReplaceClick(btnReplace); });
    connect(btnReplaceAll, &QPushButton::clicked, this, [this] { btnReplaceAllClick(btnReplaceAll); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(btnClose); });
    new KeyPreview(this, [this](QKeyEvent* e) { return FormKeyPress(e); });
    adjustSize();
}

// Reads one button of each radio pair, since the other is its opposite: RadioButton8, RadioButton9
// and RadioButton12 need no code here. The plain assignment at the end also drops the replace flag
// left by the previous click.
void TfrmReplace::BuildReplaceOptions() {
    SearchChoices c;
    c.wholeWord = CheckBox3->isChecked();
    c.matchCase = CheckBox4->isChecked();
    c.prompt = CheckBox5->isChecked();
    c.fromStart = RadioButton7->isChecked();
    c.selectedOnly = RadioButton10->isChecked();
    c.backwards = RadioButton13->isChecked();
    ReplaceOptions = BuildSearchOptions(c);
}

void TfrmReplace::DoReplace() {
    const QString text = ComboBox1->currentText();
    SynEdit* editor = frmCodeEdit->ActiveEditor();
    // With no active editor nothing is replaced, no message appears and the histories stay as they
    // were.
    if (!editor)
        return;
    // A positive result closes the dialog; otherwise it stays open under the message, so the text
    // can be corrected and tried again.
    if (SearchReplace(editor, text, ComboBox2->currentText(), ReplaceOptions) > 0)
        Close();
    else
        MessageDlg(NotFoundMessage(text), QString(), MsgIcon::Information, mbOK, this);
    // Both texts are remembered whether or not anything was found.
    AddToHistory(ComboBox1);
    AddToHistory(ComboBox2);
}

void TfrmReplace::btnReplaceClick(QObject*) {
    BuildReplaceOptions();
    ReplaceOptions |= ssoReplace;
    DoReplace();
}

void TfrmReplace::btnReplaceAllClick(QObject*) {
    BuildReplaceOptions();
    // Added after the rebuild, which would otherwise wipe it.
    ReplaceOptions |= ssoReplaceAll;
    DoReplace();
}

void TfrmReplace::btnCloseClick(QObject*) { Close(); }

// The result tells KeyPreview whether DialogKey consumed the key.
bool TfrmReplace::FormKeyPress(QKeyEvent* key) {
    return DialogKey(key, [this] { btnReplaceClick(this); }, [this] { btnCloseClick(this); });
}

}  // namespace qx

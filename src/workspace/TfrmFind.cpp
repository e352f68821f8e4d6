/*
 * Builds a fixed-size search dialog by hand and runs one search for each press of its search
 * button or Enter. A press turns the check boxes and radio buttons into the shared FindOptions,
 * then hands them with the typed text to SearchReplace for the editor of the active page. A hit
 * closes the dialog and moves the focus to that editor; a miss shows a message and leaves the
 * dialog open. FindOptions is global, so the last choices outlive the dialog.
 */
#include "workspace/TfrmFind.h"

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

TfrmFind* frmFind = nullptr;
SynSearchOptions FindOptions = 0;

TfrmFind::TfrmFind() : TForm(QStringLiteral("frmFind")) {
    SetCaption(QStringLiteral("Найти"));
    SetPosition(FormPosition::ScreenCenter);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    grid->addWidget(new QLabel(QStringLiteral("Искать:"), body), 0, 0);
    ComboBox = HistoryBox(body, "ComboBox");
    grid->addWidget(ComboBox, 0, 1, 1, 2);
    CheckBox1 = NamedCheckBox(body, "CheckBox1", QStringLiteral("Фраза целиком"));
    CheckBox2 = NamedCheckBox(body, "CheckBox2", QStringLiteral("Учитывая регистр"));
    grid->addWidget(CheckBox1, 1, 0, 1, 2);
    grid->addWidget(CheckBox2, 2, 0, 1, 2);
    grid->addWidget(RadioPair(body, QStringLiteral(" Искать "), RadioButton1, "RadioButton1",
                              QStringLiteral("С начала текста"), RadioButton2, "RadioButton2",
                              QStringLiteral("От курсора"), true),
                    3, 0, 1, 2);
    grid->addWidget(RadioPair(body, QStringLiteral(" Поиск "), RadioButton3, "RadioButton3",
                              QStringLiteral("Во всем тексте"), RadioButton4, "RadioButton4",
                              QStringLiteral("В выделенном тексте"), false),
                    4, 0, 1, 2);
    grid->addWidget(RadioPair(body, QStringLiteral(" Направление поиска "), RadioButton5, "RadioButton5",
                              QStringLiteral("Вперед"), RadioButton6, "RadioButton6", QStringLiteral("Назад"), false),
                    5, 0, 1, 2);
    btnOK = NamedButton(body, "btnOK", QStringLiteral("Найти"));
    btnClose = NamedButton(body, "btnClose", QStringLiteral("Закрыть"));
    grid->addWidget(btnOK, 1, 2);
    grid->addWidget(btnClose, 2, 2);
    ClientLayout()->addWidget(body);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(btnOK); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(btnClose); });
    // Enter and Esc end in the same two methods as the buttons, so a change to either method
    // covers mouse and keyboard alike.
    new KeyPreview(this, [this](QKeyEvent* e) { return FormKeyPress(e); });
    adjustSize();
}

// One button of each radio pair is read and its partner is taken as the opposite. With
// RadioButton2, RadioButton3 and RadioButton6 checked, fromStart and selectedOnly are false and
// backwards is true.
void TfrmFind::BuildFindOptions() {
    SearchChoices c;
    c.wholeWord = CheckBox1->isChecked();
    c.matchCase = CheckBox2->isChecked();
    c.fromStart = RadioButton1->isChecked();
    c.selectedOnly = RadioButton4->isChecked();
    c.backwards = RadioButton6->isChecked();
    FindOptions = BuildSearchOptions(c);
}

void TfrmFind::btnOKClick(QObject*) {
    BuildFindOptions();
    const QString text = ComboBox->currentText();
    SynEdit* editor = frmCodeEdit->ActiveEditor();
    // By now FindOptions has already been rebuilt, so a page without an editor still leaves the
    // new choices behind, but adds nothing to the history.
    if (!editor)
        return;
    if (SearchReplace(editor, text, QString(), FindOptions) > 0) {
        Close();
        editor->setFocus();
    } else {
        MessageDlg(NotFoundMessage(text), QString(), MsgIcon::Information, mbOK, this);
    }
    // Reached after a hit and after a miss, so a text that was not found can be picked from the
    // list again.
    AddToHistory(ComboBox);
}

void TfrmFind::btnCloseClick(QObject*) { Close(); }

bool TfrmFind::FormKeyPress(QKeyEvent* key) {
    return DialogKey(key, [this] { btnOKClick(this); }, [this] { btnCloseClick(this); });
}

}  // namespace qx
